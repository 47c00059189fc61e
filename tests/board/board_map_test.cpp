// Loading the board: a small hand-made map read field by field, the cell animations and
// building records the loader makes, the header's accessors, and maps that cannot be read,
// which leave a board without a grid that every operation accepts.
#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {
using BoardMapTest = BoardTest;

// One map of 3 x 2 squares and two layers carries a special case on nearly each square, so a
// single load checks the cells, the objects and records made from them, and the header's
// accessors. The expected values below all go back to the cells and header fields set here.
TEST_F(BoardMapTest, ASmallTwoLayerMapLoadsCellByCell) {
    MAPWGRID grid = PlainGrid(3, 2, 2);
    grid.originX = -4;
    grid.originY = 7;
    // (0, 0): the bank's vault; (1, 0): a looping animation on plain ground; (2, 0): a building
    // whose code is one past the pictures; (2, 1): the last building there is; (1, 1) names layer
    // 1, whose cell carries the price, and its file overlay bits are not kept.
    grid.At(0, 0, 0) = {0, 3, CELL_KIND_ANIMATED, 0, 0, SQUARE_BANK};
    grid.At(1, 0, 0) = {0, 2, CELL_KIND_ANIMATED, 0, 0, SQUARE_PLAIN};
    grid.At(2, 0, 0) = {0, FIX_BUILDINGS, CELL_KIND_BUILDING, 0, 0, 0};
    grid.At(2, 1, 0) = {0, FIX_BUILDINGS - 1, CELL_KIND_BUILDING, 0, 0, 0};
    grid.At(1, 1, 0) = {1, 0, CELL_WALKWAY | (2 << 3), 1, 0, 0};
    grid.At(1, 1, 1) = {0, 0, CELL_BLOCKED | CELL_WALKWAY, 2, 300, SQUARE_EVENT};
    // Pins the byte size of the grid member for 3 x 2 x 2 = 12 cells, so a change of the written
    // layout shows here before the loader is blamed.
    EXPECT_EQ(BuildMapGrid(grid).size(), 288u);
    MAPWHEADER header = PlainHeader(3, 2);
    // 7 stands for no facing: GetStartFacing still returns 1 for this seat but writes nothing.
    header.startFacing[2] = 7;
    header.startFacing[1] = DIR_LEFT;
    // The third word of site 3 is a facing, though GetSitePoint hands it out in the point's layer
    // field.
    header.site3 = {1, 1, DIR_RIGHT};
    testing::internal::CaptureStdout();
    Load(grid, header);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Error in draw building at2 0 0 with code 6"), std::string::npos) << out;

    uint32_t w = 0, h = 0;
    ASSERT_EQ(board->GetSize(&w, &h), 1);
    EXPECT_EQ(w, 3u);
    EXPECT_EQ(h, 2u);
    int32_t ox, oy;
    board->GetViewOrigin(&ox, &oy);
    EXPECT_EQ(ox, -4);
    EXPECT_EQ(oy, 7);
    // After loading, the overlay bits are all set in both layers, which means no overlay. That
    // includes (1, 1), whose file flags asked for overlay 2.
    for (uint32_t l = 0; l < 2; ++l)
        for (uint32_t y = 0; y < 2; ++y)
            for (uint32_t x = 0; x < 3; ++x)
                EXPECT_EQ(board->GetLayerCell(x, y, l)->flags & CELL_OVERLAY_MASK,
                          CELL_OVERLAY_MASK);
    EXPECT_EQ(board->GetLayerCell(1, 1, 0)->flags & ~CELL_OVERLAY_MASK, CELL_WALKWAY);
    // GetCell follows the ground cell's topLayer, here to layer 1, where GetLayerCell returns the
    // cell of the layer it is given. Price, kind and tile therefore come from grid.At(1, 1, 1).
    const MAPCELL* top = board->GetCell(1, 1, 0);
    EXPECT_EQ(top->landPrice, 300);
    EXPECT_EQ(top->squareKind, SQUARE_EVENT);
    EXPECT_EQ(top->tile, 2);
    // Columns run 0..2, so 3 is the first one off the grid.
    EXPECT_EQ(board->GetCell(3, 0, 0), nullptr);

    // The vault waits on its last frame as the square object; the other animation loops.
    ASSERT_EQ(board->GetDisplayList().Count(), 2u);
    MAPOBJ* vault = board->GetLot(0, 0)->squareObject;
    ASSERT_NE(vault, nullptr);
    EXPECT_EQ(vault->GetFrame(), 3);
    EXPECT_EQ(vault->GetMode(), (uint32_t)ANIM_MODE_HOLD);
    EXPECT_EQ(board->GetLot(1, 0)->squareObject, nullptr);
    // The list's order is not taken for granted: if the vault is at the head, the other object is
    // the next entry. The count of 2 asserted above makes that step valid.
    MAPOBJ* other = static_cast<MAPOBJ*>(board->GetDisplayList().head);
    if (other == vault) other = static_cast<MAPOBJ*>(other->link.next);
    EXPECT_EQ(other->GetMode(), (uint32_t)ANIM_MODE_LOOP);
    EXPECT_EQ(board->GetBuildingList().Count(), 1u) << "the code past the pictures has no record";

    MAPPOINT p{};
    // 9 is no facing the map holds, so finding it unchanged proves that nothing was written.
    uint32_t facing = 9;
    EXPECT_EQ(board->GetStartFacing(2, &facing), 1);
    EXPECT_EQ(facing, 9u) << "a stored 7 leaves the caller's value";
    EXPECT_EQ(board->GetStartFacing(1, &facing), 1);
    EXPECT_EQ(facing, (uint32_t)DIR_LEFT);
    // The header has start squares for four seats, 0..3.
    EXPECT_EQ(board->GetStartFacing(4, &facing), 0);
    EXPECT_EQ(board->GetSitePoint(2, &p), 0);
    ASSERT_EQ(board->GetSitePoint(3, &p), 1);
    EXPECT_EQ(p.layer, (uint32_t)DIR_RIGHT);
    EXPECT_EQ(board->FindShop(0, 0), nullptr) << "no shop records";
}

