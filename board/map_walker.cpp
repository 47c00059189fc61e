// Map walkers: the facing objects, position and speed, the moves and turns of the walking
// protocol, follower chains, display on the board or a screen layer, view following and the
// owner's callbacks.
#include "board/map_walker.h"

#include <cmath>
#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/screen.h"

namespace {
// WALK_FLAGS is used both when an object is created and when SetAnimations reloads it, so a
// reloaded figure behaves like a new one. SCREEN_SPRITE serves PutOn and ShowSelf alike. MAX_DRAWS
// limits the random search in FindFollowerSquare.
enum : uint32_t {
    WALK_FLAGS = ANIM_FLAG_LAZY | ANIM_FLAG_KEEP,
    SCREEN_SPRITE = LAYER_SPRITE | LAYER_ADVANCE_BEFORE,
    MAX_DRAWS = 10000,
};

// Halves are exact in a float, so a plain comparison is enough to tell a square (4.0) from the
// midpoint between two squares (4.5).
bool Whole(float v) {
    return v == std::trunc(v);
}

// A set whose entry could not be read has ended before its first frame: on the board it would
// be deleted under its walker, so such a figure is never shown.
bool Unreadable(const MAPOBJ* object, uint32_t id) {
    if (object->IsActive()) return false;
    fprintf(stderr, "Walker animation %u cannot be shown\n", id);
    return true;
}

// The frame of the first `marker` (at it, or right after it), left as it was when there is none.
void SeekMarker(MAPOBJ* object, uint32_t marker, int where) {
    // The search may move the object's frame even when it fails, so the frame is saved first and
    // put back on a negative result.
    int32_t frame = object->GetFrame();
    if (object->FindFrameByMarker(marker, 0, where) < 0) object->SetFrame(frame);
}
} // namespace

// Without the other constructor's arguments there are no objects and m_Moving stays 4, a value
// that the switches in Move and GetNextPoint ignore.
MAPWALKER::MAPWALKER() = default;

MAPWALKER::MAPWALKER(RESPACK* animPack, RESPACK* imageBank, const uint32_t* animIds,
                     BOARDMAP* board, PICTURE* target)
    : m_Board(board), m_Moving(DIR_UP), m_Target(target), m_AnimPack(animPack),
      m_ImageBank(imageBank) {
    // With null ids every slot keeps MAPWALKER_NO_ANIM, so MakeObjects creates nothing and
    // SetFacing refuses every direction.
    if (animIds)
        for (int d = 0; d < 4; ++d)
            m_Ids[d] = animIds[d];
    if (animPack && imageBank) MakeObjects();
}

// Both neighbours and the current object hold raw pointers to this walker. They are cleared before
// anything is deleted, and the figure leaves its display before DeleteObjects frees it.
MAPWALKER::~MAPWALKER() {
    if (m_Leader) m_Leader->m_Follower = nullptr;
    if (m_Follower) m_Follower->m_Leader = nullptr;
    if (m_Current) m_Current->SetCallback(nullptr, 0);
    TakeOff(); // from a screen layer too, so the screen never draws a deleted figure
    DeleteObjects();
}

// A facing without an animation keeps a null slot, which is why loops over m_Objects test for
// null. No object becomes current here: m_Current stays null, and nothing is displayed, until
// SetFacing picks one.
void MAPWALKER::MakeObjects() {
    for (int d = 0; d < 4; ++d) {
        if (m_Ids[d] == MAPWALKER_NO_ANIM) continue;
        m_Objects[d] = new MAPOBJ(m_AnimPack, m_ImageBank, m_Ids[d], m_Target, WALK_FLAGS);
        if (m_Frontmost) m_Objects[d]->SetDepthBias(MAPWALKER_FRONT_BIAS);
    }
}

// m_Current only points into m_Objects, so it is cleared with them and never deleted on its own.
void MAPWALKER::DeleteObjects() {
    for (MAPOBJ*& o : m_Objects) {
        delete o;
        o = nullptr;
    }
    m_Current = nullptr;
}

void MAPWALKER::TakeOff() {
    if (!m_Current) return;
    // From both: a figure moved to a screen while it stood on the board is in neither twice.
    if (m_Screen) m_Screen->RemoveObject(m_Current);
    if (m_Board) m_Board->GetDisplayList().Remove(m_Current);
}

