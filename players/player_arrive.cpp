// The arrival: where the walk ended, the player's figure and then each companion looks at the
// item on its square, the special square under it and the lot or facility beside it, hands
// each finding to a child state, and the turn ends a while after the last one.
#include <cstdio>
#include <cstring>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/app_state.h"
#include "engine/bank_text.h"
#include "engine/keyboard.h"
#include "engine/memory.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/state_machine.h"
#include "players/building_codes.h"
#include "players/lot_states.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "players/site_one.h"
#include "players/turn_states.h"
#include "rules/tool_gift.h"
#include "rules/tool_obj.h"

namespace {
enum : uint32_t {
    END_FRAMES = 45,
    ITEM_DRAWS = 10000,
    NOT_SPECIAL_KIND = 1,    // kinds 0 and 1 are plain road
    ACTION_STRUCTURE = 0x40, // what a transformed player sets off at a structure
    LINE_FOUND = 61,
    LINE_TOO_DEAR = 77,
    LINE_NO_TARGET = 35,
    TEXT_FOUND_BEFORE = 133,
    TEXT_FOUND_AFTER = 135,
    CHARACTER_TEXTS = 3,
    DEBUG_FIRST_KEY = 2, // scan codes of the digit keys 1 to 5
    DEBUG_LAST_KEY = 6,
};

// The arrival's working values; one turn runs at a time.
struct ARRIVEWORK {
    MAPWALKER* figure;
    uint32_t specialDone;
    uint32_t countdown;
};
ARRIVEWORK s_Arrive;

bool InRegion(uint32_t index, int32_t x, int32_t y) {
    MAPREGION r{};
    g_Map->GetRegion(index, &r);
    return x >= (int32_t)r.x0 && x <= (int32_t)r.x1 && y >= (int32_t)r.y0 && y <= (int32_t)r.y1;
}

// The tool ids the guard mark keeps away from an item's gift.
bool GuardTool(int32_t id) {
    return id == 10 || id == TOOL_TARGET_GUARD || id == TOOL_NO_AIM_BACK;
}

// The text of a character's entry (MemAlloc), or an empty one.
char* CharacterText(uint32_t character, uint32_t entry) {
    RESPACK* bank = CHARACTER_TEXTS + character < sizeof g_StringBanks / sizeof *g_StringBanks
                        ? g_StringBanks[CHARACTER_TEXTS + character]
                        : nullptr;
    return CopyBankText(bank, (int)entry);
}
} // namespace

// Rewrites the lot for testing by hand: digit key 1 the player's bare lot, 2 to 4 its house of
// level 1 to 3, 5 a random other player's lot with a building of level 0.
static void DebugRewriteLot(PLAYER* player, uint32_t x, uint32_t y) {
    uint32_t key = 0;
    for (uint32_t k = DEBUG_FIRST_KEY; k <= DEBUG_LAST_KEY && !key; ++k)
        if (KeyDown(k)) key = k - DEBUG_FIRST_KEY + 1;
    LOTSTATE* lot = g_Map->GetLot(x, y);
    if (!key || !lot) return;
    PLAYER* owner = player;
    if (key == 5) {
        PLAYER* others[SEAT_COUNT];
        int n = 0;
        for (PLAYER* p : g_Players)
            if (p && p != player && p->IsInGame()) others[n++] = p;
        if (!n) return;
        owner = others[Random(n)];
    }
    const uint32_t level = key >= 2 && key <= 4 ? key - 1 : 0, kind = key == 1 ? 0 : 1;
    if (lot->owner && lot->owner != owner) lot->owner->RemoveLot(x, y);
    OWNEDLOT* owned = owner->FindLot(x, y);
    const uint32_t facing = g_Map->PickDirection(x, y);
    if (!owned) owned = owner->AddOwnedLot(x, y, kind, level, facing);
    if (owned) {
        owned->kind = kind;
        owned->level = level;
        owned->facing = facing;
    }
    *lot = {owner, level, kind, lot->squareObject};
    g_Map->SetBuilding(0xFFFFFFFFu, x, y);
    g_Map->SetBuilding(
        BuildingPictureCode(owner->GetIndex(), owner->GetCharacterId(), kind, level, facing), x, y);
    g_Map->RedrawTerrain(1);
}

// Site 1 before anything else: a small player enters it when nobody in play is poorer, and a
// player inside leaves on its exit square. True when the turn goes there.
static bool ArriveAtSite(PLAYER* player, STATEMACHINE* machine) {
    int32_t cell[2];
    player->GetCell(cell);
    if (!(player->GetFlags() & PF_IN_SITE1)) {
        // A site without its square object stays shut.
        if (!CanEnterSite1(player)) return false;
        TurnChangeTo(machine, TURN_ENTER_SITE1);
        return true;
    }
    MAPPOINT exit{};
    if (!g_Map->GetSiteExitPoint(1, &exit)) return false;
    if (cell[0] != (int32_t)exit.x || cell[1] != (int32_t)exit.y) return false;
    TurnChangeTo(machine, TURN_LEAVE_SITE1);
    return true;
}

