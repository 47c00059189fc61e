// Menus of picture buttons drawn from an image bank into a target picture: tool tips, mouse
// pointer handling, controller focus moved by direction or by a navigation table, focus
// animations, and the poll record that tells the owner which button was chosen.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;
class CONTROLLER;
struct MOUSESTATE;

enum : uint32_t {
    BUTTON_DISABLED = 0x80000000u,  // bit of the hit x
    BUTTON_TIP_ENTRY = 0x80000000u, // tip word: an entry number of the first text bank
    BUTTON_CLICK_CHOSEN = 4,
};

enum : int32_t {
    BUTTON_EV_CHOSEN = 1,
    BUTTON_EV_DIRECTION = 2,
    BUTTON_EV_FOCUS_IN = 3,
    BUTTON_EV_FOCUS_OUT = 4,
    BUTTON_EV_DRAWN_HIGHLIGHT = 5,
    BUTTON_EV_DRAWN_NORMAL = 6,
    BUTTON_EV_DRAWN_FOCUSED = 7,
};

struct BUTTONEVENT {
    int32_t previous; // code 3: the button that had the focus before; 0 for every other code
    uint32_t directions, newDirections;
    int32_t x, y;
    uint32_t buttons, newButtons;
    int32_t code;
    PICTURE* target;
};

typedef int (*BUTTONCALLBACK)(void* argument, BUTTONEVENT* event);

struct BUTTONITEM {
    uint32_t hitX; // BUTTON_DISABLED set: the button is disabled
    int32_t hitY;
    int32_t width, height; // the hit rectangle includes x + width and y + height
    int32_t drawX, drawY;
    int32_t highlightPicture, normalPicture, selectedPicture; // -1 = none
    uint32_t selected;
    const char* tip; // a text, or ButtonTipEntry(n); null = no tip
    BUTTONCALLBACK callback;
    void* callbackArgument;
};

// A button drawn where it is hit, a square of `size` at (x, y), with its normal and selected
// pictures and no highlight.
inline BUTTONITEM SquareButtonItem(int32_t x, int32_t y, int32_t size, int32_t normal,
                                   int32_t selected) {
    BUTTONITEM b{};
    b.hitX = (uint32_t)x;
    b.hitY = y;
    b.width = b.height = size;
    b.drawX = x;
    b.drawY = y;
    b.highlightPicture = -1;
    b.normalPicture = normal;
    b.selectedPicture = selected;
    return b;
}

// A tip word naming entry n of the first text bank. Only values below 2^32 carry the mark, so
// that a text pointer whose low word happens to have bit 31 set is still read as a text.
inline const char* ButtonTipEntry(uint32_t n) {
    return (const char*)(uintptr_t)(BUTTON_TIP_ENTRY | n);
}
inline bool IsButtonTipEntry(const char* tip) {
    return ((uintptr_t)tip >> 31) == 1;
}

// Where the pointer stands with a panel's buttons, from one poll to the next.
enum : uint32_t {
    BUTTON_MOUSE_NONE = 0,  // no button taken yet; the next poll over one, buttons up, takes it
    BUTTON_MOUSE_OVER = 1,  // over the button it took, which lights and shows its tip
    BUTTON_MOUSE_LEFT = 2,  // the left button pressed it; it is chosen again when let go
    BUTTON_MOUSE_RIGHT = 3, // the right button is down over it; nothing until it is let go
};

struct BUTTONPOLL {
    int32_t button;      // focused or hovered, -1 = none
    uint32_t mouseState; // BUTTON_MOUSE_*
    uint32_t clickCode;  // 4 = chosen
    int32_t insideX, insideY;
    int32_t mouseX, mouseY;
    uint32_t newDirections;
};

struct FOCUSANIM {
    int32_t first, last, current, delay, countdown;
};

struct NAVRECORD {
    int32_t up, down, left, right; // -1 = stay
};

