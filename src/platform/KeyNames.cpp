/*
 * Turns keyboard keys into the text kept in settings and back again. Both directions rest on one
 * table indexed by key number, with a numbered form for keys whose entry is blank. The reverse
 * lookup has no table of its own: it asks the forward one for each key in turn, so the two cannot
 * drift apart.
 */
#include "platform/KeyNames.h"

namespace {
// Each HID usage below KEY_KEYBOARD_END as SDL names its scancode; "" where SDL has
// no name, or where its name is an earlier key's (SDL calls two keys "Return").
// clang-format off
constexpr const char* NAMES[KEY_KEYBOARD_END] = {
    "", "", "", "", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Return",
    "Escape", "Backspace", "Tab", "Space", "-", "=", "[", "]", "\\", "#", ";", "'", "`", ",", ".", "/",
    "CapsLock", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "PrintScreen",
    "ScrollLock", "Pause", "Insert", "Home", "PageUp", "Delete", "End", "PageDown", "Right", "Left", "Down",
    "Up", "Numlock", "Keypad /", "Keypad *", "Keypad -", "Keypad +", "Keypad Enter", "Keypad 1", "Keypad 2",
    "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9", "Keypad 0", "Keypad .",
    "", "Application", "Power", "Keypad =", "F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21",
    "F22", "F23", "F24", "Execute", "Help", "Menu", "Select", "Stop", "Again", "Undo", "Cut", "Copy", "Paste",
    "Find", "Mute", "VolumeUp", "VolumeDown", "", "", "", "Keypad ,", "Keypad = (AS400)", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "AltErase", "SysReq", "Cancel", "Clear", "Prior", "",
    "Separator", "Out", "Oper", "Clear / Again", "CrSel", "ExSel", "", "", "", "", "", "", "", "", "", "", "",
    "Keypad 00", "Keypad 000", "ThousandsSeparator", "DecimalSeparator", "CurrencyUnit", "CurrencySubUnit",
    "Keypad (", "Keypad )", "Keypad {", "Keypad }", "Keypad Tab", "Keypad Backspace", "Keypad A", "Keypad B",
    "Keypad C", "Keypad D", "Keypad E", "Keypad F", "Keypad XOR", "Keypad ^", "Keypad %", "Keypad <",
    "Keypad >", "Keypad &", "Keypad &&", "Keypad |", "Keypad ||", "Keypad :", "Keypad #", "Keypad Space",
    "Keypad @", "Keypad !", "Keypad MemStore", "Keypad MemRecall", "Keypad MemClear", "Keypad MemAdd",
    "Keypad MemSubtract", "Keypad MemMultiply", "Keypad MemDivide", "Keypad +/-", "Keypad Clear",
    "Keypad ClearEntry", "Keypad Binary", "Keypad Octal", "Keypad Decimal", "Keypad Hexadecimal", "", "",
    "Left Ctrl", "Left Shift", "Left Alt", "Left GUI", "Right Ctrl", "Right Shift", "Right Alt", "Right GUI",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};
// clang-format on

constexpr const char* NUMBERED = "Key ";
}  // namespace

// Key 4 gives "A", while key 100 has a blank entry and gives "Key 100". KEY_NONE and pad keys give
// "". The range check has to come first, as pad keys start at 512 and the table ends at 255.
std::string scancodeName(Key key) {
    if (!isKeyboardKey(key)) return "";
    const int code = static_cast<int>(key);
    // Needs every entry of the table written out: one left off the end would be a null pointer,
    // not "".
    if (NAMES[code][0] != '\0') return NAMES[code];
    return NUMBERED + std::to_string(code);
}

// The match is exact, case included, and the lowest key wins, so a name used twice in the table
// would bring the later key back as the earlier one. "1" is KEY_1 (30), but "Key 1" is key 1.
Key keyOfScancodeName(const std::string& name) {
    // No key from 1 to 255 has an empty name, so this only saves the search.
    if (name.empty()) return KEY_NONE;
    // Only the spelling scancodeName gives: "Key 4" is "A".
    for (int code = 1; code < KEY_KEYBOARD_END; ++code)
        if (scancodeName(static_cast<Key>(code)) == name) return static_cast<Key>(code);
    return KEY_NONE;
}
