// The choices of map select: the map files found, the carousel's browse steps, the game length
// and which buttons confirm or go back.
#pragma once
#include <cstdint>

#include "players/game_choices.h"

struct MAPLIST {
    uint32_t count;
    uint8_t numbers[MAP_FILE_LIMIT]; // ascending
};

// The numbers whose file `opens` reports, in ascending order.
void FindMapFiles(MAPLIST* list, int (*opens)(uint32_t number));
// 1 when "map%04d.dat" opens as a pack from which a board with a grid can be built.
int MapFileBuilds(uint32_t number);
void MapFileName(uint32_t number, char* out, uint32_t size);

// Where browsing goes from `index` of `count` with the held directions: +1 (right wins), -1,
// or 0.
int BrowseStep(uint32_t index, uint32_t count, uint32_t heldDirections);
// Button 2 goes back even with button 1; button 1 alone confirms.
int BrowseGoesBack(uint32_t newButtons);
int BrowseConfirms(uint32_t newButtons);

enum : int { LENGTH_STAYS = 0, LENGTH_STARTS = 1, LENGTH_GOES_BACK = 2 };
// Left then right applied to the length (1..9), each within its own bound; the number of
// changes made (each one sounds).
int StepLength(int32_t* length, uint32_t newDirections);
// Button 1 starts the game even when button 2 came in the same frame.
int LengthAnswer(uint32_t newButtons);
