// The other-player chooser: a banner that drops in, the three other seats' faces (greyed where
// they may not be chosen) with their seat badges, a cursor moved across them and a confirming
// animation; and the test of whom a player may aim a tool at.
#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/marker_wait.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "players/player.h"
#include "rules/tool_obj.h"

namespace {
enum : uint32_t {
    BANNER_ANIMATION = 15,
    CONFIRM_ANIMATION = 16,
    CURSOR_ANIMATION = 17,
    SPRITE_LAYER = LAYER_SPRITE | LAYER_ADVANCE_BEFORE,
    FACE_PICTURE = 304, // + character id; greyed from 311
    // The greyed faces start seven above the plain ones, so character ids 0 to 6 keep the two
    // ranges apart: character 3 shows picture 307 when selectable and 314 when greyed.
    GREYED_FACE_PICTURE = 311,
    BADGE_PICTURE = 705, // + seat
    MARKER_BANNER_IN = 111,
    SOUND_REFUSED = 75,
    SOUND_MOVED = 76,
    SOUND_CHOSEN = 82,
    HOLD_DELAY = 100,
    CANDIDATES = 3,
    SHIELD_TOOL = 27, // its holder may not aim at the player who put it on
};

enum : int32_t {
    FACE_X = 146,
    FACE_STEP = 95,
    FACE_Y = 145,
    BADGE_OFFSET = 15,
    CURSOR_Y = 180,
    BANNER_Y = 111,
};

enum : uint32_t { STEP_BANNER_IN, STEP_CHOOSING, STEP_CONFIRMING, STEP_BANNER_OUT };

// One chooser runs at a time.
struct TARGETCHOOSER {
    ANIMSEQ* banner = nullptr;
    ANIMSEQ* cursor = nullptr;
    ANIMSEQ* confirm = nullptr;
    PICTURE* faces[CANDIDATES] = {};
    PICTURE* badges[CANDIDATES] = {};
    // Entry k of the five arrays belongs to one seat and one column on the screen; null here for
    // an empty seat.
    PLAYER* candidates[CANDIDATES] = {};
    bool selectable[CANDIDATES] = {};
    // The column under the cursor, 0 to 2; Choose tests the bounds before it lets MoveCursor
    // change it.
    int32_t index = 0;
    uint32_t step = STEP_BANNER_IN;
    MARKERWAIT wait; // for the current step's marker; one that never comes is taken as come
};
TARGETCHOOSER s_Chooser;

ANIMSEQ* MakeSprite(uint32_t animation, int32_t x, int32_t y, bool shown) {
    ANIMSEQ* a = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, (int)animation, g_Backdrop1, 0);
    a->SetPosition(x, y);
    if (g_Screen) {
        g_Screen->SetLayer(-1, a, SPRITE_LAYER);
        g_Screen->ShowObject(a, shown);
    }
    return a;
}

// Pictures start hidden and appear together through ShowCandidates once the banner is in. Null
// without the pack or the picture, which the show and drop helpers accept.
PICTURE* MakePicture(uint32_t id, int32_t x, int32_t y) {
    PICTURE* p = g_Sprite2Pack ? LoadPackPicture(g_Sprite2Pack, id) : nullptr;
    if (!p) return nullptr;
    p->x = (int16_t)x;
    p->y = (int16_t)y;
    if (g_Screen) {
        g_Screen->SetLayer(-1, p, 0);
        g_Screen->ShowObject(p, 0);
    }
    return p;
}

// The screen has to let go of the object before it is deleted, or it would keep a pointer to freed
// memory.
void DropSprite(ANIMSEQ** a) {
    if (*a && g_Screen) g_Screen->RemoveObject(*a);
    delete *a;
    *a = nullptr;
}

void DropPicture(PICTURE** p) {
    if (*p && g_Screen) g_Screen->RemoveObject(*p);
    FreePicture(*p);
    *p = nullptr;
}

void ShowSprite(ANIMSEQ* a, int on) {
    if (a && g_Screen) g_Screen->ShowObject(a, on);
}

