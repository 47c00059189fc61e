// The status tools used as a player uses them: who ends up holding each and with which bits, the
// refusals and their lines, the rent, fine and event rules meeting the real tools, tool 8's strike
// after a rent, tools naming a player who has left, tool 7's turn aside, tool 10's tour, tool 5's
// ranking and tool 11's see-through figure across a save.
#include <gtest/gtest.h>

#include <cstring>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/state_machine.h"
#include "players/lot_states.h"
#include "rules/event_obj.h"
#include "rules/status_tools.h"
#include "rules/tool_record.h"
#include "tests/players/hud_cash.h"
#include "tests/players/state_host.h"
#include "tests/players/turn_fixture.h"
#include "tests/support/script_pad.h"

namespace {
// An event of a chosen group without the kinds' own behaviour.
class PRICEDEVENT : public EVENTOBJ {
public:
    PRICEDEVENT(uint32_t group, float price) {
        m_Kind = group == EVENT_GROUP_BAD ? (uint32_t)EVENT_ID_16 : 2u;
        m_Group = group;
        m_BasePrice = price;
    }
};

class StatusToolsTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        machine = MakeHostMachine();
    }
    void TearDown() override {
        machine->Stop();
        delete machine;
        g_TurnOrder.Init();
        TurnTest::TearDown();
    }
    // Seats 0..2 on the road: a user, an opponent of character 3 and a third player.
    void SeatThree(uint32_t userControl = CONTROL_COMPUTER) {
        user = Place(0, 0, userControl, 4);
        opponent = Place(1, 3, CONTROL_COMPUTER, 8);
        third = Place(2, 4, CONTROL_COMPUTER, 12);
    }
    void Unseat() {
        machine->Stop();
        g_TurnOrder.Init();
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        for (uint32_t x = 0; x < 16; ++x)
            *board->GetLot(x, 7) = {nullptr, 0, 0, nullptr};
    }
    // The tool of the id used by `by` (aimed at `at` when given) from its card to its end; the
    // tool, or null when it was not kept by anyone (it is then deleted).
    TOOLOBJ* Use(int32_t id, PLAYER* by, PLAYER* at = nullptr) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(by);
        if (at) tool->SetTarget(at);
        tool->Start(TOOL_MODE_USE);
        EXPECT_GT(StepToEnd(tool), 0) << id;
        by->ShowEffectIcons(1);
        if (at) at->ShowEffectIcons(1);
        if (tool->IsHeldOrPlaced()) return tool;
        tool->DeletingDtor(1);
        return nullptr;
    }
    static float Cash(PLAYER* p) {
        MONEYREC m;
        p->GetMoney(&m);
        return m.cash;
    }
    static void SetCash(PLAYER* p, float cash) {
        MONEYREC m;
        p->GetMoney(&m);
        m.cash = cash;
        p->SetMoney(&m);
    }
    // Runs the turn state for the player under the host until it returns.
    void Run(PLAYER* p, uint32_t state, std::initializer_list<uint32_t> words) {
        StartUnderHost(machine, p, state, words);
        for (int n = 0; !g_HostReturns && n < 3000; ++n) {
            machine->RunFrame();
            board->Update(0);
        }
        EXPECT_TRUE(g_HostReturns);
    }
    // The voice of the first line the player said since the audio log was cleared, or 0.
    static uint32_t FirstLineVoice(PLAYER* p) {
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            for (uint32_t k = 0; e.kind == PLAT_AUDIO_EV_PLAY && k < 140; ++k)
                if (e.hash == VoiceHash(p->GetCharacterId(), 0, k)) return e.hash;
        return 0;
    }
    // How often the player said its line n (lines far apart may share a voice).
    static int Said(PLAYER* p, uint32_t n) { return VoiceCount(p->GetCharacterId(), 0, n - 1); }

    STATEMACHINE* machine = nullptr;
    PLAYER *user = nullptr, *opponent = nullptr, *third = nullptr;
};

