// The alternating-presses game's sprites: the animation each one keeps in the sorted object
// list, the counting of alternating presses, the computer's presses and the figure's frame.
#include "minigames/mg03_sprite.h"

#include <cstdio>

#include "engine/anim_depth.h"
#include "engine/anim_seq.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "players/player.h"

namespace {
// The computer's level by character.
const int32_t kLevels[CHARACTER_COUNT] = {3, 5, 1, 4, 3, 2, 3};
// Seats 0 and 2 stand at y 39, seats 1 and 3 at y 72, so neighbouring columns are staggered.
const int32_t kSeatY[SEAT_COUNT] = {39, 72, 39, 72};

enum : uint32_t { BUTTON_ONE = 1, BUTTON_TWO = 2 };
} // namespace

MG03SPRITE::MG03SPRITE(int32_t entry, int32_t x, int32_t y, int32_t depthKey, RESPACK* picturePack,
                       RESPACK* animPack, NODELIST* list)
    : m_Entry(entry), m_X(x), m_Y(y), m_DepthKey(depthKey), m_List(list),
      m_PicturePack(picturePack), m_AnimPack(animPack) {}

// The -1 test looks at the entry before the offset is added, so -1 keeps the old animation
// whatever the offset. MakeAnim leaves the new animation unlinked, hence the Link at the end.
void MG03SPRITE::SetAnim(int32_t offset, int32_t state, int32_t entry) {
    if (state != -1) m_State = state;
    if (entry == -1) return;
    MakeAnim(entry + offset);
    Link(m_List);
}

void MG03SPRITE::MakeAnim(int32_t entry) {
    DropAnim();
    m_Entry = entry;
    m_Animation = new ANIMSEQ(m_AnimPack, m_PicturePack, entry, g_Backdrop1, ANIM_FLAG_LAZY);
    m_Animation->SetPosition(m_X, m_Y);
    // The key has to be set before Link, because the list sorts by it on insertion.
    m_Animation->SetDepthKey((uint32_t)m_DepthKey);
    m_Animation->Advance();
}

void MG03SPRITE::DropAnim() {
    if (!m_Animation) return;
    // Must come before the delete, or the list would keep a pointer to a freed animation. Unlink
    // also needs m_Animation still set.
    Unlink(m_List);
    delete m_Animation;
    m_Animation = nullptr;
}

void MG03SPRITE::Link(NODELIST* list) {
    if (m_Animation && list) list->InsertSorted(m_Animation, CompareDepth, this);
}

void MG03SPRITE::Unlink(NODELIST* list) {
    if (m_Animation && list) list->Remove(m_Animation);
}

int MG03SPRITE::CompareDepth(NODEOBJ* node, NODEOBJ* object, void*) {
    return CompareDepthKeys(node, object);
}

int MG03SPRITE::CompareDepthKeys(NODEOBJ* node, NODEOBJ* object) {
    return CompareAnimDepth(node, object, nullptr);
}

void MG03SPRITE::HoldLastFrame() {
    if (m_Animation) m_Animation->SetMode(ANIM_MODE_HOLD);
}

int MG03SPRITE::IsAnimEnded() {
    return m_Animation && m_Animation->TakeMarker() == ANIM_MARKER_END;
}

int32_t MG03PROGRESS::LevelOf(uint32_t character) {
    // The index is unsigned, so one comparison covers every bad value; those get character 0's
    // level, 3.
    return character < CHARACTER_COUNT ? kLevels[character] : kLevels[0];
}

MG03PROGRESS::MG03PROGRESS(int32_t seat, RESPACK* picturePack, RESPACK* animPack, NODELIST* list)
    : MG03SPRITE(MG03_FIGURE_ENTRY + SeatIndex(seat), MG03_COLUMN_WIDTH * SeatIndex(seat),
                 kSeatY[SeatIndex(seat)], seat, picturePack, animPack, list),
      m_Seat(SeatIndex(seat)) {
    const PLAYER* p = g_Players[m_Seat];
    // An empty seat counts as human with character 0, and HumanInput then gives 0 for it.
    m_Computer = p && p->GetControlType() != 0;
    m_Character = p ? p->GetCharacterId() : 0;
    m_Level = LevelOf(m_Character);
    MakeAnim(m_Entry);
    Link(m_List);
}

