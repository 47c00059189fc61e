// The key table and the asynchronous key state.
#include "platform/keys.h"

#include <strings.h>
#include <vector>

#include "platform/window.h"

namespace {
// Letters and digits by their codes; the rest by name. Scan codes with 0x80 are the extended keys.
const PLATKEY s_keys[] = {
    {"Escape", PLAT_VK_ESCAPE, 0, 0x01},
    {"1", '1', 0, 0x02},
    {"2", '2', 0, 0x03},
    {"3", '3', 0, 0x04},
    {"4", '4', 0, 0x05},
    {"5", '5', 0, 0x06},
    {"6", '6', 0, 0x07},
    {"7", '7', 0, 0x08},
    {"8", '8', 0, 0x09},
    {"9", '9', 0, 0x0A},
    {"0", '0', 0, 0x0B},
    {"-", PLAT_VK_OEM_MINUS, 0, 0x0C},
    {"=", PLAT_VK_OEM_PLUS, 0, 0x0D},
    {"Backspace", PLAT_VK_BACK, 0, 0x0E},
    {"Tab", PLAT_VK_TAB, 0, 0x0F},
    {"Q", 'Q', 0, 0x10},
    {"W", 'W', 0, 0x11},
    {"E", 'E', 0, 0x12},
    {"R", 'R', 0, 0x13},
    {"T", 'T', 0, 0x14},
    {"Y", 'Y', 0, 0x15},
    {"U", 'U', 0, 0x16},
    {"I", 'I', 0, 0x17},
    {"O", 'O', 0, 0x18},
    {"P", 'P', 0, 0x19},
    {"[", PLAT_VK_OEM_4, 0, 0x1A},
    {"]", PLAT_VK_OEM_6, 0, 0x1B},
    {"Return", PLAT_VK_RETURN, 0, 0x1C},
    {"Left Ctrl", PLAT_VK_LCONTROL, PLAT_VK_CONTROL, 0x1D},
    {"A", 'A', 0, 0x1E},
    {"S", 'S', 0, 0x1F},
    {"D", 'D', 0, 0x20},
    {"F", 'F', 0, 0x21},
    {"G", 'G', 0, 0x22},
    {"H", 'H', 0, 0x23},
    {"J", 'J', 0, 0x24},
    {"K", 'K', 0, 0x25},
    {"L", 'L', 0, 0x26},
    {";", PLAT_VK_OEM_1, 0, 0x27},
    {"'", PLAT_VK_OEM_7, 0, 0x28},
    {"`", PLAT_VK_OEM_3, 0, 0x29},
    {"Left Shift", PLAT_VK_LSHIFT, PLAT_VK_SHIFT, 0x2A},
    {"\\", PLAT_VK_OEM_5, 0, 0x2B},
    {"Z", 'Z', 0, 0x2C},
    {"X", 'X', 0, 0x2D},
    {"C", 'C', 0, 0x2E},
    {"V", 'V', 0, 0x2F},
    {"B", 'B', 0, 0x30},
    {"N", 'N', 0, 0x31},
    {"M", 'M', 0, 0x32},
    {",", PLAT_VK_OEM_COMMA, 0, 0x33},
    {".", PLAT_VK_OEM_PERIOD, 0, 0x34},
    {"/", PLAT_VK_OEM_2, 0, 0x35},
    {"Right Shift", PLAT_VK_RSHIFT, PLAT_VK_SHIFT, 0x36},
    {"Keypad *", PLAT_VK_MULTIPLY, 0, 0x37},
    {"Left Alt", PLAT_VK_LMENU, PLAT_VK_MENU, 0x38},
    {"Space", PLAT_VK_SPACE, 0, 0x39},
    {"CapsLock", PLAT_VK_CAPITAL, 0, 0x3A},
    {"F1", PLAT_VK_F1 + 0, 0, 0x3B},
    {"F2", PLAT_VK_F1 + 1, 0, 0x3C},
    {"F3", PLAT_VK_F1 + 2, 0, 0x3D},
    {"F4", PLAT_VK_F1 + 3, 0, 0x3E},
    {"F5", PLAT_VK_F1 + 4, 0, 0x3F},
    {"F6", PLAT_VK_F1 + 5, 0, 0x40},
    {"F7", PLAT_VK_F1 + 6, 0, 0x41},
    {"F8", PLAT_VK_F1 + 7, 0, 0x42},
    {"F9", PLAT_VK_F1 + 8, 0, 0x43},
    {"F10", PLAT_VK_F1 + 9, 0, 0x44},
    {"Numlock", PLAT_VK_NUMLOCK, 0, 0x45},
    {"ScrollLock", PLAT_VK_SCROLL, 0, 0x46},
    {"Keypad 7", PLAT_VK_NUMPAD0 + 7, 0, 0x47},
    {"Keypad 8", PLAT_VK_NUMPAD0 + 8, 0, 0x48},
    {"Keypad 9", PLAT_VK_NUMPAD0 + 9, 0, 0x49},
    {"Keypad -", PLAT_VK_SUBTRACT, 0, 0x4A},
    {"Keypad 4", PLAT_VK_NUMPAD0 + 4, 0, 0x4B},
    {"Keypad 5", PLAT_VK_NUMPAD0 + 5, 0, 0x4C},
    {"Keypad 6", PLAT_VK_NUMPAD0 + 6, 0, 0x4D},
    {"Keypad +", PLAT_VK_ADD, 0, 0x4E},
    {"Keypad 1", PLAT_VK_NUMPAD0 + 1, 0, 0x4F},
    {"Keypad 2", PLAT_VK_NUMPAD0 + 2, 0, 0x50},
    {"Keypad 3", PLAT_VK_NUMPAD0 + 3, 0, 0x51},
    {"Keypad 0", PLAT_VK_NUMPAD0 + 0, 0, 0x52},
    {"Keypad .", PLAT_VK_DECIMAL, 0, 0x53},
    {"F11", PLAT_VK_F1 + 10, 0, 0x57},
    {"F12", PLAT_VK_F1 + 11, 0, 0x58},
    {"Keypad Enter", PLAT_VK_RETURN, 0, 0x9C},
    {"Right Ctrl", PLAT_VK_RCONTROL, PLAT_VK_CONTROL, 0x9D},
    {"Keypad /", PLAT_VK_DIVIDE, 0, 0xB5},
    {"Right Alt", PLAT_VK_RMENU, PLAT_VK_MENU, 0xB8},
    {"Pause", PLAT_VK_PAUSE, 0, 0xC5},
    {"Home", PLAT_VK_HOME, 0, 0xC7},
    {"Up", PLAT_VK_UP, 0, 0xC8},
    {"PageUp", PLAT_VK_PRIOR, 0, 0xC9},
    {"Left", PLAT_VK_LEFT, 0, 0xCB},
    {"Right", PLAT_VK_RIGHT, 0, 0xCD},
    {"End", PLAT_VK_END, 0, 0xCF},
    {"Down", PLAT_VK_DOWN, 0, 0xD0},
    {"PageDown", PLAT_VK_NEXT, 0, 0xD1},
    {"Insert", PLAT_VK_INSERT, 0, 0xD2},
    {"Delete", PLAT_VK_DELETE, 0, 0xD3},
    // The mouse buttons: no SDL key and no scan code, so the keyboard device never sees them.
    {"Left Button", PLAT_VK_LBUTTON, 0, 0x00}, {"Right Button", PLAT_VK_RBUTTON, 0, 0x00},
};
// Counted at compile time, since it also sizes s_down; a new table row needs no other change here.
const int s_keyCount = sizeof s_keys / sizeof s_keys[0];

// Indexed by table position, not by virtual-key code: Return and Keypad Enter share a code, and
// releasing one must not release the other.
bool s_down[s_keyCount];
// Indexed by virtual-key code, with the generic codes such as PLAT_VK_SHIFT flagged separately
// from the sided ones.
uint8_t s_pressedSince[256]; // a press not yet reported by PlatGetAsyncKeyState
std::vector<PLATKEYLISTENER> s_listeners;

// Return (and keypad Enter) and Backspace are typed characters as well as keys, 13 and 8, as
// the system's message loop makes them; text input gives only the printable ones.
void PostTypedControl(const PLATKEY* key) {
    if (key->vk == PLAT_VK_RETURN) PlatPostMessage(PLAT_WM_CHAR, 13, 0);
    if (key->vk == PLAT_VK_BACK) PlatPostMessage(PLAT_WM_CHAR, 8, 0);
}

// Scans the table, as several keys can answer to one code. With Left Shift held, 0xA0 and the
// generic 0x10 are down but 0xA1 is not. The test for a nonzero vk matters because most keys have
// genericVk 0, and code 0 would otherwise match them.
bool VkDown(int vk) {
    for (int i = 0; i < s_keyCount; ++i)
        if (s_down[i] && (s_keys[i].vk == vk || (vk && s_keys[i].genericVk == vk))) return true;
    return false;
}
} // namespace