// Shops 0 and 2 share square (4, 1), and the buy prices 100 and 999 tell which was returned: the
// earlier record wins. Shop 1 leaves y at 0 and so is found at (2, 0).
TEST_F(BoardMapTest, ShopsAreFoundBySquareInFileOrder) {
    std::vector<MAPWSHOP> shops(3);
    shops[0].x = shops[2].x = 4;
    shops[0].y = shops[2].y = 1;
    shops[0].buy[0] = 100;
    shops[2].buy[0] = 999;
    shops[1].x = 2;
    shops[1].sell[41] = 77;
    Load(PlainGrid(6, 6), PlainHeader(6, 6), shops);
    ASSERT_EQ(board->GetShopCount(), 3u);
    ASSERT_NE(board->FindShop(4, 1), nullptr);
    EXPECT_EQ(board->FindShop(4, 1)->buy[0], 100u);
    ASSERT_NE(board->FindShop(2, 0), nullptr);
    EXPECT_EQ(board->FindShop(2, 0)->sell[41], 77u);
    EXPECT_EQ(board->FindShop(1, 1), nullptr);
}

TEST_F(BoardMapTest, BuildingRecordsRunByColumnThenLayerThenRow) {
    MAPWGRID grid = PlainGrid(4, 4, 2);
    // Planted out of order, as x, y, layer, so the sorted result cannot come from the order of
    // planting.
    const uint32_t squares[][3] = {{3, 0, 0}, {1, 3, 1}, {1, 2, 0}, {1, 0, 1}, {0, 3, 0}};
    for (const auto& s : squares)
        grid.At(s[0], s[1], s[2]) = {0, 1, CELL_KIND_BUILDING, 0, 0, 0};
    Load(grid, PlainHeader(4, 4));
    std::vector<uint32_t> keys;
    // The list keeps the position of the walk itself, so a second walk must not start inside this
    // loop.
    for (NODELINK* r = board->GetBuildingList().First(); r; r = board->GetBuildingList().Next()) {
        const BUILDINGREC* b = (const BUILDINGREC*)r;
        // Packs column, layer and row into one decimal number: x 1, layer 1, row 3 gives 113. In
        // column 1, 102 comes before 110 because layer 0 goes first even though its row, 2, is
        // larger.
        keys.push_back(b->x * 100 + b->layer * 10 + b->y);
    }
    EXPECT_EQ(keys, (std::vector<uint32_t>{3, 102, 110, 113, 300}));
}