// Expects a current object. A screen takes precedence over the board, and with neither the figure
// is simply not displayed.
void MAPWALKER::PutOn() {
    // The mask keeps the index inside m_Ids even for the initial moving direction: 4 & 3 gives 0.
    if (Unreadable(m_Current, m_Ids[m_Moving & 3])) return;
    if (m_Screen) {
        m_Screen->SetLayer(-1, m_Current, SCREEN_SPRITE);
        // On a screen layer the figure is outside the board's display list, so the board's pixel
        // scroll is handed to it as an offset.
        int32_t dx = 0, dy = 0;
        if (m_Board) m_Board->GetPixelScroll(&dx, &dy);
        m_Current->SetOffset(dx, dy);
    } else if (m_Board) {
        m_Board->AddObject(m_Current);
    }
}

// All checks run before the first change, so a refused set leaves the ids and objects as they
// were. With `keep` the four objects are reloaded where they stand. Otherwise they are replaced,
// and the walker has no current object until the next SetFacing.
int MAPWALKER::SetAnimations(const uint32_t* ids, uint32_t a, uint32_t keep) {
    for (int d = 0; d < 4; ++d)
        if (!ids || ids[d] == MAPWALKER_NO_ANIM) {
            fprintf(stderr, "Walker animations need all four facings\n");
            return 0;
        }
    // A set the pack does not hold is refused: a figure without frames would end on the board
    // and be deleted under the walker.
    for (int d = 0; d < 4 && m_AnimPack; ++d)
        if (!m_AnimPack->GetSize((int)ids[d])) {
            fprintf(stderr, "Walker animation %u is not in its pack\n", ids[d]);
            return 0;
        }
    for (int d = 0; d < 4; ++d)
        m_Ids[d] = ids[d];
    // Reloading in place needs all four objects; a walker without them gets new ones.
    bool inPlace = keep && m_Objects[0] && m_Objects[1] && m_Objects[2] && m_Objects[3];
    // Reloading keeps the same MAPOBJ addresses, so m_Current and any list that holds the figure
    // stay valid.
    if (inPlace) {
        for (int d = 0; d < 4; ++d) {
            MAPOBJ* o = m_Objects[d];
            int32_t ox, oy, dx, dy;
            o->GetOffset(&ox, &oy);
            o->GetDrawOffset(&dx, &dy);
            o->Free();
            o->Load(m_AnimPack, m_ImageBank, m_Ids[d], m_Target, WALK_FLAGS);
            if (m_Frontmost) {
                o->SetOffset(ox, oy);
                o->SetDrawOffset(dx, dy);
                o->SetDepthBias(MAPWALKER_FRONT_BIAS);
            }
        }
        // The new animation may have ended before its first frame, and such a figure must not stay
        // in a display list.
        if (m_Current && Unreadable(m_Current, m_Ids[m_Moving & 3])) TakeOff();
    } else {
        if (m_Current) m_Current->SetCallback(nullptr, 0);
        TakeOff();
        DeleteObjects();
        MakeObjects();
    }
    // Visibility and blend mode live in the walker and are applied to the objects again here. No
    // null test is needed: every id passed the check above, so all four slots are filled.
    for (MAPOBJ* o : m_Objects) {
        o->SetVisible(m_Visible);
        o->SetBlendMode((uint16_t)m_Blend);
    }
    NotifyFollowerReplaced(a, keep);
    return 1;
}

void MAPWALKER::GetAnimationIds(uint32_t out[4]) const {
    for (int d = 0; d < 4; ++d)
        out[d] = m_Ids[d];
}

void MAPWALKER::SetPosition(const float xy[2]) {
    m_X = xy[0];
    m_Y = xy[1];
    if (!m_Current) return;
    // The figure leaves the display list before its square changes and goes back afterwards, so it
    // is entered under the new square. `listed` makes sure that a figure that was not displayed
    // stays that way.
    int listed = m_Board && !m_Screen ? m_Board->GetDisplayList().Remove(m_Current) : 0;
    // The square is the truncated position, so 4.5 gives 4. The cast goes through int32_t because
    // converting a negative float straight to an unsigned type is undefined.
    m_Current->SetSquare((uint32_t)(int32_t)m_X, (uint32_t)(int32_t)m_Y, 0, 1);
    if (listed) m_Board->AddObject(m_Current);
}

