// One seat's ladder of the symbol ladder: its ring of symbols, the runner's states and
// animations, the scroll of a row per answer, the landing that scores or misses, the drawing of
// the ladder and the question box, and the seat's answers.
#include "minigames/mg06_lane.h"

#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "minigames/minigame_pictures.h"
#include "players/player.h"

namespace {
// Runs one seat's game as a small state machine over a ring of symbols. Step takes an answer while
// the lane is ready, and SetState turns it into a jump: StartJump moves the ring's top back by a
// row and picks the next question before the matching runner animation is made. When that
// animation ends, Land compares the tile landed on with the previous question and returns to ready
// or goes on to a miss. Drawing reads the same ring, top and scroll offset that Step changes.
enum : int { REDRAW_LIMIT = 10000 };
enum : int { TILE_HIT = 0, TILE_OTHER = 1, TILE_BOX = 2 };

// Takes slots from 0 up, since a negative one would stay negative under %. The top is at most 12
// and the largest offset added is 13, so 25 wraps to 11.
int Wrap(int slot) {
    return slot % MG06_RING_SLOTS;
}
} // namespace

PICTURE* LoadMg06Picture(RESPACK* pack, int entry) {
    return LoadGamePicture(pack, MG06_SPRITE_PACK_NAME, entry, PIC_COLORKEY);
}

MG06LANE::MG06LANE(uint32_t seat, RESPACK* imageBank, RESPACK* animPack)
    : m_X(MG06_LANE_X + MG06_LANE_STEP * (int32_t)seat), m_Y(MG06_RUNNER_Y), m_Seat((uint8_t)seat),
      m_Player(seat < SEAT_COUNT ? g_Players[seat] : nullptr), m_ImageBank(imageBank),
      m_AnimPack(animPack) {
    // With the top at 0, slots 6 and 7 are the fourth row, the one the first jump lands on, so the
    // question is the symbol of one of its two tiles.
    m_Question = (int8_t)(Random(2) + 6);
    m_OnLeft = Random(2) == 0 ? 1 : 0;
    m_Ring[0] = (uint8_t)Random(MG06_SYMBOLS);
    for (int k = 1; k < MG06_RING_SLOTS; ++k)
        m_Ring[k] = DrawSymbolNot(m_Ring[k - 1]);
    for (int t = 0; t < 3; ++t)
        m_TilePictures[t] = LoadMg06Picture(imageBank, MG06_PIC_HIT_TILE + 3 * (int)seat + t);
    // SetState returns early on an unchanged state and the member starts as LANE_IDLE; another
    // value here lets the next call build the first animation.
    m_State = LANE_READY;
    SetState(LANE_IDLE);
}

MG06LANE::~MG06LANE() {
    for (PICTURE*& picture : m_TilePictures) {
        FreePicture(picture);
        picture = nullptr;
    }
    // The list has to let go of the animation before it is deleted, or it would keep a dangling
    // pointer.
    Unlink(m_LinkedList);
    delete m_Anim;
}

uint8_t MG06LANE::DrawSymbolNot(int other) {
    for (int n = 0; n < REDRAW_LIMIT; ++n) {
        int symbol = Random(MG06_SYMBOLS);
        // The mask drops a hit mark from the neighbour, so 0x85 counts as symbol 5.
        if (symbol != (other & MG06_SYMBOL_BITS)) return (uint8_t)symbol;
    }
    // The generator gave the same symbol every time: the neighbour's successor keeps the row's
    // two symbols apart.
    fprintf(stderr, "symbol ladder: no other symbol after %d draws\n", (int)REDRAW_LIMIT);
    return (uint8_t)((other + 1) & MG06_SYMBOL_BITS);
}

void MG06LANE::SetSymbolPictures(PICTURE* const pictures[MG06_SYMBOL_PICTURES]) {
    for (int i = 0; i < MG06_SYMBOL_PICTURES; ++i)
        m_SymbolPictures[i] = pictures ? pictures[i] : nullptr;
}

