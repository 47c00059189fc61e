// The instant bad kinds 25..34: money and tools taken, a group of buildings flattened, the
// interest cut, the trap and property taxes, the carry to site 3, the bank closed, the return to
// the oldest autosave and the cash shared out.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/bank_text.h"
#include "engine/game_counts.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "platform/files.h"
#include "players/building_codes.h"
#include "players/game_settings.h"
#include "players/lot_animation.h"
#include "players/lot_states.h"
#include "players/player.h"
#include "players/save_file.h"
#include "players/square_animation.h"
#include "rules/bad_events.h"
#include "rules/event_shows.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_obj.h"
#include "rules/tool_shows.h"

namespace {
// The two values of 33 have nothing in common: one is a tool id, the other an animation id.
// DRAW_LIMIT ends the random draws below when nothing fitting turns up, so that they cannot loop
// for ever.
enum : int32_t {
    TOOL_OFTEN_LOST = 33,
    TOOL_INTERCEPT = 17,
    DRAW_LIMIT = 10000,
    LOST_BEFORE = 134,
    LOST_AFTER = 135,
    COLLAPSE_ANIMATION = 33,
    COLLAPSE_AFTER_FRAMES = 45,
    SITE_FOR_CARRY = 3,
    ACTION_SET_DOWN = 7,
    REACTION_LOST_MORE = 3,
    REACTION_LOST_LESS = 2,
};

// Gives null for a seat out of range, an empty seat and a player no longer in the game, so callers
// need one test only.
PLAYER* InGame(uint32_t seat) {
    PLAYER* p = seat < SEAT_COUNT ? g_Players[seat] : nullptr;
    return p && p->IsInGame() ? p : nullptr;
}

// Looks at the same range of ids that DrawLostTool draws from, so a player who passes here has
// something that can be drawn.
bool HoldsATool(PLAYER* player) {
    const uint32_t* counts = player->GetToolCounts();
    for (int32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
        if (counts[id]) return true;
    return false;
}

// Whether some player in the game meets the condition; with a `reaching` event, only a player
// who passes that event's base test counts.
bool SomeoneFits(EVENTOBJ* reaching, bool (*fits)(PLAYER*)) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = InGame(seat);
        // The qualified call runs the base test and not the kind's own override. Through the
        // override, EVENT26 and EVENT27 would come back into this function and recurse without
        // end.
        if (p && (!reaching || reaching->EVENTOBJ::CanApply(p)) && fits(p)) return true;
    }
    return false;
}

// The first player of a loop: tool 17's link when the drawer passes the event on.
PLAYER* FirstPlayer(EVENTOBJ* event, PLAYER* drawer, bool offered) {
    // The event is offered only when the caller says so; when nobody takes it over, the drawer
    // stays first.
    PLAYER* taker = offered ? drawer->PassOnEvent(event) : nullptr;
    return taker ? taker : drawer;
}

void LoseCash(EVENTOBJ* event, PLAYER* player) {
    // Kept negative for the purse and turned positive for the label: at inflation 1.5 the player
    // loses 750, booked as -750 and shown as 750.
    const int32_t amount = (int32_t)(-500.0f * g_Inflation);
    player->AddCash((float)amount, MONEY_EVENT);
    player->UpdateCash();
    ShowMoneyLoss(event, player, (float)-amount, 1, GetEventKindRow(EVENT_CASH_LOSS)->said);
}

int32_t DrawLostTool(PLAYER* player) {
    const uint32_t* counts = player->GetToolCounts();
    // Tool 33 goes first in about half the cases when it is held (a draw of 501 to 999 out of 0 to
    // 999). Otherwise ids are drawn evenly until a held one comes up, so five pieces of a tool are
    // no likelier to be hit than one, and 33 can still be drawn.
    if (counts[TOOL_OFTEN_LOST] && Random(1000) > 500) return TOOL_OFTEN_LOST;
    for (int draws = 0; draws < DRAW_LIMIT; ++draws) {
        const int32_t id = Random(CARRIED_TOOL_KINDS);
        if (counts[id]) return id;
    }
    fprintf(stderr, "No held tool was drawn in %d draws: none is lost\n", (int)DRAW_LIMIT);
    // LoseTool takes -1 as nothing lost and leaves before the player reacts.
    return -1;
}

