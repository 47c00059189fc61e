// Effects in force: putting tools and lasting events on a player with the displacements the
// conflict tables ask for, taking them off, the effect that answers for a blocked action, the
// pass-on of a bad event by tool 17, the fan and the event column on the screen, and the grudge
// an attack leaves.
#include <cstdio>

#include "engine/screen.h"
#include "players/character_frames.h"
#include "players/event_column.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "players/tool_tables.h"
#include "rules/event_obj.h"
#include "rules/event_shows.h"
#include "rules/tool_obj.h"

namespace {
enum : int32_t {
    TOOL_INTERCEPT = 17, // takes the next bad event off its holder for its link
    TOOL_EVENT_PAY = 34, // its holder is paid each bad event's price
    TOOL_TRANSFORM_GRUDGELESS = 26,
    // Index into m_Parameters; the value there is how far one attack moves the victim's attitude
    // towards the attacker's character.
    GRUDGE_PARAMETER = 112,
    PAYMENT_LINE = 74,
    COIN_ANIMATION = 48,
    DEBT_FIRST_LAYER = 3,
};

TOOLOBJ* NextTool(TOOLOBJ* tool) {
    return (TOOLOBJ*)tool->link.next;
}

EVENTOBJ* NextEvent(EVENTOBJ* event) {
    return (EVENTOBJ*)event->link.next;
}

// Compares addresses, so another tool with the same id does not count as listed. The item itself
// is not read.
bool InList(const NODELIST& list, const NODEOBJ* item) {
    for (NODEOBJ* e = (NODEOBJ*)list.head; e; e = (NODEOBJ*)e->link.next)
        if (e == item) return true;
    return false;
}
} // namespace

// Ends an effect with its closing run. It does not check membership, so the tool must be one this
// player holds. The tool leaves the list before the run, so whatever walks the list meanwhile no
// longer meets it, and the pointer is dead afterwards.
void PLAYER::EndToolEffect(TOOLOBJ* tool) {
    ReleaseStandIn(tool);
    m_ToolEffects.Remove(tool);
    tool->Start(TOOL_MODE_END);
    tool->RunModal();
    tool->DeletingDtor(1);
}

// Takes a tool off without its closing run. A null tool or one not held here is left alone and not
// deleted.
void PLAYER::RemoveToolEffect(TOOLOBJ* tool) {
    if (!tool || !InList(m_ToolEffects, tool)) return;
    ReleaseStandIn(tool);
    m_ToolEffects.Remove(tool);
    tool->DeletingDtor(1);
}

// The check hands back the last displaced tool in the list, so several go from the tail forwards.
// One refusing tool stops the loop at once: if A would be displaced but B refuses, A stays.
void PLAYER::DisplaceTools(TOOLOBJ* incoming, uint32_t matrix) {
    TOOLOBJ* held = nullptr;
    // Each round takes off the effect the check handed back, so the loop ends.
    while (CheckToolVsTools(incoming, &held, matrix) == CONFLICT_DISPLACE && held)
        EndToolEffect(held);
}

void PLAYER::DisplaceEventsByTool(TOOLOBJ* incoming, uint32_t matrix, int columnOnTop) {
    EVENTOBJ* held = nullptr;
    while (CheckToolVsEvents(incoming, &held, matrix) == CONFLICT_DISPLACE && held)
        DropEvent(held, columnOnTop);
}

// Carries out the displacements first, then repeats both checks only to learn whether something
// still refuses. Held tools are ended before the events are asked, so they can be gone even when
// an event then refuses. The result is never CONFLICT_DISPLACE.
uint32_t PLAYER::ResolveToolConflicts(TOOLOBJ* tool, uint32_t matrix) {
    if (!tool) return CONFLICT_NONE;
    RefreshSprite();
    DisplaceTools(tool, matrix);
    DisplaceEventsByTool(tool, matrix, 0);
    if (CheckToolVsTools(tool, nullptr, matrix) == CONFLICT_REFUSED) return CONFLICT_REFUSED;
    if (CheckToolVsEvents(tool, nullptr, matrix) == CONFLICT_REFUSED) return CONFLICT_REFUSED;
    return CONFLICT_NONE;
}

