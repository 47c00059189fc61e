// The square chooser: a cursor over the board moved by a controller or the mouse, the accepted
// or refused diamond on the square under it, edge scrolling, and confirming with button 1; also
// the picking of the square and layer under a screen point.
#include <cmath>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/controller.h"
#include "engine/marker_wait.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"

namespace {
enum : uint32_t {
    CHOOSER_OPEN = 5,
    CHOOSER_IDLE = 3,
    CHOOSER_CLOSE = 4,
    SOUND_CONFIRMED = 73,
    SOUND_REFUSED = 75,
    CURSOR_LAYER = LAYER_SPRITE | LAYER_ADVANCE_BEFORE,
    CURSOR_STEP = 10,
    REPEAT_FIRST = 20, // frames before button 2 first scrolls with a held direction
    REPEAT_NEXT = 4,   // and then every fifth frame
};

// Only one chooser runs at a time.
struct CHOOSERSTATE {
    int32_t cx = 320, cy = 240; // the cursor point on the screen
    // The defaults agree with each other: for the point 320, 240 SquareUnder computes 840 / 80 =
    // 10.5 and 200 / 80 = 2.5, so square 10, 2. BeginChoosing sets the same four numbers, so a
    // change here has to be made there as well.
    int32_t fx = 10, fy = 2;    // the square under it, from the view origin
    MAPOBJ* cursor = nullptr;
    bool animating = false;
    bool closing = false;
    MARKERWAIT wait; // for the end of the running opening or closing
    int32_t repeat = 0;
};
CHOOSERSTATE s_Chooser;

void DropCursor() {
    if (!s_Chooser.cursor) return;
    // The object leaves the screen before it is deleted, so that no layer is left with a pointer
    // to freed memory.
    if (g_Screen) g_Screen->RemoveObject(s_Chooser.cursor);
    delete s_Chooser.cursor;
    s_Chooser.cursor = nullptr;
}

// Puts a new object in place of the current cursor, so a pointer taken earlier from
// GetChooserCursor is dead afterwards.
void MakeCursor(uint32_t animation) {
    DropCursor();
    s_Chooser.cursor =
        new MAPOBJ(g_InterfacePack, g_Sprite1Pack, animation, g_Backdrop1, ANIM_FLAG_KEEP);
    s_Chooser.cursor->SetPosition(s_Chooser.cx - 40, s_Chooser.cy - 20);
    if (g_Screen) g_Screen->SetLayer(-1, s_Chooser.cursor, CURSOR_LAYER);
}

// The integer part, one less for a negative quotient (so -1.0 gives -2, as the cursor's
// squares have always been counted).
int32_t SquareOf(double q) {
    int32_t i = (int32_t)q;
    return q < 0 ? i - 1 : i;
}

// Squares are diamonds 80 wide and 40 high, square 0, 0 centred on the screen's corner. A step in
// `fx` goes 40 right and 20 down, a step in `fy` 40 left and 20 down. The 40 added to both sums is
// half a square, so that rounding down finds the diamond around the point.
void SquareUnder(int32_t x, int32_t y, int32_t* fx, int32_t* fy) {
    *fx = SquareOf((x + 40 + 2.0 * y) / 80.0);
    *fy = SquareOf((2.0 * y + 40 - x) / 80.0);
}

void Scroll(BOARDMAP* board, bool up, bool down, bool left, bool right) {
    if (up) board->ScrollUp();
    if (down) board->ScrollDown();
    if (left) board->ScrollLeft();
    if (right) board->ScrollRight();
}
} // namespace

PICTURE* BOARDMAP::ChooserMarker(int refused) const {
    return (uint32_t)refused < m_OverlayCount ? m_Overlays[refused] : nullptr;
}

