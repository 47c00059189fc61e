// The computer player's 42 tool rules and its ways of picking a target.
#include "players/computer_tool_rules.h"

#include "players/player_bits.h"

namespace {
// Scores each carried tool for the computer player and fills in its target and working squares.
// RunToolRule checks the id and calls through g_ToolRules, whose entries wrap a rule body in Run:
// it builds a fresh RULE, lets the body work on it and returns the result by value. Score sets the
// score to 10 outright, while Add shifts whatever stands there by a parameter, so the order of the
// two within a body matters. The target passed in stays unless the rule replaces it, and nothing
// else is carried from one call to the next.
enum : uint32_t {
    OUT_OF_ACTION = 1, // the disabled word of a player out of action
    MAX_LEVEL = 4,
};

// A rule at work: the result it builds, with the context and parameters at hand.
struct RULE {
    RULE(const DECISIONCONTEXT& context, const int32_t* parameters, int32_t target,
         DECISIONWORLD& w)
        : c(context), p(parameters), world(w) {
        // Starting at -10, a lone Add of 10 only reaches 0, the coin flip; it takes 11 or more to
        // have the tool tried.
        r.score = RULE_START_SCORE;
        r.target = target;
        r.squares[0][0] = r.squares[0][1] = r.squares[1][0] = r.squares[1][1] = 0;
        r.secondSeat = NO_SEAT;
    }
    // Context, parameters and world are borrowed, so a RULE must not outlive the call that made
    // it.
    const DECISIONCONTEXT& c;
    const int32_t* p;
    DECISIONWORLD& world;
    TOOLRULERESULT r;

    // An assignment, not a sum: two tests that hold still give 10, and an Add made before it is
    // lost.
    void Score() { r.score = RULE_SCORE; }
    void Add(int32_t n) { r.score += p[n]; }
    bool Has(uint32_t bit) const { return (c.action & bit) != 0; }
    bool Others(int32_t n) const { return (int32_t)c.othersPercent >= p[n]; }
    bool Free(int32_t n) const { return (int32_t)c.freePercent >= p[n]; }
    bool Own(int32_t n) const { return (int32_t)c.ownPercent >= p[n]; }
    // Strict, unlike CashAtMost: cash of exactly 500 against a parameter of 500 fails here and
    // holds there.
    bool CashBelow(int32_t n) const { return c.cash < (float)p[n]; }
    bool CashAtMost(int32_t n) const { return c.cash <= (float)p[n]; }
    // The two wealth-place tests: from one place down, and above one place (a parameter of 0
    // never holds).
    void PlaceFrom(int32_t n) {
        if (c.place >= p[n]) Score();
    }
    void PlaceAbove(int32_t n) {
        // The parameter counts places from the top while c.place starts at 0: 2 holds for place 0
        // only (0 < 1), and 1 never holds.
        if (c.place < p[n] - 1) Score();
    }
    void Pick(int32_t n) { PickTarget(c, p[n], &r.target); }
    void PickScoring(int32_t n) {
        if (PickTarget(c, p[n], &r.target)) Score();
    }
    bool Other(int32_t s) const { return c.seats[s].inGame && s != c.seat; }
    void Ahead() {
        r.squares[0][0] = c.aheadX;
        r.squares[0][1] = c.aheadY;
    }
};

#define TOOL_RULE(n) void Rule##n(RULE& u)

// Tools 0 and 2: an attack on the lot beside, more for a higher building and for some owners.
void AttackLotBeside(RULE& u, int32_t levelBase, int32_t ownerBase) {
    const DECISIONCONTEXT& c = u.c;
    if (!c.hasLotBeside || c.lotOwner == NO_SEAT || c.lotOwner == c.seat) return;
    // Besides leaving bare lots alone, this keeps the index below within the four level
    // parameters.
    if (c.lotLevel < 1 || c.lotLevel > MAX_LEVEL) return;
    // For tool 0 a level 3 lot adds parameter 12 + 3 - 1 = 14. The owner bonuses stack: an owner
    // who is both the most disliked and the richest brings parameters 16 and 17 as well.
    u.Add(levelBase + (int32_t)c.lotLevel - 1);
    if (c.lotOwner == c.hate[0]) u.Add(ownerBase);
    if (c.lotOwner == c.rank[0]) u.Add(ownerBase + 1);
    if (c.lotOwner == c.rank[SEAT_COUNT - 1]) u.Add(ownerBase + 2);
}

TOOL_RULE(0) {
    AttackLotBeside(u, 12, 16);
}
TOOL_RULE(1) {
    if (!u.Others(19)) return;
    u.Score();
    if (u.c.twoRounds) u.Add(21);
}
TOOL_RULE(2) {
    AttackLotBeside(u, 22, 26);
}
TOOL_RULE(3) {
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        // The loop does not stop at a find, so the highest near seat stays as the target.
        if (u.c.near[s]) u.r.target = s;
        // A target kept from an earlier rule counts even when nobody is near.
        if (u.Free(31) && u.r.target != u.c.seat) u.Score();
    }
    // Added after the loop, because a Score in it would wipe the bonus out.
    if (u.c.twoRounds && u.r.target != u.c.seat) u.Add(32);
    if (u.c.line5) {
        u.Add(29);
        // line5 holds the seat plus one so that 0 can mean nobody: 3 stands for seat 2. This
        // target replaces one found by nearness.
        u.r.target = u.c.line5 - 1;
    }
}
TOOL_RULE(4) {
    u.PickScoring(33);
}
TOOL_RULE(5) {
    if (u.CashBelow(34)) u.Score();
}
TOOL_RULE(6) {
    u.Ahead();
    // A refused square leaves the score at -10, whatever the lots in the row are.
    if (!u.world.AcceptSquare(6, u.c.aheadX, u.c.aheadY)) return;
    if (u.Own(35)) u.Score();
    if (u.Free(36)) u.Score();
}
TOOL_RULE(7) {
    u.Pick(37);
    for (int32_t i = 0; i < SEAT_COUNT; ++i) {
        if (u.c.rank[i] != u.c.seat) continue;
        // Plain indexes here, without the shift of PlaceAbove: a parameter 38 of 1 scores for
        // place 0 (0 < 1).
        if (i > u.p[37]) u.Score();
        if (i < u.p[38]) u.Score();
    }
    if (u.c.twoRounds) u.Add(40);
}
TOOL_RULE(8) {
    if (u.Others(41)) u.Score();
}
TOOL_RULE(9) {
    if (u.Others(44) && u.Has(PERM_PAY_RENT)) u.Score();
    if (u.Has(STATUS_PAYS_DOUBLE_RENT)) u.Add(45);
}
TOOL_RULE(10) {
    u.PlaceFrom(46);
    u.PlaceAbove(47);
    if (u.Has(STATUS_PAYS_DOUBLE_RENT) && u.Has(PERM_PAY_RENT)) u.Add(48);
}
TOOL_RULE(11) {
    if (u.Others(51)) u.Score();
    if (u.Has(STATUS_PAYS_DOUBLE_RENT)) u.Add(52);
}
TOOL_RULE(12) {
    u.PlaceFrom(53);
    u.PlaceAbove(54);
    if (u.c.twoRounds) u.Add(55);
}

