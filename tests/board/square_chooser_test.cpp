// The square chooser on a small board: the square under the cursor, pad moves and the edge
// scrolls, button 2's repeated scrolling, confirming and refusing with their sounds, the mouse
// pointer at an edge, the opening and closing cursor, and the picking of a square and layer
// under a point.
#include <gtest/gtest.h>

#include "engine/controller.h"
#include "engine/sound.h"
#include "platform/audio_headless.h"
#include "platform/cursor.h"
#include "tests/board/board_fixture.h"
#include "tests/support/script_pad.h"
#include "tools/wave_writer.h"

namespace {
class ChooserTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        MAPWGRID grid = PlainGrid(60, 40);
        grid.originX = 20;
        grid.originY = 10;
        MAPWHEADER header = PlainHeader(60, 40);
        header.regions[0] = {0, 0, 0, 59, 20, 0};
        Load(grid, header);
        // The cursor: three frames, the last ending the opening and closing animations.
        std::vector<BYTES> anims(6, FixtureElements().anims[2]);
        WritePack("interface.dat", anims);
        WritePack("sprite1.dat", FixtureElements().animImages);
        g_InterfacePack = new RESPACK();
        g_Sprite1Pack = new RESPACK();
        ASSERT_NE(g_InterfacePack->Open("interface.dat", 65536, 0), 0);
        ASSERT_NE(g_Sprite1Pack->Open("sprite1.dat", 65536, 0), 0);
        // Sound effects 73 and 75 told apart by their lengths.
        std::vector<BYTES> effects(80, BuildWaveImage(PcmFormat(1, 8000, 8), BYTES(8, 1)));
        effects[73] = BuildWaveImage(PcmFormat(1, 8000, 8), BYTES(73, 1));
        effects[75] = BuildWaveImage(PcmFormat(1, 8000, 8), BYTES(75, 1));
        OpenSoundEffects(effects, &sound);
    }
    void TearDown() override {
        board->ChooseSquare(&pad, &x, &y, 2, nullptr, 0);
        for (int i = 0; i < 10 && !board->ChooseSquare(&pad, &x, &y, 0, nullptr, 0); ++i)
            g_Screen->Present();
        g_Sound = nullptr;
        delete sound;
        delete g_InterfacePack;
        delete g_Sprite1Pack;
        g_InterfacePack = g_Sprite1Pack = nullptr;
        BoardTest::TearDown();
    }
    // Begins and steps the screen until the opening has played.
    void Open(SQUAREACCEPT accept = nullptr) {
        board->ChooseSquare(&pad, &x, &y, 1, accept, 0);
        for (int i = 0; i < 10; ++i) {
            g_Screen->Present();
            board->ChooseSquare(&pad, &x, &y, 0, accept, 0);
        }
    }
    int Frame(uint32_t dirs, uint32_t buttons, SQUAREACCEPT accept = nullptr) {
        pad.Set(dirs, buttons);
        return board->ChooseSquare(&pad, &x, &y, 0, accept, 0);
    }
    // The effects started since the last call: 73, 75, or 0 for any other.
    std::vector<uint32_t> Sounds() {
        std::vector<uint32_t> out;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents()) {
            if (e.kind != PLAT_AUDIO_EV_PLAY) continue;
            uint32_t n = 0;
            for (uint32_t effect : {73u, 75u}) {
                BYTES samples(effect, 1);
                if (PlatAudioHash(samples.data(), effect) == e.hash) n = effect;
            }
            out.push_back(n);
        }
        PlatHeadlessClearAudioEvents();
        return out;
    }
    void Origin(int32_t* ox, int32_t* oy) { board->GetViewOrigin(ox, oy); }
    SCRIPTPAD pad;
    SOUNDOBJ* sound = nullptr;
    int32_t x = -99, y = -99;
};

