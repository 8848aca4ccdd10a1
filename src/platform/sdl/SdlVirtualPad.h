#pragma once
#include <SDL.h>

// A game pad as SDL's virtual joystick: every button and axis a game controller
// has, mapped one to one. The game never makes one; the pad tests and the
// screenshot tour play with it as a player's pad.
class SdlVirtualPad {
public:
    SdlVirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "Quenmire test pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0) joystick = SDL_JoystickOpen(index);
    }
    ~SdlVirtualPad() { unplug(); }
    SdlVirtualPad(const SdlVirtualPad&) = delete;
    SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;
    void unplug() {
        if (joystick) SDL_JoystickClose(joystick);
        joystick = nullptr;
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        index = -1;
    }
    bool plugged() const { return joystick != nullptr; }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down); }
    // A stick's axis from -32768 to 32767, a trigger's from 0 to 32767 (which
    // SDL reads from the whole range of the joystick's axis).
    void axis(SDL_GameControllerAxis a, int value) {
        const bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        SDL_JoystickSetVirtualAxis(joystick, a, static_cast<Sint16>(trigger ? value * 2 - 32768 : value));
    }

private:
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};