// Asks `accept` about the board square, which is the view origin plus the cursor's square; without
// a routine the square counts as accepted. Marker 0 shows when it is accepted and marker 1 when it
// is not, the other one being hidden.
void BOARDMAP::PlaceChooserMarkers(SQUAREACCEPT accept, uintptr_t user) {
    int32_t ox, oy;
    GetViewOrigin(&ox, &oy);
    int accepted = accept ? accept(ox + s_Chooser.fx, oy + s_Chooser.fy, user) : 1;
    for (int i = 0; i < 2; ++i) {
        PICTURE* marker = ChooserMarker(i);
        if (!marker) continue;
        // The reverse of SquareUnder, giving the top left corner of the diamond: square 10, 2 goes
        // to 40 * 8 - 40 = 280 and 20 * 12 - 20 = 220.
        marker->x = (int16_t)(40 * (s_Chooser.fx - s_Chooser.fy) - 40);
        marker->y = (int16_t)(20 * (s_Chooser.fx + s_Chooser.fy) - 20);
        if (g_Screen) g_Screen->ShowObject(marker, (i == 0) == (accepted != 0));
    }
}

// Flag 1 opens the chooser and flag 2 closes it, both returning 0; a call with neither steps the
// running animation or reads the controller. Such a call returns 1 for a confirmed square, with
// `x` and `y` set, and also when the closing animation is over, with both untouched.
int BOARDMAP::ChooseSquare(CONTROLLER* controller, int32_t* x, int32_t* y, uint32_t flags,
                           SQUAREACCEPT accept, uintptr_t user) {
    if (flags & 1) return BeginChoosing(controller, accept, user);
    if (flags & 2) return EndChoosing(controller);
    if (s_Chooser.animating) return StepChooserAnimation();
    if (!controller) return 0;
    uint32_t newDirections = 0, newButtons = 0;
    uint32_t directions = controller->GetDirectionsEx(&newDirections);
    uint32_t buttons = controller->GetButtonsEx(&newButtons);
    bool moved = false;
    if (controller->IsPointer()) {
        MovePointer(controller);
        moved = true;
        // At an edge the call ends after scrolling, so the square, the markers and the buttons
        // wait until the pointer has left the edge.
        if (s_Chooser.cx == 0 || s_Chooser.cx == g_ScreenWidth - 1 || s_Chooser.cy == 0 ||
            s_Chooser.cy == g_ScreenHeight - 1) {
            Scroll(this, s_Chooser.cy == 0, s_Chooser.cy == g_ScreenHeight - 1, s_Chooser.cx == 0,
                   s_Chooser.cx == g_ScreenWidth - 1);
            return 0;
        }
    } else {
        bool move;
        if (newDirections) {
            s_Chooser.repeat = REPEAT_FIRST;
            move = !buttons;
        } else {
            // The countdown comes before ChooserButtons tests the counter in the same call: a 4
            // set by one scroll is 0 again on the fourth call after it.
            if (s_Chooser.repeat > 0) --s_Chooser.repeat;
            move = directions && !buttons;
        }
        // Any held button keeps the cursor still, which frees the directions for scrolling with
        // button 2.
        if (move) {
            if (!MovePad(directions)) return 0; // the view scrolled instead
            moved = true;
        }
    }
    if (moved) UpdateChooserSquare(accept, user);
    return ChooserButtons(directions, buttons, newButtons, x, y, accept, user);
}

// The point and the square are set first because MakeCursor and PlaceChooserMarkers read them.
// Controller input is ignored until the opening animation is over.
int BOARDMAP::BeginChoosing(CONTROLLER* controller, SQUAREACCEPT accept, uintptr_t user) {
    s_Chooser.cx = 320;
    s_Chooser.cy = 240;
    s_Chooser.fx = 10;
    s_Chooser.fy = 2;
    for (int i = 0; i < 2; ++i)
        if (g_Screen && ChooserMarker(i)) g_Screen->SetLayer(-1, ChooserMarker(i), 0);
    MakeCursor(CHOOSER_OPEN);
    PlaceChooserMarkers(accept, user);
    if (controller && controller->GetKind() == CTRL_MOUSE)
        static_cast<MOUSECONTROLLER*>(controller)->SetPointerMode(1);
    s_Chooser.animating = true;
    s_Chooser.closing = false;
    s_Chooser.wait.Restart();
    s_Chooser.repeat = 0;
    return 0;
}