// Tool 13's destination: a square drawn within ten squares of the player, inside the play area
// as drawn on the screen, that the world accepts. False when none was found in time.
bool FindJumpSquare(RULE& u) {
    const DECISIONCONTEXT& c = u.c;
    // Returns before the first draw, so the game's random sequence does not move.
    if (!c.hasArea) return false;
    for (int32_t n = 0; n < JUMP_SEARCH_DRAWS; ++n) {
        // The offset runs from -10 to 9 and the sum is cut to a whole square: from 30.5 the result
        // is 20 to 39. Each try takes its x draw before its y draw, and swapping them would give
        // other squares from the same sequence.
        int32_t x = (int32_t)(c.boardX + (float)(u.world.Random(20) - 10));
        int32_t y = (int32_t)(c.boardY + (float)(u.world.Random(20) - 10));
        // The play area is bounded along the diagonals, by x + y here and x - y below, edges
        // excluded. With corners (0,0) and (40,20), square (25,10) passes with 35 and 15, while
        // (10,25) fails with a difference of -15.
        if (!(c.areaX0 + c.areaY0 < x + y && x + y < c.areaX1 + c.areaY1)) continue;
        if (!(c.areaX0 - c.areaY0 < x - y && x - y < c.areaX1 - c.areaY1)) continue;
        if (!u.world.IsJumpSquare(x, y)) continue;
        u.r.squares[0][0] = x;
        u.r.squares[0][1] = y;
        return true;
    }
    return false;
}

