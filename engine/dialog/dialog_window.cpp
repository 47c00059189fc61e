// The open dialog: controls from the template, placement, focus and commands.
#include "engine/dialog/dialog_window.h"

#include "engine/dialog/dialog_face.h"
#include "engine/screen.h"

namespace {
// Units across in pixels: the face's (its average width / 4), or narrower for a dialog that
// would not fit the screen otherwise.
struct UNITSCALE {
    // Pixels per unit as a fraction; multiplying before dividing keeps the precision.
    int num, den;
    int X(int units) const { return units * num / den; }
};

// At an average width of 8 a unit is 2 pixels, so a template 400 units wide would need 800. The
// scale then becomes room / w, which maps the full width exactly onto room.
UNITSCALE ScaleFor(const DLGTEMPLATE* tpl) {
    UNITSCALE s = {DialogAverageWidth(), 4};
    int room = SCREEN_WIDTH - 2 * DLG_FRAME;
    if (tpl->w > 0 && s.X(tpl->w) > room) s = {room, tpl->w};
    return s;
}
} // namespace

DIALOG::DIALOG(const DLGTEMPLATE* tpl, DIALOG* owner, DLGPROC proc, intptr_t param)
    : m_Template(tpl), m_Owner(owner), m_Proc(proc), m_Param(param) {
    // Without a template the dialog covers the screen, has no controls and is visible at once,
    // before any Init.
    if (!tpl) {
        m_Width = SCREEN_WIDTH;
        m_Height = SCREEN_HEIGHT;
        m_Visible = 1;
        return;
    }
    UNITSCALE scale = ScaleFor(tpl);
    for (uint32_t i = 0; i < tpl->itemCount; ++i) {
        const DLGITEM& item = tpl->items[i];
        DLGCONTROL c;
        c.id = item.id;
        c.kind = item.kind;
        c.style = item.style;
        c.text = item.text ? item.text : "";
        int x = scale.X(item.x), y = DialogUnitsToPixelsY(item.y);
        // Sizes are differences of scaled edges, so neighbours meet. At 7/4, x 1 and w 1 give
        // edges 1 and 3, a width of 2, where scaling w alone would give 1.
        c.rect = {x, y, scale.X(item.x + item.w) - x, DialogUnitsToPixelsY(item.y + item.h) - y};
        if (c.kind == DLGK_EDIT) EditSetText(&c, c.text.c_str());
        m_Controls.push_back(c);
    }
    m_Width = scale.X(tpl->w) + 2 * DLG_FRAME;
    m_Height = DialogUnitsToPixelsY(tpl->h) + DLG_CAPTION + 2 * DLG_FRAME;
    MoveTo((SCREEN_WIDTH - m_Width) / 2, (SCREEN_HEIGHT - m_Height) / 2);
}

intptr_t DIALOG::Send(uint32_t message, uintptr_t w, intptr_t l) {
    return m_Proc ? m_Proc(this, message, w, l) : 0;
}

// The procedure may set the focus while handling WM_INITDIALOG; only if it has not does Tab pick
// the first control that takes it.
void DIALOG::Init() {
    Send(WM_INITDIALOG, 0, m_Param);
    if (m_Focus < 0) Tab(0);
    m_Visible = 1;
}

DLGCONTROL* DIALOG::Item(int32_t id) {
    if (id == DLG_NO_ID) return nullptr;
    for (DLGCONTROL& c : m_Controls)
        if (c.id == id) return &c;
    return nullptr;
}

DLGCONTROL* DIALOG::Focused() {
    return m_Focus >= 0 && m_Focus < (int)m_Controls.size() ? &m_Controls[(size_t)m_Focus]
                                                            : nullptr;
}

void DIALOG::SetFocus(int index, int selectEdit) {
    if (index < 0 || index >= (int)m_Controls.size() || !m_Controls[(size_t)index].TakesFocus())
        return;
    // Runs while m_Focus still names the old control, since Focused reads it.
    if (DLGCONTROL* old = Focused()) CloseDrop(old, 1);
    m_Focus = index;
    DLGCONTROL& c = m_Controls[(size_t)index];
    if (c.kind == DLGK_EDIT && selectEdit) EditSelectAll(&c);
}

void DIALOG::Tab(int back) {
    int n = (int)m_Controls.size();
    if (!n) return;
    // With no focus, forward starts from the last index so that the first step lands on 0;
    // backward starts from 0 and lands on the last.
    int start = m_Focus < 0 ? (back ? 0 : n - 1) : m_Focus;
    for (int step = 1; step <= n; ++step) {
        // Adding n keeps the index from going negative: from 0 back in 5 controls, -1 becomes 4.
        int i = ((start + (back ? -step : step)) % n + n) % n;
        if (m_Controls[(size_t)i].TakesFocus()) {
            SetFocus(i, 1);
            return;
        }
    }
}

void DIALOG::MoveTo(int x, int y) {
    m_X = x;
    m_Y = y;
}

DLGRECT DIALOG::CloseBoxRect() const {
    return {m_X + m_Width - DLG_FRAME - DLG_CLOSE_BOX - 2, m_Y + DLG_FRAME + 2, DLG_CLOSE_BOX,
            DLG_CAPTION - 4};
}

// The procedure runs before this returns. Nothing is sent after End.
void DIALOG::Command(int32_t id, uint32_t code) {
    if (m_Ended) return;
    Send(WM_COMMAND, MakeCommandParam(id, code), 0);
}

void DIALOG::Notify(const DLGCONTROL* c, uint32_t code) {
    if (c->style & DLGS_NOTIFY) Command(c->id, code);
}

// The first result stands; later calls are ignored.
void DIALOG::End(intptr_t result) {
    if (m_Ended) return;
    m_Ended = 1;
    m_Result = result;
}
