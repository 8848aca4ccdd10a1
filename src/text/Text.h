#pragma once
#include <string>

#include "text/Languages.h"

// Every sentence the player reads goes through here. English is the language of the
// code: tr("Stage select") gives the sentence in the language chosen now, or the
// English itself when the catalogue has none. Mark a string in a table with N_ and
// pass it through tr where it is shown. Whole sentences with their numbers, never
// pieces glued together: trn picks the plural form for n. The catalogues are
// po/<code>.po, compiled to <folder>/<code>/LC_MESSAGES/quenmire.mo.
const char* tr(const char* english) __attribute__((format_arg(1)));
const char* trn(const char* englishOne, const char* englishMany, long n) __attribute__((format_arg(1)))
__attribute__((format_arg(2)));
#ifndef N_
#define N_(english) english
#endif

// A sentence with its numbers filled in, for the texts that are not drawn at once
// (message boxes, stderr): sentence(tr("Cannot read %s"), path).
std::string sentence(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The language of every next tr; a change shows on the next frame. The first switch
// to a language reads its catalogue; a missing or damaged one says so in one line on
// stderr and leaves the English.
void setLanguage(Language language);
Language currentLanguage();
// The language's name as it writes it itself, so a player finds it whatever the game
// speaks now.
const char* nameOfLanguage(Language language);

// Where the compiled catalogues are, "locale" in the game's data folder unless told.
// Forgets what was read, so the next switch reads again.
void setCatalogueFolder(const std::string& folder);
