// Picture buttons and button panels: tips, the mouse pointer, controller focus and focus
// animations.
#include "engine/button_panel.h"

#include <cstring>

#include "engine/controller.h"
#include "engine/memory.h"
#include "engine/mouse.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/text/text_picture.h"
#include "engine/tick_timer.h"

namespace {
// A deadline is a tick count made by adding one of these to g_Tick, and 0 stands for no deadline.
// A tip due at tick 1072 that shows then gets the end time 1504.
constexpr uint32_t kTipDelay = 72; // ticks before a tip shows
constexpr uint32_t kTipLife = 432; // ticks a tip stays
constexpr uint32_t kResetTipDelay = 288;
constexpr int kTipLayer = 18;

// The result is a MemAlloc block the caller owns. Null comes back for an empty table as well as
// for no memory, so callers set their count to 0 whenever the copy is null. The bytes are copied
// as they are, so pointers inside the records are shared with the source.
template <typename T>
T* CopyTable(const T* table, int count) {
    if (!table || count <= 0) return nullptr;
    T* copy = (T*)MemAlloc(sizeof(T) * (size_t)count);
    if (copy) memcpy(copy, table, sizeof(T) * (size_t)count);
    return copy;
}

// Zero is never passed, so callers store 0 once a deadline has been acted on and it fires a single
// time.
bool Passed(uint32_t time) {
    return time && TickAfter(g_Tick.load(), time);
}
} // namespace

TIPLABEL::TIPLABEL(RESPACK* imageBank) : m_ImageBank(imageBank) {}

TIPLABEL::~TIPLABEL() {
    HideTip();
}

// Calling it with no tip up does nothing, so callers need no check of their own. The tip leaves
// the screen's layer and its area is marked dirty before the picture is freed, since the rectangle
// is read from the picture.
void TIPLABEL::HideTip() {
    if (!m_Tip) return;
    if (g_Screen) {
        BLITRECT r = {0, 0, m_Tip->x, m_Tip->y, m_Tip->width, m_Tip->height};
        g_Screen->RemoveObject(m_Tip);
        g_Screen->AddDirtyRect(&r);
    }
    FreePicture(m_Tip);
    m_Tip = nullptr;
}

// `text` is either a real string or an entry number tagged with BUTTON_TIP_ENTRY, which is looked
// up in the first string bank. The old tip goes first, so a null text or a failed lookup leaves no
// tip at all.
void TIPLABEL::ShowTip(const char* text, int x, int y) {
    HideTip();
    if (!text) return;
    uint8_t* entry = nullptr;
    if (IsButtonTipEntry(text)) {
        if (!g_StringBanks[0]) return;
        entry = g_StringBanks[0]->Get((int)((uintptr_t)text & ~(uintptr_t)BUTTON_TIP_ENTRY));
        if (!entry) return;
        text = (const char*)entry;
    }
    PICTURE rendered{};
    rendered.kind = PIC_COLORKEY;
    int made = MakeTextPicture(&rendered, text, 0, m_TipColour);
    // The entry holds the characters being rendered, so it can only go once the text picture is
    // made. It is still null when the caller gave a plain string.
    MemFree(entry);
    if (!made) return;
    int w = rendered.width + 4, h = rendered.height + 4;
    // The four extra pixels each way give the text a margin of two on every side, where the frame
    // is drawn. Bits 8 to 15 of the tip colour are the fill.
    m_Tip = CreatePicture(w, h, (uint8_t)(m_TipColour >> 8));
    if (m_Tip) {
        int16_t corners[4] = {0, 0, (int16_t)(w - 1), (int16_t)(h - 1)};
        DrawPictureFrame(m_Tip, corners, 0, 0);
        BLITRECT r = {0, 0, 2, 2, rendered.width, rendered.height};
        BlitPicture(&rendered, m_Tip, &r);
        if (x + rendered.width > SCREEN_WIDTH) x = SCREEN_WIDTH - rendered.width;
        // The tip goes 30 below the given point, or 30 above it when the text would pass the
        // bottom of the screen. For y 100 and text 16 high, 146 is compared with the screen
        // height, giving y 130 or 70.
        y = y + 30 + rendered.height > SCREEN_HEIGHT ? y - 30 : y + 30;
        m_Tip->x = (int16_t)x;
        m_Tip->y = (int16_t)y;
        UpdatePictureBackup(m_Tip);
        if (g_Screen) {
            g_Screen->SetLayer(kTipLayer, m_Tip, LAYER_VISIBLE);
            BLITRECT d = {0, 0, m_Tip->x, m_Tip->y, m_Tip->width, m_Tip->height};
            g_Screen->AddDirtyRect(&d);
        }
    }
    // The record itself is on the stack, so only its pixel data is released, and this also runs
    // when the tip picture could not be made.
    FreePictureData(&rendered);
}

