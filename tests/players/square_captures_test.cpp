// Pictures of what squares do on the sample town, written as PNGs into the test's folder for a
// person to look at, each checked where its picture lands: the buy window with its price, a
// house rising at each level and the landmark, the rent chain's labels, the event scene's three
// cards and a drawn one, site 1's curtain closed and the rent jackpot.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "board/map_walker.h"
#include "engine/palette.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "players/building_codes.h"
#include "players/turn_states.h"
#include "rules/event_obj.h"
#include "rules/event_scene.h"
#include "tests/players/start_squares.h"
#include "tests/players/state_host.h"
#include "tests/players/turn_fixture.h"
#include "tools/iso_canvas.h"
#include "tools/sample_map_buildings.h"
#include "tools/sample_palette.h"
#include "tools/sample_square_animations.h"

namespace {
typedef std::vector<uint8_t> FRAME;

// The frames a state presents inside its own loops (a building rising, a jackpot) are caught
// as they are presented: the first one from the `at`-th present on that `want` takes.
struct CATCHER {
    uint32_t presents = 0, at = 0;
    std::function<bool(const FRAME&)> want;
    FRAME caught;
};
CATCHER s_Catch;

void Observe() {
    ++s_Catch.presents;
    if (!s_Catch.caught.empty() || s_Catch.presents < s_Catch.at) return;
    if (!s_Catch.want || s_Catch.want(PlatHeadlessLastFrame()))
        s_Catch.caught = PlatHeadlessLastFrame();
}

struct RECT {
    int x, y, w, h;
};

int CountIn(const FRAME& f, const RECT& r, const std::function<bool(uint8_t)>& match) {
    int n = 0;
    for (int y = std::max(0, r.y); y < std::min(480, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(640, r.x + r.w); ++x)
            n += match(f[(size_t)y * 640 + x]);
    return n;
}

int CountColour(const FRAME& f, const RECT& r, uint8_t colour) {
    return CountIn(f, r, [colour](uint8_t c) { return c == colour; });
}

int CountDiffering(const FRAME& a, const FRAME& b, const RECT& r) {
    int n = 0;
    for (int y = std::max(0, r.y); y < std::min(480, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(640, r.x + r.w); ++x)
            n += a[(size_t)y * 640 + x] != b[(size_t)y * 640 + x];
    return n;
}

class SquareCapturesTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        g_BuildingPack = new RESPACK();
        ASSERT_NE(g_BuildingPack->Open("Building.dat", 1 << 21, 0), 0);
        ASSERT_NE(ReplaceBoard(board, "map0000.dat"), nullptr);
        g_Screen->SetLayer(0, g_Backdrop1, 0);
        // The palette manager is not running here: the board's palette goes to the screen.
        g_Screen->StorePalette((const PALETTE*)board->GetPalette());
        g_PaidRentTotal = 0;
        machine = new STATEMACHINE(TURN_TABLE_SLOTS);
        AddTurnStates(machine, 0);
        machine->AddState(HostState, HOST_STATE, 0);
        // A folder per test: making one empties it.
        out = MakeTestDir(std::string("SquareCaptures/") +
                          testing::UnitTest::GetInstance()->current_test_info()->name());
        s_Catch = CATCHER();
        PlatHeadlessSetPresentObserver(Observe);
    }
    void TearDown() override {
        PlatHeadlessSetPresentObserver(nullptr);
        s_Catch = CATCHER();
        machine->Stop();
        delete machine;
        delete g_BuildingPack;
        g_BuildingPack = nullptr;
        TurnTest::TearDown();
    }
    // A player of the character on the road square, facing right, on the board, with the view
    // on it.
    PLAYER* Stand(uint32_t seat, uint32_t character, uint32_t control, uint32_t x, uint32_t y) {
        PLAYER* p = CreatePlayer(character, control, seat);
        const float at[2] = {(float)x, (float)y};
        p->SetPosition(at);
        p->SetFacing(DIR_RIGHT);
        p->CreateWalker();
        p->SetOnBoard(1);
        g_Players[seat] = p;
        MONEYREC m;
        p->GetMoney(&m);
        m.cash = 100000;
        p->SetMoney(&m);
        return p;
    }
    void View(PLAYER* p) {
        p->GetWalker()->CenterViewOnSquare();
        board->RedrawTerrain(0);
        g_Screen->Present();
    }
    // Where the square's diamond's left corner column and top row lie on the screen.
    void Corner(uint32_t x, uint32_t y, int* sx, int* sy) {
        int32_t vx, vy;
        board->GetViewOrigin(&vx, &vy);
        int rx = (int)x - vx, ry = (int)y - vy;
        *sx = (rx - ry) * 40 - 40;
        *sy = (rx + ry) * 20 - 20;
    }
    // Runs the state for the player as a child of the host until it returns (at most `limit`
    // frames), its words given; each frame presented.
    int Run(PLAYER* p, uint32_t state, std::initializer_list<uint32_t> words, int limit = 900) {
        StartUnderHost(machine, p, state, words);
        int n = 0;
        while (!g_HostReturns && n < limit) {
            Step(p);
            ++n;
        }
        return n;
    }
    void Step(PLAYER* p) {
        if (p->GetController()) p->GetController()->Poll();
        machine->RunFrame();
        board->Update(0);
        g_Screen->Present();
    }
    // Catch the first frame from the `at`-th present on that `want` takes.
    void CatchFrom(uint32_t at, std::function<bool(const FRAME&)> want = nullptr) {
        s_Catch = CATCHER();
        s_Catch.at = at;
        s_Catch.want = std::move(want);
    }
    void Write(const char* name, const FRAME& frame) {
        ASSERT_EQ(frame.size(), (size_t)640 * 480) << name << ": no frame";
        std::string png = out + "/" + name;
        ASSERT_TRUE(
            PlatWritePng8(png.c_str(), frame.data(), 640, 480, 640, PlatHeadlessLastPalette()));
        printf("capture: %s\n", png.c_str());
    }
    static FRAME Now() { return PlatHeadlessLastFrame(); }

    STATEMACHINE* machine = nullptr;
    std::string out;
};

TEST_F(SquareCapturesTest, TheBuyWindowShowsItsPriceOnTheQuestionsLine) {
    PLAYER* p = Stand(0, 2, CONTROL_HUMAN, 17, 12);
    p->SetController(&driver.pads[0]);
    View(p);
    // Two windows alike but for their prices differ on one line of the text only, the price's.
    FRAME frames[2];
    const uint32_t prices[2] = {100, 987654};
    for (int k = 0; k < 2; ++k) {
        StartUnderHost(machine, p, TURN_BUY_LOT, {17, 11, prices[k]});
        for (int n = 0; n < 120; ++n)
            Step(p);
        ASSERT_NE(machine->current, nullptr);
        ASSERT_EQ(machine->current->id, TURN_BUY_LOT);
        frames[k] = Now();
        machine->Stop();
    }
    Write("buy_window.png", frames[0]);
    const RECT text = {104 + 44, 236 + 30, 347 - 44, 136 - 30};
    int top = 480, bottom = -1;
    for (int y = text.y; y < text.y + text.h; ++y)
        if (CountDiffering(frames[0], frames[1], {text.x, y, text.w, 1}) > 0)
            top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(bottom, 0) << "the price is not shown";
    EXPECT_LE(bottom - top, 18) << "the price is split over lines " << top << ".." << bottom;
    // Not on the first line: the question comes first.
    EXPECT_GT(top, text.y + 12);
}

TEST_F(SquareCapturesTest, AHouseRisesAtEachLevelAndTheLandmarkShowsTheCharacter) {
    const uint32_t seat = 1, character = 4, x = 20, y = 11;
    PLAYER* p = Stand(seat, character, CONTROL_COMPUTER, 19, 12);
    View(p);
    const uint32_t price = (uint32_t)board->GetLandPrice(x, y);
    ASSERT_GT(price, 0u);
    *board->GetLot(x, y) = {p, 0, 0, nullptr};
    p->AddOwnedLot(x, y, 0, 0, 0);
    board->SetBuilding(BuildingPictureCode(seat, character, 0, 0, 0), x, y);
    board->RedrawTerrain(0);
    const std::vector<IMAGE8> pictures = SampleMapBuildings(MAP_STYLE_TOWN);
    int cx, cy;
    Corner(x, y, &cx, &cy);
    // The roof's four faces, as the town's houses shade them.
    const int kRoofShades[4] = {115, 75, 100, 130};
    uint8_t roof[4];
    for (int k = 0; k < 4; ++k)
        roof[k] = Shade(SeatColour((int)seat), kRoofShades[k]);
    for (uint32_t level = 1; level <= 4; ++level) {
        // Near the end of the rise (the old picture gone from the board) the roof in the seat's
        // colour stands on the lot; for the landmark the scaffold climbs over the old house.
        const RECT lot = {cx, cy - 140, 80, 180};
        const uint8_t plank = SampleColour(190, 150, 90);
        int frames = 0;
        CatchFrom(0, [&](const FRAME& f) {
            bool rising =
                level < 4 ? BuildingCodeAt(board, x, y) < 0 : CountColour(f, lot, plank) > 30;
            frames += rising;
            return frames == (level < 4 ? 4 * (int)level + 2 : 3);
        });
        Run(p, TURN_BUILD, {0, x, y, price});
        char name[32];
        snprintf(name, sizeof name, "build_level%u_rising.png", level);
        Write(name, s_Catch.caught);
        auto isRoof = [&](uint8_t c) {
            return c == roof[0] || c == roof[1] || c == roof[2] || c == roof[3];
        };
        if (level < 4) {
            EXPECT_GT(CountIn(s_Catch.caught, lot, isRoof), 40)
                << "no roof of the seat's colour rising at level " << level;
        }
        // Afterwards the lot shows the board's picture of its level, facing and character.
        for (int n = 0; n < 4; ++n)
            Step(p);
        const OWNEDLOT* owned = p->FindLot(x, y);
        ASSERT_NE(owned, nullptr);
        ASSERT_EQ(owned->level, level);
        const uint32_t code = BuildingPictureCode(seat, character, 1, level, owned->facing);
        const IMAGE8& picture = pictures[code];
        FRAME now = Now();
        int same = 0, drawn = 0;
        for (int py = 0; py < picture.height; ++py)
            for (int px = 0; px < picture.width; ++px) {
                uint8_t c = picture.pixels[(size_t)py * picture.width + px];
                int sx = cx + px, sy = cy + 40 - picture.height + py;
                if (c == COLOUR_KEY || sx < 0 || sy < 0 || sx >= 640 || sy >= 480) continue;
                ++drawn;
                same += now[(size_t)sy * 640 + sx] == c;
            }
        EXPECT_GT(same, drawn * 9 / 10) << "the lot does not show building " << code;
        snprintf(name, sizeof name, "build_level%u_standing.png", level);
        Write(name, now);
    }
}

TEST_F(SquareCapturesTest, ASoldSignRisesOnABoughtLotAndASoldHouseComesDownInDust) {
    const uint32_t seat = 2, x = 16, y = 11;
    PLAYER* p = Stand(seat, 1, CONTROL_HUMAN, 15, 12);
    p->SetController(&driver.pads[seat]);
    driver.pads[seat].SetAnswering(true);
    View(p);
    const uint32_t price = (uint32_t)board->GetLandPrice(x, y);
    int cx, cy;
    Corner(x, y, &cx, &cy);
    const RECT lot = {cx - 20, cy - 130, 120, 170};
    // The sign's plate in the seat's colour, far more of it than the bought land's flag.
    const uint8_t plate = SeatColour((int)seat);
    CatchFrom(0, [&](const FRAME& f) { return CountColour(f, lot, plate) > 400; });
    Run(p, TURN_BUY_LOT, {x, y, price});
    ASSERT_EQ(board->GetLot(x, y)->owner, p);
    Write("sold_sign.png", s_Catch.caught);
    Run(p, TURN_BUILD, {0, x, y, price});
    ASSERT_EQ(board->GetLot(x, y)->level, 1u);
    const uint8_t dust[3] = {SampleColour(210, 200, 180), SampleColour(180, 170, 150),
                             SampleColour(150, 140, 125)};
    auto isDust = [&](uint8_t c) { return c == dust[0] || c == dust[1] || c == dust[2]; };
    CatchFrom(0, [&](const FRAME& f) { return CountIn(f, lot, isDust) > 4000; });
    Run(p, TURN_SELL_LOT, {0, x, y, price});
    Write("sold_house_coming_down.png", s_Catch.caught);
    EXPECT_EQ(board->GetLot(x, y)->owner, nullptr);
    EXPECT_EQ(BuildingCodeAt(board, x, y), -1);
}

TEST_F(SquareCapturesTest, TheRentChainIsLabelledOverEachOfItsLots) {
    PLAYER* owner = Stand(1, 3, CONTROL_COMPUTER, 25, 12);
    PLAYER* payer = Stand(0, 0, CONTROL_COMPUTER, 17, 12);
    const uint32_t xs[3] = {19, 20, 21}, y = 11;
    for (uint32_t k = 0; k < 3; ++k) {
        *board->GetLot(xs[k], y) = {owner, k, k ? 1u : 0u, nullptr};
        owner->AddOwnedLot(xs[k], y, k ? 1 : 0, k, 1);
        board->SetBuilding(BuildingPictureCode(1, 3, k ? 1 : 0, k, 1), xs[k], y);
    }
    // The chain in the view's upper half, clear of the message window.
    board->SetViewOrigin(13, 12);
    board->RedrawTerrain(0);
    g_Screen->Present();
    const FRAME before = Now();
    CatchFrom(32);
    Run(payer, TURN_PAY_RENT, {20, y, 0});
    Write("rent_chain.png", s_Catch.caught);
    for (uint32_t k = 0; k < 3; ++k) {
        int cx, cy;
        Corner(xs[k], y, &cx, &cy);
        EXPECT_GT(CountDiffering(before, s_Catch.caught, {cx + 30, cy - 50, 70, 50}), 20)
            << "no label over lot " << k + 1 << " of the chain";
    }
}

TEST_F(SquareCapturesTest, TheEventSceneShowsThreeCardsAndTheDrawnOne) {
    const uint8_t back = SampleColour(40, 60, 160), green = SampleColour(40, 170, 60),
                  red = SampleColour(210, 40, 40);
    const struct {
        uint32_t status;
        uint8_t face, otherFace;
        const char* name;
    } kCases[] = {{STATUS_NO_BAD_EVENTS, green, red, "event_drawn_good.png"},
                  {STATUS_NO_GOOD_EVENTS, red, green, "event_drawn_bad.png"}};
    for (const auto& c : kCases) {
        PLAYER* p = Stand(0, 5, CONTROL_COMPUTER, 17, 12);
        Hold(p, 0, c.status);
        View(p);
        EVENTSCENE scene;
        scene.Begin(p);
        auto frame = [&] {
            int over = scene.Run();
            g_Screen->Present();
            return over;
        };
        for (int n = 0; n < 2000 && scene.GetStep() < 4; ++n)
            frame();
        ASSERT_EQ(scene.GetStep(), 4u);
        for (int n = 0; n < 30; ++n)
            frame();
        const FRAME cards = Now();
        Write("event_three_cards.png", cards);
        for (int i = 0; i < 3; ++i) {
            RECT card = {240 - 40 * i + EVENT_CARD_DX + 6, 160 + 20 * i + EVENT_CARD_DY + 6, 28,
                         12};
            EXPECT_GT(CountColour(cards, card, back), 200) << "card " << i << " is not dealt";
        }
        for (int n = 0; n < 3000 && scene.GetStep() < 9; ++n)
            frame();
        ASSERT_EQ(scene.GetStep(), 9u);
        // The text typed out, before the computer's window closes after 70 frames.
        for (int n = 0; n < 66; ++n)
            frame();
        const FRAME drawn = Now();
        Write(c.name, drawn);
        const int i = (int)scene.GetCursorIndex();
        RECT card = {240 - 40 * i + EVENT_CARD_DX, 160 + 20 * i + EVENT_CARD_DY, EVENT_CARD_W,
                     EVENT_CARD_H};
        EXPECT_GT(CountColour(drawn, card, c.face), 100) << c.name << ": not the drawn face";
        EXPECT_EQ(CountColour(drawn, card, c.otherFace), 0) << c.name << ": the other face";
        scene.End();
        delete scene.GetEvent();
        delete p;
        g_Players[0] = nullptr;
    }
}

TEST_F(SquareCapturesTest, SiteOnesCurtainIsClosedWhileThePlayerGoesIn) {
    PLAYER* p = Stand(0, 1, CONTROL_COMPUTER, 21, 11);
    View(p);
    StartUnderHost(machine, p, TURN_ENTER_SITE1, {});
    FRAME closed;
    for (int n = 0; n < 900 && !g_HostReturns; ++n) {
        Step(p);
        if (closed.empty() && (p->GetFlags() & PF_IN_SITE1)) closed = Now();
    }
    ASSERT_FALSE(closed.empty()) << "the player never went in";
    Write("site1_curtain.png", closed);
    const uint8_t folds[2] = {SampleColour(170, 20, 30), SampleColour(120, 10, 20)};
    for (RECT side : {RECT{20, 100, 280, 300}, RECT{340, 100, 280, 300}})
        EXPECT_GT(CountIn(closed, side, [&](uint8_t c) { return c == folds[0] || c == folds[1]; }),
                  side.w * side.h * 9 / 10)
            << "the curtain is open at x " << side.x;
}

TEST_F(SquareCapturesTest, TheRentJackpotShowsItsBannerOverTheCoins) {
    PLAYER* p = Stand(0, 6, CONTROL_COMPUTER, 23, 15);
    View(p);
    g_PaidRentTotal = 1234.0f;
    CatchFrom(12);
    Run(p, TURN_SPECIAL_SQUARE, {SQUARE_RENT_JACKPOT});
    EXPECT_EQ(g_PaidRentTotal, 0.0f);
    Write("rent_jackpot.png", s_Catch.caught);
    const uint8_t gold = SampleColour(250, 210, 60);
    EXPECT_GT(CountColour(s_Catch.caught, {224, 96, 28, 48}, gold), 28 * 48 * 8 / 10)
        << "no banner above the screen's middle";
}
} // namespace
