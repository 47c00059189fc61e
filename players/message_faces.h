// Which interface animation draws each character's message window, with its face.
#pragma once
#include <cstdint>

// By character id 0..6.
extern const uint32_t g_FaceSetByCharacter[CHARACTER_COUNT];
