#pragma once

// The options for players who need them, as settings.ini keeps them and the options
// page changes them; read by whatever draws (never by the battle's rules: a battle
// with them on plays the same, update for update).
struct AccessOptions {
    bool fewerFlashes = false;  // cut-ins without the white flash, soft fixed flashes, no shaking
    bool largeText = false;     // every sentence in a larger size
    bool clearFocus = false;    // a thicker, high-contrast focus ring
};

// The one set of the process.
AccessOptions& accessOptions();

// With fewer flashes, the brightest any light added over the picture may be (of 255):
// sparks, glows and the win's white stay at this, the screen never turns white.
inline constexpr int SOFT_FLASH = 48;
// A flash of this strength as the player wants it: as it is, or no brighter than SOFT_FLASH.
int flashStrength(int strength);