// The result points into the static table, so it stays valid and can be handed straight to
// PlatFeedKey.
const PLATKEY* PlatFindKey(const char* name) {
    if (!name) return nullptr;
    for (const PLATKEY& k : s_keys)
        if (strcasecmp(k.name, name) == 0) return &k;
    return nullptr;
}

const PLATKEY* PlatKeyTable(int* count) {
    *count = s_keyCount;
    return s_keys;
}

// Updates the key state first and then calls the listeners, so a listener that asks
// PlatGetAsyncKeyState sees the new state. The key must be an entry of s_keys itself, not a copy,
// because its address gives its index.
void PlatFeedKey(const PLATKEY* key, int down) {
    if (!key) return;
    int index = (int)(key - s_keys);
    if (index < 0 || index >= s_keyCount) return;
    // Only the change from up to down marks a press and posts a typed character; a repeated down
    // report does neither.
    if (down && !s_down[index]) {
        s_pressedSince[key->vk] = 1;
        // A sided key also marks its generic code, so a quick tap of Left Shift is seen by a
        // caller asking for PLAT_VK_SHIFT.
        if (key->genericVk) s_pressedSince[key->genericVk] = 1;
        PostTypedControl(key);
    }
    s_down[index] = down != 0;
    // Listeners hear every report, repeats included, and must filter them themselves, as OnKey of
    // the keyboard device does.
    for (PLATKEYLISTENER listener : s_listeners)
        listener(key, down);
}

// Listeners are called in the order added, and one added twice is called twice. Do not call this
// from inside a listener: growing the vector can invalidate the loop in PlatFeedKey.
void PlatAddKeyListener(PLATKEYLISTENER listener) {
    s_listeners.push_back(listener);
}

// A key pressed and still held gives 0x8001 on the first call and 0x8000 on the next. One tapped
// and released between calls gives 1, then 0.
uint16_t PlatGetAsyncKeyState(int vk) {
    // Codes outside 0 to 255 would index past s_pressedSince.
    if (vk < 0 || vk > 255) return 0;
    uint16_t state = VkDown(vk) ? 0x8000 : 0;
    if (s_pressedSince[vk]) state |= 1;
    // Reading clears the mark for this code alone; asking for PLAT_VK_SHIFT leaves the mark of
    // PLAT_VK_LSHIFT.
    s_pressedSince[vk] = 0;
    return state;
}

// Listeners are not told and stay registered, so the keyboard device keeps its own table of held
// keys until PlatKbdLoseInput or PlatKbdReset clears it.
void PlatResetKeys() {
    for (bool& d : s_down)
        d = false;
    for (uint8_t& p : s_pressedSince)
        p = 0;
}