TOOL_RULE(13) {
    if (u.Others(55)) u.Score();
    if (u.c.line5) u.Add(56);
    if (u.Has(STATUS_RENT_REVERSED)) u.Add(57);
    // A score of 0 may still be accepted by the coin flip, so it needs its destination too; a
    // tool with nowhere to go is dropped.
    if (u.r.score >= 0 && !FindJumpSquare(u)) u.r.score = RULE_START_SCORE;
}
TOOL_RULE(14) {
    u.PlaceFrom(58);
    u.PlaceAbove(59);
}
TOOL_RULE(15) {
    u.Pick(60);
    if (u.CashAtMost(61)) u.Score();
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        if (!u.Other(s) || !(u.c.seats[s].action & STATUS_GETS_DOUBLE_RENT)) continue;
        // Each such seat adds the bonus and the last becomes the target: with the cash test met
        // and a parameter of 8, two seats give 10 + 16 = 26.
        u.Add(62);
        u.r.target = s;
    }
}
TOOL_RULE(16) {
    if (u.c.twoRounds) return;
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        if (u.c.seats[s].inGame && u.c.seats[s].disabled == OUT_OF_ACTION) {
            u.Add(63);
            // The bonus counts once, however many players are out of action.
            break;
        }
    }
    if (u.Has(STATUS_RENT_REVERSED)) u.Add(64);
    if (u.c.seat >= 0 && u.c.seats[u.c.seat].followed) u.Add(65);
}
TOOL_RULE(17) {
    u.PickScoring(66);
}
TOOL_RULE(18) {
    if (u.Others(67)) u.Score();
    if (u.CashAtMost(68)) u.Score();
    // Must stay last: -20 replaces what the tests above gave.
    if (u.Has(STATUS_RENT_REVERSED)) u.r.score = -2 * RULE_SCORE;
}
TOOL_RULE(19) {
    u.PlaceFrom(69);
    u.PlaceAbove(70);
    if (u.c.twoRounds) u.Add(71);
}
TOOL_RULE(20) {
    u.PlaceFrom(72);
    if (u.c.twoRounds) u.Add(73);
}
TOOL_RULE(21) {
    u.Pick(74);
    const DECISIONCONTEXT& c = u.c;
    int32_t t = u.r.target;
    if (!c.hasLotBeside || c.lotOwner == c.seat || (int32_t)c.lotLevel <= u.p[75]) return;
    // Pick may have left the caller's target in place, so its range is checked before it indexes
    // the seats.
    if (t < 0 || t >= SEAT_COUNT || c.lotOwner != t || !c.seats[t].hasLevel1Lot) return;
    u.Score();
    // The first pair is the lot beside the player, the second a level 1 lot of the same owner.
    u.r.squares[0][0] = c.lotX;
    u.r.squares[0][1] = c.lotY;
    u.r.squares[1][0] = c.seats[t].level1X;
    u.r.squares[1][1] = c.seats[t].level1Y;
}
TOOL_RULE(22) {
    if (u.c.eventAhead) u.Add(76);
}
TOOL_RULE(23) {
    u.PlaceFrom(77);
    u.PlaceAbove(78);
}
TOOL_RULE(24) {
    if (u.Free(79)) u.Score();
    if (u.Others(80) && u.Has(PERM_COLLECT_RENT)) u.Score();
}
TOOL_RULE(25) {
    // The target is picked only once the lot test holds; otherwise the caller's stays.
    if (u.Others(82)) u.PickScoring(81);
}
TOOL_RULE(26) {
    u.Pick(83);
    const DECISIONCONTEXT& c = u.c;
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        const DECISIONSEAT& seat = c.seats[s];
        if (!seat.inGame || s == u.r.target) continue;
        // A second player must be out of action or transformed. The last one found is kept, and
        // the own seat is not excluded.
        if (seat.disabled != OUT_OF_ACTION && !(seat.flags & PF_TRANSFORMED)) continue;
        u.Score();
        u.r.secondSeat = s;
    }
    int32_t t = u.r.target;
    if (u.r.score <= 0 || t < 0 || t >= SEAT_COUNT) return;
    // Ordinary players may be aimed at, so the tool is mostly left to a coin flip.
    if ((c.seats[t].flags & PF_TRANSFORMED) || (c.seats[t].action & PERM_TARGETABLE)) u.r.score = 0;
}
TOOL_RULE(27) {
    u.PlaceFrom(84);
    u.PlaceAbove(85);
    if (u.r.score > 0) u.Pick(86);
}
TOOL_RULE(28) {
    u.PlaceFrom(88);
    if (u.c.eventAhead) u.Add(89);
}
TOOL_RULE(29) {
    if (u.Others(90)) u.Score();
    u.PlaceFrom(91);
    if (u.Has(STATUS_RENT_REVERSED)) u.r.score = -2 * RULE_SCORE;
}
TOOL_RULE(30) {
    if (u.Others(92)) u.Score();
    if ((int32_t)u.c.freePercent <= u.p[93]) u.Score();
    if (u.r.score <= 0) return;
    // From here the score depends on finding a target: the first other seat in the game makes it
    // 10, and with none it stays 0, a coin flip.
    u.r.score = 0;
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        if (!u.Other(s)) continue;
        u.r.target = s;
        u.Score();
        break;
    }
}
TOOL_RULE(31) {
    if (u.c.warpAhead) u.Add(94);
    // With both parameters at 10, one (warp or fine) ahead gives 0, the coin flip, and both give
    // 10.
    if (u.c.fineAhead) u.Add(95);
}
TOOL_RULE(32) {
    if (u.Free(96)) u.Score();
    if (u.Own(97)) u.Score();
}
TOOL_RULE(33) {
    u.Pick(98);
    u.PlaceFrom(99);
    if (u.CashAtMost(100)) u.Score();
    const DECISIONCONTEXT& c = u.c;
    // Scores when the player's whole money is below the richest seat's divided by the parameter:
    // with 3 and a richest of 30000, below 10000. The zero test guards the division.
    if (c.rank[0] != c.seat && u.p[101] != 0 &&
        c.cash + c.deposit < c.money[c.rank[0]] / (float)u.p[101])
        u.Score();
}
TOOL_RULE(34) {
    u.PlaceFrom(102);
    if (u.Has(STATUS_NO_GOOD_EVENTS)) u.Add(103);
}
TOOL_RULE(35) {
    int32_t mode = u.p[105];
    if (mode == 1 || mode == 2) {
        // PickScoring takes the parameter's number, not the mode already read from it.
        u.PickScoring(105);
        return;
    }
    if (mode != 3) {
        if (PickTarget(u.c, 0, &u.r.target)) u.Score();
        return;
    }
    for (int32_t s = 0; s < SEAT_COUNT; ++s) {
        if (!u.Other(s) || !u.c.seats[s].holdsTool15) continue;
        // The last holder in seat order is kept; with no holder the score stays at -10.
        u.r.target = s;
        u.Score();
    }
}
TOOL_RULE(36) {
    u.PickScoring(106);
}
TOOL_RULE(37) {
    u.Ahead();
    if (u.Others(107) && u.world.AcceptSquare(37, u.c.aheadX, u.c.aheadY)) u.Score();
}
TOOL_RULE(38) {
    if (u.Others(108)) u.Score();
}
TOOL_RULE(39) {
    u.PickScoring(109);
}
TOOL_RULE(40) {
    u.PlaceFrom(110);
}
// Tools 40 and 41 share parameter 110, so a change to it moves both.
TOOL_RULE(41) {
    u.PlaceFrom(110);
}
#undef TOOL_RULE

