// One entry of the tool lists of the use-tool menu and the tool shop: a tool id with its count,
// its pictures and text taken from a tool of that id made for the purpose.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

struct TOOLITEM {
    uint32_t present; // 0 ends the list
    int32_t id;
    uint32_t count;
    PICTURE* icon;
    PICTURE* highlightIcon;
    PICTURE* card;
    char* text;           // an owned copy of the tool's marked-up text
    PICTURE* textPicture; // made the first time the entry is shown, null before
};

// Fills the entry for the id from a tool made with CreateTool and deleted at once; 0 (the entry
// left empty) when no tool of the id can be made.
int FillToolItem(TOOLITEM* item, int32_t id, uint32_t count);
// The entry's text drawn into its text picture (104 x 176, keyed), made at the first call and
// kept; null without a text.
PICTURE* ToolItemTextPicture(TOOLITEM* item);
// Fills `items` from the front with an entry for each tool id 0..41 whose `wanted` word is not
// 0, in id order, counting that word (or 0 without `withCounts`); an id whose tool cannot be
// made is left out with a diagnostic naming `list`. The number of entries.
uint32_t FillToolList(TOOLITEM* items, const uint32_t* wanted, bool withCounts, const char* list);
// Frees the entry's pictures and text and empties it.
void FreeToolItem(TOOLITEM* item);
