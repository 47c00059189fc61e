// The good kinds: their constructors, when each may reach a player, and what each does.
#include "rules/good_events.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/game_counts.h"
#include "engine/memory.h"
#include "engine/random.h"
#include "players/building_codes.h"
#include "players/game_settings.h"
#include "players/lot_animation.h"
#include "players/lot_states.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "rules/event_shows.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_obj.h"

namespace {
// LOT_TRIES bounds the random searches of EVENT3 and EVENT4: on a board with few fitting lots all
// 100 draws can miss, and the kind then counts as unable to reach the player.
enum : int {
    TOOL_NEVER_GIVEN = 33,
    LOT_TRIES = 100,
    TOWER_ANIMATION = 16,
};
constexpr float kSaleDiscount = 60.0f;

// Tools 10, 19 and 27 are withheld from a player whose permissions carry PERM_MARK_NO_GUARD_TOOLS;
// EVENT0's reach test asks here.
bool GuardTool(int32_t id) {
    return id == 10 || id == 19 || id == 27;
}

// The view shows the lot with the board around it.
void ViewLot(uint32_t x, uint32_t y) {
    if (!g_Map) return;
    g_Map->SetViewOrigin((int32_t)x - VIEW_SPOT_X, (int32_t)y - VIEW_SPOT_Y);
    g_Map->Refresh(1);
    g_Map->RedrawTerrain(1);
}

OWNEDLOT* LotAt(PLAYER* player, uint32_t index) {
    return (OWNEDLOT*)player->GetLots()->GetAt(index);
}

// Counts by level and not by kind, so a lot at level 0 adds nothing whatever its kind is.
uint32_t CountBuiltLots(PLAYER* player) {
    uint32_t n = 0;
    for (NODELINK* l = (NODELINK*)player->GetLots()->head; l; l = (NODELINK*)l->next)
        n += ((OWNEDLOT*)l)->level != 0;
    return n;
}

void GainCash(EVENTOBJ* event, PLAYER* player) {
    // The fraction is cut off before the cash is paid, so the purse and the label on the square
    // show the same whole sum: inflation 1.25 gives 1250.
    const float amount = (float)(int32_t)(g_Inflation * 1000.0f);
    (void)event;
    player->AddCash(amount, MONEY_EVENT);
    player->UpdateCash();
    RefreshEventPlayer(player, 1);
    ShowMoneyGain(player, (int32_t)amount, GetEventKindRow(EVENT_CASH_GAIN)->said);
}
} // namespace

// The tool is built only to ask for its name and is deleted again; the name is a separate block,
// freed once the description is written. An id that cannot be made becomes -1, which both CanApply
// and Apply test.
EVENT0::EVENT0() : EVENTKIND(0) {
    m_ToolId = Random(CARRIED_TOOL_KINDS);
    TOOLOBJ* tool = CreateTool(m_ToolId);
    if (!tool) fprintf(stderr, "Tool %d cannot be made for its name\n", (int)m_ToolId);
    char* name = tool ? tool->GetName() : nullptr;
    WriteDescription(0, name);
    MemFree(name);
    if (tool) {
        tool->DeletingDtor(1);
    } else {
        m_ToolId = -1;
    }
}

int EVENT0::CanApply(PLAYER* player) {
    // A tool that cannot be made is no gift either.
    if (!EVENTOBJ::CanApply(player) || m_ToolId < 0 || m_ToolId == TOOL_NEVER_GIVEN) return 0;
    return !(GuardTool(m_ToolId) && (player->GetPermissions() & PERM_MARK_NO_GUARD_TOOLS));
}

// The count is raised at the drawn id itself, so the -1 of a tool that could not be made has to
// leave before the index is used.
int EVENT0::Apply(PLAYER* drawer) {
    if (m_ToolId < 0) return 1;
    AddToStock(&drawer->GetToolCounts()[m_ToolId]);
    SayEventLine(drawer, Row().said);
    return 1;
}

// A player who already holds the extra turn is refused, so the kind is not spent on something in
// force.
int EVENT1::CanApply(PLAYER* player) {
    return EVENTOBJ::CanApply(player) && !(player->GetPermissions() & PERM_EXTRA_TURN);
}

int EVENT1::Apply(PLAYER* drawer) {
    return ApplyToDrawer(drawer);
}

int EVENT2::Apply(PLAYER* drawer) {
    return ApplyToDrawer(drawer);
}

