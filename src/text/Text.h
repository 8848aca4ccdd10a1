#pragma once
#include <string>

// Every sentence the player reads goes through here. English is the language of the
// code: tr("Stage select") gives the sentence in the language chosen now, or the
// English itself when the catalogue has none. Mark a string in a table with N_ and
// pass it through tr where it is shown. Whole sentences with their numbers, never
// pieces glued together: trn picks the plural form for n.
enum class Language : int { English, Japanese };

const char* tr(const char* english);
const char* trn(const char* englishOne, const char* englishMany, long n);
#define N_(english) english

// The language of every next tr; a change shows on the next frame.
void setLanguage(Language language);
Language currentLanguage();