// Without a target the buttons draw on g_Backdrop0.
BUTTONBASE::BUTTONBASE(int count, const BUTTONITEM* buttons, RESPACK* imageBank, PICTURE* target)
    : TIPLABEL(imageBank), m_Target(target ? target : g_Backdrop0) {
    SetItems(count, buttons);
    m_LastMouseX = -1;
}

BUTTONBASE::~BUTTONBASE() {
    MemFree(m_Items);
    m_Items = nullptr;
}

// The old table is freed before the new one is copied, so `buttons` must not point into the
// current items. Focus, mouse state and tip deadline are dropped because they refer to buttons of
// the old table.
void BUTTONBASE::SetItems(int count, const BUTTONITEM* buttons) {
    MemFree(m_Items);
    m_Items = CopyTable(buttons, count);
    m_Count = m_Items ? count : 0;
    m_Focused = -1;
    m_MouseState = BUTTON_MOUSE_NONE;
    m_TipTime = 0;
}

// The picture is loaded from the bank for each draw and freed again, and a negative number means
// the button has none for that state. `dirty` is false when the caller does not want the area
// reported to the screen.
void BUTTONBASE::DrawItemPicture(int button, int32_t picture, bool dirty) {
    if (picture < 0 || !m_ImageBank || !m_Target || !Valid(button)) return;
    PICTURE* p = LoadPackPicture(m_ImageBank, (uint32_t)picture);
    if (!p) return;
    const BUTTONITEM& b = m_Items[button];
    BLITRECT r = {0, 0, (int16_t)b.drawX, (int16_t)b.drawY, p->width, p->height};
    BlitPicture(p, m_Target, &r);
    if (dirty && g_Screen) g_Screen->AddDirtyRectAt(m_Target, &r);
    FreePicture(p);
}

// An invalid index draws nothing, which lets PollMouse pass m_Focused while it is -1.
void BUTTONBASE::DrawResting(int button) {
    if (!Valid(button)) return;
    const BUTTONITEM& b = m_Items[button];
    DrawItemPicture(button, b.selected ? b.selectedPicture : b.normalPicture, true);
}

void BUTTONBASE::SetItemSelected(int button, uint32_t flag) {
    if (!Valid(button)) return;
    m_Items[button].selected = flag;
    DrawResting(button);
}

// The disabled state is a bit inside hitX, so any code that uses hitX as a coordinate must mask it
// off or skip disabled buttons first. Nothing is redrawn here.
void BUTTONBASE::EnableItem(int button, int enable) {
    if (!Valid(button)) return;
    if (enable)
        m_Items[button].hitX &= ~BUTTON_DISABLED;
    else
        m_Items[button].hitX |= BUTTON_DISABLED;
}

void BUTTONBASE::SetItemCallback(int button, BUTTONCALLBACK callback, void* argument) {
    if (!Valid(button)) return;
    m_Items[button].callback = callback;
    m_Items[button].callbackArgument = argument;
}

