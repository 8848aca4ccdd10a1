/*
 * Hands out the version string that the build defines as QUENMIRE_VERSION.
 */
#include "replay/GameVersion.h"

const char* gameVersion() { return QUENMIRE_VERSION; }
