// The overview panel on the sample set's pictures over a small board: the seat's panel with
// the portraits at their places and the trimmed mini-map centred on its point, the seat's
// opening animation, the markers' blink and the held button that ends it; and a capture of the
// panel standing over the sample map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/map_walker.h"
#include "board/overview_panel.h"
#include "engine/anim_seq.h"
#include "engine/pcx_image.h"
#include "platform/video.h"
#include "players/player.h"
#include "tests/board/board_fixture.h"
#include "tests/players/start_squares.h"
#include "tests/support/script_pad.h"

namespace {
// Both tables are indexed by seat. The character picks the portrait, picture 619 + character of
// g_Sprite2Pack, so seat 2 with character 6 shows picture 625.
const uint32_t kCharacters[SEAT_COUNT] = {3, 0, 6, 1};
// All four squares lie inside the play area set up below, so trimming the mini-map cuts none of
// their dots.
const int32_t kSquares[SEAT_COUNT][2] = {{12, 6}, {14, 8}, {15, 10}, {11, 7}};
// Top left corners in the panel picture's own coordinates, not the screen's: seats 0 and 1 above,
// 2 and 3 below.
const int kPortraitAt[SEAT_COUNT][2] = {{69, 147}, {329, 147}, {69, 287}, {329, 287}};

// SetUp stops short of seating players. Each test calls SeatPlayers itself, because the capture
// test must first swap the board and seat other characters.
class OverviewPanelTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // A 24 x 16 board whose play area spans squares 9..18 across and 4..12 down.
        MAPWGRID grid = PlainGrid(24, 16);
        for (uint32_t x = 0; x < 24; ++x)
            grid.At(x, 8, 0).flags = CELL_WALKWAY;
        MAPWHEADER header = PlainHeader(24, 16);
        header.regions[0] = {9, 6, 0, 19, 10, 0};
        Load(grid, header);
        // The data folder changes only after Load, which reads the fixture's own map; the packs
        // opened next come from the sample set.
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
        for (auto& [pack, name] : kPacks) {
            *pack = new RESPACK();
            // A failed open leaves SetUp at once and skips the test body, but TearDown still runs
            // and deletes the packs made so far.
            ASSERT_NE((*pack)->Open(name, 1 << 23, 0), 0) << name;
        }
    }
    void TearDown() override {
        // Players are deleted while g_Map and the packs are still set. The loop variable is a
        // reference, so the null lands in g_Players itself and the next test starts with empty
        // seats.
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        g_Map = nullptr;
        for (auto& [pack, name] : kPacks) {
            delete *pack;
            *pack = nullptr;
        }
        BoardTest::TearDown();
    }
    // g_Map is set before any player is created. The portrait sizes are read from the pictures
    // themselves, for Drawn to use later.
    void SeatPlayers() {
        g_Map = board;
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            g_Players[seat] = CreatePlayer(kCharacters[seat], CONTROL_HUMAN, seat);
            const float at[2] = {(float)kSquares[seat][0], (float)kSquares[seat][1]};
            g_Players[seat]->SetPosition(at);
            g_Players[seat]->SetController(&pad);
            PICTURE* portrait = LoadPackPicture(g_Sprite2Pack, 619 + kCharacters[seat]);
            ASSERT_NE(portrait, nullptr);
            portraitSize[seat][0] = portrait->width;
            portraitSize[seat][1] = portrait->height;
            FreePicture(portrait);
        }
    }
    // Runs the panel until it stands, with no button held.
    static void RunUntilStanding(OVERVIEWPANEL& panel) {
        // The frame limit turns a panel that never stands into a failure instead of a hang. The
        // loop stops right after the Run that reaches the standing state, so a test's next Run is
        // the first waiting frame.
        for (int frame = 0; frame < 200 && panel.GetState() != POPUP_STANDING; ++frame)
            ASSERT_EQ(panel.Run(), 0);
        ASSERT_EQ(panel.GetState(), POPUP_STANDING);
    }
    // The panel's pixel over the square's dot on the mini-map.
    static int PanelAtSquare(OVERVIEWPANEL& panel, const int32_t square[2]) {
        // A square takes 4 x 4 pixels of the mini-map, and + 1 steps inside its dot. The trimmed
        // origin is then swapped for the place on the panel: square (14, 8) is map pixel (57, 33),
        // and with source (36, 16) and destination (197, 217) it is panel pixel (218, 234).
        const BLITRECT& r = panel.GetMiniMapRect();
        return At(panel.GetPicture(), r.dx + square[0] * 4 + 1 - r.sx,
                  r.dy + square[1] * 4 + 1 - r.sy);
    }
    // Whether the panel draws a portrait or the mini-map at (x, y) of its picture.
    bool Drawn(OVERVIEWPANEL& panel, int x, int y) const {
        // A portrait counts with its whole rectangle, transparent pixels included, so the
        // comparison with the bare panel skips slightly more than was painted.
        const BLITRECT& r = panel.GetMiniMapRect();
        if (x >= r.dx && x < r.dx + r.w && y >= r.dy && y < r.dy + r.h) return true;
        for (int k = 0; k < SEAT_COUNT; ++k)
            if (x >= kPortraitAt[k][0] && x < kPortraitAt[k][0] + portraitSize[k][0] &&
                y >= kPortraitAt[k][1] && y < kPortraitAt[k][1] + portraitSize[k][1])
                return true;
        return false;
    }
    // How many opaque pixels of the picture, put at (x, y) of the pixels of a wider picture,
    // do not show there.
    static int Hidden(const BYTES& target, int width, PICTURE* picture, int x, int y) {
        BYTES pixels = Pixels(picture);
        // A picture without pixels counts as one hidden, so it cannot pass a check for 0.
        int hidden = pixels.empty() ? 1 : 0;
        for (int py = 0; py < picture->height; ++py)
            for (int px = 0; px < picture->width; ++px) {
                int c = pixels[(size_t)py * picture->width + px];
                if (c != PIC_TRANSPARENT) hidden += target[(size_t)(y + py) * width + x + px] != c;
            }
        return hidden;
    }
    // Reads the same point of the dot as PanelAtSquare, but on the untrimmed map, so the two
    // values can be compared directly.
    static int MapAtSquare(PICTURE* map, const int32_t square[2]) {
        return At(map, square[0] * 4 + 1, square[1] * 4 + 1);
    }

    SCRIPTPAD pad;
    int portraitSize[SEAT_COUNT][2] = {};
    // Holds the addresses of the global pointers, so SetUp and TearDown fill and clear the same
    // packs from one list.
    const std::pair<RESPACK**, const char*> kPacks[6] = {
        {&g_BitmapsPack, "bitmaps.dat"}, {&g_Sprite1Pack, "sprite1.dat"},
        {&g_Sprite2Pack, "sprite2.dat"}, {&g_InterfacePack, "interface.dat"},
        {&g_AnimePack, "anime.dat"},     {&g_ToolsPack, "Tools.dat"}};
};

