// The road objects: the squares they may stand on, their placing by a computer user on its
// straight road, their end on the fifth day, the transporter's drop squares and a record that
// brings them back.
#include <gtest/gtest.h>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/square_item.h"
#include "engine/memory.h"
#include "engine/random.h"
#include "platform/little_endian.h"
#include "rules/road_objects.h"
#include "tests/rules/figure_fixture.h"

namespace {
// Replaces the base fixture's board with a 16 by 16 one that has a single straight road along row
// 8, so the tests can give squares as plain numbers.
class RoadObjectTest : public FigureToolTest {
protected:
    void SetUp() override {
        FigureToolTest::SetUp();
        // The fixture's road with a play area as the screen draws it: the diamond between the
        // corners (0, 8) and (15, 8) holds the road's squares 1 to 14.
        MAPWGRID grid = PlainGrid(16, 16);
        // Row 8 is walkway from edge to edge, but squares 0 and 15 are the corners of the play
        // area and lie outside it.
        for (uint32_t x = 0; x < 16; ++x)
            grid.At(x, 8, 0).flags = CELL_WALKWAY;
        MAPWHEADER header = PlainHeader(16, 16);
        header.regions[0] = {0, 8, 0, 15, 8, 0};
        // The board is read from the test's own folder, the packs stay the sample set's.
        PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
        Load(grid, header);
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
        // Code that reaches the board through the global must see the one just loaded, so g_Map is
        // set after Load.
        g_Map = board;
    }
    // The tool aimed at the square by a computer user, as its decision leaves it.
    TOOLOBJ* SetDown(PLAYER* user, int32_t id, int32_t x, int32_t y) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(user);
        // The aimed square is the first thing in the tool's data: x in bytes 0 to 3 and y in bytes
        // 4 to 7, little endian. It has to be there before Start.
        SetLE32(tool->GetData(), (uint32_t)x);
        SetLE32(tool->GetData() + 4, (uint32_t)y);
        tool->Start(TOOL_MODE_USE);
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns a pointer.
        EXPECT_GT(StepToEnd(tool), 0);
        return tool;
    }
};

TEST_F(RoadObjectTest, OnlyAFreePlainSquareOfAStraightRoadTakesARoadObject) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 2);
    board->GetCell(7, 8, 0)->squareKind = SQUARE_EVENT;
    TOOLOBJ* tool = CreateTool(6);
    tool->SetUser(user);
    SQUARESLOTS* slots = board->GetSquareSlots(9, 8);
    const struct {
        const char* what;
        int32_t x, y;
        int accepted;
    } cases[] = {
        {"a plain straight square", 5, 8, 1}, {"off the road", 5, 5, 0},
        {"an event square", 7, 8, 0},         {"the player's own square", 2, 8, 0},
        {"off the board", 20, 8, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tool->AcceptSquare(c.x, c.y), c.accepted) << c.what;
    // The address of a local serves as an occupant, since the slot only has to be non-null here.
    // It is taken out again before the local goes out of scope.
    int marker = 0;
    slots->occupants[0] = &marker;
    EXPECT_EQ(tool->AcceptSquare(9, 8), 0) << "its slot taken";
    // Square 10 is free itself, but its neighbour 9 along x is taken and the road offers no other
    // axis to lie on.
    EXPECT_EQ(tool->AcceptSquare(10, 8), 0) << "a neighbour taken on its only axis";
    slots->occupants[0] = nullptr;
    int fits[2];
    // The first answer is for an object lying along x, the second for one lying along y.
    RoadFits(9, 8, &fits[0], &fits[1]);
    EXPECT_EQ(fits[0], 1);
    EXPECT_EQ(fits[1], 0) << "the road runs along x only";
    tool->DeletingDtor(1);
}

TEST_F(RoadObjectTest, APlacedObjectLiesAlongItsRoadInSlotZeroAndEndsOnItsFifthDay) {
    for (int32_t id : {6, 37}) {
        SCOPED_TRACE(id);
        PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 2);
        TOOLOBJ* tool = SetDown(user, id, 9, 8);
        EXPECT_EQ(board->GetSquareSlots(9, 8)->occupants[0], tool);
        EXPECT_TRUE(board->HasPlacedTool(tool));
        EXPECT_TRUE(tool->IsHeldOrPlaced());
        EXPECT_TRUE(tool->GetValue() == DIR_LEFT || tool->GetValue() == DIR_RIGHT)
            << "a road along x takes left or right";
        ROADTOOL* road = static_cast<ROADTOOL*>(tool);
        ASSERT_NE(road->GetBoardObject(), nullptr);
        // Tool 6 has one animation for each direction, 21 plus the direction, while tool 37 shows
        // 48 whichever way it lies.
        EXPECT_EQ(road->GetBoardObject()->GetAnimIndex(),
                  id == 6 ? 21u + (uint32_t)tool->GetValue() : 48u);
        // This runs four times, for days 1 to 4; the single call after the check is the fifth day.
        for (int day = 1; day < 5; ++day)
            board->ExpirePlacedTools();
        EXPECT_TRUE(board->HasPlacedTool(tool)) << "four days on";
        board->ExpirePlacedTools();
        EXPECT_EQ(board->GetSquareSlots(9, 8)->occupants[0], nullptr) << "gone on the fifth";
        delete user;
        g_Players[0] = nullptr;
    }
}

