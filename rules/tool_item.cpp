// Tool-list entries: filled from a tool made for its pictures and text, and freed.
#include "rules/tool_item.h"

#include "engine/memory.h"
#include "engine/picture.h"
#include "rules/tool_obj.h"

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

void FreeToolItem(TOOLITEM* item) {
    if (!item) return;
    FreePicture(item->icon);
    FreePicture(item->highlightIcon);
    FreePicture(item->card);
    FreePicture(item->textPicture);
    MemFree(item->text);
    *item = {};
}
