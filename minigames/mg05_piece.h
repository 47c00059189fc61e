// The symbol duel's pieces: each owns one animation standing in the game's object list (the
// list draws it; the piece only changes it): the seat's figure that throws, the rival above it
// that shows a symbol, the sign that lights for a win or a loss, and the tray with the chosen
// symbol; and the rule of the three symbols.
#pragma once
#include <cstdint>

#include "engine/marker_wait.h"

class ANIMSEQ;
class NODELIST;
class RESPACK;

enum : int32_t {
    MG05_SYMBOLS = 3,
    MG05_KEEP = -1, // SetState and SetEffect: keep this value
};

// 1 when symbol a beats symbol b (1 beats 0, 2 beats 1, 0 beats 2), else 0; equal symbols
// beat nothing.
int Beats(int32_t a, int32_t b);

// A computer seat's input for one frame from its three draws: 2 steps the choice, 1 throws.
uint32_t ChooseDuelInput(int32_t choice, int32_t rival, int r1, int r2, int r3);

class MG05PIECE {
public:
    MG05PIECE(int32_t seat, int32_t x, int32_t y, int32_t depthKey, RESPACK* imageBank,
              RESPACK* animPack, NODELIST* objects);
    virtual ~MG05PIECE();
    MG05PIECE(const MG05PIECE&) = delete;
    MG05PIECE& operator=(const MG05PIECE&) = delete;

    // Stores the state and the symbol (MG05_KEEP keeps either); unless the new state is 2 or
    // the base is MG05_KEEP, shows animation base + state + 2 x symbol once, holding its end.
    virtual void SetState(int32_t state, int32_t symbol, int32_t base);

    // Counts a frame: true, with the count back at 0, once it has reached `limit`.
    bool CountFrames(int32_t limit);
    void ResetCounter() { m_Counter = 0; }
    // True when the animation has ended (its end marker is used up by asking); an animation
    // whose marker never comes ends after the frame limit of every wait.
    bool AnimationEnded();
    int32_t GetState() const { return m_State; }
    int32_t GetSymbol() const { return m_Symbol; }
    void SetSymbol(int32_t symbol) { m_Symbol = symbol; }
    // The animation out of the list and deleted.
    void DropAnimation();
    ANIMSEQ* GetAnimation() const { return m_Anim; }

protected:
    // The animation `number` in place of the old one, forward from its first frame, played
    // once and holding its last frame.
    void ShowAnimation(int32_t number);

    int32_t m_Seat;
    int32_t m_State = 2;
    int32_t m_Symbol = 2;
    int32_t m_AnimNumber = -1;
    int32_t m_Counter = 0;
    int32_t m_X, m_Y;
    int32_t m_DepthKey;
    ANIMSEQ* m_Anim = nullptr;
    NODELIST* m_Objects;
    RESPACK* m_ImageBank;
    RESPACK* m_AnimPack;
    MARKERWAIT m_Wait; // for the current animation's end
};

// The seat's figure, which throws the chosen symbol at the rival.
class MG05FIGURE : public MG05PIECE {
public:
    MG05FIGURE(int32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects);

    // The newly pressed buttons of the seat's controller.
    uint32_t ReadHumanInput();
    // A computer seat's input: three draws in order, at the seat's character's levels.
    uint32_t ChooseComputerInput(int32_t choice, int32_t rival);
    int32_t IsComputer() const { return m_IsComputer; }
    int32_t GetPoints() const { return m_Points; }
    void AddPoint() { ++m_Points; }
    int32_t GetLookLevel() const { return m_LookLevel; }
    int32_t GetThrowLevel() const { return m_ThrowLevel; }

private:
    int32_t m_Points = 0;
    int32_t m_IsComputer = 0;
    int32_t m_Character = 0;
    int32_t m_LookLevel = 3;
    int32_t m_ThrowLevel = 4;
};

// The rival above the lane, which holds up a symbol and now and then another.
class MG05RIVAL : public MG05PIECE {
public:
    MG05RIVAL(int32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects);
    // Holds up a new random symbol.
    void Shuffle();
};

// The lamp over the lane: a tick for a win, a cross for a loss, unlit between.
class MG05SIGN : public MG05PIECE {
public:
    MG05SIGN(int32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects);
    // Stores the state and shows animation `number` once (MG05_KEEP keeps either).
    void SetEffect(int32_t state, int32_t number);
};

// The tray that shows the seat's chosen symbol.
class MG05CHOICE : public MG05PIECE {
public:
    MG05CHOICE(int32_t seat, RESPACK* imageBank, RESPACK* animPack, NODELIST* objects);
    // Shows symbol `symbol` in the seat's colour.
    void SetChoice(int32_t symbol);
    // 1 for button 1 (a throw is wanted); button 2 steps to the next symbol; else nothing.
    int Input(uint32_t input);
};