// The item on the square gives the player a tool.
static void TakeItem(PLAYER* player, int32_t x, int32_t y) {
    SQUARESLOTS* slots = g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y);
    if (!slots || !slots->item) return;
    const uint32_t word = player->GetPermissions();
    if (!(word & ACTION_TOOL_SQUARE)) {
        player->TriggerEffect(ACTION_TOOL_SQUARE);
        return;
    }
    int32_t id = PickRandomToolId();
    for (uint32_t draw = 1; id >= 0 && (word & PERM_MARK_NO_GUARD_TOOLS) && GuardTool(id); ++draw) {
        if (draw == ITEM_DRAWS) {
            fprintf(stderr, "No tool but a guard came in %u draws\n", (uint32_t)ITEM_DRAWS);
            id = -1;
            break;
        }
        id = PickRandomToolId();
    }
    TOOLOBJ* tool = id >= 0 && id < (int32_t)CARRIED_TOOL_KINDS ? CreateTool(id) : nullptr;
    if (!tool) {
        fprintf(stderr, "The item's tool %d could not be made\n", (int)id);
        return;
    }
    AddToStock(&player->GetToolCounts()[id]);
    player->ShowMessage(LINE_FOUND, nullptr, -1);
    char* name = tool->GetName();
    char* before = CharacterText(player->GetCharacterId(), TEXT_FOUND_BEFORE);
    char* after = CharacterText(player->GetCharacterId(), TEXT_FOUND_AFTER);
    size_t n =
        strlen(before ? before : "") + strlen(name ? name : "") + strlen(after ? after : "") + 1;
    if (char* text = (char*)MemAlloc(n)) {
        snprintf(text, n, "%s%s%s", before ? before : "", name ? name : "", after ? after : "");
        player->ShowMessage(0, text, -1);
        MemFree(text);
    }
    MemFree(name);
    MemFree(before);
    MemFree(after);
    tool->DeletingDtor(1);
    g_Map->RemoveItem((uint32_t)x, (uint32_t)y);
    g_Map->ScatterItems(1);
}

// The special square under the figure goes to its own state. True when it does.
static bool TakeSpecialSquare(PLAYER* player, STATEMACHINE* machine, MAPWALKER* figure, int32_t x,
                              int32_t y) {
    const MAPCELL* cell = g_Map->GetCell((uint32_t)x, (uint32_t)y, 0);
    if (!cell || cell->squareKind <= NOT_SPECIAL_KIND || cell->squareKind == SQUARE_BANK)
        return false;
    if (player->GetPermissions() & STATUS_PASS_THROUGH) {
        player->TriggerEffect(STATUS_PASS_THROUGH);
        return false;
    }
    SmSetArgWord(machine, 0, cell->squareKind);
    s_Arrive.specialDone = 1;
    for (MAPWALKER* w = figure->GetLeader(); w; w = w->GetLeader())
        w->ClearMarkBits(MARK_HANDLED_SQUARE);
    for (MAPWALKER* w = figure->GetFollower(); w; w = w->GetFollower())
        w->ClearMarkBits(MARK_HANDLED_SQUARE);
    figure->SetMarkBits(MARK_HANDLED_SQUARE);
    machine->nextId = TURN_SPECIAL_SQUARE;
    machine->request = TURN_REQ_CHILD;
    return true;
}

// Where the player cannot do what the lot offers: the effect that answers for it is set off
// and the arrival goes back with word 0 = 0, which ends the turn.
static void BackForWant(PLAYER* player, STATEMACHINE* machine, uint32_t bit) {
    player->TriggerEffect(bit);
    machine->request = TURN_REQ_RETURN;
    SmSetArgWord(machine, 0, 0);
}

// The state for the player's own lot; none (0) for a lot with nothing to do.
static uint32_t OwnLotState(PLAYER* player, STATEMACHINE* machine, const LOTSTATE* lot) {
    if (lot->development <= 1) {
        if (player->GetPermissions() & PERM_OWN_LOT) return TURN_OWN_LOT;
        BackForWant(player, machine, PERM_OWN_LOT);
        return 0;
    }
    if (lot->development != 2) return 0;
    for (PLAYER* p : g_Players)
        if (p && p != player && p->IsInGame() && player->CanTarget(p)) return TURN_AIM_TRAP;
    player->ShowMessage(LINE_NO_TARGET, nullptr, -1);
    return 0;
}