void ShowCandidates(int on) {
    if (!g_Screen) return;
    for (uint32_t k = 0; k < CANDIDATES; ++k) {
        if (s_Chooser.faces[k]) g_Screen->ShowObject(s_Chooser.faces[k], on);
        if (s_Chooser.badges[k]) g_Screen->ShowObject(s_Chooser.badges[k], on);
    }
}

void Hold(ANIMSEQ* a, int32_t delay) {
    if (a) a->SetDelay(delay);
}

// Whether the animation has raised the marker (or the wait for it has run out).
bool Reached(ANIMSEQ* a, uint32_t marker) {
    return s_Chooser.wait.Over(a, marker);
}

// Steps change through here so that each one starts its marker wait afresh instead of inheriting
// the time the last one used up.
void NextStep(uint32_t step) {
    s_Chooser.step = step;
    s_Chooser.wait.Restart();
}

// May be called at any time, also twice, since dropped pointers are null. The reset comes last
// because it overwrites the pointers the drops need; it also puts the step and the index back to
// their start.
void Close() {
    DropSprite(&s_Chooser.banner);
    DropSprite(&s_Chooser.cursor);
    DropSprite(&s_Chooser.confirm);
    for (uint32_t k = 0; k < CANDIDATES; ++k) {
        DropPicture(&s_Chooser.faces[k]);
        DropPicture(&s_Chooser.badges[k]);
    }
    s_Chooser = TARGETCHOOSER{};
}

void MoveCursor(int32_t by) {
    PlaySoundEffect(SOUND_MOVED);
    s_Chooser.index += by;
    // Columns 0, 1 and 2 stand at x 146, 241 and 336. The hidden confirming animation moves along,
    // so it is already in place when the choice is made.
    int32_t x = FACE_X + FACE_STEP * s_Chooser.index;
    if (s_Chooser.cursor) s_Chooser.cursor->SetPosition(x, CURSOR_Y);
    if (s_Chooser.confirm) s_Chooser.confirm->SetPosition(x, CURSOR_Y);
}

// Moves are handled before the button, so a direction and button 1 in the same frame choose the
// newly reached column. At either end a further press does nothing and makes no sound.
void Choose(CONTROLLER* controller) {
    uint32_t newDirections = 0, newButtons = 0;
    if (controller) {
        controller->GetDirectionsEx(&newDirections);
        controller->GetButtonsEx(&newButtons);
    }
    if ((newDirections & PAD_LEFT) && s_Chooser.index > 0) MoveCursor(-1);
    if ((newDirections & PAD_RIGHT) && s_Chooser.index < (int32_t)CANDIDATES - 1) MoveCursor(1);
    if (!(newButtons & PAD_BUTTON1)) return;
    // The cursor may rest on a greyed or empty column; only the button is refused there. A choice
    // that passes this test therefore has a player behind it.
    if (!s_Chooser.selectable[s_Chooser.index]) {
        PlaySoundEffect(SOUND_REFUSED);
        return;
    }
    PlaySoundEffect(SOUND_CHOSEN);
    ShowSprite(s_Chooser.cursor, 0);
    ShowSprite(s_Chooser.confirm, 1);
    NextStep(STEP_CONFIRMING);
}
} // namespace