TEST_F(StatusToolsTest, EachToolGoesToItsHolderWithItsBits) {
    enum { NOBODY, USER, TARGET, BOTH };
    const struct {
        int32_t id;
        bool aimed;
        int holder;
        uint32_t denies, adds;
    } cases[] = {
        {3, true, BOTH, 0, 0x400000}, {5, false, NOBODY, 0, 0},      {7, true, USER, 0, 0x2000},
        {9, false, USER, 0, 0x40000}, {10, false, USER, 0x420, 0},   {11, false, USER, 0x24, 0},
        {15, true, TARGET, 0, 0},     {16, false, USER, 0, 0},       {17, true, USER, 0, 0x2000},
        {18, false, USER, 0x20, 0},   {19, false, USER, 0x400, 0},   {22, false, USER, 0x800, 0},
        {25, true, TARGET, 0x4, 0},   {27, true, TARGET, 0, 0},      {28, false, USER, 0, 0x20000},
        {29, false, USER, 0x24, 0},   {31, false, USER, 0, 0x80000}, {34, false, USER, 0, 0x100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SeatThree();
        g_RoundPerDay = 1;
        g_GeneralFlag = 0;
        int32_t grudge = opponent->GetAttitudes()[0];
        TOOLOBJ* tool = Use(c.id, user, c.aimed ? opponent : nullptr);
        EXPECT_EQ(user->HasToolEffect(c.id) != 0, c.holder == USER || c.holder == BOTH);
        EXPECT_EQ(opponent->HasToolEffect(c.id) != 0, c.holder == TARGET || c.holder == BOTH);
        EXPECT_FALSE(third->HasToolEffect(c.id));
        EXPECT_EQ(tool != nullptr, c.holder != NOBODY);
        for (PLAYER* holder : {user, opponent}) {
            if (!holder->HasToolEffect(c.id)) continue;
            TOOLOBJ* held = holder->GetToolEffect(c.id);
            EXPECT_EQ(held->GetUser(), user) << "every end names the user";
            EXPECT_EQ(held->GetTarget(), c.aimed ? opponent : user);
            EXPECT_EQ(holder->GetPermissions() & c.denies, 0u);
            EXPECT_EQ(holder->GetPermissions() & c.adds, c.adds);
        }
        // What some of them do at once.
        if (c.id == 5) {
            EXPECT_TRUE(g_GeneralFlag & GENFLAG_RANKING);
        }
        if (c.id == 16) {
            EXPECT_EQ(g_RoundPerDay * 10 + g_RoundPerDayDays, 25u);
        }
        if (c.id == 11 || c.id == 18) {
            EXPECT_EQ(user->GetWalker()->GetBlendMode(), 1u);
        }
        if (c.id == 17) {
            EXPECT_GT(opponent->GetAttitudes()[0], grudge) << "the link knows";
        }
        if (c.id == 7) {
            EXPECT_EQ(tool->GetUseAnimation(), 229 + 3) << "the link's character";
        }
        Unseat();
    }
    g_RoundPerDay = 1;
    g_RoundPerDayDays = 0;
}

TEST_F(StatusToolsTest, ARefusedUseTellsAHumanWhyAndAComputerNothing) {
    enum { RANKED, DOUBLED, NOBODY_LEFT, ALL_TIED };
    const struct {
        int32_t id;
        int why;
        uint32_t line;
    } cases[] = {
        {5, RANKED, 34},       {16, DOUBLED, 36},     {15, NOBODY_LEFT, 35}, {7, NOBODY_LEFT, 35},
        {17, NOBODY_LEFT, 35}, {25, NOBODY_LEFT, 35}, {27, NOBODY_LEFT, 33}, {3, ALL_TIED, 33},
    };
    for (const auto& c : cases)
        for (uint32_t control : {CONTROL_HUMAN, CONTROL_COMPUTER}) {
            SCOPED_TRACE(c.id * 10 + control);
            SeatThree(control);
            TOOLOBJ* tool = CreateTool(c.id);
            tool->SetUser(user);
            EXPECT_TRUE(tool->CanUse(user)) << "allowed before";
            if (c.why == RANKED) user->SetFlags(PF_TOOL_USED);
            if (c.why == DOUBLED) g_RoundPerDay = 2;
            if (c.why == NOBODY_LEFT)
                for (PLAYER* p : {opponent, third})
                    p->SetFlags(PF_OUT_OF_GAME);
            if (c.why == ALL_TIED)
                for (PLAYER* p : {opponent, third})
                    p->AddToolEffect(CreateTool(3), 1);
            PlatHeadlessClearAudioEvents();
            EXPECT_FALSE(tool->CanUse(user));
            EXPECT_EQ(Said(user, c.line), control == CONTROL_HUMAN ? 1 : 0);
            g_RoundPerDay = 1;
            tool->DeletingDtor(1);
            Unseat();
        }
}

TEST_F(StatusToolsTest, TheRentRulesMeetTheRealTools) {
    enum { PAYER, OWNER };
    const struct {
        int32_t id;
        int on;
        float payer, owner, third;
        int speaker; // who says the line (PAYER or OWNER), -1 nobody
        uint32_t line;
    } cases[] = {
        {9, PAYER, 50, -50, 0, PAYER, 65}, // reversed: the owner pays
        {15, PAYER, -50, 0, 50, -1, 0},    // diverted to the tool's user
        {25, OWNER, 0, 0, 0, OWNER, 71},   // the owner is on strike
        {11, OWNER, 0, 0, 0, OWNER, 11},   // a ghost takes no rent
        {29, PAYER, 0, 0, 0, PAYER, 72},   // a frozen payer pays none
        {18, PAYER, 0, 0, 0, PAYER, 67},   // a free pass
        {10, PAYER, 0, 0, 0, -1, 0},       // a cloak
        {-1, PAYER, -50, 50, 0, -1, 0},    // nothing held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The payer is seat 0 beside the opponent's lot; the third player is any tool's user.
        SeatThree();
        PLAYER* payer = user;
        PLAYER* owner = opponent;
        board->GetCell(4, 7, 0)->landPrice = 100;
        *board->GetLot(4, 7) = {owner, 0, 0, nullptr};
        owner->AddOwnedLot(4, 7, 0, 0, 0);
        PLAYER* holder = c.on == PAYER ? payer : owner;
        if (c.id >= 0) {
            bool aimed = c.id == 15 || c.id == 25;
            Use(c.id, aimed ? third : holder, aimed ? holder : nullptr);
            ASSERT_TRUE(holder->HasToolEffect(c.id));
        }
        holder->ShowEffectIcons(1);
        for (PLAYER* p : {payer, owner, third})
            SetCash(p, 5000);
        PlatHeadlessClearAudioEvents();
        Run(payer, TURN_PAY_RENT, {4, 7, LotLandPrice(4, 7)});
        EXPECT_EQ(Cash(payer) - 5000, c.payer);
        EXPECT_EQ(Cash(owner) - 5000, c.owner);
        EXPECT_EQ(Cash(third) - 5000, c.third);
        if (c.speaker >= 0) {
            EXPECT_EQ(Said(c.speaker == PAYER ? payer : owner, c.line), 1);
        }
        if (c.id >= 0) {
            EXPECT_TRUE(holder->HasToolEffect(c.id)) << "set off, still held";
        }
        Unseat();
    }
}

// Tool 8 strikes back after its holder has paid, in the holder's turn: the holder pays the owner,
// the owner is transformed, and the counter shows the holder's cash while the owner's debt waits
// for the owner's turn. A reversed rent, or one the owner may not collect, sets nothing off.
TEST_F(StatusToolsTest, ToolEightStrikesTheOwnerOnlyAfterItsHolderPaid) {
    enum { PAID, REVERSED, NOT_COLLECTED };
    const struct {
        int why;
        float payer, owner;
        bool struck;
    } cases[] = {{PAID, -50, 50, true}, {REVERSED, 50, -50, false}, {NOT_COLLECTED, 0, 0, false}};
    HUDCASH hud;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SeatThree(CONTROL_HUMAN);
        PLAYER* payer = user;
        PLAYER* owner = opponent;
        board->GetCell(4, 7, 0)->landPrice = 100;
        *board->GetLot(4, 7) = {owner, 0, 0, nullptr};
        owner->AddOwnedLot(4, 7, 0, 0, 0);
        Use(8, payer);
        ASSERT_TRUE(payer->HasToolEffect(8));
        if (c.why == REVERSED) Use(9, payer);
        if (c.why == NOT_COLLECTED) Use(25, third, owner);
        SetCash(payer, 5000);
        SetCash(owner, -1000);
        owner->BankruptcyCountdown(); // a debt's caption, as the day's check leaves it
        payer->UpdateCash();
        Run(payer, TURN_PAY_RENT, {4, 7, LotLandPrice(4, 7)});
        EXPECT_EQ(Cash(payer) - 5000, c.payer);
        EXPECT_EQ(Cash(owner) + 1000, c.owner);
        EXPECT_EQ(owner->HasToolEffect(42) != 0, c.struck);
        EXPECT_EQ(owner->IsDisabled() != 0, c.struck);
        EXPECT_EQ(payer->HasToolEffect(8) == 0, c.struck) << "spent by its strike only";
        EXPECT_TRUE(HUDCASH::Shows((int32_t)Cash(payer))) << "the payer's cash on the counter";
        EXPECT_FALSE(HUDCASH::DebtShown(owner)) << "the owner's caption stays off the screen";
        Unseat();
    }
}