// Chooses the lot as well as testing the player: Apply works on the m_X and m_Y left here, so this
// must have returned 1 first. A square fits when it is no open square, has a land price and a lot
// state, and belongs to nobody. Each further call draws afresh and rewrites the description to
// match.
int EVENT3::CanApply(PLAYER* player) {
    uint32_t w = 0, h = 0;
    if (!EVENTOBJ::CanApply(player) || !g_Map || !g_Map->GetSize(&w, &h) || !w || !h) return 0;
    for (int tries = 0; tries < LOT_TRIES; ++tries) {
        const uint32_t x = (uint32_t)Random((int)w), y = (uint32_t)Random((int)h);
        const LOTSTATE* lot = g_Map->GetLot(x, y);
        if (g_Map->GetOpenSquare(x, y, 0) || !g_Map->GetLandPrice(x, y) || !lot || lot->owner)
            continue;
        m_X = x;
        m_Y = y;
        WriteDescription(0, nullptr);
        return 1;
    }
    return 0;
}

int EVENT3::Apply(PLAYER* drawer) {
    ViewLot(m_X, m_Y);
    // A lot for which no direction can be picked is left unowned; the event still counts as done,
    // but no line is said.
    if (!g_Map || g_Map->PickDirection(m_X, m_Y) == DIR_NONE) return 1;
    const uint32_t seat = drawer->GetIndex();
    MAPOBJ* sign = StartLotAnimation(4 * seat, m_X, m_Y, false, false);
    MARKERWAIT wait;
    NextLotMarker(sign, false, &wait);
    EndLotAnimation(sign, false);
    SetBuildingCode((int32_t)BuildingPictureCode(seat, drawer->GetCharacterId(), 0, 0, 0), m_X,
                    m_Y);
    // Ownership is kept twice, in the player's own list and in the board's lot state. Both are
    // written here, as other code reads one or the other.
    drawer->AddOwnedLot(m_X, m_Y, 0, 0, 0);
    if (LOTSTATE* lot = g_Map->GetLot(m_X, m_Y)) *lot = {drawer, 0, 0, nullptr};
    SayEventLine(drawer, Row().said);
    return 1;
}

int EVENT4::CanApply(PLAYER* player) {
    if (!EVENTOBJ::CanApply(player)) return 0;
    const uint32_t n = player->GetLots()->Count();
    for (int tries = 0; n && tries < LOT_TRIES; ++tries) {
        const OWNEDLOT* lot = LotAt(player, (uint32_t)Random((int)n));
        // Only an empty lot or a house below the top level can grow; kinds 2 and 3 are passed
        // over.
        if (!lot || lot->level >= LOT_TOP_LEVEL || lot->kind > 1) continue;
        m_X = lot->x;
        m_Y = lot->y;
        WriteDescription(0, nullptr);
        return 1;
    }
    return 0;
}

int EVENT4::Apply(PLAYER* drawer) {
    ViewLot(m_X, m_Y);
    LOTSTATE* lot = g_Map ? g_Map->GetLot(m_X, m_Y) : nullptr;
    if (!lot) return 1;
    const uint32_t facing = g_Map->PickDirection(m_X, m_Y), seat = drawer->GetIndex();
    // The board's level is raised first and the new value is copied into the owner's record, so
    // the two agree. An empty lot at level 0 becomes a house of level 1, which is why development
    // and kind are set as well.
    const uint32_t level = ++lot->level;
    lot->development = 1;
    if (OWNEDLOT* owned = drawer->FindLot(m_X, m_Y)) {
        owned->kind = 1;
        owned->level = level;
        owned->facing = facing;
    }
    const bool tower = level >= LOT_TOP_LEVEL;
    const int32_t code =
        (int32_t)BuildingPictureCode(seat, drawer->GetCharacterId(), 1, level, facing);
    // Below the top level each seat has its own run of four animations: seat 2 building level 3
    // plays 3 + 4 * 2 = 11. The top level has one animation for all seats.
    MAPOBJ* house = StartLotAnimation(tower ? (uint32_t)TOWER_ANIMATION : level + 4 * seat, m_X,
                                      m_Y, tower, false);
    // The old picture is taken off while a house goes up; for a tower it stays until the
    // animation's marker puts the new one.
    if (!tower) SetBuildingCode(-1, m_X, m_Y);
    MARKERWAIT wait;
    while (NextLotMarker(house, tower, &wait) == LOT_MARKER_PUT)
        SetBuildingCode(code, m_X, m_Y);
    EndLotAnimation(house, tower);
    // Also when the animation raised no marker, the lot shows its new building.
    SetBuildingCode(code, m_X, m_Y);
    SayEventLine(drawer, Row().said);
    return 1;
}