MG03PROGRESS::~MG03PROGRESS() {
    // The base destructor frees nothing, so the animation goes here, while the list must still
    // exist.
    DropAnim();
}

// The whole value is compared, so both buttons at once (3) match neither case and leave the last
// button as it was. The presses 1, 1, 2, 3, 1 return 1, 0, 1, 0, 1 and add three to the count.
int MG03PROGRESS::Accept(uint32_t button) {
    const bool takes = (button == BUTTON_ONE && m_LastButton != BUTTON_ONE) ||
                       (button == BUTTON_TWO && m_LastButton != BUTTON_TWO);
    if (!takes) return 0;
    m_LastButton = button;
    ++m_Count;
    return 1;
}

uint32_t MG03PROGRESS::HumanInput() {
    PLAYER* p = g_Players[m_Seat];
    if (!p) return 0;
    uint32_t pad[4];
    p->ReadController(pad);
    // Other buttons are masked off, since Accept compares for equality and would refuse button 1
    // pressed together with one of them.
    return pad[3] & (BUTTON_ONE | BUTTON_TWO);
}

uint32_t MG03PROGRESS::ComputerInput() {
    // A higher level presses less often: level 1 gives one chance in 3 per call, level 5 one in 7.
    if (Random(m_Level + 2) != 0) return 0;
    return m_LastButton == BUTTON_ONE ? BUTTON_TWO : BUTTON_ONE;
}

// Only the picture goes back; the count, the last button and the state stay.
void MG03PROGRESS::Reset() {
    if (!m_Animation) return;
    m_Animation->SetDirection(0);
    m_Animation->SetFrame(0);
    HoldLastFrame();
}

void MG03PROGRESS::HoldFrame() {
    if (m_Animation) m_Animation->SetDelay(MG03_HOLD_DELAY);
}

void MG03PROGRESS::Step() {
    // A count of 0 passes this test too, and a second call at the same count climbs again, so call
    // this once after each counted press. Count 20 leads to frame 1 and count 200 to frame 10.
    if (!m_Animation || m_Count % MG03_STEP_COUNTS != 0) return;
    const int32_t frame = m_Animation->GetFrame();
    // A figure with fewer frames than the game climbs stays on its last one.
    if (frame >= MG03_LAST_FRAME || frame + 1 >= (int32_t)m_Animation->GetFrameCount()) return;
    m_Animation->SetFrame(frame + 1);
    HoldLastFrame();
}

void MG03PROGRESS::CheckDone() {
    // The halving drops the remainder: 397 / 2 is 198, not yet done, and 398 / 2 is 199.
    if (m_Count / 2 >= MG03_DONE_HALF) m_State = MG03_DONE;
}

MG03PULSE::MG03PULSE(int32_t seat, RESPACK* picturePack, RESPACK* animPack, NODELIST* list)
    : MG03SPRITE(MG03_PULSE_REST, MG03_COLUMN_WIDTH * SeatIndex(seat), MG03_PULSE_Y,
                 SeatIndex(seat) + 4, picturePack, animPack, list) {
    MakeAnim(m_Entry);
    Link(m_List);
}

MG03PULSE::~MG03PULSE() {
    DropAnim();
}

void MG03PULSE::SetState(int32_t state, int32_t) {
    m_State = state;
    // The two states double as entry numbers, so the state goes straight to MakeAnim. A repeated
    // press state builds the animation anew, which restarts it.
    if (state != MG03_PULSE_REST && state != MG03_PULSE_PRESS) return;
    MakeAnim(state);
    if (state == MG03_PULSE_REST) HoldLastFrame();
    Link(m_List);
    m_Wait.Restart();
}

// The marker is asked for first; the wait limit is a fallback that also returns 1, so a missing
// marker cannot leave the caller waiting forever.
int MG03PULSE::IsPressOver() {
    if (IsAnimEnded()) return 1;
    if (!m_Wait.RunsOut()) return 0;
    fprintf(stderr, "Mini-game 3: pulse animation %d gave no end marker in %d frames\n",
            (int)m_Entry, (int)MARKER_WAIT_FRAMES);
    return 1;
}
