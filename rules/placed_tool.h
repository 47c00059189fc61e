// The base of the tools whose figure joins the player on the board as a companion walking
// behind it: the use animation plays on the square behind the player, the companion is made
// and attached, and the effect is put in force; at the end the companion leaves.
#pragma once
#include <cstdint>

#include "rules/tool_obj.h"

class MAPWALKER;

class PLACEDTOOL : public TOOLOBJ {
public:
    explicit PLACEDTOOL(int32_t id) : TOOLOBJ(id) {}
    ~PLACEDTOOL() override;

    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateEnd(STATEMACHINE* machine) override;
    uint32_t StateCountered(STATEMACHINE* machine) override;

    // Sets the companion, deleting the previous one first when asked.
    void SetAttached(MAPWALKER* object, int deletePrevious);
    MAPWALKER* GetAttached() const { return m_Attached; }

protected:
    uint32_t ConflictMatrix() const { return m_Id == 35 ? 1 : 0; }
    void ClearShow();

    MAPWALKER* m_Attached = nullptr;
    // By facing (up, down, left, right): the companion's standing set and its leaving set; the
    // kinds set their own, entry 0 until then.
    uint32_t m_StandingIds[4] = {0, 0, 0, 0};
    uint32_t m_LeavingIds[4] = {0, 0, 0, 0};
    int32_t m_FigureSet = 0; // 0 standing, 1 walking
    uint32_t m_Leaving = 0;
};
