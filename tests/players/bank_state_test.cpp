// The human player's bank visit on the sample town's bank: paying in only on landing, the
// vault played backward before money comes out and forward after it went in, cash and deposit
// changing together, a change below one that plays nothing, a bank without its vault, the
// bank's music and the board's after it, and pictures of the visit for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/cd_music.h"
#include "engine/frame_wait.h"
#include "engine/palette.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "players/roll_walk_state.h"
#include "players/visit_music.h"
#include "tests/players/start_squares.h"
#include "tests/players/turn_fixture.h"
#include "tests/support/program_runner.h"

namespace {
// Frames presented since the coins were due; the frame of the coins on their way is kept.
int s_PresentsSinceArmed = -1;
std::vector<uint8_t> s_CoinsFrame;

void KeepCoinsFrame() {
    if (s_PresentsSinceArmed < 0 || ++s_PresentsSinceArmed != 10) return;
    s_CoinsFrame = PlatHeadlessLastFrame();
}

enum : uint32_t { BANK_X = 19, BANK_Y = 18, ROAD_X = 19, ROAD_Y = 19 };
constexpr int FRAME_LIMIT = 3000;

class BankStateTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        ASSERT_NE(ReplaceBoard(board, "map0000.dat"), nullptr);
        g_Screen->SetLayer(0, g_Backdrop1, 0);
        g_Screen->StorePalette((const PALETTE*)board->GetPalette());
        ASSERT_NE(board->GetLot(BANK_X, BANK_Y), nullptr);
        vault = board->GetLot(BANK_X, BANK_Y)->squareObject;
        ASSERT_NE(vault, nullptr) << "the sample bank has its vault";
        CreateCDMusic();
        player = Place(0, 2, CONTROL_HUMAN, 4);
        const float at[2] = {(float)ROAD_X, (float)ROAD_Y};
        player->SetPosition(at);
        player->SetCurrentSquare(ROAD_X, ROAD_Y);
        player->SetController(&driver.pads[0]);
        player->GetWalker()->CenterViewOnSquare();
        board->RedrawTerrain(0);
    }
    void TearDown() override {
        DestroyCDMusic();
        g_CDPlaying = 0;
        TurnTest::TearDown();
    }

    // The vault resting as the board leaves it: forward on its last frame, with the end
    // marker of its last run still waiting to be taken.
    void RestVault() {
        vault->SetDirection(1);
        vault->SetFrame((int32_t)vault->GetFrameCount() - 2);
        vault->Advance();
        ASSERT_TRUE(vault->HasMarker());
    }
    void Money(float cash, float deposit) {
        const MONEYREC m = {cash, deposit, 0.0f, 0.0f};
        player->SetMoney(&m);
    }
    MONEYREC Money() const {
        MONEYREC m;
        player->GetMoney(&m);
        return m;
    }
    // The bank state entered with the walk's or the facility's words.
    void Enter(uint32_t code, MAPOBJ* object) {
        machine.phase = SM_PHASE_ENTER;
        SmSetArgWord(&machine, 0, code);
        SmSetArgPointer(&machine, 1, object);
        player->Bank(&machine);
        machine.phase = SM_PHASE_UPDATE;
    }
    // One frame as the turn runs it: the pad, the state, the board, the screen.
    uint32_t Frame() {
        WaitNextFrame();
        driver.pads[0].Poll();
        player->Bank(&machine);
        board->Update(0);
        g_Screen->Present();
        return machine.request;
    }
    void Leave() {
        machine.phase = SM_PHASE_EXIT;
        player->Bank(&machine);
    }
    // The screen rises first; then the presses, each a press and a release, and button 1.
    void Script(uint32_t direction, int presses) {
        SEATPAD& pad = driver.pads[0];
        pad.Clear();
        pad.Hold(0, 0, 60);
        for (int i = 0; i < presses; ++i)
            pad.Press(direction, 0);
        pad.Press(0, PAD_BUTTON1);
    }
    static std::vector<int64_t> CdTracks() {
        std::vector<int64_t> tracks;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            if (e.kind == PLAT_AUDIO_EV_CD_PLAY) tracks.push_back(e.value);
        return tracks;
    }
    void Capture(const std::string& dir, const char* name,
                 const std::vector<uint8_t>& frame = PlatHeadlessLastFrame()) {
        std::string png = dir + "/" + name;
        ASSERT_EQ(frame.size(), 640u * 480u);
        ASSERT_TRUE(
            PlatWritePng8(png.c_str(), frame.data(), 640, 480, 640, PlatHeadlessLastPalette()));
        printf("capture: %s\n", png.c_str());
    }

    STATEMACHINE machine{4};
    PLAYER* player = nullptr;
    MAPOBJ* vault = nullptr;
};

