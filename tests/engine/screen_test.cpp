// The screen: layer slots and their flags, drawing in slot order, sprites advanced before or
// after drawing, presenting in full screen and in a window, the palette and the dirty cells.
#include "tests/engine/screen_fixture.h"

#include <string>

namespace {
// A fake sprite that records what the screen asks of it and draws its frame number.
struct FakeSprite {
    // Set by the screen through FakeSetTarget; borrowed, not owned.
    PICTURE* target = nullptr;
    int frame = 0;
    // Shared by several sprites, so that the order of their calls can be read from one string.
    std::string* log = nullptr;
    char name = 'a';
};

void FakeSetTarget(void* s, PICTURE* target) {
    ((FakeSprite*)s)->target = target;
}
// Logs the name and "+", after moving to the next frame; a draw that follows shows the new number.
void FakeAdvance(void* s) {
    FakeSprite* f = (FakeSprite*)s;
    ++f->frame;
    *f->log += std::string(1, f->name) + "+";
}
// Logs the name and the frame number. A "?" follows if the argument is not 1, which would break
// the expected string, so the argument is tested too.
void FakeBuild(void* s, int argument) {
    FakeSprite* f = (FakeSprite*)s;
    *f->log += f->name;
    *f->log += std::to_string(f->frame);
    if (argument != 1) *f->log += '?';
}
const LAYERSPRITEOPS kFakeOps = {FakeSetTarget, FakeAdvance, FakeBuild};

// Counted outside any object because the poll hook takes no arguments; a test that uses it sets it
// to 0 first.
int s_polls = 0;
void CountPoll() {
    ++s_polls;
}

TEST_F(ScreenTest, SlotsFillInOrderAndFreeSlotsAreReused) {
    MakeScreen();
    // Just the addresses matter: nothing is presented in this test, so the slots may point at
    // plain integers.
    int objects[41];
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(g_Screen->SetLayer(-1, &objects[i], 0), 1);
    // The fixture asks Init for 40 slots, so the 41st object is refused.
    EXPECT_EQ(g_Screen->SetLayer(-1, &objects[40], 0), 0);
    EXPECT_EQ(g_Screen->FindLayer(&objects[40]), -1);
    EXPECT_EQ(g_Screen->RemoveObject(&objects[7]), 1);
    EXPECT_EQ(g_Screen->RemoveObject(&objects[7]), 0);
    EXPECT_EQ(g_Screen->RemoveObject(nullptr), 0);
    EXPECT_EQ(g_Screen->SetLayer(-1, &objects[40], 0), 1);
    // Slot 7 is the one freed above, and -1 asks for the first free slot.
    EXPECT_EQ(g_Screen->FindLayer(&objects[40]), 7);
    EXPECT_EQ(g_Screen->GetLayerObject(40), nullptr);
    EXPECT_EQ(g_Screen->GetLayerObject(-1), nullptr);

    // A given slot is overwritten even when in use: objects[38] gives way, and objects[0] now
    // stands in two slots.
    EXPECT_EQ(g_Screen->SetLayer(38, &objects[0], 0), 1);
    EXPECT_EQ(g_Screen->GetLayerFlags(38), LAYER_VISIBLE);
    EXPECT_EQ(g_Screen->SetLayer(38, &objects[0], 0xC0), 1);
    // The flags are replaced and the visible bit is added: 0xC0 becomes 0xC1.
    EXPECT_EQ(g_Screen->GetLayerFlags(38), 0xC1);
    EXPECT_EQ(g_Screen->RemoveObject(&objects[0]), 1); // slot 0 and slot 38
    EXPECT_EQ(g_Screen->GetLayerObject(0), nullptr);
    EXPECT_EQ(g_Screen->GetLayerObject(38), nullptr);

    g_Screen->AddLayerFrom(30, &objects[1], 0x80);
    EXPECT_EQ(g_Screen->FindLayer(&objects[1]), 1); // its first slot
    // The search starts at 30, and slots 30 to 37 are taken, so 38 is the first free one. Slot 0
    // is free too but lies before the start.
    EXPECT_EQ(g_Screen->GetLayerObject(38), &objects[1]);
    g_Screen->MarkSpriteLayer(0, 1); // marks even a free slot, as callers expect nothing else
    EXPECT_EQ(g_Screen->GetLayerFlags(0), LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
    g_Screen->MarkSpriteObject(&objects[2], 1);
    EXPECT_EQ(g_Screen->GetLayerFlags(2), LAYER_VISIBLE | LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
    EXPECT_EQ(g_Screen->ClearLayer(2), 1);
    EXPECT_EQ(g_Screen->ClearLayer(40), 0);
}

TEST_F(ScreenTest, PresentDrawsVisibleSlotsInOrderAndShowsTheFrame) {
    MakeScreen();
    PICTURE* bottom = CreatePicture(640, 480, 1);
    PICTURE* box = CreatePicture(10, 10, 2);
    PICTURE* top = CreatePicture(4, 4, 3);
    box->x = 100;
    box->y = 50;
    top->x = 104;
    top->y = 54;
    // The slots are filled from the top down, so a screen that drew in order of insertion would
    // put the bottom picture over the others.
    g_Screen->SetLayer(5, top, 0);
    g_Screen->SetLayer(2, box, 0);
    g_Screen->SetLayer(0, bottom, 0);
    EXPECT_EQ(g_Screen->Present(), 1);
    const BYTES& frame = PlatHeadlessLastFrame();
    EXPECT_EQ(PlatHeadlessFramesPresented(), 1u);
    EXPECT_EQ(frame[0], 1);
    EXPECT_EQ(frame[50 * 640 + 100], 2);
    // The top picture starts at (104, 54), inside the 10 by 10 box at (100, 50), so this pixel
    // tells which of the two was drawn last.
    EXPECT_EQ(frame[54 * 640 + 104], 3);

    // A hidden slot keeps its place in the order and is not drawn.
    g_Screen->ShowObject(top, 0);
    g_Screen->Present();
    EXPECT_EQ(PlatHeadlessLastFrame()[54 * 640 + 104], 2);
    g_Screen->ShowObject(top, 1);
    g_Screen->Present();
    EXPECT_EQ(PlatHeadlessLastFrame()[54 * 640 + 104], 3);
    // The slots hold plain pointers, so each picture leaves the screen before it is freed.
    g_Screen->RemoveObject(top);
    g_Screen->RemoveObject(box);
    g_Screen->RemoveObject(bottom);
    for (PICTURE* p : {bottom, box, top})
        FreePicture(p);
}

TEST_F(ScreenTest, SpritesAdvanceBeforeOrAfterDrawingByTheirFlags) {
    MakeScreen();
    SetLayerSpriteOps(&kFakeOps);
    SetPresentPollHook(CountPoll);
    s_polls = 0;
    std::string log;
    FakeSprite a, b, c;
    a.log = b.log = c.log = &log;
    a.name = 'a';
    b.name = 'b';
    c.name = 'c';
    g_Screen->SetLayer(3, &a, 0xC0);
    g_Screen->SetLayer(4, &b, 0xA0);
    g_Screen->SetLayer(5, &c, 0x80);
    g_Screen->Present();
    // 0xC0 advances first, so a draws frame 1; 0xA0 draws frame 0 and then advances; 0x80 draws
    // frame 0 and does not advance.
    EXPECT_EQ(log, "a+a1b0b+c0");
    EXPECT_EQ(a.target, g_Screen->GetScreenPicture());

    // With rendering off the layers are left alone, but the frame is shown and polled.
    log.clear();
    g_Screen->EnableRender(0);
    g_Screen->Present();
    EXPECT_EQ(log, "");
    // One poll for each Present, the one with rendering off included.
    EXPECT_EQ(s_polls, 2);
    EXPECT_EQ(PlatHeadlessFramesPresented(), 2u);
    // Both hooks outlive the screen object, so they are cleared for the tests that follow.
    SetLayerSpriteOps(nullptr);
    SetPresentPollHook(nullptr);
}

TEST_F(ScreenTest, PaletteIsStoredTimesFourAndReadBackInBothModes) {
    for (int full = 1; full >= 0; --full) {
        MakeScreen(full);
        PALETTE pal = {};
        // Three values make a colour, so 15 to 17 are the red, green and blue of colour 5, the one
        // the picture is filled with.
        pal.v[15] = 63;
        pal.v[16] = 0;
        pal.v[17] = 17;
        g_Screen->StorePalette(&pal);
        PALETTE back = {};
        g_Screen->GetPalette(&back);
        EXPECT_EQ(back.v[15], 63);
        EXPECT_EQ(back.v[17], 17);
        PICTURE* p = CreatePicture(640, 480, 5);
        g_Screen->SetLayer(0, p, 0);
        g_Screen->Present();
        EXPECT_EQ(PlatHeadlessLastFrame()[1000], 5);
        // 63 * 4 = 252, and blue 17 * 4 = 68; GetPalette gives back the values before scaling.
        EXPECT_EQ(PlatHeadlessLastPalette()[5].r, 252);
        EXPECT_EQ(PlatHeadlessLastPalette()[5].b, 68);
        g_Screen->RestorePalette();
        g_Screen->RemoveObject(p);
        FreePicture(p);
        // MakeScreen overwrites g_Screen without deleting it, so each round has to release its
        // own.
        delete g_Screen;
        g_Screen = nullptr;
    }
}

// A palette that cannot be made at start-up is made by a later store, or in a window by the
// realising of its palette; until then the screen shows without one.
TEST_F(ScreenTest, APaletteThatCouldNotBeMadeIsMadeAgainLater) {
    struct PALETTECASE {
        int fullScreen;
        int failures; // palette creations that fail, Init's first
        bool restore; // the window is asked to realise its palette after the store
    };
    // In the last case both Init's palette and the one tried by StorePalette fail, which leaves
    // RestorePalette to make it. In the first two, StorePalette's own attempt succeeds.
    const PALETTECASE cases[] = {{1, 1, false}, {0, 1, false}, {0, 2, true}};
    for (const PALETTECASE& c : cases) {
        SCOPED_TRACE(c.fullScreen * 10 + c.failures);
        // The failures are set up before MakeScreen because Init uses up the first.
        PlatHeadlessInjectPaletteFailure(c.failures);
        MakeScreen(c.fullScreen);
        PALETTE pal = {};
        pal.v[15] = 63;
        g_Screen->StorePalette(&pal);
        if (c.restore) g_Screen->RestorePalette();
        PICTURE* p = CreatePicture(640, 480, 5);
        g_Screen->SetLayer(0, p, 0);
        g_Screen->Present();
        EXPECT_EQ(PlatHeadlessLastPalette()[5].r, 252);
        PALETTE back = {};
        g_Screen->GetPalette(&back);
        EXPECT_EQ(back.v[15], 63);
        g_Screen->RemoveObject(p);
        FreePicture(p);
        delete g_Screen;
        g_Screen = nullptr;
    }
}

TEST_F(ScreenTest, ALostBackSurfaceIsRestoredAndTheFrameStillShows) {
    MakeScreen();
    BYTES pixels(640 * 480, 6);
    // One pixel of another colour shows that the picture's real contents came back, and not just a
    // fill with its first colour.
    pixels[0] = 8;
    PICTURE* p = CreatePicture(640, 480, 6);
    BLITRECT dot = {0, 0, 0, 0, 1, 1};
    PICTURE* eight = CreatePicture(1, 1, 8);
    BlitPicture(eight, p, &dot);
    // The backup is taken after the blit, so that it holds the dot when the surfaces are lost.
    UpdatePictureBackup(p);
    g_Screen->SetLayer(1, p, 0);
    PlatHeadlessLoseSurfaces();
    g_Screen->Present();
    EXPECT_EQ(PlatHeadlessLastFrame(), pixels);
    g_Screen->RemoveObject(p);
    FreePicture(p);
    FreePicture(eight);
}

TEST_F(ScreenTest, DirtyRectanglesMarkTheCellsTheyTouch) {
    MakeScreen();
    // x = 700 is beyond the 640 columns, so no cell may be marked.
    BLITRECT outside = {0, 0, 700, 10, 20, 30};
    g_Screen->AddDirtyRect(&outside);
    EXPECT_EQ(g_Screen->IsDirty(), 0);
    BLITRECT r = {0, 0, 150, 100, 20, 30};
    g_Screen->AddDirtyRect(&r);
    const uint8_t* cells = g_Screen->DirtyCells();
    // The screen is split into 4 by 4 cells of 160 by 120. The rectangle covers x 150 to 169 and y
    // 100 to 129, crossing one border each way, so it touches cells 0, 1, 4 and 5.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(cells[i], (i == 0 || i == 1 || i == 4 || i == 5) ? 1 : 0) << i;
    PICTURE at = {};
    at.x = 480;
    at.y = 360;
    BLITRECT corner = {0, 0, 0, 0, 10, 10};
    // The picture's position is added to the rectangle: 480 / 160 = 3 and 360 / 120 = 3, so the
    // cell is 3 * 4 + 3 = 15. The pointer taken earlier sees the change, as it views the screen's
    // own cells.
    g_Screen->AddDirtyRectAt(&at, &corner);
    EXPECT_EQ(cells[15], 1);
    EXPECT_EQ(g_Screen->IsDirty(), 1);
}

TEST_F(ScreenTest, SixteenBitModeForTheMovieAndBack) {
    MakeScreen();
    PALETTE pal = {};
    pal.v[3] = 10;
    g_Screen->StorePalette(&pal);
    ASSERT_EQ(g_Screen->SetVideoMode(1), 1);
    EXPECT_EQ(PlatSurfaceBitsPerPixel(g_Screen->GetBackSurface()), 16);
    // The layers are left out while the back surface has 16 bits, and presenting must still work.
    g_Screen->EnableRender(0);
    g_Screen->Present();
    ASSERT_EQ(g_Screen->SetVideoMode(0), 1);
    g_Screen->EnableRender(1);
    // Changing mode may replace the back surface, so the screen picture must refer to the current
    // one before layers are drawn again.
    EXPECT_EQ(g_Screen->GetScreenPicture()->surface, g_Screen->GetBackSurface());
    g_Screen->Present();
    // Value 3 is the red of colour 1, and 10 * 4 = 40. The palette comes through both mode changes
    // without being stored again.
    EXPECT_EQ(PlatHeadlessLastPalette()[1].r, 40);
}
} // namespace
