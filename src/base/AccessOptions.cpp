/*
 * Keeps the one option set; with fewerFlashes, strength 200 becomes 48, 30 stays.
 */
#include "base/AccessOptions.h"

AccessOptions& accessOptions() {
    static AccessOptions options;
    return options;
}

int flashStrength(int strength) { return accessOptions().fewerFlashes && strength > SOFT_FLASH ? SOFT_FLASH : strength; }
