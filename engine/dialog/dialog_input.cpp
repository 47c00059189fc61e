// What the keys and the left mouse button do to an open dialog.
#include "engine/dialog/dialog_window.h"
#include "platform/keys.h"

namespace {
// Turns keys, characters and left-button presses into changes of a dialog's controls, and reports
// them to its procedure through Command and Notify. An open combo list comes first: Key and
// MouseDown look for one before anything else. Otherwise keys go to the focused control, and a
// press goes to the control that HitControl finds under the pointer. Buttons, check boxes and the
// close box act on release, so MouseDown records what is held and MouseUp completes or drops it.
// Control state is changed before the procedure is told, so the procedure reads the new values.
int Distance(int a, int b) {
    return a > b ? a - b : b - a;
}
} // namespace

// The check mark flips before the command goes out, so a procedure that reads it while handling
// BN_CLICKED gets the new state.
void DIALOG::Press(DLGCONTROL* c) {
    if (c->kind == DLGK_CHECK) {
        c->checked = !c->checked;
        Command(c->id, BN_CLICKED);
    } else if (c->kind == DLGK_BUTTON) {
        Command(c->id, BN_CLICKED);
    }
}

DLGCONTROL* DIALOG::DroppedCombo() {
    for (DLGCONTROL& c : m_Controls)
        if (c.kind == DLGK_COMBO && c.dropped) return &c;
    return nullptr;
}

// Accepts a control of any kind: SetFocus passes whichever one is losing the focus without
// checking for a combo.
void DIALOG::CloseDrop(DLGCONTROL* c, int keep) {
    (void)keep; // the selection follows the keys as they move, as in a closed combo box
    c->dropped = 0;
}

void DIALOG::ListKey(DLGCONTROL* c, uint8_t vk) {
    int n = (int)c->items.size(), sel = c->selection, page = ControlVisibleRows(c);
    if (!n) return;
    switch (vk) {
    case PLAT_VK_UP: sel = sel <= 0 ? 0 : sel - 1; break;
    case PLAT_VK_DOWN: sel = sel < 0 ? 0 : (sel + 1 < n ? sel + 1 : n - 1); break;
    case PLAT_VK_PRIOR: sel = sel - page < 0 ? 0 : sel - page; break;
    case PLAT_VK_NEXT: sel = sel + page >= n ? n - 1 : sel + page; break;
    case PLAT_VK_HOME: sel = 0; break;
    case PLAT_VK_END: sel = n - 1; break;
    default: return;
    }
    // A key that leaves the selection where it was, such as Up on the first line, sends nothing.
    if (sel == c->selection) return;
    SelectControlItem(c, sel);
    // A combo reports without condition, while a list goes through Notify and stays silent unless
    // it has DLGS_NOTIFY.
    if (c->kind == DLGK_COMBO)
        Command(c->id, CBN_SELCHANGE);
    else
        Notify(c, LBN_SELCHANGE);
}

void DIALOG::EditKey(DLGCONTROL* c, uint8_t vk, int shift) {
    switch (vk) {
    case PLAT_VK_LEFT: EditMove(c, c->caret - 1, shift); break;
    case PLAT_VK_RIGHT: EditMove(c, c->caret + 1, shift); break;
    case PLAT_VK_HOME: EditMove(c, 0, shift); break;
    case PLAT_VK_END: EditMove(c, (int)c->text.size(), shift); break;
    case PLAT_VK_BACK: EditBackspace(c); break;
    case PLAT_VK_DELETE: EditDelete(c); break;
    default: break;
    }
}

void DIALOG::Key(uint8_t vk, int shift) {
    if (m_Ended) return;
    DLGCONTROL* focused = Focused();
    // Other keys pass on with the list still open: arrows move its selection, and Tab closes it
    // through SetFocus when the focus moves.
    if (DLGCONTROL* drop = DroppedCombo()) {
        // An open list takes Return and Escape for itself: they close it.
        if (vk == PLAT_VK_RETURN || vk == PLAT_VK_ESCAPE || vk == PLAT_VK_SPACE) {
            CloseDrop(drop, vk != PLAT_VK_ESCAPE);
            return;
        }
    }
    switch (vk) {
    case PLAT_VK_TAB: Tab(shift); return;
    case PLAT_VK_ESCAPE: Command(IDCANCEL, BN_CLICKED); return;
    case PLAT_VK_RETURN:
        // A focused button wins over the default one. With neither, Return does nothing.
        if (focused && focused->kind == DLGK_BUTTON) {
            Command(focused->id, BN_CLICKED);
            return;
        }
        for (DLGCONTROL& c : m_Controls)
            if (c.kind == DLGK_BUTTON && (c.style & DLGS_DEFAULT)) {
                Command(c.id, BN_CLICKED);
                return;
            }
        return;
    case PLAT_VK_SPACE:
        // An edit gets nothing here for Space; the blank itself is inserted through Char.
        if (!focused) return;
        if (focused->kind == DLGK_BUTTON || focused->kind == DLGK_CHECK) Press(focused);
        // Space on a list that notifies acts as a double click on its selected line.
        if (focused->kind == DLGK_LIST && focused->selection >= 0) Notify(focused, LBN_DBLCLK);
        if (focused->kind == DLGK_COMBO) focused->dropped = 1;
        return;
    default: break;
    }
    if (!focused) return;
    if (focused->kind == DLGK_LIST || focused->kind == DLGK_COMBO) ListKey(focused, vk);
    if (focused->kind == DLGK_EDIT) EditKey(focused, vk, shift);
}

void DIALOG::Char(char ch) {
    DLGCONTROL* focused = Focused();
    if (m_Ended || !focused || focused->kind != DLGK_EDIT) return;
    EditInsert(focused, ch);
}

