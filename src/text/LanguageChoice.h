#pragma once
#include <functional>
#include <optional>
#include <string>

#include "text/Text.h"

// Which language the game starts in: --lang, then language= in settings.ini, then
// the system's LANGUAGE, LC_ALL, LC_MESSAGES and LANG, then English. The system's
// values are read as text, never through setlocale: "ja_JP.UTF-8" means Japanese
// even where no Japanese locale is installed (a container has only C.UTF-8).

// A code of the language table (and the system's longer names: "en_GB", "ja_JP.UTF-8",
// "pt_BR.UTF-8") as a language; nothing for any other.
std::optional<Language> languageOfCode(const std::string& code);
// The code settings.ini and --lang use: "ja", "pt_BR".
const char* codeOfLanguage(Language language);

// The system's language by the environment's variables, as `lookUp` reads them (null
// for unset): LANGUAGE, a list like "fr:ja:en", gives its first language we speak;
// else the first set of LC_ALL, LC_MESSAGES and LANG decides, a language the game
// does not speak being English. Nothing when none of them says anything.
std::optional<Language> systemLanguage(const std::function<const char*(const char*)>& lookUp);

// The whole order; `setting` is settings.ini's value, empty when there is none. A
// value that names no language we speak is passed over.
Language chooseLanguage(const std::optional<std::string>& commandLine, const std::string& setting,
                        const std::function<const char*(const char*)>& lookUp);
