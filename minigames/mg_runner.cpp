// The runners' shared parts: the face, the animation in its lane, the run up the course with
// its pace and wobble, and the person's pad.
#include "minigames/mg_runner.h"

#include "engine/anim_seq.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "minigames/minigame.h"
#include "minigames/minigame_pictures.h"
#include "players/player.h"

namespace {
const int32_t kWobbleSteps[5] = {-4, -2, 0, 2, 4};
// A runner far past the top (a finished one runs on and on) is drawn from no further than this
// off the screen, so that its place always fits the blitter's 16-bit coordinates.
const int32_t kDrawReach = 2000;

int32_t DrawnY(int32_t y) {
    return y < -kDrawReach ? -kDrawReach : y > kDrawReach ? kDrawReach : y;
}
} // namespace

MGRUNNER::MGRUNNER(uint8_t seat, RESPACK* pictures, RESPACK* animations, int32_t scroll,
                   const char* packName)
    : m_LaneX(MG_RACE_LANE_X + MG_RACE_LANE_STEP * SeatIndex(seat)), m_Seat(SeatIndex(seat)),
      m_CourseY(scroll + MG_RACE_START_Y), m_Player(g_Players[SeatIndex(seat)]),
      m_Pictures(pictures), m_Animations(animations) {
    // The remainder keeps the index within the face pictures; a seat without a player gets the
    // face of character 0.
    const uint32_t character = m_Player ? m_Player->GetCharacterId() % CHARACTER_COUNT : 0;
    m_Face = LoadGamePicture(pictures, packName, MG_RUNNER_FACES + (int)character, PIC_COLORKEY);
}

MGRUNNER::~MGRUNNER() {
    FreePicture(m_Face);
    delete m_Animation;
}

// The old animation is deleted, so a pointer taken earlier from GetAnimation is no longer valid. A
// sound-off flag set on it is not carried over.
void MGRUNNER::NewAnimation(int entry, uint32_t mode) {
    delete m_Animation;
    m_Animation = new ANIMSEQ(m_Animations, m_Pictures, entry, g_Backdrop1, ANIM_FLAG_LAZY);
    if (mode) m_Animation->SetMode(mode);
    m_Animation->SetPosition(m_LaneX + m_Wobble, DrawnY(m_ScreenY));
    m_Animation->Advance();
}

void MGRUNNER::Push() {
    ++m_PressCount;
    // From a standstill three pushes give 8, 16 and then 18.
    m_Speed += m_Speed < MG_RUNNER_FAST ? 8 : 2;
}

void MGRUNNER::Move(int32_t scroll) {
    // Course y grows downwards, so running forward subtracts. The move uses the speed as it was
    // before this frame's loss of one.
    m_CourseY -= m_Speed;
    m_ScreenY = m_CourseY - scroll;
    --m_Speed;
    // The faster the runner, the fewer frames between extra steps. With pace 10, speed 6 waits 12
    // frames and speed 10 waits 4; from speed 12 on the limit is 0 or less and every frame steps.
    if (++m_PaceCounter >= (m_Pace + 2 - m_Speed) * 2) {
        m_PaceCounter = 0;
        if (m_Animation) m_Animation->Advance();
    }
    m_Wobble += kWobbleSteps[Random(5)];
    // A wobble of 28 plus 4 is held at 30, so the random steps cannot carry the runner out of its
    // lane.
    if (m_Wobble < -MG_RACE_WOBBLE) m_Wobble = -MG_RACE_WOBBLE;
    if (m_Wobble > MG_RACE_WOBBLE) m_Wobble = MG_RACE_WOBBLE;
}

void MGRUNNER::Place(int32_t scroll) {
    if (!m_Animation) return;
    // Worked out again from the scroll passed in, which may have changed since Move.
    m_ScreenY = m_CourseY - scroll;
    m_Animation->SetPosition(m_LaneX + m_Wobble, DrawnY(m_ScreenY));
}

int MGRUNNER::CountAndCross() {
    if (m_Finished) return 0;
    // Counted before the line test, so presses up to the crossing frame still score: 15 presses
    // make 3 points.
    m_Points = m_PressCount >> 2;
    if (m_ScreenY >= MG_RACE_FINISH_Y) return 0;
    m_Finished = 1;
    return 1;
}

int MGRUNNER::IsPerson() const {
    return m_Player && m_Player->GetControlType() == CONTROL_HUMAN;
}

uint32_t MGRUNNER::HeldButtons() const {
    uint32_t pad[4] = {};
    if (m_Player) m_Player->ReadController(pad);
    return pad[2];
}

void MGRUNNER::Draw(int32_t advance) {
    if (m_Animation) {
        // The current frame is built before the step, so an advance shows only in the next Draw.
        m_Animation->BuildFrame(1);
        if (advance) m_Animation->Advance();
    }
    // Subtracting the face's own height puts its lower edge on the bottom of the play area,
    // whatever its size.
    if (m_ScreenY > MG_RUNNER_FACE_FROM && m_Face)
        BlitPictureAt(m_Face, g_Backdrop1, m_LaneX + m_Wobble, MG_PLAY_HEIGHT - m_Face->height);
}

void MGRUNNER::GetPosition(int32_t* x, int32_t* y) const {
    *x = m_LaneX;
    *y = m_ScreenY;
}

// The course y is not touched, so the next Move, or Place with an animation, replaces this y,
// while the lane x lasts.
void MGRUNNER::SetPosition(int32_t x, int32_t y) {
    m_LaneX = x;
    m_ScreenY = y;
}

void MGRUNNER::SetSoundOff(int32_t flag) {
    if (m_Animation) m_Animation->SetSoundOff((uint32_t)flag);
}
