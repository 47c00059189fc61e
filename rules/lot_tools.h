// The tools that act on lots: tool 0 lowers the building beside its user a level, tool 2 takes
// the lot beside its user from its owner, tool 21 exchanges two built lots chosen anywhere.
// Each acts once.
#pragma once
#include "rules/tool_obj.h"

// Tools 0 and 2: a blow at the lot beside the user, struck at the use animation's hit marker.
class LOTSTRIKETOOL : public TOOLOBJ {
public:
    explicit LOTSTRIKETOOL(int32_t id) : TOOLOBJ(id) {}
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;

protected:
    // The blow at the lot square.
    virtual void Strike(uint32_t x, uint32_t y) = 0;
    // The use animation's marker after (or instead of) the blow; state 30 follows.
    virtual void AfterShow() {}
    uint32_t m_LotX = 0, m_LotY = 0;
};

class TOOL0 : public LOTSTRIKETOOL {
public:
    TOOL0();
    int CanUse(PLAYER* user) override;

protected:
    void Strike(uint32_t x, uint32_t y) override;
};

class TOOL2 : public LOTSTRIKETOOL {
public:
    TOOL2();
    int CanUse(PLAYER* user) override;

protected:
    void Strike(uint32_t x, uint32_t y) override;
    void AfterShow() override;
};

class TOOL21 : public TOOLOBJ {
public:
    TOOL21();
    ~TOOL21() override;
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    int CanUse(PLAYER* user) override;
    int AcceptSquare(int32_t x, int32_t y) override;
    // A computer user's two lots, written before the use starts.
    void SetSquares(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void GetSquares(int32_t out[4]) const;

private:
    void SwapLots();
    int32_t m_First[2] = {0, 0};
    int32_t m_Second[2] = {0, 0};
    MAPOBJ* m_Swap[2] = {nullptr, nullptr};
    MAPOBJ* m_Mark = nullptr;
};

// The exchange of two owned lots: each owner's record moves to the other square with its kind
// and level, the squares' lot states change places whole and each building turns to its new
// square's road. False (with a diagnostic, nothing changed) when either square is no owned lot
// or both are one square.
bool ExchangeLots(uint32_t ax, uint32_t ay, uint32_t bx, uint32_t by);
