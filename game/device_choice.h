// The controller set-up's devices by code (0..3 the joysticks, 4..6 the key sets, 7 the mouse):
// the list a seat chooses from, the default row by joystick count, and the rule that gives the
// seat a device is taken from the lowest free one.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

class CONTROLLER;

enum : uint32_t {
    DEVICE_FIRST_KEY_SET = 4,
    DEVICE_MOUSE = 7,
    DEVICE_CODE_COUNT = 8,
    DEVICE_NONE = 0xFFFFFFFFu,
};

// The joysticks present (0 up to `joysticks` - 1, at most four), then 4, 5, 6, 7; the count.
uint32_t BuildDeviceList(uint32_t joysticks, uint32_t list[DEVICE_CODE_COUNT]);
// The four seats' codes of the default layout row for `joysticks`.
void DefaultDeviceRow(uint32_t joysticks, uint32_t codes[SEAT_COUNT]);
// Seat `seat` takes `chosen`; a seat that held it gets the lowest code neither held by another
// seat nor a joystick that is missing. The seat that was given a new device, or -1.
int ChooseDevice(uint32_t choices[SEAT_COUNT], uint32_t seat, uint32_t chosen, uint32_t joysticks);
// A layout pair of a code, and the code of a pair (DEVICE_NONE for a kind or number outside).
void DeviceLayoutPair(uint32_t code, uint32_t* kind, uint32_t* argument);
uint32_t DeviceCodeOf(uint32_t kind, int32_t number);
// A new seat controller for a code (the mouse in pad mode).
CONTROLLER* CreateDeviceController(uint32_t code);