TEST_F(ChooserTest, TheSquareUnderTheCursorCountsNegativeQuotientsDown) {
    Open();
    int32_t cx, cy, fx, fy;
    BOARDMAP::GetChooserState(&cx, &cy, &fx, &fy);
    EXPECT_EQ(fx, 10);
    EXPECT_EQ(fy, 2);
    int32_t px, py;
    BOARDMAP::GetChooserCursor()->GetPosition(&px, &py);
    EXPECT_EQ(px, 280);
    EXPECT_EQ(py, 220);
    // Walk the cursor to (0, 0), then right along the top edge.
    for (int i = 0; i < 24; ++i)
        Frame(PAD_UP, 0);
    for (int i = 0; i < 32; ++i)
        Frame(PAD_LEFT, 0);
    const struct {
        int32_t cx, fx, fy;
    } cases[] = {{0, 0, 0}, {40, 1, 0}, {50, 1, -1}, {120, 2, -2}};
    int32_t at = 0;
    for (const auto& c : cases) {
        for (; at < c.cx; at += 10)
            Frame(PAD_RIGHT, 0);
        Frame(0, 0);
        BOARDMAP::GetChooserState(&cx, &cy, &fx, &fy);
        EXPECT_EQ(cx, c.cx);
        EXPECT_EQ(cy, 0);
        EXPECT_EQ(fx, c.fx) << c.cx;
        EXPECT_EQ(fy, c.fy) << c.cx;
    }
}

TEST_F(ChooserTest, PadMovesScrollAtTheEdgeAndButtonsStopThem) {
    Open();
    int32_t ox, oy, cx, cy, fx, fy;
    for (int i = 0; i < 24; ++i)
        Frame(PAD_UP, 0);
    Origin(&ox, &oy);
    EXPECT_EQ(Frame(PAD_UP, 0), 0) << "at the top edge the view scrolls up";
    int32_t nx, ny;
    Origin(&nx, &ny);
    EXPECT_EQ(nx, ox - 1);
    EXPECT_EQ(ny, oy - 1);
    // A held button stops moves; button 1 newly pressed with a direction confirms in place.
    BOARDMAP::GetChooserState(&cx, &cy, &fx, &fy);
    Frame(0, 0);
    Frame(PAD_DOWN, PAD_BUTTON2);
    Frame(PAD_DOWN, PAD_BUTTON2);
    int32_t cx2, cy2;
    BOARDMAP::GetChooserState(&cx2, &cy2, &fx, &fy);
    EXPECT_EQ(cy2, cy);
    Frame(0, 0);
    EXPECT_EQ(Frame(PAD_DOWN, PAD_BUTTON1), 1);
    Origin(&ox, &oy);
    EXPECT_EQ(x, ox + fx);
    EXPECT_EQ(y, oy + fy);
    EXPECT_EQ(Sounds(), std::vector<uint32_t>{73});
    Frame(0, 0);
    EXPECT_EQ(Frame(0, PAD_BUTTON1 | PAD_BUTTON2), 0) << "two buttons confirm nothing";
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(ChooserTest, ButtonTwoScrollsAfterTwentyFramesAndThenEveryFifth) {
    Open();
    int32_t ox0, oy0;
    Origin(&ox0, &oy0);
    std::vector<int> scrolls;
    Frame(PAD_RIGHT, 0); // the press: a move, and the repeat count set
    for (int frame = 1; frame <= 32; ++frame) {
        int32_t before, oy;
        Origin(&before, &oy);
        Frame(PAD_RIGHT, PAD_BUTTON2);
        int32_t after;
        Origin(&after, &oy);
        if (after != before) scrolls.push_back(frame);
    }
    // The count runs down to 0 in the frame that scrolls, then starts again from 4.
    EXPECT_EQ(scrolls, (std::vector<int>{20, 24, 28, 32}));
}

int AcceptEven(int32_t x, int32_t, uintptr_t) {
    return x % 2 == 0;
}

TEST_F(ChooserTest, ARefusedSquarePlaysItsSoundAndShowsTheRedDiamond) {
    Open(AcceptEven);
    // The start square (30, 12) is accepted: the green marker shows.
    PICTURE* green = nullptr;
    for (int i = 0; i < 40 && !green; ++i)
        if (g_Screen->GetLayerObject(i) && !(g_Screen->GetLayerFlags(i) & LAYER_SPRITE))
            green = (PICTURE*)g_Screen->GetLayerObject(i);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->x, 280);
    EXPECT_EQ(green->y, 220);
    for (int i = 0; i < 4; ++i)
        Frame(PAD_RIGHT, 0, AcceptEven); // 40 pixels right: one square along x
    Frame(0, 0, AcceptEven);
    EXPECT_EQ(Frame(0, PAD_BUTTON1, AcceptEven), 0);
    EXPECT_EQ(Sounds(), std::vector<uint32_t>{75});
}

