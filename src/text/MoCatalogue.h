#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/PluralRule.h"
#include <string_view>

// One compiled gettext catalogue (.mo), read from its bytes with every offset and
// length checked against them: a damaged file is refused whole, never read past.
// A translation whose printf conversions differ from its English ones is left
// out, so a slip in a catalogue shows English instead of crashing a drawText.
class MoCatalogue {
public:
    static constexpr std::size_t LARGEST = 4u << 20;  // ours is a few kilobytes

    // The catalogue, or nothing with `why` saying what is wrong.
    static std::optional<MoCatalogue> read(const std::string& bytes, std::string& why);

    // The translation of an English sentence, or null.
    const char* find(const char* english) const;
    // The translation of a sentence with plural forms for n, or null.
    const char* findPlural(const char* englishOne, unsigned long n) const;
    std::size_t size() const { return entries.size(); }

private:
    explicit MoCatalogue(PluralRule rule) : rule(std::move(rule)) {}
    PluralRule rule;
    // By the English (the singular of a plural entry): the forms, one for a plain entry.
    std::map<std::string, std::vector<std::string>, std::less<>> entries;
};

// The printf conversions of a format, in order ("%-8s %3lld" gives "s", "lld");
// "%%" and a '%' that starts no conversion are plain text.
std::vector<std::string> printfConversions(const std::string& format);
