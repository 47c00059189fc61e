// The route search and the walk's exit mask on a small board: a corridor, a crossroads with two
// squares of road each way, and site area 3 over the corridor's far end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/player.h"
#include "players/roll_walk_state.h"
#include "tests/board/board_fixture.h"

namespace {
// Checks which squares a route search ends on and which exits a walking figure is offered, both on
// a small board that SetUp loads and publishes through g_Map. Search runs player.FindRouteEnds,
// copies its linked list into END values and keeps the return value in result. Text turns such
// lists into strings, so the order of the ends is compared too. The mask tests call GetWalkExits
// directly. One player serves all cases of a test, so PF_IN_SITE3 has to be cleared before a case
// sets its own flags.
struct END {
    float x, y;
    uint32_t heading;
};

class RouteSearchTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        MAPWGRID grid = PlainGrid(16, 16);
        for (uint32_t x = 1; x <= 12; ++x) // the corridor
            grid.At(x, 2, 0).flags = CELL_WALKWAY;
        // Paints (2..10, 8) and (6, 4..12), four squares on each side of the centre. The column
        // starts at y 4, so it never touches the corridor on row 2.
        for (uint32_t i = 2; i <= 10; ++i) { // the crossroads at (6, 8)
            grid.At(i, 8, 0).flags = CELL_WALKWAY;
            grid.At(6, i + 2, 0).flags = CELL_WALKWAY;
        }
        MAPWHEADER header = PlainHeader(16, 16);
        // The corners are (10, 0) and (12, 3), so corridor squares 10 to 12 lie in the area and 9
        // is the last one short of it.
        header.regions[3] = {10, 0, 0, 12, 3, 0};
        Load(grid, header);
        g_Map = board;
    }
    // The global is cleared before the base teardown, so nothing that runs there or later reaches
    // this board through g_Map.
    void TearDown() override {
        g_Map = nullptr;
        BoardTest::TearDown();
    }
    std::vector<END> Search(float x, float y, uint32_t heading, uint32_t steps, float step,
                            float run) {
        OBJLIST ends;
        // The return value is kept apart from the list because an empty list has two meanings: 1
        // with no ends is a search that found no route, 0 is a search that was refused.
        result = player.FindRouteEnds(x, y, heading, steps, step, run, &ends);
        std::vector<END> out;
        for (auto* n = (SQUARENODE*)ends.head; n; n = (SQUARENODE*)n->next)
            out.push_back({n->x, n->y, n->word});
        // The nodes are copied out first, since the list is given up here.
        ClearRouteEnds(&ends);
        return out;
    }
    PLAYER player{CONTROL_COMPUTER, 0};
    uint32_t result = 0;
};

// Cuts each coordinate to four characters, so {5.5, 8, 2} gives "5.50,8.00,2 ". From 10 up only
// one decimal is left, which still tells half squares apart.
std::string Text(const std::vector<END>& ends) {
    std::string s;
    for (const END& e : ends)
        s += std::to_string(e.x).substr(0, 4) + "," + std::to_string(e.y).substr(0, 4) + "," +
             std::to_string(e.heading) + " ";
    return s;
}

TEST_F(RouteSearchTest, EndsInExactlyTheStepsRolled) {
    // Where several ends are expected they stand in rising heading number: up, down, left, right.
    // The crossroads pair differs only in run: from (6, 8) with run 0 two steps reach only (8, 8),
    // with run 1 the turns to (6, 6) and (6, 10) open as well.
    const struct {
        const char* what;
        float x, y;
        uint32_t heading, steps;
        float step, run;
        uint32_t flags;
        std::vector<END> ends;
    } cases[] = {
        {"steps 0", 5, 2, DIR_RIGHT, 0, 1.0f, 1.0f, 0, {{5, 2, DIR_RIGHT}}},
        {"a corridor", 5, 2, DIR_RIGHT, 3, 1.0f, 1.0f, 0, {{8, 2, DIR_RIGHT}}},
        {"a dead end never turns back", 12, 2, DIR_RIGHT, 1, 1.0f, 1.0f, 0, {}},
        {"a crossroads just after a turn", 6, 8, DIR_RIGHT, 2, 1.0f, 0.0f, 0, {{8, 8, DIR_RIGHT}}},
        {"a crossroads after a straight square",
         6,
         8,
         DIR_RIGHT,
         2,
         1.0f,
         1.0f,
         0,
         {{6, 6, DIR_UP}, {6, 10, DIR_DOWN}, {8, 8, DIR_RIGHT}}},
        {"a half square goes straight on", 6, 7.5f, DIR_DOWN, 1, 0.5f, 5.0f, 0, {{6, 8, DIR_DOWN}}},
        {"the small figure turns at a whole square",
         6,
         7.5f,
         DIR_DOWN,
         2,
         0.5f,
         5.0f,
         0,
         {{6, 8.5f, DIR_DOWN}, {5.5f, 8, DIR_LEFT}, {6.5f, 8, DIR_RIGHT}}},
        {"site area 3 cuts the route", 8, 2, DIR_RIGHT, 3, 1.0f, 1.0f, 0, {}},
        {"short of site area 3", 8, 2, DIR_RIGHT, 1, 1.0f, 1.0f, 0, {{9, 2, DIR_RIGHT}}},
        {"sent into site 3", 8, 2, DIR_RIGHT, 3, 1.0f, 1.0f, PF_IN_SITE3, {{11, 2, DIR_RIGHT}}},
        {"ten steps", 1, 2, DIR_RIGHT, 10, 1.0f, 1.0f, PF_IN_SITE3, {{11, 2, DIR_RIGHT}}},
    };
    for (const auto& c : cases) {
        player.ClearFlags(PF_IN_SITE3);
        player.SetFlags(c.flags);
        EXPECT_EQ(Text(Search(c.x, c.y, c.heading, c.steps, c.step, c.run)), Text(c.ends))
            << c.what;
        // Also holds for the rows without ends: a dead end or a cut route is a finished search,
        // not a failed one.
        EXPECT_EQ(result, 1u) << c.what;
    }
}

