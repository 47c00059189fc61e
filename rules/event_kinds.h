// The common ground of the 35 event kinds: a kind takes its group, days, masks, icon, walk-on
// word, price and effect class from its row of the kinds' table, makes its badge when it lasts,
// draws whether it hits every player, and joins its description from the row's pieces.
#pragma once
#include <cstdint>

#include "rules/event_kind_table.h"
#include "rules/event_obj.h"

class EVENTKIND : public EVENTOBJ {
public:
    const EVENTKINDROW& Row() const { return *GetEventKindRow(m_Kind); }
    // The holder says the row's line for a bit the event answers for (most rows have none).
    void OnTrigger(PLAYER* holder, uint32_t bit, uint32_t unused) override;

protected:
    explicit EVENTKIND(uint32_t kind);
    // The row's pieces for one player or, with the all-players flag, for all of them, joined
    // with the amount and the tool name where the row has them.
    void WriteDescription(int32_t amount, const char* toolName);
    // A lasting kind for one player: the player takes it and says the row's line.
    int ApplyToDrawer(PLAYER* drawer);
    // A lasting kind that may hit every player: the drawer takes it when the base test lets it,
    // then, with the all-players flag, the further players take new objects of the kind.
    int ApplyToAll(PLAYER* drawer);
};

// A bad kind: its badge keeps the digit it was made with until the countdown redraws it.
class BADEVENTKIND : public EVENTKIND {
public:
    int BeforeApply(PLAYER*) override { return 1; }

protected:
    explicit BADEVENTKIND(uint32_t kind) : EVENTKIND(kind) {}
    // The drawer offers the event to tool 17's link; whoever takes it says the line and holds it.
    int ApplyToTaker(PLAYER* drawer);
    // The same for one player; with the all-players flag the drawer and every further player
    // that the rule lets through hold it instead.
    int ApplyToTakerOrAll(PLAYER* drawer, const struct FURTHERRULE& rule);
};
