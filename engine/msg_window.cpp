// The message and question window: window and face animation, typing, answers.
#include "engine/msg_window.h"

#include <cstring>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/text/font.h"
#include "engine/text/text_picture.h"

namespace {
constexpr int kLine = 16;
constexpr int kTab = 40;

PICTURE* KeyedPicture(int w, int h) {
    PICTURE* p = CreatePicture(w > 0 ? w : 1, h > 0 ? h : 1, 255);
    if (p) p->kind = PIC_COLORKEY;
    return p;
}
} // namespace

MSGWINDOW::MSGWINDOW(int count, const BUTTONITEM* buttons, int focused, CONTROLLER* controller,
                     uint32_t, uint32_t, RESPACK* animPack, RESPACK* animImages, int animIndex,
                     const TEXTRECT* textRect, RESPACK* imageBank, PICTURE* target)
    : BUTTONPANEL(count, buttons, focused, controller, imageBank, target) {
    m_Face = KeyedPicture(MSGFACE_WIDTH, MSGFACE_HEIGHT);
    m_WindowBackground = CreatePicture(MSGWINDOW_WIDTH, MSGWINDOW_HEIGHT, 255);
    if (m_WindowBackground) UpdatePictureBackup(m_WindowBackground);
    m_Window = KeyedPicture(MSGWINDOW_WIDTH, MSGWINDOW_HEIGHT);
    if (m_Window && m_WindowBackground) CopyPicture(m_Window, m_WindowBackground);
    if (animPack) {
        m_WindowAnim = new ANIMSEQ(animPack, animImages, animIndex, m_Window, 0);
        // The look is asked for in mode 3, which no sequence knows; played once it would
        // vanish and take the window with it. It loops, so the window stays while it is open.
        m_WindowAnim->SetMode(ANIM_MODE_LOOP);
        m_WindowAnim->Advance();
        m_WindowAnim->BuildFrame(1);
    }
    m_Target = m_Window;
    if (textRect) m_Rect = *textRect;
    m_TextWidth = m_Rect.right - m_Rect.left;
    m_TextHeight = m_Rect.bottom - m_Rect.top;
    m_Text = KeyedPicture(m_TextWidth, m_TextHeight);
}

MSGWINDOW::~MSGWINDOW() {
    if (m_FaceOwned) delete m_FaceAnim;
    FreeText();
    FreePicture(m_WindowBackground);
    if (m_Shown && g_Screen) {
        g_Screen->RemoveObject(m_Face);
        g_Screen->RemoveObject(m_Window);
        g_Screen->RemoveObject(m_Text);
    }
    FreePicture(m_Face);
    FreePicture(m_Window);
    FreePicture(m_Text);
    m_Target = nullptr;
    delete m_WindowAnim;
}

MSGWINDOW* MSGWINDOW::DeletingDtor(uint32_t flags) {
    if (flags & 1) {
        delete this;
        return nullptr;
    }
    this->~MSGWINDOW();
    return this;
}

void MSGWINDOW::FreeText() {
    MemFree(m_TextCopy);
    m_TextCopy = nullptr;
    m_TextLength = 0;
}

void MSGWINDOW::SetText(const char* text, uint16_t colour, uint32_t shadow, uint32_t) {
    if (m_Text) FillPicture(m_Text, 255);
    FreeText();
    if (text) {
        m_TextLength = (uint32_t)TextByteLength(text);
        m_TextCopy = (char*)MemAlloc(m_TextLength + 1);
        if (m_TextCopy) {
            memcpy(m_TextCopy, text, m_TextLength);
            m_TextCopy[m_TextLength] = 0;
        } else {
            m_TextLength = 0;
        }
    }
    m_Cursor = 0;
    m_Column = 0;
    m_Line = 0;
    m_Colour = colour;
    m_Shadow = shadow;
}

void MSGWINDOW::SetButtons(int count, const BUTTONITEM* buttons) {
    SetItems(count, buttons);
    MemFree(m_Original);
    m_Original = (BUTTONITEM*)MemAlloc(sizeof(BUTTONITEM) * (size_t)(m_Count ? m_Count : 1));
    if (m_Original && m_Items) memcpy(m_Original, m_Items, sizeof(BUTTONITEM) * (size_t)m_Count);
    m_OriginalCount = m_Original ? m_Count : 0;
    UpdateHitRects();
    if (m_Window && m_WindowBackground) CopyPicture(m_Window, m_WindowBackground);
    Draw();
}

