#include "assets/SpeakerButton.h"

#include "base/Input.h"
#include "platform/Platform.h"

namespace {
enum Paint { INK, FACE, LIP, SHINE, WHITE, RED };

// A box from (x1, y1) up to (not including) (x2, y2), from the button's corner.
struct Piece {
    int x1, y1, x2, y2;
    Paint paint;
};

// The raised body: an ink outline with cut corners, the face, its darker lip
// and a shine along the top; then the speaker itself, outlined in ink.
// clang-format off
constexpr Piece BODY[] = {
    {4, 0, 52, 56, INK},    {0, 4, 56, 52, INK},    {2, 2, 54, 54, INK},
    {5, 3, 51, 53, LIP},    {3, 5, 53, 51, LIP},
    {5, 3, 51, 46, FACE},   {3, 5, 53, 44, FACE},   {9, 6, 47, 9, SHINE},
    // magnet and cone
    {7, 17, 17, 35, INK},   {9, 19, 17, 33, WHITE},
    {17, 15, 20, 37, INK},  {17, 17, 20, 35, WHITE},
    {20, 13, 23, 39, INK},  {20, 15, 23, 37, WHITE},
    {23, 11, 26, 41, INK},  {23, 13, 26, 39, WHITE},
    {26, 9, 29, 43, INK},   {26, 11, 28, 41, WHITE},
};

// Sound on: three rising bars.
constexpr Piece WAVES[] = {
    {32, 20, 38, 32, INK},  {33, 21, 37, 31, WHITE},
    {39, 16, 45, 36, INK},  {40, 17, 44, 35, WHITE},
    {46, 12, 52, 40, INK},  {47, 13, 51, 39, WHITE},
};

// Muted: a red cross of little squares.
constexpr Piece CROSS[] = {
    {32, 16, 38, 22, INK}, {44, 16, 50, 22, INK}, {36, 20, 42, 26, INK}, {40, 20, 46, 26, INK},
    {38, 23, 44, 29, INK}, {36, 26, 42, 32, INK}, {40, 26, 46, 32, INK}, {32, 30, 38, 36, INK},
    {44, 30, 50, 36, INK},
    {33, 17, 37, 21, RED}, {45, 17, 49, 21, RED}, {37, 21, 41, 25, RED}, {41, 21, 45, 25, RED},
    {39, 24, 43, 28, RED}, {37, 27, 41, 31, RED}, {41, 27, 45, 31, RED}, {33, 31, 37, 35, RED},
    {45, 31, 49, 35, RED},
};
// clang-format on

// Blue while sound plays, lilac grey when muted; lighter under the mouse.
unsigned colourOf(Paint paint, bool muted, bool lit) {
    switch (paint) {
    case INK:
        return rgb(58, 42, 72);
    case WHITE:
        return rgb(255, 255, 255);
    case RED:
        return rgb(255, 107, 122);
    case SHINE:
        return muted ? rgb(214, 210, 226) : rgb(186, 212, 245);
    case LIP:
        return muted ? rgb(112, 106, 134) : rgb(58, 100, 168);
    case FACE:
        break;
    }
    if (muted) return lit ? rgb(184, 178, 204) : rgb(154, 148, 176);
    return lit ? rgb(128, 174, 232) : rgb(91, 143, 214);
}

template <std::size_t N>
void drawPieces(const Piece (&pieces)[N], int x, int y, bool muted, bool lit) {
    for (const Piece& p : pieces)
        platform().drawBox(x + p.x1, y + p.y1, x + p.x2, y + p.y2, colourOf(p.paint, muted, lit), true);
}
}  // namespace

// Strictly inside, like the other buttons.
bool SpeakerButton::under(int x, int y) const {
    const Input& input = Input::getInstance();
    const double px = input.getMouseX(), py = input.getMouseY();
    return x < px && px < x + SIZE && y < py && py < y + SIZE;
}

bool SpeakerButton::clicked(int x, int y) const { return Input::getInstance().getLeft() == -1 && under(x, y); }

void SpeakerButton::draw(int x, int y, bool muted) const {
    const bool lit = under(x, y);
    drawPieces(BODY, x, y, muted, lit);
    if (muted)
        drawPieces(CROSS, x, y, muted, lit);
    else
        drawPieces(WAVES, x, y, muted, lit);
}