// Returns the object so that calls can be chained; a negative effect number means silence.
BUTTONBASE* BUTTONBASE::SetClickSound(int32_t effect) {
    m_ClickSound = effect;
    return this;
}

BUTTONBASE* BUTTONBASE::SetHoverSound(int32_t effect) {
    m_HoverSound = effect;
    return this;
}

void BUTTONBASE::Play(int32_t effect) const {
    if (effect >= 0) PlaySoundEffect((uint32_t)effect);
}

// `from` needs at least m_Count records and may be m_Items itself, as in the panel's constructor,
// because each record is read before it is written. A button at 40 moved by 100 ends at 140 with
// its disabled bit as it was.
void BUTTONBASE::MoveHitRects(const BUTTONITEM* from, int dx, int dy) {
    for (int i = 0; i < m_Count; ++i) {
        // The disabled bit is the button's own, whatever the positions come from.
        uint32_t disabled = m_Items[i].hitX & BUTTON_DISABLED;
        m_Items[i].hitX = disabled | ((from[i].hitX + (uint32_t)dx) & ~BUTTON_DISABLED);
        m_Items[i].hitY = from[i].hitY + dy;
    }
}

// Measured from the focused button rather than the one under the pointer. After a press on a
// button at x 100 and a release at x 90 over a neighbour, m_InsideX is -10.
void BUTTONBASE::StoreInside(const MOUSESTATE& mouse) {
    if (!Valid(m_Focused)) return;
    m_InsideX = mouse.x - (int32_t)(m_Items[m_Focused].hitX & ~BUTTON_DISABLED);
    m_InsideY = mouse.y - m_Items[m_Focused].hitY;
}