TEST_F(BoardMapTest, ACellAnimationTheElementFileLacksStandsNothing) {
    MAPWGRID grid = PlainGrid(2, 2);
    // FIX_ANIMS is one past the last animation. The load reports it and goes on, so the good
    // animation at (1, 0) still gets its object, while the bank square is left without one.
    grid.At(0, 0, 0) = {0, FIX_ANIMS, CELL_KIND_ANIMATED, 0, 0, SQUARE_BANK};
    grid.At(1, 0, 0) = {0, 1, CELL_KIND_ANIMATED, 0, 0, 0};
    testing::internal::CaptureStderr();
    Load(grid, PlainHeader(2, 2));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Cell animation 4"), std::string::npos);
    EXPECT_EQ(board->GetDisplayList().Count(), 1u);
    EXPECT_EQ(board->GetLot(0, 0)->squareObject, nullptr);
}

// A fault planted in the cells and elements or in the map file's members, the file its
// diagnostic names and the words it names the fault by.
struct BADMAP {
    const char* name;
    // Runs before the bytes are built, for faults the writer can express; null when the case has
    // none.
    void (*plantSource)(MAPWGRID* grid, MAPWELEMENTS* elements);
    // Runs on the finished members, for lengths cut short and single bytes overwritten; null when
    // the case has none.
    void (*plantMembers)(std::vector<BYTES>* members);
    const char* file;
    // Has to appear in the output of both CanBuild and the build; the file name is looked for only
    // in the build's.
    const char* words;
};

// Members are 0 grid, 2 header and 3 shops, with words stored low byte first. Header byte 0 picks
// the element file, so 7 asks for mapElem0007.dat. Seat 1's column is word 4, byte 16; bytes 41
// and 45 are the second bytes of seat 3's column and row, and 0x13 there gives 0x1300 = 4864. The
// grid is 4 x 3 and the view origin may lie 32 squares off it, so 37 and -33 are the first values
// refused.
const BADMAP kBadMaps[] = {
    {"short grid", nullptr, [](std::vector<BYTES>* m) { (*m)[0].resize((*m)[0].size() - 1); },
     "map0000.dat", "shorter than its size"},
    {"short header", nullptr, [](std::vector<BYTES>* m) { (*m)[2].resize(279); }, "map0000.dat",
     "map header"},
    {"shops past the member", nullptr, [](std::vector<BYTES>* m) { (*m)[3][0] = 2; }, "map0000.dat",
     "shop count"},
    {"huge shop count", nullptr, [](std::vector<BYTES>* m) { (*m)[3][3] = 0xFF; }, "map0000.dat",
     "shop count"},
    {"width overflows", nullptr, [](std::vector<BYTES>* m) { (*m)[0][7] = 0x80; }, "map0000.dat",
     "size is out of range"},
    {"size past the member", nullptr, [](std::vector<BYTES>* m) { (*m)[0][8] = 200; },
     "map0000.dat", "shorter than its size"},
    {"top layer past the layers", [](MAPWGRID* g, MAPWELEMENTS*) { g->At(1, 1, 0).topLayer = 1; },
     nullptr, "map0000.dat", "names a layer"},
    {"no element file", nullptr, [](std::vector<BYTES>* m) { (*m)[2][0] = 7; }, "mapElem0007.dat",
     "missing"},
    {"short palette", [](MAPWGRID*, MAPWELEMENTS* e) { e->palette.resize(767); }, nullptr,
     "mapElem0000.dat", "palette"},
    // The map header's start squares are words 1..12; seat 1's column is the grid's width.
    {"start column off the grid", nullptr, [](std::vector<BYTES>* m) { (*m)[2][16] = 4; },
     "map0000.dat", "seat 1 (4, 0) is off the grid"},
    {"start far off the grid", nullptr,
     [](std::vector<BYTES>* m) { (*m)[2][41] = (*m)[2][45] = 0x13; }, "map0000.dat",
     "seat 3 (4864, 4864) is off the grid"},
    {"view origin far right", [](MAPWGRID* g, MAPWELEMENTS*) { g->originX = 37; }, nullptr,
     "map0000.dat", "view origin (37, 0)"},
    {"view origin far above", [](MAPWGRID* g, MAPWELEMENTS*) { g->originY = -33; }, nullptr,
     "map0000.dat", "view origin (0, -33)"},
    {"view origin at the end of the numbers",
     [](MAPWGRID* g, MAPWELEMENTS*) { g->originX = g->originY = INT32_MAX; }, nullptr,
     "map0000.dat", "view origin"},
};

