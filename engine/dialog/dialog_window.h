// An open modal dialog: its controls made from a template, its place on the screen, the focus,
// what the keys and the mouse do to it, and its drawing.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/dialog/dialog_control.h"
#include "engine/dialog/dialog_messages.h"

struct GLYPHTARGET;
struct DLGCOLOURS;

enum : int {
    DLG_FRAME = 3,    // the frame around the dialog
    DLG_CAPTION = 20, // the caption bar
    DLG_CLOSE_BOX = 16,
};

class DIALOG {
public:
    // Controls made from the template in its order, the dialog centred on the screen, hidden
    // until shown. A null template gives an empty dialog (the desktop's stand-in).
    DIALOG(const DLGTEMPLATE* tpl, DIALOG* owner, DLGPROC proc, intptr_t param);
    virtual ~DIALOG() = default;

    const DLGTEMPLATE* Template() const { return m_Template; }
    const char* Name() const { return m_Template ? m_Template->name : ""; }
    DIALOG* Owner() const { return m_Owner; }
    intptr_t Param() const { return m_Param; }

    // Calls the procedure (0 when there is none).
    intptr_t Send(uint32_t message, uintptr_t w, intptr_t l);
    // WM_INITDIALOG, then the first control that takes the focus gets it.
    void Init();

    DLGCONTROL* Item(int32_t id);
    std::vector<DLGCONTROL>& Controls() { return m_Controls; }
    int FocusIndex() const { return m_Focus; }
    DLGCONTROL* Focused();
    // Gives the focus to control `index`; an edit reached by Tab selects its text.
    void SetFocus(int index, int selectEdit);
    // The next (or previous) control in template order that takes the focus.
    void Tab(int back);

    // The window's rectangle on the screen (frame included), moving it and showing it.
    DLGRECT WindowRect() const { return {m_X, m_Y, m_Width, m_Height}; }
    void MoveTo(int x, int y);
    void Show(int on) { m_Visible = on; }
    int Visible() const { return m_Visible; }
    // A point on the screen in the client area's coordinates.
    int ClientX(int screenX) const { return screenX - m_X - DLG_FRAME; }
    int ClientY(int screenY) const { return screenY - m_Y - DLG_FRAME - DLG_CAPTION; }
    DLGRECT CloseBoxRect() const;

    // Input: a key press by virtual-key code, a typed character, the left button.
    void Key(uint8_t vk, int shift);
    void Char(char c);
    void MouseDown(int screenX, int screenY, uint64_t ms);
    void MouseUp(int screenX, int screenY);

    // WM_COMMAND to the procedure; an unhandled command changes nothing.
    void Command(int32_t id, uint32_t code);
    void End(intptr_t result);
    int Ended() const { return m_Ended; }
    intptr_t Result() const { return m_Result; }

    void Draw(const GLYPHTARGET* target, const DLGCOLOURS* colours) const;

private:
    void Press(DLGCONTROL* c);
    void ListKey(DLGCONTROL* c, uint8_t vk);
    void EditKey(DLGCONTROL* c, uint8_t vk, int shift);
    void CloseDrop(DLGCONTROL* c, int keep);
    DLGCONTROL* DroppedCombo();
    int HitControl(int cx, int cy) const;
    void ListClick(DLGCONTROL* c, int cx, int cy, uint64_t ms, int screenX, int screenY);
    void DropClick(DLGCONTROL* c, int cx, int cy);
    void Notify(const DLGCONTROL* c, uint32_t code);
    void DrawControl(const GLYPHTARGET* target, const DLGCOLOURS* colours, const DLGCONTROL& c,
                     int focused) const;

    const DLGTEMPLATE* m_Template;
    DIALOG* m_Owner;
    DLGPROC m_Proc;
    intptr_t m_Param;
    std::vector<DLGCONTROL> m_Controls;
    int m_Focus = -1;
    int m_X = 0, m_Y = 0, m_Width = 0, m_Height = 0;
    int m_Visible = 0;
    int m_Ended = 0;
    intptr_t m_Result = 0;
    int m_Capture = -1;  // the control the left button went down on
    int m_CloseHeld = 0; // the left button went down on the close box
    int m_LastList = -1; // the list of the last click, for double clicks
    int m_LastX = 0, m_LastY = 0;
    uint64_t m_LastMs = 0;
};
