// The monthly statement on the sample set's pictures and glyphs over a board whose lots cost 100:
// the rows it prints, who is paid what with and without an owner, how long each page waits,
// the bars' heights, a ranking without a positive sum, and captures of both pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "board/ranking_panel.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/text/text_picture.h"
#include "platform/video.h"
#include "tests/players/turn_fixture.h"
#include "tests/support/script_pad.h"

namespace {
enum : uint32_t { PRICE_ROW = 9 }; // every square of this row costs 100

class RankingPanelTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        MAPWGRID grid = PlainGrid(16, 16);
        for (uint32_t x = 0; x < 16; ++x) {
            grid.At(x, 8, 0).flags = CELL_WALKWAY;
            grid.At(x, PRICE_ROW, 0).price = 100;
        }
        // The fixture's own map, from its folder; the sample set's data again after it.
        PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
        Load(grid, PlainHeader(16, 16));
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
        g_Map = board;
        ASSERT_EQ(board->GetLandPrice(3, PRICE_ROW), 100);
        out = MakeTestDir("RankingPanel");
    }
    void TearDown() override {
        delete g_RankingPanel;
        g_RankingPanel = nullptr;
        TurnTest::TearDown();
    }
    // A player of the seat with its money; a human one answers to the pad.
    PLAYER* Player(uint32_t seat, uint32_t control, float cash, float points, float interest) {
        PLAYER* p = Seat(seat, seat + 1, control, 2 + 3 * seat);
        const MONEYREC m = {cash, 500.0f, points, interest};
        p->SetMoney(&m);
        if (control == CONTROL_HUMAN) p->SetController(&pad);
        return p;
    }
    void Own(PLAYER* p, uint32_t x, uint32_t level) {
        p->AddOwnedLot(x, PRICE_ROW, 0, level, 0);
        g_Map->GetLot(x, PRICE_ROW)->owner = p;
    }
    static MONEYREC Money(const PLAYER* p) {
        MONEYREC m;
        p->GetMoney(&m);
        return m;
    }
    // Runs the panel to its end (at most `limit` frames) with the screen presented; the frames
    // each page stood waiting, and whether it ended.
    bool RunToEnd(RANKINGPANEL& panel, int standing[3], int limit = 2000) {
        for (int n = 0; n < limit; ++n) {
            const uint32_t page = panel.GetPage();
            const bool stands = panel.GetState() == POPUP_STANDING;
            const int done = panel.Run();
            if (stands) ++standing[page];
            g_Screen->Present();
            if (done) return true;
        }
        return false;
    }
    // Whether the text, drawn as `draw` draws it at (0, 0) of a clear picture, shows at (x, y)
    // of the panel: every inked pixel in place.
    template <typename DRAW>
    static bool Shows(const RANKINGPANEL& panel, int x, int y, DRAW draw) {
        PICTURE* text = CreatePicture(64, 24, PIC_TRANSPARENT);
        draw(text);
        BYTES ink = Pixels(text), page = Pixels(panel.GetPicture());
        const int w = panel.GetPicture()->width;
        bool all = true;
        for (int j = 0; j < 24; ++j)
            for (int i = 0; i < 64; ++i) {
                uint8_t c = ink[(size_t)j * 64 + i];
                if (c != PIC_TRANSPARENT && page[(size_t)(y + j) * w + x + i] != c) all = false;
            }
        FreePicture(text);
        return all;
    }
    static bool ShowsGlyphs(const RANKINGPANEL& panel, int x, int y, const char* digits) {
        return Shows(panel, x, y, [digits](PICTURE* p) {
            BLITRECT r = {0, 0, 0, 0, 64, 24};
            DrawGlyphString(digits, p, &r, g_FontsPack, RANKING_STATEMENT_GLYPHS);
        });
    }
    static bool ShowsCount(const RANKINGPANEL& panel, int x, int y, const char* digits) {
        return Shows(panel, x, y, [digits](PICTURE* p) {
            BLITRECT r = {0, 0, 0, 0, 32, 20};
            DrawTextBox(p, digits, &r, 0xFF32, 0x80000005u);
        });
    }
    void Capture(const char* name) {
        std::string png = out + "/" + name;
        ASSERT_TRUE(PlatWritePng8(png.c_str(), PlatHeadlessLastFrame().data(), 640, 480, 640,
                                  PlatHeadlessLastPalette()));
        printf("capture: %s\n", png.c_str());
    }

    SCRIPTPAD pad;
    std::string out;
};

