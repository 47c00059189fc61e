// The message and question window: a window picture drawn by an animation, a face picture, a
// text typed out one character per frame with colour and font codes, and its answer buttons.
#pragma once
#include <cstdint>

#include "engine/button_panel.h"

class ANIMSEQ;

enum : int {
    MSGWINDOW_WIDTH = 384,
    MSGWINDOW_HEIGHT = 173,
    MSGFACE_WIDTH = 140,
    MSGFACE_HEIGHT = 160,
};

struct TEXTRECT {
    int32_t left, top, right, bottom;
};

class MSGWINDOW : public BUTTONPANEL {
public:
    MSGWINDOW(int count, const BUTTONITEM* buttons, int focused, CONTROLLER* controller,
              uint32_t unused1, uint32_t unused2, RESPACK* animPack, RESPACK* animImages,
              int animIndex, const TEXTRECT* textRect, RESPACK* imageBank, PICTURE* target);
    ~MSGWINDOW() override;
    // Owners delete a window through this; bit 0 of flags frees it.
    MSGWINDOW* DeletingDtor(uint32_t flags);

    void SetText(const char* text, uint16_t colour, uint32_t shadow, uint32_t unused = 0);
    void SetButtons(int count, const BUTTONITEM* buttons);
    void Show(int x, int y, int layer);
    int Run(BUTTONPOLL* out);
    int Redraw();
    // 1 once the typing is over, also for a text cut short by a full area.
    int IsTyped() const;
    void SetFaceAnim(ANIMSEQ* anim);
    void LoadFaceAnim(RESPACK* pack, RESPACK* imageBank, int index);
    void SetFacePause(uint32_t on, int32_t frames);
    void SetFacePauseRandom(int32_t minimum, int32_t maximum);
    void PlaceAt(PICTURE* picture, int dx, int dy) const;

    PICTURE* GetWindowPicture() const { return m_Window; }
    PICTURE* GetTextPicture() const { return m_Text; }
    PICTURE* GetFacePicture() const { return m_Face; }
    int GetColumn() const { return m_Column; }
    int GetLine() const { return m_Line; }

private:
    void WindowStep();
    void FaceStep();
    int TypingStep();
    // The typing is over: the cursor at the end, or the area full with the rest not shown.
    bool TypingOver() const;
    void TypeOne();
    void DrawChar(const char* at, int width);
    void FreeText();

    char* m_TextCopy = nullptr;
    uint32_t m_TextLength = 0;
    uint32_t m_FaceOwned = 0;
    ANIMSEQ* m_FaceAnim = nullptr;
    int32_t m_FacePause = 0, m_FaceCountdown = 0, m_FacePauseMin = 0, m_FacePauseMax = 0;
    uint32_t m_FacePauseOn = 0, m_FacePauseRandom = 0, m_FaceState = 2;
    PICTURE* m_Face = nullptr;
    PICTURE* m_Window = nullptr;
    PICTURE* m_WindowBackground = nullptr;
    PICTURE* m_Text = nullptr;
    ANIMSEQ* m_WindowAnim = nullptr;
    TEXTRECT m_Rect = {};
    uint32_t m_Cursor = 0;
    int m_Column = 0, m_Line = 0;
    uint16_t m_Colour = 0xFF00;
    uint32_t m_Shadow = 0;
    int m_TextWidth = 0, m_TextHeight = 0;
    uint32_t m_Shown = 0;
};
