// The catching game's catcher: its states and their animations, the catch zones of its two
// facings, the walk between the walls, a person's input and the computer's aim.
#include "minigames/mg00_catcher.h"

#include "engine/anim_depth.h"
#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "minigames/minigame_pictures.h"
#include "players/player.h"

namespace {
// Moves one catcher per seat through standing, walking, turning, catching and being hit. ReadInput
// yields a direction word, from a controller or from ComputerInput's choice among the falling
// items, and Step takes such a word, tests the items against the catch zone and then changes
// state. Each change goes through SetState, which replaces the animation and its place in the
// depth-sorted object list. Positions and zones are offsets from m_X and m_Y, and the computer's
// aim uses the same zone limits as the catching.
enum : int32_t {
    WALK_STEP = 6,
    // The catch band and the zones, from the catcher's position.
    BAND_TOP = 46,
    BAND_BOTTOM = 66,
    // Both ends count. At x 100 the zone is 124 to 168 facing right and 176 to 224 facing left, so
    // an item at 170 is caught with neither facing.
    RIGHT_ZONE_LEFT = 24, // facing right
    RIGHT_ZONE_RIGHT = 68,
    LEFT_ZONE_LEFT = 76, // facing left
    LEFT_ZONE_RIGHT = 124,
    SEAT_PICTURE_X = 232,
    SEAT_PICTURE_Y = 359,
    SEAT_PICTURE_W = 92,
    SEAT_PICTURE_H = 80,
    MG_PIC_SEAT = 12, // + seat, in "MiniGame.Spr"
};

// The animation of a state and facing: 10 x seat + this.
int AnimationOf(uint8_t state, uint8_t facing) {
    // Each state has a pair of numbers, even for left and odd for right. Seat 2 catching while
    // facing right gives 20 + 6 + 1 = 27.
    const int right = facing == MG00_FACING_RIGHT;
    switch (state) {
    case MG00_STANDING: return 2 + right;
    case MG00_WALKING: return 0 + right;
    case MG00_TURNING: return 4 + right;
    case MG00_CATCHING: return 6 + right;
    case MG00_HIT: return 8 + right;
    default: return 0;
    }
}

bool Within(int32_t v, int32_t low, int32_t high) {
    return v >= low && v <= high;
}

} // namespace

// Seats 0 to 3 start at x 100, 200, 300 and 400. The packs and the list must be set before
// SetState, which builds and links the first animation from them.
MG00CATCHER::MG00CATCHER(uint32_t seat, RESPACK* pictures, RESPACK* animations, NODELIST* objects)
    : m_X(100 + 100 * (int32_t)seat), m_Y(MG00_CATCHER_Y), m_DepthKey((int32_t)seat + 10),
      m_Seat((uint8_t)seat), m_Pictures(pictures), m_Animations(animations), m_Objects(objects) {
    SetState(MG00_STANDING);
    RESPACK* frame = OpenMiniGameSprites();
    m_SeatPicture = LoadMiniGamePicture(frame, MG_PIC_SEAT + (int)seat, PIC_COLORKEY);
    delete frame;
}

MG00CATCHER::~MG00CATCHER() {
    FreePicture(m_SeatPicture);
    // The animation must leave the list before it is deleted, or the list would keep a pointer to
    // freed memory.
    Unlink(m_Objects);
    delete m_Animation;
    delete m_Extra;
}

void MG00CATCHER::SetState(uint8_t state) {
    // Asking for the current state changes nothing, so its animation runs on instead of starting
    // again.
    if (state == m_State) return;
    m_State = state;
    Unlink(m_Objects);
    delete m_Animation;
    // The wait belongs to the old animation and starts afresh for the new one.
    m_Wait.Restart();
    if (state == MG00_WALKING) m_StepCount = 0;
    const int number = 10 * m_Seat + AnimationOf(state, m_Facing);
    m_Animation = new ANIMSEQ(m_Animations, m_Pictures, number, g_Backdrop1, ANIM_FLAG_LAZY);
    // The key has to be set before Link, which sorts by depth.
    m_Animation->SetDepthKey((uint32_t)m_DepthKey);
    m_Animation->SetPosition(m_X, m_Y);
    m_Animation->Advance();
    Link(m_Objects);
}

// The new facing holds from here on, so Step already uses the new side's catch zone while the turn
// is still being shown.
void MG00CATCHER::Turn(uint8_t facing) {
    // The turn's animation is the one of the facing it starts from.
    SetState(MG00_TURNING);
    m_Facing = facing;
}

void MG00CATCHER::Walk(int32_t dx) {
    m_X += dx;
    if (m_Animation) m_Animation->SetPosition(m_X, m_Y);
}