// The character's lines around the tool's name, cut to the text size on a character boundary.
void ShowLostTool(PLAYER* player, int32_t id) {
    RESPACK* bank = g_StringBanks[EVENT_OWN_TEXT_BANK + player->GetCharacterId()];
    TOOLOBJ* tool = CreateTool(id);
    if (!tool) fprintf(stderr, "Tool %d cannot be made for its name\n", (int)id);
    // The name outlives the tool it came from: the tool is deleted at once, while the name is
    // freed with the two bank texts after the message is put together.
    char* name = tool ? tool->GetName() : nullptr;
    if (tool) tool->DeletingDtor(1);
    char* before = CopyBankText(bank, LOST_BEFORE);
    char* after = CopyBankText(bank, LOST_AFTER);
    char message[EVENT_TEXT_SIZE] = {};
    size_t used = 0;
    for (const char* piece : {(const char*)before, (const char*)name, (const char*)after}) {
        if (!piece) continue;
        // The room left always keeps one byte back for the closing zero. A piece that is missing
        // is skipped, so a tool without a name still gives the lines around it.
        const size_t n = EventTextFit(piece, sizeof message - 1 - used);
        memcpy(message + used, piece, n);
        used += n;
    }
    message[used] = 0;
    MemFree(before);
    MemFree(after);
    MemFree(name);
    player->ShowMessage(0, message, -1);
}

void LoseTool(EVENTOBJ* event, PLAYER* player) {
    if (!HoldsATool(player)) return;
    const int32_t id = DrawLostTool(player);
    if (id < 0) return;
    // The idle flags are cleared so that no idle movement replaces the dismay while the line is
    // said; the saved word gives them back afterwards.
    const uint32_t saved = player->GetFlags();
    player->ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    player->SetAction(EVENT_ACTION_DISMAY);
    SayEventLine(player, GetEventKindRow(EVENT_LOSE_TOOL)->said);
    player->SetFlags(saved);
    player->ResetAction();
    player->ShowEffectIcons(0);
    ShowLostTool(player, id);
    // The drawn id had a count above zero, so the unsigned count cannot wrap below zero here.
    --player->GetToolCounts()[id];
    player->AddEvent(event);
}

void CarryToSite3(EVENTOBJ* event, PLAYER* player) {
    MAPPOINT site{};
    uint32_t w = 0, h = 0;
    // All the checks come before the first change to the player: a board without a usable entry
    // square leaves position, flags and action as they were.
    if (!g_Map || !g_Map->GetSitePoint(SITE_FOR_CARRY, &site) || !g_Map->GetSize(&w, &h) ||
        site.x >= w || site.y >= h) {
        fprintf(stderr, "Site 3's entry square is not on the board: the player stays\n");
        return;
    }
    // A third word above 3 is no facing: the figure keeps its own.
    const uint32_t facing = site.layer <= DIR_RIGHT ? site.layer : player->GetFacing();
    const uint32_t saved = player->GetFlags();
    player->ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
    player->SetAction(ACTION_CARRIED_OFF);
    // The player is off the board from here until the end of the carry. The first wait lets the
    // carrying-off finish on the old square before the position changes; the second lets the
    // setting-down finish on the new one before the dismay starts.
    player->SetOnBoard(0);
    player->WaitWalkerMarker();
    const float to[2] = {(float)site.x, (float)site.y};
    player->SetPosition(to);
    player->SetFacing(facing);
    player->RefreshSprite();
    // The followers are placed again around the new square, as they would otherwise stay where the
    // player was picked up.
    player->LineUpFollowers(site.x, site.y, facing);
    g_Map->RedrawTerrain(1);
    player->SetAction(ACTION_SET_DOWN);
    player->WaitWalkerMarker();
    player->SetAction(EVENT_ACTION_DISMAY);
    SayEventLine(player, GetEventKindRow(EVENT_ID_30)->said);
    player->AddEvent(event);
    // The flags saved at the start know nothing of the move, so the mark for site 3 is added as
    // they are given back.
    player->SetFlags(saved | PF_IN_SITE3);
    player->ResetAction();
    player->SetOnBoard(1);
    player->ShowEffectIcons(0);
}

