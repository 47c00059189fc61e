// The tools that move figures: tool 13 carries its user to a free road square of its choice,
// tool 30 makes the user and an opponent exchange places, tool 33 exchanges places and then the
// two players' whole fortunes. Each acts once; none is turned aside by a redirect.
#pragma once
#include "rules/tool_obj.h"

class TOOL13 : public TOOLOBJ {
public:
    TOOL13();
    ~TOOL13() override;
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    int AcceptSquare(int32_t x, int32_t y) override;
    // A computer user's destination, written before the use starts (not filtered again).
    void SetDestination(int32_t x, int32_t y);
    void GetDestination(int32_t out[2]) const;

private:
    void Arrive();
    int32_t m_Dest[2] = {0, 0};
    MAPOBJ* m_Second = nullptr;
    MAPOBJ* m_Flash = nullptr;
};

// Tools 30 and 33: a chosen opponent, no redirect; the places exchanged at the show's marker.
class PLACESWAPTOOL : public TOOLOBJ {
public:
    explicit PLACESWAPTOOL(int32_t id) : TOOLOBJ(id) {}
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;
    int CanUse(PLAYER* user) override;

protected:
    // The target is known: tool 33 records both squares here.
    virtual void TargetChosen() {}
    // The conflicts the tool clears on the user and on the target.
    void ClearWay();
};

class TOOL30 : public PLACESWAPTOOL {
public:
    TOOL30();
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
};

class TOOL33 : public PLACESWAPTOOL {
public:
    TOOL33();
    ~TOOL33() override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;

protected:
    void TargetChosen() override;

private:
    int32_t m_UserSquare[2] = {0, 0};
    int32_t m_TargetSquare[2] = {0, 0};
    MAPOBJ* m_Exchange[2] = {nullptr, nullptr};
};

// The two players exchange places and facings, the user's figure first; no square acts on them.
void ExchangePlaces(PLAYER* user, PLAYER* target);
// The two players exchange cash, deposit, points, accrued interest, the counts of their bags and
// all their lots with the buildings on them, repainted in the new owner's seat and character.
void ExchangeFortunes(PLAYER* user, PLAYER* target);
// The facing a figure takes on arriving at the square: its own when a way on leads there, else a
// random way on; its own where no way leads on at all.
uint32_t ArrivalFacing(uint32_t facing, uint32_t x, uint32_t y);
