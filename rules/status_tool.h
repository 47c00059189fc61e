// The base of the tools that put a lasting status on a player: the use animation plays on the
// square of the player acted on, and the kind's own apply state then puts the effect in force.
#pragma once
#include "rules/tool_obj.h"

class STATUSTOOL : public TOOLOBJ {
public:
    explicit STATUSTOOL(int32_t id) : TOOLOBJ(id) {}

    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateEnd(STATEMACHINE* machine) override;
    uint32_t StateCountered(STATEMACHINE* machine) override;

protected:
    // The conflict table this kind clears its way with (0 the first, 1 the second).
    virtual uint32_t ConflictMatrix() const;
    // The use animation off the screen and the spotlight off, after a use.
    void ClearShow();
};

// Shared by the tools whose show stands on a square: the use animation as a held map object on
// the square, on the first free screen layer. Null when it cannot be made.
MAPOBJ* PlaceUseAnimation(int32_t animation, int32_t x, int32_t y);
// Whether a use animation's wait is over: its end marker, no animation at all, or 450 frames.
bool UseAnimationDone(MAPOBJ* object, int32_t* waited);