// Eleven steps of 0.5 from x 1 would end at 6.5, on the corridor and short of site area 3, so only
// the number of steps can empty the list. Ten steps are accepted in the test above.
TEST_F(RouteSearchTest, ElevenStepsRecordNothing) {
    player.SetFlags(PF_IN_SITE3);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Search(1, 2, DIR_RIGHT, 11, 0.5f, 1.0f).empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("11 steps"), std::string::npos);
    EXPECT_EQ(result, 0u);
}

TEST_F(RouteSearchTest, TheExitMaskNeverHoldsTheWayBack) {
    const struct {
        const char* what;
        float x, y;
        uint32_t heading;
        float step, run;
        // Bit n of the mask stands for heading n. Heading right at the crossroads gives 0xB, which
        // is up (1), down (2) and right (8) without left (4).
        uint32_t flags, mask;
    } cases[] = {
        {"a crossroads after a straight square", 6, 8, DIR_RIGHT, 1.0f, 1.0f, 0, 0xB},
        {"a crossroads just after a turn", 6, 8, DIR_RIGHT, 1.0f, 0.5f, 0, 0x8},
        {"the small figure half way", 6.5f, 8, DIR_RIGHT, 0.5f, 5.0f, 0, 0x8},
        {"a dead end", 12, 2, DIR_RIGHT, 1.0f, 1.0f, 0, 0},
        {"heading up the crossroads", 6, 8, DIR_UP, 1.0f, 1.0f, 0, 0xD},
        {"heading down the crossroads", 6, 8, DIR_DOWN, 1.0f, 1.0f, 0, 0xE},
        {"heading left the crossroads", 6, 8, DIR_LEFT, 1.0f, 1.0f, 0, 0x7},
    };
    for (const auto& c : cases) {
        player.ClearFlags(PF_IN_SITE3);
        player.SetFlags(c.flags);
        uint32_t mask = player.GetWalkExits(c.x, c.y, c.heading, c.step, c.run);
        EXPECT_EQ(mask, c.mask) << c.what;
        // The shift binds before the &. Opposite headings differ only in their lowest bit, so
        // right, 3, gives 3 ^ 1 = 2, left, and the bit tested is 4.
        EXPECT_EQ(mask & 1u << (c.heading ^ 1), 0u) << c.what;
    }
}

TEST_F(RouteSearchTest, TheExitMaskKeepsTurnsOutOfSiteThree) {
    // Site area 3 over the crossroads' upper arm: the turn up is off, straight on stays.
    MAPREGION site3 = {6, 4, 0, 6, 7, 0};
    MAPWGRID grid = PlainGrid(16, 16);
    for (uint32_t i = 2; i <= 10; ++i) {
        grid.At(i, 8, 0).flags = CELL_WALKWAY;
        grid.At(6, i + 2, 0).flags = CELL_WALKWAY;
    }
    MAPWHEADER header = PlainHeader(16, 16);
    header.regions[3] = {site3.x0, site3.y0, 0, site3.x1, site3.y1, 0};
    Load(grid, header);
    g_Map = board;
    // 0xA is the open crossroads' 0xB without the bit for up. The flag must still be unset for
    // this check and the next, so it is set only after them.
    EXPECT_EQ(player.GetWalkExits(6, 8, DIR_RIGHT, 1.0f, 1.0f), 0xAu);
    EXPECT_EQ(player.GetWalkExits(6, 8, DIR_UP, 1.0f, 1.0f), 0xDu) << "straight on stays";
    player.SetFlags(PF_IN_SITE3);
    EXPECT_EQ(player.GetWalkExits(6, 8, DIR_RIGHT, 1.0f, 1.0f), 0xBu);
}
} // namespace
