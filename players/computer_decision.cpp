// The computer player's tool choice, from the preferences to the accepted tool and its aim.
#include "players/computer_decision.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "players/play_limits.h"
#include "players/player.h"
#include "players/tool_tables.h"
#include "rules/lot_tools.h"
#include "rules/move_tools.h"
#include "rules/tool_obj.h"
#include "rules/transform_tools.h"

// Chooses the tool a computer player uses on its turn, or none, in which case it rolls. DecideTurn
// raises the stored preferences from the state of the game, sorts the tools by them and draws a
// category; TryCandidates then scores the tools in that order, builds the promising ones and
// returns the first that passes every test. Raising must come before sorting, and ageing comes
// after the choice. These globals carry the tool and target between the steps and on to the tool's
// run, and ResetComputerDecision clears them for a new game.
int32_t g_ComputerToolChoice = COMPUTER_TOOL_NONE;
int32_t g_ComputerTarget = 0;
TOOLOBJ* g_ComputerToolObject = nullptr;
TOOLOBJ* g_ComputerToolInUse = nullptr;
COMPUTERHANDOVER g_ComputerHandOver = {COMPUTER_TOOL_NONE, 0, {{0, 0}, {0, 0}}, NO_SEAT};

namespace {
// The entries from HOARD_GRUDGE to PREF_LOW_PLACE are indices into the player's parameters, which
// hold the amounts to add; the last three are plain values.
enum : int32_t {
    HOARD_GRUDGE = 113, // against a player hoarding a tool kind
    PREF_NO_GOOD_EVENTS = 115,
    PREF_DOUBLE_RENT = 116,
    PREF_LINE = 118,
    PREF_NO_BAD_EVENTS = 119,
    PREF_FOLLOWED = 120,
    PREF_HOARD = 121,
    PREF_LOT_BESIDE = 122,
    PREF_OWN_RENT = 123,
    PREF_LOW_PLACE = 124,
    HOARD_STOCK = 5,          // more of one kind than this is hoarding
    PLAIN_LOT_KINDS = 2,      // kinds 0 (land) and 1 (the owner's building)
    TOOL_TRANSFORM_PAIR = 26, // given both of its players at once
};

// Preferences stop at the bound a save holds them to.
void Raise(int32_t* preferences, std::initializer_list<int32_t> tools, int32_t amount) {
    for (int32_t t : tools)
        preferences[t] = AddWithin(preferences[t], amount, COMPUTER_PREFERENCE_LIMIT);
}

// Raises add up: two opponents who get double rent raise the same tools twice. They go into the
// player's stored preferences, so they carry over to later turns.
void RaiseFromOpponents(PLAYER* player, const DECISIONCONTEXT& c) {
    int32_t* prefs = player->GetToolPreferences();
    const int32_t* p = player->GetParameters();
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        const DECISIONSEAT& seat = c.seats[s];
        PLAYER* other = g_Players[s];
        if (!seat.inGame || other == player) continue;
        if (seat.action & STATUS_GETS_DOUBLE_RENT)
            Raise(prefs, {4, 10, 11, 25, 26, 35, 36}, p[PREF_DOUBLE_RENT]);
        if (seat.action & STATUS_NO_BAD_EVENTS) Raise(prefs, {17, 35}, p[PREF_NO_BAD_EVENTS]);
        if (seat.followed) Raise(prefs, {4}, p[PREF_FOLLOWED]);
        const uint32_t* stock = other->GetToolCounts();
        // Applied once for each hoarded kind, so an opponent with six of two kinds earns the
        // grudge and the raise twice, while five of a kind earns nothing.
        for (uint32_t t = 0; t < CARRIED_TOOL_KINDS; ++t) {
            if (stock[t] <= HOARD_STOCK) continue;
            player->AddAttitude(seat.character, p[HOARD_GRUDGE]);
            Raise(prefs, {4, 26, 10, 15, 36}, p[PREF_HOARD]);
        }
    }
}

void RaiseFromOwnState(PLAYER* player, const DECISIONCONTEXT& c) {
    int32_t* prefs = player->GetToolPreferences();
    const int32_t* p = player->GetParameters();
    const uint32_t a = c.action;
    // Reversed rent is required together with either of the other two bits; neither of those is
    // enough alone.
    if ((a & (STATUS_PAYS_DOUBLE_RENT | PERM_PAY_RENT)) && (a & STATUS_RENT_REVERSED))
        Raise(prefs, {1, 9, 10, 15, 23, 25, 38}, p[PREF_OWN_RENT]);
    if (a & STATUS_NO_GOOD_EVENTS) Raise(prefs, {17, 34}, p[PREF_NO_GOOD_EVENTS]);
    // One parameter serves both as the raise for these tools and as the change of attitude toward
    // LINE_CHARACTER.
    if (c.line5) {
        Raise(prefs, {3, 4, 13, 26, 30, 36, 37}, p[PREF_LINE]);
        player->AddAttitude(LINE_CHARACTER, p[PREF_LINE]);
    }
    if (c.place >= SEAT_COUNT / 2) Raise(prefs, {5, 31, 33}, p[PREF_LOW_PLACE]);
    // Shares its amount with the low-place raise above, so tuning that parameter moves both.
    if (a & STATUS_RENT_REVERSED) Raise(prefs, {24, 32}, p[PREF_LOW_PLACE]);
    if (c.otherOwner)
        Raise(prefs, {0, 2}, p[PREF_LOT_BESIDE]);
    else
        Raise(prefs, {40, 41}, p[PREF_LOT_BESIDE]);
}