int EVENT5::Apply(PLAYER* drawer) {
    return ApplyToAll(drawer);
}

int EVENT6::Apply(PLAYER* drawer) {
    return ApplyToDrawer(drawer);
}

int EVENT7::Apply(PLAYER* drawer) {
    return ApplyToDrawer(drawer);
}

// Uses the same formula as GainCash, so the sum in the text is the sum paid as long as inflation
// stays the same in between.
EVENT8::EVENT8() : EVENTKIND(8) {
    WriteDescription((int32_t)(g_Inflation * 1000.0f), nullptr);
}

int EVENT8::Apply(PLAYER* drawer) {
    RunEventLoop(this, drawer, drawer, (int)m_AllPlayers, LOOP_ALERTS, GainCash);
    return 1;
}

EVENT9::EVENT9() : EVENTKIND(9) {
    m_Step = (float)((Random(10) + 1) / 100.0);
}

int EVENT9::Apply(PLAYER*) {
    // The rate stops at the top a save holds it to.
    g_BankInterest = HeldWithin(g_BankInterest + m_Step, 0.0f, kBankInterestTop);
    return 1;
}

// The player who draws it need not be disabled: one disabled player anywhere in the game is
// enough.
int EVENT10::CanApply(PLAYER* player) {
    if (!EVENTOBJ::CanApply(player)) return 0;
    for (PLAYER* p : g_Players)
        if (p && p->IsInGame() && p->IsDisabled()) return 1;
    return 0;
}

int EVENT10::Apply(PLAYER* drawer) {
    drawer->ShowEffectIcons(0);
    // No reach test: every player out of action is set free unless good events are kept off it.
    for (PLAYER* p : g_Players) {
        if (!p || !p->IsInGame() || !p->IsDisabled()) continue;
        p->RefreshSprite();
        if (g_Map) g_Map->RedrawTerrain(1);
        p->ShowEffectIcons(1);
        // A player whose status keeps good events off stays disabled and only sees that effect's
        // alert.
        if (p->GetPermissions() & STATUS_NO_GOOD_EVENTS) {
            p->TriggerEffect(STATUS_NO_GOOD_EVENTS);
        } else {
            // The transformation effects go before the disabled state is cleared, and the line is
            // said last, by the freed player.
            p->RemoveEffects(0, EVENT_CLASS_TRANSFORM);
            p->ClearDisabled();
            SayEventLine(p, Row().said);
        }
        p->ShowEffectIcons(0);
    }
    RefreshEventPlayer(drawer, 1);
    return 1;
}

int EVENT11::CanApply(PLAYER* player) {
    return EVENTOBJ::CanApply(player) && (player->GetPermissions() & PERM_MINI_GAME);
}

// The turn's event state sees the kind and plays the mini-game.
int EVENT11::Apply(PLAYER*) {
    return 1;
}

// Stores the count that Apply pays by, so it must run first; a player without a built lot is
// refused. The text names the income for one lot, not the total.
int EVENT12::CanApply(PLAYER* player) {
    if (!EVENTOBJ::CanApply(player)) return 0;
    m_LotCount = CountBuiltLots(player);
    if (!m_LotCount) return 0;
    WriteDescription((int32_t)(g_Inflation * 100.0f), nullptr);
    return 1;
}

int EVENT12::Apply(PLAYER* drawer) {
    // Three built lots at inflation 2 bring 100 * 2 * 3 = 600.
    drawer->AddCash(g_Inflation * 100.0f * (float)m_LotCount, MONEY_EVENT);
    drawer->UpdateCash();
    RefreshEventPlayer(drawer, 1);
    ShowMoneyGain(drawer, (int32_t)(100.0f * g_Inflation * (float)m_LotCount), Row().said);
    return 1;
}

// While the shop is already at the sale's discount the kind is refused, so a running sale is not
// started over.
int EVENT13::CanApply(PLAYER* player) {
    return EVENTOBJ::CanApply(player) && g_ToolShopDiscount != kSaleDiscount;
}

int EVENT13::Apply(PLAYER* drawer) {
    g_ToolShopDiscount = kSaleDiscount;
    g_DiscountDays = SALE_DISCOUNT_DAYS;
    SayEventLine(drawer, Row().said);
    return 1;
}