// Kinds 28 and 31 go to every other player the base test lets through; the drawer keeps none.
void HandToOthers(EVENTOBJ* event, PLAYER* drawer) {
    drawer->ShowEffectIcons(0);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = InGame(seat);
        // Asks the base test directly, so the kind's own conditions, such as EVENT31's check that
        // the bank is open, are not asked again. That check would fail by now, since Apply has
        // already set the closed days.
        if (!p || p == drawer || !event->EVENTOBJ::CanApply(p)) continue;
        p->RefreshSprite();
        if (g_Map) g_Map->RedrawTerrain(1);
        p->ShowEffectIcons(1);
        p->AddEvent(event);
        p->ShowEffectIcons(0);
    }
    RefreshEventPlayer(drawer, 1);
}

// The square may be flattened: a built lot with an owner off the walkway.
uint32_t Flattenable(int32_t x, int32_t y, void*) {
    // FloodLots calls this for the squares it looks at. Negative coordinates are turned away
    // before the casts, which would make huge unsigned numbers of them.
    if (!g_Map || x < 0 || y < 0) return 0;
    const LOTSTATE* lot = g_Map->GetLot((uint32_t)x, (uint32_t)y);
    return lot && lot->owner && lot->development &&
           !g_Map->GetOpenSquare((uint32_t)x, (uint32_t)y, 0);
}

bool OwnsBuilding(PLAYER* p) {
    return p->CountLots(1) || p->CountLots(3) || p->CountLots(2);
}

// The effect of tool 17 keeps a player from being drawn as the victim. It does not shield the
// buildings, which still fall when the flood from another player's lot reaches them.
bool CanLoseBuilding(PLAYER* p) {
    return !p->HasToolEffect(TOOL_INTERCEPT) && OwnsBuilding(p);
}

// Repeats the condition of EVENT27::CanApply, so a victim is normally there to be found. Redrawing
// until a seat fits gives each fitting player the same chance, however many buildings it has.
PLAYER* DrawVictim(EVENTOBJ* event) {
    for (int draws = 0; draws < DRAW_LIMIT; ++draws) {
        PLAYER* p = InGame((uint32_t)Random(SEAT_COUNT));
        if (p && event->EVENTOBJ::CanApply(p) && CanLoseBuilding(p)) return p;
    }
    fprintf(stderr, "No player with a building was drawn in %d draws\n", (int)DRAW_LIMIT);
    return nullptr;
}

// Draws among the victim's lots, passing over those of kind 0, so each of its buildings is equally
// likely to be the start of the flood.
OWNEDLOT* DrawBuiltLot(PLAYER* victim) {
    const uint32_t n = victim->GetLots()->Count();
    for (int draws = 0; n && draws < DRAW_LIMIT; ++draws) {
        OWNEDLOT* lot = (OWNEDLOT*)victim->GetLots()->GetAt((uint32_t)Random((int)n));
        if (lot && lot->kind) return lot;
    }
    fprintf(stderr, "No built lot was drawn in %d draws\n", (int)DRAW_LIMIT);
    return nullptr;
}

// A tool's structure on the lot goes with the building.
void RemoveStructure(uint32_t x, uint32_t y) {
    SQUARESLOTS* slots = g_Map->GetSquareSlots(x, y);
    TOOLOBJ* tool = slots ? (TOOLOBJ*)slots->occupants[0] : nullptr;
    if (!tool) {
        fprintf(stderr, "The structure on lot %u, %u has no tool: nothing to take off\n", x, y);
        return;
    }
    // The board lets go of the tool before it is deleted, and the slot is cleared after that, so
    // that neither keeps a pointer to a freed object.
    g_Map->RemovePlacedTool(tool);
    tool->DeletingDtor(1);
    slots->occupants[0] = nullptr;
}