TEST_F(RoadObjectTest, TheTransportersDropIsFarOpenFreeOfItemsAndFacesAlongItsRoad) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 2);
    TOOL37* transporter = static_cast<TOOL37*>(SetDown(user, 37, 9, 8));
    // The item is entered both in the square's slots and in the board's list, and RemoveItem takes
    // it off at the end.
    SQUAREITEM* item = new SQUAREITEM(5, 8, board);
    board->GetSquareSlots(5, 8)->item = item;
    board->AddItem(item);
    // A fixed seed makes the forty random picks the same on every run.
    SeedRandom(3);
    for (int pick = 0; pick < 40; ++pick) {
        EXPECT_EQ(transporter->PickNewSquare(), 1);
        int32_t x, y;
        uint32_t facing;
        transporter->GetDrop(&x, &y, &facing);
        // The squared distance must reach 10. Along row 8 three squares give 9, too near, and four
        // give 16, so from square 9 only columns up to 5 or from 13 qualify; the item then rules
        // out 5.
        EXPECT_GE((x - 9) * (x - 9) + (y - 8) * (y - 8), 10);
        EXPECT_NE(board->GetOpenSquare((uint32_t)x, (uint32_t)y, 0), nullptr);
        EXPECT_NE(x, 5) << "never on the item's square";
        EXPECT_TRUE(facing == DIR_LEFT || facing == DIR_RIGHT);
        EXPECT_TRUE(x >= 1 && x <= 14) << "inside the play area";
    }
    // A board whose only road is too near: no drop, and the figure stays.
    for (uint32_t x = 0; x < 16; ++x)
        if (x < 7 || x > 11) board->GetCell(x, 8, 0)->flags &= (uint8_t)~CELL_WALKWAY;
    // Only squares 7 to 11 are still road, at most two from the transporter, a squared distance of
    // 4.
    EXPECT_EQ(transporter->PickNewSquare(), 0);
    board->RemoveItem(5, 8);
}

TEST_F(RoadObjectTest, ARoadObjectsRecordBringsItBackOnItsSquareWithItsDirection) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 2);
    TOOLOBJ* tool = SetDown(user, 37, 9, 8);
    uint8_t* bytes = tool->Save();
    // The original leaves the list and the slot but stays alive: the loaded tool needs the square
    // free, and the original's direction is still compared below.
    board->RemovePlacedTool(tool);
    board->GetSquareSlots(9, 8)->occupants[0] = nullptr;
    TOOLOBJ* loaded = Reload(bytes);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetValue(), tool->GetValue());
    uint32_t at[3];
    ROADTOOL* road = static_cast<ROADTOOL*>(loaded);
    ASSERT_NE(road->GetBoardObject(), nullptr);
    road->GetBoardObject()->GetSquare(at);
    EXPECT_EQ(at[0], 9u);
    EXPECT_EQ(at[1], 8u);
    uint8_t* again = loaded->Save();
    EXPECT_EQ(memcmp(bytes, again, TOOL_RECORD_SIZE), 0);
    MemFree(bytes);
    MemFree(again);
    tool->DeletingDtor(1);
    loaded->DeletingDtor(1);
}

TEST_F(RoadObjectTest, RecordsWithASquareOffTheBoardOrADirectionAboveThreeDoNotLoad) {
    PLAYER* user = Seat(0, 0, CONTROL_COMPUTER, 4);
    // Each row overwrites one 32-bit word of a record, at the given byte. The board is 16 squares
    // wide and high, so 16 is the first coordinate off it, and directions run from 0 to 3, so 4 is
    // the first bad one.
    const struct {
        int32_t id;
        uint32_t at, value;
    } cases[] = {
        {6, 16, 16}, {6, 64, 4},   {37, 20, 99}, {37, 64, 7}, {14, 16, 40},
        {14, 64, 4}, {24, 28, 16}, {24, 56, 17}, {24, 72, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.at);
        TOOLOBJ* tool = CreateTool(c.id);
        tool->SetUser(user);
        uint8_t* bytes = tool->Save();
        // The untouched record is loaded first, so that the later refusal can only come from the
        // one word changed.
        TOOLOBJ* loaded = Reload(bytes);
        EXPECT_NE(loaded, nullptr) << "the record as saved loads";
        if (loaded) loaded->DeletingDtor(1);
        SetLE32(bytes + c.at, c.value);
        TOOLRECORD record;
        // ReadToolRecord itself must refuse the record by returning 0, before any tool is made
        // from it.
        EXPECT_EQ(ReadToolRecord(bytes, TOOL_RECORD_SIZE, &record), 0);
        MemFree(bytes);
        tool->DeletingDtor(1);
    }
}
} // namespace