// Another player's lot (or the player's own while its rent goes to someone else).
static uint32_t OtherLotState(PLAYER* player, const LOTSTATE* lot, uint32_t x, uint32_t y) {
    if (lot->development <= 1) return TURN_PAY_RENT;
    if (lot->development != 3) return 0;
    if (player->GetFlags() & PF_TRANSFORMED) {
        player->TriggerEffect(ACTION_STRUCTURE);
        return 0;
    }
    SQUARESLOTS* slots = g_Map->GetSquareSlots(x, y);
    TOOLOBJ* structure = slots ? (TOOLOBJ*)slots->occupants[0] : nullptr;
    if (!structure) {
        fprintf(stderr, "Lot %u %u carries no structure's tool\n", x, y);
        return 0;
    }
    structure->SetTarget(player);
    structure->Start(TOOL_MODE_COUNTERED);
    structure->RunModal();
    return 0;
}

// The lot or facility beside the figure's square: the state it leads to, or 0.
static uint32_t TakeLot(PLAYER* player, STATEMACHINE* machine, int32_t x, int32_t y) {
    uint32_t lx, ly;
    if (!g_Map->FindAdjacentLot((uint32_t)x, (uint32_t)y, &lx, &ly, 1)) return 0;
    const uint32_t price = LotLandPrice(lx, ly);
    SmSetArgWord(machine, 0, lx);
    SmSetArgWord(machine, 1, ly);
    SmSetArgWord(machine, 2, price);
    if (price == 0) return TURN_FACILITY;
    if (g_DebugMode) DebugRewriteLot(player, lx, ly);
    const LOTSTATE* lot = g_Map->GetLot(lx, ly);
    if (!lot) return 0;
    if (!lot->owner) {
        MONEYREC money;
        player->GetMoney(&money);
        if (!((float)price < money.cash)) {
            player->ShowMessage(LINE_TOO_DEAR, nullptr, -1);
            return 0;
        }
        if (player->GetPermissions() & PERM_BUY_LOT) return TURN_BUY_LOT;
        BackForWant(player, machine, PERM_BUY_LOT);
        return 0;
    }
    // A redirect whose user has left the game no longer sends the holder to pay on its own lot.
    if (lot->owner == player && !player->GetRentThief()) return OwnLotState(player, machine, lot);
    return OtherLotState(player, lot, lx, ly);
}

// One pass over the figure being handled; true when a child state takes over this frame.
static bool HandleFigure(PLAYER* player, STATEMACHINE* machine) {
    MAPWALKER* figure = s_Arrive.figure;
    MAPWALKER* own = player->GetWalker();
    bool follows = figure == own;
    for (MAPWALKER* w = own ? own->GetFollower() : nullptr; w && !follows; w = w->GetFollower())
        follows = w == figure;
    if (!follows) {
        s_Arrive.figure = nullptr;
        return true;
    }
    player->ResetAction();
    figure->CenterView();
    int32_t at[2] = {0, 0};
    figure->GetSquare(at);
    player->SetCurrentSquare(at[0], at[1]);
    // Whichever figure stands there, the finding is the player's.
    TakeItem(player, at[0], at[1]);
    if (!s_Arrive.specialDone && TakeSpecialSquare(player, machine, figure, at[0], at[1]))
        return true;
    const uint32_t next = TakeLot(player, machine, at[0], at[1]);
    if (next) {
        machine->nextId = next;
        machine->request = TURN_REQ_CHILD;
    }
    const bool child = machine->request != 0;
    figure->ClearMarkBits(MARK_HANDLED_SQUARE);
    MAPWALKER* follower = figure->GetFollower();
    s_Arrive.specialDone = 0;
    if (!follower || !follower->GetMarkWord()) {
        s_Arrive.figure = nullptr;
        s_Arrive.countdown = END_FRAMES;
    } else {
        s_Arrive.figure = follower;
    }
    return child;
}

uint32_t PLAYER::Arrive(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        s_Arrive = {m_Walker, 0, 0};
        int32_t cell[2];
        GetCell(cell);
        if (g_Map) {
            // A figure that walked straight on into site 3 (the walk allows it) is in the site
            // as if sent there: outside its rules no route would ever lead it out again.
            if (InRegion(3, cell[0], cell[1]))
                SetFlags(PF_IN_SITE3);
            else
                ClearFlags(PF_IN_SITE3);
            g_Map->ClearOverlays();
            g_Map->RedrawTerrain(1);
        }
        return 1;
    }
    case SM_PHASE_RESUME: s_Arrive.countdown = END_FRAMES; return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    if (!g_Map) {
        m_TurnOver = 1;
        return 1;
    }
    if (ArriveAtSite(this, machine)) return 1;
    while (s_Arrive.figure) {
        machine->request = 0;
        if (HandleFigure(this, machine)) return 1;
    }
    if (s_Arrive.countdown == 0)
        m_TurnOver = 1;
    else
        --s_Arrive.countdown;
    return 1;
}