// Runs the mouse through four states: none, over, left held and right held. It normally returns
// the button under the pointer or -1, but a left press and its release return the focused button.
// While button 2 is held and the pointer is over button 5 the result is 5, and on release it is 2.
int BUTTONBASE::PollMouse() {
    MOUSESTATE mouse;
    MouseReadAndClear(&mouse);
    m_ClickCode = mouse.buttons;
    m_MouseX = mouse.x;
    m_MouseY = mouse.y;
    int hit = -1;
    // The first enabled button in table order wins where rectangles overlap.
    for (int i = 0; i < m_Count && hit < 0; ++i) {
        const BUTTONITEM& b = m_Items[i];
        if (b.hitX & BUTTON_DISABLED) continue;
        // Unsigned comparisons: a pointer left of or above the button is far past its edge.
        uint32_t dx = (uint32_t)mouse.x - b.hitX, dy = (uint32_t)(mouse.y - b.hitY);
        // Both edges count as inside: a button at 100 with width 20 takes x 100 to 120.
        if (dx <= (uint32_t)b.width && dy <= (uint32_t)b.height) hit = i;
    }
    // Off every button, a held press is forgotten, so letting go out here chooses nothing. The
    // focused button must be redrawn before m_Focused becomes -1, or its highlight would stay.
    if (hit < 0) {
        m_TipTime = 0;
        m_LastHovered = -1;
        HideTip();
        ClearMouseClick();
        DrawResting(m_Focused);
        m_MouseState = BUTTON_MOUSE_NONE;
        m_Focused = -1;
        return -1;
    }
    const BUTTONITEM& b = m_Items[hit];
    m_InsideX = mouse.x - (int32_t)b.hitX;
    m_InsideY = mouse.y - b.hitY;
    switch (m_MouseState) {
    case BUTTON_MOUSE_NONE:
        // Restarted on each poll in this state, so the tip delay runs from the moment the button
        // is really taken over, not from a pass with a mouse button held.
        m_TipTime = g_Tick + kTipDelay;
        m_TipEndTime = 0;
        if (mouse.buttons == 0) {
            if (m_Focused != hit) DrawResting(m_Focused);
            DrawItemPicture(hit, b.highlightPicture, true);
            m_Focused = hit;
            m_MouseState = BUTTON_MOUSE_OVER;
            m_LastMouseX = mouse.x;
            m_LastMouseY = mouse.y;
        }
        break;
    case BUTTON_MOUSE_OVER:
        // m_LastHovered keeps the sound to once per button entered; leaving all buttons resets it,
        // so coming back plays it again.
        if (hit != m_LastHovered) {
            m_LastHovered = hit;
            Play(m_HoverSound);
        }
        if (Passed(m_TipTime)) {
            m_TipTime = 0;
            m_TipEndTime = g_Tick + kTipLife;
            ShowTip(b.tip, mouse.x, mouse.y);
        }
        if (Passed(m_TipEndTime)) {
            m_TipEndTime = 0;
            HideTip();
        }
        if (mouse.x != m_LastMouseX || mouse.y != m_LastMouseY) {
            m_LastMouseX = mouse.x;
            m_LastMouseY = mouse.y;
            // Movement postpones only a tip still waiting. Entered at tick 1000, it is due at
            // 1072; a move at 1050 makes that 1122. Once it has shown, m_TipTime is 0 and movement
            // no longer matters.
            if (m_TipTime) m_TipTime = g_Tick + kTipDelay;
        }
        if (hit != m_Focused) {
            // The pointer has just moved onto another button: it is taken over next frame, once
            // no mouse button is down, and a button pressed on the way never presses the one
            // it left.
            m_MouseState = BUTTON_MOUSE_NONE;
        } else if (mouse.buttons == 1) {
            // The comparison is with exactly 1, so two buttons down together start neither kind of
            // press. m_ClickCode still holds the raw mouse buttons here, which tells the press
            // from the later choice.
            m_MouseState = BUTTON_MOUSE_LEFT;
            StoreInside(mouse);
            Play(m_ClickSound);
            return m_Focused;
        } else if (mouse.buttons == 2) {
            Play(m_ClickSound);
            m_MouseState = BUTTON_MOUSE_RIGHT;
        }
        break;
    case BUTTON_MOUSE_LEFT:
        if (mouse.buttons == 0) {
            // The button pressed is chosen even when the pointer is let go over another one.
            m_ClickCode = BUTTON_CLICK_CHOSEN;
            // Going back to the none state makes the next poll take over whichever button is then
            // under the pointer and restore the pressed one if they differ.
            m_MouseState = BUTTON_MOUSE_NONE;
            StoreInside(mouse);
            return m_Focused;
        }
        break;
    case BUTTON_MOUSE_RIGHT:
        if (mouse.buttons == 0) m_MouseState = BUTTON_MOUSE_NONE;
        break;
    }
    return hit;
}

// Copies the shared state only; `button` and `newDirections` are left for the Poll methods to set.
void BUTTONBASE::FillPoll(BUTTONPOLL* out) const {
    if (!out) return;
    out->mouseState = m_MouseState;
    out->clickCode = m_ClickCode;
    out->insideX = m_InsideX;
    out->insideY = m_InsideY;
    out->mouseX = m_MouseX;
    out->mouseY = m_MouseY;
}

int BUTTONBASE::Poll(BUTTONPOLL* out) {
    int r = PollMouse();
    if (out) {
        out->button = r;
        FillPoll(out);
    }
    return r;
}

