#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileRead.h"
#include "text/MoCatalogue.h"
#include "text/PluralRule.h"

namespace {
// A compiled catalogue as msgfmt lays it out (little-endian, tables sorted by the English).
std::string moFile(std::vector<std::pair<std::string, std::string>> entries) {
    // Pairs compare by their first string, so the empty English of the header entry comes first.
    std::sort(entries.begin(), entries.end());
    const std::uint32_t n = static_cast<std::uint32_t>(entries.size());
    // A 28-byte header, then two tables of 8 bytes an entry. With 2 entries the English table
    // starts at 28, the translated one at 44 and the strings at 60. Header words not put below
    // stay zero, the revision at byte 4 among them.
    std::string out(28 + 16 * n, '\0');
    auto put = [&out](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(0, 0x950412de);
    put(8, n);
    put(12, 28);
    put(16, 28 + 8 * n);
    for (int table = 0; table < 2; ++table)
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::string& s = table == 0 ? entries[i].first : entries[i].second;
            // The stored length leaves out the closing NUL. The offset is the present end of the
            // output, so both words must be put before the string is appended.
            put(28 + 8 * n * table + 8 * i, static_cast<std::uint32_t>(s.size()));
            put(28 + 8 * n * table + 8 * i + 4, static_cast<std::uint32_t>(out.size()));
            out += s;
            out += '\0';
        }
    return out;
}

const std::string JAPANESE_HEADER = "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=1; plural=0;\n";
}  // namespace

TEST(MoCatalogue, FindsSentencesAndPluralFormsByTheirEnglish) {
    std::string why;
    // A plural entry holds both English forms with a NUL between them. The explicit length 20 (9 +
    // 1 + 10) keeps the string from ending at that NUL.
    const auto c = MoCatalogue::read(moFile({{"", JAPANESE_HEADER},
                                             {"Paused", "ポーズ中"},
                                             {"Magic:%3d", "まりょく:%3d"},
                                             {std::string("%d summon\0%d summons", 20), "召喚 %d 回"}}),
                                     why);
    ASSERT_TRUE(c) << why;
    EXPECT_STREQ(c->find("Paused"), "ポーズ中");
    EXPECT_STREQ(c->find("Magic:%3d"), "まりょく:%3d");
    EXPECT_EQ(c->find("Resume"), nullptr);
    // The singular alone is the key, and with nplurals=1 every count gets the same form.
    for (unsigned long n : {0ul, 1ul, 2ul, 101ul}) EXPECT_STREQ(c->findPlural("%d summon", n), "召喚 %d 回") << n;
}

