// The lot tools: what tools 0 and 2 do to the lot beside their user by its owner, kind and
// level, or which message refuses them, a structure's lot whose tool is missing; tool 21's
// exchange of two built lots.
#include <gtest/gtest.h>

#include "rules/lot_tools.h"
#include "tests/players/lot_fixture.h"

namespace {
// The enumerators index kWho, so both lists must keep the same order. OWN and OTHER are relative
// to the tool's user in seat 0, and NO_LOT stands for a square that is no lot.
enum WHO { NO_LOT, FREE, OWN, OTHER };
const char* const kWho[] = {"no lot", "free", "own", "another's"};

// One row gives the lot before the tool, the message that refuses it, and the lot afterwards. A
// refused row repeats its starting state in the last three fields, because a refusal must change
// nothing.
struct STRIKECASE {
    int32_t tool;
    WHO who;
    uint32_t kind, level;
    uint32_t message; // the refusal, 0 when the tool acts
    WHO after;        // the lot's owner afterwards
    uint32_t afterKind, afterLevel;
};

// Tool 0 takes one level off a house and leaves the owner: kind 1 level 4 becomes kind 1 level 3,
// while level 1 falls to bare land, kind 0 level 0. Kinds 2 and 3 go straight to bare land. Tool 2
// frees the lot whatever stood on it.
const STRIKECASE kStrikes[] = {
    {0, NO_LOT, 0, 0, 29, NO_LOT, 0, 0},
    {0, FREE, 0, 0, 43, FREE, 0, 0},
    {0, OTHER, 0, 0, 28, OTHER, 0, 0},
    {0, OTHER, 1, 1, 0, OTHER, 0, 0},
    {0, OTHER, 1, 4, 0, OTHER, 1, 3},
    {0, OWN, 1, 2, 0, OWN, 1, 1}, // the user's own house may be lowered
    {0, OTHER, 3, 1, 0, OTHER, 0, 0},
    {0, OTHER, 2, 1, 0, OTHER, 0, 0},
    {2, NO_LOT, 0, 0, 29, NO_LOT, 0, 0},
    {2, FREE, 0, 0, 31, FREE, 0, 0},
    {2, OWN, 1, 1, 32, OWN, 1, 1},
    {2, OTHER, 0, 0, 0, FREE, 0, 0},
    {2, OTHER, 1, 4, 0, FREE, 0, 0},
    {2, OTHER, 3, 1, 0, FREE, 0, 0},
};

using LotToolsTest = LotToolTest;

TEST_F(LotToolsTest, ToolsZeroAndTwoActOnTheLotBesideByOwnerKindAndLevel) {
    for (const STRIKECASE& c : kStrikes) {
        SCOPED_TRACE(testing::Message() << "tool " << c.tool << ", " << kWho[c.who]
                                        << " lot of kind " << c.kind << " level " << c.level);
        // The lot lies on the row next to the road, level with the user. Column 4 has a lot there;
        // BLOCK_X + 1 is the column where the tools are expected to find none.
        const uint32_t x = c.who == NO_LOT ? BLOCK_X + 1 : 4, y = ROAD_Y - 1;
        PLAYER* user = Place(0, 0, CONTROL_HUMAN, x);
        PLAYER* other = Place(1, 2, CONTROL_COMPUTER, 10);
        PLAYER* owner = c.who == OWN ? user : c.who == OTHER ? other : nullptr;
        TOOLOBJ* structure = nullptr;
        if (owner) Own(owner, x, y, c.kind, c.level);
        // A structure's lot needs its tool in the square's slot 0 and in the board's list of
        // placed tools, since the checks below expect the acting tool to clear both.
        if (c.kind >= 2) {
            structure = CreateTool(c.kind == 3 ? 40 : 41);
            structure->SetUser(owner);
            board->GetSquareSlots(x, y)->occupants[0] = structure;
            board->AddPlacedTool(structure);
        }
        // Voices from an earlier row would otherwise satisfy this row's check for a refusal
        // message.
        PlatHeadlessClearAudioEvents();
        TOOLOBJ* tool = CreateTool(c.tool);
        const int usable = tool->CanUse(user);
        EXPECT_EQ(usable, c.message == 0);
        if (c.message) {
            // Messages count from 1 and voices from 0, so message 29 is looked up as voice 28.
            EXPECT_GT(VoiceCount(0, 0, c.message - 1), 0) << "message " << c.message;
        }
        if (usable) {
            user->SetControlType(CONTROL_COMPUTER);
            EXPECT_TRUE(Use(tool, user));
        }
        tool->DeletingDtor(1);
        PLAYER* afterOwner = c.after == OWN ? user : c.after == OTHER ? other : nullptr;
        const LOTSTATE* lot = board->GetLot(x, y);
        EXPECT_EQ(lot->owner, afterOwner);
        EXPECT_EQ(lot->development, c.afterKind);
        EXPECT_EQ(lot->level, c.afterLevel);
        // Ownership is kept twice, in the board's LOTSTATE and in the player's own OWNEDLOT. A
        // tool that changes one must change the other, so kind and level are compared in both.
        OWNEDLOT* owned = afterOwner ? afterOwner->FindLot(x, y) : nullptr;
        if (afterOwner) {
            ASSERT_NE(owned, nullptr);
            EXPECT_EQ(owned->kind, c.afterKind);
            EXPECT_EQ(owned->level, c.afterLevel);
        }
        // A lot that changes hands must also leave the former owner's list, or that player would
        // still hold a record of a lot the board gives to nobody.
        if (owner && owner != afterOwner) {
            EXPECT_EQ(owner->FindLot(x, y), nullptr);
        }
        // OwnerCode is asked for bare land and houses only, kinds 0 and 1. The picture also
        // depends on the direction the board picks for that square.
        if (afterOwner && c.afterKind < 2) {
            EXPECT_EQ(Code(x, y),
                      OwnerCode(afterOwner, c.afterKind, c.afterLevel, board->PickDirection(x, y)));
        }
        if (!afterOwner) {
            EXPECT_EQ(Code(x, y), -1);
        }
        // The acting tool is expected to have deleted the structure, so from here its pointer may
        // only be compared or looked up, not followed.
        if (structure && !c.message) {
            EXPECT_EQ(board->GetSquareSlots(x, y)->occupants[0], nullptr);
            EXPECT_FALSE(board->HasPlacedTool(structure)) << "the structure's tool is deleted";
        }
        // After a refusal the structure still belongs to the test, which takes it off the board's
        // list before deleting it.
        if (structure && c.message) {
            board->RemovePlacedTool(structure);
            structure->DeletingDtor(1);
        }
        *board->GetLot(x, y) = {};
        // The same board serves the next row, so the lot and its building are wiped. The value
        // written here is the one that Code reads back as -1, no building.
        board->SetBuilding(0xFFFFFFFFu, x, y);
        // The loop variable is a reference to the pointer, so each seat is really emptied and the
        // next Place does not meet a deleted player.
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}

TEST_F(LotToolsTest, ToolZeroLowersALandmarkToAThreeStoreyHouseOfTheSeatWhateverTheCharacter) {
    PLAYER* user = Place(0, 0, CONTROL_COMPUTER, 4);
    PLAYER* other = Place(2, 5, CONTROL_COMPUTER, 10);
    Own(other, 4, ROAD_Y - 1, 1, 4);
    const uint32_t d = board->PickDirection(4, ROAD_Y - 1);
    // For seat 2 and character 5 the landmark's code is 114 + 13 + 20 + d = 147 + d. The seat
    // contributes 57 each and the character 4 each, leaving d for the direction.
    EXPECT_EQ(Code(4, ROAD_Y - 1), (int32_t)(57 * 2 + 13 + 4 * 5 + d));
    TOOLOBJ* tool = CreateTool(0);
    ASSERT_TRUE(tool->CanUse(user));
    EXPECT_TRUE(Use(tool, user));
    tool->DeletingDtor(1);
    // The lowered house is 114 + 9 + d = 123 + d: the term for the character is gone, while seat
    // and direction stay.
    EXPECT_EQ(Code(4, ROAD_Y - 1), (int32_t)(57 * 2 + 9 + d));
}

// With ownerB 0 the user owns both lots, so the exchange happens within one player's list; with 1
// it crosses two lists.
struct LOTSWAPCASE {
    const char* what;
    uint32_t ownerB; // seat of the second lot's owner
};

TEST_F(LotToolsTest, ToolTwentyOneExchangesTwoBuiltLotsAndEachBuildingTurnsToItsNewRoad) {
    for (const LOTSWAPCASE& c :
         {LOTSWAPCASE{"one player's two lots", 0}, LOTSWAPCASE{"two owners", 1}}) {
        SCOPED_TRACE(c.what);
        PLAYER* user = Place(0, 3, CONTROL_COMPUTER, 2);
        PLAYER* second = Place(1, 6, CONTROL_COMPUTER, 10);
        PLAYER* ownerB = c.ownerB ? second : user;
        // The lots lie on opposite sides of the road, which gives them different facings.
        const uint32_t ax = 4, ay = ROAD_Y - 1, bx = 6, by = ROAD_Y + 1;
        OWNEDLOT* a = Own(user, ax, ay, 1, 2);
        TOOL21* tool = static_cast<TOOL21*>(CreateTool(21));
        EXPECT_FALSE(tool->CanUse(user)) << "one built lot is not enough";
        OWNEDLOT* b = Own(ownerB, bx, by, 1, 4);
        // The facings are copied now because the exchange rewrites them in the records. Were they
        // equal, the later checks could not tell a turned building from an unturned one.
        const uint32_t facingA = a->facing, facingB = b->facing;
        ASSERT_NE(facingA, facingB);
        EXPECT_TRUE(tool->AcceptSquare((int32_t)ax, (int32_t)ay));
        EXPECT_FALSE(tool->AcceptSquare((int32_t)ax + 1, (int32_t)ay)) << "a free lot";
        ASSERT_TRUE(tool->CanUse(user));
        tool->SetSquares((int32_t)ax, (int32_t)ay, (int32_t)bx, (int32_t)by);
        EXPECT_TRUE(Use(tool, user));
        tool->DeletingDtor(1);
        // The OWNEDLOT objects themselves survive and take the other square, so the pointers from
        // before the exchange must be found under the new coordinates.
        EXPECT_EQ(user->FindLot(bx, by), a) << "each owner keeps its record on the other square";
        EXPECT_EQ(ownerB->FindLot(ax, ay), b);
        EXPECT_EQ(a->level, 2u);
        EXPECT_EQ(a->facing, facingB) << "the facing belongs to the square";
        EXPECT_EQ(b->facing, facingA);
        EXPECT_EQ(board->GetLot(bx, by)->owner, user);
        EXPECT_EQ(board->GetLot(bx, by)->level, 2u);
        EXPECT_EQ(board->GetLot(ax, ay)->owner, ownerB);
        EXPECT_EQ(board->GetLot(ax, ay)->level, 4u);
        EXPECT_EQ(Code(bx, by), OwnerCode(user, 1, 2, facingB));
        EXPECT_EQ(Code(ax, ay), OwnerCode(ownerB, 1, 4, facingA));
        // Every pairing of the two columns and two rows is wiped, which covers both lots used
        // here.
        for (uint32_t x : {ax, bx})
            for (uint32_t y : {ay, by}) {
                *board->GetLot(x, y) = {};
                board->SetBuilding(0xFFFFFFFFu, x, y);
            }
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}
} // namespace

namespace {
TEST_F(LotToolsTest, AStructuresLotWithoutItsToolIsLoweredOrTakenWithADiagnostic) {
    const uint32_t x = 4, y = ROAD_Y - 1;
    for (int32_t id : {0, 2}) {
        SCOPED_TRACE(id);
        PLAYER* user = Place(0, 0, CONTROL_HUMAN, x);
        PLAYER* other = Place(1, 2, CONTROL_COMPUTER, 10);
        // Own alone marks the lot as kind 3; unlike the table test above, nothing is put in slot
        // 0.
        Own(other, x, y, 3, 1); // a trap's lot whose tool is not on its square
        ASSERT_EQ(board->GetSquareSlots(x, y)->occupants[0], nullptr);
        TOOLOBJ* tool = CreateTool(id);
        ASSERT_EQ(tool->CanUse(user), 1);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Use(tool, user));
        // The capture ends before the checks, so that their own failure output is not swallowed.
        const std::string said = testing::internal::GetCapturedStderr();
        tool->DeletingDtor(1);
        const LOTSTATE* lot = board->GetLot(x, y);
        EXPECT_EQ(lot->development, 0u);
        EXPECT_EQ(lot->level, 0u);
        // Even without the structure's tool the usual results hold: tool 0 leaves bare land with
        // its owner and tool 2 frees the lot. The diagnostic is looked for with tool 0 only.
        EXPECT_EQ(lot->owner, id == 0 ? other : nullptr);
        if (id == 0) {
            EXPECT_NE(said.find("carries no structure's tool"), std::string::npos) << said;
        }
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}
} // namespace
