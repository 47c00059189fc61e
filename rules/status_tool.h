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

    // Whether some player other than the user may be aimed at; when nobody may, a human user
    // is told why (its line `message`).
    int TargetScan(PLAYER* user, uint32_t message);
    // A refused use: the line goes to a human user only.
    void Refuse(PLAYER* user, uint32_t message);
    // The human user's choice of an opponent: the chooser opened on entry, polled on update and
    // closed on exit. With `redirect`, a tool 7 the chosen player holds may turn the tool aside
    // (the chooser closes first). The chosen player goes to `*out`; 1 once chosen.
    int ChooseOpponent(STATEMACHINE* machine, bool redirect, PLAYER** out);
    // The choice state of the tools aimed at an opponent: the target and the player acted on
    // become the chosen (or redirected) player, then the animation.
    uint32_t OpponentChoice(STATEMACHINE* machine, bool redirect);
    // The apply state of most kinds: on entry the tool is put on the holder by the conflict
    // table and its badge drawn (when `badge`); the use is then over.
    uint32_t HoldOn(STATEMACHINE* machine, PLAYER* holder, uint32_t matrix, bool badge = true);
    // An update that waits out the countdown and then stops the machine; 1 once stopped.
    uint32_t PauseThenStop(STATEMACHINE* machine);
    // The counter state that answers with a line: once the fan icon has replayed, the user
    // says `message`.
    uint32_t ReactWith(STATEMACHINE* machine, uint32_t message);
};

// Shared by the tools whose show stands on a square: the use animation as a held map object on
// the square, on the first free screen layer. Null when it cannot be made.
MAPOBJ* PlaceUseAnimation(int32_t animation, int32_t x, int32_t y);
