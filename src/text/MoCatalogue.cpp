/*
 * Turns the bytes of a compiled gettext catalogue into a map from English sentences to their
 * translated forms, and answers lookups from that map. read checks the header, then the table
 * bounds, then each string, and gives up on the whole input at the first that fails. The entry
 * with an empty original is not stored: its text supplies the plural rule by which findPlural
 * later picks a form. Lookups return pointers into the map's own strings, so a result lasts no
 * longer than the catalogue.
 */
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

constexpr const char* FLAGS = "-+ #0'";
constexpr const char* LENGTHS = "hlLqjzt";
constexpr const char* CONVERSIONS = "diouxXeEfFgGaAcspn";
}  // namespace

std::vector<std::string> printfConversions(const std::string& format) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        std::size_t j = i + 1;
        if (j < format.size() && format[j] == '%') {
            i = j;
            continue;
        }
        while (j < format.size() && std::strchr(FLAGS, format[j])) ++j;
        while (j < format.size() && (std::isdigit(static_cast<unsigned char>(format[j])) || format[j] == '*')) ++j;
        if (j < format.size() && format[j] == '.') {
            ++j;
            while (j < format.size() && (std::isdigit(static_cast<unsigned char>(format[j])) || format[j] == '*')) ++j;
        }
        // What is kept starts here, because flags and plain widths do not change which argument is
        // read: "%-8s" and "%s" both give "s".
        const std::size_t lengthStart = j;
        while (j < format.size() && std::strchr(LENGTHS, format[j])) ++j;
        // strchr also finds the terminating NUL of its list, hence the separate test for '\0'.
        if (j < format.size() && format[j] != '\0' && std::strchr(CONVERSIONS, format[j])) {
            found.push_back(format.substr(lengthStart, j + 1 - lengthStart));
            // A width or precision given by '*' takes an int argument of its own.
            for (std::size_t k = i; k < lengthStart; ++k)
                if (format[k] == '*') found.insert(found.end() - 1, "*");
            i = j;
        }
    }
    return found;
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
    // Has to be settled before any other word is read, since word() swaps by this flag.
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
    // Each row takes 8 bytes, a length and then an offset. With count held to 100000 and the sums
    // in 64 bits, nothing here can overflow.
    if (count > MOST_ENTRIES || originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) {
        why = "its tables run past its end";
        return std::nullopt;
    }
    std::map<std::string, std::vector<std::string>, std::less<>> entries;
    std::optional<PluralRule> rule;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::optional<std::string> original = in.string(originals + i * 8);
        const std::optional<std::string> translation = in.string(translations + i * 8);
        if (!original || !translation) {
            why = "entry " + std::to_string(i) + " runs past its end";
            return std::nullopt;
        }
        // When parse finds no usable rule, `rule` stays empty and the English one is put in after
        // the loop.
        if (original->empty()) {
            rule = PluralRule::parse(*translation);
            continue;
        }
        const std::vector<std::string> english = splitAtNul(*original);
        std::vector<std::string> forms = splitAtNul(*translation);
        if (english.size() > 2) continue;  // not one of ours
        // printf skips arguments a translation leaves out, but reads every one it names.
        const std::vector<std::string> given = printfConversions(english.back());
        bool sameArguments = true;
        for (const std::string& form : forms) {
            const std::vector<std::string> asked = printfConversions(form);
            // A translation may stop early but not reorder: for "%s %d", "%s" passes and "%d" does
            // not. The size test comes first so that std::equal never reads past `given`.
            if (asked.size() > given.size() || !std::equal(asked.begin(), asked.end(), given.begin()))
                sameArguments = false;
        }
        // An empty first form means untranslated; leaving it out lets the caller fall back to the
        // English.
        if (sameArguments && !forms.front().empty()) entries[english.front()] = std::move(forms);
    }
    if (!rule) rule = PluralRule::english();
    MoCatalogue catalogue(std::move(*rule));
    catalogue.entries = std::move(entries);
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
