// Which interface animation draws each character's message window, with its face.
#pragma once
#include <cstdint>

#include "engine/msg_window.h"

// Where a character's message window stands and how its text is drawn.
enum : int32_t { MESSAGE_WINDOW_X = 104, MESSAGE_WINDOW_Y = 236 };
inline constexpr TEXTRECT kMessageTextRect = {44, 30, 347, 136};
inline constexpr uint16_t kMessageTextColour = 0xFF32;
inline constexpr uint32_t kMessageTextShadow = 0x80000005;

// By character id 0..6.
extern const uint32_t g_FaceSetByCharacter[CHARACTER_COUNT];