void Collapse(const OBJLIST& group) {
    for (NODELINK* n = (NODELINK*)group.head; n; n = (NODELINK*)n->next) {
        const uint32_t x = (uint32_t)((SQUARENODE*)n)->x, y = (uint32_t)((SQUARENODE*)n)->y;
        LOTSTATE* lot = g_Map->GetLot(x, y);
        // Lots without an owner are passed over, since the steps below go through the owner for
        // the picture code and its own lot record.
        if (!lot || !lot->owner) continue;
        lot->level = 0;
        lot->development = 0;
        PLAYER* owner = lot->owner;
        // The owner keeps the land: only the building goes, and the square gets the first code of
        // that seat's block.
        SetBuildingCode((int32_t)(owner->GetIndex() * BUILDING_CODES_PER_SEAT), x, y);
        if (OWNEDLOT* owned = owner->FindLot(x, y)) {
            // The kind has to be read before it is reset below, as it alone tells that a tool's
            // structure stands here and must be taken off.
            if (owned->kind == 2 || owned->kind == 3) RemoveStructure(x, y);
            owned->level = 0;
            owned->kind = 0;
        }
    }
    g_Map->RedrawTerrain(1);
}

// The collapse animations play held on the group's squares; the buildings go at marker 111.
void PlayCollapse(const OBJLIST& group, int32_t ox, int32_t oy) {
    const uint32_t n = group.Count();
    // Without this array no animation is made, and the lots still collapse further down.
    MAPOBJ** shows = n ? (MAPOBJ**)MemAlloc(n * sizeof(MAPOBJ*)) : nullptr;
    uint32_t made = 0;
    for (NODELINK* l = (NODELINK*)group.head; l && shows; l = (NODELINK*)l->next) {
        MAPOBJ* show = new MAPOBJ(g_ToolsPack, g_Sprite1Pack, COLLAPSE_ANIMATION, g_Backdrop1, 0);
        // The board would delete one that cannot play under the loop: the lots go without it.
        if (!show->IsActive()) {
            fprintf(stderr, "Tool animation %d is missing\n", (int)COLLAPSE_ANIMATION);
            delete show;
            continue;
        }
        show->SetMode(ANIM_MODE_HOLD);
        show->Place((uint32_t)((SQUARENODE*)l)->x, (uint32_t)((SQUARENODE*)l)->y, 0, ox, oy);
        // The array keeps its own pointers beside the board's, because the shows are taken off and
        // deleted here once the loop is over.
        g_Map->AddObject(show);
        shows[made++] = show;
    }
    bool collapsed = false;
    for (MARKERWAIT wait; made > 0;) {
        RunSquareFrame();
        // Only the animation added last is watched, and its markers stand for the whole group. The
        // first put marker flattens all lots at once and the flag keeps that from happening twice;
        // the end marker or the wait running out ends the loop.
        MAPOBJ* last = shows[made - 1];
        const uint32_t marker = last->HasMarker() ? last->TakeMarker() : 0;
        if (marker == LOT_MARKER_PUT && !collapsed) {
            Collapse(group);
            collapsed = true;
        } else if (marker == LOT_MARKER_END) {
            break;
        }
        if (wait.RunsOut()) break;
    }
    // The buildings go also when the animation raised no marker.
    if (!collapsed) Collapse(group);
    for (uint32_t i = 0; i < made; ++i) {
        g_Map->RemoveObject(shows[i]);
        delete shows[i];
    }
    MemFree(shows);
    // The flattened lots stay in view for 45 more frames before the event goes on.
    for (int frame = 0; frame < COLLAPSE_AFTER_FRAMES; ++frame)
        RunSquareFrame();
}