TEST_F(RankingPanelTest, RowsShowEachLevelsIncomeAndCount) {
    PLAYER* p = Player(1, CONTROL_COMPUTER, 0.0f, 3.0f, 0.0f);
    Own(p, 4, 0);
    Own(p, 5, 0);
    Own(p, 6, 2);
    p->AddOwnedLot(7, PRICE_ROW, 2, 0, 0); // a tool's structure earns nothing
    Player(3, CONTROL_COMPUTER, 0.0f, 200000.0f, 0.0f);
    RANKINGPANEL panel;
    ASSERT_EQ(panel.Open(nullptr, &pad), 1);
    const int x0 = 160;
    struct ROW {
        int level;
        const char *income, *count;
    } const kRows[] = {{0, "01000", "02"}, {1, "00000", "00"}, {2, "01125", "01"}};
    for (const ROW& r : kRows) {
        EXPECT_TRUE(ShowsGlyphs(panel, x0 + 65, 126 + 47 * r.level, r.income)) << r.level;
        EXPECT_TRUE(ShowsCount(panel, x0 + 31, 140 + 47 * r.level, r.count)) << r.level;
    }
    EXPECT_TRUE(ShowsGlyphs(panel, x0 + 65, 349, "00030")) << "points times 10";
    EXPECT_TRUE(ShowsGlyphs(panel, x0 + 49, 433, "002155"));
    EXPECT_FLOAT_EQ(panel.GetBarValue(1), 2155.0f);
    EXPECT_TRUE(ShowsGlyphs(panel, 3 * 160 + 49, 433, "999999")) << "a sum beyond six digits";
    EXPECT_FLOAT_EQ(Money(p).points, 0.0f) << "the points are paid out";
}

// The month start pays each shown statement's income and moves every interest into the
// deposit; a player who used tool 5 this month gets no income and keeps its points.
TEST_F(RankingPanelTest, MonthStartPaysIncomeAndMovesInterest) {
    PLAYER* shown = Player(0, CONTROL_COMPUTER, 100.0f, 2.0f, 7.0f);
    PLAYER* used = Player(2, CONTROL_COMPUTER, 100.0f, 2.0f, 7.0f);
    used->SetFlags(PF_TOOL_USED);
    for (PLAYER* p : {shown, used})
        Own(p, p == shown ? 3 : 9, 0);
    RANKINGPANEL panel;
    panel.Open(nullptr, &pad);
    int standing[3] = {};
    ASSERT_TRUE(RunToEnd(panel, standing));
    struct CASE {
        PLAYER* p;
        float cash, points;
    } const kCases[] = {{shown, 100.0f + 500.0f + 20.0f, 0.0f}, {used, 100.0f, 2.0f}};
    for (const CASE& c : kCases) {
        const MONEYREC m = Money(c.p);
        EXPECT_FLOAT_EQ(m.cash, c.cash) << c.p->GetIndex();
        EXPECT_FLOAT_EQ(m.points, c.points) << c.p->GetIndex();
        EXPECT_FLOAT_EQ(m.deposit, 507.0f) << c.p->GetIndex();
        EXPECT_FLOAT_EQ(m.interest, 0.0f) << c.p->GetIndex();
    }
}

// Intended: a statement a tool opened pays its whole value, interest included, and leaves the
// interest accrued; nobody else is touched and no result page follows.
TEST_F(RankingPanelTest, AToolsStatementPaysTheWholeValueAndKeepsTheInterest) {
    PLAYER* owner = Player(0, CONTROL_COMPUTER, 100.0f, 2.0f, 7.0f);
    PLAYER* other = Player(1, CONTROL_COMPUTER, 100.0f, 2.0f, 7.0f);
    Own(owner, 3, 0);
    Own(other, 4, 0);
    RANKINGPANEL panel;
    panel.Open(owner, &pad);
    int standing[3] = {};
    ASSERT_TRUE(RunToEnd(panel, standing));
    EXPECT_EQ(panel.GetPage(), RANKING_PAGE_STATEMENT);
    const MONEYREC m = Money(owner);
    EXPECT_FLOAT_EQ(m.cash, 100.0f + 500.0f + 20.0f + 7.0f);
    EXPECT_FLOAT_EQ(m.interest, 7.0f);
    EXPECT_FLOAT_EQ(m.deposit, 500.0f);
    const MONEYREC o = Money(other);
    EXPECT_FLOAT_EQ(o.cash, 100.0f);
    EXPECT_FLOAT_EQ(o.points, 2.0f);
}