// The markers go at once, but the cursor stays to play its closing animation and is deleted by
// StepChooserAnimation. The caller therefore has to go on calling ChooseSquare until it returns 1.
int BOARDMAP::EndChoosing(CONTROLLER* controller) {
    for (int i = 0; i < 2; ++i)
        if (g_Screen && ChooserMarker(i)) g_Screen->RemoveObject(ChooserMarker(i));
    MakeCursor(CHOOSER_CLOSE);
    s_Chooser.animating = true;
    s_Chooser.closing = true;
    s_Chooser.wait.Restart();
    if (controller && controller->GetKind() == CTRL_MOUSE)
        static_cast<MOUSECONTROLLER*>(controller)->SetPointerMode(0);
    return 0;
}

int BOARDMAP::StepChooserAnimation() {
    // An animation that never ends (its marker missing) is taken as ended when the wait runs out.
    if (!s_Chooser.wait.Over(s_Chooser.cursor)) return 0;
    s_Chooser.animating = false;
    // The call that ends the opening only swaps in the idle cursor; input is read from the next
    // call on.
    if (!s_Chooser.closing) {
        MakeCursor(CHOOSER_IDLE);
        return 0;
    }
    DropCursor();
    return 1;
}

void BOARDMAP::MovePointer(CONTROLLER* controller) {
    if (controller->GetKind() != CTRL_MOUSE) return;
    int32_t mx = s_Chooser.cx, my = s_Chooser.cy;
    static_cast<MOUSECONTROLLER*>(controller)->ReadCursor(&mx, &my);
    s_Chooser.cx = mx;
    s_Chooser.cy = my;
}

// Moves the point 10 pixels for each held direction, or scrolls the view in those directions whose
// limit is reached. Returns 0 if anything scrolled, even when the other axis moved: with up and
// right held at `cy` 0, `cx` gains 10 while the view scrolls up.
int BOARDMAP::MovePad(uint32_t directions) {
    bool up = false, down = false, left = false, right = false;
    if (directions & PAD_UP) {
        if (s_Chooser.cy > 0)
            s_Chooser.cy -= CURSOR_STEP;
        else
            up = true;
    }
    if (directions & PAD_DOWN) {
        if (s_Chooser.cy < 480)
            s_Chooser.cy += CURSOR_STEP;
        else
            down = true;
    }
    if (directions & PAD_LEFT) {
        if (s_Chooser.cx > 0)
            s_Chooser.cx -= CURSOR_STEP;
        else
            left = true;
    }
    if (directions & PAD_RIGHT) {
        if (s_Chooser.cx < 640)
            s_Chooser.cx += CURSOR_STEP;
        else
            right = true;
    }
    if (!(up || down || left || right)) return 1;
    Scroll(this, up, down, left, right);
    return 0;
}

void BOARDMAP::UpdateChooserSquare(SQUAREACCEPT accept, uintptr_t user) {
    SquareUnder(s_Chooser.cx, s_Chooser.cy, &s_Chooser.fx, &s_Chooser.fy);
    PlaceChooserMarkers(accept, user);
    if (s_Chooser.cursor) s_Chooser.cursor->SetPosition(s_Chooser.cx - 40, s_Chooser.cy - 20);
}