TEST_F(OverviewPanelTest, EachSeatHasItsPanelAndOpeningAnimation) {
    SeatPlayers();
    const int animations[SEAT_COUNT] = {2, 62, 63, 64};
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        OVERVIEWPANEL panel;
        ASSERT_EQ(panel.Open(g_Players[seat]), 1);
        EXPECT_EQ(panel.GetOwner(), g_Players[seat]);
        EXPECT_EQ(panel.GetController(), &pad);
        PICTURE* page = panel.GetPicture();
        EXPECT_EQ(g_Screen->GetLayerObject(OVERVIEW_PANEL_LAYER), page);
        EXPECT_EQ(page->x, (640 - page->width) / 2 - 58);
        // The panel starts just below the 480 screen rows and rises from there to its landing
        // place.
        EXPECT_EQ(page->y, 480);
        EXPECT_EQ(page->kind, PIC_COLORKEY);
        EXPECT_EQ(panel.GetLandingY(), (480 - page->height) / 2);

        // Away from the portraits and the mini-map the panel is the seat's own picture.
        PICTURE* own = LoadPcxPicture(g_BitmapsPack, 136 + (int)seat);
        // The remainder is taken before the addition, so seat 3 is compared with picture 136, seat
        // 0's.
        PICTURE* other = LoadPcxPicture(g_BitmapsPack, 136 + (int)(seat + 1) % SEAT_COUNT);
        BYTES mine = Pixels(page), expected = Pixels(own), elsewhere = Pixels(other);
        FreePicture(own);
        FreePicture(other);
        ASSERT_EQ(mine.size(), expected.size());
        // No pixel may differ from the seat's own picture. That would prove little if the seats'
        // pictures were alike, so some pixels must also differ from the next seat's.
        size_t differ = 0, foreign = 0;
        for (int y = 0; y < page->height; ++y)
            for (int x = 0; x < page->width; ++x) {
                if (Drawn(panel, x, y)) continue;
                size_t i = (size_t)y * page->width + x;
                differ += mine[i] != expected[i];
                foreign += mine[i] != elsewhere[i];
            }
        EXPECT_EQ(differ, 0u) << "seat " << seat;
        EXPECT_GT(foreign, 0u) << "another seat's panel looks the same";

        // The same getter returns pictures and animations, so the type is named here and not
        // checked at run time. A null passes through both casts and is caught below.
        auto* anim = static_cast<ANIMSEQ*>(
            static_cast<NODEOBJ*>(g_Screen->GetLayerObject(OVERVIEW_ANIM_LAYER)));
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->GetAnimIndex(), (uint32_t)animations[seat]);
        EXPECT_EQ(anim->GetMode(), ANIM_MODE_HOLD);
        int32_t x, y;
        anim->GetPosition(&x, &y);
        EXPECT_EQ(x, 46);
        EXPECT_EQ(y, 0);
        // Compared for equality, not by mask: one extra flag on the layer fails too.
        EXPECT_EQ(g_Screen->GetLayerFlags(OVERVIEW_ANIM_LAYER), LAYER_SPRITE | LAYER_VISIBLE)
            << "drawn, stepped only by the panel";
        panel.Close();
        EXPECT_EQ(g_Screen->GetLayerObject(OVERVIEW_PANEL_LAYER), nullptr);
        EXPECT_EQ(g_Screen->GetLayerObject(OVERVIEW_ANIM_LAYER), nullptr);
    }
}

