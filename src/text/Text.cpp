/*
 * Looks up the player's sentences in the chosen language and falls back to the English passed in.
 * tr, trn and nameOfLanguage reach a catalogue through catalogueOf, which reads it from disk on
 * first need and keeps the outcome in loaded. The chosen language, the folder and that cache are
 * globals shared by all these functions.
 */
#include "text/Text.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <optional>

#include "platform/FileRead.h"
#include "text/LanguageChoice.h"
#include "text/MoCatalogue.h"

namespace {
Language chosen = Language::English;
std::string folder = "locale";

// tried with no catalogue means the read failed, and English is shown from then on.
struct Loaded {
    bool tried = false;
    std::optional<MoCatalogue> catalogue;
};
// By language; English, the code's own, has none.
std::array<Loaded, LANGUAGE_COUNT> loaded;

const MoCatalogue* catalogueOf(Language which) {
    if (which == Language::English) return nullptr;
    Loaded& language = loaded[static_cast<std::size_t>(which)];
    if (!language.tried) {
        // Set before the read, so a failure is neither retried nor reported again at each tr.
        language.tried = true;
        const std::string path = folder + "/" + codeOfLanguage(which) + "/LC_MESSAGES/quenmire.mo";
        // The extra byte lets a file over the limit arrive larger than LARGEST, which
        // MoCatalogue::read refuses.
        const FileRead file = readFileUpTo(path, MoCatalogue::LARGEST + 1);
        std::string why = file.why;
        if (file.outcome == FileRead::Outcome::MISSING) why = "missing";
        if (file.outcome == FileRead::Outcome::READ) language.catalogue = MoCatalogue::read(file.bytes, why);
        // The catalogue's own language cannot say it is missing: this line is English.
        if (!language.catalogue)
            std::fprintf(stderr, "quenmire: the catalogue %s cannot be read (%s); the game shows English\n",
                         path.c_str(), why.c_str());
        else if (const auto& left = language.catalogue->leftOutForConversions(); !left.empty())
            std::fprintf(stderr,
                         "quenmire: the catalogue %s: %zu translations left out, their conversions are not the "
                         "English's (the first: \"%s\"); those sentences show in English\n",
                         path.c_str(), left.size(), left.front().c_str());
    }
    return language.catalogue ? &*language.catalogue : nullptr;
}

const MoCatalogue* catalogue() { return catalogueOf(chosen); }
}  // namespace

const char* tr(const char* english) {
    const MoCatalogue* c = catalogue();
    const char* found = c ? c->find(english) : nullptr;
    return found ? found : english;
}

const char* trn(const char* englishOne, const char* englishMany, long n) {
    const MoCatalogue* c = catalogue();
    // The sign is dropped for choosing the form: -1 takes the same one as 1.
    const unsigned long count = n < 0 ? static_cast<unsigned long>(-n) : static_cast<unsigned long>(n);
    const char* found = c ? c->findPlural(englishOne, count) : nullptr;
    return found ? found : (count == 1 ? englishOne : englishMany);
}

std::string sentence(const char* format, ...) {
    // Formatted once into a stack buffer; only a longer sentence is formatted again.
    char small[256];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string text;
    // length leaves out the closing NUL: 255 characters fit in small, 256 take the second pass. An
    // error or an empty result gives an empty string.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof small) {
        text.assign(small, static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

void setLanguage(Language language) {
    chosen = language;
    // Called for its effect: the file is read at the switch, not in the first tr.
    catalogue();
}
Language currentLanguage() { return chosen; }

// Each language names itself in its own catalogue (English names itself).
const char* nameOfLanguage(Language language) {
    const char* english = languageRow(language).english;
    const MoCatalogue* own = catalogueOf(language);
    const char* found = own ? own->find(english) : nullptr;
    return found ? found : english;
}

void setCatalogueFolder(const std::string& where) {
    folder = where;
    // Frees the catalogues, so pointers that tr, trn or nameOfLanguage returned from them must not
    // be used afterwards.
    loaded = {};
}
