#pragma once
#include <iterator>
#include <string_view>

// Marks English for the catalogues where a table holds it; tr translates it where shown.
#ifndef N_
#define N_(english) english
#endif

// The languages the game speaks, one row each: a language is its catalogue
// (po/<code>.po) and its row here. Everything else reads this table: the build finds
// the catalogues to compile by the codes (po/CMakeLists.txt), the options page has a
// plate for each row, --lang, settings.ini and the system's variables match the codes.
struct LanguageRow {
    // The catalogue's name: "ll" or "ll_CC" as gettext writes it (po/pt_BR.po).
    const char* code;
    // Its name in English; its own catalogue gives the name as it writes it itself,
    // which the options page shows (nameOfLanguage).
    const char* english;
    // The face drawn first in this language, or "" for the game's own order. Languages
    // that write Han characters their own way want a face of their own for them.
    const char* face;
};

// clang-format off
inline constexpr LanguageRow LANGUAGES[] = {
    // code     in English                    face drawn first
    {"en",        N_("English"),                 ""},
    {"ja",        N_("Japanese"),                ""},
    {"fr",        N_("French"),                  ""},
    {"de",        N_("German"),                  ""},
    {"es",        N_("Spanish"),                 ""},
    {"it",        N_("Italian"),                 ""},
    {"pt_BR",     N_("Brazilian Portuguese"),    ""},
    {"ru",        N_("Russian"),                 ""},
    {"zh_CN",     N_("Simplified Chinese"),      "WenQuanYi Micro Hei"},
    {"ko",        N_("Korean"),                  "NanumSquareRound"},
};
// clang-format on
inline constexpr int LANGUAGE_COUNT = static_cast<int>(std::size(LANGUAGES));

// A language is its row's place in the table. English, the language of the code,
// is the first row and the only one the code names.
enum class Language : int { English = 0 };

// The language of a code of the table, found while compiling: a test or a table names
// a language as languageCoded("ja"), and a code with no row does not build.
consteval Language languageCoded(std::string_view code) {
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        if (code == LANGUAGES[i].code) return static_cast<Language>(i);
    throw "no such language in LANGUAGES";
}

constexpr const LanguageRow& languageRow(Language language) { return LANGUAGES[static_cast<int>(language)]; }

static_assert(std::string_view(LANGUAGES[0].code) == "en", "English first: the code's own language");
