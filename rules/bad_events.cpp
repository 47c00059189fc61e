// The lasting bad kinds 14..24: the pass-on by tool 17, who takes each kind, the two kinds that
// change the holder's figure while they last; and the instant kinds' constructors.
#include "rules/bad_events.h"

#include "engine/memory.h"
#include "engine/random.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "rules/event_shows.h"

namespace {
// The drawer offers the event to tool 17's link; the player who takes it is shown.
PLAYER* TakerOf(EVENTOBJ* event, PLAYER* drawer) {
    PLAYER* target = drawer->PassOnEvent(event);
    drawer->ShowEffectIcons(0);
    if (!target) target = drawer;
    target->RefreshSprite();
    target->ShowEffectIcons(1);
    return target;
}

int IsSmall(PLAYER* player) {
    return player->GetAnimSet() != 0;
}

void Shrink(PLAYER* player) {
    player->SetSmall(1);
}
} // namespace

// Kinds 15..20: the taker says its line and holds the event.
int BADEVENTKIND::ApplyToTaker(PLAYER* drawer) {
    PLAYER* target = TakerOf(this, drawer);
    SayEventLine(target, Row().said);
    target->AddEvent(this);
    target->ShowEffectIcons(0);
    return 1;
}

// Kinds 14, 23 and 24: the drawer takes it (or, for one player, tool 17's link does), and with
// the all-players flag every further player takes one of its own.
int BADEVENTKIND::ApplyToTakerOrAll(PLAYER* drawer, const FURTHERRULE& rule) {
    if (EVENTOBJ::CanApply(drawer) && !(rule.skip && rule.skip(drawer))) {
        if (!m_AllPlayers) {
            PLAYER* target = TakerOf(this, drawer);
            if (rule.before) rule.before(target);
            SayEventLine(target, Row().said);
            target->AddEvent(this);
            target->ShowEffectIcons(0);
            return 1;
        }
        if (rule.before) rule.before(drawer);
        SayEventLine(drawer, Row().said);
        drawer->AddEvent(this);
    }
    if (m_AllPlayers) HandToFurtherPlayers(this, drawer, rule);
    return 1;
}

int EVENT14::Apply(PLAYER* drawer) {
    return ApplyToTakerOrAll(drawer, FURTHERRULE{nullptr, nullptr});
}

int EVENT15::Apply(PLAYER* drawer) {
    return ApplyToTaker(drawer);
}

int EVENT16::Apply(PLAYER* drawer) {
    return ApplyToTaker(drawer);
}

int EVENT17::Apply(PLAYER* drawer) {
    return ApplyToTaker(drawer);
}

int EVENT18::Apply(PLAYER* drawer) {
    return ApplyToTaker(drawer);
}

int EVENT19::Apply(PLAYER* drawer) {
    return ApplyToTaker(drawer);
}

// Unlike its neighbours, the taker's icons stay on screen.
int EVENT20::Apply(PLAYER* drawer) {
    PLAYER* target = TakerOf(this, drawer);
    SayEventLine(target, Row().said);
    target->AddEvent(this);
    target->RefreshSprite();
    target->ShowEffectIcons(1);
    return 1;
}

int EVENT21::Apply(PLAYER* drawer) {
    PLAYER* target = TakerOf(this, drawer);
    target->AddEvent(this);
    target->SetDisabled();
    SayEventLine(target, Row().said);
    target->ShowEffectIcons(0);
    return 1;
}

int EVENT21::DayPassed() {
    const int left = EVENTOBJ::DayPassed();
    if (!left && m_Target) m_Target->ClearDisabled();
    return left;
}

int EVENT22::CanApply(PLAYER* player) {
    if (!EVENTOBJ::CanApply(player)) return 0;
    if (!m_AllPlayers) return !IsSmall(player);
    for (PLAYER* p : g_Players)
        if (p && p->IsInGame() && EVENTOBJ::CanApply(p) && !IsSmall(p)) return 1;
    return 0;
}

// Intended: a player the event is passed to shrinks whatever its size (the pass-on's own test
// asks this kind's reach test, which looks at the size).
int EVENT22::Apply(PLAYER* drawer) {
    ApplyToTakerOrAll(drawer, FURTHERRULE{IsSmall, Shrink});
    RefreshEventPlayer(drawer, 1);
    return 1;
}

int EVENT22::DayPassed() {
    const int left = EVENTOBJ::DayPassed();
    if (!left && m_Target) m_Target->SetSmall(0);
    return left;
}

int EVENT23::Apply(PLAYER* drawer) {
    return ApplyToTakerOrAll(drawer, FURTHERRULE{nullptr, nullptr});
}

int EVENT24::Apply(PLAYER* drawer) {
    return ApplyToTakerOrAll(drawer, FURTHERRULE{nullptr, nullptr});
}

EVENT25::EVENT25() : BADEVENTKIND(25) {
    WriteDescription((int32_t)(500.0f * g_Inflation), nullptr);
}

EVENT27::~EVENT27() {
    MemFree(m_VisitMap);
}

EVENT28::EVENT28() : BADEVENTKIND(28) {
    m_Cut = (float)(Random(20) + 20) * g_BankInterest / 100.0f;
}

EVENT29::EVENT29() : BADEVENTKIND(29) {
    WriteDescription((int32_t)(g_Inflation * 100.0f), nullptr);
}
