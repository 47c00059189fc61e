// Test fixture for the board: the headless backend with a screen and the backdrop the board draws
// into, and small maps written by the data builder with its test element set.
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
#include "tools/map_fixture.h"
#include "tools/map_writer.h"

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
    static int At(PICTURE* p, int x, int y) { return PixelAt(p, x, y); }
    BOARDMAP* board = nullptr;
    RESPACK* images = nullptr;
    RESPACK* anims = nullptr;
};