void MG06LANE::SetState(uint8_t state) {
    if (state == m_State) return;
    m_State = state;
    // Unlink clears m_LinkedList, so the list is kept here for linking the new animation at the
    // end.
    NODELIST* linked = m_LinkedList;
    Unlink(linked);
    delete m_Anim;
    m_Anim = nullptr;
    int base = m_OnLeft ? MG06_ANIM_STAND_LEFT : MG06_ANIM_STAND_RIGHT;
    if (state == LANE_MISS) base = m_OnLeft ? MG06_ANIM_MISS_LEFT : MG06_ANIM_MISS_RIGHT;
    if (state == LANE_JUMP) {
        // Has to come before the choice of base: it may flip m_OnLeft, which from then on names
        // the side landed on. A switch from right to left thus picks MG06_ANIM_TO_LEFT.
        StartJump();
        if (m_OnLeft)
            base = m_SwitchSide ? MG06_ANIM_TO_LEFT : MG06_ANIM_AHEAD_LEFT;
        else
            base = m_SwitchSide ? MG06_ANIM_TO_RIGHT : MG06_ANIM_AHEAD_RIGHT;
    }
    m_Anim = new ANIMSEQ(m_AnimPack, m_ImageBank, base + m_Seat, g_Backdrop1, ANIM_FLAG_LAZY);
    m_Anim->SetPosition(m_X, m_Y);
    m_Anim->Advance();
    m_Wait.Restart();
    Link(linked);
}

// The scroll, the new question and the side the runner lands on.
void MG06LANE::StartJump() {
    m_ScrollFrames = (int8_t)(m_ScrollFrames + MG06_SCROLL_FRAMES);
    // Goes back one row round the ring: 12, 10 and so on down to 0, then 12 again. The top stays
    // even, so a row is an even slot and the one after it.
    m_Top = (int8_t)(m_Top - 2 < 0 ? MG06_RING_SLOTS - 2 : m_Top - 2);
    // Land judges the jump after the question has moved on, so the slot that was asked about is
    // saved first.
    m_LastQuestion = m_Question;
    m_Question = (int8_t)(Random(2) + Wrap(m_Top + 6));
    if (m_SwitchSide) m_OnLeft = !m_OnLeft;
}

void MG06LANE::Answer(uint32_t answer) {
    if (answer != MG06_ANSWER_LEFT && answer != MG06_ANSWER_RIGHT) return;
    // Set before SetState because StartJump reads it. A left answer switches sides from the right
    // and jumps straight ahead from the left.
    m_SwitchSide = answer == MG06_ANSWER_LEFT ? !m_OnLeft : m_OnLeft;
    SetState(LANE_JUMP);
}

int MG06LANE::AnimationEnded() {
    return m_Wait.Over(m_Anim);
}

// The bottom row gets new symbols; the landing scores when it is the question's symbol.
void MG06LANE::Land() {
    // Offsets 12 and 13 are the last row, which the next jump turns into the first. Writing whole
    // bytes also clears its old hit marks.
    const int first = Wrap(m_Top + 12), second = Wrap(m_Top + 13);
    m_Ring[first] = (uint8_t)Random(MG06_SYMBOLS);
    m_Ring[second] = DrawSymbolNot(m_Ring[first]);
    // The jump moved the top back by 2, so the question's row went from offsets 6 and 7 to 8 and
    // 9. For a top gone from 0 to 12, the left tile is Wrap(20) = 6, the same slot as before.
    const int landing = Wrap(m_Top + (m_OnLeft ? 8 : 9));
    if (m_Ring[landing] == m_Ring[m_LastQuestion]) {
        m_Ring[m_LastQuestion] |= MG06_HIT_MARK;
        SetState(LANE_READY);
        ++m_Score;
    } else {
        SetState(LANE_MISS);
    }
}

void MG06LANE::Step() {
    // No answer is taken until the last scroll has run out. A jump started here begins to scroll
    // in this same frame.
    if (m_State == LANE_READY && m_ScrollFrames == 0) Answer(ReadInput());
    if (m_ScrollFrames > 0) {
        --m_ScrollFrames;
        // The top has already moved by a row, so the first frame sets the offset to -54 to make up
        // for it, and nine steps of 6 bring it back to 0: ten frames in all.
        m_ScrollOffset += m_ScrollOffset >= 0 ? -MG06_ROW_HEIGHT : MG06_SCROLL_STEP;
    }
    if (m_Anim) m_Anim->Advance();
    if (m_State == LANE_JUMP && AnimationEnded()) Land();
    if (m_State != LANE_MISS) return;
    // Until its animation ends the runner blinks, shown on odd frames and hidden on even ones.
    if (AnimationEnded())
        SetState(LANE_READY);
    else if (m_Anim)
        m_Anim->SetVisible((uint32_t)(m_Anim->GetFrame() % 2));
}

