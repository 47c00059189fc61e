// The kinds' common construction and the factory that makes a kind from its id.
#include "rules/event_kinds.h"

#include <new>

#include "engine/random.h"
#include "players/player.h"
#include "rules/bad_events.h"
#include "rules/event_shows.h"
#include "rules/good_events.h"

// Gives an event object its behaviour from its table row, and makes such objects from a kind id.
// The constructor copies the row, makes the badge and draws the all-players flag; the description
// and the apply helpers then depend on that flag.
EVENTKIND::EVENTKIND(uint32_t kind) {
    const EVENTKINDROW& row = *GetEventKindRow(kind);
    m_Kind = kind;
    m_ActionMask = row.actionMask;
    m_AddedFlags = row.addedFlags;
    m_Group = row.group;
    m_WalkOn = row.walkOn;
    m_BasePrice = row.basePrice;
    m_Icon = row.icon;
    m_Duration = m_DaysLeft = row.duration;
    m_EffectClass = row.effectClass;
    m_AllPlayers = 0;
    // MakeIndicator reads the icon, group and days left, so those are set first.
    if (m_Duration) MakeIndicator();
    if (row.allPlayersAbove == EVENT_ALL_ALWAYS)
        m_AllPlayers = 1;
    else if (row.allPlayersAbove != EVENT_ALL_NEVER)
        m_AllPlayers = Random(1000) > (int)row.allPlayersAbove;
    // This comes after the draw because the flag selects the wording.
    if (row.textWhen == EVENT_TEXT_AT_MAKE) WriteDescription(0, nullptr);
}

void EVENTKIND::WriteDescription(int32_t amount, const char* toolName) {
    const EVENTKINDROW& row = Row();
    // Kind 5 with the flag set uses entry 6, otherwise entry 7. Kind 10 has no second text, so it
    // keeps entry 15.
    const int16_t* pieces = m_AllPlayers && row.all[0] != EVENT_TEXT_END ? row.all : row.single;
    ClearText();
    for (int i = 0; i < EVENT_TEXT_PIECES && pieces[i] != EVENT_TEXT_END; ++i) {
        if (pieces[i] == EVENT_TEXT_AMOUNT)
            AppendNumber(amount, row.amountFormat ? row.amountFormat : "%d ");
        else if (pieces[i] == EVENT_TEXT_TOOL)
            AppendString(toolName);
        else
            AppendText(pieces[i]);
    }
}

void EVENTKIND::OnTrigger(PLAYER* holder, uint32_t, uint32_t) {
    SayEventLine(holder, Row().onTrigger);
}

int EVENTKIND::ApplyToDrawer(PLAYER* drawer) {
    drawer->AddEvent(this);
    SayEventLine(drawer, Row().said);
    return 1;
}

int EVENTKIND::ApplyToAll(PLAYER* drawer) {
    // The qualified call runs the base test, even where a kind has its own.
    if (EVENTOBJ::CanApply(drawer)) {
        drawer->AddEvent(this);
        SayEventLine(drawer, Row().said);
    }
    // The others get their turn even if the drawer was refused.
    if (m_AllPlayers) HandToFurtherPlayers(this, drawer, FURTHERRULE{nullptr, nullptr});
    return 1;
}

namespace {
template <class KIND>
EVENTOBJ* Make() {
    // Yields null when memory runs out, so callers of CreateEvent must check.
    return new (std::nothrow) KIND();
}

// Indexed by kind id, so the order must match the table.
EVENTOBJ* (*const kMakers[EVENT_KIND_COUNT])() = {
    Make<EVENT0>,  Make<EVENT1>,  Make<EVENT2>,  Make<EVENT3>,  Make<EVENT4>,  Make<EVENT5>,
    Make<EVENT6>,  Make<EVENT7>,  Make<EVENT8>,  Make<EVENT9>,  Make<EVENT10>, Make<EVENT11>,
    Make<EVENT12>, Make<EVENT13>, Make<EVENT14>, Make<EVENT15>, Make<EVENT16>, Make<EVENT17>,
    Make<EVENT18>, Make<EVENT19>, Make<EVENT20>, Make<EVENT21>, Make<EVENT22>, Make<EVENT23>,
    Make<EVENT24>, Make<EVENT25>, Make<EVENT26>, Make<EVENT27>, Make<EVENT28>, Make<EVENT29>,
    Make<EVENT30>, Make<EVENT31>, Make<EVENT32>, Make<EVENT33>, Make<EVENT34>,
};
} // namespace

EVENTOBJ* CreateEvent(uint32_t kind) {
    return kind < EVENT_KIND_COUNT ? kMakers[kind]() : nullptr;
}