BUTTONPANEL::BUTTONPANEL(int count, const BUTTONITEM* buttons, int focused, CONTROLLER* controller,
                         RESPACK* imageBank, PICTURE* target)
    : BUTTONBASE(count, buttons, imageBank, target), m_Controller(controller) {
    // A second copy keeps the caller's positions, relative to the target, while m_Items is moved
    // to screen positions below. It uses m_Count, which is 0 if the base class could not copy the
    // table.
    m_Original = CopyTable(buttons, m_Count);
    m_OriginalCount = m_Original ? m_Count : 0;
    // Tests the argument and not m_Target: with the fallback backdrop nothing is moved and no
    // background is kept, so focus animations do not run.
    if (target) {
        MoveHitRects(m_Items, target->x, target->y);
        m_Background = CreatePicture(target->width, target->height, 255);
        if (m_Background) {
            CopyPicture(m_Background, target);
            UpdatePictureBackup(m_Background);
        }
    }
    // Must follow the base constructor, whose SetItems call clears both the focus and the tip
    // deadline.
    m_Focused = focused;
    m_TipTime = g_Tick + kTipDelay;
}

// Only the panel's own copies go here; the target, the controller and the image bank stay with
// their owners.
BUTTONPANEL::~BUTTONPANEL() {
    MemFree(m_Original);
    MemFree(m_Anims);
    MemFree(m_Nav);
    FreePicture(m_Background);
}

void BUTTONPANEL::UpdateHitRects() {
    // Buttons replaced since the copy was taken have no positions of the caller's to start from.
    if (!m_Original || !m_Target || m_OriginalCount != m_Count) return;
    // Starting from the untouched copy keeps repeated calls from adding up: a button at 10 with
    // the target moved from 100 to 150 lands at 160, not at 260.
    MoveHitRects(m_Original, m_Target->x, m_Target->y);
}

void BUTTONPANEL::SetDrawCallback(void (*callback)(void*), void* argument) {
    m_DrawCallback = callback;
    m_DrawArgument = argument;
}

// Record i belongs to button i, and buttons past the count are drawn without animation. The copy
// holds the running picture and countdown, so the caller's table is not changed by playing.
int BUTTONPANEL::SetFocusAnimations(int count, const FOCUSANIM* anims) {
    MemFree(m_Anims);
    m_Anims = CopyTable(anims, count);
    m_AnimCount = m_Anims ? count : 0;
    return 1;
}

// While a table is set it replaces the search by distance in FindTarget altogether.
void BUTTONPANEL::SetNavigationTable(int count, const NAVRECORD* records) {
    MemFree(m_Nav);
    m_Nav = CopyTable(records, count);
    m_NavCount = m_Nav ? count : 0;
}

void BUTTONPANEL::SetItemNavigation(int button, const NAVRECORD* record) {
    if (!m_Nav || button < 0 || button >= m_NavCount || !record) return;
    m_Nav[button] = *record;
}

// The order builds the picture from the back: saved background, the draw callback, then each
// button. Focus takes precedence over the selected flag, so a button with both uses its
// selectedPicture.
void BUTTONPANEL::Draw() {
    if (m_Background && m_Target) CopyPicture(m_Target, m_Background);
    if (m_DrawCallback) m_DrawCallback(m_DrawArgument);
    for (int i = 0; i < m_Count; ++i) {
        const BUTTONITEM& b = m_Items[i];
        int32_t code = i == m_Focused ? BUTTON_EV_DRAWN_FOCUSED
                       : b.selected   ? BUTTON_EV_DRAWN_HIGHLIGHT
                                      : BUTTON_EV_DRAWN_NORMAL;
        int32_t pic = code == BUTTON_EV_DRAWN_FOCUSED     ? b.selectedPicture
                      : code == BUTTON_EV_DRAWN_HIGHLIGHT ? b.highlightPicture
                                                          : b.normalPicture;
        DrawItemPicture(i, pic, true);
        // Called after the button's picture is drawn, so what the callback draws lies on top of
        // it; its result is ignored.
        if (b.callback) {
            BUTTONEVENT ev{};
            ev.x = b.drawX;
            ev.y = b.drawY;
            ev.code = code;
            ev.target = m_Target;
            b.callback(b.callbackArgument, &ev);
        }
    }
}