void MG06LANE::DrawLadder(int32_t laneX) {
    const PICTURE* other = m_TilePictures[TILE_OTHER];
    const PICTURE* hit = m_TilePictures[TILE_HIT];
    const int16_t tileW = other ? other->width : 0, tileH = other ? other->height : 0;
    const int16_t w = hit ? hit->width : 0, h = hit ? hit->height : 0;
    for (int k = 0; k < MG06_RING_SLOTS; ++k) {
        const uint8_t slot = m_Ring[Wrap(m_Top + k)];
        const bool marked = (slot & MG06_HIT_MARK) != 0;
        // Two tiles to a row: k = 5 is the right tile (5 % 2 = 1) of the third row (5 / 2 = 2).
        const int32_t tx = laneX + (k % 2) * tileW, ty = m_ScrollOffset + (k / 2) * tileH;
        BLITRECT rect = {0, 0, (int16_t)tx, (int16_t)ty, w, h};
        BlitPicture(m_TilePictures[marked ? TILE_HIT : TILE_OTHER], g_Backdrop1, &rect);
        // Bits 0..3 only: a slot never indexes past the 32 pictures.
        PICTURE* symbol = m_SymbolPictures[2 * (slot & MG06_SYMBOL_BITS) + (marked ? 0 : 1)];
        rect.dx = (int16_t)(tx + MG06_TILE_SYMBOL_X);
        rect.dy = (int16_t)(ty + MG06_TILE_SYMBOL_Y);
        BlitPicture(symbol, g_Backdrop1, &rect);
    }
}

void MG06LANE::Draw(int32_t laneX) {
    if (m_Anim) {
        DrawLadder(laneX);
        m_Anim->BuildFrame(1);
    }
    PICTURE* box = m_TilePictures[TILE_BOX];
    if (!box) return;
    BLITRECT rect = {0, 0, (int16_t)laneX, (int16_t)MG06_BOX_Y, box->width, box->height};
    BlitPicture(box, g_Backdrop1, &rect);
    rect.dx = (int16_t)(laneX + MG06_BOX_SYMBOL_X);
    rect.dy = (int16_t)MG06_BOX_SYMBOL_Y;
    BlitPicture(m_SymbolPictures[2 * (m_Ring[m_Question] & MG06_SYMBOL_BITS)], g_Backdrop1, &rect);
}

uint32_t MG06LANE::ReadInput() {
    if (!m_Player) return 0;
    if (m_Player->GetControlType() == CONTROL_HUMAN) {
        uint32_t pad[4];
        m_Player->ReadController(pad);
        CONTROLLER* controller = m_Player->GetController();
        // The whole word goes back, and Answer compares it for equality, so a direction held
        // together with another bit is no answer.
        if (!controller || controller->GetKind() != CTRL_MOUSE) return pad[0];
        if (pad[2] & PAD_BUTTON2) return MG06_ANSWER_RIGHT;
        return (pad[2] & PAD_BUTTON1) ? (uint32_t)MG06_ANSWER_LEFT : 0u;
    }
    // On half the draws the computer looks at the right tile of the row ahead and answers
    // correctly; otherwise it guesses. With even draws it is right 1/2 + 1/4 = 3/4 of the time.
    if (Random(2) == 0) {
        const int right = Wrap(m_Top + 7);
        const bool onRight = ((m_Ring[right] ^ m_Ring[m_Question]) & MG06_SYMBOL_BITS) == 0;
        return onRight ? MG06_ANSWER_RIGHT : MG06_ANSWER_LEFT;
    }
    return Random(2) == 0 ? MG06_ANSWER_RIGHT : MG06_ANSWER_LEFT;
}

void MG06LANE::SetSoundOff(uint32_t flag) {
    if (m_Anim) m_Anim->SetSoundOff(flag);
}

void MG06LANE::Link(NODELIST* list) {
    if (!list || !m_Anim || m_LinkedList) return;
    list->AddTail(m_Anim);
    m_LinkedList = list;
}

void MG06LANE::Unlink(NODELIST* list) {
    if (!list || list != m_LinkedList) return;
    if (m_Anim) list->Remove(m_Anim);
    m_LinkedList = nullptr;
}
