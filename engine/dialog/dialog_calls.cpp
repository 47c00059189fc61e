// The dialog procedures' calls on their dialogs.
#include "engine/dialog/dialog_calls.h"

#include <cstring>

#include "engine/dialog/dialog_window.h"

namespace {
// Both kinds keep their contents in items, selection and top, so one handler serves them.
int IsList(const DLGCONTROL* c) {
    return c->kind == DLGK_LIST || c->kind == DLGK_COMBO;
}

intptr_t CopyItem(const DLGCONTROL* c, uintptr_t index, intptr_t buffer) {
    // The index is unsigned, so a negative one passed by a caller becomes huge and fails this same
    // check.
    if (index >= c->items.size() || !buffer) return CB_ERR;
    const std::string& item = c->items[index];
    // The extra byte is the terminator, which the returned length leaves out. No buffer size is
    // passed in, so the caller must provide the room.
    memcpy((char*)buffer, item.c_str(), item.size() + 1); // items are at most 255 bytes
    return (intptr_t)item.size();
}

intptr_t ListMessage(DLGCONTROL* c, uint32_t message, uintptr_t w, intptr_t l) {
    switch (message) {
    // The combo and list forms of a message share a case, so either form works on either kind of
    // control.
    case CB_ADDSTRING:
    case LB_ADDSTRING: return AddControlItem(c, (const char*)l);
    case CB_RESETCONTENT:
    case LB_RESETCONTENT:
        // Selection and scroll are reset with the items, as both are indexes into them.
        c->items.clear();
        c->selection = -1;
        c->top = 0;
        return 1;
    case CB_SETCURSEL:
    case LB_SETCURSEL: {
        int index = (int)(intptr_t)w;
        int got = SelectControlItem(c, index);
        // An index out of range has cleared the selection by now and reports CB_ERR. Asking for -1
        // clears it on purpose and returns -1.
        return got == index ? got : CB_ERR;
    }
    case CB_GETCURSEL:
    case LB_GETCURSEL: return c->selection;
    case CB_GETCOUNT:
    case LB_GETCOUNT: return (intptr_t)c->items.size();
    case CB_GETLBTEXT:
    case LB_GETTEXT: return CopyItem(c, w, l);
    default: return 0;
    }
}
} // namespace

intptr_t SendDlgItemMessage(DIALOG* dialog, int32_t id, uint32_t message, uintptr_t w, intptr_t l) {
    DLGCONTROL* c = dialog ? dialog->Item(id) : nullptr;
    if (!c) return 0;
    switch (message) {
    case WM_SETTEXT: return SetDlgItemText(dialog, id, (const char*)l);
    case WM_GETTEXT: return (intptr_t)GetDlgItemText(dialog, id, (char*)l, (uint32_t)w);
    case WM_GETTEXTLENGTH: return (intptr_t)c->text.size();
    case BM_GETCHECK: return c->checked;
    case BM_SETCHECK: return CheckDlgButton(dialog, id, (uint32_t)w);
    // The first parameter is the anchor and the second the caret, with a negative caret meaning
    // the end: 0 and -1 on "abc" give anchor 0 and caret 3, everything selected. EditMove clamps
    // the caret and leaves the anchor; an anchor outside the text then joins the caret, so nothing
    // is selected.
    case EM_SETSEL:
        if (c->kind != DLGK_EDIT) return 0;
        c->selAnchor = (int)(intptr_t)w;
        c->caret = (int)l < 0 ? (int)c->text.size() : (int)l;
        EditMove(c, c->caret, 1);
        if (c->selAnchor < 0 || c->selAnchor > (int)c->text.size()) c->selAnchor = c->caret;
        return 1;
    default: return IsList(c) ? ListMessage(c, message, w, l) : 0;
    }
}

uint32_t GetDlgItemText(DIALOG* dialog, int32_t id, char* buffer, uint32_t size) {
    if (!buffer || !size) return 0;
    // Terminated before the lookup, so a missing control leaves an empty string and not old
    // contents.
    buffer[0] = 0;
    DLGCONTROL* c = dialog ? dialog->Item(id) : nullptr;
    if (!c) return 0;
    // One byte is kept for the terminator: with size 5, "editor" gives "edit" and returns 4.
    size_t n = c->text.size() < size - 1 ? c->text.size() : size - 1;
    memcpy(buffer, c->text.data(), n);
    buffer[n] = 0;
    return (uint32_t)n;
}

int SetDlgItemText(DIALOG* dialog, int32_t id, const char* text) {
    DLGCONTROL* c = dialog ? dialog->Item(id) : nullptr;
    if (!c) return 0;
    // An edit needs EditSetText, which also cuts the text and resets caret, anchor and scroll to
    // fit it. Other kinds take the text whole; null counts as empty for both.
    if (c->kind == DLGK_EDIT)
        EditSetText(c, text);
    else
        c->text = text ? text : "";
    return 1;
}

int CheckDlgButton(DIALOG* dialog, int32_t id, uint32_t state) {
    DLGCONTROL* c = dialog ? dialog->Item(id) : nullptr;
    if (!c || c->kind != DLGK_CHECK) return 0;
    // Any nonzero state is stored as 1.
    c->checked = state ? 1 : 0;
    return 1;
}

uint32_t IsDlgButtonChecked(DIALOG* dialog, int32_t id) {
    DLGCONTROL* c = dialog ? dialog->Item(id) : nullptr;
    return c && c->kind == DLGK_CHECK ? (uint32_t)c->checked : 0;
}

DIALOG* GetDesktopWindow() {
    // One object for the whole run, without a template, so its address identifies the desktop;
    // SetWindowPos compares with it to refuse moving it.
    static DIALOG desktop(nullptr, nullptr, nullptr, 0);
    return &desktop;
}

int GetWindowRect(DIALOG* window, DLGWINRECT* out) {
    if (!window || !out) return 0;
    // Position and size become edges, with right and bottom one past the last pixel. On failure
    // the output is left untouched.
    DLGRECT r = window->WindowRect();
    *out = {r.x, r.y, r.x + r.w, r.y + r.h};
    return 1;
}

int ShowWindow(DIALOG* window, int32_t command) {
    if (!window) return 0;
    // The return value is the visibility before the call, not whether the call succeeded.
    int was = window->Visible();
    window->Show(command != SW_HIDE);
    return was;
}

int SetWindowPos(DIALOG* window, DIALOG*, int32_t x, int32_t y, int32_t, int32_t, uint32_t flags) {
    if (!window || window == GetDesktopWindow()) return 0;
    if (!(flags & SWP_NOMOVE)) window->MoveTo(x, y);
    return 1;
}

void CentreDialog(DIALOG* dialog) {
    ShowWindow(dialog, SW_HIDE);
    DLGWINRECT box = {}, desk = {}; // a window the call cannot read stays empty
    GetWindowRect(dialog, &box);
    GetWindowRect(GetDesktopWindow(), &desk);
    int w = box.right - box.left, h = box.bottom - box.top;
    // The leftover space is halved on each axis: on a desktop of 640 by 480, a dialog of 300 by
    // 200 goes to 170, 140. A null dialog makes each of these calls return without effect.
    SetWindowPos(dialog, nullptr, desk.left + (desk.right - desk.left - w) / 2,
                 desk.top + (desk.bottom - desk.top - h) / 2, 0, 0, SWP_NOSIZE);
    ShowWindow(dialog, SW_SHOW);
}