void MAPWALKER::SetSquare(const int32_t xy[2]) {
    const float p[2] = {(float)xy[0], (float)xy[1]};
    SetPosition(p);
}

// The result does not report success: it is 1 when the walker has a follower. GetSquare does the
// same.
int MAPWALKER::GetPosition(float out[2]) const {
    out[0] = m_X;
    out[1] = m_Y;
    return m_Follower ? 1 : 0;
}

int MAPWALKER::GetSquare(int32_t out[2]) const {
    out[0] = (int32_t)m_X;
    out[1] = (int32_t)m_Y;
    return m_Follower ? 1 : 0;
}

void MAPWALKER::SetSpeed(float speed, uint32_t) {
    m_Speed = speed;
    // Only half steps may rest between squares. Any other speed drops the fraction, so a walker at
    // 3.5 goes back to 3 and its later whole steps land on squares.
    if (speed != 0.5f) {
        m_X = std::trunc(m_X);
        m_Y = std::trunc(m_Y);
    }
}

// Computes the next step without taking it. The axis across the movement is truncated, so a corner
// cannot leave half a square behind: from (3.5, 4) going up at speed 0.5 the result is (3, 3.5).
void MAPWALKER::GetNextPoint(float out[2]) const {
    float x = m_X, y = m_Y;
    switch (m_Moving) {
    case DIR_UP: x = std::trunc(x), y -= m_Speed; break;
    case DIR_DOWN: x = std::trunc(x), y += m_Speed; break;
    case DIR_LEFT: x -= m_Speed, y = std::trunc(y); break;
    case DIR_RIGHT: x += m_Speed, y = std::trunc(y); break;
    default: break;
    }
    out[0] = x;
    out[1] = y;
}

// Truncation makes half steps uneven. From y = 4 at speed 0.5, going up gives 3.5 and so square 3,
// while going down gives 4.5 and still square 4.
void MAPWALKER::GetNextSquare(int32_t out[2]) const {
    float p[2];
    GetNextPoint(p);
    out[0] = (int32_t)p[0];
    out[1] = (int32_t)p[1];
}

// One step for this walker and, through MoveFollowers, for the whole chain behind it. The position
// is changed first because the follower's new facing is worked out from it.
void MAPWALKER::Move(uint32_t update) {
    switch (m_Moving) {
    case DIR_UP: m_Y -= m_Speed; break;
    case DIR_DOWN: m_Y += m_Speed; break;
    case DIR_LEFT: m_X -= m_Speed; break;
    case DIR_RIGHT: m_X += m_Speed; break;
    default: break;
    }
    MoveFollowers();
    // The countdown set by ShowAfter runs once per Move and only while the walker is hidden.
    // ShowAfter(2) shows it on the second Move, and a count of 1 or less on the next one.
    if (!m_Visible && m_ShowPending && --m_ShowCountdown <= 0) {
        SetVisible(1);
        m_ShowPending = 0;
    }
    if (!m_Current) return;
    // At a half step the object keeps the square it already had, and it gets the new one when both
    // coordinates are whole again.
    if (Whole(m_X) && Whole(m_Y))
        m_Current->SetSquare((uint32_t)(int32_t)m_X, (uint32_t)(int32_t)m_Y, 0, (int)update);
    // The display order depends on where the figures stand, so it is sorted after the step.
    if (m_Board) m_Board->SortObjects();
}

// The follower first steps in its old direction, then turns toward the leader's new position. If
// the leader went up to (5, 4) and the follower arrives at (5, 5), dx is 0 and dy is 1, so it
// faces up. When both differ, the horizontal difference decides.
void MAPWALKER::MoveFollowers() {
    if (!m_Follower) return;
    m_Follower->Move(1);
    float dx = std::trunc(m_Follower->m_X) - m_X, dy = std::trunc(m_Follower->m_Y) - m_Y;
    uint32_t d;
    if (dx == 0 && dy == 0)
        d = m_Heading ^ 1; // on the leader's own square: it faces away from the leader's way
    else if (dx == 0)
        d = dy >= 0 ? DIR_UP : DIR_DOWN;
    else
        d = dx >= 0 ? DIR_LEFT : DIR_RIGHT;
    // Every step restarts the follower's animation: intended, it walks one step behind.
    m_Follower->SetFacing(d);
}

