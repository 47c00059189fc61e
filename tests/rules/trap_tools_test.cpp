// The structures of tools 40 and 41: when a player may build one, what the build leaves on the
// lot, the set-off that carries a player to site 3 each time (keeping its facing where the site
// gives none), and their records.
#include <gtest/gtest.h>

#include <memory>

#include "board/map_walker.h"
#include "engine/memory.h"
#include "platform/headless.h"
#include "rules/tool_record.h"
#include "rules/trap_tools.h"
#include "tests/players/lot_fixture.h"

namespace {
using TrapToolsTest = LotToolTest;

// Builds the structures of tools 40 and 41 on a lot beside the road and sets them off on a victim.
// The first test only asks CanUse. The others go through Build, which places owner, victim and
// follower and uses the tool; a set-off is then SetTarget, Start and RunModal, in that order. The
// players sit in g_Players and the built tool in the board's list and the lot's slot, so a test
// that builds twice must call Clear in between.
const uint32_t LOT_X = 4, LOT_Y = LotToolTest::ROAD_Y - 1;

enum TRAPWHO { TRAP_NO_LOT, TRAP_FREE, TRAP_OWN, TRAP_OTHER, TRAP_OWN_SLOT_TAKEN };

TEST_F(TrapToolsTest, AStructureGoesOnlyOnTheUsersOwnBareLotBesideIt) {
    struct CASE {
        const char* what;
        TRAPWHO who;
        uint32_t level;
        uint32_t message; // 0: the tool may be used
    } cases[] = {
        {"no lot beside", TRAP_NO_LOT, 0, 44}, {"own bare lot", TRAP_OWN, 0, 0},
        {"own house", TRAP_OWN, 1, 42},        {"own lot, slot taken", TRAP_OWN_SLOT_TAKEN, 0, 42},
        {"free lot", TRAP_FREE, 0, 43},        {"another's lot", TRAP_OTHER, 0, 43},
    };
    for (int32_t id : {40, 41})
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "tool " << id << ", " << c.what);
            const uint32_t x = c.who == TRAP_NO_LOT ? BLOCK_X + 1 : LOT_X;
            PLAYER* user = Place(0, 1, CONTROL_HUMAN, x);
            PLAYER* other = Place(1, 2, CONTROL_COMPUTER, 10);
            if (c.who == TRAP_OWN || c.who == TRAP_OWN_SLOT_TAKEN)
                Own(user, x, LOT_Y, c.level ? 1 : 0, c.level);
            if (c.who == TRAP_OTHER) Own(other, x, LOT_Y, 0, 0);
            int taken = 0;
            // The address of a local serves as the occupant, so it must leave slot 0 again before
            // `taken` goes out of scope at the end of the case.
            if (c.who == TRAP_OWN_SLOT_TAKEN)
                board->GetSquareSlots(x, LOT_Y)->occupants[0] = &taken;
            PlatHeadlessClearAudioEvents();
            TOOLOBJ* tool = CreateTool(id);
            EXPECT_EQ(tool->CanUse(user), c.message == 0);
            if (c.message) {
                // Message numbers count from 1 and the voice index from 0, so message 44 is looked
                // up as 43.
                EXPECT_GT(VoiceCount(1, 0, c.message - 1), 0) << "message " << c.message;
            }
            tool->DeletingDtor(1);
            board->GetSquareSlots(x, LOT_Y)->occupants[0] = nullptr;
            *board->GetLot(x, LOT_Y) = {};
            for (PLAYER*& p : g_Players) {
                if (p) p->SetOnBoard(0);
                delete p;
                p = nullptr;
            }
        }
}