TEST_F(BoardMapTest, AMapThatCannotBeReadLeavesABoardWithoutAGridThatIsSafe) {
    for (const BADMAP& c : kBadMaps) {
        SCOPED_TRACE(c.name);
        MAPWGRID grid = PlainGrid(4, 3);
        // An animated bank square, so that a load which stopped too late would leave an object in
        // the display list checked at the end.
        grid.At(1, 0, 0) = {0, 1, CELL_KIND_ANIMATED, 0, 0, SQUARE_BANK};
        MAPWELEMENTS elements = FixtureElements();
        MAPWHEADER header = PlainHeader(4, 3);
        if (c.plantSource) c.plantSource(&grid, &elements);
        // The order is the map pack's member order, which the plants index by number.
        std::vector<BYTES> members = {BuildMapGrid(grid), BYTES{}, BuildMapHeader(header),
                                      BuildShopRecords({})};
        if (c.plantMembers) c.plantMembers(&members);
        Write("map0000.dat", BuildPack(members, PACKOPTIONS{}));
        Write("mapElem0000.dat", BuildMapElements(elements));
        testing::internal::CaptureStderr();
        PACKFILE* pack = PackOpen("map0000.dat");
        EXPECT_EQ(BOARDMAP::CanBuild(pack), 0) << "the check says what the build finds";
        PackClose(pack);
        std::string checked = testing::internal::GetCapturedStderr();
        EXPECT_NE(checked.find(c.words), std::string::npos) << checked;
        // A fresh capture, so that words printed by the check cannot pass for the build's own.
        testing::internal::CaptureStderr();
        Reload();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.file), std::string::npos) << err;
        EXPECT_NE(err.find(c.words), std::string::npos) << err;
        // GetSize must leave its outputs alone when it fails; 99 shows whether it wrote.
        uint32_t w = 99, h = 99;
        EXPECT_EQ(board->GetSize(&w, &h), 0);
        EXPECT_EQ(w, 99u);
        // Every operation is safe on it.
        EXPECT_EQ(board->RedrawTerrain(1), 0);
        // Update still returns 1 without a grid, unlike RedrawTerrain, so its result does not tell
        // whether a map was loaded.
        EXPECT_EQ(board->Update(0), 1);
        board->Refresh(1);
        EXPECT_EQ(board->ScrollUp() + board->ScrollDown() + board->ScrollLeft() +
                      board->ScrollRight(),
                  0);
        int32_t dx = 50, dy = 30;
        board->ScrollPixels(&dx, &dy);
        board->SetViewOrigin(1, 1);
        board->DrawPictureOnSquare(g_Backdrop1, 0, 0, 0);
        EXPECT_EQ(board->GetCell(0, 0, 0), nullptr);
        EXPECT_EQ(board->GetLot(0, 0), nullptr);
        EXPECT_EQ(board->GetSquareSlots(0, 0), nullptr);
        EXPECT_EQ(board->GetDisplayList().Count(), 0u);
    }
}

// Start squares anywhere on the grid and a first view whose corner lies up to 32 squares off it
// are a map's own business.
TEST_F(BoardMapTest, StartSquaresOnTheGridAndAViewOriginNearItAreTaken) {
    // The outermost corners accepted on a 4 x 3 grid: -32 on both axes, and 4 + 32 = 36 across
    // with 3 + 32 = 35 down. One further is refused in kBadMaps.
    const int32_t kOrigins[][2] = {{-32, -32}, {36, 35}, {0, 0}};
    for (const auto& origin : kOrigins) {
        MAPWGRID grid = PlainGrid(4, 3);
        grid.originX = origin[0];
        grid.originY = origin[1];
        MAPWHEADER header = PlainHeader(4, 3);
        // (3, 2) is the last column and last row, the furthest start square allowed.
        header.start[1] = {3, 2, 0};
        header.start[2] = {3, 0, 0};
        Write("map0000.dat", BuildMapPack(grid, BYTES{}, header, {}));
        Write("mapElem0000.dat", BuildMapElements(FixtureElements()));
        PACKFILE* pack = PackOpen("map0000.dat");
        EXPECT_EQ(BOARDMAP::CanBuild(pack), 1) << origin[0];
        PackClose(pack);
        Reload();
        uint32_t w = 0, h = 0;
        ASSERT_EQ(board->GetSize(&w, &h), 1) << origin[0];
        int32_t ox = 0, oy = 0;
        board->GetViewOrigin(&ox, &oy);
        EXPECT_EQ(ox, origin[0]);
        EXPECT_EQ(oy, origin[1]);
        // Painting has to work with the view corner 32 squares off the grid, where many squares on
        // the screen have no cell.
        EXPECT_EQ(board->RedrawTerrain(1), 1);
    }
}

