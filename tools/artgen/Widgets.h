#pragma once
// The look shared by every clickable image: a raised, rounded face with a
// darker lip. Hover lights it up with a golden rim; pressed sinks it down.
#include <string_view>

#include "Draw.h"
#include "assets/StageTable.h"

struct ButtonEntry;

namespace artgen {

enum class ButtonState { Normal, Hover, Pressed };
// Every state, in the order their images are made.
inline constexpr ButtonState kButtonStates[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed};

// File suffix of each state: "", "_m", "_c".
std::string_view stateSuffix(ButtonState s);

// The file of a button's image in one state, as the button table names it.
const char* stateImage(const ButtonEntry& button, ButtonState s);

// The face rectangle of a button of size w x h in state s (after the press offset).
struct ButtonFace {
    double x, y, w, h;
};
ButtonFace buttonFace(double w, double h, ButtonState s);

// Draws the raised body in `colour` and returns its face.
ButtonFace drawButtonBody(cairo_t* cr, double w, double h, Rgb colour, ButtonState s, double radius);

// A light paper plate the game writes on: paper, tinted by hover and pressed.
ButtonFace drawPaperPlate(cairo_t* cr, double w, double h, ButtonState s, Rgb hover, Rgb pressed);

// A white label with an ink outline, centred in the face.
void buttonLabel(cairo_t* cr, const ButtonFace& f, std::string_view label, double size, double dx = 0);

// The difficulty colours, EASY to LUNATIC.
Rgb difficultyColour(int d);
std::string_view difficultyKey(int d);  // "easy" ...

// A generator's row for each stage of the game's own is keyed by the stage's file
// name: every stage has one, checked when artgen builds.
template <class Table, class Row>
constexpr bool everyStageHasRow(const Table& table, std::string_view Row::*file) {
    for (const Stage& stage : STAGES) {
        bool found = false;
        for (const Row& row : table) found = found || row.*file == std::string_view(stage.file);
        if (!found) return false;
    }
    return true;
}
// The row of stage n (1 to STAGE_COUNT).
template <class Table, class Row>
constexpr const Row& findStageRow(const Table& table, std::string_view Row::*file, int stage) {
    for (const Row& row : table)
        if (row.*file == std::string_view(stageRow(stage).file)) return row;
    return table[0];
}

// The stage buttons' colours, stage 1 to STAGE_COUNT.
Rgb stageColour(int stage);

// Draws battlefield n (1 to STAGE_COUNT) at the origin, 2048 x 768: its scenery, without the readout rail.
void drawStage(cairo_t* cr, int stage);

}  // namespace artgen
