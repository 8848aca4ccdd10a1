#include "assets/TextBox.h"

#include <map>
#include <tuple>
#include <vector>

#include "platform/Platform.h"
#include "text/TextWrap.h"

namespace {
// A box's lines are the same every frame until its text or the language changes:
// they are measured once (about 0.1 ms for a story) and kept, a screenful or so.
struct WrapKey {
    const Platform* backend;
    int font, width;
    std::string text;
    bool operator<(const WrapKey& o) const {
        return std::tie(backend, font, width, text) < std::tie(o.backend, o.font, o.width, o.text);
    }
};
constexpr std::size_t KEPT_WRAPS = 256;

const std::vector<std::string>& wrapped(const TextBox& box, const std::string& text) {
    static std::map<WrapKey, std::vector<std::string>> kept;
    const int font = FontHandler::getInstance().get(box.font);
    WrapKey key{&platform(), font, box.width, text};
    if (const auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() >= KEPT_WRAPS) kept.clear();
    std::vector<std::string> lines =
        wrapText(text, box.width, [font](const std::string& line) { return platform().textWidth(font, line); });
    return kept.emplace(std::move(key), std::move(lines)).first->second;
}
}  // namespace

int drawTextBox(const TextBox& box, int x, int y, unsigned colour, const std::string& text) {
    const std::vector<std::string>& lines = wrapped(box, text);
    const int font = FontHandler::getInstance().get(box.font);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < box.lines; ++i)
        if (!lines[static_cast<std::size_t>(i)].empty())
            platform().drawString(x, y + i * box.lineStep, colour, font, lines[static_cast<std::size_t>(i)]);
    return static_cast<int>(lines.size());
}

int linesInBox(const TextBox& box, const std::string& text) { return static_cast<int>(wrapped(box, text).size()); }

void drawCaption(const TextBox& box, int centreX, int y, unsigned colour, unsigned rim, const std::string& text) {
    const std::vector<std::string>& lines = wrapped(box, text);
    const int font = FontHandler::getInstance().get(box.font);
    Platform& p = platform();
    for (int i = 0; i < static_cast<int>(lines.size()) && i < box.lines; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (line.empty()) continue;
        const int x = centreX - p.textWidth(font, line) / 2, top = y + i * box.lineStep;
        if (rim != colour)
            for (int dy = -2; dy <= 2; dy += 2)
                for (int dx = -2; dx <= 2; dx += 2)
                    if (dx != 0 || dy != 0) p.drawString(x + dx, top + dy, rim, font, line);
        p.drawString(x, top, colour, font, line);
    }
}
