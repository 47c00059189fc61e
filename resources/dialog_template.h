// The record of a dialog template: caption, size and controls in dialog units, as plain data.
#pragma once
#include <cstdint>

// Kinds of control a template holds.
enum DLGKIND : uint8_t {
    DLGK_BUTTON,
    DLGK_STATIC,
    DLGK_GROUP,
    DLGK_LIST,
    DLGK_COMBO, // a drop-down list
    DLGK_CHECK,
    DLGK_EDIT,
};

// Style bits of a control.
enum : uint16_t {
    DLGS_DEFAULT = 0x0001,    // the default push button
    DLGS_SORT = 0x0002,       // list items sorted without regard to case
    DLGS_NOTIFY = 0x0004,     // a list tells its owner of double clicks
    DLGS_RIGHT = 0x0008,      // text aligned right
    DLGS_BORDER = 0x0010,     // a framed list or edit
    DLGS_VSCROLL = 0x0020,    // a vertical scroll bar when the items do not fit
    DLGS_AUTOHSCROLL = 0x0040 // an edit that scrolls sideways as text is typed
};

enum : int32_t { DLG_NO_ID = -1 };

struct DLGITEM {
    int32_t id; // DLG_NO_ID for statics and group boxes nobody addresses
    uint8_t kind;
    uint16_t style;
    const char* text;
    int16_t x, y, w, h; // dialog units
};

struct DLGTEMPLATE {
    const char* name;
    const char* caption;
    int16_t w, h; // dialog units, the client area
    const DLGITEM* items;
    uint32_t itemCount;
};

// The template of that name (compared without regard to case), or null.
const DLGTEMPLATE* FindDialogTemplate(const char* name);
// Every template, in a fixed order; null past the end.
const DLGTEMPLATE* DialogTemplateAt(uint32_t index);
uint32_t DialogTemplateCount();