// The tool tip beside a button, on screen layer 18.
class TIPLABEL {
public:
    explicit TIPLABEL(RESPACK* imageBank);
    virtual ~TIPLABEL();
    TIPLABEL(const TIPLABEL&) = delete;
    TIPLABEL& operator=(const TIPLABEL&) = delete;
    void ShowTip(const char* text, int x, int y);
    void HideTip();
    PICTURE* GetTip() const { return m_Tip; }

protected:
    RESPACK* m_ImageBank;
    PICTURE* m_Tip = nullptr;
    uint16_t m_TipColour = 0x0F07;
    int32_t m_ClickSound = 82;
    int32_t m_HoverSound = 76;
    int32_t m_LastHovered = -1;
};

class BUTTONBASE : public TIPLABEL {
public:
    BUTTONBASE(int count, const BUTTONITEM* buttons, RESPACK* imageBank, PICTURE* target);
    ~BUTTONBASE() override;
    void SetItems(int count, const BUTTONITEM* buttons);
    void SetItemSelected(int button, uint32_t flag);
    void EnableItem(int button, int enable);
    void SetItemCallback(int button, BUTTONCALLBACK callback, void* argument);
    BUTTONBASE* SetClickSound(int32_t effect);
    BUTTONBASE* SetHoverSound(int32_t effect);
    int PollMouse();
    int Poll(BUTTONPOLL* out);
    int GetCount() const { return m_Count; }
    const BUTTONITEM* GetItem(int i) const { return Valid(i) ? &m_Items[i] : nullptr; }
    int GetFocused() const { return m_Focused; }
    PICTURE* GetTarget() const { return m_Target; }

protected:
    bool Valid(int i) const { return i >= 0 && i < m_Count; }
    // Draws picture id into the target at the button's draw position; with a dirty rectangle.
    void DrawItemPicture(int button, int32_t picture, bool dirty);
    void DrawResting(int button);
    void FillPoll(BUTTONPOLL* out) const;
    // Hit positions = those of `from` (the buttons themselves or the caller's copy) + (dx, dy).
    void MoveHitRects(const BUTTONITEM* from, int dx, int dy);
    // x and y of the pointer inside the focused button.
    void StoreInside(const MOUSESTATE& mouse);
    void Play(int32_t effect) const;

    uint32_t m_TipTime = 0, m_TipEndTime = 0;
    int32_t m_LastMouseX = -1, m_LastMouseY = 0;
    int m_Count = 0;
    BUTTONITEM* m_Items = nullptr;
    int32_t m_Focused = -1;
    uint32_t m_MouseState = BUTTON_MOUSE_NONE;
    int32_t m_InsideX = 0, m_InsideY = 0;
    uint32_t m_ClickCode = 0;
    int32_t m_MouseX = 0, m_MouseY = 0;
    PICTURE* m_Target;
};

class BUTTONPANEL : public BUTTONBASE {
public:
    BUTTONPANEL(int count, const BUTTONITEM* buttons, int focused, CONTROLLER* controller,
                RESPACK* imageBank, PICTURE* target);
    ~BUTTONPANEL() override;
    void SetController(CONTROLLER* controller) { m_Controller = controller; }
    int Poll(BUTTONPOLL* out);
    void Draw();
    void Reset(int focused);
    void UpdateHitRects();
    void SetDrawCallback(void (*callback)(void*), void* argument);
    int SetFocusAnimations(int count, const FOCUSANIM* anims);
    void SetNavigationTable(int count, const NAVRECORD* records);
    void SetItemNavigation(int button, const NAVRECORD* record);

protected:
    // The pictures of the focus animations drawn into the target (no dirty rectangles).
    void StepFocusAnimations();
    // One frame of the focus animations drawn over whatever the target holds.
    void DrawFocusFrame();
    int ControllerStep();
    int32_t FindTarget(uint32_t direction) const;
    int CallBack(int button, int32_t code, uint32_t d, uint32_t nd, uint32_t b, uint32_t nb,
                 int32_t previous = 0);

    CONTROLLER* m_Controller;
    PICTURE* m_Background = nullptr;
    BUTTONITEM* m_Original = nullptr;
    int m_OriginalCount = 0;
    FOCUSANIM* m_Anims = nullptr;
    int m_AnimCount = 0;
    NAVRECORD* m_Nav = nullptr;
    int m_NavCount = 0;
    void (*m_DrawCallback)(void*) = nullptr;
    void* m_DrawArgument = nullptr;
};