// Does not report a refusal; a caller that must respect one asks ResolveToolConflicts first. The
// grudge is added even for a tool that does not stay.
uint32_t PLAYER::AddToolEffect(TOOLOBJ* tool, uint32_t matrix) {
    if (!tool) return 1;
    DisplaceTools(tool, matrix);
    DisplaceEventsByTool(tool, matrix, 1);
    AddGrudge(tool);
    // A listed tool belongs to the list, which deletes it when it ends; one without uses stays
    // with the caller. Linking the same object twice would break the chain.
    if (tool->GetMaxUses() > 0 && !InList(m_ToolEffects, tool)) {
        m_ToolEffects.AddTail(tool);
        // Arriving between the holder's turns, it would lose a use at the next turn's start
        // before the holder has played under it.
        if (!(m_Flags & PF_TURN_ACTIVE) && (m_Flags & PF_HAS_PLAYED))
            tool->AddUses(TOOL_LATE_ARRIVAL_USES);
    }
    return 1;
}

uint32_t PLAYER::AddEvent(EVENTOBJ* event) {
    if (!event) return 1;
    TOOLOBJ* heldTool = nullptr;
    while (CheckEventVsTools(event, &heldTool) == CONFLICT_DISPLACE && heldTool)
        EndToolEffect(heldTool);
    EVENTOBJ* heldEvent = nullptr;
    while (CheckEventVsEvents(event, &heldEvent) == CONFLICT_DISPLACE && heldEvent)
        DropEvent(heldEvent, 1);
    // An event with no duration is not listed, but it has still displaced others and may still be
    // paid for below.
    if (event->GetDuration() && !InList(m_EventEffects, event)) {
        m_EventEffects.AddTail(event);
        if (!(m_Flags & PF_TURN_ACTIVE) && (m_Flags & PF_HAS_PLAYED))
            event->AddDaysLeft(EVENT_LATE_ARRIVAL_DAYS);
        event->SetTarget(this);
        JoinColumn(event);
    }
    // Tested after the displacements, so a paying tool that this event has just pushed out no
    // longer pays.
    if (event->GetGroup() == EVENT_GROUP_BAD && HasToolEffect(TOOL_EVENT_PAY))
        TakeEventPrice(event->GetPrice());
    return 1;
}

// The cash takes the full amount while the board shows it cut to a whole number: 12.7 is booked
// and 12 is shown.
void PLAYER::TakeEventPrice(float amount) {
    AddCash(amount, MONEY_EVENT);
    UpdateCash();
    PutAmountOnSquare(this, (int32_t)amount, COIN_ANIMATION, 0);
    // With these flags left set, the figure could drop back to idle or fidget instead of holding
    // the cheer.
    ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    SetAction(FRAME_ROW_CHEER);
    WaitBoardIdle();
    ShowMessage(PAYMENT_LINE, nullptr, -1);
}

// An effect goes if it matches either the bit or the flag mask; a flagMask of 0 leaves the bit
// alone to decide.
void PLAYER::RemoveEffects(uint32_t bit, uint32_t flagMask) {
    for (TOOLOBJ* t = (TOOLOBJ*)m_ToolEffects.head; t;) {
        // Read before the ending, which deletes t.
        TOOLOBJ* next = NextTool(t);
        if (t->TestMask(bit) || (t->GetFlagWord() & flagMask)) {
            EndToolEffect(t);
            // Each removal changes the count and the places in the fan, so it is laid out again.
            ShowEffectIcons(1);
        }
        t = next;
    }
    for (EVENTOBJ* e = (EVENTOBJ*)m_EventEffects.head; e;) {
        EVENTOBJ* next = NextEvent(e);
        if (e->TestFlag(bit) || (e->GetEffectClass() & flagMask)) DropEvent(e, 0);
        e = next;
    }
}