void MAPWALKER::ShowAfter(int32_t n) {
    m_ShowPending = 1;
    m_ShowCountdown = n;
}

// Makes the object for `d` current, at the walker's present position. A refused direction changes
// nothing. It also runs in full when the direction stays the same, which restarts the animation.
int MAPWALKER::SetFacing(uint32_t d) {
    if (d > DIR_RIGHT || !m_Objects[d]) {
        fprintf(stderr, "Walker facing %u has no animation\n", d);
        return 0;
    }
    // The old object must give up its callback and its place on display before m_Current changes,
    // since TakeOff only handles the current one.
    if (m_Current) {
        m_Current->SetCallback(nullptr, 0);
        TakeOff();
    }
    m_Heading = m_Moving = d;
    if (m_Current) m_Current->SetFacing(-1);
    // The facing object of the new direction takes over (the turn code sets the moving
    // direction before it calls here, so the object itself is compared).
    if (m_Current != m_Objects[d]) m_Current = m_Objects[d];
    // The new object may have been idle while these settings or the position changed, so
    // everything is applied before PutOn displays it.
    m_Current->SetVisible(m_Visible);
    m_Current->SetBlendMode((uint16_t)m_Blend);
    m_Current->SetFacing((int32_t)d);
    m_Current->ResetFrame(1);
    int32_t ox = 0, oy = 0;
    if (m_Board) m_Board->GetViewOrigin(&ox, &oy);
    m_Current->Place((uint32_t)(int32_t)m_X, (uint32_t)(int32_t)m_Y, 0, ox, oy);
    PutOn();
    RestoreStep();
    return 1;
}

// The callback belongs to the object, not the walker, so it has to be set again after each change
// of facing. With both flags on, view following is set last.
void MAPWALKER::RestoreStep() {
    if (!m_Current) return;
    if (m_EndNotify) m_Current->SetCallback(EndNotifyStep, (uintptr_t)this);
    if (m_ViewFollow) m_Current->SetCallback(ViewFollowStep, (uintptr_t)this);
}

// Ties go to the vertical axis: from (5, 5) to (7, 3) both distances are 2 and the answer is up. A
// point on the walker's own position gives down.
uint32_t MAPWALKER::DirectionTo(const float xy[2]) const {
    float dx = xy[0] - m_X, dy = xy[1] - m_Y;
    if (std::fabs(dx) <= std::fabs(dy)) return dy >= 0 ? DIR_DOWN : DIR_UP;
    return dx >= 0 ? DIR_RIGHT : DIR_LEFT;
}

void MAPWALKER::FaceToward(const float xy[2]) {
    SetFacing(DirectionTo(xy));
}

void MAPWALKER::FaceWalker(const MAPWALKER* other) {
    if (!other) return;
    const float p[2] = {other->m_X, other->m_Y};
    FaceToward(p);
}

// Followers are handled first. StoreHeading changes only m_Heading, and the turn waits until the
// animation reaches its turn marker. The result is 1 when this walker or one behind it stands on a
// marker, even if nobody turned.
int MAPWALKER::ApplyTurn() {
    int result = m_Follower ? m_Follower->ApplyTurn() : 0;
    if (!m_Current || !m_Current->HasMarker()) return result;
    if (m_Current->PeekMarker() == ANIM_MARKER_TURN && m_Heading != m_Moving) {
        m_Moving = m_Heading;
        if (!SetFacing(m_Heading)) return 1;
        // A quarter of a square back along the new direction: the turn is on the corner.
        static const int32_t kBack[4][2] = {{-10, 5}, {10, -5}, {10, 5}, {-10, -5}};
        // Half a square along x is (20, 10) pixels and along y (-20, 10), as in AlignHalfSquare,
        // so a quarter is half of that. Going up, back means +y: (-10, 5).
        m_Current->SetDrawOffset(kBack[m_Moving][0], kBack[m_Moving][1]);
        // SetFacing restarted the animation, so it is moved on to the turn marker to continue the
        // step from the corner.
        SeekMarker(m_Current, ANIM_MARKER_TURN, 1);
    }
    return 1;
}

