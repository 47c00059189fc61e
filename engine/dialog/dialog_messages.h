// The messages, notifications and flags of the dialog layer, with the values of the window
// system the dialogs were first written for, and the procedure's form.
#pragma once
#include <cstdint>

class DIALOG;

typedef intptr_t (*DLGPROC)(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);

enum : uint32_t {
    WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D,
    WM_GETTEXTLENGTH = 0x000E,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    EM_SETSEL = 0x00B1,
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    CB_ADDSTRING = 0x0143,
    CB_GETCOUNT = 0x0146,
    CB_GETCURSEL = 0x0147,
    CB_GETLBTEXT = 0x0148,
    CB_RESETCONTENT = 0x014B,
    CB_SETCURSEL = 0x014E,
    LB_ADDSTRING = 0x0180,
    LB_RESETCONTENT = 0x0184,
    LB_SETCURSEL = 0x0186,
    LB_GETCURSEL = 0x0188,
    LB_GETTEXT = 0x0189,
    LB_GETCOUNT = 0x018B,
};

enum : int32_t {
    IDOK = 1,
    IDCANCEL = 2,
    CB_ERR = -1,
    LB_ERR = -1,
    BST_UNCHECKED = 0,
    BST_CHECKED = 1,
};

// Notification codes in the high word of WM_COMMAND's first parameter.
enum : uint32_t {
    BN_CLICKED = 0,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    CBN_SELCHANGE = 1,
};

// ShowWindow and SetWindowPos.
enum : int32_t { SW_HIDE = 0, SW_SHOW = 5 };
enum : uint32_t { SWP_NOSIZE = 0x0001, SWP_NOMOVE = 0x0002 };

inline uintptr_t MakeCommandParam(int32_t id, uint32_t code) {
    return (uintptr_t)(((uint32_t)id & 0xFFFFu) | (code << 16));
}
inline int32_t CommandId(uintptr_t w) {
    return (int32_t)(w & 0xFFFFu);
}
inline uint32_t CommandCode(uintptr_t w) {
    return (uint32_t)((w >> 16) & 0xFFFFu);
}

// Limits: an edit holds at most 99 characters, a list item at most 255 bytes.
enum : uint32_t { DLG_EDIT_LIMIT = 99, DLG_ITEM_LIMIT = 255 };
// Two presses of the left button are a double click within this time and distance.
enum : uint32_t { DLG_DOUBLE_CLICK_MS = 500, DLG_DOUBLE_CLICK_PIXELS = 4 };