// The selected flags and the focus are set before Draw because it picks the pictures from them.
// The first tip then waits 288 ticks, four times the usual delay.
void BUTTONPANEL::Reset(int focused) {
    for (int i = 0; i < m_Count; ++i)
        m_Items[i].selected = 0;
    m_ClickCode = 0;
    m_Focused = focused;
    m_TipTime = g_Tick + kResetTipDelay;
    m_TipEndTime = 0;
    HideTip();
    Draw();
}

// Needs the saved background, which wipes the previous frame's pictures before the new ones go
// down. Neither the draw callback nor the button callbacks run on this path.
void BUTTONPANEL::StepFocusAnimations() {
    if (!m_Anims || !m_Background || !m_Target) return;
    CopyPicture(m_Target, m_Background);
    DrawFocusFrame();
}

void BUTTONPANEL::DrawFocusFrame() {
    for (int i = 0; i < m_Count; ++i) {
        const BUTTONITEM& b = m_Items[i];
        int32_t pic;
        if (i < m_AnimCount && i == m_Focused) {
            // Each picture stays delay + 1 frames.
            FOCUSANIM& a = m_Anims[i];
            // The picture is taken before the step, so the current one is shown on the frame that
            // advances it. With first 10, last 12 and delay 2, the panel shows 10 three times,
            // then 11 and 12 likewise, then 10 again.
            pic = a.current;
            if (a.countdown == 0) {
                a.countdown = a.delay;
                a.current = a.current + 1 > a.last ? a.first : a.current + 1;
            } else {
                --a.countdown;
            }
        } else {
            if (i < m_AnimCount) {
                // Rewinding an unfocused button makes its animation start from the first picture,
                // with a full delay, when focus arrives.
                m_Anims[i].current = m_Anims[i].first;
                m_Anims[i].countdown = m_Anims[i].delay;
            }
            pic = b.selected ? b.highlightPicture : b.normalPicture;
        }
        DrawItemPicture(i, pic, false);
    }
}

// A button without a callback, or an invalid index, answers 1, which ControllerStep reads as
// permission to move. The position and target stay zero for a chosen event.
int BUTTONPANEL::CallBack(int button, int32_t code, uint32_t d, uint32_t nd, uint32_t b,
                          uint32_t nb, int32_t previous) {
    if (!Valid(button) || !m_Items[button].callback) return 1;
    BUTTONEVENT ev{};
    ev.previous = previous;
    ev.directions = d;
    ev.newDirections = nd;
    ev.buttons = b;
    ev.newButtons = nb;
    ev.code = code;
    if (code != BUTTON_EV_CHOSEN) {
        ev.x = m_Items[button].drawX;
        ev.y = m_Items[button].drawY;
        ev.target = m_Target;
    }
    return m_Items[button].callback(m_Items[button].callbackArgument, &ev);
}

