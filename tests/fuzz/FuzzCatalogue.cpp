/*
 * Reads the game's sentences from the template once, then looks each one up in the catalogue made
 * from the input. The printf conversions of a sentence become a list of argument kinds, and
 * formatWith turns that list into a real variadic call on the translation. The conversions are
 * compared first, and only a matching translation is formatted.
 */
#include "fuzz/FuzzCatalogue.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "support/Fixtures.h"
#include "text/MoCatalogue.h"

namespace {
// The arguments the game passes, by the kind of conversion that reads them.
enum class Kind { INT, LONG, STRING };
// This also ends the recursion of formatWith; readTemplate drops a sentence with more conversions,
// so no argument is ever left out.
constexpr std::size_t MOST_ARGUMENTS = 5;  // the game's sentences have at most five

struct Sentence {
    std::string one, many;  // many is "" for a sentence without plural forms
    std::vector<Kind> kinds;
    bool formatted = false;  // it has conversions, so the game formats it
};

// Takes what stands between the first and the last quote of a line, so the line must hold one; a
// lone quote gives "". An escaped n or t becomes the control character, and another escaped
// character stands for itself.
std::string unquoted(const std::string& line) {
    std::string out;
    const std::size_t open = line.find('"'), close = line.rfind('"');
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] != '\\' || i + 1 >= close) {
            out += line[i];
            continue;
        }
        const char c = line[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

// The msgid and msgid_plural of every entry of the template (wrapped lines joined).
std::vector<Sentence> readTemplate() {
    std::vector<Sentence> sentences;
    std::string* last = nullptr;
    const std::string text = readFileBytes(std::string(QUENMIRE_SOURCE_DIR) + "/po/quenmire.pot");
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.rfind("msgid \"", 0) == 0) {
            sentences.emplace_back();
            // Adding a sentence may move the vector's storage, so last is set anew at once.
            last = &sentences.back().one;
            *last = unquoted(line);
        } else if (line.rfind("msgid_plural \"", 0) == 0 && !sentences.empty()) {
            last = &sentences.back().many;
            *last = unquoted(line);
        } else if (line.rfind('"', 0) == 0 && last) {
            *last += unquoted(line);
        } else {
            // A msgstr line ends up here, which keeps its continuation lines from being joined to
            // the msgid.
            last = nullptr;
        }
    }
    std::vector<Sentence> ours;
    for (Sentence& s : sentences) {
        if (s.one.empty()) continue;  // the header
        bool fits = true;
        // The length letters are tried before the plain integer ones, so "%ld" becomes LONG
        // although it also holds a d. A conversion of another sort, such as "%f", leaves the
        // sentence out.
        for (const std::string& c : printfConversions(s.many.empty() ? s.one : s.many)) {
            if (c.find('s') != std::string::npos)
                s.kinds.push_back(Kind::STRING);
            else if (c.find_first_of("lzjt") != std::string::npos)
                s.kinds.push_back(Kind::LONG);
            else if (c.find_first_of("diouxXc*") != std::string::npos)
                s.kinds.push_back(Kind::INT);
            else
                fits = false;
        }
        s.formatted = !s.kinds.empty();
        if (fits && s.kinds.size() <= MOST_ARGUMENTS) ours.push_back(std::move(s));
    }
    return ours;
}

// As the game's sentence() does it.
std::string printed(const char* format, ...) {
    char text[2048];
    std::va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // vsnprintf returns the length of the whole text, even when it was cut: a result of 3000 gives
    // the 2047 characters that fit.
    return n < 0 ? std::string() : std::string(text, n < static_cast<int>(sizeof text) ? n : sizeof text - 1);
}

// The format with one argument of each kind in turn, passed as the game passes them.
template <typename... Args>
std::string formatWith(const char* format, const std::vector<Kind>& kinds, std::size_t k, Args... args) {
    // Each level adds one argument: kinds of INT and STRING reach printed at k = 2 with two
    // arguments. The limit must be tested at compile time, or the compiler would instantiate ever
    // longer argument lists.
    if constexpr (sizeof...(Args) >= MOST_ARGUMENTS) {
        return printed(format, args...);
    } else {
        if (k == kinds.size()) return printed(format, args...);
        switch (kinds[k]) {
        case Kind::INT:
            return formatWith(format, kinds, k + 1, args..., -2147483647);
        case Kind::LONG:
            return formatWith(format, kinds, k + 1, args..., -9223372036854775807L);
        case Kind::STRING:
            break;
        }
        // The percent signs here are argument text, so they are printed and not read as
        // conversions.
        return formatWith(format, kinds, k + 1, args..., "a sample of some length, %s %n %d");
    }
}
}  // namespace

std::string runCatalogueFuzz(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Sentence> sentences = readTemplate();
    if (sentences.empty()) return "no sentences in po/quenmire.pot";
    std::string why;
    const auto catalogue = MoCatalogue::read(std::string(reinterpret_cast<const char*>(data), size), why);
    if (!catalogue) return why.empty() ? "refused without a reason" : "";
    for (const Sentence& s : sentences) {
        std::vector<const char*> found;
        if (s.many.empty()) {
            found.push_back(catalogue->find(s.one.c_str()));
        } else {
            // The counts fall under different plural rules: in Russian 1, 21 and 101 take one
            // form, 2 another, and 5 and 11 a third.
            for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 11ul, 21ul, 101ul, 1000001ul})
                found.push_back(catalogue->findPlural(s.one.c_str(), n));
        }
        for (const char* translation : found) {
            if (!translation) continue;
            // This has to come before the formatting, because arguments that do not fit the
            // conversions are undefined behaviour. A plural sentence is compared by its
            // msgid_plural, from which its kinds were taken.
            if (s.formatted && !sameConversions(s.many.empty() ? s.one : s.many, translation))
                return "kept a translation whose conversions are not the English's: " + s.one;
            if (s.formatted) formatWith(translation, s.kinds, 0);
        }
    }
    return "";
}
