// Changes of the board during a game: buildings put on and taken off, tools on squares used up
// day by day, items scattered only where they may lie, and the overview picture's colours.
#include <gtest/gtest.h>

#include "board/square_item.h"
#include "engine/tick_timer.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "tests/board/board_fixture.h"

namespace {
// Loads small hand-made boards, changes them through the board's own calls and reads the result
// back from cells, square slots, lists and picture pixels. SetUp writes the packs that item
// objects load from and opens them into globals, so they are open before a test scatters items and
// close only after the board is gone. RoadBoard leaves a few known squares of row 10 able to take
// an item, and ItemColumns tells where items ended up, so scattering can be checked without
// knowing the order in which squares are picked.
class BoardChangesTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The item animation, 274 of the tools pack, over the fixture's images.
        std::vector<BYTES> tools(275, FixtureElements().anims[1]);
        WritePack("tools.dat", tools);
        WritePack("images.dat", FixtureElements().animImages);
        g_ToolsPack = new RESPACK();
        g_Sprite1Pack = new RESPACK();
        ASSERT_NE(g_ToolsPack->Open("tools.dat", 65536, 0), 0);
        ASSERT_NE(g_Sprite1Pack->Open("images.dat", 65536, 0), 0);
    }
    void TearDown() override {
        delete board; // before the packs its items load from
        // The base TearDown deletes board as well; on null that second delete does nothing.
        board = nullptr;
        delete g_ToolsPack;
        delete g_Sprite1Pack;
        g_ToolsPack = g_Sprite1Pack = nullptr;
        BoardTest::TearDown();
    }
    // A 20 x 20 board with a road of event squares along row 10 from x 2 to 17, and a play
    // area as wide as the game's, (0, 0)-(40, 0): on row 10 its diamond holds x 11..29.
    BOARDMAP* RoadBoard(uint32_t items, const std::vector<uint32_t>& plain) {
        MAPWGRID grid = PlainGrid(20, 20);
        for (uint32_t x = 2; x <= 17; ++x) {
            grid.At(x, 10, 0).flags = CELL_WALKWAY;
            grid.At(x, 10, 0).squareKind = SQUARE_EVENT;
        }
        for (uint32_t x : plain)
            grid.At(x, 10, 0).squareKind = SQUARE_PLAIN;
        // Set after both loops, so 14 refuses items even when a test lists it as plain.
        grid.At(14, 10, 0).squareKind = SQUARE_PLAIN_NODROP;
        MAPWHEADER header = PlainHeader(20, 20);
        // Inside the diamond x - y and x + y both lie strictly between 0 and 40. On row 10 that
        // means 10 < x < 50 and -10 < x < 30, hence x 11..29.
        header.regions[0] = {0, 0, 0, 40, 0, 0};
        header.regions[1] = {11, 10, 0, 11, 10, 0}; // site 1 over (11, 10)
        header.itemCount = items;
        return Load(grid, header);
    }
    std::vector<uint32_t> ItemColumns() {
        std::vector<uint32_t> out;
        // Goes by rising x, so the result compares directly with a sorted list.
        for (uint32_t x = 0; x < 20; ++x)
            if (board->GetSquareSlots(x, 10)->item) out.push_back(x);
        return out;
    }
};