template <void (*Body)(RULE&)>
TOOLRULERESULT Run(const DECISIONCONTEXT& c, const int32_t* params, int32_t target,
                   DECISIONWORLD& world) {
    RULE u(c, params, target, world);
    Body(u);
    return u.r;
}
} // namespace

#define R(n) Run<Rule##n>
// Indexed by tool id, so each entry must stand at its own number. A missing entry would leave a
// null pointer at the end for RunToolRule to call.
const TOOLRULE g_ToolRules[CARRIED_TOOL_KINDS] = {
    R(0),  R(1),  R(2),  R(3),  R(4),  R(5),  R(6),  R(7),  R(8),  R(9),  R(10),
    R(11), R(12), R(13), R(14), R(15), R(16), R(17), R(18), R(19), R(20), R(21),
    R(22), R(23), R(24), R(25), R(26), R(27), R(28), R(29), R(30), R(31), R(32),
    R(33), R(34), R(35), R(36), R(37), R(38), R(39), R(40), R(41),
};
#undef R

TOOLRULERESULT RunToolRule(int32_t tool, const DECISIONCONTEXT& c, const int32_t* params,
                           int32_t target, DECISIONWORLD& world) {
    if (tool < 0 || tool >= CARRIED_TOOL_KINDS) {
        // An untouched RULE supplies the default answer: -10, the caller's target and no second
        // seat.
        RULE none(c, params, target, world);
        return none.r;
    }
    return g_ToolRules[tool](c, params, target, world);
}

bool PickTarget(const DECISIONCONTEXT& c, int32_t mode, int32_t* target) {
    const int32_t* order = c.hate;
    int32_t first = 0, count = SEAT_COUNT;
    if (mode == 1 || mode == 2) {
        order = c.rank;
        // Mode 2 starts at index 2, so it reads the third and fourth places.
        first = mode == 1 ? 0 : 2;
        count = 2;
    }
    for (int32_t i = first; i < first + count; ++i) {
        if (order[i] == c.seat) continue;
        *target = order[i];
        return true;
    }
    // Reached when each place looked at holds the own seat, which can happen because the wealth
    // order repeats a place for a player out of the game.
    return false;
}