void MSGWINDOW::Show(int x, int y, int layer) {
    if (!m_Window || !m_Text || !m_Face) return;
    m_Window->x = (int16_t)x;
    m_Window->y = (int16_t)y;
    m_Face->x = (int16_t)(x - m_Face->width - 4);
    m_Face->y = (int16_t)y;
    m_Text->x = (int16_t)(x + m_Rect.left);
    m_Text->y = (int16_t)(y + m_Rect.top);
    if (m_Shown) return; // later calls move the pictures only, not the hit rectangles
    m_Shown = 1;
    // Only the window and the text go on the screen. The face picture is placed but stays off
    // it: the game's windows show the speaker's face through the window animation, and a face
    // animation set on the window draws into a picture its owner puts on a layer itself.

    if (g_Screen) {
        if (layer < 0) {
            g_Screen->SetLayer(-1, m_Window, LAYER_VISIBLE);
            g_Screen->SetLayer(-1, m_Text, LAYER_VISIBLE);
        } else {
            g_Screen->AddLayerFrom(layer, m_Window, LAYER_VISIBLE);
            g_Screen->AddLayerFrom(layer + 1, m_Text, LAYER_VISIBLE);
        }
    }
    MoveHitRects(m_Items, x, y);
    Draw();
}

void MSGWINDOW::WindowStep() {
    if (m_Window && m_WindowBackground) CopyPicture(m_Window, m_WindowBackground);
    if (m_WindowAnim) {
        m_WindowAnim->Advance();
        m_WindowAnim->BuildFrame(1);
    }
    // The panel's own step needs a background copy, which the window has not: it runs here,
    // into the window picture just restored.
    if (m_Anims) DrawFocusFrame();
}

void MSGWINDOW::FaceStep() {
    if (m_FaceState == 0) {
        if (!m_FaceAnim) return;
        FillPicture(m_Face, 255);
        m_FaceAnim->Advance();
        m_FaceAnim->BuildFrame(1);
        if (m_FaceAnim->HasMarker() && m_FaceAnim->TakeMarker() == ANIM_MARKER_END)
            m_FaceState = m_FacePauseOn ? 1 : 2;
    } else if (m_FaceState == 1) {
        if (m_FaceCountdown == 0) {
            m_FaceState = 0;
            if (m_FaceAnim) m_FaceAnim->ResetFrame(0);
            m_FaceCountdown = m_FacePauseRandom
                                  ? Random(m_FacePauseMax - m_FacePauseMin) + m_FacePauseMin
                                  : m_FacePause;
        } else {
            if (m_FaceAnim) m_FaceAnim->Advance();
            --m_FaceCountdown;
        }
    }
}

void MSGWINDOW::DrawChar(const char* at, int width) {
    int y = m_Line * kLine;
    if (m_Shadow & TEXT_SHADOW_ON) {
        PICTURE ring{};
        if (MakeGlyphPicture(&ring, at, 0, (uint16_t)(0xFF00 | (m_Shadow & 0xFF)))) {
            ring.kind = PIC_COLORKEY;
            BLITRECT r = {0, 0, (int16_t)(m_Column + 1), (int16_t)(y + 1), (int16_t)width, kLine};
            BlitOutline(&ring, m_Text, &r, 1);
            FreePictureData(&ring);
        }
    }
    PICTURE glyph{};
    if (MakeGlyphPicture(&glyph, at, 0, m_Colour)) {
        glyph.kind = PIC_COLORKEY;
        BLITRECT r = {0, 0, (int16_t)m_Column, (int16_t)y, (int16_t)width, kLine};
        BlitPicture(&glyph, m_Text, &r);
        FreePictureData(&glyph);
    }
    UpdatePictureBackup(m_Text);
}

bool MSGWINDOW::TypingOver() const {
    // The area is full once the next character would start on a line wholly below it. (Asking
    // for the line exactly at the bottom never matches an area whose height is not a multiple
    // of 16, the game's own among them, and would go on typing out of sight.)
    return !m_TextCopy || m_Cursor >= m_TextLength || m_Line * kLine >= m_TextHeight;
}

