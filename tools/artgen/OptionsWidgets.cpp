// The options page: its backdrop, the plates the game writes a choice or a key
// on, the red plate of "start over", and the volume sliders' track and knob.
#include <string>

#include "Paper.h"
#include "Registry.h"
#include "Scenery.h"
#include "Widgets.h"
#include "assets/ButtonIds.h"
#include "assets/ButtonTable.h"

namespace artgen {

namespace {

constexpr Rgb kOptionsLilac = hex(0x8d9ad6);
constexpr Rgb kDangerRed = hex(0xe06a6a);

// A light plate with a lilac tab at its left, like the replays page's rows.
void choicePlate(cairo_t* cr, int w, int h, ButtonState s) {
    ButtonFace f = drawPaperPlate(cr, w, h, s, hex(0xeef0fb), hex(0xdde1f6));
    roundedRect(cr, f.x + 5, f.y + 5, 10, f.h - 10, 4);
    fillInk(cr, kOptionsLilac, 1.4);
}

void coloured(cairo_t* cr, int w, int h, ButtonState s, Rgb colour) { drawButtonBody(cr, w, h, colour, s, 14); }

// The page: a pale lilac sky over soft hills, a tray for the rows.
void optionsPage(cairo_t* cr, int w, int h) {
    polkaSky(cr, w, h, hex(0xdcdff7), hex(0xf6f6fd), kWhite);
    hills(cr, w, 735, 14, 460, 0.3, hex(0xe6e8f8), hex(0xd9dcf2), h);
    softTray(cr, 60, 96, 904, 560, hex(0xa9b2e2));
}

// A sunken groove with a lilac fill to its left half: the game draws the knob over it.
void sliderTrack(cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    fillInk(cr, hex(0xc8ccea), 2);
    roundedRect(cr, 6, 6, w - 12, h - 12, (h - 12) / 2.0);
    setRgb(cr, hex(0xb3b8e0));
    cairo_fill(cr);
}

void sliderKnob(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 3, w / 2.0 - 3);
    fillInk(cr, kOptionsLilac, 2.5);
    cairo_new_path(cr);
    ellipse(cr, w / 2.0 - 3, h / 2.0 - 4, w / 6.0, w / 6.0);
    setRgb(cr, kWhite, 0.55);
    cairo_fill(cr);
}

}  // namespace

void addOptionsWidgets(Registry& reg) {
    // Each look once, under the file the button table names for it.
    for (ButtonState s : kButtonStates) {
        const auto add = [&](int button, DrawFn fn) { reg.add(stateImage(*buttonRow(button), s), std::move(fn)); };
        add(btn::OPT_MUTE, [s](cairo_t* cr, int w, int h) { choicePlate(cr, w, h, s); });
        add(btn::OPT_KEY_ROW, [s](cairo_t* cr, int w, int h) { choicePlate(cr, w, h, s); });
        add(btn::OPT_LANGUAGE, [s](cairo_t* cr, int w, int h) { choicePlate(cr, w, h, s); });
        add(btn::OPT_TAB_GENERAL, [s](cairo_t* cr, int w, int h) { coloured(cr, w, h, s, kOptionsLilac); });
        add(btn::OPT_START_OVER, [s](cairo_t* cr, int w, int h) { coloured(cr, w, h, s, kDangerRed); });
    }
    reg.add("r/options_page.png", optionsPage);
    reg.add("r/slider_track.png", sliderTrack);
    reg.add("r/slider_knob.png", sliderKnob);
}

}  // namespace artgen
