// Built with the battle's flags by the test "battle_cannot_include_save", which
// passes only when this file fails to compile.
#include "save/SaveData.h"

int probe() { return SaveData::SIZE; }
