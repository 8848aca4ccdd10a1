// Every character the game may draw has a face that draws it: each sentence of the
// template, each translation of every catalogue (in its own language, so through the
// faces that language draws with), each language's own name on the options page and
// the printable ASCII of numbers and key names. A catalogue in a script no face of
// the game has fails here, naming the sentence and the character.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "assets/FontHandler.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/Catalogues.h"
#include "support/GameFaces.h"
#include "support/SpokenLanguage.h"
#include "text/LanguageChoice.h"

namespace {
std::string codePoints(const std::u32string& missing) {
    std::string out;
    char one[16];
    for (char32_t c : missing) {
        std::snprintf(one, sizeof one, " U+%04X", static_cast<unsigned>(c));
        out += one;
    }
    return out;
}

class GlyphTest : public GameFacesTest {
protected:
    // The characters of the text no face draws in the language spoken now.
    std::u32string missing(const std::string& text) {
        return sdl->missingGlyphs(FontHandler::getInstance().get(fontsize::PX24), text);
    }
};
}  // namespace

// Every catalogue in po/, with a row or not yet, each in the language of its row.
TEST_F(GlyphTest, EveryCharacterOfEveryCatalogueHasAFace) {
    std::vector<std::string> codes = {""};  // the template, in English
    for (const auto& entry : std::filesystem::directory_iterator(QUENMIRE_SOURCE_DIR "/po"))
        if (entry.path().extension() == ".po") codes.push_back(entry.path().stem().string());
    // the reader finds each entry: the template's msgids and Japanese's translations
    ASSERT_GE(templateTexts().size(), translatedTexts("ja").size());
    ASSERT_GT(translatedTexts("ja").size(), 100u);
    for (const std::string& code : codes) {
        const Language language = languageOfCode(code).value_or(Language::English);
        const SpokenLanguage spoken(language);
        std::vector<CatalogueText> texts = code.empty() ? templateTexts() : translatedTexts(code);
        // the names on the options page are drawn whatever the language
        for (const LanguageRow& row : LANGUAGES)
            texts.push_back({std::string("the name of ") + row.english, row.english});
        std::string ascii;
        for (char c = ' '; c <= '~'; ++c) ascii += c;
        texts.push_back({"numbers and key names", ascii});
        for (const CatalogueText& t : texts) {
            const std::u32string lacking = missing(t.text);
            EXPECT_TRUE(lacking.empty()) << t.where << "\n  no face has" << codePoints(lacking);
        }
    }
}

// The check itself: a character no face has is named, and each script is drawn by the
// face chosen for it (the Japanese face passes Cyrillic on, which it draws full-width).
TEST_F(GlyphTest, EachScriptComesFromItsFace) {
    const struct {
        char32_t c;
        const char* family;  // "" for none
    } cases[] = {
        {U'a', FONT_FACES[0].family}, {U'あ', FONT_FACES[0].family},  {U'ç', "Comfortaa"}, {U'Ж', "Comfortaa"},
        {U'한', "NanumSquareRound"},  {U'简', "WenQuanYi Micro Hei"}, {U'\U0001F600', ""},  // an emoji: no face of the
                                                                                            // game has it
    };
    const int font = FontHandler::getInstance().get(fontsize::PX24);
    for (const auto& c : cases) EXPECT_EQ(sdl->faceDrawing(font, c.c), c.family) << static_cast<unsigned>(c.c);
    EXPECT_EQ(missing("Français \U0001F600"), U"\U0001F600");
}
