#include "assets/TextBox.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/AccessOptions.h"
#include "platform/Platform.h"
#include "text/TextWrap.h"

namespace {
// A box's lines are the same every frame until its text or the language changes:
// they are measured once (about 0.1 ms for a story) and kept, a screenful or so,
// with each line's width. A frame's look-up copies no text.
struct WrapKey {
    const Platform* backend;
    int font, width;
    std::string text;
};
struct WrapLookup {
    const Platform* backend;
    int font, width;
    std::string_view text;
};
// is_transparent lets find() compare a WrapLookup with the stored keys directly, without building
// a std::string.
struct WrapOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        // The text is compared only when backend, font and width tie, and both sides as
        // string_view, so the two key types sort alike.
        return std::tie(a.backend, a.font, a.width) < std::tie(b.backend, b.font, b.width) ||
               (std::tie(a.backend, a.font, a.width) == std::tie(b.backend, b.font, b.width) &&
                std::string_view(a.text) < std::string_view(b.text));
    }
};
struct Wrapped {
    std::vector<std::string> lines;
    std::vector<int> widths;  // of each line, in pixels
};
constexpr std::size_t KEPT_WRAPS = 256;

const Wrapped& wrapped(const TextBox& box, std::string_view text, int font) {
    static std::map<WrapKey, Wrapped, WrapOrder> kept;
    if (const auto it = kept.find(WrapLookup{&platform(), font, box.width, text}); it != kept.end()) return it->second;
    if (kept.size() >= KEPT_WRAPS) kept.clear();
    std::string owned(text);  // a miss: the key keeps its own copy
    const auto widthOf = [font](const std::string& line) { return platform().textWidth(font, line); };
    Wrapped lines{wrapText(owned, box.width, widthOf), {}};
    for (const std::string& line : lines.lines) lines.widths.push_back(line.empty() ? 0 : widthOf(line));
    return kept.emplace(WrapKey{&platform(), font, box.width, std::move(owned)}, std::move(lines)).first->second;
}
}  // namespace

int fontOf(const TextBox& box) {
    const FontHandler& fonts = FontHandler::getInstance();
    return box.tight ? fonts.getGrown(box.font) : fonts.get(box.font);
}

int drawTextBox(const TextBox& box, int x, int y, unsigned colour, std::string_view text) {
    const int font = fontOf(box);
    const std::vector<std::string>& lines = wrapped(box, text, font).lines;
    const BoxShape shape = shapeOf(box);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < shape.lines; ++i)
        if (!lines[static_cast<std::size_t>(i)].empty())
            platform().drawString(x, y + i * shape.lineStep, colour, font, lines[static_cast<std::size_t>(i)]);
    return static_cast<int>(lines.size());
}

BoxShape shapeOf(const TextBox& box) {
    const int pixels = FontHandler::pixels(box.font, box.tight);
    const int normal = FontHandler::SIZES[box.font];
    if (!accessOptions().largeText) return {box.lines, box.lineStep > 0 ? box.lineStep : pixels + LEADING};
    // a tight box's lines keep their step: it has no room to spread them
    const int step = box.lineStep > 0 && box.tight ? box.lineStep
                     : box.lineStep > 0            ? std::max(box.lineStep, box.lineStep * pixels / normal)
                                                   : pixels + LEADING;
    return {std::max(box.lines, box.largeLines), step};
}

int linesOfWords(const TextBox& box, std::string_view text) {
    return static_cast<int>(wrapped(box, text, FontHandler::getInstance().getNormal(box.font)).lines.size());
}

int linesInBox(const TextBox& box, std::string_view text) {
    return static_cast<int>(wrapped(box, text, fontOf(box)).lines.size());
}

void drawWords(const TextBox& box, int x, int centreY, bool centred, const TextLook& look, std::string_view text) {
    const int font = FontHandler::getInstance().getNormal(box.font);
    const Wrapped& kept = wrapped(box, text, font);
    const int pixels = FontHandler::SIZES[box.font];
    // the words on a picture keep its box, at the normal size: its plate does not grow
    const int lines = std::min(static_cast<int>(kept.lines.size()), box.lines);
    const int step = box.lineStep > 0 ? box.lineStep : pixels + LEADING;
    // a line's ink sits about in the middle of the font's height, a little above it
    const int firstTop = centreY - ((lines - 1) * step) / 2 - pixels * 11 / 20;
    for (int i = 0; i < lines; ++i) {
        const std::string& line = kept.lines[static_cast<std::size_t>(i)];
        if (line.empty()) continue;
        const int left = centred ? x - kept.widths[static_cast<std::size_t>(i)] / 2 : x;
        platform().drawLettering(left, firstTop + i * step, font, line, look);
    }
}

void drawCaption(const TextBox& box, int centreX, int y, unsigned colour, unsigned rim, std::string_view text) {
    const int font = fontOf(box);
    const Wrapped& kept = wrapped(box, text, font);
    Platform& p = platform();
    const BoxShape shape = shapeOf(box);
    for (std::size_t i = 0; i < kept.lines.size() && i < static_cast<std::size_t>(shape.lines); ++i) {
        const std::string& line = kept.lines[i];
        if (line.empty()) continue;
        const int x = centreX - kept.widths[i] / 2, top = y + static_cast<int>(i) * shape.lineStep;
        if (rim != colour)
            for (int dy = -2; dy <= 2; dy += 2)
                for (int dx = -2; dx <= 2; dx += 2)
                    if (dx != 0 || dy != 0) p.drawString(x + dx, top + dy, rim, font, line);
        p.drawString(x, top, colour, font, line);
    }
}
