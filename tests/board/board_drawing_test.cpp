// Drawing the board: where a square lands on the screen, the terrain painter's layers, tiles and
// overlays, the display list's order, the frame step that deletes what ended, buildings redrawn
// over a figure behind them, and pictures stamped on squares.
#include <gtest/gtest.h>

#include <set>

#include "tests/board/board_fixture.h"

namespace {
using BoardDrawingTest = BoardTest;

std::set<int> Colours(PICTURE* p) {
    BYTES pixels = Pixels(p);
    return std::set<int>(pixels.begin(), pixels.end());
}

TEST_F(BoardDrawingTest, TheSquareTenAcrossAndTwoDownFromTheOriginIsCentred) {
    MAPWGRID grid = PlainGrid(30, 30);
    grid.originX = 5;
    grid.originY = 3;
    grid.At(15, 5, 0).tile = 1;
    Load(grid, PlainHeader(30, 30));
    ASSERT_EQ(board->RedrawTerrain(0), 1);
    PICTURE* t = board->GetTerrain();
    EXPECT_EQ(At(t, 320, 240), 11);
    EXPECT_EQ(At(t, 285, 240), 11);
    EXPECT_EQ(At(t, 320, 222), 11);
    EXPECT_EQ(At(t, 320, 218), 10) << "above its diamond: the square behind";
}

TEST_F(BoardDrawingTest, DrawTerrainPaintsTheLayersAskedFor) {
    MAPWGRID grid = PlainGrid(20, 20, 2);
    for (uint32_t y = 0; y < 20; ++y)
        for (uint32_t x = 0; x < 20; ++x)
            grid.At(x, y, 1).tile = 2;
    grid.originX = 2;
    Load(grid, PlainHeader(20, 20));
    const struct {
        uint32_t first, end;
        std::set<int> colours;
    } cases[] = {
        {0, 2, {0, 10, 12}}, {2, 1, {0, 12}}, {0, 1, {0, 10}}, {1, 3, {0}}, {1, 1, {0}},
    };
    for (const auto& c : cases) {
        ClearPicture(board->GetTerrain());
        board->DrawTerrain(c.first, c.end);
        EXPECT_EQ(Colours(board->GetTerrain()), c.colours) << c.first << " " << c.end;
    }
}

TEST_F(BoardDrawingTest, AnOverlayShowsOnlyWhereItsTileDrew) {
    MAPWGRID grid = PlainGrid(30, 30);
    // The centre square has no tile but a flat building; the square to its right an overlay.
    grid.At(10, 2, 0) = {0, 0, CELL_KIND_FLAT_BUILDING, FIX_TILES, 0, 0};
    Load(grid, PlainHeader(30, 30));
    board->GetLayerCell(10, 2, 0)->flags = CELL_KIND_FLAT_BUILDING; // overlay 0
    board->GetLayerCell(11, 2, 0)->flags = 3 << CELL_OVERLAY_SHIFT;
    board->RedrawTerrain(0);
    PICTURE* t = board->GetTerrain();
    EXPECT_EQ(At(t, 300, 230), 150) << "the building, with no tile under it";
    std::set<int> colours = Colours(t);
    EXPECT_EQ(colours.count(102), 0u) << "no overlay without its tile";
    // Overlay 3 is picture 5, drawn at the cell corner of (11, 2): (320, 240).
    EXPECT_EQ(At(t, 320 + 4, 240 + 4), 105);
}

TEST_F(BoardDrawingTest, TheDisplayListKeepsDepthOrderAndEqualKeysInTheirOrder) {
    Load(PlainGrid(10, 10), PlainHeader(10, 10));
    OpenAnimPacks();
    MAPOBJ* a = Make(0);
    MAPOBJ* b = Make(0);
    MAPOBJ* c = Make(0);
    MAPOBJ* front = Make(0);
    for (MAPOBJ* o : {a, b, c})
        o->SetSquare(2, 2, 0, 0);
    front->SetSquare(2, 3, 0, 0);
    board->AddObject(front);
    board->AddObject(a);
    board->AddObject(b);
    board->AddObject(c);
    int32_t dx = 14, dy = 6;
    board->ScrollPixels(&dx, &dy);
    b->SetOffset(99, 99);
    EXPECT_EQ(board->AddObject(b), 1);
    EXPECT_EQ(board->AddObject(nullptr), 0);
    auto order = [&] {
        std::vector<MAPOBJ*> out;
        for (NODEOBJ* e = (NODEOBJ*)board->GetDisplayList().head; e; e = (NODEOBJ*)e->link.next)
            out.push_back(static_cast<MAPOBJ*>(e));
        return out;
    };
    EXPECT_EQ(order(), (std::vector<MAPOBJ*>{a, b, c, front})) << "no second entry for b";
    int32_t ox, oy;
    b->GetOffset(&ox, &oy);
    EXPECT_EQ(ox, -14) << "but it took the board's pixel scroll";
    board->SortObjects();
    EXPECT_EQ(order(), (std::vector<MAPOBJ*>{a, b, c, front}));
    front->SetSquare(1, 1, 0, 0);
    board->SortObjects();
    EXPECT_EQ(order(), (std::vector<MAPOBJ*>{front, a, b, c}));
    for (MAPOBJ* o : {a, b, c, front}) {
        board->GetDisplayList().Remove(o);
        delete o;
    }
}

TEST_F(BoardDrawingTest, AnObjectPlayedOnceIsDeletedInTheFrameItEndsAndNotDrawn) {
    MAPWGRID grid = PlainGrid(30, 30);
    Load(grid, PlainHeader(30, 30));
    OpenAnimPacks();
    board->RedrawTerrain(0);
    MAPOBJ* o = Make(1); // two frames of image 1, colour 201, at (32, 20) in its cell
    o->SetMode(ANIM_MODE_ONCE);
    o->Place(10, 2, 0, 0, 0);
    board->AddObject(o);
    board->AddBusy(2);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(board->Update(0), 1);
        EXPECT_EQ(At(g_Backdrop1, 280 + 32, 220 + 20), 201) << frame;
    }
    EXPECT_EQ(board->Update(0), 1);
    EXPECT_EQ(board->GetDisplayList().Count(), 0u);
    EXPECT_EQ(board->GetBusy(), 1);
    EXPECT_EQ(At(g_Backdrop1, 280 + 32, 220 + 20), 10) << "the terrain, not the object";