// A player who has left the game is named by a tool another still holds: it is paid nothing
// and turns nothing aside.
TEST_F(StatusToolsTest, APlayerWhoHasLeftIsNeitherPaidNorObeyed) {
    enum { THIEF_ON_ANOTHERS_LOT, THIEF_ON_OWN_LOT, MIRROR };
    for (int kind : {THIEF_ON_ANOTHERS_LOT, THIEF_ON_OWN_LOT, MIRROR}) {
        SCOPED_TRACE(kind);
        SeatThree();
        if (kind == MIRROR) {
            // The opponent's mirror is linked to the third player, who leaves.
            Use(7, opponent, third);
            third->LeaveGame();
            Use(25, user, opponent);
            EXPECT_TRUE(opponent->HasToolEffect(25)) << "the tool hits the mirror's holder";
            EXPECT_TRUE(opponent->HasToolEffect(TOOL_REDIRECT)) << "and the mirror stays";
            Unseat();
            continue;
        }
        // The third player's rent thief on the user, who lands beside a lot; the thief leaves.
        PLAYER* owner = kind == THIEF_ON_OWN_LOT ? user : opponent;
        board->GetCell(4, 7, 0)->landPrice = 100;
        *board->GetLot(4, 7) = {owner, 0, 0, nullptr};
        owner->AddOwnedLot(4, 7, 0, 0, 0);
        Use(15, third, user);
        ASSERT_TRUE(user->HasToolEffect(15));
        third->LeaveGame();
        for (PLAYER* p : {user, opponent, third})
            SetCash(p, 5000);
        g_PaidRentTotal = 0;
        Run(user, TURN_PAY_RENT, {4, 7, LotLandPrice(4, 7)});
        const float rent = kind == THIEF_ON_OWN_LOT ? 0 : 50;
        EXPECT_EQ(Cash(user), 5000 - rent);
        EXPECT_EQ(Cash(opponent), 5000 + rent) << "the owner is paid";
        EXPECT_EQ(Cash(third), 5000) << "the thief who left is not";
        EXPECT_EQ(g_PaidRentTotal, rent);
        Unseat();
    }
}