// A translation that would make printf read other arguments than the English
// gives is left out: the English shows instead of a crash.
TEST(MoCatalogue, LeavesOutTranslationsWhoseConversionsDiffer) {
    const struct {
        const char* english;
        const char* translated;
        bool kept;
    } cases[] = {
        {"Lv %d", "Lv %d", true},
        {"Lv %d", "Lv %s", false},
        {"%d + %d", "%d", true},  // fewer is safe: printf skips what is left
        {"%d", "%d + %d", false},
        {"Lv: %2d next: %3lld", "Lv: %2d 次:%3lld", true},
        {"Lv: %2d next: %3lld", "Lv: %2d 次:%3d", false},
        {"up 20%)", "20%アップ)", true},  // a percentage is no conversion
        {"100%% sure", "%%", true},
        {"%s", "%n", false},
        {"%*d", "%d", false},
        // Crafted: each of these passed the old check and crashed the candy page.
        {"%s and %d", "%1$s and %2$d", false},
        {"%s", "%1$s", false},
        {"%s", "%Is", false},
        {"%d", "%1$n", false},
        {"%d", "%hhn", false},
        {"%d", "%'d", false},
        // The English's own conversion, flags and width included.
        {"%-8s|%6s", "%-8s|%6s", true},
        {"%-8s|%6s", "%8s|%6s", false},
        {"%3d", "%d", false},
        {"STAGE %d  %-8s", "ステージ %d  %-8s", true},
        {"Lv %d", "Lv %", false},  // in a sentence that is formatted, every '%' is a conversion
        {"Lv %d", "Lv %d %l", false},
        {"Lv %d", "Lv %d (20%)", false},
        {"Lv %d", "Lv %d (20%%)", true},
        {"Lv %d", "Lv % d", false},  // a space flag: "% d" is a conversion
    };
    for (const auto& c : cases) {
        std::string why;
        const auto read = MoCatalogue::read(moFile({{"", JAPANESE_HEADER}, {c.english, c.translated}}), why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(read->find(c.english) != nullptr, c.kept) << c.english << " -> " << c.translated;
    }
}

// The English of what was left out is kept for the one line that says so.
TEST(MoCatalogue, NamesWhatItLeavesOut) {
    std::string why;
    // The last names a plural of its own, whose conversions the game never gives.
    const auto read = MoCatalogue::read(moFile({{"", JAPANESE_HEADER},
                                                {"Lv %d", "Lv %1$d"},
                                                {"%s candy", "%Is"},
                                                {"Paused", "ポーズ中"},
                                                {std::string("%d summon\0%s %s", 15), "%s %s"}}),
                                        why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->leftOutForConversions(), (std::vector<std::string>{"%d summon", "%s candy", "Lv %d"}));
    EXPECT_EQ(read->size(), 1u);
}

TEST(MoCatalogue, RefusesDamagedFilesWhole) {
    const std::string good = moFile({{"", JAPANESE_HEADER}, {"Paused", "ポーズ中"}});
    // Changes one little-endian word in a fresh copy, so each case has a single fault.
    auto withWord = [&good](std::size_t at, std::uint32_t v) {
        std::string s = good;
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    // The last byte of the file is the NUL that closes the last translation.
    std::string noNul = good;
    noNul.back() = 'x';
    // With 2 entries, 28 + 8 is the length of the English "Paused" and 28 + 16 + 12 the offset of
    // its translation. A table at 0xFFFFFFF0 plus its 16 bytes comes to 0 in 32-bit arithmetic, so
    // a bounds check done in 32 bits would let it through.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"short", good.substr(0, 20)},
        {"not a catalogue", std::string(64, 'a')},
        {"revision 1.0", withWord(4, 0x10000)},
        {"count past the end", withWord(8, 1000)},
        {"count beyond any catalogue", withWord(8, 0xFFFFFFFF)},
        {"originals past the end", withWord(12, 0xFFFFFFF0)},
        {"a length past the end", withWord(28 + 8, 0x7FFFFFFF)},
        {"an offset past the end", withWord(28 + 16 + 12, 0xFFFFFFF0)},
        {"a string without its NUL", noNul},
        {"larger than any of ours", std::string(MoCatalogue::LARGEST + 1, '\0')},
    };
    for (const auto& [what, bytes] : cases) {
        // Starts empty for each case, so a reason left by an earlier refusal cannot stand in for a
        // missing one.
        std::string why;
        EXPECT_FALSE(MoCatalogue::read(bytes, why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
}

// The build's own catalogue, cut at every length: read whole or refused, never read past.
TEST(MoCatalogue, TheShippedCatalogueCutAnywhereIsReadOrRefused) {
    // The path is relative, so the test has to run with the run folder as its working folder.
    const FileRead file = readFileUpTo("locale/ja/LC_MESSAGES/quenmire.mo", MoCatalogue::LARGEST);
    ASSERT_EQ(file.outcome, FileRead::Outcome::READ) << file.why;
    std::string why;
    const auto whole = MoCatalogue::read(file.bytes, why);
    ASSERT_TRUE(whole) << why;
    EXPECT_STREQ(whole->find("A horde is coming!"), "大群が来るぞ！");
    int refused = 0;
    // Stops one byte short of the whole file, which was read above. Every shorter length must be
    // refused, even the one that lacks only the last byte.
    for (std::size_t cut = 0; cut < file.bytes.size(); ++cut)
        if (!MoCatalogue::read(file.bytes.substr(0, cut), why)) ++refused;
    EXPECT_EQ(refused, static_cast<int>(file.bytes.size()));
}

TEST(PluralRule, PicksTheFormOfEachLanguagesRule) {
    const struct {
        const char* header;
        std::vector<std::pair<unsigned long, int>> forms;  // count, form
    } cases[] = {
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        // Polish: one, few (2-4 but not 12-14), many.
        {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {22, 1}, {25, 2}}},
        // A rule that names a form the header does not have falls back to the first.
        {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {5, 0}}},
        {"nplurals=2; plural=n / 0 + n % 0;", {{3, 0}}},
    };
    // In the Polish rule 12 ends in 2, but 12 % 100 is neither below 10 nor at least 20, so it
    // takes form 2, while 22 takes form 1. The rule that divides by zero must still parse and give
    // form 0.
    for (const auto& c : cases) {
        const auto rule = PluralRule::parse(c.header);
        ASSERT_TRUE(rule) << c.header;
        for (const auto& [n, form] : c.forms) EXPECT_EQ(rule->formFor(n), form) << c.header << " n=" << n;
    }
}

TEST(PluralRule, RefusesRulesThatDoNotParse) {
    // Either half of the header missing, a form count of 0 or 99, an open bracket, a ? without its
    // colon, an unknown name and a leftover token are each enough for a refusal.
    for (const char* header :
         {"", "nplurals=2;", "plural=n;", "nplurals=0; plural=0;", "nplurals=2; plural=(n;",
          "nplurals=2; plural=n ? 1;", "nplurals=2; plural=x;", "nplurals=2; plural=n 1;", "nplurals=99; plural=0;"})
        EXPECT_FALSE(PluralRule::parse(header)) << header;
    // The brackets never close, so the rule is wrong at any depth. The 10000 levels check that the
    // refusal comes before the parser runs out of stack.
    std::string deep = "nplurals=2; plural=";
    for (int i = 0; i < 10000; ++i) deep += '(';
    deep += "n;";
    EXPECT_FALSE(PluralRule::parse(deep)) << "nesting without end";
}