// Reports one marker per call, from the first walker at or behind this one that has it, and names
// that walker in `out`. With none in the chain, the result is -1 and `out` is null.
int32_t MAPWALKER::TakeMarker(MAPWALKER** out) {
    if (m_Current && m_Current->HasMarker()) {
        *out = this;
        return (int32_t)m_Current->TakeMarker();
    }
    if (m_Follower) return m_Follower->TakeMarker(out);
    *out = nullptr;
    return -1;
}

// With `snap` the step under way is completed in the old direction before the facing flips. Going
// right from x = 3 at speed 0.5, the walker ends at 3.5 facing left, and the animation starts from
// the half-step marker instead of the turn marker.
void MAPWALKER::TurnAround(int snap) {
    uint32_t back = m_Heading ^ 1;
    if (snap) {
        float p[2];
        GetNextPoint(p);
        m_X = p[0];
        m_Y = p[1];
    }
    if (!SetFacing(back) || !snap) return;
    SeekMarker(m_Current, m_Speed == 0.5f ? ANIM_MARKER_HALFSTEP : ANIM_MARKER_TURN, 1);
}

void MAPWALKER::JumpToTurnMarker() {
    if (m_Current) SeekMarker(m_Current, ANIM_MARKER_TURN, 1);
}

bool MAPWALKER::InChain(const MAPWALKER* other) const {
    for (const MAPWALKER* w = this; w; w = w->m_Leader)
        if (w == other) return true;
    for (const MAPWALKER* w = m_Follower; w; w = w->m_Follower)
        if (w == other) return true;
    return false;
}

// Move, Show and the chain loops run until a null follower, so a loop would never end. The test
// also refuses the walker itself and a follower that is already in this chain.
int MAPWALKER::SetFollower(MAPWALKER* follower) {
    if (follower && (InChain(follower) || follower->InChain(this))) {
        fprintf(stderr, "A walker cannot follow its own chain\n");
        return 0;
    }
    m_Follower = follower;
    if (follower) follower->m_Leader = this;
    return 1;
}

int MAPWALKER::SetLeader(MAPWALKER* leader) {
    if (leader) return leader->SetFollower(this);
    m_Leader = nullptr;
    return 1;
}

// Looks for a free square next to the walker, first the one behind it, then the other exits in
// random order. `out` and `facing` are written only on success.
int MAPWALKER::FindFollowerSquare(float out[2], uint32_t* facing) const {
    if (!m_Board || m_Heading > DIR_RIGHT) return 0;
    int32_t x = (int32_t)m_X, y = (int32_t)m_Y;
    auto neighbour = [&](uint32_t d, int32_t* cx, int32_t* cy) {
        *cx = x + (d == DIR_RIGHT) - (d == DIR_LEFT);
        *cy = y + (d == DIR_DOWN) - (d == DIR_UP);
    };
    auto free = [&](int32_t cx, int32_t cy) {
        // Negative coordinates are rejected before the cast, which would turn them into huge
        // unsigned values.
        if (cx < 0 || cy < 0) return false;
        const SQUARESLOTS* s = m_Board->GetSquareSlots((uint32_t)cx, (uint32_t)cy);
        if (!s || !m_Board->GetOpenSquare((uint32_t)cx, (uint32_t)cy, 0)) return false;
        for (void* o : s->occupants)
            if (o) return false;
        return true;
    };
    uint32_t back = m_Heading ^ 1;
    int32_t cx, cy;
    neighbour(back, &cx, &cy);
    bool found = free(cx, cy);
    // One bit per direction. The square behind has just been tried, so its bit is removed.
    uint32_t mask = m_Board->GetExits(back, (uint32_t)x, (uint32_t)y) & ~(1u << back);
    for (int draws = 0; !found && mask;) {
        uint32_t d = (uint32_t)Random(4);
        if (!(mask & 1u << d)) {
            // Only draws of a direction that is not in the mask count toward the limit, which
            // keeps the loop from running on indefinitely.
            if (++draws < (int)MAX_DRAWS) continue;
            fprintf(stderr, "No follower square found after %d draws\n", (int)MAX_DRAWS);
            return 0;
        }
        neighbour(d, &cx, &cy);
        found = free(cx, cy);
        // A tried direction is cleared whether or not its square was free, so an empty mask means
        // that all exits have been used up.
        mask &= ~(1u << d);
    }
    if (!found) return 0;
    out[0] = (float)cx;
    out[1] = (float)cy;
    *facing = DirectionTo(out) ^ 1; // from the square, looking at the walker
    return 1;
}

