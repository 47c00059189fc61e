// The winner's name entry.
#include "game/winner_name.h"

#include <cstring>

namespace {
enum : uint8_t { KEY_RETURN = 13, KEY_BACKSPACE = 8 };
} // namespace

void ClearWinnerName(WINNERNAME* name) {
    memset(name, 0, sizeof *name);
}

WINNERNAMESTEP TypeIntoName(WINNERNAME* name, uint8_t c) {
    if (c == KEY_RETURN) return NAME_ENDED;
    if (c == KEY_BACKSPACE) {
        if (name->length == 0) return NAME_IGNORED;
        name->bytes[--name->length] = 0;
        return NAME_CHANGED;
    }
    // The width is the previous redraw's, so the last character taken may pass the line.
    if (name->length >= RESULT_NAME_MAX || name->lastWidth >= WINNER_NAME_WIDTH_LIMIT)
        return NAME_IGNORED;
    name->bytes[name->length++] = c;
    return NAME_CHANGED;
}