int MG00CATCHER::AnimationEnded() {
    return m_Wait.Over(m_Animation);
}

void MG00CATCHER::Step(uint32_t input, MG00ITEM* items[MG00_ITEMS]) {
    // A catcher that has been hit catches nothing until it stands again. Otherwise one item at
    // most is taken per call, the first in the table that lies in the zone.
    for (int k = 0; k < MG00_ITEMS && m_State != MG00_HIT; ++k) {
        if (!items[k]) continue;
        int32_t cx, cy;
        uint8_t kind;
        items[k]->GetCentre(&cx, &cy, &kind);
        const bool inZone = m_Facing == MG00_FACING_RIGHT
                                ? Within(cx, m_X + RIGHT_ZONE_LEFT, m_X + RIGHT_ZONE_RIGHT)
                                : Within(cx, m_X + LEFT_ZONE_LEFT, m_X + LEFT_ZONE_RIGHT);
        if (!inZone || !Within(cy, m_Y + BAND_TOP, m_Y + BAND_BOTTOM)) continue;
        if (kind == MG00_ITEM_GOOD) {
            AddPoint();
            // If the catcher is still catching, the point counts but the running animation is not
            // restarted.
            SetState(MG00_CATCHING);
        } else {
            SetState(MG00_HIT);
        }
        // The item is reset only after its kind has been used.
        items[k]->Reset();
        break;
    }
    ++m_StepCount;
    // The word must equal one direction exactly. Left and right together match neither, so a
    // walking catcher keeps its walking state but does not move.
    const bool left = input == PAD_LEFT, right = input == PAD_RIGHT;
    if (m_State == MG00_STANDING) {
        if (left) m_Facing == MG00_FACING_LEFT ? SetState(MG00_WALKING) : Turn(MG00_FACING_LEFT);
        if (right) m_Facing == MG00_FACING_RIGHT ? SetState(MG00_WALKING) : Turn(MG00_FACING_RIGHT);
    } else if (m_State == MG00_WALKING) {
        if (input == 0) SetState(MG00_STANDING);
        // The wall is tested before the step, so a catcher 1 short of it still moves the full 6.
        if (left && m_Facing == MG00_FACING_LEFT && m_X > MG00_LEFT_WALL) Walk(-WALK_STEP);
        if (left && m_Facing == MG00_FACING_RIGHT) Turn(MG00_FACING_LEFT);
        if (right && m_Facing == MG00_FACING_RIGHT && m_X < MG00_RIGHT_WALL) Walk(WALK_STEP);
        if (right && m_Facing == MG00_FACING_LEFT) Turn(MG00_FACING_RIGHT);
    } else if (m_State == MG00_TURNING || m_State == MG00_CATCHING || m_State == MG00_HIT) {
        // Turning, catching and being hit ignore the input and return to standing when their
        // animation is over.
        if (AnimationEnded()) SetState(MG00_STANDING);
    }
}

uint32_t MG00CATCHER::ReadInput(const MG00ITEMPOS table[MG00_ITEMS]) {
    // Word 0 takes the directions and word 2 the buttons, whether a person or the computer fills
    // them.
    uint32_t pad[4] = {};
    PLAYER* player = g_Players[m_Seat];
    if (!player) return 0;
    uint32_t directions;
    if (player->GetControlType() == 0) {
        player->ReadController(pad);
        directions = pad[0];
    } else {
        directions = ComputerInput(pad, table, MG00SELF{m_Seat, m_X, m_Y, m_Facing});
    }
    CONTROLLER* controller = player->GetController();
    // This applies to computer seats too, which is why ComputerInput also writes the matching
    // button.
    if (controller && controller->GetKind() == CTRL_MOUSE) {
        // On a mouse the buttons steer: button 1 left, button 2 right, and 2 wins.
        directions = 0;
        if (pad[2] & PAD_BUTTON1) directions = PAD_LEFT;
        if (pad[2] & PAD_BUTTON2) directions = PAD_RIGHT;
    }
    return directions;
}

// Returns 0 for an item not worth chasing: a bad one, one too high or too low, or one outside the
// seat's lane. The rest start at 10 and gain by nearness. An item at x + 50 level with y scores 10
// + 5 + 10 + 15 + 10 = 50; one at x + 150 and y - 100 scores 10 + 5 + 5 = 20.
int MG00CATCHER::TargetScore(const MG00ITEMPOS& e, const MG00SELF& self) {
    const int32_t x = self.x, y = self.y;
    if (!(e.y < y + 66 && e.y > 20 && e.kind == MG00_ITEM_GOOD)) return 0;
    const int32_t lane = MG00_LANE_WIDTH * (int32_t)self.seat;
    if (e.x < lane || e.x > lane + MG00_LANE_WIDTH) return 0;
    int score = 10;
    score += Within(e.x, x - 80, x + 200) ? 5 : 0;
    score += Within(e.x, x - 28, x + 130) ? 10 : 0;
    score += (e.y > y - 20 && e.y < y + 46) ? 15 : 0;
    score += (e.y > y - 88 && e.y < y - 20) ? 10 : 0;
    score += e.y < y - 88 ? 5 : 0;
    score += Within(e.x, x + 24, x + 124) ? 10 : 0;
    return score;
}

