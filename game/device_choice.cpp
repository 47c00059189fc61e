// Device codes, the device list, the default row and the swap rule of the controller set-up.
#include "game/device_choice.h"

#include "engine/controller.h"
#include "engine/controller_layout.h"

// Lists the devices a seat may choose, gives the default codes for a joystick count, settles a
// clash when two seats want one device, and turns a code into a controller. DeviceLayoutPair and
// DeviceCodeOf translate between codes and layout pairs in opposite directions:
// CreateDeviceController uses the first, DefaultDeviceRow the second. Nothing is stored here;
// ChooseDevice changes the caller's array.
uint32_t BuildDeviceList(uint32_t joysticks, uint32_t list[DEVICE_CODE_COUNT]) {
    uint32_t n = 0;
    for (uint32_t j = 0; j < joysticks && j < DEVICE_FIRST_KEY_SET; ++j)
        list[n++] = j;
    for (uint32_t code = DEVICE_FIRST_KEY_SET; code < DEVICE_CODE_COUNT; ++code)
        list[n++] = code;
    return n;
}

void DefaultDeviceRow(uint32_t joysticks, uint32_t codes[SEAT_COUNT]) {
    if (joysticks > 4) joysticks = 4;
    // No joystick picks the last default row and each joystick present moves one row towards the
    // front, so the clamp above bounds how far back the index reaches.
    uint32_t row = g_LayoutRowList[LAYOUT_DEFAULT_ROWS - 1 - joysticks];
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        uint32_t kind = 0, argument = 0;
        LayoutSeat(row, seat, 0, &kind, &argument);
        codes[seat] = DeviceCodeOf(kind, (int32_t)argument);
    }
}

int ChooseDevice(uint32_t choices[SEAT_COUNT], uint32_t seat, uint32_t chosen, uint32_t joysticks) {
    if (seat >= SEAT_COUNT || chosen >= DEVICE_CODE_COUNT) return -1;
    bool used[DEVICE_CODE_COUNT] = {};
    for (uint32_t j = joysticks; j < DEVICE_FIRST_KEY_SET; ++j)
        used[j] = true;
    int other = -1;
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        if (choices[s] < DEVICE_CODE_COUNT) used[choices[s]] = true;
        if (choices[s] == chosen) other = (int)s;
    }
    // The seat's old device becomes free for the seat it displaces. With choices {4, 5, 6, 7} and
    // no joysticks, seat 0 taking 5 frees 4, so seat 1 gets 4 and the row ends as {5, 4, 6, 7}.
    if (choices[seat] < DEVICE_CODE_COUNT) used[choices[seat]] = false;
    // A seat that chooses its own device is its own "other" seat; its choice is set last, so
    // nothing changes.
    if (other >= 0) {
        // Only three other seats can hold codes 4 to 7, so at least one of those four is free.
        for (uint32_t code = 0; code < DEVICE_CODE_COUNT; ++code)
            if (!used[code]) {
                choices[other] = code;
                break;
            }
    }
    choices[seat] = chosen;
    return other == (int)seat ? -1 : other;
}

void DeviceLayoutPair(uint32_t code, uint32_t* kind, uint32_t* argument) {
    if (code < DEVICE_FIRST_KEY_SET) {
        *kind = CTRL_JOYSTICK;
        *argument = code;
    } else if (code < DEVICE_MOUSE) {
        *kind = CTRL_KEYBOARD;
        *argument = code - DEVICE_FIRST_KEY_SET;
    } else {
        *kind = CTRL_MOUSE;
        *argument = 0;
    }
}

uint32_t DeviceCodeOf(uint32_t kind, int32_t number) {
    switch (kind) {
    case CTRL_KEYBOARD:
        return number >= 0 && number < (int32_t)KEY_SET_COUNT ? DEVICE_FIRST_KEY_SET + number
                                                              : DEVICE_NONE;
    case CTRL_JOYSTICK: return number >= 0 && number < 4 ? (uint32_t)number : DEVICE_NONE;
    case CTRL_MOUSE: return DEVICE_MOUSE;
    default: return DEVICE_NONE;
    }
}

CONTROLLER* CreateDeviceController(uint32_t code) {
    uint32_t kind = 0, argument = 0;
    DeviceLayoutPair(code, &kind, &argument);
    return CreateLayoutController(kind, argument);
}