int BOARDMAP::ChooserButtons(uint32_t directions, uint32_t buttons, uint32_t newButtons, int32_t* x,
                             int32_t* y, SQUAREACCEPT accept, uintptr_t user) {
    int32_t ox, oy;
    GetViewOrigin(&ox, &oy);
    int32_t sx = ox + s_Chooser.fx, sy = oy + s_Chooser.fy;
    // The whole word is compared, so button 1 confirms only if no other button went down in the
    // same call. `accept` is asked afresh, with the view origin as it is now.
    if (newButtons == PAD_BUTTON1) {
        if (accept && !accept(sx, sy, user)) {
            PlaySoundEffect(SOUND_REFUSED);
            return 0;
        }
        *x = sx;
        *y = sy;
        PlaySoundEffect(SOUND_CONFIRMED);
        return 1;
    }
    // The counter also runs down while the cursor moves, so pressing button 2 after a direction
    // has been held for 20 calls scrolls at once.
    if (buttons == PAD_BUTTON2 && directions && s_Chooser.repeat == 0) {
        // Button 2 held: the view scrolls under a cursor that stays where it is.
        s_Chooser.repeat = REPEAT_NEXT;
        Scroll(this, directions & PAD_UP, directions & PAD_DOWN, directions & PAD_LEFT,
               directions & PAD_RIGHT);
    }
    return 0;
}

void BOARDMAP::GetChooserState(int32_t* cx, int32_t* cy, int32_t* fx, int32_t* fy) {
    *cx = s_Chooser.cx;
    *cy = s_Chooser.cy;
    *fx = s_Chooser.fx;
    *fy = s_Chooser.fy;
}

MAPOBJ* BOARDMAP::GetChooserCursor() {
    return s_Chooser.cursor;
}

void BOARDMAP::ResetChooser() {
    // The cursor has to go before the state is overwritten, or its only pointer here would be
    // lost.
    DropCursor();
    s_Chooser = {};
    if (!g_Map || !g_Screen) return;
    for (int i = 0; i < 2; ++i)
        if (g_Map->ChooserMarker(i)) g_Screen->RemoveObject(g_Map->ChooserMarker(i));
}

// Finds the highest walkway drawn under a screen point. The outputs are filled in even when it
// returns 0: they then hold the ground square, possibly off the board, and layer 0.
int BOARDMAP::PickSquareAt(int32_t* x, int32_t* y, int32_t* layer, int32_t px, int32_t py) const {
    int32_t ox, oy;
    GetViewOrigin(&ox, &oy);
    int32_t a0, b0, a1, b1;
    SquareUnder(px, py, &a0, &b0);
    // Odd layers are looked up 20 pixels lower: with the origin at 0, 0 the point 320, 240 tests
    // square 10, 2 on layer 0, then 11, 3 on layers 1 and 2, and 12, 4 on layer 3.
    SquareUnder(px, py + 20, &a1, &b1);
    int32_t x0 = ox + a0, y0 = oy + b0;
    *x = x0;
    *y = y0;
    *layer = 0;
    if (px < 0 || py < 0 || !m_Grid || x0 < 0 || y0 < 0 || x0 >= (int32_t)m_Grid->width ||
        y0 >= (int32_t)m_Grid->height)
        return 0;
    int found = 0;
    for (uint32_t l = 0; l < m_Grid->layerCount; ++l) {
        // Even layers from the first start, odd ones from the second, a square down the
        // diagonal every two layers.
        int32_t sx = (l & 1 ? ox + a1 : x0) + (int32_t)(l / 2);
        int32_t sy = (l & 1 ? oy + b1 : y0) + (int32_t)(l / 2);
        // Neither coordinate gets smaller from one layer to the next, so once a square is past the
        // far edge the layers above it are too.
        if (sx < 0 || sy < 0 || sx >= (int32_t)m_Grid->width || sy >= (int32_t)m_Grid->height)
            break;
        const MAPCELL* cell = GetLayerCell((uint32_t)sx, (uint32_t)sy, l);
        // The loop goes on after a hit, so that a higher walkway replaces a lower one.
        if (cell->flags & CELL_WALKWAY) {
            *x = sx;
            *y = sy;
            *layer = (int32_t)l;
            found = 1;
        }
    }
    return found;
}
