// The board's view: the active region's bounds on the one-square scrolls, the pixel scroll's
// origin steps and remainders, and, after any run of scrolls, a terrain and figures in the
// same place as a fresh painting would put them.
#include <gtest/gtest.h>

#include <random>

#include "tests/board/board_fixture.h"

namespace {
using BoardViewTest = BoardTest;

enum SCROLL { UP, DOWN, LEFT, RIGHT };

int Scroll(BOARDMAP* board, int which) {
    switch (which) {
    case UP: return board->ScrollUp();
    case DOWN: return board->ScrollDown();
    case LEFT: return board->ScrollLeft();
    default: return board->ScrollRight();
    }
}

TEST_F(BoardViewTest, OneSquareScrollsStayInsideTheActiveRegion) {
    MAPWHEADER header = PlainHeader(8, 8);
    header.regions[0] = {0, 0, 0, 60, 30, 0};
    MAPWGRID grid = PlainGrid(8, 8);
    Load(grid, header);
    const struct {
        int32_t ox, oy;
        int scroll;
        int result;
        int32_t nx, ny;
    } cases[] = {
        {10, 2, UP, 1, 9, 1},      {10, 2, RIGHT, 1, 11, 1}, {10, 2, LEFT, 1, 9, 3},
        {16, 2, RIGHT, 0, 16, 2},  {1, 1, UP, 1, 0, 0},      {1, 0, UP, 0, 1, 0},
        {3, 1, LEFT, 1, 2, 2},     {2, 1, LEFT, 0, 2, 1},    {30, 33, DOWN, 1, 31, 34},
        {30, 34, DOWN, 0, 30, 34},
    };
    for (const auto& c : cases) {
        board->SetViewOrigin(c.ox, c.oy);
        EXPECT_EQ(Scroll(board, c.scroll), c.result) << c.ox << "," << c.oy;
        int32_t x, y;
        board->GetViewOrigin(&x, &y);
        EXPECT_EQ(x, c.nx) << c.ox << "," << c.oy;
        EXPECT_EQ(y, c.ny) << c.ox << "," << c.oy;
    }
    MAPREGION r{};
    EXPECT_EQ(board->GetRegion(0, &r), 0);
    EXPECT_EQ(r.x1, 60u);
}

TEST_F(BoardViewTest, PixelScrollsStepTheOriginAndKeepTheRemainders) {
    Load(PlainGrid(8, 8), PlainHeader(8, 8));
    const struct {
        int32_t dx, dy; // handed in
        int32_t rx, ry; // written back
        int32_t ox, oy; // origin afterwards, from (0, 0)
        int32_t px, py; // pixel scroll afterwards
    } cases[] = {
        {12, 6, 12, 6, 0, 0, -12, -6}, {-45, 25, -5, 5, 0, 1, 5, -5},  {40, 20, 0, 0, 1, 0, 0, 0},
        {-40, -20, 0, 0, -1, 0, 0, 0}, {45, -25, 5, -5, 0, -1, -5, 5}, {0, 39, 0, 19, 1, 0, 0, -19},
    };
    for (const auto& c : cases) {
        board->SetViewOrigin(0, 0);
        int32_t dx = c.dx, dy = c.dy;
        board->ScrollPixels(&dx, &dy);
        int32_t ox, oy, px, py;
        board->GetViewOrigin(&ox, &oy);
        board->GetPixelScroll(&px, &py);
        EXPECT_EQ(std::vector<int32_t>({dx, dy, ox, oy, px, py}),
                  std::vector<int32_t>({c.rx, c.ry, c.ox, c.oy, c.px, c.py}))
            << c.dx << "," << c.dy;
    }
    // The same scroll again moves nothing.
    board->SetViewOrigin(0, 0);
    board->RedrawTerrain(0);
    int32_t dx = 12, dy = 6;
    board->ScrollPixels(&dx, &dy);
    BYTES once = Pixels(board->GetTerrain());
    board->ScrollPixels(&dx, &dy);
    EXPECT_EQ(Pixels(board->GetTerrain()), once);
}

TEST_F(BoardViewTest, AfterAnyRunOfScrollsTheTerrainIsWhatAFreshPaintingGives) {
    // Two layers, tiles that differ square by square, and tall buildings of both kinds, so that
    // a band painted wrongly or a shift by the wrong amount shows.
    const uint32_t w = 40, h = 36;
    MAPWGRID grid = PlainGrid(w, h, 2);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            grid.At(x, y, 0).tile = (uint16_t)((x * 3 + y * 5) % FIX_TILES);
            if ((x * 7 + y * 11) % 13 == 0)
                grid.At(x, y,
                        0) = {0, (uint16_t)((x + y) % FIX_BUILDINGS), CELL_KIND_BUILDING, 1, 0, 0};
            if ((x * 5 + y * 3) % 17 == 0) {
                grid.At(x, y, 0).flags = CELL_KIND_FLAT_BUILDING;
                grid.At(x, y, 0).objectCode = 4;
            }
            // The upper layer is a bridge over three columns; elsewhere it has no tile.
            grid.At(x, y, 1).tile = x > 10 && x < 14 ? 7 : FIX_TILES;
        }
    grid.originX = 12;
    grid.originY = 4;
    Load(grid, PlainHeader(w, h));
    OpenAnimPacks();
    MAPOBJ* figure = Make(2);
    int32_t ox, oy;
    board->GetViewOrigin(&ox, &oy);
    figure->Place(20, 10, 0, ox, oy);
    board->AddObject(figure);
    board->RedrawTerrain(0);
    std::mt19937 random(7);
    for (int step = 0; step < 120; ++step) {
        uint32_t what = random() % 6;
        std::string done;
        if (what < 4) {
            Scroll(board, (int)what);
            done = "square " + std::to_string(what);
        } else {
            int32_t dx = (int32_t)(random() % 181) - 90, dy = (int32_t)(random() % 91) - 45;
            done = "pixels " + std::to_string(dx) + "," + std::to_string(dy);
            board->ScrollPixels(&dx, &dy);
        }
        BYTES scrolled = Pixels(board->GetTerrain());
        board->RedrawTerrain(0);
        ASSERT_TRUE(scrolled == Pixels(board->GetTerrain())) << "step " << step << ": " << done;
        // The figure stands where the terrain puts its square.
        int32_t px, py, fx, fy, offX, offY;
        board->GetViewOrigin(&ox, &oy);
        board->GetPixelScroll(&px, &py);
        figure->GetPosition(&fx, &fy);
        figure->GetOffset(&offX, &offY);
        EXPECT_EQ(fx + offX, ((20 - 10) - (ox - oy)) * 40 - 40 + px) << step;
        EXPECT_EQ(fy + offY, ((20 + 10) - (ox + oy)) * 20 - 20 + py) << step;
    }
    board->GetDisplayList().Remove(figure);
    delete figure;
}
} // namespace
