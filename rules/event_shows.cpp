// The shared acts of the event kinds: lines, reach alerts, the further players, the instant
// loop and the money shows.
#include "rules/event_shows.h"

#include <cstdio>
#include <initializer_list>

#include "board/board_map.h"
#include "board/float_label.h"
#include "engine/resource_globals.h"
#include "players/player.h"
#include "rules/event_obj.h"

namespace {

// Gives the event kinds their common behaviour: spoken lines, refusal alerts, and money shows that
// float an amount over the player's square. HandToFurtherPlayers makes a separate copy of a
// lasting event for each other player who can take it, while RunEventLoop applies one event to a
// list of players through a callback. Both move the effect icons from the drawer to the player
// being handled and give them back at the end.
void RedrawTerrain() {
    if (g_Map) g_Map->RedrawTerrain(1);
}

PLAYER* SeatPlayer(uint32_t seat) {
    PLAYER* p = g_Players[seat];
    return p && p->IsInGame() ? p : nullptr;
}
} // namespace

// A negative sample means the kind has no line. The text bank is chosen by adding the character's
// id, so each character has its own wording.
void SayEventLine(PLAYER* player, EVENTLINE line) {
    if (!player || line.sample < 0) return;
    const uint32_t character = player->GetCharacterId();
    player->SayPackText((uint32_t)line.sample, EVENT_VOICE_CATEGORY, character,
                        EVENT_OWN_TEXT_BANK + character, (uint32_t)line.entry, -1);
}

// The two tests read their bits in opposite senses: the reach bit must be set, the block bit must
// be clear. The first failing test triggers its own bit's effect and ends the check, so only one
// alert appears.
int PassesReachAndBlock(const EVENTOBJ* event, PLAYER* player) {
    const uint32_t word = player->GetPermissions();
    if (!(word & ACTION_EVENTS_REACH)) {
        player->TriggerEffect(ACTION_EVENTS_REACH);
        return 0;
    }
    const uint32_t block =
        event->GetGroup() == EVENT_GROUP_GOOD ? STATUS_NO_GOOD_EVENTS : STATUS_NO_BAD_EVENTS;
    if (word & block) {
        player->TriggerEffect(block);
        return 0;
    }
    return 1;
}

void RefreshEventPlayer(PLAYER* player, uint32_t showIcons) {
    player->RefreshSprite();
    player->RefreshStatus();
    player->ShowEffectIcons(showIcons);
    RedrawTerrain();
}

void HandToFurtherPlayers(const EVENTOBJ* event, PLAYER* drawer, const FURTHERRULE& rule) {
    const EVENTKINDROW* row = GetEventKindRow(event->GetKind());
    drawer->ShowEffectIcons(0);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = SeatPlayer(seat);
        if (!p || p == drawer || (rule.skip && rule.skip(p))) continue;
        p->RefreshSprite();
        RedrawTerrain();
        p->ShowEffectIcons(1);
        // The base test alone: a further player that the conflict tables refuse says nothing.
        EVENTOBJ* copy = nullptr;
        // The qualified call skips the kind's own override of CanApply.
        if (PassesReachAndBlock(event, p) && const_cast<EVENTOBJ*>(event)->EVENTOBJ::CanApply(p)) {
            copy = CreateEvent(event->GetKind());
            if (!copy) fprintf(stderr, "Event %u cannot be made again\n", event->GetKind());
        }
        if (copy) {
            if (rule.before) rule.before(p);
            SayEventLine(p, row->said);
            p->AddEvent(copy);
            // A copy without a target after AddEvent was not taken, so it is still owned here.
            if (!copy->GetTarget()) delete copy;
        }
        p->ShowEffectIcons(0);
    }
    RefreshEventPlayer(drawer, 1);
}

// `first` leads and the others follow in seat order: with seat 2 first, the order is 2, 0, 1, 3.
// When others are included, `first` must be in g_Players, or the list would outgrow its array.
void RunEventLoop(EVENTOBJ* event, PLAYER* drawer, PLAYER* first, int withOthers, uint32_t tests,
                  EVENTACT act) {
    drawer->ShowEffectIcons(0);
    PLAYER* order[SEAT_COUNT] = {first};
    uint32_t n = 1;
    for (uint32_t seat = 0; withOthers && seat < SEAT_COUNT; ++seat)
        if (g_Players[seat] != first) order[n++] = g_Players[seat];
    for (uint32_t i = 0; i < n; ++i) {
        PLAYER* p = order[i];
        if (!p || !p->IsInGame()) continue;
        // In silent mode a refused player is passed over before anything is redrawn; otherwise the
        // player is shown first, so that the alert is seen.
        if (tests == LOOP_SILENT && !event->EVENTOBJ::CanApply(p)) continue;
        RefreshEventPlayer(p, 1);
        if (tests == LOOP_SILENT || PassesReachAndBlock(event, p)) act(event, p);
        p->ShowEffectIcons(0);
    }
    drawer->ShowEffectIcons(1);
}

void PutAmountOnSquare(PLAYER* player, int32_t amount, uint32_t animation, int glyphSet) {
    if (!g_Map) return;
    char text[16];
    snprintf(text, sizeof text, "%d", (int)amount);
    int32_t cell[2], ox, oy;
    player->GetCell(cell);
    g_Map->GetViewOrigin(&ox, &oy);
    FLOATLABEL* label = new FLOATLABEL(g_FontsPack, text, g_Backdrop1, 0, glyphSet, 0);
    MAPOBJ* show = new MAPOBJ(g_AnimePack, g_Sprite1Pack, animation, g_Backdrop1, ANIM_FLAG_KEEP);
    label->Place((uint32_t)cell[0], (uint32_t)cell[1], 0, ox, oy);
    label->SetDrawOffset(40, -60);
    label->SetFacing(3);
    show->Place((uint32_t)cell[0], (uint32_t)cell[1], 0, ox, oy);
    for (MAPOBJ* object : {(MAPOBJ*)label, show}) {
        object->SetMode(ANIM_MODE_ONCE);
        g_Map->AdoptObject(object);
        g_Map->AddObject(object);
    }
    // One for the label and one for the animation.
    g_Map->AddBusy(2);
}

// The amount plays out before the cheer starts. Fidget and idle flags are off meanwhile, and the
// saved flags are put back before the action is reset.
void ShowMoneyGain(PLAYER* player, int32_t amount, EVENTLINE line) {
    PutAmountOnSquare(player, amount, EVENT_COINS_ANIMATION, 0);
    player->WaitBoardIdle();
    const uint32_t saved = player->GetFlags();
    player->ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    player->SetAction(EVENT_ACTION_CHEER);
    player->WaitBoardIdle();
    SayEventLine(player, line);
    player->SetFlags(saved);
    player->ResetAction();
}

// The fraction is dropped, so 12.9 shows as 12. The event is handed over after the line is spoken,
// and the icons are left hidden.
void ShowMoneyLoss(EVENTOBJ* event, PLAYER* player, float amount, int glyphSet, EVENTLINE line) {
    PutAmountOnSquare(player, (int32_t)amount, EVENT_LOSS_ANIMATION, glyphSet);
    const uint32_t saved = player->GetFlags();
    player->ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    player->SetAction(EVENT_ACTION_DISMAY);
    player->WaitBoardIdle();
    SayEventLine(player, line);
    player->AddEvent(event);
    player->SetFlags(saved);
    player->ResetAction();
    player->ShowEffectIcons(0);
}
