// Keys: one table that ties a key's name to its virtual-key code and its set-1 scan code, and the
// asynchronous key state that both backends feed.
#pragma once
#include <cstdint>

// Virtual-key codes used by the game, with the values of the system it was written for.
enum : uint8_t {
    PLAT_VK_LBUTTON = 0x01, // the mouse buttons share the asynchronous key state
    PLAT_VK_RBUTTON = 0x02,
    PLAT_VK_BACK = 0x08,
    PLAT_VK_TAB = 0x09,
    PLAT_VK_RETURN = 0x0D,
    PLAT_VK_SHIFT = 0x10,
    PLAT_VK_CONTROL = 0x11,
    PLAT_VK_MENU = 0x12,
    PLAT_VK_PAUSE = 0x13,
    PLAT_VK_CAPITAL = 0x14,
    PLAT_VK_ESCAPE = 0x1B,
    PLAT_VK_SPACE = 0x20,
    PLAT_VK_PRIOR = 0x21,
    PLAT_VK_NEXT = 0x22,
    PLAT_VK_END = 0x23,
    PLAT_VK_HOME = 0x24,
    PLAT_VK_LEFT = 0x25,
    PLAT_VK_UP = 0x26,
    PLAT_VK_RIGHT = 0x27,
    PLAT_VK_DOWN = 0x28,
    PLAT_VK_INSERT = 0x2D,
    PLAT_VK_DELETE = 0x2E,
    PLAT_VK_NUMPAD0 = 0x60,
    PLAT_VK_MULTIPLY = 0x6A,
    PLAT_VK_ADD = 0x6B,
    PLAT_VK_SUBTRACT = 0x6D,
    PLAT_VK_DECIMAL = 0x6E,
    PLAT_VK_DIVIDE = 0x6F,
    PLAT_VK_F1 = 0x70,
    PLAT_VK_NUMLOCK = 0x90,
    PLAT_VK_SCROLL = 0x91,
    PLAT_VK_LSHIFT = 0xA0,
    PLAT_VK_RSHIFT = 0xA1,
    PLAT_VK_LCONTROL = 0xA2,
    PLAT_VK_RCONTROL = 0xA3,
    PLAT_VK_LMENU = 0xA4,
    PLAT_VK_RMENU = 0xA5,
    PLAT_VK_OEM_1 = 0xBA,      // ;
    PLAT_VK_OEM_PLUS = 0xBB,   // =
    PLAT_VK_OEM_COMMA = 0xBC,  // ,
    PLAT_VK_OEM_MINUS = 0xBD,  // -
    PLAT_VK_OEM_PERIOD = 0xBE, // .
    PLAT_VK_OEM_2 = 0xBF,      // /
    PLAT_VK_OEM_3 = 0xC0,      // `
    PLAT_VK_OEM_4 = 0xDB,      // [
    PLAT_VK_OEM_5 = 0xDC,      // backslash
    PLAT_VK_OEM_6 = 0xDD,      // ]
    PLAT_VK_OEM_7 = 0xDE,      // '
};
// Letters and digits use their upper-case ASCII codes ('A' 0x41, '0' 0x30).

struct PLATKEY {
    const char* name;  // SDL's key name ("Return", "Left Shift", "Keypad 8", "A")
    uint8_t vk;        // virtual-key code
    uint8_t genericVk; // the side-less code that is down with it (PLAT_VK_SHIFT), or 0
    uint8_t scanCode;  // set-1 scan code, with 0x80 for the extended keys
};

// The key of a name, compared without regard to case; null when unknown.
const PLATKEY* PlatFindKey(const char* name);
// The whole table, for the backends.
const PLATKEY* PlatKeyTable(int* count);

// A backend reports a key going down or up.
void PlatFeedKey(const PLATKEY* key, int down);
// Routines that see every key change after the key state (the buffered keyboard device).
typedef void (*PLATKEYLISTENER)(const PLATKEY* key, int down);
void PlatAddKeyListener(PLATKEYLISTENER listener);

// 0x8000 while the key is down, | 1 when it went down since the previous call for that code.
uint16_t PlatGetAsyncKeyState(int vk);
// Releases every key (focus lost, tests).
void PlatResetKeys();