TEST_F(BankStateTest, TransfersPlayTheVaultTheWayTheMoneyGoes) {
    enum { NONE, BACKWARD, FORWARD };
    struct CASE {
        const char* what;
        uint32_t code;
        bool withVault;
        bool stuck; // the vault never steps, so it raises no marker
        float cash, deposit;
        uint32_t direction;
        int presses;
        float cashAfter, depositAfter;
        int played, sounds;
    };
    const CASE cases[] = {
        {"taking 100 out in passing", BANK_PASSING_CODE, true, false, 1000, 1000, PAD_RIGHT, 5,
         1100, 900, BACKWARD, 1},
        {"paying 100 in on landing", BANK_LANDING_CODE, true, false, 1000, 1000, PAD_LEFT, 5, 900,
         1100, FORWARD, 1},
        {"no paying in when passing", BANK_PASSING_CODE, true, false, 1000, 1000, PAD_LEFT, 5, 1000,
         1000, NONE, 0},
        {"a change below one", BANK_LANDING_CODE, true, false, 1000, 5, PAD_RIGHT, 1, 1000, 5, NONE,
         0},
        {"taking out without a vault", BANK_PASSING_CODE, false, false, 1000, 1000, PAD_RIGHT, 5,
         1100, 900, NONE, 1},
        {"paying in without a vault", BANK_LANDING_CODE, false, false, 1000, 1000, PAD_LEFT, 5, 900,
         1100, NONE, 1},
        {"a vault that never opens", BANK_PASSING_CODE, true, true, 1000, 1000, PAD_RIGHT, 5, 1100,
         900, NONE, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        RestVault();
        // While a delay holds it, the vault steps no frame; the wait gives up after 450.
        vault->SetDelay(c.stuck ? ANIM_DELAY_HOLD : 0);
        Money(c.cash, c.deposit);
        Script(c.direction, c.presses);
        PlatHeadlessClearAudioEvents();
        testing::internal::CaptureStderr();
        Enter(c.code, c.withVault ? vault : nullptr);
        const int32_t last = (int32_t)vault->GetFrameCount() - 1;
        bool changed = false, openBeforeMoney = false, shutAfterMoney = false, moved = false;
        int frames = 0;
        while (frames < FRAME_LIMIT && Frame() != TURN_REQ_RETURN) {
            ++frames;
            MONEYREC m = Money();
            EXPECT_NEAR(m.cash + m.deposit, c.cash + c.deposit, 0.01f) << "frame " << frames;
            changed = changed || m.cash != c.cash;
            const int32_t at = vault->GetFrame();
            moved = moved || at != last;
            if (!changed && at == 0 && vault->GetDirection() == 0) openBeforeMoney = true;
            if (changed && at == last && vault->GetDirection() == 1 && moved) shutAfterMoney = true;
        }
        std::string diagnostics = testing::internal::GetCapturedStderr();
        ASSERT_LT(frames, FRAME_LIMIT);
        EXPECT_EQ(SmGetArgWord(&machine, 0), c.code) << "the walk goes on after the bank";
        MONEYREC after = Money();
        EXPECT_NEAR(after.cash, c.cashAfter, 0.01f);
        EXPECT_NEAR(after.deposit, c.depositAfter, 0.01f);
        EXPECT_EQ(openBeforeMoney, c.played == BACKWARD);
        EXPECT_EQ(shutAfterMoney, c.played == FORWARD);
        EXPECT_EQ(moved, c.played != NONE);
        EXPECT_EQ(EffectCount(11), c.sounds);
        EXPECT_EQ(diagnostics.find("no animation") != std::string::npos,
                  !c.withVault && c.sounds > 0);
        EXPECT_EQ(diagnostics.find("raised no marker") != std::string::npos, c.stuck);
        if (c.stuck) {
            EXPECT_GE(frames, 450);
        }
        vault->SetDelay(0);
        // The vault rests as it did, and the board's track (month 3) follows the bank's.
        EXPECT_EQ(vault->GetFrame(), last);
        EXPECT_EQ(vault->GetDirection(), 1u);
        EXPECT_EQ(CdTracks(), (std::vector<int64_t>{MUSIC_BANK, 3}));
        Leave();
    }
}

// The computer decides at once and the money moves as in the human's visit: the vault plays
// backward before its withdrawal and forward after its deposit, and the walk goes on after it.
TEST_F(BankStateTest, TheComputersMoneyMovesWithTheVault) {
    enum { NONE, BACKWARD, FORWARD };
    // Pirali keeps 20000 in hand and 70 per cent in the bank in the month's first half.
    const struct {
        uint32_t code;
        float cash, deposit, cashAfter, depositAfter;
        int played;
    } cases[] = {
        {BANK_PASSING_CODE, 1000, 1000, 2000, 0, BACKWARD},
        {BANK_LANDING_CODE, 30000, 0, 20000, 10000, FORWARD},
        {BANK_PASSING_CODE, 30000, 0, 30000, 0, NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.cash);
        RestVault();
        Money(c.cash, c.deposit);
        PlatHeadlessClearAudioEvents();
        machine.phase = SM_PHASE_ENTER;
        SmSetArgWord(&machine, 0, c.code);
        SmSetArgPointer(&machine, 1, vault);
        player->ComputerBank(&machine);
        machine.phase = SM_PHASE_UPDATE;
        const int32_t last = (int32_t)vault->GetFrameCount() - 1;
        bool changed = false, openBeforeMoney = false, shutAfterMoney = false, moved = false;
        int frames = 0;
        for (; frames < FRAME_LIMIT; ++frames) {
            WaitNextFrame();
            player->ComputerBank(&machine);
            board->Update(0);
            g_Screen->Present();
            if (machine.request == TURN_REQ_RETURN) break;
            const MONEYREC m = Money();
            changed = changed || m.cash != c.cash;
            const int32_t at = vault->GetFrame();
            moved = moved || at != last;
            if (!changed && at == 0 && vault->GetDirection() == 0) openBeforeMoney = true;
            if (changed && at == last && vault->GetDirection() == 1 && moved) shutAfterMoney = true;
        }
        ASSERT_LT(frames, FRAME_LIMIT);
        EXPECT_EQ(SmGetArgWord(&machine, 0), c.code) << "the walk goes on after the bank";
        EXPECT_EQ(Money().cash, c.cashAfter);
        EXPECT_EQ(Money().deposit, c.depositAfter);
        EXPECT_EQ(openBeforeMoney, c.played == BACKWARD);
        EXPECT_EQ(shutAfterMoney, c.played == FORWARD);
        EXPECT_EQ(EffectCount(11), c.played == NONE ? 0 : 1);
        EXPECT_TRUE(CdTracks().empty()) << "the computer's visit keeps the board's music";
        machine.phase = SM_PHASE_EXIT;
        player->ComputerBank(&machine);
        EXPECT_EQ(vault->GetFrame(), last);
        EXPECT_EQ(vault->GetDirection(), 1u);
    }
}

// Pictures of a withdrawal: the screen standing with its slider moved, the vault open, the
// coins on their way out of it and the board after them.
TEST_F(BankStateTest, TheBankVisitCaptured) {
    const std::string dir = MakeTestDir("BankStateTest");
    RestVault();
    Money(1200, 3000);
    SEATPAD& pad = driver.pads[0];
    pad.Hold(0, 0, 60);
    for (int i = 0; i < 10; ++i)
        pad.Press(PAD_RIGHT, 0);
    Enter(BANK_PASSING_CODE, vault);
    for (int i = 0; i < 90; ++i)
        Frame();
    Capture(dir, "bank_screen.png");
    pad.Press(0, PAD_BUTTON1);
    bool open = false;
    int frames = 0;
    PlatHeadlessSetPresentObserver(KeepCoinsFrame);
    for (; frames < FRAME_LIMIT && Frame() != TURN_REQ_RETURN; ++frames)
        if (!open && vault->GetFrame() == 0 && vault->GetDirection() == 0) {
            Capture(dir, "bank_vault_open.png");
            open = true;
            s_PresentsSinceArmed = 0; // the next frame's update lets the coins out
        }
    PlatHeadlessSetPresentObserver(nullptr);
    s_PresentsSinceArmed = -1;
    ASSERT_LT(frames, FRAME_LIMIT);
    EXPECT_TRUE(open);
    Capture(dir, "bank_coins.png", s_CoinsFrame);
    for (int i = 0; i < 10; ++i)
        Frame();
    Capture(dir, "bank_after.png");
    EXPECT_NEAR(Money().cash, 1800, 0.01f);
    Leave();
}
} // namespace
