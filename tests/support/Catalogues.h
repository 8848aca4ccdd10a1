#pragma once
#include <string>
#include <vector>

// The sentences of the committed catalogues, read from their text as a translator
// writes it: every msgid of po/quenmire.pot (each plural's two) and every msgstr of
// each po/<code>.po (every plural form), with their escapes undone.
struct CatalogueText {
    std::string where;  // "po/fr.po: <msgid>"
    std::string text;
};
std::vector<CatalogueText> templateTexts();
// Nothing when the language has no catalogue yet.
std::vector<CatalogueText> translatedTexts(const std::string& code);
