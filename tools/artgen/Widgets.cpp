/*
 * Draws the shared look of buttons and paper plates, and looks up the colours and keys of
 * difficulties and stages. buttonFace works out the rectangle for a state; both drawing functions
 * start from it and return it. A caller passes that rectangle on to buttonLabel, so the words sink
 * together with a pressed face. Nothing is kept between calls: each image follows from its size,
 * colour and state.
 */
#include "Widgets.h"

#include <cmath>
#include <iterator>

#include "Paper.h"
#include "assets/ButtonTable.h"
#include "assets/StageTable.h"

namespace artgen {

namespace {
constexpr double kLip = 5;    // depth of the raised lip
// Less than kLip, so a strip of lip still shows under a pressed face.
constexpr double kPress = 3;  // how far a pressed face sinks
}  // namespace

// The file of a button's image in one state, as the button table names it.
const char* stateImage(const ButtonEntry& button, ButtonState s) {
    if (s == ButtonState::Hover) return button.hover;
    return s == ButtonState::Pressed ? button.pressed : button.normal;
}

std::string_view stateSuffix(ButtonState s) {
    switch (s) {
    case ButtonState::Hover:
        return "_m";
    case ButtonState::Pressed:
        return "_c";
    default:
        return "";
    }
}

// Only the top moves; the size is the same in every state. With h = 60 the face is 51 high: it
// spans 2 to 53, or 5 to 56 when pressed.
ButtonFace buttonFace(double w, double h, ButtonState s) {
    double top = (s == ButtonState::Pressed) ? 2 + kPress : 2;
    return {3, top, w - 6, h - 4 - kLip};
}

ButtonFace drawPaperPlate(cairo_t* cr, double w, double h, ButtonState s, Rgb hover, Rgb pressed) {
    ButtonFace f = buttonFace(w, h, s);
    roundedRect(cr, f.x, f.y, f.w, f.h, 10);
    fillInk(cr, s == ButtonState::Hover ? hover : s == ButtonState::Pressed ? pressed : kPaper, 2);
    return f;
}

ButtonFace drawButtonBody(cairo_t* cr, double w, double h, Rgb colour, ButtonState s, double radius) {
    ButtonFace f = buttonFace(w, h, s);
    Rgb base = colour;
    // Only the face takes this tint. The lip is darkened from the plain colour, so it looks the
    // same in every state.
    if (s == ButtonState::Hover) base = lighten(colour, 0.18);
    if (s == ButtonState::Pressed) base = darken(colour, 0.12);
    // lip under the face
    roundedRect(cr, f.x, 2 + kLip, f.w, f.h, radius);
    // The lip's top is fixed rather than taken from f.y, so the face sinks towards it.
    fillInk(cr, darken(colour, 0.3), 2.2);
    // Stroked before the face, which then covers the inner part of the line and leaves a rim
    // around it.
    if (s == ButtonState::Hover) {
        roundedRect(cr, f.x - 1, f.y - 1, f.w + 2, f.h + 2, radius + 1);
        setRgb(cr, hex(0xfff3a0));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    roundedRect(cr, f.x, f.y, f.w, f.h, radius);
    fillInkVertical(cr, f.y, f.y + f.h, lighten(base, 0.3), base, 2.2);
    if (s == ButtonState::Pressed) {
        // a shadow along the top edge: the face sits deeper
        cairo_save(cr);
        roundedRect(cr, f.x, f.y, f.w, f.h, radius);
        // The clip keeps the shadow inside the rounded corners; the restore lifts it again for
        // later drawing.
        cairo_clip(cr);
        setVertical(cr, f.y, f.y + 10, kInk, kInk, 0.3, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        // glossy highlight on the upper half
        cairo_save(cr);
        roundedRect(cr, f.x + 4, f.y + 3, f.w - 8, f.h * 0.42, std::max(2.0, radius - 3));
        setVertical(cr, f.y + 3, f.y + 3 + f.h * 0.42, kWhite, kWhite, s == ButtonState::Hover ? 0.6 : 0.45, 0.05);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (s == ButtonState::Hover) {
        sparkle(cr, f.x + f.w - 8, f.y + 6, 7, kWhite);
        sparkle(cr, f.x + 9, f.y + f.h - 6, 5, kWhite, 0.9);
    }
    return f;
}

void buttonLabel(cairo_t* cr, const ButtonFace& f, std::string_view label, double size, double dx) {
    // Leaves 8 free at each side. A shift costs its length twice because the text stays centred on
    // the moved point: a face 100 wide with dx 10 leaves 64.
    double fitted = fitSize(cr, label, size, f.w - 16 - std::fabs(dx) * 2);
    text(cr, label, f.x + f.w / 2 + dx, f.y + f.h / 2,
         {.size = fitted,
          .fill = kWhite,
          .outline = kInk,
          .outlineWidth = std::max(2.0, fitted * 0.09),
          .shadow = true});
}

Rgb difficultyColour(int d) {
    // d indexes the table directly, so callers must pass 0 to 3.
    static const Rgb c[] = {hex(0x5cc26e), hex(0x4c9be8), hex(0xf08a35), hex(0xc24fd0)};
    return c[d];
}

std::string_view difficultyKey(int d) {
    static const std::string_view n[] = {"easy", "normal", "hard", "lunatic"};
    return n[d];
}

namespace {
// The stage buttons' colour, one row per stage of the game's own, keyed by its
// file's name (data/stages/<file>.stage); the game writes the name on the button.
struct StageLook {
    std::string_view file;
    Rgb colour;
};
// Rows are found by file name, so their order need not follow the stage table.
constexpr StageLook kStageLooks[] = {
    {"stage1", hex(0x5aaee6)},  {"stage2", hex(0xf08c6c)},  {"stage3", hex(0x8a72d2)},  {"stage4", hex(0xf0b53c)},
    {"stage5", hex(0x4a5fc0)},  {"stage6", hex(0x4fb08e)},  {"stage7", hex(0x5a9e4a)},  {"stage8", hex(0x7a84a0)},
    {"stage9", hex(0xe0843c)},  {"stage10", hex(0x6cb050)}, {"stage11", hex(0x8a5a8c)}, {"stage12", hex(0x3c9aa0)},
    {"stage13", hex(0xd0563c)}, {"stage14", hex(0x5a68b0)}, {"stage15", hex(0x6a4a9c)},
};
static_assert(everyStageHasRow(kStageLooks, &StageLook::file), "a colour per stage file: add its row to kStageLooks");
}  // namespace

Rgb stageColour(int stage) { return findStageRow(kStageLooks, &StageLook::file, stage).colour; }

}  // namespace artgen
