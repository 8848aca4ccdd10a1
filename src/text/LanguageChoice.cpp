/*
 * Matches language codes written as text against the LANGUAGES table. Every source goes through
 * languageOfCode, and its empty result is what lets chooseLanguage move on to the next source.
 * Nothing is stored here, and the environment is reached only through the caller's lookUp.
 */
#include "text/LanguageChoice.h"

#include <sstream>

// "pt_BR.UTF-8@euro" is the language pt with the territory BR: a row for the language
// alone ("fr") takes every territory's; a row with a territory ("pt_BR") takes its own,
// and the language alone ("pt").
std::optional<Language> languageOfCode(const std::string& code) {
    const std::string name = code.substr(0, code.find_first_of(".@"));
    const std::string alone = name.substr(0, name.find('_'));
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        const std::string row = LANGUAGES[i].code;
        // The first matching row in table order wins. "pt" finds pt_BR by the third test, while
        // "zh_TW" finds nothing, as zh_CN equals neither it nor "zh". An empty code matches no
        // row.
        if (row == name || row == alone || row.substr(0, row.find('_')) == name) return static_cast<Language>(i);
    }
    return std::nullopt;
}

const char* codeOfLanguage(Language language) { return languageRow(language).code; }

std::optional<Language> systemLanguage(const std::function<const char*(const char*)>& lookUp) {
    if (const char* list = lookUp("LANGUAGE"); list && *list) {
        std::stringstream entries(list);
        std::string entry;
        while (std::getline(entries, entry, ':'))
            if (const std::optional<Language> spoken = languageOfCode(entry)) return spoken;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookUp(name);
        if (!value || !*value) continue;
        const std::optional<Language> spoken = languageOfCode(value);
        // The first variable set ends the search: LC_ALL=C with LANG=ja_JP gives English.
        return spoken.value_or(Language::English);
    }
    return std::nullopt;
}

Language chooseLanguage(const std::optional<std::string>& commandLine, const std::string& setting,
                        const std::function<const char*(const char*)>& lookUp) {
    if (commandLine)
        if (const std::optional<Language> asked = languageOfCode(*commandLine)) return *asked;
    if (const std::optional<Language> kept = languageOfCode(setting)) return *kept;
    return systemLanguage(lookUp).value_or(Language::English);
}