void FreeNodes(OBJLIST* list) {
    // The head is read anew on each pass because Remove takes the current one out; a node is freed
    // only when it is off the list.
    while (NODELINK* n = (NODELINK*)list->head) {
        list->Remove(n);
        MemFree(n);
    }
}

void ShareMoney(PLAYER* drawer) {
    // The share is settled in a first pass, before any purse is changed; otherwise players paid
    // early would alter the sum. Debts do not reduce the pot, but a player in debt counts as a
    // sharer: purses of 900, 300 and -600 make 1200 / 3 = 400 for each, the debtor included.
    float sum = 0.0f;
    uint32_t n = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (PLAYER* p = InGame(seat)) {
            MONEYREC money;
            p->GetMoney(&money);
            if (money.cash > 0.0f) sum += money.cash;
            ++n;
        }
    if (!n) return;
    const float share = sum / (float)n;
    drawer->ShowEffectIcons(0);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = InGame(seat);
        if (!p) continue;
        MONEYREC money;
        p->GetMoney(&money);
        const float before = money.cash;
        // Only the cash is replaced; the rest of the money record goes back as it was read.
        money.cash = share;
        p->SetMoney(&money, MONEY_EVENT);
        p->RefreshSprite();
        p->ShowEffectIcons(1);
        // A player who had exactly the share reacts like one who gained.
        p->Speak(before > share ? REACTION_LOST_MORE : REACTION_LOST_LESS, 0);
        p->ShowEffectIcons(0);
    }
    RefreshEventPlayer(drawer, 1);
}

bool HasCash(PLAYER* p) {
    MONEYREC money;
    p->GetMoney(&money);
    return money.cash > 0.0f;
}

bool OwnsTraps(PLAYER* p) {
    return p->CountLots(3) != 0;
}

bool OwnsBuiltLot(PLAYER* p) {
    // Goes by kind, as PropertyTax does, so a lot holding a tool's structure counts whatever its
    // level.
    for (NODELINK* l = (NODELINK*)p->GetLots()->head; l; l = (NODELINK*)l->next)
        if (((OWNEDLOT*)l)->kind) return true;
    return false;
}

bool OutsideSite3(PLAYER* p) {
    MAPREGION site{};
    if (!g_Map) return true;
    g_Map->GetRegion(SITE_FOR_CARRY, &site);
    int32_t at[2];
    p->GetCell(at);
    const uint32_t x = (uint32_t)at[0], y = (uint32_t)at[1];
    // The region's edges belong to it on all four sides. A negative cell becomes a huge unsigned
    // number and so lies outside.
    return !(site.x0 <= x && x <= site.x1 && site.y0 <= y && y <= site.y1);
}

float PropertyTax(PLAYER* p) {
    // Indexed by the level of a house; level 0 and lots of kind 0 cost nothing. A house of level 2
    // and a lot of kind 3 at inflation 2 make (30 + 200) * 2 = 460. The level is checked against
    // the top before it is used as an index.
    static const float kHouse[LOT_LEVEL_COUNT] = {0.0f, 20.0f, 30.0f, 50.0f, 70.0f};
    float tax = 0.0f;
    for (NODELINK* l = (NODELINK*)p->GetLots()->head; l; l = (NODELINK*)l->next) {
        const OWNEDLOT* lot = (const OWNEDLOT*)l;
        float one = 0.0f;
        if (lot->kind == 3) one = 200.0f;
        if (lot->kind == 2) one = 250.0f;
        if (lot->kind == 1 && lot->level <= LOT_TOP_LEVEL) one = kHouse[lot->level];
        tax += one * g_Inflation;
    }
    return tax;
}
} // namespace

int EVENT25::Apply(PLAYER* drawer) {
    // Passing on is open only to an event for one player. The one who takes it then stands in for
    // the drawer, who is not visited at all, since the loop runs without the others.
    PLAYER* first = FirstPlayer(this, drawer, !m_AllPlayers);
    RunEventLoop(this, drawer, first, (int)m_AllPlayers, LOOP_ALERTS, LoseCash);
    return 1;
}

