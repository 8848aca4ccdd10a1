#include "text/TextWrap.h"

#include <string_view>

namespace {
// The code point of the UTF-8 character at `at`, and its length in bytes.
char32_t codePoint(const std::string& s, std::size_t at, std::size_t& length) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (at + length > s.size()) length = s.size() - at;
    char32_t cp = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return cp;
}

// Korean, though wide, breaks between words, at its spaces, as Latin does.
bool hangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F); }
bool wide(char32_t c) { return !hangul(c) && (c >= 0x2E80 || (c >= 0x2000 && c <= 0x206F && c != 0x2019)); }

// No line starts with a closing mark and none ends with an opening one. Closing: the
// ideographic comma and full stop, full-width comma, full stop, middle dot, the long
// vowel mark, full-width ! and ?, the closing brackets, the ellipsis, the small kana
// (hiragana, then katakana) and their ASCII kin. Opening: the opening brackets.
constexpr std::u32string_view CLOSING =
    U"\u3001\u3002\uFF0C\uFF0E\u30FB\u30FC\uFF01\uFF1F\uFF09\u300D\u300F\u3011\u3009\u300B\u2026"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087"
    U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7"
    U"!?),.:;";
constexpr std::u32string_view OPENING = U"\uFF08\u300C\u300E\u3010\u3008\u300A(";

bool breakBetween(char32_t before, char32_t after) {
    if (after == U' ' || after == U'\n') return false;
    if (before == U' ') return true;
    if (!wide(before) && !wide(after)) return false;
    return CLOSING.find(after) == std::u32string_view::npos && OPENING.find(before) == std::u32string_view::npos;
}

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The pieces no line breaks inside, each with its trailing spaces.
std::vector<std::string> pieces(const std::string& paragraph) {
    std::vector<std::string> out;
    char32_t last = 0;
    for (std::size_t at = 0; at < paragraph.size();) {
        std::size_t length = 0;
        const char32_t c = codePoint(paragraph, at, length);
        if (out.empty() || breakBetween(last, c)) out.emplace_back();
        out.back() += paragraph.substr(at, length);
        last = c;
        at += length;
    }
    return out;
}

void wrapParagraph(const std::string& paragraph, int width, const std::function<int(const std::string&)>& widthOf,
                   std::vector<std::string>& lines) {
    // Most texts fit their box whole: one measure instead of one a piece.
    if (widthOf(trimRight(paragraph)) <= width) {
        lines.push_back(paragraph);
        return;
    }
    std::string line;
    auto place = [&](const std::string& piece) {
        const std::string tried = line + piece;
        if (line.empty() || widthOf(trimRight(tried)) <= width) {
            line = tried;
            return;
        }
        lines.push_back(trimRight(line));
        line = piece;
    };
    for (const std::string& piece : pieces(paragraph)) {
        if (widthOf(trimRight(piece)) <= width) {
            place(piece);
            continue;
        }
        // Too wide alone: one character at a time.
        for (std::size_t at = 0; at < piece.size();) {
            std::size_t length = 0;
            codePoint(piece, at, length);
            place(piece.substr(at, length));
            at += length;
        }
    }
    lines.push_back(line);  // the last line as written, its spaces too
}
}  // namespace

std::vector<std::string> wrapText(const std::string& text, int width,
                                  const std::function<int(const std::string&)>& widthOf) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        wrapParagraph(text.substr(start, end - start), width, widthOf, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string wrapToColumns(const std::string& text, int columns) {
    auto columnsOf = [](const std::string& line) {
        int n = 0;
        for (std::size_t at = 0, length = 0; at < line.size(); at += length)
            n += wide(codePoint(line, at, length)) ? 2 : 1;
        return n;
    };
    std::string out;
    for (const std::string& line : wrapText(text, columns, columnsOf)) out += (out.empty() ? "" : "\n") + line;
    return out;
}