TEST_F(ChooserTest, ThePointerAtTheRightEdgeScrollsRightEveryFrame) {
    MOUSECONTROLLER mouse(0);
    board->ChooseSquare(&mouse, &x, &y, 1, nullptr, 0);
    EXPECT_EQ(mouse.IsPointer(), 1u);
    for (int i = 0; i < 10; ++i) {
        g_Screen->Present();
        board->ChooseSquare(&mouse, &x, &y, 0, nullptr, 0);
    }
    PlatCursorMoved(639, 200);
    mouse.Poll();
    int32_t ox, oy;
    Origin(&ox, &oy);
    board->ChooseSquare(&mouse, &x, &y, 0, nullptr, 0);
    board->ChooseSquare(&mouse, &x, &y, 0, nullptr, 0);
    int32_t nx, ny;
    Origin(&nx, &ny);
    EXPECT_EQ(nx, ox + 2);
    EXPECT_EQ(ny, oy - 2);
    board->ChooseSquare(&mouse, &x, &y, 2, nullptr, 0);
    EXPECT_EQ(mouse.IsPointer(), 0u);
    for (int i = 0; i < 10 && !board->ChooseSquare(&mouse, &x, &y, 0, nullptr, 0); ++i)
        g_Screen->Present();
    EXPECT_EQ(BOARDMAP::GetChooserCursor(), nullptr) << "closed";
}

TEST_F(ChooserTest, AnOpeningThatNeverEndsIsTakenAsEndedAfter450Frames) {
    delete g_InterfacePack;
    g_InterfacePack = new RESPACK(); // no cursor animations at all
    board->ChooseSquare(&pad, &x, &y, 1, nullptr, 0);
    for (int i = 0; i < 449; ++i)
        board->ChooseSquare(&pad, &x, &y, 0, nullptr, 0);
    int32_t cx, cy, fx, fy;
    Frame(PAD_RIGHT, 0); // the 450th frame ends the opening and reads no input
    BOARDMAP::GetChooserState(&cx, &cy, &fx, &fy);
    EXPECT_EQ(cx, 320);
    Frame(PAD_RIGHT, 0);
    BOARDMAP::GetChooserState(&cx, &cy, &fx, &fy);
    EXPECT_EQ(cx, 330) << "choosing";
}

TEST_F(ChooserTest, PickingUnderAPointFindsTheHighestWalkway) {
    MAPWGRID grid = PlainGrid(30, 30, 3);
    grid.originX = 0;
    grid.originY = 0;
    grid.At(10, 2, 0).flags = CELL_WALKWAY;
    grid.At(11, 3, 2).flags = CELL_WALKWAY; // two layers up, one square down the diagonal
    Load(grid, PlainHeader(30, 30));
    int32_t px, py, layer;
    ASSERT_EQ(board->PickSquareAt(&px, &py, &layer, 320, 240), 1);
    EXPECT_EQ(layer, 2);
    EXPECT_EQ(px, 11);
    EXPECT_EQ(py, 3);
    EXPECT_EQ(board->PickSquareAt(&px, &py, &layer, 40, 240), 0);
    EXPECT_EQ(layer, 0);
}
} // namespace
