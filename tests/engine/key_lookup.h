// The platform key table's entry for a scan code, which the keyboard tests press by.
#pragma once
#include <cstdint>

#include "platform/keys.h"

inline const PLATKEY* KeyOfScanCode(uint32_t scanCode) {
    int count = 0;
    const PLATKEY* keys = PlatKeyTable(&count);
    for (int i = 0; i < count; ++i)
        if (keys[i].scanCode == scanCode) return &keys[i];
    return nullptr;
}