TEST_F(BoardChangesTest, BuildingsArePutOnAndTakenOffTheGroundCell) {
    MAPWGRID grid = PlainGrid(8, 8);
    grid.At(2, 2, 0).flags = 0xB8;
    grid.At(4, 4, 0) = {0, FIX_BUILDINGS, CELL_KIND_BUILDING, 0, 0, 0}; // no picture: no record
    // Loading prints an error for the building code at (4, 4); the capture keeps it out of the
    // test's output.
    testing::internal::CaptureStdout();
    Load(grid, PlainHeader(8, 8));
    testing::internal::GetCapturedStdout();
    MAPCELL* cell = board->GetLayerCell(2, 2, 0);
    EXPECT_EQ(cell->flags, 0xB8) << "walkway with no overlay, as loaded";
    // Placing a building sets the low three bits and leaves the others alone: 0xB8 | 7 = 0xBF.
    board->SetBuilding(5, 2, 2);
    EXPECT_EQ(cell->flags, 0xBF);
    EXPECT_EQ(cell->objectCode, 5);
    EXPECT_EQ(board->GetBuildingList().Count(), 1u);
    // 0xFFFFFFFF takes the building off: the cell's code becomes 0xFFFF and the record leaves the
    // list.
    board->SetBuilding(0xFFFFFFFF, 2, 2);
    EXPECT_EQ(cell->flags, 0xB8);
    EXPECT_EQ(cell->objectCode, 0xFFFF);
    EXPECT_EQ(board->GetBuildingList().Count(), 0u);
    board->SetBuilding(0xFFFFFFFF, 4, 4);
    EXPECT_EQ(board->GetLayerCell(4, 4, 0)->flags, CELL_KIND_BUILDING | CELL_OVERLAY_MASK)
        << "no record: unchanged";
    board->SetBuilding(FIX_BUILDINGS, 2, 2);
    EXPECT_EQ(cell->flags, 0xB8) << "no such picture: unchanged";
    // (9, 9) lies off the 8 x 8 grid.
    EXPECT_EQ(board->SetBuilding(1, 9, 9), 0);
}

TEST_F(BoardChangesTest, ToolsOnTheBoardAreUsedUpOneUseADay) {
    RoadBoard(0, {});
    ASSERT_EQ(TimerStart(), 1);
    TOOLOBJ* lasting = CreateTool(7); // ten uses: never used up
    TOOLOBJ* last = CreateTool(4);    // three uses, two taken already
    ASSERT_TRUE(lasting && last);
    // Two of three uses gone leaves one, so the first ExpirePlacedTools below uses the tool up.
    last->ConsumeUse();
    last->ConsumeUse();
    EXPECT_EQ(CreateTool(44), nullptr);
    EXPECT_EQ(CreateTool(-1), nullptr);
    // The same tool stands on two squares, in slots 0 and 2, so using it up has to clear both and
    // not just the first match.
    board->GetSquareSlots(5, 10)->occupants[0] = last;
    board->GetSquareSlots(6, 10)->occupants[2] = last;
    board->GetSquareSlots(7, 10)->occupants[0] = lasting;
    board->AddPlacedTool(last);
    board->AddPlacedTool(lasting);
    board->ExpirePlacedTools();
    EXPECT_EQ(board->GetFirstOccupant(5, 10), nullptr);
    EXPECT_EQ(board->GetFirstOccupant(6, 10), nullptr);
    EXPECT_EQ(board->GetFirstOccupant(7, 10), lasting);
    // With the call above this makes 21 days, more than the tool's ten uses, yet its count stays
    // at 10.
    for (int day = 0; day < 20; ++day)
        board->ExpirePlacedTools();
    EXPECT_EQ(lasting->GetUses(), 10u);
    EXPECT_EQ(board->GetFirstOccupant(7, 10), lasting);
    board->RemovePlacedTool(lasting);
    board->RemovePlacedTool(lasting); // not listed any more: nothing
    // The test frees this tool itself, so the pointer has to leave both the list and the square
    // first.
    board->GetSquareSlots(7, 10)->occupants[0] = nullptr;
    lasting->DeletingDtor(1);
    TimerStop();
}