// Only the first match answers, tools before events. When the action is barred by a site flag or
// m_Disabled and no effect carries the bit, nothing happens.
void PLAYER::TriggerEffect(uint32_t bit) {
    for (TOOLOBJ* t = (TOOLOBJ*)m_ToolEffects.head; t; t = NextTool(t))
        if (t->TestMask(bit)) {
            t->OnHit();
            t->Start(TOOL_MODE_COUNTERED);
            t->RunModal();
            return;
        }
    for (EVENTOBJ* e = (EVENTOBJ*)m_EventEffects.head; e; e = NextEvent(e))
        if (e->TestFlag(bit)) {
            // An event without a badge has nothing to show.
            if (AlertEvent(e)) e->OnTrigger(this, bit, 0);
            return;
        }
}

// Returns the player the event should go to, or null when it stays with this one. Putting it on
// that player is left to the caller.
PLAYER* PLAYER::PassOnEvent(EVENTOBJ* event) {
    if (!event || event->GetGroup() != EVENT_GROUP_BAD) return nullptr;
    TOOLOBJ* intercept = GetToolEffect(TOOL_INTERCEPT);
    if (!intercept) return nullptr;
    // The effect is spent whatever follows.
    m_ToolEffects.Remove(intercept);
    PLAYER* target = intercept->GetTarget();
    if (target && target->IsInGame() && event->CanApply(target)) {
        intercept->Start(TOOL_MODE_COUNTERED);
        intercept->RunModal();
        target->RefreshSprite();
        target->RefreshStatus();
        target->ShowEffectIcons(1);
        // The target's column and warning come off again before the holder's own are put back on
        // the same screen.
        target->ShowEffectIcons(0);
        RefreshSprite();
        RefreshStatus();
        ShowEffectIcons(1);
    } else {
        target = nullptr;
    }
    intercept->DeletingDtor(1);
    return target;
}

// The fan is handled even without a screen; only the column and the debt warning need one.
void PLAYER::ShowEffectIcons(uint32_t show) {
    uint32_t count = m_ToolEffects.Count(), index = 0;
    for (TOOLOBJ* t = (TOOLOBJ*)m_ToolEffects.head; t; t = NextTool(t))
        t->ShowInFan(index++, count, show);
    if (!g_Screen) return;
    if (!show) {
        if (m_EventColumn) g_Screen->RemoveObject(m_EventColumn);
        if (m_DebtWarning) g_Screen->RemoveObject(m_DebtWarning);
        return;
    }
    if (m_EventColumn) g_Screen->SetLayer(COLUMN_LAYER, m_EventColumn, COLUMN_FLAGS);
    // The warning takes a layer found from the first one up, so it is added only when it has none
    // yet.
    if (m_DebtWarning && g_Screen->FindLayer(m_DebtWarning) < 0)
        g_Screen->AddLayerFrom(DEBT_FIRST_LAYER, m_DebtWarning, COLUMN_FLAGS);
}

void PLAYER::AddGrudge(TOOLOBJ* tool) {
    PLAYER* user = tool ? tool->GetUser() : nullptr;
    if (!user || user == this) return;
    int32_t id = tool->GetId();
    // The range test must come before the table is read with the id.
    if (id < 0 || id >= (int32_t)TOOL_KIND_COUNT || g_ToolCategory[id] != 1) return;
    if (id == TOOL_TRANSFORM_GRUDGELESS) return;
    AddAttitude(user->GetCharacterId(), m_Parameters[GRUDGE_PARAMETER]);
}

void PLAYER::AddAttitude(uint32_t character, int64_t amount) {
    // A character without a slot in the array is ignored.
    if (character < PLAYER_ATTITUDES)
        m_Attitudes[character] = AddWithin(m_Attitudes[character], amount, COMPUTER_ATTITUDE_LIMIT);
}