TEST_F(StatusToolsTest, TheSpecialSquaresSetOffTheGuardsThatStopThem) {
    const struct {
        int32_t id;
        uint32_t square, line;
    } cases[] = {{31, SQUARE_FINE, 73}, {22, SQUARE_EVENT, 69}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SeatThree();
        Use(c.id, user);
        user->ShowEffectIcons(1);
        SetCash(user, 5000);
        g_TotalFine = 0;
        PlatHeadlessClearAudioEvents();
        uint32_t before = PlatHeadlessFramesPresented();
        Run(user, TURN_SPECIAL_SQUARE, {c.square});
        EXPECT_EQ(Cash(user), 5000) << "no fine, no event";
        EXPECT_EQ(g_TotalFine, 0);
        EXPECT_EQ(user->GetToolEffect(c.id)->GetMode(), (uint32_t)TOOL_MODE_COUNTERED);
        EXPECT_GT(PlatHeadlessFramesPresented() - before, 8u) << "the guard's show ran";
        // The guard speaks first, before anything the square says after it.
        EXPECT_EQ(FirstLineVoice(user), VoiceHash(user->GetCharacterId(), 0, c.line - 1));
        Unseat();
    }
}

TEST_F(StatusToolsTest, BadEventsPayTheInsuredAndPassToTheScapegoatsLink) {
    SeatThree();
    Use(34, user);
    SetCash(user, 5000);
    PRICEDEVENT bad(EVENT_GROUP_BAD, 120), good(EVENT_GROUP_GOOD, 120);
    user->AddEvent(&good);
    EXPECT_EQ(Cash(user), 5000) << "a good event pays nothing";
    user->AddEvent(&bad);
    EXPECT_EQ(Cash(user), 5120) << "a bad one pays its price";
    // Tool 17 linked to the opponent takes the next bad event off its holder.
    Use(17, user, opponent);
    EXPECT_EQ(user->PassOnEvent(&bad), opponent);
    EXPECT_FALSE(user->HasToolEffect(17)) << "spent";
    Use(17, user, opponent);
    opponent->SetFlags(PF_OUT_OF_GAME);
    EXPECT_EQ(user->PassOnEvent(&bad), nullptr) << "a link out of the game takes nothing";
    EXPECT_FALSE(user->HasToolEffect(17));
}

