// The other-player chooser on the sample data set, driven frame by frame: the faces (greyed for a
// player out of the game), the cursor's bounds and its frame round the chosen face, the refused
// and the confirmed choice and when the choice is written; and whom a player may aim a tool at.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/controller.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "tests/engine/screen_fixture.h"
#include "tests/players/speech_fixture.h"
#include "tests/support/script_pad.h"

namespace {
class TargetChooserTest : public SpeechTest {
protected:
    void SetUp() override {
        SpeechTest::SetUp();
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            g_Players[seat] = CreatePlayer(kCharacters[seat], CONTROL_HUMAN, seat);
        g_Players[0]->SetController(&pad);
    }
    void TearDown() override {
        ResetTargetChooser();
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        SpeechTest::TearDown();
    }
    // One frame of the caller: the keys, the chooser, the screen, 30 ms.
    uint32_t Frame(uint32_t directions = 0, uint32_t buttons = 0) {
        WaitTicks(5);
        pad.Set(directions, buttons);
        uint32_t r = g_Players[0]->ChooseTarget(0, &chosen, PLAYER::TargetFilter, g_Players[0]);
        g_Screen->Present();
        return r;
    }
    // Presses and releases; the sound effects it started.
    std::vector<int> Press(uint32_t directions, uint32_t buttons) {
        EXPECT_EQ(Frame(directions, buttons), 0u);
        EXPECT_EQ(Frame(), 0u);
        return Heard(0).effects;
    }
    // Whether the last frame shows picture `id` of sprite2 at (x, y), looking at its columns
    // from `left` and its rows above `rows` (the sample's faces overlap their neighbours).
    static bool Shows(uint32_t id, int x, int y, int left = 0, int rows = 480) {
        PICTURE* p = LoadPackPicture(g_Sprite2Pack, id);
        if (!p) return false;
        BYTES pixels = Pixels(p);
        const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();
        bool same = true;
        for (int py = 0; py < p->height && py < rows && same; ++py)
            for (int px = left; px < p->width && px < left + 30 && same; ++px) {
                uint8_t c = pixels[(size_t)py * p->width + px];
                same = c == 255 || frame[(size_t)(y + py) * 640 + x + px] == c;
            }
        FreePicture(p);
        return same;
    }
    static bool ShowsFace(uint32_t id, uint32_t k) {
        return Shows(id, 146 + 95 * (int)k, 145, 50, 34);
    }
    struct BOX {
        int left = 640, top = 480, right = -1, bottom = -1; // right and bottom inclusive
    };
    // The pixels that change over `frames` frames: the blinking cursor's.
    BOX Blinking(int frames) {
        const std::vector<uint8_t> first = PlatHeadlessLastFrame();
        BOX box;
        for (int f = 0; f < frames; ++f) {
            Frame();
            const std::vector<uint8_t>& now = PlatHeadlessLastFrame();
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x)
                    if (now[(size_t)y * 640 + x] != first[(size_t)y * 640 + x]) {
                        box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                        box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                    }
        }
        return box;
    }

    const uint32_t kCharacters[SEAT_COUNT] = {0, 1, 4, 5};
    SCRIPTPAD pad;
    PLAYER* chosen = nullptr;
};

TEST_F(TargetChooserTest, TheCursorStaysOnTheFacesAndOnlyAPlayerInTheGameIsChosen) {
    g_Players[2]->SetFlags(PF_OUT_OF_GAME);
    ASSERT_EQ(g_Players[0]->ChooseTarget(1, &chosen, PLAYER::TargetFilter, g_Players[0]), 0u);
    g_Screen->Present();
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(Frame(), 0u);
    // Seats 1, 2 and 3 from the left; seat 2 greyed.
    for (uint32_t k = 0; k < 3; ++k) {
        uint32_t c = kCharacters[k + 1];
        EXPECT_TRUE(ShowsFace((k == 1 ? 311 : 304) + c, k)) << k;
        EXPECT_TRUE(Shows(706 + k, 131 + 95 * (int)k, 130)) << k;
    }
    Heard(0);
    const struct {
        uint32_t directions, buttons;
        std::vector<int> effects;
    } presses[] = {
        {PAD_LEFT, 0, {}},      // at the first face
        {PAD_RIGHT, 0, {76}},   // seat 2, out of the game
        {0, PAD_BUTTON1, {75}}, // refused; still choosing
        {PAD_RIGHT, 0, {76}},   // seat 3
        {PAD_RIGHT, 0, {}},     // at the last face
        {PAD_LEFT, 0, {76}},    // seat 2
        {PAD_LEFT, 0, {76}},    // seat 1
        {PAD_RIGHT, 0, {76}},   // seat 2
        {PAD_RIGHT, 0, {76}},   // seat 3
        {0, PAD_BUTTON1, {82}}, // chosen
    };
    for (const auto& p : presses)
        EXPECT_EQ(Press(p.directions, p.buttons), p.effects) << p.directions << " " << p.buttons;
    // The confirming animation plays, then the banner leaves; only then is the choice written.
    int frames = 0;
    while (frames < 100 && Frame() == 0) {
        EXPECT_EQ(chosen, nullptr);
        ++frames;
    }
    EXPECT_EQ(chosen, g_Players[3]);
    EXPECT_GE(frames, 2);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(g_Players[0]->ChooseTarget(2, &chosen, nullptr, nullptr), 0u);
    g_Screen->Present();
    for (uint32_t k = 0; k < 3; ++k)
        EXPECT_FALSE(ShowsFace(304 + kCharacters[k + 1], k)) << "closed";
}

