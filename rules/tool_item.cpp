// Tool-list entries: filled from a tool made for its pictures and text, and freed.
#include "rules/tool_item.h"

#include <cstdio>

#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/text/text_picture.h"
#include "rules/tool_obj.h"

// Builds and frees the entries of a tool list. FillToolItem makes a tool only to draw its pictures
// and text, which the entry keeps after the tool is deleted and FreeToolItem later releases.
// Filling clears the entry without freeing it, so one still in use must go through FreeToolItem
// first.
int FillToolItem(TOOLITEM* item, int32_t id, uint32_t count) {
    if (!item) return 0;
    *item = {};
    TOOLOBJ* tool = CreateTool(id);
    if (!tool) return 0;
    item->present = 1;
    item->id = id;
    item->count = count;
    item->icon = tool->GetIcon(0);
    item->highlightIcon = tool->GetIcon(1);
    item->card = tool->GetCardImage();
    item->text = tool->GetText();
    delete tool;
    return 1;
}

uint32_t FillToolList(TOOLITEM* items, const uint32_t* wanted, bool withCounts, const char* list) {
    uint32_t n = 0;
    for (int32_t id = 0; items && wanted && id < CARRIED_TOOL_KINDS; ++id) {
        if (!wanted[id]) continue;
        // A failed id does not advance n, so the next one reuses its slot: with 3 and 5 wanted and
        // 3 failing, 5 lands in items[0].
        if (FillToolItem(&items[n], id, withCounts ? wanted[id] : 0))
            ++n;
        else
            fprintf(stderr, "Tool %d cannot be made; the %s leaves it out\n", id, list);
    }
    return n;
}

PICTURE* ToolItemTextPicture(TOOLITEM* item) {
    enum : int16_t { TEXT_WIDTH = 104, TEXT_HEIGHT = 176 };
    // A failed CreatePicture is not remembered, so the next call tries again.
    if (!item || item->textPicture || !item->text) return item ? item->textPicture : nullptr;
    PICTURE* p = CreatePicture(TEXT_WIDTH, TEXT_HEIGHT, PIC_TRANSPARENT);
    if (!p) return nullptr;
    p->kind = PIC_COLORKEY;
    // Ink 50 on transparent paper, with a shadow of colour 5.
    BLITRECT box = {0, 0, 0, 0, TEXT_WIDTH, TEXT_HEIGHT};
    DrawTextBox(p, item->text, &box, 0xFF32, 0x80000005);
    UpdatePictureBackup(p);
    item->textPicture = p;
    return p;
}

void FreeToolItem(TOOLITEM* item) {
    if (!item) return;
    FreePicture(item->icon);
    FreePicture(item->highlightIcon);
    FreePicture(item->card);
    FreePicture(item->textPicture);
    MemFree(item->text);
    *item = {};
}