// An id outside the table gets 0, which equals TOOL_CATEGORY_NONE and so matches no category being
// tried.
int32_t CategoryOf(int32_t tool) {
    return tool >= 0 && tool < (int32_t)TOOL_KIND_COUNT ? g_ToolCategory[tool] : 0;
}

// Gives null for a seat number out of range as well as for an empty seat, so callers must allow
// for null.
PLAYER* SeatPlayer(int32_t seat) {
    return seat >= 0 && seat < SEAT_COUNT ? g_Players[seat] : nullptr;
}

// The index counts four-byte words; memcpy avoids assuming that the data bytes are aligned for an
// int32_t.
void PutWord(TOOLOBJ* tool, uint32_t index, int32_t value) {
    memcpy(tool->GetData() + 4 * index, &value, sizeof value);
}

// What the accepted tool is given, by its id: the target player, or the square ahead of the
// player as its first two data words, or the destination its rule found.
void GiveAim(TOOLOBJ* tool, PLAYER* player, int32_t id, const TOOLRULERESULT& r) {
    PLAYER* target = SeatPlayer(r.target);
    // Recorded for every accepted tool, including ids that the switch below leaves untouched.
    g_ComputerHandOver = {id,
                          r.target,
                          {{r.squares[0][0], r.squares[0][1]}, {r.squares[1][0], r.squares[1][1]}},
                          r.secondSeat};
    switch (id) {
    case 3:
    case 4:
    case 7:
    case 15:
    case 17:
    case 25:
    case 27:
    case 30:
    case 35:
    case 36:
    case 39: tool->SetTarget(target); break;
    case 21:
        // The downcasts in this switch hold only because the tool was created from this same id; a
        // new case must name the class that CreateTool makes for it.
        static_cast<TOOL21*>(tool)->SetSquares(r.squares[0][0], r.squares[0][1], r.squares[1][0],
                                               r.squares[1][1]);
        break;
    case 13: static_cast<TOOL13*>(tool)->SetDestination(r.squares[0][0], r.squares[0][1]); break;
    case 6:
    case 37:
        PutWord(tool, 0, r.squares[0][0]);
        PutWord(tool, 1, r.squares[0][1]);
        break;
    case TOOL_TRANSFORM_PAIR:
        static_cast<TOOL26*>(tool)->SetSource(SeatPlayer(r.secondSeat));
        tool->SetTarget(target);
        break;
    case 33:
        tool->SetUser(player);
        tool->SetTarget(target);
        break;
    default: break;
    }
}

// Makes the tool, aimed at the seat, and keeps it when the player may use it now.
TOOLOBJ* TryTool(PLAYER* player, int32_t id) {
    // Stays set when the tool is refused, so after a failed decision it names the last tool tried.
    g_ComputerToolChoice = id;
    TOOLOBJ* tool = CreateTool(id);
    g_ComputerToolObject = tool;
    if (!tool) {
        fprintf(stderr, "Tool %d cannot be made; the computer player passes it over\n", id);
        return nullptr;
    }
    if (id == TOOL_TRANSFORM_PAIR) static_cast<TOOL26*>(tool)->ChooseNewTarget();
    tool->SetUser(player);
    TOOLOBJ* heldTool = nullptr;
    EVENTOBJ* heldEvent = nullptr;
    // Reads the global target, which TryCandidates must have set from the rule's result before
    // calling.
    PLAYER* target = SeatPlayer(g_ComputerTarget);
    // The tests stop at the first failure. The user is set before them, and a missing target
    // player refuses the tool.
    bool accepted = player->CheckToolVsTools(tool, &heldTool, 0) == CONFLICT_NONE &&
                    player->CheckToolVsEvents(tool, &heldEvent, 0) == CONFLICT_NONE &&
                    tool->CanUse(player) && target && tool->CanTarget(target);
    if (accepted) return tool;
    tool->SetUser(nullptr);
    delete tool;
    // Cleared so that ResetComputerDecision does not delete the same tool again.
    g_ComputerToolObject = nullptr;
    return nullptr;
}
} // namespace

void RaisePreferences(PLAYER* player, const DECISIONCONTEXT& c) {
    RaiseFromOpponents(player, c);
    RaiseFromOwnState(player, c);
}

