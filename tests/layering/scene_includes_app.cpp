// Built with the scenes' flags by the test "scenes_cannot_include_app", which
// passes only when this file fails to compile.
#include "app/Game.h"

int probe() { return Game().getSpeedMode(); }