// Mode 1 builds the chooser, mode 2 takes it down, and any other mode runs one frame. A frame
// returns 1 only when the banner has finished after a choice, and out is written only then. The
// pictures are not freed at that point: that takes mode 2, the next mode 1 or ResetTargetChooser.
uint32_t PLAYER::ChooseTarget(uint32_t mode, PLAYER** out, TARGETFILTER filter, void* argument) {
    if (mode == 2) {
        Close();
        return 0;
    }
    if (mode == 1) {
        Close(); // one left open by a caller that gave up goes first
        s_Chooser.banner = MakeSprite(BANNER_ANIMATION, 0, BANNER_Y, true);
        uint32_t k = 0;
        // The player's own seat is skipped and the others close up: for seat 1, columns 0, 1 and 2
        // hold seats 0, 2 and 3, with badges 705, 707 and 708.
        for (uint32_t seat = 0; seat < SEAT_COUNT && k < CANDIDATES; ++seat) {
            if (seat == m_Seat) continue;
            PLAYER* p = g_Players[seat];
            // A null filter makes nobody selectable; an empty seat has no face.
            bool selectable = p && p->IsInGame() && filter && filter(p, argument);
            int32_t x = FACE_X + FACE_STEP * (int32_t)k;
            s_Chooser.candidates[k] = p;
            s_Chooser.selectable[k] = selectable;
            if (p)
                s_Chooser.faces[k] = MakePicture((selectable ? FACE_PICTURE : GREYED_FACE_PICTURE) +
                                                     p->GetCharacterId(),
                                                 x, FACE_Y);
            s_Chooser.badges[k] =
                MakePicture(BADGE_PICTURE + seat, x - BADGE_OFFSET, FACE_Y - BADGE_OFFSET);
            // An empty seat uses up its column too, so it shows a badge without a face.
            ++k;
        }
        s_Chooser.cursor = MakeSprite(CURSOR_ANIMATION, FACE_X, CURSOR_Y, false);
        s_Chooser.confirm = MakeSprite(CONFIRM_ANIMATION, FACE_X, CURSOR_Y, false);
        return 0;
    }
    switch (s_Chooser.step) {
    case STEP_BANNER_IN:
        if (!Reached(s_Chooser.banner, MARKER_BANNER_IN)) return 0;
        Hold(s_Chooser.banner, HOLD_DELAY);
        ShowCandidates(1);
        ShowSprite(s_Chooser.cursor, 1);
        NextStep(STEP_CHOOSING);
        return 0;
    case STEP_CHOOSING:
        // The delay is set again on each frame of this step and the next, to keep the banner
        // standing while the player decides.
        Hold(s_Chooser.banner, HOLD_DELAY);
        Choose(m_Controller);
        return 0;
    case STEP_CONFIRMING:
        Hold(s_Chooser.banner, HOLD_DELAY);
        if (!Reached(s_Chooser.confirm, ANIM_MARKER_END)) return 0;
        // With the delay back at 0 the banner plays on towards its end marker, which the last step
        // waits for.
        Hold(s_Chooser.banner, 0);
        ShowSprite(s_Chooser.confirm, 0);
        ShowCandidates(0);
        NextStep(STEP_BANNER_OUT);
        return 0;
    default:
        if (!Reached(s_Chooser.banner, ANIM_MARKER_END)) return 0;
        if (out) *out = s_Chooser.candidates[s_Chooser.index];
        return 1;
    }
}

// Matches TARGETFILTER, so CanTarget can be handed to ChooseTarget; the argument must be the
// aiming PLAYER, as the cast is unchecked.
uint32_t PLAYER::TargetFilter(PLAYER* candidate, void* chooser) {
    return chooser ? (uint32_t) static_cast<PLAYER*>(chooser)->CanTarget(candidate) : 0;
}

// The player itself is not ruled out here; ChooseTarget does that by skipping its seat.
int PLAYER::CanTarget(PLAYER* candidate) {
    if (!candidate || !candidate->IsInGame()) return 0;
    uint32_t theirs = candidate->GetPermissions();
    if (!(theirs & PERM_TARGETABLE)) return 0;
    // Both marks are needed to refuse: one on the aiming player and one on the candidate.
    if ((GetPermissions() & PERM_MARK_NO_AIM_SHIELDED) && (theirs & PERM_MARK_SHIELDED)) return 0;
    // The aiming player's own effects are searched, so the shield bars only the one who used it on
    // this player; others stay open to aim at.
    for (NODEOBJ* e = (NODEOBJ*)m_ToolEffects.head; e; e = (NODEOBJ*)e->link.next) {
        TOOLOBJ* tool = static_cast<TOOLOBJ*>(e);
        if (tool->IsId(SHIELD_TOOL) && tool->GetUser() == candidate) return 0;
    }
    return 1;
}

void ResetTargetChooser() {
    Close();
}
