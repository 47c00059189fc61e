// The symbol duel's pieces: the animation each one shows, its frame counter, and the inputs of
// the human and the computer seats.
#include "minigames/mg05_piece.h"

#include "engine/anim_depth.h"
#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/node_list.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "players/player.h"

namespace {
// For seat 3 the figure, rival and sign stand at x 82 + 384 = 466 and the tray at 64 + 384 = 448.
enum : int32_t {
    PIECE_FIGURE_Y = 147,
    RIVAL_Y = 53,
    SIGN_Y = 12,
    CHOICE_Y = 241,
    LANE_X = 82, // a lane's figure, rival and sign stand at 82 + 128 seat
    TRAY_X = 64, // its tray at 64 + 128 seat
    LANE_STEP = 128,
    CHOICE_ANIMS = 4, // the tray of symbol s of the seat: 4 + seat + 4 s
};

// The computer's levels by character: how seldom it looks at its choice, and throws.
const int32_t kLookAndThrowLevels[CHARACTER_COUNT][2] = {{3, 4}, {5, 5}, {1, 1}, {4, 2},
                                                         {3, 3}, {2, 4}, {3, 4}};

// One chance in 5 x (level + 3).
int LevelRange(int32_t level) {
    // Level 1 gives a range of 20 and level 5 one of 40, so a higher level acts less often.
    return 5 * (level + 3);
}
} // namespace

int Beats(int32_t a, int32_t b) {
    // The difference of 1 covers 1 over 0 and 2 over 1; 0 over 2 wraps round and needs its own
    // test. Both symbols must be 0 to 2, as 3 would also beat 2.
    return a - b == 1 || (a == 0 && b == 2);
}

// r1 is the look, r2 the throw and r3 a coin toss. A throw comes only while the choice wins. A
// look steps a choice that does not win, and may also step off a winning one when r2 is not 0 and
// r3 is 1. With choice 0 against rival 1, two looks step to 1 and then 2, which wins.
uint32_t ChooseDuelInput(int32_t choice, int32_t rival, int r1, int r2, int r3) {
    const int wins = Beats(choice, rival);
    if (r1 == 0) {
        if (!wins) return PAD_BUTTON2;
        if (r2 == 0) return PAD_BUTTON1;
        return r3 == 0 ? 0u : (uint32_t)PAD_BUTTON2;
    }
    if (r2 == 0) return wins ? (uint32_t)PAD_BUTTON1 : 0u;
    return 0;
}

MG05PIECE::MG05PIECE(int32_t seat, int32_t x, int32_t y, int32_t depthKey, RESPACK* imageBank,
                     RESPACK* animPack, NODELIST* objects)
    : m_Seat(seat), m_X(x), m_Y(y), m_DepthKey(depthKey), m_Objects(objects),
      m_ImageBank(imageBank), m_AnimPack(animPack) {}

MG05PIECE::~MG05PIECE() {
    DropAnimation();
}

void MG05PIECE::DropAnimation() {
    if (!m_Anim) return;
    // The list holds the bare pointer, so the animation leaves it before being deleted. The list
    // must therefore outlive the piece.
    if (m_Objects) m_Objects->Remove(m_Anim);
    delete m_Anim;
    m_Anim = nullptr;
}

void MG05PIECE::ShowAnimation(int32_t number) {
    DropAnimation();
    m_AnimNumber = number;
    // Each animation gets a fresh wait; otherwise time spent on the last one would count against
    // it.
    m_Wait.Restart();
    m_Anim = new ANIMSEQ(m_AnimPack, m_ImageBank, number, g_Backdrop1, ANIM_FLAG_LAZY);
    m_Anim->SetDirection(1);
    m_Anim->SetMode(ANIM_MODE_HOLD);
    m_Anim->SetPosition(m_X, m_Y);
    m_Anim->SetDepthKey((uint32_t)m_DepthKey);
    m_Anim->Advance();
    if (m_Objects) m_Objects->InsertSorted(m_Anim, CompareAnimDepth, nullptr);
}

