// The buttons that lead on from a pause or a result: resume, retry, options,
// the stage select and the two answers of a confirmation; and the Daily page's start and export.
#include <cmath>
#include <string_view>

#include "Registry.h"
#include "Widgets.h"
#include "assets/ButtonTable.h"

namespace artgen {

namespace {

struct FlowLook {
    int button;
    Rgb colour;
    char icon;  // '>' play, 'o' loop, '*' gear, '#' grid, 'v' tick, 'x' cross, 'd' down into a tray
};

constexpr FlowLook kLooks[] = {
    {btn::RESUME, hex(0x6cc08b), '>'},       {btn::RETRY, hex(0xf0a64a), 'o'},
    {btn::OPTIONS, hex(0x8d9ad6), '*'},      {btn::STAGE_SELECT, hex(0x6aa8e8), '#'},
    {btn::CONFIRM_YES, hex(0xe8707c), 'v'},  {btn::CONFIRM_NO, hex(0x9aa3b5), 'x'},
    {btn::NEXT_STAGE, hex(0x57b86a), '>'},   {btn::DAILY_PLAY, hex(0xf07f5a), '>'},
    {btn::DAILY_EXPORT, hex(0x5aa9b8), 'd'}, {btn::ENDING, hex(0xb07ad0), '*'},
};

void icon(cairo_t* cr, char kind, double x, double y) {
    cairo_new_path(cr);
    switch (kind) {
    case '>':
        cairo_move_to(cr, x - 7, y - 10);
        cairo_line_to(cr, x + 10, y);
        cairo_line_to(cr, x - 7, y + 10);
        cairo_close_path(cr);
        fillInk(cr, kWhite, 2);
        return;
    case 'o':
        cairo_arc(cr, x, y, 9, 0.6, 2 * M_PI - 0.2);
        break;
    case '*':
        cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
        break;
    case '#':
        for (int i = 0; i < 4; ++i) cairo_rectangle(cr, x - 10 + (i % 2) * 11, y - 10 + (i / 2) * 11, 9, 9);
        fillInk(cr, kWhite, 1.6);
        return;
    case 'd':
        cairo_move_to(cr, x, y - 11);
        cairo_line_to(cr, x, y + 3);
        cairo_move_to(cr, x - 6, y - 3);
        cairo_line_to(cr, x, y + 3);
        cairo_line_to(cr, x + 6, y - 3);
        cairo_move_to(cr, x - 10, y + 4);
        cairo_line_to(cr, x - 10, y + 10);
        cairo_line_to(cr, x + 10, y + 10);
        cairo_line_to(cr, x + 10, y + 4);
        break;
    case 'v':
        cairo_move_to(cr, x - 9, y);
        cairo_line_to(cr, x - 2, y + 8);
        cairo_line_to(cr, x + 10, y - 9);
        break;
    default:
        cairo_move_to(cr, x - 8, y - 8);
        cairo_line_to(cr, x + 8, y + 8);
        cairo_move_to(cr, x + 8, y - 8);
        cairo_line_to(cr, x - 8, y + 8);
        break;
    }
    // line icons: a white stroke over an ink one
    cairo_path_t* path = cairo_copy_path(cr);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 6.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    setRgb(cr, kWhite);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

void flowButton(cairo_t* cr, int w, int h, const FlowLook& look, ButtonState s) {
    ButtonFace f = drawButtonBody(cr, w, h, look.colour, s, 16);
    icon(cr, look.icon, f.x + 26, f.y + f.h / 2);  // the label right of it is the game's
}

}  // namespace

// The table row is dereferenced at once, so each button in `kLooks` needs one. The state is
// captured by value because the loop variable is gone when the callback runs.
void addFlowButtons(Registry& reg) {
    for (ButtonState s : kButtonStates)
        for (const FlowLook& look : kLooks)
            reg.add(stateImage(*buttonRow(look.button), s),
                    [&look, s](cairo_t* cr, int w, int h) { flowButton(cr, w, h, look, s); });
}

}  // namespace artgen