// Returns the button that focus should move to, or -1 to stay. The navigation table decides when
// there is one; otherwise it is the nearest enabled button lying ahead.
int32_t BUTTONPANEL::FindTarget(uint32_t direction) const {
    if (direction != PAD_UP && direction != PAD_DOWN && direction != PAD_LEFT &&
        direction != PAD_RIGHT)
        return -1; // two directions together move nothing
    if (!Valid(m_Focused)) return -1;
    if (m_Nav) {
        if (m_Focused >= m_NavCount) return -1;
        const NAVRECORD& n = m_Nav[m_Focused];
        int32_t t = direction == PAD_UP     ? n.up
                    : direction == PAD_DOWN ? n.down
                    : direction == PAD_LEFT ? n.left
                                            : n.right;
        // A navigation entry may name a disabled button, but never one that does not exist.
        return Valid(t) && t != m_Focused ? t : -1;
    }
    // The distances are measured from the focused button's position without its disabled bit.
    int64_t fx = (int32_t)(m_Items[m_Focused].hitX & ~BUTTON_DISABLED);
    int64_t fy = m_Items[m_Focused].hitY;
    // This is a squared distance, so buttons 1000 or more pixels away are not found. The
    // comparison is strict, so the earlier of two equally near buttons wins.
    int64_t best = 1000000;
    int32_t found = -1;
    for (int i = 0; i < m_Count; ++i) {
        if (i == m_Focused || (m_Items[i].hitX & BUTTON_DISABLED)) continue;
        int64_t x = (int32_t)m_Items[i].hitX, y = m_Items[i].hitY;
        // Only the axis of the direction is tested. Going right from (100, 100), a button at (101,
        // 150) scores 2501 and beats one straight ahead at (160, 100), which scores 3600.
        bool ahead = direction == PAD_UP     ? y < fy
                     : direction == PAD_DOWN ? y > fy
                     : direction == PAD_LEFT ? x < fx
                                             : x > fx;
        if (!ahead) continue;
        int64_t d = (x - fx) * (x - fx) + (y - fy) * (y - fy);
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

// `d` holds the directions held down and `nd` those newly pressed. Without a controller all stay
// 0, but tips still come and go.
int BUTTONPANEL::ControllerStep() {
    uint32_t nd = 0, nb = 0;
    uint32_t d = m_Controller ? m_Controller->GetDirectionsEx(&nd) : 0;
    uint32_t b = m_Controller ? m_Controller->GetButtonsEx(&nb) : 0;
    if (Passed(m_TipTime)) {
        m_TipTime = 0;
        m_TipEndTime = g_Tick + kTipLife;
        // ShowTip adds 30 to y, so subtracting 50 puts the tip 20 above the button: hitY 200
        // becomes 150, then 180.
        if (Valid(m_Focused))
            ShowTip(m_Items[m_Focused].tip, (int32_t)(m_Items[m_Focused].hitX & ~BUTTON_DISABLED),
                    m_Items[m_Focused].hitY - 50);
    }
    if (Passed(m_TipEndTime)) {
        m_TipEndTime = 0;
        HideTip();
    }
    m_ClickCode = 0;
    if (nd || d) {
        // The callback hears of held directions too, but focus moves only on a new one, and a
        // result of 0 forbids the move.
        int allowed = CallBack(m_Focused, BUTTON_EV_DIRECTION, d, nd, b, nb);
        if (allowed && nd) {
            int32_t t = FindTarget(nd);
            if (t >= 0) {
                Play(m_HoverSound);
                HideTip();
                m_TipTime = g_Tick + kTipDelay;
                // Sent while m_Focused is still the old button; the matching focus-in event
                // follows the change and goes to the new one.
                CallBack(m_Focused, BUTTON_EV_FOCUS_OUT, d, nd, b, nb);
                int32_t previous = m_Focused;
                m_Focused = t;
                // The use-tool menu reads which button the focus came from.
                CallBack(m_Focused, BUTTON_EV_FOCUS_IN, d, nd, b, nb, previous);
            }
        }
        // With animations set, StepFocusAnimations already redraws the buttons on each poll.
        if (d && !m_Anims) Draw();
    }
    // Handled after the directions, so a move and a press in the same poll choose the newly
    // focused button.
    if (nb & PAD_BUTTON1) {
        Play(m_ClickSound);
        CallBack(m_Focused, BUTTON_EV_CHOSEN, d, nd, b, nb);
        m_ClickCode = BUTTON_CLICK_CHOSEN;
    }
    return m_Focused;
}

int BUTTONPANEL::Poll(BUTTONPOLL* out) {
    // Runs before input is read, so a focus change made in this poll reaches the animated pictures
    // in the next.
    StepFocusAnimations();
    int r;
    if (m_Controller && m_Controller->IsPointer())
        r = PollMouse();
    else
        r = ControllerStep();
    if (out) {
        out->button = r;
        FillPoll(out);
        uint32_t nd = 0;
        if (m_Controller) m_Controller->GetDirectionsEx(&nd);
        out->newDirections = nd;
    }
    return r;
}
