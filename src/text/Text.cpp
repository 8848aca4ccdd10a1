#include "text/Text.h"

namespace {
Language chosen = Language::English;
}

// Until the catalogues land, every sentence is its English.
const char* tr(const char* english) { return english; }
const char* trn(const char* englishOne, const char* englishMany, long n) { return n == 1 ? englishOne : englishMany; }
void setLanguage(Language language) { chosen = language; }
Language currentLanguage() { return chosen; }