// The owner in seat 2 builds beside (4, 8); the victim stands on (9, 8) with a follower.
class StructureTest : public LotToolTest {
protected:
    // The owner gets the lot bare (0, 0), since CanUse refuses a lot with a house or a taken slot.
    // Seats 0 and 2 and the lot's slot must be free beforehand. It returns void because the
    // ASSERT_ macros require that.
    void Build(int32_t id) {
        owner = Place(2, 3, CONTROL_COMPUTER, LOT_X);
        victim = Place(0, 5, CONTROL_COMPUTER, 9);
        follower = new MAPWALKER(nullptr, nullptr, nullptr, board, nullptr);
        const int32_t behind[2] = {8, (int32_t)ROAD_Y};
        follower->SetSquare(behind);
        victim->GetWalker()->SetFollower(follower);
        Own(owner, LOT_X, LOT_Y, 0, 0);
        tool = CreateTool(id);
        ASSERT_TRUE(tool->CanUse(owner));
        ASSERT_TRUE(Use(tool, owner));
    }
    // The structure, its lot and the players gone, for the next case to build again.
    void Clear() {
        // The board must let go of the tool, in its list and in the slot, before the tool is
        // destroyed, or both would keep a dead pointer.
        board->RemovePlacedTool(tool);
        board->GetSquareSlots(LOT_X, LOT_Y)->occupants[0] = nullptr;
        tool->DeletingDtor(1);
        *board->GetLot(LOT_X, LOT_Y) = {};
        // The fixture owns the follower, so the walker's link to it is cut before the follower is
        // deleted.
        victim->GetWalker()->SetFollower(nullptr);
        delete follower;
        follower = nullptr;
        for (PLAYER*& p : g_Players) {
            if (p) p->SetOnBoard(0);
            delete p;
            p = nullptr;
        }
        // TearDown tests this pointer, so it must not keep the address of a player deleted above.
        // owner and tool stay as they are until Build sets them again.
        victim = nullptr;
    }
    void TearDown() override {
        // The victim must still exist here, so the base TearDown, which follows, comes last. After
        // Clear both victim and follower are null and nothing is done twice.
        if (victim && victim->GetWalker()) victim->GetWalker()->SetFollower(nullptr);
        delete follower;
        LotToolTest::TearDown();
    }
    PLAYER* owner = nullptr;
    PLAYER* victim = nullptr;
    MAPWALKER* follower = nullptr;
    TOOLOBJ* tool = nullptr; // the board's once built
};

using StructureToolsTest = StructureTest;

struct BUILDCASE {
    int32_t id;
    uint32_t kind;
};

TEST_F(StructureToolsTest, ATrapCatchesEveryTimeAndCarriesItsVictimToSiteThreeFacingTheSite) {
    Build(40);
    const uint32_t d = board->PickDirection(LOT_X, LOT_Y);
    const LOTSTATE* lot = board->GetLot(LOT_X, LOT_Y);
    EXPECT_EQ(lot->development, 3u);
    EXPECT_EQ(lot->level, 1u);
    const OWNEDLOT* owned = owner->FindLot(LOT_X, LOT_Y);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->kind, 3u);
    EXPECT_EQ(owned->level, 1u);
    EXPECT_EQ(owned->facing, d);
    // The expected code moves by four for each facing: facing 0 gives 268, facing 1 gives 272 and
    // facing 3 gives 280.
    EXPECT_EQ(Code(LOT_X, LOT_Y), (int32_t)(266 + 2 + 4 * d));
    EXPECT_EQ(board->GetSquareSlots(LOT_X, LOT_Y)->occupants[0], tool);
    EXPECT_TRUE(board->HasPlacedTool(tool));
    // Two rounds with the same tool object show that a set-off does not use the trap up.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        PlatHeadlessClearAudioEvents();
        tool->SetTarget(victim);
        tool->Start(TOOL_MODE_COUNTERED);
        tool->RunModal();
        int32_t at[2];
        victim->GetCell(at);
        EXPECT_EQ(at[0], (int32_t)SITE3_X);
        EXPECT_EQ(at[1], (int32_t)ROAD_Y);
        EXPECT_EQ(victim->GetFacing(), (uint32_t)DIR_LEFT);
        EXPECT_TRUE(victim->GetFlags() & PF_IN_SITE3);
        // The victim faces left at the site, so the square behind it is one to the right.
        follower->GetSquare(at);
        EXPECT_EQ(at[0], (int32_t)SITE3_X + 1) << "the follower stands behind";
        EXPECT_GT(VoiceCount(5, 0, 54), 0);
        EXPECT_EQ(tool->GetUses(), (uint32_t)TOOL_USES_UNLIMITED);
        EXPECT_EQ(Code(LOT_X, LOT_Y), (int32_t)(266 + 2 + 4 * d)) << "the trap stands again";
        // Puts the victim back on column 9, off the board while its position changes, and clears
        // the site flag so that the second round has to set it anew.
        victim->SetOnBoard(0);
        const float back[2] = {9.0f, (float)ROAD_Y};
        victim->SetPosition(back);
        victim->SetOnBoard(1);
        victim->ClearFlags(PF_IN_SITE3);
    }
}

