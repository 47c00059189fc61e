// One control of an open dialog: where it stands in pixels and what it holds (text, check, list
// items and selection, an edit's caret, selection and sideways scroll).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "resources/dialog_template.h"

struct DLGRECT {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct DLGCONTROL {
    int32_t id = DLG_NO_ID;
    uint8_t kind = DLGK_STATIC;
    uint16_t style = 0;
    DLGRECT rect{};                 // inside the dialog's client area
    std::string text;               // caption of buttons, statics, check boxes; an edit's contents
    int checked = 0;                // check boxes
    std::vector<std::string> items; // lists and combo boxes
    int selection = -1;             // selected item, -1 for none
    int top = 0;                    // first item shown in a list or a dropped combo
    int dropped = 0;                // a combo box with its list open
    int pressed = 0;                // a button or check box held down by the mouse
    int caret = 0;                  // edit: caret byte, selection from selAnchor to caret
    int selAnchor = 0;
    int scroll = 0; // edit: first byte shown

    bool TakesFocus() const { return kind != DLGK_STATIC && kind != DLGK_GROUP; }
};

// Items: added in order, or sorted without regard to case (after equal items); cut to 255 bytes.
// Returns the index of the new item.
int AddControlItem(DLGCONTROL* c, const char* text);
// The selection, or -1 when the index is out of range (then nothing is selected). Returns the
// new selection.
int SelectControlItem(DLGCONTROL* c, int index);
// Rows a list (or a dropped combo's list) shows, and the row height.
int ControlVisibleRows(const DLGCONTROL* c);
enum : int { DLG_ROW_HEIGHT = 16, DLG_COMBO_HEIGHT = 20, DLG_SCROLL_WIDTH = 12 };
// A list's area of rows (without its frame and scroll bar); for a combo box, its dropped list.
DLGRECT ControlListRect(const DLGCONTROL* c);
// 1 when the list has more items than rows (its scroll bar shows).
int ControlNeedsScroll(const DLGCONTROL* c);
// Keeps the selection within the shown rows.
void ScrollToSelection(DLGCONTROL* c);

// Edits: insert a typed character (replacing the selection); refused past 99 characters.
// 1 when the text changed.
int EditInsert(DLGCONTROL* c, char ch);
int EditBackspace(DLGCONTROL* c);
int EditDelete(DLGCONTROL* c);
void EditMove(DLGCONTROL* c, int caret, int extend);
void EditSelectAll(DLGCONTROL* c);
// Sets the text (cut to the limit), caret at its end, nothing selected.
void EditSetText(DLGCONTROL* c, const char* text);
// Keeps the caret within the shown part of the edit.
void EditScrollToCaret(DLGCONTROL* c);