int EVENT26::CanApply(PLAYER* player) {
    if (!EVENTOBJ::CanApply(player)) return 0;
    // In the version for all players the drawer may have no tool as long as someone within reach
    // has one; LoseTool then passes over those with empty hands.
    return m_AllPlayers ? SomeoneFits(this, HoldsATool) : HoldsATool(player);
}

int EVENT26::Apply(PLAYER* drawer) {
    PLAYER* first = FirstPlayer(this, drawer, !m_AllPlayers);
    RunEventLoop(this, drawer, first, (int)m_AllPlayers, LOOP_ALERTS, LoseTool);
    return 1;
}

int EVENT27::CanApply(PLAYER* player) {
    // The drawer only has to pass the base test. The building may belong to any player who is
    // within reach and does not hold tool 17's effect.
    return EVENTOBJ::CanApply(player) && SomeoneFits(this, CanLoseBuilding);
}

// Intended: the flood takes every built lot it reaches whoever owns it, without a reach test.
int EVENT27::Apply(PLAYER*) {
    PLAYER* victim = g_Map ? DrawVictim(this) : nullptr;
    OWNEDLOT* lot = victim ? DrawBuiltLot(victim) : nullptr;
    if (!lot) return 1;
    const int32_t x0 = (int32_t)lot->x, y0 = (int32_t)lot->y;
    OBJLIST group;
    uint32_t count = 0;
    m_VisitMap = g_Map->NewVisitMap();
    // The flood starts at the drawn lot and gathers the squares that Flattenable accepts into the
    // group, with the visit map marking where it has been.
    if (m_VisitMap) PLAYER::FloodLots(x0, y0, Flattenable, this, &count, m_VisitMap, &group);
    g_Map->SetViewOrigin(x0 - VIEW_SPOT_X, y0 - VIEW_SPOT_Y);
    g_Map->RedrawTerrain(1);
    // Gets the same origin as the view set above, so the animations line up with the squares on
    // the screen.
    PlayCollapse(group, x0 - VIEW_SPOT_X, y0 - VIEW_SPOT_Y);
    // The event goes to the drawn victim alone, even when buildings of other owners fell too.
    victim->AddEvent(this);
    FreeNodes(&group);
    MemFree(m_VisitMap);
    m_VisitMap = nullptr;
    return 1;
}

int EVENT28::Apply(PLAYER* drawer) {
    // The cut is made once, before the hand-out, so it does not grow with the number of players
    // who receive the event.
    g_BankInterest -= m_Cut;
    HandToOthers(this, drawer);
    return 1;
}

int EVENT29::CanApply(PLAYER* player) {
    // One owner of a lot of kind 3 anywhere in the game is enough, whether or not the event could
    // reach that player.
    return EVENTOBJ::CanApply(player) && SomeoneFits(nullptr, OwnsTraps);
}

void EVENT29::Tax(EVENTOBJ* event, PLAYER* player) {
    const uint32_t n = player->CountLots(3);
    // A player with no lot of kind 3 is left alone: no payment, no line and no event.
    if (!n) return;
    // A tool-34 holder gets half its tax back (times inflation).
    static_cast<EVENT29*>(event)->m_BasePrice = (float)n * 50.0f;
    // The base price has to be set before ShowMoneyLoss hands the event over. Three traps at
    // inflation 2 cost 600 and leave a base price of 150, which times inflation is 300, the half.
    const float tax = (float)n * g_Inflation * 100.0f;
    player->AddCash(-tax, MONEY_EVENT);
    player->UpdateCash();
    RefreshEventPlayer(player, 1);
    ShowMoneyLoss(event, player, tax, 0, GetEventKindRow(EVENT_HOUSE_TAX)->said);
}

