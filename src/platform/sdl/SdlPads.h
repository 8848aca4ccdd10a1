#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "platform/sdl/SdlPadMappings.h"

union SDL_Event;
struct _SDL_GameController;

// Every game pad SDL can map, opened while it is plugged in, and its events as the
// game's pad keys: the face buttons, Back, Start, shoulders and d-pad as pressed;
// the left stick as the d-pad, once per tilt past a dead zone; a trigger as a button
// once it is pulled past two thirds.
class SdlPads {
public:
    static constexpr int AXES = 6;  // SDL_CONTROLLER_AXIS_MAX, checked where SDL is seen

    SdlPads() = default;
    ~SdlPads() { stop(); }
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // After SDL_Init: the pad subsystem, the extra mappings (see SdlPadMappings.h)
    // and every pad already there. Without the subsystem there are no pads.
    void start(const std::string& mappingsFile);
    // Once a frame: the next step of the extra mappings, until all are in.
    void step();
    void stop();  // before SDL_Quit

    // A pad's event: opens or closes a pad, or appends the keys it presses.
    // False for any other event.
    bool handle(const SDL_Event& e, std::vector<Key>& pressed);
    int open() const { return static_cast<int>(pads.size()); }

private:
    void openDevice(int deviceIndex);
    void closePad(std::int32_t id);
    void axisMoved(std::int32_t id, int axis, int value, std::vector<Key>& pressed);

    struct Pad {
        _SDL_GameController* controller = nullptr;
        // Each axis's side past the dead zone: -1, 0 or 1.
        std::array<int, AXES> tilt{};
    };
    std::map<std::int32_t, Pad> pads;  // by SDL's joystick instance id
    PadMappings mappings;
    bool up = false;
};
