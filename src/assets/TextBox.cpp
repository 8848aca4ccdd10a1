#include "assets/TextBox.h"

#include <vector>

#include "platform/Platform.h"
#include "text/TextWrap.h"

namespace {
std::vector<std::string> wrapped(const TextBox& box, const std::string& text) {
    const int font = FontHandler::getInstance().get(box.font);
    return wrapText(text, box.width, [font](const std::string& line) { return platform().textWidth(font, line); });
}
}  // namespace

int drawTextBox(const TextBox& box, int x, int y, unsigned colour, const std::string& text) {
    const std::vector<std::string> lines = wrapped(box, text);
    const int font = FontHandler::getInstance().get(box.font);
    for (int i = 0; i < static_cast<int>(lines.size()) && i < box.lines; ++i)
        if (!lines[static_cast<std::size_t>(i)].empty())
            platform().drawString(x, y + i * box.lineStep, colour, font, lines[static_cast<std::size_t>(i)]);
    return static_cast<int>(lines.size());
}

int linesInBox(const TextBox& box, const std::string& text) { return static_cast<int>(wrapped(box, text).size()); }