TEST_F(OverviewPanelTest, PortraitsAndTheTrimmedMiniMapSitAtTheirPoints) {
    SeatPlayers();
    OVERVIEWPANEL panel;
    ASSERT_EQ(panel.Open(g_Players[2]), 1);
    BYTES page = Pixels(panel.GetPicture());
    for (int k = 0; k < SEAT_COUNT; ++k) {
        PICTURE* portrait = LoadPackPicture(g_Sprite2Pack, 619 + kCharacters[k]);
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(
            Hidden(page, panel.GetPicture()->width, portrait, kPortraitAt[k][0], kPortraitAt[k][1]),
            0)
            << "seat " << k << "'s portrait";
        FreePicture(portrait);
    }

    // The 96 x 64 mini-map trimmed to its dots (squares 9..18 by 4..12), centred on (216, 234).
    const BLITRECT& r = panel.GetMiniMapRect();
    // Both maps cover the whole board, 24 * 4 by 16 * 4 pixels; index 1 has the markers, index 0
    // is plain.
    EXPECT_EQ(panel.GetMiniMap(1)->width, 96);
    EXPECT_EQ(panel.GetMiniMap(0)->height, 64);
    // Column 9 starts at 9 * 4 = 36 and row 4 at 4 * 4 = 16. Ten columns and nine rows take 40 and
    // 36 pixels, less the one-pixel gap after the last dot: 39 and 35.
    EXPECT_EQ(r.sx, 36);
    EXPECT_EQ(r.sy, 16);
    EXPECT_EQ(r.w, 39);
    EXPECT_EQ(r.h, 35);
    EXPECT_EQ(r.dx, 216 - 39 / 2);
    EXPECT_EQ(r.dy, 234 - 35 / 2);
    // The panel opens with the markers shown, and its backup holds them.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_EQ(PanelAtSquare(panel, kSquares[seat]),
                  MapAtSquare(panel.GetMiniMap(1), kSquares[seat]));
    // If the backup had been taken before the mini-map was drawn, restoring it would wipe the
    // marker.
    RestorePictureFromBackup(panel.GetPicture());
    EXPECT_EQ(PanelAtSquare(panel, kSquares[2]), MapAtSquare(panel.GetMiniMap(1), kSquares[2]));
}

TEST_F(OverviewPanelTest, MarkersBlinkTwoFramesOnAndTwoOffUntilAButtonIsHeld) {
    SeatPlayers();
    OVERVIEWPANEL panel;
    ASSERT_EQ(panel.Open(g_Players[1]), 1);
    RunUntilStanding(panel);
    const int marker = MapAtSquare(panel.GetMiniMap(1), kSquares[1]);
    const int plain = MapAtSquare(panel.GetMiniMap(0), kSquares[1]);
    // With equal colours the blink could not be seen and the loop below would prove nothing.
    ASSERT_NE(marker, plain);
    const bool shown[6] = {true, true, false, false, true, true};
    for (int frame = 0; frame < 6; ++frame) {
        ASSERT_EQ(panel.Run(), 0);
        EXPECT_EQ(PanelAtSquare(panel, kSquares[1]), shown[frame] ? marker : plain) << frame;
    }
    // Six waiting frames are one cycle of four and two more, so the next blink step would hide the
    // markers.
    EXPECT_EQ(panel.GetBlinkStep(), 2u);
    pad.Set(0, PAD_BUTTON2);
    EXPECT_EQ(panel.Run(), 0);
    EXPECT_EQ(panel.GetState(), POPUP_LEAVING);
    EXPECT_EQ(panel.GetBlinkStep(), 2u) << "no blink step on the frame that ends it";
    // Still the marker's colour, although the pending step would have hidden it: the button is
    // handled before any blink drawing.
    EXPECT_EQ(PanelAtSquare(panel, kSquares[1]), marker);
    int frames = 0;
    while (!panel.Run() && frames < 100)
        ++frames;
    EXPECT_LT(frames, 100);
}