// Covers this walker alone, all four facings, so a later turn keeps the setting. SetVisibleChain
// does it for everyone behind as well.
uint32_t MAPWALKER::SetVisible(uint32_t on) {
    uint32_t previous = m_Visible;
    m_Visible = on;
    for (MAPOBJ* o : m_Objects)
        if (o) o->SetVisible(on);
    return previous;
}

void MAPWALKER::SetVisibleChain(uint32_t on) {
    for (MAPWALKER* w = this; w; w = w->m_Follower)
        w->SetVisible(on);
}

// Unlike SetVisible, this changes the whole chain, but the returned mode is only this walker's.
uint32_t MAPWALKER::SetBlendMode(uint32_t mode) {
    uint32_t previous = m_Blend;
    for (MAPWALKER* w = this; w; w = w->m_Follower) {
        w->m_Blend = mode;
        for (MAPOBJ* o : w->m_Objects)
            if (o) o->SetBlendMode((uint16_t)mode);
    }
    return previous;
}

void MAPWALKER::SetFrontmost(uint32_t on) {
    for (MAPWALKER* w = this; w; w = w->m_Follower) {
        for (MAPOBJ* o : w->m_Objects)
            if (o) o->SetDepthBias(on ? (int32_t)MAPWALKER_FRONT_BIAS : 0);
        // The flag is stored so that objects made or reloaded later get the depth bias too.
        w->m_Frontmost = on;
    }
}

// Shifts figures that rest between squares by half a square in pixels, (20, 10) along x or (-20,
// 10) along y. Walkers at other speeds are only sorted.
void MAPWALKER::AlignHalfSquare() {
    for (MAPWALKER* w = this; w; w = w->m_Follower) {
        if (!w->m_Current) continue;
        w->m_Current->SetFacing(-1);
        if (w->m_Board) w->m_Board->SortObjects();
        if (w->m_Speed != 0.5f) continue;
        if (!Whole(w->m_X)) w->m_Current->SetDrawOffset(20, 10);
        if (!Whole(w->m_Y)) w->m_Current->SetDrawOffset(-20, 10);
    }
}

void MAPWALKER::SetQuarterOffset() {
    if (!m_Current) return;
    // A full step always ends on a square, so there is no part of a square to shift by.
    if (m_Speed == 1.0f) {
        m_Current->SetDrawOffset(0, 0);
        return;
    }
    bool wholeY = Whole(m_Y);
    if (m_Moving == DIR_UP || m_Moving == DIR_DOWN)
        m_Current->SetDrawOffset(wholeY ? 10 : -10, wholeY ? -5 : 5);
    else if (m_Moving == DIR_LEFT || m_Moving == DIR_RIGHT)
        m_Current->SetDrawOffset(wholeY ? -10 : 10, wholeY ? -5 : 5);
}

// Followers change first, and the result is that of this walker alone.
int MAPWALKER::Show(int on) {
    if (m_Follower) m_Follower->Show(on);
    return ShowSelf(on);
}

int MAPWALKER::ShowSelf(int on) {
    if (!m_Current || (on && Unreadable(m_Current, m_Ids[m_Moving & 3]))) return 0;
    if (m_Screen)
        return on ? m_Screen->SetLayer(-1, m_Current, SCREEN_SPRITE)
                  : m_Screen->RemoveObject(m_Current);
    if (!m_Board) return 0;
    return on ? m_Board->AddObject(m_Current) : m_Board->RemoveObject(m_Current);
}

// Only records the screen for the chain. The figures move there with the next Show or SetFacing,
// and TakeOff therefore clears both places. Without a screen, the objects draw to their original
// target again.
void MAPWALKER::SetScreen(SCREENOBJ* screen) {
    for (MAPWALKER* w = this; w; w = w->m_Follower) {
        w->m_Screen = screen;
        if (!screen)
            for (MAPOBJ* o : w->m_Objects)
                if (o) o->SetTarget(w->m_Target);
    }
}