// Four computer players: the statement closes after 50 frames and the result page as soon as
// its bars have grown; a human's statement waits for a button.
TEST_F(RankingPanelTest, WhoClosesThePages) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        Player(seat, CONTROL_COMPUTER, 1000.0f * (seat + 1), 0.0f, 0.0f);
    RANKINGPANEL panel;
    panel.Open(nullptr, &pad);
    EXPECT_EQ(panel.IsAutoClose(), 1u);
    int standing[3] = {};
    ASSERT_TRUE(RunToEnd(panel, standing));
    EXPECT_EQ(standing[RANKING_PAGE_STATEMENT], RANKING_AUTO_CLOSE_FRAMES + 1);
    EXPECT_EQ(standing[RANKING_PAGE_DONE], 1);

    delete g_Players[3];
    g_Players[3] = nullptr;
    Player(3, CONTROL_HUMAN, 500.0f, 0.0f, 0.0f);
    RANKINGPANEL waits;
    waits.Open(nullptr, &pad);
    EXPECT_EQ(waits.IsAutoClose(), 0u);
    EXPECT_EQ(waits.GetController(), &pad) << "the richest human's controller";
    for (int n = 0; n < 300; ++n)
        EXPECT_EQ(waits.Run(), 0);
    EXPECT_EQ(waits.GetPage(), RANKING_PAGE_STATEMENT);
    pad.Set(0, PAD_BUTTON1);
    waits.Run();
    EXPECT_EQ(waits.GetState(), POPUP_LEAVING);
}

// Each bar rises to its seat's share of the richest seat's sum, the richest to the full reach;
// a seat out of the game has no bar and is not the richest.
TEST_F(RankingPanelTest, BarsRiseToEachSeatsShare) {
    // Sums (cash and the deposit of 500) and the heights, in steps of 4, of the seats' bars.
    struct SEAT {
        float sum;
        int height;
    } const kSeats[] = {{9000.0f, -1}, {3500.0f, 216}, {1750.0f, 108}, {875.0f, 56}};
    for (uint32_t s = 0; s < SEAT_COUNT; ++s)
        Player(s, CONTROL_COMPUTER, kSeats[s].sum - 500.0f, 0.0f, 0.0f);
    g_Players[0]->SetFlags(PF_OUT_OF_GAME); // the richest, but out of the game
    RANKINGPANEL panel;
    panel.Open(nullptr, &pad);
    int standing[3] = {};
    ASSERT_TRUE(RunToEnd(panel, standing));
    EXPECT_EQ(panel.GetRichestSeat(), 1);
    for (uint32_t s = 0; s < SEAT_COUNT; ++s)
        EXPECT_EQ(panel.GetBarHeight((int)s), kSeats[s].height) << s;
}

// Ruling on a ranking without a positive sum: no seat is highlighted and the bars stay empty.
TEST_F(RankingPanelTest, NoPositiveSumHighlightsNoSeat) {
    for (uint32_t s = 0; s < 2; ++s)
        Player(s, CONTROL_COMPUTER, -3000.0f, 0.0f, 0.0f);
    RANKINGPANEL panel;
    panel.Open(nullptr, &pad);
    int standing[3] = {};
    ASSERT_TRUE(RunToEnd(panel, standing));
    EXPECT_EQ(panel.GetRichestSeat(), -1);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(panel.GetBarHeight(s), 0) << s;
        EXPECT_FLOAT_EQ(panel.GetBarFraction(s), 0.0f) << s;
    }
}

TEST_F(RankingPanelTest, CapturesOfBothPages) {
    // The palette manager is not running here: the page's palette goes to the screen as is.
    PICTURE* page = NewPictureRecord();
    uint8_t* palette = LoadPcxPack(g_BitmapsPack, RANKING_PANEL_PICTURE, page, 0, 0, 0);
    ASSERT_NE(palette, nullptr);
    g_Screen->StorePalette((const PALETTE*)palette);
    MemFree(palette);
    FreePicture(page);
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        PLAYER* p = Player(s, CONTROL_COMPUTER, 800.0f * (s + 1), 4.0f + s, 12.5f);
        for (uint32_t k = 0; k <= s; ++k)
            Own(p, 4 * s + k, k);
    }
    RANKINGPANEL panel;
    panel.Open(nullptr, &pad);
    int captured = 0;
    for (int n = 0; n < 2000 && !panel.Run(); ++n) {
        g_Screen->Present();
        const bool stands = panel.GetState() == POPUP_STANDING;
        if (stands && panel.GetPage() == RANKING_PAGE_STATEMENT && captured == 0) {
            Capture("statement.png");
            captured = 1;
        }
        if (stands && panel.GetPage() == RANKING_PAGE_DONE && captured == 1) {
            Capture("result.png");
            captured = 2;
        }
    }
    EXPECT_EQ(captured, 2);
}
} // namespace