// Intended: the tax reaches every player whatever the all-players flag says.
int EVENT29::Apply(PLAYER* drawer) {
    // Since the loop takes in all the others, passing the event on only changes who is visited
    // first; the drawer still gets its turn.
    PLAYER* first = FirstPlayer(this, drawer, true);
    RunEventLoop(this, drawer, first, 1, LOOP_ALERTS, Tax);
    return 1;
}

int EVENT30::CanApply(PLAYER* player) {
    if (!EVENTOBJ::CanApply(player)) return 0;
    return m_AllPlayers ? SomeoneFits(nullptr, OutsideSite3) : OutsideSite3(player);
}

int EVENT30::Apply(PLAYER* drawer) {
    PLAYER* first = FirstPlayer(this, drawer, !m_AllPlayers);
    // The silent loop asks the base reach test alone, so a player who is kept out of it shows no
    // alert.
    RunEventLoop(this, drawer, first, (int)m_AllPlayers, LOOP_SILENT, CarryToSite3);
    return 1;
}

int EVENT31::CanApply(PLAYER* player) {
    // While closed days are still running the kind is refused, so the bank's closing cannot be
    // stretched by a second event.
    return EVENTOBJ::CanApply(player) && g_BankClosedDays == 0;
}

int EVENT31::Apply(PLAYER* drawer) {
    g_BankClosedDays = BANK_CLOSED_DAYS;
    HandToOthers(this, drawer);
    return 1;
}

int EVENT32::CanApply(PLAYER* player) {
    return EVENTOBJ::CanApply(player) && SomeoneFits(nullptr, OwnsBuiltLot);
}

void EVENT32::Tax(EVENTOBJ* event, PLAYER* player) {
    const float tax = PropertyTax(player);
    // Leaves before the base price, the payment and the line, so a player without taxable
    // buildings does not receive the event either.
    if (tax == 0.0f) return;
    static_cast<EVENT32*>(event)->m_BasePrice = tax * 0.5f;
    player->AddCash(-tax, MONEY_EVENT);
    player->UpdateCash();
    RefreshEventPlayer(player, 1);
    ShowMoneyLoss(event, player, tax, 0, GetEventKindRow(EVENT_PROPERTY_TAX)->said);
}

// Intended: every player is taxed whatever the all-players flag says, and none passes it on.
int EVENT32::Apply(PLAYER* drawer) {
    RunEventLoop(this, drawer, drawer, 1, LOOP_ALERTS, Tax);
    return 1;
}

int EVENT33::CanApply(PLAYER* player) {
    if (!EVENTOBJ::CanApply(player)) return 0;
    // The ring entry the index names holds the oldest of the six autosaves.
    const uint32_t entry = g_AutoSaveIndex >= SAVE_RING_SLOTS ? 0 : g_AutoSaveIndex;
    m_Slot = (int32_t)(entry + SAVE_SLOT_RING);
    char name[32];
    SaveSlotFileName((uint32_t)m_Slot, name, sizeof name);
    // The file is opened only to learn whether the autosave exists and is closed unread; early in
    // a game the ring entry may not be written yet. The -1 left on failure makes Apply do nothing.
    FILE* file = PlatOpenRead(name);
    if (!file) {
        m_Slot = -1;
        return 0;
    }
    fclose(file);
    return 1;
}

// The play scene sees the request, ends the board game and loads the slot.
int EVENT33::Apply(PLAYER*) {
    if (m_Slot < 0) return 1;
    // Nothing is loaded here: the slot that CanApply found is only posted with the request flag,
    // so the running turn can finish with its objects intact.
    g_GeneralFlag |= GENFLAG_LOAD;
    g_GeneralData = (uint32_t)m_Slot;
    return 1;
}

int EVENT34::CanApply(PLAYER* player) {
    // With at least one purse above zero the share that ShareMoney works out is above zero too.
    return EVENTOBJ::CanApply(player) && SomeoneFits(nullptr, HasCash);
}

// No reach or block test: every player in the game shares.
int EVENT34::Apply(PLAYER* drawer) {
    ShareMoney(drawer);
    return 1;
}
