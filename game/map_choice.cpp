// The map select's choices.
#include "game/map_choice.h"

#include <cstdio>

#include "board/board_map.h"
#include "engine/controller.h"
#include "engine/pack_file.h"
#include "platform/files.h"
#include "players/game_choices.h"

void MapFileName(uint32_t number, char* out, uint32_t size) {
    snprintf(out, size, "map%04u.dat", (unsigned)number);
}

int MapFileBuilds(uint32_t number) {
    char name[32];
    MapFileName(number, name, sizeof name);
    // Most numbers have no file: they are passed over without the pack reader's complaint.
    if (!PlatFileExists(name)) return 0;
    PACKFILE* pack = PackOpen(name);
    if (!pack) return 0;
    const int builds = BOARDMAP::CanBuild(pack);
    PackClose(pack);
    if (!builds) fprintf(stderr, "map select: %s builds no board; it is not offered\n", name);
    return builds;
}

void FindMapFiles(MAPLIST* list, int (*opens)(uint32_t number)) {
    list->count = 0;
    for (uint32_t n = 0; n < MAP_FILE_LIMIT; ++n)
        if (opens(n)) list->numbers[list->count++] = (uint8_t)n;
}

int BrowseStep(uint32_t index, uint32_t count, uint32_t heldDirections) {
    if ((heldDirections & PAD_RIGHT) && index + 1 < count) return 1;
    if ((heldDirections & PAD_LEFT) && index > 0) return -1;
    return 0;
}

int BrowseGoesBack(uint32_t newButtons) {
    return (newButtons & PAD_BUTTON2) != 0;
}

int BrowseConfirms(uint32_t newButtons) {
    return newButtons == PAD_BUTTON1;
}

int StepLength(int32_t* length, uint32_t newDirections) {
    int changes = 0;
    if ((newDirections & PAD_LEFT) && *length > 1) {
        --*length;
        ++changes;
    }
    if ((newDirections & PAD_RIGHT) && *length < GAME_LENGTH_MAX) {
        ++*length;
        ++changes;
    }
    return changes;
}

int LengthAnswer(uint32_t newButtons) {
    // Tested first so that both buttons in one frame never take the panel down and then start
    // the game over it.
    if (newButtons & PAD_BUTTON1) return LENGTH_STARTS;
    if (newButtons & PAD_BUTTON2) return LENGTH_GOES_BACK;
    return LENGTH_STAYS;
}
