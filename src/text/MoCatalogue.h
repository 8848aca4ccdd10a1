#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/PluralRule.h"
#include <string_view>

// One compiled gettext catalogue (.mo), read from its bytes with every offset and
// length checked against them: a damaged file is refused whole, never read past.
// A translation whose printf conversions are not the English's is left out (see
// sameConversions), so a slip or a trap in a catalogue shows English instead of
// crashing a sentence.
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
    // The English of every translation left out for its conversions.
    const std::vector<std::string>& leftOutForConversions() const { return leftOut; }

private:
    explicit MoCatalogue(PluralRule rule) : rule(std::move(rule)) {}
    PluralRule rule;
    // By the English (the singular of a plural entry): the forms, one for a plain entry.
    std::map<std::string, std::vector<std::string>, std::less<>> entries;
    std::vector<std::string> leftOut;
};

// The printf conversions of a format, whole and in order ("%-8s %3lld" gives
// "%-8s", "%3lld"); "%%" and a '%' that printf reads as no conversion ("20%)",
// "up 20%", "30% less") are plain text. Nothing when a '%' starts a conversion
// the game never writes: a position ("%1$s"), a flag it does not use ("%Is",
// "%'d"), %n of any form, or a '*' that reads an argument without one.
// Strict, any other '%' but "%%" gives nothing: the reading of a format the game fills.
std::optional<std::vector<std::string>> formatConversions(const std::string& format, bool strict = false);
// The arguments a format reads, in order ("%-8s %*d %3lld" gives "s", "*", "d", "lld").
std::vector<std::string> printfConversions(const std::string& format);
// Whether a translation may be formatted with the English's arguments: every
// conversion it names is the English's at that place, flags and width included
// (it may leave out the last ones, which printf then never reads), and where the
// English has conversions, every other '%' is "%%".
bool sameConversions(const std::string& english, const std::string& translated);