void MAPWALKER::SetEndNotify(uint32_t on) {
    if (on) {
        if (m_Current) m_Current->SetCallback(EndNotifyStep, (uintptr_t)this);
    } else if (m_Current) {
        // Clearing the callback would also stop view following, so that one is put back if it is
        // on.
        m_Current->SetCallback(nullptr, 0);
        if (m_ViewFollow) m_Current->SetCallback(ViewFollowStep, (uintptr_t)this);
    }
    m_EndNotify = on;
}

void MAPWALKER::SetViewFollow(uint32_t on) {
    if (!on) {
        if (m_Current) {
            m_Current->SetCallback(nullptr, 0);
            if (m_EndNotify) m_Current->SetCallback(EndNotifyStep, (uintptr_t)this);
        }
        m_ViewFollow = 0;
        return;
    }
    if (m_Current) {
        m_Current->SetCallback(ViewFollowStep, (uintptr_t)this);
        // The view is centred once at the start. From then on ViewFollowStep only adds each
        // frame's scroll, so a wrong starting point would remain.
        CenterView();
        if (m_Speed == 0.5f && (!Whole(m_X) || !Whole(m_Y))) {
            // Half way between two squares: the figure is shown from the square it is entering.
            m_Current->SetDrawOffset(0, 0);
            SeekMarker(m_Current, ANIM_MARKER_HALFSTEP, 2);
            uint32_t sq[3];
            m_Current->GetSquare(sq);
            bool moved = m_Heading == DIR_UP || m_Heading == DIR_LEFT;
            if (m_Heading == DIR_UP) ++sq[1];
            if (m_Heading == DIR_LEFT) ++sq[0];
            if (moved && m_Board) {
                m_Current->SetSquare(sq[0], sq[1], sq[2], 1);
                // The same distance from square to view corner as in GetViewOriginFor, but taken
                // from the adjusted square instead of the walker's position.
                m_Board->SetViewOrigin((int32_t)sq[0] - 10, (int32_t)sq[1] - 2);
                m_Board->RedrawTerrain(1);
            }
        }
    }
    m_ViewFollow = 1;
}

// `user` is the walker that set the callback, so the callback must be cleared before that walker
// goes away.
void MAPWALKER::ViewFollowStep(MAPOBJ* object, uintptr_t user) {
    MAPWALKER* w = (MAPWALKER*)user;
    int32_t dx, dy;
    if (w->m_Board && object->GetFrameScroll(&dx, &dy)) w->m_Board->ScrollPixels(&dx, &dy);
}

void MAPWALKER::EndNotifyStep(MAPOBJ* object, uintptr_t user) {
    MAPWALKER* w = (MAPWALKER*)user;
    if (w->m_Callback && object->HasMarker() && object->PeekMarker() == ANIM_MARKER_END)
        w->m_Callback(w, MAPWALKER_CB_ANIM_END, 2, 0, w->m_User);
}

void MAPWALKER::GetViewOriginFor(int32_t* x, int32_t* y) const {
    *x = (int32_t)m_X - 10;
    *y = (int32_t)m_Y - 2;
}

int MAPWALKER::CenterViewOnSquare() {
    int32_t x, y;
    GetViewOriginFor(&x, &y);
    if (m_Board) m_Board->SetViewOrigin(x, y);
    return 1;
}

// The view is first set to the whole square and then scrolled by the figure's draw offset, which
// adds the part of a square in pixels. The terrain is redrawn after both.
void MAPWALKER::CenterView() {
    if (!m_Current || !m_Board) return;
    CenterViewOnSquare();
    int32_t dx, dy;
    m_Current->GetDrawOffset(&dx, &dy);
    m_Board->ScrollPixels(&dx, &dy);
    m_Board->RedrawTerrain(1);
}

void MAPWALKER::SetCallback(MAPWALKERCALLBACK callback, uintptr_t user) {
    m_Callback = callback;
    m_User = user;
}

void MAPWALKER::NotifyReplaced(uint32_t a, uint32_t b) {
    if (m_Callback) m_Callback(this, MAPWALKER_CB_REPLACED, a, b, m_User);
}

// Tells only the direct follower, through that follower's own callback. Walkers further back hear
// nothing.
void MAPWALKER::NotifyFollowerReplaced(uint32_t a, uint32_t b) {
    if (m_Follower) m_Follower->NotifyReplaced(a, b);
}
