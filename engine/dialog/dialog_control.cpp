// The contents of dialog controls: list items, selection and scrolling, and the edit's text.
#include "engine/dialog/dialog_control.h"

#include <string.h>
#include <strings.h>

#include "engine/dialog/dialog_face.h"
#include "engine/dialog/dialog_messages.h"

namespace {
// The length of the longest prefix of at most `limit` bytes. Texts are Windows-1252, one byte
// to a character, so any byte may end the cut.
size_t CutText(const char* text, size_t limit) {
    return strnlen(text, limit);
}

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// The caret may stand on either side of the anchor, depending on which way the selection was made;
// these two helpers put the ends in order.
int SelectionStart(const DLGCONTROL* c) {
    return c->caret < c->selAnchor ? c->caret : c->selAnchor;
}

int SelectionEnd(const DLGCONTROL* c) {
    return c->caret < c->selAnchor ? c->selAnchor : c->caret;
}

// Takes the selected text out; 1 when there was any.
int EraseSelection(DLGCONTROL* c) {
    int a = SelectionStart(c), b = SelectionEnd(c);
    if (a == b) return 0;
    c->text.erase((size_t)a, (size_t)(b - a));
    c->caret = c->selAnchor = a;
    return 1;
}
} // namespace

int AddControlItem(DLGCONTROL* c, const char* text) {
    std::string item(text ? text : "", CutText(text ? text : "", DLG_ITEM_LIMIT));
    size_t at = c->items.size();
    // The search relies on the items being in order already. Passing equal items places "BOB" at
    // index 2 after "Ann" and "bob".
    if (c->style & DLGS_SORT) {
        at = 0;
        while (at < c->items.size() && strcasecmp(c->items[at].c_str(), item.c_str()) <= 0)
            ++at;
    }
    c->items.insert(c->items.begin() + (long)at, item);
    // An item inserted at or before the selection pushes it down one, so the same item stays
    // selected. With no selection, -1 is below any position and stays.
    if (c->selection >= (int)at) ++c->selection;
    return (int)at;
}

int SelectControlItem(DLGCONTROL* c, int index) {
    c->selection = (index >= 0 && index < (int)c->items.size()) ? index : -1;
    ScrollToSelection(c);
    return c->selection;
}

DLGRECT ControlListRect(const DLGCONTROL* c) {
    if (c->kind == DLGK_COMBO) {
        // The part below the closed box is the list, raised if needed to one row plus its border.
        // A combo 100 high leaves 80, so 78 for rows and four full rows; one only 20 high still
        // gets one row.
        int h = c->rect.h - DLG_COMBO_HEIGHT;
        if (h < DLG_ROW_HEIGHT + 2) h = DLG_ROW_HEIGHT + 2;
        return {c->rect.x + 1, c->rect.y + DLG_COMBO_HEIGHT + 1, c->rect.w - 2, h - 2};
    }
    return {c->rect.x + 2, c->rect.y + 2, c->rect.w - 4, c->rect.h - 4};
}

int ControlVisibleRows(const DLGCONTROL* c) {
    int rows = ControlListRect(c).h / DLG_ROW_HEIGHT;
    // At least one row, so that scrolling has something to bring the selection into, however low
    // the control is.
    return rows < 1 ? 1 : rows;
}

int ControlNeedsScroll(const DLGCONTROL* c) {
    return (c->style & DLGS_VSCROLL) && (int)c->items.size() > ControlVisibleRows(c);
}

void ScrollToSelection(DLGCONTROL* c) {
    int rows = ControlVisibleRows(c);
    int maxTop = (int)c->items.size() - rows;
    if (maxTop < 0) maxTop = 0;
    // The list moves only as far as needed: with 10 items, 4 rows and top 0, selecting item 6
    // gives top 3, so it appears in the last row. The final clamp also repairs a top left too
    // large for the list.
    if (c->selection >= 0) {
        if (c->selection < c->top) c->top = c->selection;
        if (c->selection >= c->top + rows) c->top = c->selection - rows + 1;
    }
    c->top = Clamp(c->top, 0, maxTop);
}

int EditInsert(DLGCONTROL* c, char ch) {
    // Accepts 0x20 to 0x7E. The cast matters where char is signed, as bytes from 0x80 up would
    // otherwise compare as negative.
    if ((uint8_t)ch < 0x20 || (uint8_t)ch >= 0x7F) return 0;
    // The selection is about to be replaced, so it does not count towards the limit: a full edit
    // with three characters selected accepts one and ends two shorter. A refusal comes before
    // anything is erased.
    int erased = SelectionEnd(c) - SelectionStart(c);
    if (c->text.size() - (size_t)erased >= DLG_EDIT_LIMIT) return 0;
    EraseSelection(c);
    c->text.insert((size_t)c->caret, 1, ch);
    c->caret = c->selAnchor = c->caret + 1;
    EditScrollToCaret(c);
    return 1;
}

int EditBackspace(DLGCONTROL* c) {
    // A selection is removed as a whole, and then no further character goes.
    if (!EraseSelection(c)) {
        if (c->caret == 0) return 0;
        c->text.erase((size_t)c->caret - 1, 1);
        c->caret = c->selAnchor = c->caret - 1;
    }
    EditScrollToCaret(c);
    return 1;
}

int EditDelete(DLGCONTROL* c) {
    if (!EraseSelection(c)) {
        // At the end of the text there is nothing to delete. The caret stays put, as only text
        // after it is removed.
        if (c->caret >= (int)c->text.size()) return 0;
        c->text.erase((size_t)c->caret, 1);
    }
    EditScrollToCaret(c);
    return 1;
}

// With extend the anchor stays where it was, so the selection stretches to the new caret; without
// it the anchor follows and the selection is dropped.
void EditMove(DLGCONTROL* c, int caret, int extend) {
    c->caret = Clamp(caret, 0, (int)c->text.size());
    if (!extend) c->selAnchor = c->caret;
    EditScrollToCaret(c);
}

void EditSelectAll(DLGCONTROL* c) {
    c->selAnchor = 0;
    c->caret = (int)c->text.size();
    EditScrollToCaret(c);
}

void EditSetText(DLGCONTROL* c, const char* text) {
    const char* t = text ? text : "";
    c->text.assign(t, CutText(t, DLG_EDIT_LIMIT));
    c->caret = c->selAnchor = (int)c->text.size();
    c->scroll = 0;
    EditScrollToCaret(c);
}

void EditScrollToCaret(DLGCONTROL* c) {
    // The six pixels are the two-pixel frame on each side, the margin before the text and the
    // caret itself, as DrawEdit places them.
    int room = c->rect.w - 6;
    if (room < 1) room = 1;
    // A caret left of the shown part pulls the scroll back to it. Otherwise the loop drops bytes
    // from the left until the text up to the caret fits, and stops at the caret at the latest.
    c->scroll = Clamp(c->scroll, 0, c->caret);
    while (c->scroll < c->caret &&
           DialogTextWidth(c->text.c_str() + c->scroll, c->caret - c->scroll) >= room)
        ++c->scroll;
}
