// The countdown clock: the time in frames, the hands stepping once every 2 or 3 frames (30 to a
// turn), the digits rising into place, and the frame's pieces falling from the break on.
#include "minigames/mg_clock.h"

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "minigames/minigame_pictures.h"

// Counts the game's time down in frames and draws it as two hands and two digits. Tick lowers the
// time, turns the hands and, when the time comes down to 300, starts the fall of the frame's
// pieces. Tick only speeds the pieces up and Draw moves them, so the fall needs one Draw per Tick.
// RiseStep is separate and brings the digits up to their resting place.
MGCLOCK::MGCLOCK() : m_Target(g_Backdrop1) {
    RESPACK* pack = OpenMiniGameSprites();
    LoadMiniGamePictures(pack, MG_PIC_SLOW_HANDS, MGCLOCK_HAND_POSITIONS, m_SlowHands,
                         PIC_COLORKEY);
    LoadMiniGamePictures(pack, MG_PIC_FAST_HANDS, MGCLOCK_HAND_POSITIONS, m_FastHands,
                         PIC_COLORKEY);
    LoadMiniGamePictures(pack, MG_PIC_CLOCK_DIGITS, MG_DIGIT_PICTURES, m_Digits, PIC_COLORKEY);
    m_Corner = LoadMiniGamePicture(pack, MG_PIC_CLOCK_CORNER, PIC_COLORKEY);
    LoadMiniGamePictures(pack, MG_PIC_FRAME_PIECES, MGCLOCK_PIECES, m_Pieces, PIC_COLORKEY);
    delete pack;
}

// Frees the pictures loaded by the constructor; the target and the panel picture are borrowed and
// stay.
MGCLOCK::~MGCLOCK() {
    FreeMiniGamePictures(m_SlowHands, MGCLOCK_HAND_POSITIONS);
    FreeMiniGamePictures(m_FastHands, MGCLOCK_HAND_POSITIONS);
    FreeMiniGamePictures(m_Digits, MG_DIGIT_PICTURES);
    FreeMiniGamePictures(&m_Corner, 1);
    FreeMiniGamePictures(m_Pieces, MGCLOCK_PIECES);
}

void MGCLOCK::SetTime(int32_t frames) {
    m_Time = frames;
    m_SlowHand = m_FastHand = 0;
    m_HandPeriod = 3;
    m_HandCounter = 0;
}

void MGCLOCK::SetDigitPosition(int index, int32_t x, int32_t y) {
    if (index < 0 || index > 1) return;
    m_DigitX[index] = x;
    m_DigitY[index] = y;
}

void MGCLOCK::RiseStep() {
    for (int i = 0; i < 2; ++i)
        if (m_DigitY[i] > MGCLOCK_DIGIT_REST_Y && m_DigitRise[i] > 0) {
            // The first digit starts 35 * 17 = 595 below its rest, and 34 + 33 + ... + 1 is also
            // 595, so it slows down and stops exactly at 387 as its counter reaches 0.
            m_DigitY[i] -= m_DigitRise[i];
            --m_DigitRise[i];
        }
}

void MGCLOCK::Tick() {
    if (m_Time > 0) --m_Time;
    // Tested for equality after the decrement, so the countdown has to start above 300 to break
    // the frame; from 301 the first tick does it.
    if (m_Time == MGCLOCK_BREAK_TIME) {
        m_PiecesFalling = 1;
        m_HandsShown = 0;
        BlitPictureAt(m_Corner, m_PanelPicture, 0, 0);
    }
    // Piece 0 starts at time 299 and piece 8 at 219. Speeds begin at -8, so a piece hops up before
    // it falls.
    if (m_PiecesFalling)
        for (int k = 0; k < MGCLOCK_PIECES; ++k)
            if (m_Time < MGCLOCK_BREAK_TIME - MGCLOCK_PIECE_DELAY * k) ++m_PieceSpeed[k];
    StepHands();
}

void MGCLOCK::StepHands() {
    if (++m_HandCounter != m_HandPeriod) return;
    m_HandCounter = 0;
    // Periods of 3 and 2 alternate, so 12 steps take 6 * 5 = 30 frames, one turn of the fast hand.
    m_HandPeriod = m_HandPeriod == 3 ? 2 : 3;
    if (++m_FastHand == MGCLOCK_HAND_POSITIONS) {
        m_FastHand = 0;
        m_SlowHand = (uint8_t)((m_SlowHand + 1) % MGCLOCK_HAND_POSITIONS);
    }
}

int32_t MGCLOCK::ShownSeconds() const {
    if (m_Time <= 0) return 0;
    // Rounds up: 301 frames show 11, 300 show 10 and 1 shows 1. The 64-bit sum keeps a very large
    // time from overflowing.
    const int64_t seconds =
        ((int64_t)m_Time + MGCLOCK_FRAMES_PER_SECOND - 1) / MGCLOCK_FRAMES_PER_SECOND;
    return seconds > MGCLOCK_MAX_SECONDS ? MGCLOCK_MAX_SECONDS : (int32_t)seconds;
}

void MGCLOCK::Draw() {
    if (m_PiecesFalling) {
        // Drawn from last to first, so the pieces that fall first lie on top.
        for (int k = MGCLOCK_PIECES - 1; k >= 0; --k) {
            if (m_Time < MGCLOCK_BREAK_TIME - MGCLOCK_PIECE_DELAY * k)
                m_PieceY[k] += m_PieceSpeed[k];
            BlitPictureAt(m_Pieces[k], m_Target, m_PieceX[k], m_PieceY[k]);
        }
        // The last piece starts last, so once it is below the screen the others are too.
        if (m_PieceY[MGCLOCK_PIECES - 1] > MGCLOCK_OFF_SCREEN_Y) m_PiecesFalling = 0;
    }
    if (m_HandsShown) {
        BlitPictureAt(m_FastHands[m_FastHand], m_Target, m_HandsX, m_HandsY);
        BlitPictureAt(m_SlowHands[m_SlowHand], m_Target, m_HandsX, m_HandsY);
    }
    if (m_DigitsShown) {
        const int32_t s = ShownSeconds();
        BlitPictureAt(m_Digits[MiniGameDigit(s, 1)], m_Target, m_DigitX[0], m_DigitY[0]);
        BlitPictureAt(m_Digits[MiniGameDigit(s, 0)], m_Target, m_DigitX[1], m_DigitY[1]);
    }
}