TEST_F(BoardChangesTest, ItemsLieOnlyOnFreePlainRoadInsideThePlayArea) {
    // Plain road at 8 (outside the diamond), 10 (on its edge), 11 (site 1), 13 (a tool stands
    // there), 15 and 16; 14 is plain but takes no items.
    RoadBoard(2, {8, 10, 11, 13, 15, 16});
    // Only its address serves, as an occupant that is not null; there is no game object behind it
    // to look into.
    int stand;
    board->GetSquareSlots(13, 10)->occupants[0] = &stand;
    // 0 asks for the header's itemCount, here 2, while ScatterItems(1) below asks for one. Just 15
    // and 16 qualify, so the outcome is fixed whatever order squares are tried in.
    board->ScatterItems(0);
    EXPECT_EQ(ItemColumns(), (std::vector<uint32_t>{15, 16})) << "two items, never on one square";
    testing::internal::CaptureStderr();
    board->ScatterItems(1); // nowhere left
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No square takes an item"),
              std::string::npos);
    EXPECT_EQ(ItemColumns().size(), 2u);
    SQUAREITEM* item = board->GetSquareSlots(15, 10)->item;
    ASSERT_NE(item->GetObject(), nullptr);
    EXPECT_GE(item->GetObject()->GetDelay(), 10);
    EXPECT_LT(item->GetObject()->GetDelay(), 30);
    EXPECT_EQ(board->GetDisplayList().Count(), 2u);
    // Removing an item also takes its object out of the display list, which drops from 2 to 1.
    board->RemoveItem(15, 10);
    board->RemoveItem(15, 10); // no item any more
    board->RemoveItem(0, 0);
    EXPECT_EQ(ItemColumns(), (std::vector<uint32_t>{16}));
    EXPECT_EQ(board->GetDisplayList().Count(), 1u);
    board->ScatterItems(1);
    EXPECT_EQ(ItemColumns(), (std::vector<uint32_t>{15, 16}));
    board->GetSquareSlots(13, 10)->occupants[0] = nullptr;
}

TEST_F(BoardChangesTest, APlayAreaAtTheEdgesOfItsWordsTakesNoItemAndOverflowsNothing) {
    MAPWGRID grid = PlainGrid(20, 20);
    for (uint32_t x = 2; x <= 17; ++x)
        grid.At(x, 10, 0).flags = CELL_WALKWAY;
    MAPWHEADER header = PlainHeader(20, 20);
    // As signed words the first corner is (2147483647, -2147483648), so x - y would be 4294967295,
    // too large for a signed 32-bit word.
    header.regions[0] = {0x7FFFFFFFu, 0x80000000u, 0, 20, 20, 0};
    Load(grid, header);
    testing::internal::CaptureStderr();
    board->ScatterItems(1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No square takes an item"),
              std::string::npos);
    EXPECT_TRUE(ItemColumns().empty());
}

TEST_F(BoardChangesTest, TheOverviewColoursTheLotsByOwner) {
    MAPWGRID grid = PlainGrid(50, 40);
    grid.At(10, 5, 0).flags = CELL_WALKWAY;
    grid.At(11, 5, 0).price = 300;
    grid.At(12, 5, 0).price = 300;
    grid.At(30, 20, 0).flags = CELL_WALKWAY; // inside region 3
    MAPWHEADER header = PlainHeader(50, 40);
    header.regions[0] = {0, 0, 0, 49, 10, 0};
    header.regions[3] = {28, 18, 0, 32, 22, 0};
    Load(grid, header);
    PLAYER third(CONTROL_HUMAN, 2);
    const float at[2] = {10, 5};
    third.SetPosition(at);
    board->GetLot(12, 5)->owner = &third;
    PICTURE* p = board->BuildOverviewPicture(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 200);
    EXPECT_EQ(p->height, 160);
    EXPECT_EQ(p->kind, PIC_COLORKEY);
    const struct {
        int x, y, colour;
    } cases[] = {
        {10, 5, 6}, {11, 5, 47}, {12, 5, 55}, {13, 5, 2}, {0, 30, 255}, {30, 20, 2},
    };
    // A square takes 4 x 4 pixels, its last row and column left at 255: (10, 5) starts at (40,
    // 20), is sampled at (41, 21) and has its gap at (43, 23).
    for (const auto& c : cases) {
        EXPECT_EQ(At(p, c.x * 4 + 1, c.y * 4 + 1), c.colour) << c.x << "," << c.y;
        EXPECT_EQ(At(p, c.x * 4 + 3, c.y * 4 + 3), 255) << "a 3 x 3 dot";
    }
    FreePicture(p);
    // The second picture is built with the player in its seat, and the marker replaces colour 6 of
    // the walkway at (10, 5).
    g_Players[2] = &third;
    p = board->BuildOverviewPicture(1);
    EXPECT_EQ(At(p, 10 * 4, 5 * 4), 53) << "seat 2's marker on its square";
    FreePicture(p);
    // third is a local, so the global and the lot both let go of it before it ends.
    g_Players[2] = nullptr;
    board->GetLot(12, 5)->owner = nullptr;
}
} // namespace
