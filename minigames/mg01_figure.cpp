// A seat's figure of the copy-the-leader game: its turns, its input and its fall.
#include "minigames/mg01_figure.h"

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "players/player.h"

namespace {
// Turns a seat's press into an arm movement and lowers a figure step by step until it is out.
// ReadHumanInput and ChooseComputerInput both give a direction in the form Turn takes, so one rule
// serves people and computers. Drop keeps a height of its own and leaves m_Y, where new animations
// are placed, unchanged.
enum : int32_t {
    FIGURE_Y = 170,
    FIGURE_DEPTH = 6, // + seat
    DROP_STEP = 5,
    DROP_BOTTOM = 300,
    STATE_OUT = 6,
    LEADER_WAITS = 2,
    LEADER_TURNS = 3,
};
const int32_t kFigureX[SEAT_COUNT] = {30, 175, 320, 465};

// Speed (smaller reacts sooner) and error (larger errs more) by character id.
const int32_t kComputer[CHARACTER_COUNT][2] = {{3, 4}, {5, 5}, {1, 1}, {4, 2},
                                               {3, 3}, {2, 4}, {3, 4}};
} // namespace

MG01FIGURE::MG01FIGURE(int32_t seat, RESPACK* pictures, RESPACK* animations, NODELIST* list)
    : MG01ACTOR(SeatIndex(seat), kFigureX[SeatIndex(seat)], FIGURE_Y,
                FIGURE_DEPTH + SeatIndex(seat), pictures, animations, list),
      m_Seat(SeatIndex(seat)), m_DropY(FIGURE_Y) {
    // Without a player, or with a character id outside the table, speed 3 and error 4 stay.
    PLAYER* p = g_Players[m_Seat];
    if (!p) return;
    m_Computer = p->GetControlType() != 0;
    m_Character = (int32_t)p->GetCharacterId();
    if (m_Character >= 0 && m_Character < CHARACTER_COUNT) {
        m_P1 = kComputer[m_Character][0];
        m_P2 = kComputer[m_Character][1];
    }
}

void MG01FIGURE::Turn(uint32_t input) {
    // Both directions at once match neither test, so no arm turns.
    const int32_t flip = input == PAD_LEFT ? 1 : input == PAD_RIGHT ? 2 : 0;
    if (flip) {
        const int32_t to = m_Pose ^ flip;
        SetState(m_Seat, 3, to, Mg01PoseTurn(m_Pose, to));
    }
    Hold();
}

uint32_t MG01FIGURE::ReadHumanInput() {
    PLAYER* p = g_Players[m_Seat];
    uint32_t pad[4] = {};
    if (!p) return 0;
    p->ReadController(pad);
    uint32_t input = pad[1];
    CONTROLLER* controller = p->GetController();
    if (controller && controller->GetKind() == CTRL_MOUSE) {
        input = 0;
        if (pad[3] & PAD_BUTTON1) input = PAD_LEFT;
        if (pad[3] & PAD_BUTTON2) input = PAD_RIGHT;
    }
    return input;
}

// Both draws are made on each call, and a press needs a 0 from at least one. With speed 3 and
// error 4, a held real pose draws from 6 and 120; a waiting leader widens the first to 14, and a
// feint narrows the second to 40. A 0 in the first alone copies the arm that differs, while a 0 in
// the second presses the other arm. If no arm or both arms differ, nothing is pressed.
uint32_t MG01FIGURE::ChooseComputerInput(int32_t leaderState, int32_t leaderPose, int32_t real,
                                         int32_t) {
    const int32_t r2Range = (6 - m_P2) * (real ? 60 : 20);
    int32_t r1Range = 2 * m_P1;
    if (leaderState == LEADER_WAITS) r1Range += 8;
    if (leaderState == LEADER_TURNS) r1Range += 6;
    const int r1 = g_Mg01ComputerDraw(r1Range > 0 ? r1Range : 1);
    const int r2 = g_Mg01ComputerDraw(r2Range > 0 ? r2Range : 1);
    if (r1 && r2) return 0;
    const int32_t differ = m_Pose ^ leaderPose;
    uint32_t press = differ == 1 ? (uint32_t)PAD_LEFT : differ == 2 ? (uint32_t)PAD_RIGHT : 0u;
    // The wrong arm.
    if (r2 == 0 && press) press = press == PAD_LEFT ? PAD_RIGHT : PAD_LEFT;
    return press;
}

// From 170 in steps of 5, the 26th call reaches 300 and returns 1, with the sprite last placed at
// 295.
int MG01FIGURE::Drop() {
    m_DropY += DROP_STEP;
    if (m_DropY < DROP_BOTTOM) {
        if (m_Animation) m_Animation->SetPosition(m_X, m_DropY);
        return 0;
    }
    m_DropY = m_Y;
    m_State = STATE_OUT;
    return 1;
}