void MG05PIECE::SetState(int32_t state, int32_t symbol, int32_t base) {
    if (state != MG05_KEEP) m_State = state;
    if (symbol != MG05_KEEP) m_Symbol = symbol;
    // The stored state is tested, not the argument, so MG05_KEEP on a piece already in state 2
    // shows nothing either. The old animation then stays in the list.
    if (m_State == 2 || base == MG05_KEEP) return;
    // Base 16 with state 1 and symbol 2 gives animation 16 + 1 + 4 = 21.
    ShowAnimation(base + m_State + 2 * m_Symbol);
}

bool MG05PIECE::CountFrames(int32_t limit) {
    // With a limit of 3 the calls give false, false, true, and then start over. The piece has a
    // single counter, so two waits running at once would disturb each other.
    if (++m_Counter < limit) return false;
    m_Counter = 0;
    return true;
}

bool MG05PIECE::AnimationEnded() {
    // A marker that never comes (an animation that did not load) ends the wait all the same.
    return m_Wait.Over(m_Anim);
}

// The depth keys go in bands of four: figures from 4, rivals from 8, signs from 12 and trays from
// 16, which keeps each kind together in the sorted list.
MG05FIGURE::MG05FIGURE(int32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects)
    : MG05PIECE(seat, LANE_X + LANE_STEP * seat, PIECE_FIGURE_Y, seat + 4, imageBank, animPack,
                objects) {
    const PLAYER* player = seat >= 0 && seat < SEAT_COUNT ? g_Players[seat] : nullptr;
    // An empty seat keeps the defaults: human, with levels 3 and 4.
    if (!player) return;
    m_IsComputer = player->GetControlType() != CONTROL_HUMAN;
    m_Character = (int32_t)player->GetCharacterId();
    if (m_Character >= 0 && m_Character < CHARACTER_COUNT) {
        m_LookLevel = kLookAndThrowLevels[m_Character][0];
        m_ThrowLevel = kLookAndThrowLevels[m_Character][1];
    }
}

uint32_t MG05FIGURE::ReadHumanInput() {
    uint32_t pad[4] = {};
    if (g_Players[m_Seat]) g_Players[m_Seat]->ReadController(pad);
    return pad[3];
}

uint32_t MG05FIGURE::ChooseComputerInput(int32_t choice, int32_t rival) {
    // All three draws are made on every call, even when the first settles the result. Separate
    // statements fix their order, which C++ would leave open for function arguments.
    const int r1 = Random(LevelRange(m_LookLevel));
    const int r2 = Random(LevelRange(m_ThrowLevel));
    const int r3 = Random(2);
    return ChooseDuelInput(choice, rival, r1, r2, r3);
}

MG05RIVAL::MG05RIVAL(int32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects)
    : MG05PIECE(seat, LANE_X + LANE_STEP * seat, RIVAL_Y, seat + 8, imageBank, animPack, objects) {}

void MG05RIVAL::Shuffle() {
    // The symbols 0, 1 and 2 show animations 17, 19 and 21. The old symbol is not excluded, so the
    // same one can come up again.
    SetState(1, Random(MG05_SYMBOLS), 16);
}

MG05SIGN::MG05SIGN(int32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects)
    : MG05PIECE(seat, LANE_X + LANE_STEP * seat, SIGN_Y, seat + 12, imageBank, animPack, objects) {}

// Unlike SetState, this takes the animation number as it is, and state 2 does not keep it from
// being shown.
void MG05SIGN::SetEffect(int32_t state, int32_t number) {
    if (state != MG05_KEEP) m_State = state;
    if (number != MG05_KEEP) ShowAnimation(number);
}

MG05CHOICE::MG05CHOICE(int32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects)
    : MG05PIECE(seat, TRAY_X + LANE_STEP * seat, CHOICE_Y, seat + 16, imageBank, animPack,
                objects) {
    SetChoice(2);
}

void MG05CHOICE::SetChoice(int32_t symbol) {
    m_Symbol = symbol;
    // Seat 1 with symbol 2 shows animation 4 + 1 + 8 = 13.
    ShowAnimation(CHOICE_ANIMS + m_Seat + 4 * symbol);
}

int MG05CHOICE::Input(uint32_t input) {
    if (input == PAD_BUTTON1) return 1;
    // The choice runs 0, 1, 2, 0. A step returns 0, so a throw needs a later call with button 1
    // alone; both buttons together do nothing.
    if (input == PAD_BUTTON2) SetChoice((m_Symbol + 1) % MG05_SYMBOLS);
    return 0;
}
