#include "text/MoCatalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace {
constexpr std::uint32_t MAGIC = 0x950412de;
constexpr std::uint32_t MAGIC_SWAPPED = 0xde120495;
constexpr std::size_t HEADER_BYTES = 28;
constexpr std::uint32_t MOST_ENTRIES = 100000;

struct Reader {
    const std::string& bytes;
    bool swapped = false;

    std::uint32_t word(std::size_t at) const {
        std::uint32_t w;
        std::memcpy(&w, bytes.data() + at, 4);
        return swapped ? __builtin_bswap32(w) : w;
    }
    // The string a table row at `row` names, when it lies inside the file and ends in NUL.
    std::optional<std::string> string(std::size_t row) const {
        const std::uint64_t length = word(row), offset = word(row + 4);
        if (offset + length >= bytes.size() || bytes[offset + length] != '\0') return std::nullopt;
        return bytes.substr(offset, length);
    }
};

std::vector<std::string> splitAtNul(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t nul = s.find('\0', start);
        parts.push_back(s.substr(start, nul - start));
        if (nul == std::string::npos) return parts;
        start = nul + 1;
    }
}

constexpr const char* FLAGS = "-+ #0";
constexpr const char* LENGTHS = "hlLqjzt";
constexpr const char* CONVERSIONS = "diouxXeEfFgGaAcsp";
// What may follow a '%' in a printf format without ending it at once: a flag of
// any printf (glibc's ' and I too), a width, a precision, a position ($), a length,
// or a conversion of any kind (%n and %m too). A '%' followed by none of these is text.
constexpr const char* SPEC_START = "-+ #0'I123456789*.$hlLqjztZdiouxXeEfFgGaAcspnmCS";

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The conversion that starts at format[i] (a '%'), whole ("%-8s", "%3lld"), with
// `end` just past it; "" when there is none there (also for one of a kind the
// game never writes: a position, a flag or conversion it does not use).
std::string specAt(const std::string& format, std::size_t i, std::size_t& end) {
    std::size_t j = i + 1;
    while (j < format.size() && std::strchr(FLAGS, format[j]) && format[j]) ++j;
    auto digits = [&] {
        if (j < format.size() && format[j] == '*') {
            ++j;
            return;
        }
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
    };
    digits();
    if (j < format.size() && format[j] == '.') {
        ++j;
        digits();
    }
    while (j < format.size() && format[j] && std::strchr(LENGTHS, format[j])) ++j;
    if (j >= format.size() || !format[j] || !std::strchr(CONVERSIONS, format[j])) return "";
    end = j + 1;
    return format.substr(i, end - i);
}
}  // namespace

std::optional<std::vector<std::string>> printfSpecs(const std::string& format) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        const char next = i + 1 < format.size() ? format[i + 1] : ' ';
        std::size_t end = i + 1;
        const std::string spec = specAt(format, i, end);
        if (!spec.empty()) {
            found.push_back(spec);
            i = end - 1;
        } else if (i + 1 < format.size() && isAscii(next) && std::strchr(SPEC_START, next)) {
            return std::nullopt;  // printf would read this as a conversion we do not give
        }
    }
    return found;
}

std::vector<std::string> printfConversions(const std::string& format) {
    std::vector<std::string> found;
    for (const std::string& spec : printfSpecs(format).value_or(std::vector<std::string>{})) {
        std::size_t letters = spec.size() - 1;
        while (letters > 0 && std::strchr(LENGTHS, spec[letters - 1])) --letters;
        // A width or precision given by '*' takes an int argument of its own.
        for (std::size_t k = 1; k < letters; ++k)
            if (spec[k] == '*') found.emplace_back("*");
        found.push_back(spec.substr(letters));
    }
    return found;
}

bool sameConversions(const std::string& english, const std::string& translated) {
    const auto given = printfSpecs(english);
    const auto asked = printfSpecs(translated);
    if (!given || !asked) return false;
    // printf never reads past what a format names, so fewer is safe; each one
    // named is the English's own, flags and width included.
    return asked->size() <= given->size() && std::equal(asked->begin(), asked->end(), given->begin());
}

std::optional<MoCatalogue> MoCatalogue::read(const std::string& bytes, std::string& why) {
    if (bytes.size() < HEADER_BYTES) {
        why = "too short for a catalogue";
        return std::nullopt;
    }
    if (bytes.size() > LARGEST) {
        why = "larger than any catalogue of ours";
        return std::nullopt;
    }
    Reader in{bytes};
    const std::uint32_t magic = in.word(0);
    if (magic == MAGIC_SWAPPED)
        in.swapped = true;
    else if (magic != MAGIC) {
        why = "not a compiled catalogue";
        return std::nullopt;
    }
    if (in.word(4) >> 16 != 0) {
        why = "a catalogue revision this game does not know";
        return std::nullopt;
    }
    const std::uint64_t count = in.word(8), originals = in.word(12), translations = in.word(16);
    if (count > MOST_ENTRIES || originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) {
        why = "its tables run past its end";
        return std::nullopt;
    }
    std::map<std::string, std::vector<std::string>, std::less<>> entries;
    std::vector<std::string> left;
    std::optional<PluralRule> rule;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::optional<std::string> original = in.string(originals + i * 8);
        const std::optional<std::string> translation = in.string(translations + i * 8);
        if (!original || !translation) {
            why = "entry " + std::to_string(i) + " runs past its end";
            return std::nullopt;
        }
        if (original->empty()) {
            rule = PluralRule::parse(*translation);
            continue;
        }
        const std::vector<std::string> english = splitAtNul(*original);
        std::vector<std::string> forms = splitAtNul(*translation);
        if (english.size() > 2) continue;  // not one of ours
        bool sameArguments = true;
        for (const std::string& form : forms) sameArguments = sameArguments && sameConversions(english.back(), form);
        if (!sameArguments) left.push_back(english.front());
        if (sameArguments && !forms.front().empty()) entries[english.front()] = std::move(forms);
    }
    if (!rule) rule = PluralRule::english();
    MoCatalogue catalogue(std::move(*rule));
    catalogue.entries = std::move(entries);
    catalogue.leftOut = std::move(left);
    return catalogue;
}

const char* MoCatalogue::find(const char* english) const {
    const auto it = entries.find(std::string_view(english));
    return it == entries.end() ? nullptr : it->second.front().c_str();
}

const char* MoCatalogue::findPlural(const char* englishOne, unsigned long n) const {
    const auto it = entries.find(std::string_view(englishOne));
    if (it == entries.end()) return nullptr;
    const std::size_t form = static_cast<std::size_t>(rule.formFor(n));
    return form < it->second.size() ? it->second[form].c_str() : nullptr;
}