void MSGWINDOW::TypeOne() {
    const char* at = m_TextCopy + m_Cursor;
    uint32_t left = m_TextLength - m_Cursor;
    // A lead byte without its second byte is a damaged text: it ends the text.
    uint32_t bytes = ((uint8_t)at[0] & 0x80) ? 2 : 1;
    if (bytes > left) {
        m_Cursor = m_TextLength;
        return;
    }
    uint8_t c = (uint8_t)at[0];
    if (bytes == 1 && c == 8) {
        if (m_Column > 0) m_Column -= 8;
    } else if (bytes == 1 && c == 9) {
        int next = (m_Column / kTab + 1) * kTab;
        if (next <= m_TextWidth - 16) m_Column = next;
    } else if (bytes == 1 && c == 10) {
        if (m_Line * kLine < m_TextHeight) ++m_Line;
        m_Column = 0;
    } else if (bytes == 1 && c == 13) {
        m_Column = 0;
    } else if (bytes == 1 && c == '\\') {
        // Codes never read past the end: a code cut short ends the text.
        char code = left > 1 ? at[1] : 0;
        if (code == 'C') {
            if (left < 5) {
                m_Cursor = m_TextLength;
                return;
            }
            int n = 0;
            for (int i = 2; i < 5; ++i)
                n = n * 10 + (at[i] >= '0' && at[i] <= '9' ? at[i] - '0' : 0);
            m_Colour = (uint16_t)(0xFF00 + (n & 0xFF));
            bytes = 5;
        } else if (code == 'F') {
            if (left < 3) {
                m_Cursor = m_TextLength;
                return;
            }
            SelectFont(at[2] - '0');
            bytes = 3;
        } else if (code == 'N') {
            m_Column = 0;
            ++m_Line;
            bytes = 2;
        } else {
            bytes = left > 1 ? 2 : 1;
        }
    } else {
        char one[3] = {at[0], bytes == 2 ? at[1] : (char)0, 0};
        int width = bytes == 2 ? 16 : TextWidth(one);
        DrawChar(one, width);
        m_Column += width;
        if (m_Column > m_TextWidth - 16) {
            m_Column = 0;
            ++m_Line;
        }
    }
    m_Cursor += bytes;
}

int MSGWINDOW::TypingStep() {
    if (TypingOver()) return 1;
    // A held button types on in the same frame. Even the frame that ends the typing this way
    // answers -1, so the press that hurried it never also chooses an answer.
    do {
        TypeOne();
    } while (!TypingOver() && m_Controller && m_Controller->GetButtons());
    return 0;
}

int MSGWINDOW::Run(BUTTONPOLL* out) {
    WindowStep();
    FaceStep();
    if (!TypingStep()) {
        if (out) {
            out->button = -1;
            out->clickCode = 0;
        }
        return -1;
    }
    return BUTTONPANEL::Poll(out);
}

int MSGWINDOW::Redraw() {
    FaceStep();
    WindowStep();
    return 1;
}

int MSGWINDOW::IsTyped() const {
    return TypingOver() ? 1 : 0;
}

void MSGWINDOW::SetFaceAnim(ANIMSEQ* anim) {
    if (m_FaceOwned) delete m_FaceAnim;
    m_FaceOwned = 0;
    m_FaceAnim = anim;
    if (anim) anim->SetTarget(m_Face);
    m_FaceState = 0;
}

void MSGWINDOW::LoadFaceAnim(RESPACK* pack, RESPACK* imageBank, int index) {
    SetFaceAnim(new ANIMSEQ(pack, imageBank, index, m_Face, 0));
    m_FaceOwned = 1;
}

void MSGWINDOW::SetFacePause(uint32_t on, int32_t frames) {
    m_FacePauseOn = on;
    m_FacePause = frames;
    m_FaceCountdown = frames;
}

void MSGWINDOW::SetFacePauseRandom(int32_t minimum, int32_t maximum) {
    m_FacePauseRandom = 1;
    m_FacePauseMin = minimum;
    m_FacePauseMax = maximum;
}

void MSGWINDOW::PlaceAt(PICTURE* picture, int dx, int dy) const {
    if (!picture || !m_Window) return;
    picture->x = (int16_t)(m_Window->x + dx);
    picture->y = (int16_t)(m_Window->y + dy);
}
