#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "text/LanguageChoice.h"
#include "text/Text.h"
#include "text/TextWrap.h"

namespace {
using Env = std::map<std::string, std::string>;

Language chosen(const std::optional<std::string>& commandLine, const std::string& setting, const Env& env) {
    return chooseLanguage(commandLine, setting, [&env](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

constexpr Language EN = Language::English, JA = languageCoded("ja"), FR = languageCoded("fr"),
                   PT = languageCoded("pt_BR"), ZH = languageCoded("zh_CN");
}  // namespace

// --lang, then settings.ini, then LANGUAGE, LC_ALL, LC_MESSAGES, LANG, then English;
// the system's values are read as text, so ja_JP.UTF-8 counts where no such locale exists.
TEST(LanguageChoice, FollowsTheCommandLineTheSettingsAndTheSystemInThatOrder) {
    const struct {
        std::optional<std::string> commandLine;
        std::string setting;
        Env env;
        Language expected;
    } cases[] = {
        {std::nullopt, "", {}, EN},
        {std::nullopt, "", {{"LANG", "ja_JP.UTF-8"}}, JA},
        {std::nullopt, "", {{"LANG", "en_GB.UTF-8"}}, EN},
        {std::nullopt, "", {{"LANG", "C.UTF-8"}}, EN},
        {std::nullopt, "", {{"LANG", "ja"}}, JA},
        {std::nullopt, "", {{"LANG", "jav_ID"}}, EN},  // Javanese is not Japanese
        {std::nullopt, "", {{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, EN},
        {std::nullopt, "", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.eucJP"}}, JA},
        {std::nullopt, "", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, FR},
        {std::nullopt, "", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "nl_NL.UTF-8"}}, EN},
        {std::nullopt, "", {{"LANG", "fr_CA.UTF-8"}}, FR},     // a row without a territory takes every one
        {std::nullopt, "", {{"LANG", "pt_BR.UTF-8"}}, PT},     // a row with one takes its own
        {std::nullopt, "", {{"LANG", "pt_PT.UTF-8"}}, EN},     // ... and no other
        {std::nullopt, "", {{"LANGUAGE", "pt:en"}}, PT},       // ... and the language alone
        {std::nullopt, "", {{"LANG", "zh_CN.GB18030"}}, ZH},
        {std::nullopt, "", {{"LANG", "zh_TW.UTF-8"}}, EN},
        {std::nullopt, "", {{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, JA},  // empty is unset
        {std::nullopt, "", {{"LANGUAGE", "nl:ja:en"}, {"LANG", "en_GB.UTF-8"}}, JA},
        {std::nullopt, "", {{"LANGUAGE", "nl:sv"}, {"LANG", "ja_JP.UTF-8"}}, JA},
        {std::nullopt, "", {{"LANGUAGE", "en_GB:ja"}, {"LC_ALL", "ja_JP.UTF-8"}}, EN},
        {std::nullopt, "ja", {{"LANG", "en_GB.UTF-8"}}, JA},
        {std::nullopt, "en", {{"LANGUAGE", "ja"}}, EN},
        {std::nullopt, "klingon", {{"LANG", "ja_JP.UTF-8"}}, JA},  // a damaged setting is passed over
        {"en", "ja", {{"LANG", "ja_JP.UTF-8"}}, EN},
        {"ja", "en", {}, JA},
    };
    for (const auto& c : cases) {
        std::string env;
        for (const auto& [k, v] : c.env) env += k + "=" + v + " ";
        EXPECT_EQ(chosen(c.commandLine, c.setting, c.env), c.expected)
            << c.commandLine.value_or("-") << " / " << c.setting << " / " << env;
    }
}

TEST(LanguageChoice, CodesGoBothWays) {
    for (int l = 0; l < LANGUAGE_COUNT; ++l)
        EXPECT_EQ(languageOfCode(codeOfLanguage(static_cast<Language>(l))), static_cast<Language>(l));
}

namespace {
// Every character as wide as the test makes it: 1 per byte of ASCII, 2 per Japanese character.
int cells(const std::string& s) {
    int w = 0;
    for (unsigned char c : s)
        if (c < 0x80)
            ++w;
        else if (c >= 0xC0)
            w += 2;
    return w;
}
}  // namespace

TEST(TextWrap, BreaksEnglishAtSpacesAndJapaneseBetweenCharacters) {
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Magic fills up by itself", 40, {"Magic fills up by itself"}},
        {"Magic fills up by itself", 14, {"Magic fills up", "by itself"}},
        {"Magic fills up by itself", 6, {"Magic", "fills", "up by", "itself"}},
        {"Lv 20 ", 10, {"Lv 20 "}},                  // the last line keeps its own spaces
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},   // a word wider than the box is cut
        {"first\nsecond", 40, {"first", "second"}},  // a break where the text asks
        {"半透明の敵はとても", 8, {"半透明の", "敵はとて", "も"}},
        // never before a closing mark: the comma goes with the character before it
        {"遊びに行こう！ここも", 12, {"遊びに行こ", "う！ここも"}},
        {"敵の強さ1.5倍、きつい！", 10, {"敵の強さ", "1.5倍、き", "つい！"}},  // 1.5 stays whole
        {"スキル  Tamsith", 10, {"スキル", "Tamsith"}},
        {"신사 도리이 앞에", 10, {"신사", "도리이", "앞에"}},  // Korean breaks at its spaces, not inside a word
    };
    for (const auto& c : cases) EXPECT_EQ(wrapText(c.text, c.width, cells), c.lines) << c.text << " in " << c.width;
}

// A message box's text comes in lines the box can show on any screen: the
// game's longest box sentences, in English and in Japanese (a wide character
// two columns), each line within the columns and nothing lost.
TEST(TextWrap, AMessageBoxsTextWrapsToItsColumns) {
    const std::string path = "/home/player/.local/share/quenmire/savedata";
    const std::string texts[] = {
        "Your progress in " + path +
            " did not read whole (cut short: 300 of 488 bytes). The file as it was found "
            "is kept as " +
            path + ".damaged-20270103-124312, and the game goes on with what could be read.",
        path + " の進み具合を全部は読めませんでした。見つかったままのファイルは " + path +
            ".damaged-20270103-124312 として残し、読めた分で続けます。",
    };
    for (const std::string& text : texts) {
        const std::string wrapped = wrapToColumns(text);
        std::string lines = wrapped + "\n", rejoined;
        int count = 0;
        for (std::size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string line = lines.substr(at, end - at);
            EXPECT_LE(cells(line), BOX_COLUMNS) << line;
            rejoined += line;
            ++count;
        }
        EXPECT_GT(count, 2) << wrapped;
        auto letters = [](std::string s) {
            s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
            return s;
        };
        EXPECT_EQ(letters(rejoined), letters(text));
    }
}

// The game's own catalogue: a switch shows in the very next sentence, and back.
TEST(Text, SwitchingTheLanguageChangesTheNextSentence) {
    setCatalogueFolder(QUENMIRE_STAGE_DIR "/locale");
    EXPECT_STREQ(tr("Paused"), "Paused");
    setLanguage(languageCoded("ja"));
    EXPECT_EQ(currentLanguage(), languageCoded("ja"));
    EXPECT_STREQ(tr("Paused"), "ポーズ中");
    EXPECT_STREQ(tr("a sentence no catalogue has"), "a sentence no catalogue has");
    EXPECT_EQ(sentence(trn("%d summon", "%d summons", 3), 3), "召喚 3 回");
    setLanguage(Language::English);
    EXPECT_STREQ(tr("Paused"), "Paused");
    EXPECT_EQ(sentence(trn("%d summon", "%d summons", 1), 1), "1 summon");
    EXPECT_EQ(sentence(trn("%d summon", "%d summons", 2), 2), "2 summons");
}

// A missing or damaged catalogue leaves English, and says so once.
TEST(Text, AMissingOrDamagedCatalogueGivesEnglish) {
    const std::string damaged = testing::TempDir() + "quenmire-damaged-locale";
    std::filesystem::create_directories(damaged + "/ja/LC_MESSAGES");
    std::ofstream(damaged + "/ja/LC_MESSAGES/quenmire.mo") << "\xde\x12\x04\x95 not a whole catalogue";
    for (const std::string& folder : {std::string("/nonexistent/locale"), damaged}) {
        setCatalogueFolder(folder);
        testing::internal::CaptureStderr();
        setLanguage(languageCoded("ja"));
        EXPECT_STREQ(tr("Paused"), "Paused") << folder;
        EXPECT_EQ(sentence(trn("%d summon", "%d summons", 2), 2), "2 summons") << folder;
        setLanguage(Language::English);
        setLanguage(languageCoded("ja"));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the game shows English"), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        setLanguage(Language::English);
    }
    std::filesystem::remove_all(damaged);
    setCatalogueFolder(QUENMIRE_STAGE_DIR "/locale");
}