TEST_F(StatusToolsTest, ToolSevenTurnsOneToolAsideAndLeaves) {
    SeatThree();
    // The opponent holds a mirror linked to the third player.
    TOOLOBJ* mirror = Use(7, opponent, third);
    ASSERT_TRUE(opponent->HasToolEffect(7));
    EXPECT_EQ(mirror->GetUseAnimation(), 229 + 4);
    uint32_t before = PlatHeadlessFramesPresented();
    Use(15, user, opponent);
    EXPECT_GT(PlatHeadlessFramesPresented() - before, 40u) << "the redirect's show and pause";
    EXPECT_TRUE(third->HasToolEffect(15)) << "the rent thief went on to the link";
    EXPECT_FALSE(opponent->HasToolEffect(15));
    EXPECT_FALSE(opponent->HasToolEffect(7)) << "the mirror is spent";
    // Once gone, the next tool hits the opponent itself; a pact is never turned aside.
    Use(25, user, opponent);
    EXPECT_TRUE(opponent->HasToolEffect(25));
    Use(7, opponent, third);
    Use(27, user, opponent);
    EXPECT_TRUE(opponent->HasToolEffect(27));
    EXPECT_TRUE(opponent->HasToolEffect(7));
}

TEST_F(StatusToolsTest, AHumanPicksTheOpponentAndAMirrorMayTurnTheToolAside) {
    enum { USER, OPPONENT, THIRD };
    const struct {
        int32_t id;
        bool mirrored;
        int holder;
    } cases[] = {{15, false, OPPONENT}, {15, true, THIRD}, {27, true, OPPONENT}, {7, false, USER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id * 10 + c.mirrored);
        SeatThree(CONTROL_HUMAN);
        SCRIPTPAD pad;
        user->SetController(&pad);
        if (c.mirrored) Use(7, opponent, third);
        TOOLOBJ* tool = CreateTool(c.id);
        tool->SetUser(user);
        tool->Start(TOOL_MODE_USE);
        int done = 0;
        // Button 1 again and again: the chooser confirms its first face, the opponent's.
        for (int n = 0; n < 3000 && !done; ++n) {
            pad.Set(0, n % 2 ? (uint32_t)PAD_BUTTON1 : 0u);
            done = tool->Step();
            g_Map->Update(0);
            g_Screen->Present();
        }
        EXPECT_TRUE(done);
        PLAYER* holder = c.holder == USER ? user : c.holder == OPPONENT ? opponent : third;
        EXPECT_EQ(holder->GetToolEffect(c.id), tool);
        EXPECT_EQ(tool->GetTarget(), c.holder == USER ? opponent : holder);
        user->SetController(nullptr);
        Unseat();
    }
}

TEST_F(StatusToolsTest, TheTourVisitsTheOthersInTurnOrderPastAnyoneOutOfTheGame) {
    PLAYER* a = Place(0, 0, CONTROL_COMPUTER, 2);
    PLAYER* b = Place(1, 1, CONTROL_COMPUTER, 5);
    PLAYER* c = Place(2, 2, CONTROL_COMPUTER, 8);
    PLAYER* d = Place(3, 3, CONTROL_COMPUTER, 11);
    for (PLAYER* p : {a, b, c, d})
        g_TurnOrder.AddTail(p);
    b->SetFlags(PF_OUT_OF_GAME);
    g_TurnOrder.First();
    void* cursor = g_TurnOrder.cursor;
    TOOL10* tool = static_cast<TOOL10*>(CreateTool(10));
    tool->SetUser(a);
    tool->Start(TOOL_MODE_USE);
    std::vector<PLAYER*> visited;
    int lastVisit = 0, gap = 0;
    for (int n = 1; n < 3000; ++n) {
        int done = tool->Step();
        g_Map->Update(0);
        g_Screen->Present();
        PLAYER* now = tool->GetVisited();
        if (now && (visited.empty() || visited.back() != now)) {
            visited.push_back(now);
            gap = n - lastVisit;
            lastVisit = n;
        }
        if (done) break;
    }
    EXPECT_EQ(visited, (std::vector<PLAYER*>{c, d}));
    EXPECT_GT(gap, 40) << "a pause between two visits";
    EXPECT_EQ(g_TurnOrder.cursor, cursor) << "the turn order goes on where it stood";
    EXPECT_TRUE(a->HasToolEffect(10));
}