    // Removing: an object not listed is not stepped; a listed one at its end is deleted.
    MAPOBJ* loose = Make(1);
    EXPECT_EQ(board->RemoveObject(loose), 0);
    EXPECT_EQ(loose->GetFrame(), -1);
    loose->SetMode(ANIM_MODE_ONCE);
    board->AddObject(loose);
    board->Update(0);
    board->Update(0);
    EXPECT_EQ(board->RemoveObject(loose), 1);
    EXPECT_EQ(board->GetBusy(), 0);
    EXPECT_EQ(board->RemoveObject(nullptr), 0);

    // Drawing switched off: no step and no drawing; a refresh still draws.
    MAPOBJ* kept = Make(3);
    kept->Place(10, 2, 0, 0, 0);
    board->AddObject(kept);
    board->SetEnabled(0);
    FillPicture(g_Backdrop1, 0);
    EXPECT_EQ(board->Update(0), 0);
    EXPECT_EQ(board->RedrawTerrain(0), 0);
    EXPECT_EQ(kept->GetFrame(), -1);
    EXPECT_EQ(At(g_Backdrop1, 100, 100), 0);
    board->Refresh(0);
    EXPECT_EQ(At(g_Backdrop1, 100, 100), 10);
    EXPECT_EQ(kept->GetFrame(), -1);
    board->GetDisplayList().Remove(kept);
    delete kept;
}

// A figure standing on (5, 5) covering the whole screen, seen from origin (0, 8), and one tall
// building on another square: the building shows over the figure only from the squares in front.
TEST_F(BoardDrawingTest, BuildingsInFrontOfAFigureAreDrawnOverIt) {
    IMAGE8 screen = Image(640, 480, BYTES(640 * 480, 222));
    ANIMWRITEENTRY a;
    a.frameCount = 1;
    a.imageIds = {FIX_ANIMS};
    a.records.push_back(AnimPart(0, 0, -280, -20));
    OpenAnimPacks({BuildImageEntry(screen, IMAGE_ENTRY_KEYED)}, {AnimWriteEntry(a)});
    const struct {
        int32_t facing;
        uint32_t x, y;
        bool covers;
    } cases[] = {
        {DIR_UP, 6, 5, true},     {DIR_UP, 5, 6, true},    {DIR_UP, 10, 10, true},
        {DIR_UP, 4, 7, true},     {DIR_UP, 5, 5, false},   {DIR_UP, 4, 4, false},
        {DIR_UP, 4, 5, false},    {DIR_UP, 11, 5, false},  {DIR_RIGHT, 6, 5, false},
        {DIR_RIGHT, 11, 5, true}, {DIR_DOWN, 5, 6, false}, {DIR_LEFT, 6, 5, true},
    };
    for (const auto& c : cases) {
        MAPWGRID grid = PlainGrid(16, 16);
        grid.At(c.x, c.y, 0) = {0, 5, CELL_KIND_BUILDING, 0, 0, 0};
        Load(grid, PlainHeader(16, 16));
        board->SetViewOrigin(0, 8);
        board->RedrawTerrain(0);
        MAPOBJ* figure = Make(FIX_ANIMS);
        figure->Place(5, 5, 0, 0, 8);
        figure->SetFacing(c.facing);
        board->AddObject(figure);
        board->Update(0);
        int32_t cx = ((int32_t)c.x - ((int32_t)c.y - 8)) * 40 - 40;
        int32_t cy = ((int32_t)c.x + ((int32_t)c.y - 8)) * 20 - 20;
        EXPECT_EQ(At(g_Backdrop1, cx + 40, cy + 20), c.covers ? 155 : 222)
            << c.facing << " (" << c.x << ", " << c.y << ")";
        board->GetDisplayList().Remove(figure);
        delete figure;
    }
}

TEST_F(BoardDrawingTest, APictureStampedOnASquareSitsOnItsBottomCorner) {
    MAPWGRID grid = PlainGrid(30, 30);
    // A building in front of the centre square, drawn again over the stamp.
    grid.At(12, 3, 0) = {0, 5, CELL_KIND_BUILDING, 0, 0, 0};
    Load(grid, PlainHeader(30, 30));
    board->RedrawTerrain(0);
    PICTURE* stamp = CreatePicture(20, 10, 77);
    board->DrawPictureOnSquare(stamp, 10, 2, 0);
    PICTURE* t = board->GetTerrain();
    EXPECT_EQ(At(t, 310, 250), 77);
    EXPECT_EQ(At(t, 319, 259), 77);
    EXPECT_EQ(At(t, 320, 250), 155) << "under the building in front";
    EXPECT_EQ(At(t, 309, 250), 10);
    EXPECT_EQ(At(t, 310, 260), 10);
    // Near the corner of the terrain the window is cut at the edge; outside nothing happens.
    board->DrawPictureOnSquare(stamp, 2, 2, 0);
    EXPECT_EQ(At(t, 0, 90), 77);
    board->DrawPictureOnSquare(stamp, 30, 2, 0);
    board->DrawPictureOnSquare(stamp, 2, 2, 1);
    FreePicture(stamp);
}
} // namespace