TEST_F(OverviewPanelTest, AButtonHeldOnTheFirstWaitingFrameEndsItWithoutABlink) {
    SeatPlayers();
    OVERVIEWPANEL panel;
    ASSERT_EQ(panel.Open(g_Players[0]), 1);
    RunUntilStanding(panel);
    // A direction held along with the button does not stop it from counting.
    pad.Set(PAD_LEFT, PAD_BUTTON1);
    EXPECT_EQ(panel.Run(), 0);
    EXPECT_EQ(panel.GetState(), POPUP_LEAVING);
    EXPECT_EQ(panel.GetBlinkStep(), 0u);
}

TEST_F(OverviewPanelTest, WithoutBoardOrPictureThePanelStillEndsCleanly) {
    SeatPlayers();
    g_Map = nullptr; // no mini-map: the panel shows the portraits only
    OVERVIEWPANEL bare;
    ASSERT_EQ(bare.Open(g_Players[3]), 1);
    EXPECT_EQ(bare.GetMiniMap(1), nullptr);
    RunUntilStanding(bare);
    // A waiting frame with no mini-map to blink must simply pass.
    EXPECT_EQ(bare.Run(), 0);
    pad.Set(0, PAD_BUTTON1);
    EXPECT_EQ(bare.Run(), 0);
    EXPECT_EQ(bare.GetState(), POPUP_LEAVING);

    RESPACK* bitmaps = g_BitmapsPack;
    // Only EXPECT checks follow until the pack is put back, so no early return can skip that, and
    // TearDown still finds the pack to delete.
    g_BitmapsPack = nullptr;
    OVERVIEWPANEL missing;
    EXPECT_EQ(missing.Open(g_Players[3]), 0);
    EXPECT_EQ(missing.GetPicture(), nullptr);
    // A panel that failed to open reports its end at once, so a loop waiting on Run stops.
    EXPECT_EQ(missing.Run(), 1);
    g_BitmapsPack = bitmaps;
}

TEST_F(OverviewPanelTest, CaptureOfThePanelOverTheSampleMap) {
    delete board;
    board = OpenMapBoard("map0000.dat");
    ASSERT_NE(board, nullptr);
    g_Screen->SetLayer(0, g_Backdrop1, 0);
    g_Screen->StorePalette((const PALETTE*)board->GetPalette());
    g_Map = board;
    const uint32_t characters[SEAT_COUNT] = {0, 2, 4, 6};
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        SeatOnStartSquare(board, seat, characters[seat], CONTROL_HUMAN)->SetController(&pad);
    // The view moves to the seat whose panel opens below before the terrain is redrawn for it.
    g_Players[1]->GetWalker()->CenterViewOnSquare();
    board->RedrawTerrain(0);

    OVERVIEWPANEL* panel = new OVERVIEWPANEL();
    ASSERT_EQ(panel->Open(g_Players[1]), 1);
    // The board and the panel step before Present, so the last frame shows both in their final
    // state.
    for (int frame = 0; frame < 80; ++frame) {
        board->Update(0);
        ASSERT_EQ(panel->Run(), 0);
        g_Screen->Present();
    }
    EXPECT_EQ(panel->GetState(), POPUP_STANDING);
    const std::string png = dir_ + "/overview.png";
    ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                              PlatHeadlessLastPalette()));
    printf("capture: %s\n", png.c_str());
    // The panel stands at its landing place: its pixels are on the screen there.
    const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();
    PICTURE* page = panel->GetPicture();
    EXPECT_NEAR(page->y, panel->GetLandingY(), 1)
        << "the rise's float steps may end a pixel higher";
    // Uses the page's actual place, which may be a pixel off the landing place. No Run has
    // followed the last Present, so picture and screen hold the same blink state.
    EXPECT_EQ(Hidden(frame, 640, page, page->x, page->y), 0);
    panel->Close();
    delete panel;
}
} // namespace