TEST_F(StructureToolsTest, ALauncherStandsOnItsLotWhateverItsFacingAndSendsItsVictimAway) {
    Build(41);
    EXPECT_EQ(board->GetLot(LOT_X, LOT_Y)->development, 2u);
    EXPECT_EQ(owner->FindLot(LOT_X, LOT_Y)->kind, 2u);
    EXPECT_EQ(Code(LOT_X, LOT_Y), 282 + 2);
    tool->SetTarget(victim);
    tool->Start(TOOL_MODE_COUNTERED);
    tool->RunModal();
    int32_t at[2];
    victim->GetCell(at);
    EXPECT_EQ(at[0], (int32_t)SITE3_X);
    EXPECT_TRUE(victim->GetFlags() & PF_IN_SITE3);
    EXPECT_EQ(Code(LOT_X, LOT_Y), 282 + 2);
}

// The set-off runs in place only as long as its animations (the sample set's): the frame of its
// last step ends the run, and the board is not held to the run's cap of 450 frames.
TEST_F(StructureToolsTest, ASetOffRunEndsOnTheFrameItsStructureStops) {
    // The counts are exact, so one frame more or less fails, and a run that only the cap ended
    // would show at once.
    const struct {
        int32_t id;
        uint32_t frames;
    } cases[] = {{40, 89}, {41, 73}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Build(c.id);
        tool->SetTarget(victim);
        tool->Start(TOOL_MODE_COUNTERED);
        // Read after Start, so that only frames presented inside RunModal count.
        const uint32_t before = PlatHeadlessFramesPresented();
        tool->RunModal();
        EXPECT_EQ(PlatHeadlessFramesPresented() - before, c.frames);
        EXPECT_EQ(tool->GetMachine()->current, nullptr);
        EXPECT_TRUE(victim->GetFlags() & PF_IN_SITE3);
        Clear();
    }
}

TEST_F(StructureToolsTest, AStructuresRecordComesBackWholeAndAForeignOneFails) {
    for (int32_t id : {40, 41}) {
        SCOPED_TRACE(id);
        Build(id);
        uint8_t* saved = tool->Save();
        TOOLRECORD record{};
        ASSERT_EQ(ReadToolRecord(saved, TOOL_RECORD_SIZE, &record), 1);
        // The copy is made from the id read out of the record, not the loop's, so the record has
        // to carry it.
        TOOLOBJ* copy = CreateTool(record.id);
        copy->Load(&record);
        uint8_t* again = copy->Save();
        EXPECT_EQ(memcmp(saved, again, TOOL_RECORD_SIZE), 0);
        struct FAULT {
            const char* what;
            // `at` is a byte offset into the record: 4 is the user's seat, 16 the lot's x and 64
            // the facing. Build fills only seats 0 and 2, so seat 3 has no player, and x = 5 is a
            // square the owner was not given.
            uint32_t at, value;
        } faults[] = {{"off the board", 16, 99},
                      {"not its user's lot", 16, LOT_X + 1},
                      {"a facing above 3", 64, 4},
                      {"a user seat without a player", 4, 3}};
        for (const FAULT& f : faults) {
            uint8_t bytes[TOOL_RECORD_SIZE];
            memcpy(bytes, saved, sizeof bytes);
            // Writes the value low byte first: 99 becomes the bytes 99, 0, 0, 0.
            for (int b = 0; b < 4; ++b)
                bytes[f.at + b] = (uint8_t)(f.value >> (8 * b));
            EXPECT_EQ(ReadToolRecord(bytes, sizeof bytes, &record), 0) << f.what;
        }
        // The buffers from Save are the caller's to free. The copy was never put on the board, so
        // it is destroyed directly, while Clear has to unhook the built tool first.
        MemFree(saved);
        MemFree(again);
        copy->DeletingDtor(1);
        Clear();
    }
}
} // namespace

namespace {
// A map whose site 3 entry carries no facing in its third word.
class NoSiteFacingTest : public StructureTest {
protected:
    uint32_t Site3Word() const override { return 7; }
};

TEST_F(NoSiteFacingTest, ACarryToASiteWithoutAFacingKeepsTheFiguresOwn) {
    Build(40);
    // Up differs from the left that the ordinary map gives at site 3, so a carry that still turned
    // the victim would show.
    victim->SetFacing(DIR_UP);
    tool->SetTarget(victim);
    tool->Start(TOOL_MODE_COUNTERED);
    tool->RunModal();
    int32_t at[2];
    victim->GetCell(at);
    EXPECT_EQ(at[0], (int32_t)SITE3_X);
    EXPECT_EQ(victim->GetFacing(), (uint32_t)DIR_UP);
}
} // namespace