uint32_t MG00CATCHER::ComputerInput(uint32_t pad[4], const MG00ITEMPOS table[MG00_ITEMS],
                                    const MG00SELF& self) {
    pad[0] = pad[2] = 0;
    int best = 0, target = 0;
    for (int k = 0; k < MG00_ITEMS; ++k) {
        const int score = TargetScore(table[k], self);
        // Only a higher score replaces the target, so among equals the earlier entry stays; if
        // nothing scores, the aim follows entry 0.
        if (score > best) best = score, target = k;
    }
    const int32_t tx = table[target].x, x = self.x;
    uint32_t direction = 0;
    // The target is steered into the zone of the current facing, and a turn is asked for when it
    // lies in the other zone. With x 200 and a target at 250, a catcher facing left gets right and
    // turns; facing right, it gets 0 and waits.
    if (self.facing == MG00_FACING_LEFT) {
        if (Within(tx, x + RIGHT_ZONE_LEFT, x + RIGHT_ZONE_RIGHT) || tx > x + LEFT_ZONE_RIGHT)
            direction = PAD_RIGHT;
        else if (tx < x + RIGHT_ZONE_LEFT)
            direction = PAD_LEFT;
    } else {
        if (Within(tx, x + LEFT_ZONE_LEFT, x + LEFT_ZONE_RIGHT) || tx < x + RIGHT_ZONE_LEFT)
            direction = PAD_LEFT;
        else if (tx > x + LEFT_ZONE_RIGHT)
            direction = PAD_RIGHT;
    }
    pad[0] = direction;
    if (direction == PAD_LEFT) pad[2] = PAD_BUTTON1;
    if (direction == PAD_RIGHT) pad[2] = PAD_BUTTON2;
    return direction;
}

void MG00CATCHER::Link(NODELIST* list) {
    if (m_Animation && list) list->InsertSorted(m_Animation, CompareDepth, nullptr);
}

void MG00CATCHER::Unlink(NODELIST* list) {
    if (m_Animation && list) list->Remove(m_Animation);
}

// Gives InsertSorted the depth comparison in the form of a member of this class.
int MG00CATCHER::CompareDepth(NODEOBJ* node, NODEOBJ* catcher, void* unused) {
    return CompareAnimDepth(node, catcher, unused);
}

int32_t MG00CATCHER::ShowSeatPicture(PICTURE* picture) {
    if (m_SeatPicture && picture) {
        // The seats' pictures stand 92 apart: seat 0 at 232, seat 1 at 324.
        BLITRECT rect = {0,
                         0,
                         (int16_t)(SEAT_PICTURE_X + SEAT_PICTURE_W * m_Seat),
                         (int16_t)SEAT_PICTURE_Y,
                         (int16_t)SEAT_PICTURE_W,
                         (int16_t)SEAT_PICTURE_H};
        BlitPicture(m_SeatPicture, picture, &rect);
    }
    // Set even if there was nothing to draw; from then on BlinkExtraAnimation does nothing.
    m_Shown = 1;
    return m_Shown;
}

void MG00CATCHER::MakeExtraAnimation() {
    // A second call replaces the earlier animation instead of leaking it.
    delete m_Extra;
    m_Extra = new ANIMSEQ(m_Animations, m_Pictures, 0, g_Backdrop1, ANIM_FLAG_LAZY);
    m_Extra->SetPosition(m_Seat, 200);
    m_Blink = 0;
}

void MG00CATCHER::DropExtraAnimation() {
    delete m_Extra;
    // Cleared so that showing, hiding or deleting it later finds nothing.
    m_Extra = nullptr;
}

void MG00CATCHER::ShowExtraAnimation() {
    if (m_Extra) m_Extra->SetVisible(1);
}

void MG00CATCHER::HideExtraAnimation() {
    if (m_Extra) m_Extra->SetVisible(0);
}

void MG00CATCHER::BlinkExtraAnimation() {
    if (m_Shown) return;
    // From 0 the counter goes to 1 and then alternates between 2 and 1.
    m_Blink = m_Blink == 1 ? 2 : 1;
    HideExtraAnimation();
}