int32_t DrawCategory(const int8_t* profileBytes, uint32_t plainLots, uint32_t action,
                     DECISIONWORLD& world) {
    int32_t r = world.Random(100), sum = 0, category = TOOL_CATEGORY_NONE;
    for (int32_t c = 1; c <= 3; ++c) {
        // Each weight owns a half-open range of the draw. With weights 30, 20 and 40, a draw of 30
        // gives category 2, 89 gives category 3, and 95 matches none and goes to the fallback.
        int32_t weight = profileBytes[c];
        if (sum <= r && r < sum + weight) category = c;
        sum += weight;
    }
    // A draw that fell through to the fallback is never given up; only a matched category faces
    // the second draw, which is made only when plain lots are few.
    if (category == TOOL_CATEGORY_NONE)
        category = TOOL_CATEGORY_FALLBACK;
    else if (plainLots < FEW_PLAIN_LOTS && world.Random(2) == 0)
        category = TOOL_CATEGORY_NONE;
    // Comes last so that it overrides every outcome above, the fallback included.
    if (!(action & PERM_USE_TOOL)) category = TOOL_CATEGORY_NONE;
    return category;
}

TOOLOBJ* TryCandidates(PLAYER* player, const DECISIONCONTEXT& c, int32_t category,
                       const uint32_t order[CARRIED_TOOL_KINDS], DECISIONWORLD& world) {
    // Starts at the player's own seat. Each rule receives the target left by the rule before it,
    // and its answer replaces that target, so the order of candidates can affect the aim.
    g_ComputerTarget = c.seat;
    const uint32_t* stock = player->GetToolCounts();
    for (int32_t index = 0;;) {
        int32_t t = (int32_t)order[index];
        int32_t kind = CategoryOf(t);
        TOOLRULERESULT r{};
        r.score = RULE_START_SCORE;
        if ((kind == category || kind == TOOL_CATEGORY_ANY) && stock[t] >= 1) {
            r = RunToolRule(t, c, player->GetParameters(), g_ComputerTarget, world);
            g_ComputerTarget = r.target;
        }
        // An undecided score is settled by a draw: 1 has the tool tried, 0 passes it over.
        if (r.score == 0) r.score = world.Random(2);
        if (r.score > 0) {
            if (TOOLOBJ* tool = TryTool(player, t)) {
                GiveAim(tool, player, t, r);
                // The drop makes the same tool less likely to lead next time. Ageing follows in
                // the same decision, so away from the limits a preference of 40 falls to 24 and
                // ends at 25.
                int32_t& preference = player->GetToolPreferences()[t];
                preference =
                    AddWithin(preference, -ACCEPTED_PREFERENCE_DROP, COMPUTER_PREFERENCE_LIMIT);
                return tool;
            }
        }
        if (++index < CARRIED_TOOL_KINDS) continue;
        // The fallback pass is the last, so a decision that began in it makes one pass. One that
        // began in category 1 tries categories 1 and 2, then 3 and 2.
        if (category == TOOL_CATEGORY_FALLBACK) return nullptr;
        // A second pass in the fallback category scores the any-category tools again.
        category = TOOL_CATEGORY_FALLBACK;
        index = 0;
    }
}

void AgePreferences(PLAYER* player) {
    int32_t* prefs = player->GetToolPreferences();
    for (uint32_t t = 0; t < CARRIED_TOOL_KINDS; ++t)
        prefs[t] = AddWithin(prefs[t], 1, COMPUTER_PREFERENCE_LIMIT);
}

TOOLOBJ* DecideTurn(PLAYER* player, DECISIONWORLD& world) {
    DECISIONCONTEXT c = MakeDecisionContext(player);
    RaisePreferences(player, c);
    uint32_t order[CARRIED_TOOL_KINDS];
    // The order is fixed here, before any tool is tried; equal preferences put the lower tool id
    // first.
    ComputerToolOrder(player->GetToolPreferences(), order);
    g_ComputerToolChoice = COMPUTER_TOOL_NONE;
    uint32_t plainLots = 0;
    for (uint32_t kind = 0; kind < PLAIN_LOT_KINDS; ++kind)
        plainLots += player->CountLots(kind);
    int32_t category = DrawCategory(player->GetProfileBytes(), plainLots, c.action, world);
    TOOLOBJ* tool = nullptr;
    // With no category no tool is made, and the choice stays at COMPUTER_TOOL_NONE.
    if (category != TOOL_CATEGORY_NONE) tool = TryCandidates(player, c, category, order, world);
    // Runs even when no tool was taken, so unused tools keep gaining on those recently used.
    AgePreferences(player);
    return tool;
}

// Asks each remembered tool whether it is held or placed, so it must run while those objects still
// exist, before their holders delete them.
void ResetComputerDecision() {
    // Both pointers may name one tool; dropping the first keeps the loop from deleting it twice.
    if (g_ComputerToolObject == g_ComputerToolInUse) g_ComputerToolObject = nullptr;
    for (TOOLOBJ** held : {&g_ComputerToolObject, &g_ComputerToolInUse}) {
        // A tool that became an effect or stands on the board is its holder's.
        if (*held && !(*held)->IsHeldOrPlaced()) delete *held;
        *held = nullptr;
    }
    g_ComputerToolChoice = COMPUTER_TOOL_NONE;
    g_ComputerTarget = 0;
    g_ComputerHandOver = {COMPUTER_TOOL_NONE, 0, {{0, 0}, {0, 0}}, NO_SEAT};
}
