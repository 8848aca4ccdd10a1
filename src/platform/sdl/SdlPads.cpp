/*
 * Turns SDL's game controller events into presses of the game's pad keys. start() brings up the
 * subsystem, adds the first mappings and opens the pads present; handle() then opens and closes
 * pads as they come and go and appends a key for a button press or a tilt, while step() adds the
 * remaining mappings. `pads` holds the open controllers by instance id, each with the side its
 * axes were last on. Releases are not reported.
 */
#include "platform/sdl/SdlPads.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/SdlPadMappings.h"

static_assert(SdlPads::AXES == SDL_CONTROLLER_AXIS_MAX, "a tilt for every axis");

namespace {
struct PadButtonRow {
    SDL_GameControllerButton button;
    Key key;
};
constexpr PadButtonRow PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, KEY_PAD_A},
    {SDL_CONTROLLER_BUTTON_B, KEY_PAD_B},
    {SDL_CONTROLLER_BUTTON_X, KEY_PAD_X},
    {SDL_CONTROLLER_BUTTON_Y, KEY_PAD_Y},
    {SDL_CONTROLLER_BUTTON_BACK, KEY_PAD_BACK},
    {SDL_CONTROLLER_BUTTON_START, KEY_PAD_START},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KEY_PAD_LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KEY_PAD_RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KEY_PAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEY_PAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEY_PAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_PAD_RIGHT},
};

// A tilt counts past about half way and ends below a quarter, so a stick resting
// near the edge of the dead zone does not press again and again. A trigger (0 to
// 32767) presses past two thirds and lets go below a third.
struct Lines {
    int press, release;
};
constexpr Lines STICK{16000, 8000};
constexpr Lines TRIGGER{22000, 11000};

bool isTrigger(int axis) { return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT; }

// Gives 1, -1 or 0 for the side an axis is on, with `was` settling the band between the two lines.
// A stick at 17000 gives 1, at 12000 still 1, at 7000 it gives 0, and back at 12000 still 0.
int sideOf(int axis, int value, int was) {
    const Lines lines = isTrigger(axis) ? TRIGGER : STICK;
    if (value >= lines.press) return 1;
    if (value <= -lines.press) return -1;
    if (value > -lines.release && value < lines.release) return 0;
    return was;  // between the two: as it was
}

// The key of an axis's side: the left stick's as the d-pad's, the triggers' own.
// KEY_PAD_END for an axis the game does not use.
Key keyOfTilt(int axis, int side) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return side < 0 ? KEY_PAD_LEFT : KEY_PAD_RIGHT;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return side < 0 ? KEY_PAD_UP : KEY_PAD_DOWN;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return KEY_PAD_LEFT_TRIGGER;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return KEY_PAD_RIGHT_TRIGGER;
    // The right stick's axes end here, and axisMoved drops the key.
    default:
        return KEY_PAD_END;
    }
}
}  // namespace

// A failed start leaves `up` false, so step() and stop() do nothing and a later start() tries
// again.
void SdlPads::start(const std::string& mappingsFile) {
    if (up) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "quenmire: no game pads: %s\n", SDL_GetError());
        return;
    }
    up = true;
    if (!mappingsFile.empty()) mappings.load(mappingsFile);
    // Comes before the pads are opened, because SDL_IsGameController accepts only a pad that has a
    // mapping.
    mappings.add();
    // Pads already plugged in also come as "added" events; opening is idempotent.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openDevice(i);
}

void SdlPads::step() {
    if (up && !mappings.done()) mappings.add();
}

void SdlPads::stop() {
    if (!up) return;
    for (auto& [id, pad] : pads) SDL_GameControllerClose(pad.controller);
    pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    up = false;
}

void SdlPads::openDevice(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The index is only a place in SDL's present list and can shift as pads come and go; the
    // instance id stays with the pad while it is connected, and later events carry it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads.count(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        std::fprintf(stderr, "quenmire: cannot open a game pad: %s\n", SDL_GetError());
        return;
    }
    pads[id].controller = controller;
}

void SdlPads::closePad(std::int32_t id) {
    const auto found = pads.find(id);
    if (found == pads.end()) return;
    SDL_GameControllerClose(found->second.controller);
    pads.erase(found);
}

void SdlPads::axisMoved(std::int32_t id, int axis, int value, std::vector<Key>& pressed) {
    const auto found = pads.find(id);
    if (found == pads.end() || axis < 0 || axis >= AXES) return;
    int& tilt = found->second.tilt[axis];
    const int side = sideOf(axis, value, tilt);
    // A press is a change to a side: holding the stick over adds nothing more, a return to 0 adds
    // nothing, and a jump from -1 to 1 counts.
    if (side != 0 && side != tilt) {
        const Key key = keyOfTilt(axis, side);
        if (key != KEY_PAD_END) pressed.push_back(key);
    }
    tilt = side;
}

bool SdlPads::handle(const SDL_Event& e, std::vector<Key>& pressed) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index in this event but an instance id in the others.
        openDevice(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
        // A pad that is not open presses nothing, though its event still counts as handled.
        if (!pads.count(e.cbutton.which)) return true;
        for (const PadButtonRow& row : PAD_BUTTONS)
            if (row.button == e.cbutton.button) pressed.push_back(row.key);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        axisMoved(e.caxis.which, e.caxis.axis, e.caxis.value, pressed);
        return true;
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERDEVICEREMAPPED:
        return true;
    default:
        return false;
    }
}