int DIALOG::HitControl(int cx, int cy) const {
    // Statics and group boxes let clicks through to what lies under them.
    for (size_t i = 0; i < m_Controls.size(); ++i) {
        const DLGCONTROL& c = m_Controls[i];
        if (!c.TakesFocus()) continue;
        DLGRECT r = c.rect;
        // The hit area of a combo is its closed height, whatever height its rect has. r is a copy,
        // so the control keeps its own rect.
        if (c.kind == DLGK_COMBO) r.h = DLG_COMBO_HEIGHT;
        if (r.Contains(cx, cy)) return (int)i;
    }
    return -1;
}

void DIALOG::DropClick(DLGCONTROL* c, int cx, int cy) {
    DLGRECT list = ControlListRect(c);
    int row = (cy - list.y) / DLG_ROW_HEIGHT;
    if (ControlNeedsScroll(c) && cx >= list.x + list.w - DLG_SCROLL_WIDTH) {
        // The scroll bar: its upper half shows the rows above, its lower half those below.
        c->top += cy < list.y + list.h / 2 ? -1 : 1;
        // 10 items with 4 visible rows allow a top of at most 6, which keeps the last page full.
        // The list stays open after scrolling.
        int maxTop = (int)c->items.size() - ControlVisibleRows(c);
        c->top = c->top < 0 ? 0 : (c->top > maxTop ? maxTop : c->top);
        return;
    }
    int index = c->top + row;
    // Closed before the command, so the procedure runs with the list already shut, and a click on
    // the current item just closes it.
    c->dropped = 0;
    if (row < ControlVisibleRows(c) && index < (int)c->items.size() && index != c->selection) {
        SelectControlItem(c, index);
        Command(c->id, CBN_SELCHANGE);
    }
}

void DIALOG::ListClick(DLGCONTROL* c, int cx, int cy, uint64_t ms, int screenX, int screenY) {
    DLGRECT list = ControlListRect(c);
    if (ControlNeedsScroll(c) && cx >= list.x + list.w - DLG_SCROLL_WIDTH) {
        c->top += cy < list.y + list.h / 2 ? -1 : 1;
        int maxTop = (int)c->items.size() - ControlVisibleRows(c);
        c->top = c->top < 0 ? 0 : (c->top > maxTop ? maxTop : c->top);
        return;
    }
    if (!list.Contains(cx, cy)) return;
    int index = c->top + (cy - list.y) / DLG_ROW_HEIGHT;
    if (index >= (int)c->items.size()) return;
    int list_ = (int)(c - m_Controls.data());
    // Must be worked out before the selection changes below. Afterwards index would equal the
    // selection in any case, and two quick clicks on neighbouring lines would pass as a double
    // click. Presses at 1000 and 1400 ms are close enough in time.
    bool twice = m_LastList == list_ && ms - m_LastMs <= DLG_DOUBLE_CLICK_MS &&
                 Distance(screenX, m_LastX) <= (int)DLG_DOUBLE_CLICK_PIXELS &&
                 Distance(screenY, m_LastY) <= (int)DLG_DOUBLE_CLICK_PIXELS &&
                 index == c->selection;
    if (index != c->selection) {
        SelectControlItem(c, index);
        Notify(c, LBN_SELCHANGE);
    }
    if (twice) {
        m_LastList = -1; // a third click starts a new pair
        Notify(c, LBN_DBLCLK);
        return;
    }
    m_LastList = list_;
    m_LastMs = ms;
    m_LastX = screenX;
    m_LastY = screenY;
}

void DIALOG::MouseDown(int screenX, int screenY, uint64_t ms) {
    if (m_Ended) return;
    int cx = ClientX(screenX), cy = ClientY(screenY);
    if (DLGCONTROL* drop = DroppedCombo()) {
        // An open list lies over the controls below it; a click elsewhere only closes it.
        DLGRECT list = ControlListRect(drop);
        if (list.Contains(cx, cy))
            DropClick(drop, cx, cy);
        else
            drop->dropped = 0;
        return;
    }
    // The close box is tested in screen coordinates, the controls in client coordinates.
    if (CloseBoxRect().Contains(screenX, screenY)) {
        m_CloseHeld = 1;
        return;
    }
    int hit = HitControl(cx, cy);
    if (hit < 0) return;
    DLGCONTROL& c = m_Controls[(size_t)hit];
    // The focus moves before a combo is opened below, because SetFocus closes the list of the
    // control it leaves, which may be this same combo. The 0 stops an edit from selecting its
    // whole text.
    SetFocus(hit, 0);
    switch (c.kind) {
    case DLGK_BUTTON:
    case DLGK_CHECK:
        c.pressed = 1;
        m_Capture = hit;
        break;
    case DLGK_COMBO: c.dropped = 1; break;
    case DLGK_LIST: ListClick(&c, cx, cy, ms, screenX, screenY); break;
    case DLGK_EDIT: EditMove(&c, (int)c.text.size(), 0); break;
    default: break;
    }
}

void DIALOG::MouseUp(int screenX, int screenY) {
    if (m_CloseHeld) {
        m_CloseHeld = 0;
        if (CloseBoxRect().Contains(screenX, screenY)) Command(IDCANCEL, BN_CLICKED);
        return;
    }
    if (m_Capture < 0 || m_Capture >= (int)m_Controls.size()) return;
    DLGCONTROL& c = m_Controls[(size_t)m_Capture];
    // The capture is cleared before Press, which can run the procedure, so no stale hold remains.
    m_Capture = -1;
    c.pressed = 0;
    // A button acts only when the button is let go inside it.
    if (!m_Ended && c.rect.Contains(ClientX(screenX), ClientY(screenY))) Press(&c);
}