TEST_F(StatusToolsTest, TheRankingViewFadesToBlackAndAsksForTheRanking) {
    SeatThree(CONTROL_HUMAN);
    g_GeneralFlag = 0;
    EXPECT_EQ(Use(5, user), nullptr) << "acts once, held by nobody";
    EXPECT_EQ(PalFadeDirection(), -1);
    EXPECT_TRUE(g_GeneralFlag & GENFLAG_RANKING);
    EXPECT_FALSE(user->HasToolEffect(5));
    g_GeneralFlag = 0;
}

TEST_F(StatusToolsTest, ASeeThroughFigureIsSolidAgainWithTheLastUseOrWithoutTheTool) {
    SeatThree();
    TOOLOBJ* ghost = Use(11, user);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(user->GetWalker()->GetBlendMode(), 1u);
    while (ghost->GetUses() > 1)
        EXPECT_EQ(ghost->ConsumeUse(), 1);
    EXPECT_EQ(user->GetWalker()->GetBlendMode(), 1u);
    EXPECT_EQ(ghost->ConsumeUse(), 0);
    EXPECT_EQ(user->GetWalker()->GetBlendMode(), 0u) << "solid with the last use";
    Use(18, user);
    EXPECT_EQ(user->GetWalker()->GetBlendMode(), 1u);
    user->RemoveToolEffect(user->GetToolEffect(18));
    EXPECT_EQ(user->GetWalker()->GetBlendMode(), 0u) << "solid once the tool is gone";
}

TEST_F(StatusToolsTest, AHeldToolSavedAndLoadedSavesTheSameBytesAndLooksAsBefore) {
    const struct {
        int32_t id;
        bool aimed;
    } cases[] = {{3, true}, {7, true}, {11, false}, {18, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SeatThree();
        TOOLOBJ* held = Use(c.id, user, c.aimed ? opponent : nullptr);
        ASSERT_NE(held, nullptr);
        held->ConsumeUse();
        uint8_t* first = held->Save();
        TOOLRECORD record;
        ASSERT_EQ(ReadToolRecord(first, TOOL_RECORD_SIZE, &record), 1);
        // Into a fresh object, as a load makes it.
        user->RemoveToolEffect(held);
        TOOLOBJ* loaded = CreateTool(record.id);
        loaded->Load(&record);
        user->GetToolEffects().AddTail(loaded);
        uint8_t* second = loaded->Save();
        EXPECT_EQ(memcmp(first, second, TOOL_RECORD_SIZE), 0);
        EXPECT_EQ(loaded->GetUser(), user);
        EXPECT_EQ(loaded->GetTarget(), c.aimed ? opponent : user);
        if (c.id == 7) {
            EXPECT_EQ(loaded->GetUseAnimation(), 229 + 3) << "the link's animations again";
        }
        if (!c.aimed) {
            EXPECT_EQ(user->GetWalker()->GetBlendMode(), 1u) << "see-through again";
        }
        MemFree(first);
        MemFree(second);
        Unseat();
    }
}

TEST_F(StatusToolsTest, ARopeTiesBothPartnersAndNeitherTakesASecond) {
    SeatThree();
    Use(3, user, opponent);
    TOOLOBJ* other = CreateTool(3);
    other->SetUser(third);
    EXPECT_FALSE(other->CanTarget(user));
    EXPECT_FALSE(other->CanTarget(opponent));
    other->DeletingDtor(1);
    TOOLOBJ* mine = user->GetToolEffect(3);
    TOOLOBJ* theirs = opponent->GetToolEffect(3);
    ASSERT_NE(mine, theirs);
    EXPECT_EQ(mine->GetUser(), user);
    EXPECT_EQ(theirs->GetTarget(), opponent);
    EXPECT_NE(mine->GetBadge(), nullptr);
}
} // namespace
