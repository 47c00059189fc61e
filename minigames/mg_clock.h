// The countdown clock of the mini-games' bottom panel: two spinning hands and two digits with
// the seconds left (30 frames a second); ten seconds before the end its frame breaks into nine
// pieces that fall off the screen.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

enum : int {
    MGCLOCK_HAND_POSITIONS = 12,
    MGCLOCK_PIECES = 9,
    MGCLOCK_FRAMES_PER_SECOND = 30,
    MGCLOCK_BREAK_TIME = 300, // the frame breaks when the time comes down to this
    MGCLOCK_PIECE_DELAY = 10, // frames between two pieces starting to fall
    MGCLOCK_DIGIT_REST_Y = 387,
    MGCLOCK_OFF_SCREEN_Y = 480, // the last piece below this ends the fall
    MGCLOCK_MAX_SECONDS = 99,   // the most two digits show
};

class MGCLOCK {
public:
    MGCLOCK();
    ~MGCLOCK();
    MGCLOCK(const MGCLOCK&) = delete;
    MGCLOCK& operator=(const MGCLOCK&) = delete;

    // The time in frames; the hands start again from 0.
    void SetTime(int32_t frames);
    int32_t GetTime() const { return m_Time; }
    int IsTimeUp() const { return m_Time < 1; }
    void ShowHands(int32_t on) { m_HandsShown = on; }
    void ShowDigits(int32_t on) { m_DigitsShown = on; }
    // The picture the frame-less corner is stamped into when the frame breaks.
    void SetPanelPicture(PICTURE* picture) { m_PanelPicture = picture; }
    void SetDigitPosition(int index, int32_t x, int32_t y);
    // One step of the digits' rise (a counter run out stops its digit wherever it is).
    void RiseStep();
    int HasRisen() const { return m_DigitRise[0] == 0 && m_DigitRise[1] == 0; }
    // One frame of play.
    void Tick();
    void Draw();

    // The seconds the digits show: a started second counts, 0..99.
    int32_t ShownSeconds() const;
    int32_t GetDigitY(int index) const { return m_DigitY[index & 1]; }
    int32_t GetPieceY(int k) const { return m_PieceY[k]; }
    int32_t ArePiecesFalling() const { return m_PiecesFalling; }
    int32_t AreHandsShown() const { return m_HandsShown; }
    int GetSlowHand() const { return m_SlowHand; }
    int GetFastHand() const { return m_FastHand; }

private:
    void StepHands();

    int32_t m_HandsX = 3, m_HandsY = 348;
    int32_t m_DigitRise[2] = {34, 32};
    int32_t m_DigitX[2] = {39, 80};
    int32_t m_DigitY[2] = {35 * 17 + MGCLOCK_DIGIT_REST_Y, 33 * 16 + MGCLOCK_DIGIT_REST_Y};
    int32_t m_Time = 0;
    int32_t m_PieceX[MGCLOCK_PIECES] = {0, 49, 86, 0, 36, 86, 0, 36, 99};
    int32_t m_PieceY[MGCLOCK_PIECES] = {336, 336, 336, 370, 384, 371, 421, 434, 421};
    int32_t m_PieceSpeed[MGCLOCK_PIECES] = {-8, -8, -8, -8, -8, -8, -8, -8, -8};
    uint8_t m_SlowHand = 0, m_FastHand = 0;
    uint8_t m_HandPeriod = 3;
    uint8_t m_HandCounter = 0;
    PICTURE* m_SlowHands[MGCLOCK_HAND_POSITIONS] = {};
    PICTURE* m_FastHands[MGCLOCK_HAND_POSITIONS] = {};
    PICTURE* m_Digits[10] = {};
    PICTURE* m_Corner = nullptr;
    PICTURE* m_Pieces[MGCLOCK_PIECES] = {};
    PICTURE* m_Target = nullptr;
    PICTURE* m_PanelPicture = nullptr;
    int32_t m_HandsShown = 0;
    int32_t m_DigitsShown = 0;
    int32_t m_PiecesFalling = 0;
};
