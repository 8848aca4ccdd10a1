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

    // Checks no bounds: the caller makes sure that at + 4 lies inside the bytes, as read does for
    // the header and both tables. memcpy is used because a table may start at an unaligned offset.
    std::uint32_t word(std::size_t at) const {
        std::uint32_t w;
        std::memcpy(&w, bytes.data() + at, 4);
        return swapped ? __builtin_bswap32(w) : w;
    }
    // The string a table row at `row` names, when it lies inside the file and ends in NUL.
    std::optional<std::string> string(std::size_t row) const {
        // Added in 64 bits, so two large 32-bit values cannot wrap round to a small sum. The NUL
        // must lie inside too: in 100 bytes, offset 90 with length 9 passes and length 10 does
        // not.
        const std::uint64_t length = word(row), offset = word(row + 4);
        if (offset + length >= bytes.size() || bytes[offset + length] != '\0') return std::nullopt;
        return bytes.substr(offset, length);
    }
};

// Never returns an empty list: "" gives one empty part, and "a\0b" gives "a" and "b". Callers rely
// on this when they use front() and back().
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
// What a printf reads after a '%' before its conversion: flags (glibc's ' and I
// too), a width or position ($), a precision, a length; and the conversions the
// game never gives (%n writes, %m, %C and %S read other things).
constexpr const char* SPEC_FLAGS = "-+ #0'I";
constexpr const char* SPEC_LENGTHS = "hlLqjztZ";
constexpr const char* FOREIGN_CONVERSIONS = "nmCS";

bool in(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

// From each '%', as printf reads it: the longest run of flags, width, position,
// precision and length, then the character that ends it. One that ends in a
// conversion is one; one that ends in anything else is text to printf (it
// prints it as it is and reads nothing), unless a '*' or a position in it would
// have it read an argument all the same.
std::optional<std::vector<std::string>> formatConversions(const std::string& format, bool strict) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool foreign = false, readsArgument = false;
        auto take = [&](auto accepts) {
            while (j < format.size() && accepts(format[j])) {
                foreign |= format[j] == '\'' || format[j] == 'I' || format[j] == '$' || format[j] == 'Z';
                readsArgument |= format[j] == '*' || format[j] == '$';
                ++j;
            }
        };
        take([](char c) { return in(SPEC_FLAGS, c); });
        take([](char c) { return isDigit(c) || c == '*' || c == '$'; });
        if (j < format.size() && format[j] == '.') {
            ++j;
            take([](char c) { return isDigit(c) || c == '*' || c == '$'; });
        }
        take([](char c) { return in(SPEC_LENGTHS, c); });
        const char end = j < format.size() ? format[j] : '\0';
        if (in(CONVERSIONS, end) || in(FOREIGN_CONVERSIONS, end)) {
            if (foreign || in(FOREIGN_CONVERSIONS, end)) return std::nullopt;
            found.push_back(format.substr(i, j + 1 - i));
            i = j;
        } else if (readsArgument || strict) {
            return std::nullopt;
        }
    }
    return found;
}

std::vector<std::string> printfConversions(const std::string& format) {
    std::vector<std::string> found;
    for (const std::string& conversion : formatConversions(format).value_or(std::vector<std::string>{})) {
        std::size_t letters = conversion.size() - 1;
        while (letters > 0 && std::strchr(LENGTHS, conversion[letters - 1])) --letters;
        // A width or precision given by '*' takes an int argument of its own.
        for (std::size_t k = 1; k < letters; ++k)
            if (conversion[k] == '*') found.emplace_back("*");
        found.push_back(conversion.substr(letters));
    }
    return found;
}

bool sameConversions(const std::string& english, const std::string& translated) {
    const auto given = formatConversions(english);
    if (!given) return false;
    // A sentence with conversions is formatted: there, every '%' is one of them
    // or "%%". Any other would be printf's to guess at (and trips the sanitizers').
    const auto asked = formatConversions(translated, !given->empty());
    if (!asked) return false;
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
        // The game finds an entry by its singular and formats it with its own
        // arguments: each form must fit those, whatever plural the file names.
        bool sameArguments = true;
        for (const std::string& form : forms)
            sameArguments =
                sameArguments && sameConversions(english.front(), form) && sameConversions(english.back(), form);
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
    // An entry may hold fewer forms than the rule can ask for, so the index is checked against
    // this entry's own list.
    const std::size_t form = static_cast<std::size_t>(rule.formFor(n));
    return form < it->second.size() ? it->second[form].c_str() : nullptr;
}