TEST_F(BoardMapTest, CompressedOrMissingPacksAndAMissingOverlayMemberAreRefused) {
    MAPWGRID grid = PlainGrid(2, 2);
    MAPWHEADER header = PlainHeader(2, 2);
    std::vector<BYTES> members = {BuildMapGrid(grid), BYTES{}, BuildMapHeader(header),
                                  BuildShopRecords({})};
    PACKOPTIONS compressed;
    compressed.compressed = true;
    Write("map0000.dat", BuildPack(members, compressed));
    Write("mapElem0000.dat", BuildMapElements(FixtureElements()));
    testing::internal::CaptureStderr();
    Reload();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("compressed"), std::string::npos);
    uint32_t w, h;
    EXPECT_EQ(board->GetSize(&w, &h), 0);

    testing::internal::CaptureStderr();
    // The board is replaced here without Reload, so the old one must be deleted by hand.
    delete board;
    board = new BOARDMAP(nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be opened"), std::string::npos);

    // An element file of one member has no overlays: loading stops after the tiles.
    Write("map0000.dat", BuildPack(members, PACKOPTIONS{}));
    // The single outer member is itself a pack, that of the tiles.
    Write("mapElem0000.dat", BuildPack({BuildPack(FixtureElements().tiles, {})}, PACKOPTIONS{}));
    // This capture spans the build and both checks, so the word may come from either the build or
    // CanBuild.
    testing::internal::CaptureStderr();
    Reload();
    PACKFILE* pack = PackOpen("map0000.dat");
    EXPECT_EQ(BOARDMAP::CanBuild(pack), 0);
    PackClose(pack);
    EXPECT_EQ(BOARDMAP::CanBuild(nullptr), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("overlay"), std::string::npos);
    EXPECT_EQ(board->GetSize(&w, &h), 0);
    // Tiles read before the stop stay counted although the board has no grid, so a tile count is
    // no sign of a usable board.
    EXPECT_EQ(board->GetTileCount(), (uint32_t)FIX_TILES);
}

TEST_F(BoardMapTest, ACombinedPackBuildsABoardWithoutHeaderOrAnimations) {
    MAPWELEMENTS e = FixtureElements();
    MAPWGRID grid = PlainGrid(5, 4);
    grid.At(2, 2, 0) = {0, 1, CELL_KIND_ANIMATED, 3, 0, 0};
    // A set holds tiles, buildings, two members left empty here, the grid and the palette, in that
    // order. Overlays are not part of it and come from sysblk.dat, which must be written before
    // the board is built.
    std::vector<BYTES> set = {BuildPack(e.tiles, {}),
                              BuildPack(e.buildings, {}),
                              BYTES{},
                              BYTES{},
                              BuildMapGrid(grid),
                              e.palette};
    // Member 0 is filler that is not a set, so loading succeeds only if the constructor's second
    // argument, 1, picks the member.
    WritePack("boards.dat", {BYTES{1, 2, 3}, BuildPack(set, {})});
    WritePack("sysblk.dat", e.overlays);
    PACKFILE* pack = PackOpen("boards.dat");
    board = new BOARDMAP(pack, 1);
    PackClose(pack);
    uint32_t w = 0, h = 0;
    ASSERT_EQ(board->GetSize(&w, &h), 1);
    EXPECT_EQ(w, 5u);
    EXPECT_EQ(board->GetTileCount(), (uint32_t)FIX_TILES);
    EXPECT_EQ(board->GetBuildingCount(), (uint32_t)FIX_BUILDINGS);
    EXPECT_EQ(board->GetOverlayCount(), (uint32_t)FIX_OVERLAYS);
    // The cell at (2, 2) asks for animation 1, but this way of loading brings no animations, so no
    // object is made and the load still succeeds.
    EXPECT_EQ(board->GetDisplayList().Count(), 0u);
    EXPECT_EQ(board->GetShopCount(), 0u);
    EXPECT_EQ(board->RedrawTerrain(0), 1);
}
} // namespace
