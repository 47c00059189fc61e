// Test fixture for the board: the headless backend with a screen and the backdrop the board draws
// into, and small maps written by the data builder. Tile n is an 80 x 60 diamond of colour
// 10 + n, overlay i a keyed 8 x 8 square of colour 100 + i, building n an 80-wide block of
// colour 150 + n and height 40 + 10 n, and cell animation n has n + 1 frames of image n.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/pack_file.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "tests/engine/pack_fixture.h"
#include "tests/engine/screen_fixture.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/map_writer.h"

enum : int {
    FIX_TILES = 8,
    FIX_OVERLAYS = 9,
    FIX_BUILDINGS = 6,
    FIX_ANIMS = 4,
};

inline IMAGE8 Diamond(uint8_t colour) {
    IMAGE8 image = Image(80, 60, BYTES(80 * 60, 255));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            int dx = 2 * x - 79, dy = 2 * y - 39;
            if ((dx < 0 ? -dx : dx) * 20 + (dy < 0 ? -dy : dy) * 40 <= 80 * 20)
                image.pixels[(size_t)y * 80 + x] = colour;
        }
    return image;
}

inline MAPWELEMENTS FixtureElements() {
    MAPWELEMENTS e;
    for (int n = 0; n < FIX_TILES; ++n)
        e.tiles.push_back(BuildImageEntry(Diamond((uint8_t)(10 + n)), IMAGE_ENTRY_RLE));
    for (int i = 0; i < FIX_OVERLAYS; ++i)
        e.overlays.push_back(
            BuildImageEntry(Image(8, 8, BYTES(64, (uint8_t)(100 + i))), IMAGE_ENTRY_KEYED));
    for (int n = 0; n < FIX_BUILDINGS; ++n) {
        int h = 40 + 10 * n;
        e.buildings.push_back(BuildImageEntry(
            Image(80, h, BYTES((size_t)80 * h, (uint8_t)(150 + n))), IMAGE_ENTRY_RLE));
    }
    for (int n = 0; n < FIX_ANIMS; ++n) {
        e.animImages.push_back(
            BuildImageEntry(Image(16, 16, BYTES(256, (uint8_t)(200 + n))), IMAGE_ENTRY_KEYED));
        ANIMWRITEENTRY a;
        a.frameCount = (uint32_t)n + 1;
        a.imageIds = {(uint32_t)n};
        for (uint16_t f = 0; f < a.frameCount; ++f)
            a.records.push_back(AnimPart(f, 0, 32, 20));
        e.anims.push_back(AnimWriteEntry(a));
    }
    e.palette.resize(768);
    for (size_t i = 0; i < 768; ++i)
        e.palette[i] = (uint8_t)(i % 64);
    return e;
}

// A grid of plain cells: tile 0, no price, square kind 0.
inline MAPWGRID PlainGrid(uint32_t w, uint32_t h, uint32_t layers = 1) {
    MAPWGRID g;
    g.width = w;
    g.height = h;
    g.layers = layers;
    g.cells.assign((size_t)w * h * layers, MAPWCELL{});
    return g;
}

inline MAPWHEADER PlainHeader(uint32_t w, uint32_t h) {
    MAPWHEADER header;
    header.regions[0] = {0, 0, 0, w - 1, h - 1, 0};
    return header;
}

class BoardTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        g_FullScreen = 0;
        g_Screen = new SCREENOBJ();
        ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
        g_ScreenWidth = 640;
        g_ScreenHeight = 480;
        g_Backdrop1 = CreatePicture(640, 480, 0);
        g_Backdrop1->kind = PIC_OPAQUE;
    }
    void TearDown() override {
        delete board;
        board = nullptr;
        delete anims;
        delete images;
        FreePicture(g_Backdrop1);
        g_Backdrop1 = nullptr;
        delete g_Screen;
        g_Screen = nullptr;
        g_FullScreen = 1;
        EXPECT_EQ(PlatSurfaceCount(), 0) << "a picture was not freed";
    }
    // Writes map 0 and element set 0 and builds the board from them.
    BOARDMAP* Load(const MAPWGRID& grid, const MAPWHEADER& header,
                   const std::vector<MAPWSHOP>& shops = {},
                   const MAPWELEMENTS& elements = FixtureElements()) {
        Write("map0000.dat", BuildMapPack(grid, BYTES{}, header, shops));
        Write("mapElem0000.dat", BuildMapElements(elements));
        return Reload();
    }
    BOARDMAP* Reload() {
        delete board;
        PACKFILE* pack = PackOpen("map0000.dat");
        board = new BOARDMAP(pack);
        PackClose(pack);
        return board;
    }
    // The fixture's cell animations as packs of their own, with `extra` entries after them.
    void OpenAnimPacks(const std::vector<BYTES>& extraImages = {},
                       const std::vector<BYTES>& extraAnims = {}) {
        MAPWELEMENTS e = FixtureElements();
        e.animImages.insert(e.animImages.end(), extraImages.begin(), extraImages.end());
        e.anims.insert(e.anims.end(), extraAnims.begin(), extraAnims.end());
        WritePack("images.dat", e.animImages);
        WritePack("anims.dat", e.anims);
        images = new RESPACK();
        anims = new RESPACK();
        ASSERT_NE(images->Open("images.dat", 1 << 21, 0), 0);
        ASSERT_NE(anims->Open("anims.dat", 65536, 0), 0);
    }
    MAPOBJ* Make(uint32_t anim) { return new MAPOBJ(anims, images, anim, g_Backdrop1, 3); }
    static int At(PICTURE* p, int x, int y) {
        BYTES pixels = Pixels(p);
        return pixels.empty() ? -1 : pixels[(size_t)y * p->width + x];
    }
    BOARDMAP* board = nullptr;
    RESPACK* images = nullptr;
    RESPACK* anims = nullptr;
};