TEST_F(TargetChooserTest, TheCursorGoesRoundTheChosenFaceClearOfItsNeighbours) {
    ASSERT_EQ(g_Players[0]->ChooseTarget(1, &chosen, PLAYER::TargetFilter, g_Players[0]), 0u);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(Frame(), 0u);
    PICTURE* face = LoadPackPicture(g_Sprite2Pack, 304 + kCharacters[1]);
    ASSERT_NE(face, nullptr);
    const int width = face->width, height = face->height;
    FreePicture(face);
    for (int k = 0; k < 3; ++k) {
        if (k) Press(PAD_RIGHT, 0);
        const BOX b = Blinking(12);
        const int left = 146 + 95 * k, right = left + width - 1, top = 145,
                  bottom = top + height - 1;
        EXPECT_LT(b.left, left) << k;
        EXPECT_GT(b.right, right) << k;
        EXPECT_LT(b.top, top) << k;
        EXPECT_GT(b.bottom, bottom) << k;
        // Clear of the faces beside it.
        if (k > 0) {
            EXPECT_GT(b.left, right - 95) << k;
        }
        if (k < 2) {
            EXPECT_LT(b.right, left + 95) << k;
        }
    }
}

TEST_F(TargetChooserTest, WithoutAFilterNobodyIsChosen) {
    ASSERT_EQ(g_Players[0]->ChooseTarget(1, &chosen, nullptr, nullptr), 0u);
    for (int i = 0; i < 5; ++i) {
        g_Screen->Present();
        g_Players[0]->ChooseTarget(0, &chosen, nullptr, nullptr);
    }
    for (uint32_t k = 0; k < 3; ++k)
        EXPECT_TRUE(ShowsFace(311 + kCharacters[k + 1], k)) << k;
    Heard(0);
    pad.Set(0, PAD_BUTTON1);
    EXPECT_EQ(g_Players[0]->ChooseTarget(0, &chosen, nullptr, nullptr), 0u);
    EXPECT_EQ(Heard(0).effects, std::vector<int>{75});
}

TEST_F(TargetChooserTest, WhomAPlayerMayAim) {
    // Character 1 may not aim at character 3; an out-of-game, untargetable or missing
    // candidate is refused; a shield tool keeps its holder from aiming at its user only.
    PLAYER* kelvar = CreatePlayer(1, CONTROL_HUMAN, 0);
    PLAYER* marvela = CreatePlayer(3, CONTROL_HUMAN, 1);
    PLAYER* shielded = g_Players[2];
    TOOLOBJ* shield = CreateTool(27);
    ASSERT_NE(shield, nullptr);
    shield->SetUser(g_Players[1]);
    shielded->GetToolEffects().AddTail(shield);
    PLAYER* untargetable = g_Players[3];
    untargetable->SetFlags(PF_IN_SITE3); // inside site area 3 no tool reaches the player
    PLAYER* gone = CreatePlayer(4, CONTROL_HUMAN, 2);
    gone->SetFlags(PF_OUT_OF_GAME);
    const struct {
        PLAYER *aimer, *candidate;
        int allowed;
    } cases[] = {
        {kelvar, marvela, 0},
        {g_Players[0], marvela, 1},
        {marvela, kelvar, 1},
        {shielded, g_Players[1], 0},
        {g_Players[0], g_Players[1], 1},
        {shielded, g_Players[0], 1},
        {kelvar, untargetable, 0},
        {kelvar, gone, 0},
        {kelvar, nullptr, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.aimer->CanTarget(c.candidate), c.allowed) << (&c - cases);
        EXPECT_EQ(PLAYER::TargetFilter(c.candidate, c.aimer), (uint32_t)c.allowed);
    }
    EXPECT_EQ(PLAYER::TargetFilter(marvela, nullptr), 0u);
    delete gone;
    delete marvela;
    delete kelvar;
}
} // namespace
