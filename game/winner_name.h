// The winner's typed name: up to 40 bytes as the characters came, Return ending it, Backspace
// taking the last one back, and a new character taken only while the width measured at the
// last redraw stays below the box's writing line.
#pragma once
#include <cstdint>

#include "game/result_file.h"

enum : int32_t { WINNER_NAME_WIDTH_LIMIT = 462 };

struct WINNERNAME {
    uint8_t bytes[RESULT_NAME_MAX]; // the bytes after the name are 0
    uint32_t length;
    int32_t lastWidth; // pixels, measured at the last redraw
};

enum WINNERNAMESTEP {
    NAME_IGNORED, // the character stays unread
    NAME_CHANGED, // taken: the box is redrawn and the name measured again
    NAME_ENDED,   // Return: the name is done
};

void ClearWinnerName(WINNERNAME* name);
// What one typed character does to the name.
WINNERNAMESTEP TypeIntoName(WINNERNAME* name, uint8_t c);
