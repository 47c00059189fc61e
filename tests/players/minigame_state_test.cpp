// The board mini-game state over a test game: each of the eight games once before any repeats,
// the prizes into cash and the reaction of the best seat, the seat controller left alone while
// the game runs, the board's display hidden and back, the music, and a game that cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cd_music.h"
#include "engine/frame_wait.h"
#include "engine/hud_globals.h"
#include "minigames/mg01_actor.h"
#include "minigames/mgame05.h"
#include "minigames/minigame_maker.h"
#include "players/minigame_link.h"
#include "players/minigame_square.h"
#include "players/visit_music.h"
#include "tests/minigames/mgame01_draws.h"
#include "tests/players/turn_fixture.h"

namespace {
enum : uint32_t { GAME_FRAMES = 12, HIDE_FRAME = 3 };

// What the test game saw, over all the games made.
struct GAMELOG {
    std::vector<uint32_t> made;
    int32_t prizes[SEAT_COUNT] = {};
    uint32_t stops = 0, deleted = 0;
    uint32_t pollsAtStart = 0, pollsAtEnd = 0;
    bool hudHiddenWhileRunning = false, flagWhileRunning = false;
};
GAMELOG s_GameLog;
const CONTROLLER* s_WatchedPad = nullptr;

bool Visible(const void* object) {
    int slot = g_Screen->FindLayer(object);
    return slot >= 0 && (g_Screen->GetLayerFlags(slot) & LAYER_VISIBLE);
}

uint32_t Polls() {
    return s_WatchedPad ? static_cast<const SEATPAD*>(s_WatchedPad)->GetPolls() : 0;
}

// A game of a few frames that hides the board's display on its third frame, shows it again on
// its last, and pays the log's prizes once it has ended.
class TESTGAME : public MINIGAMELINK {
public:
    ~TESTGAME() override { ++s_GameLog.deleted; }
    void Start() override {
        m_Frame = 0;
        s_GameLog.pollsAtStart = Polls();
    }
    int Stop() override {
        ++s_GameLog.stops;
        return 1;
    }
    int Run() override {
        if (m_Ended) return 1;
        if (++m_Frame == HIDE_FRAME && m_Callback) m_Callback(0, m_Player);
        if (m_Frame == HIDE_FRAME + 1 && m_Player) {
            s_GameLog.hudHiddenWhileRunning = g_HudPanelTop && !Visible(g_HudPanelTop);
            s_GameLog.flagWhileRunning = m_Player->GetFlags() & PF_IN_MINI_GAME;
        }
        if (m_Frame < GAME_FRAMES) return 0;
        if (m_Callback) m_Callback(1, m_Player);
        s_GameLog.pollsAtEnd = Polls();
        m_Ended = 1;
        return 1;
    }
    void SetFinishCallback(MINIGAMEFINISH callback, PLAYER* player) override {
        m_Callback = callback;
        m_Player = player;
    }
    int32_t GetPrize(uint32_t seat) const override {
        return m_Ended ? s_GameLog.prizes[SeatIndex(seat)] : -1;
    }

private:
    MINIGAMEFINISH m_Callback = nullptr;
    PLAYER* m_Player = nullptr;
    uint32_t m_Frame = 0;
    int m_Ended = 0;
};

MINIGAMELINK* MakeTestGame(uint32_t index) {
    s_GameLog.made.push_back(index);
    return new TESTGAME();
}

class MiniGameStateTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        s_GameLog = GAMELOG{};
        s_WatchedPad = nullptr;
        g_MakeMiniGame = MakeTestGame;
        CreateCDMusic();
    }
    void TearDown() override {
        g_MakeMiniGame = nullptr;
        DestroyCDMusic();
        g_CDPlaying = 0;
        TurnTest::TearDown();
    }
    // The state from its entry to its return, a frame at a time as the turn runs it; the
    // frames, or -1 when it did not return.
    int Play(PLAYER* p) {
        STATEMACHINE machine(4);
        machine.phase = SM_PHASE_ENTER;
        p->MiniGame(&machine);
        machine.phase = SM_PHASE_UPDATE;
        int frames = 0;
        for (; frames < 3000 && machine.request != TURN_REQ_RETURN; ++frames) {
            WaitNextFrame();
            p->MiniGame(&machine);
            g_Map->Update(0);
            g_Screen->Present();
        }
        machine.phase = SM_PHASE_EXIT;
        p->MiniGame(&machine);
        return frames < 3000 ? frames : -1;
    }
    static std::vector<int64_t> CdTracks() {
        std::vector<int64_t> tracks;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            if (e.kind == PLAT_AUDIO_EV_CD_PLAY) tracks.push_back(e.value);
        return tracks;
    }
    float Cash(uint32_t seat) const {
        MONEYREC m;
        g_Players[seat]->GetMoney(&m);
        return m.cash;
    }
};

TEST_F(MiniGameStateTest, EachGameOnceBeforeAnyRepeats) {
    PLAYER* p = Place(0, 1, CONTROL_COMPUTER, 4);
    std::vector<std::vector<uint32_t>> orders;
    for (uint32_t seed : {3u, 11u}) {
        SeedRandom(seed);
        g_MiniGamesPlayed = 0;
        s_GameLog.made.clear();
        for (int game = 0; game < 9; ++game)
            ASSERT_GE(Play(p), 0) << game;
        std::vector<uint32_t> cycle(s_GameLog.made.begin(), s_GameLog.made.begin() + 8);
        orders.push_back(cycle);
        std::sort(cycle.begin(), cycle.end());
        EXPECT_EQ(cycle, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7})) << "seed " << seed;
        // The ninth begins a new cycle: only its own game counts as played.
        EXPECT_EQ(g_MiniGamesPlayed, 1u << s_GameLog.made[8]);
    }
    EXPECT_NE(orders[0], orders[1]) << "the order is drawn";
    EXPECT_EQ(s_GameLog.stops, 18u);
    EXPECT_EQ(s_GameLog.deleted, 18u);
    EXPECT_EQ(g_BoardMiniGame, nullptr);
    ResetTurnWork();
    EXPECT_EQ(g_MiniGamesPlayed, 0u) << "a new game plays every game again";
}

TEST_F(MiniGameStateTest, PrizesLandInCashAndTheBestSeatIsGlad) {
    struct CASE {
        const char* what;
        uint32_t own;
        int32_t prizes[SEAT_COUNT];
        uint32_t outOfGame; // a seat that has left the game, or 4
        float paid[SEAT_COUNT];
        uint32_t reaction;
    };
    const CASE cases[] = {
        {"nobody won anything", 1, {0, 0, 0, 0}, 4, {0, 0, 0, 0}, 10},
        {"another seat won most", 0, {100, 300, 300, 50}, 4, {100, 300, 300, 50}, 11},
        {"the first of equals is the best", 2, {0, 300, 300, 0}, 4, {0, 300, 300, 0}, 11},
        {"the own seat won most", 2, {100, 200, 250, 50}, 4, {100, 200, 250, 50}, 10},
        {"a seat out of the game is not paid", 0, {100, 0, 500, 0}, 2, {100, 0, 0, 0}, 10},
        {"a seat without an answer is not charged", 3, {0, 0, 0, -1}, 4, {0, 0, 0, 0}, 10},
    };
    const uint32_t characters[SEAT_COUNT] = {0, 1, 4, 5};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            PLAYER* p = Place(seat, characters[seat], CONTROL_COMPUTER, 2 + 3 * seat);
            const MONEYREC m = {1000, 0, 0, 0};
            p->SetMoney(&m);
            if (seat == c.outOfGame) p->SetFlags(PF_OUT_OF_GAME);
        }
        std::copy(c.prizes, c.prizes + 4, s_GameLog.prizes);
        PlatHeadlessClearAudioEvents();
        ASSERT_GE(Play(g_Players[c.own]), 0);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            EXPECT_FLOAT_EQ(Cash(seat), 1000 + c.paid[seat]) << "seat " << seat;
        // Reactions 10 and 11 are the character's lines 18 and 19.
        const uint32_t character = characters[c.own];
        EXPECT_EQ(VoiceCount(character, 0, 17), c.reaction == 10 ? 1 : 0);
        EXPECT_EQ(VoiceCount(character, 0, 18), c.reaction == 11 ? 1 : 0);
        EXPECT_EQ(VoiceCount(character, 0, 16), 1) << "the mini-game voice";
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
    }
}

// A human's turn runs the game: the seat's controller is not polled while it runs, the board's
// display goes and comes back, and the board's track (month 3) follows the game's.
TEST_F(MiniGameStateTest, TheGameHasTheScreenAndTheControllersToItself) {
    PLAYER* p = Place(0, 3, CONTROL_HUMAN, 4);
    Place(1, 4, CONTROL_COMPUTER, 8);
    const MONEYREC money = {1000, 0, 0, 0};
    p->SetMoney(&money);
    s_GameLog.prizes[0] = 200;
    driver.Begin();
    driver.pads[0].SetAnswering(true);
    s_WatchedPad = &driver.pads[0];
    ASSERT_NE(g_HudPanelTop, nullptr);
    driver.RunUntil([] { return false; }, 5); // the turn reads its pad
    PlatHeadlessClearAudioEvents();
    STATEMACHINE* machine = p->GetTurnMachine();
    ASSERT_NE(machine, nullptr);
    machine->Enter(TURN_MINI_GAME);
    EXPECT_TRUE(p->GetFlags() & PF_IN_MINI_GAME);
    driver.RunUntil([&] { return StateOf(p) != TURN_MINI_GAME; }, 3000);
    ASSERT_EQ(s_GameLog.made.size(), 1u);
    EXPECT_GT(s_GameLog.pollsAtEnd, 0u);
    EXPECT_EQ(s_GameLog.pollsAtEnd, s_GameLog.pollsAtStart) << "the seat's controller was polled";
    EXPECT_TRUE(s_GameLog.hudHiddenWhileRunning);
    EXPECT_TRUE(s_GameLog.flagWhileRunning);
    EXPECT_TRUE(Visible(g_HudPanelTop));
    EXPECT_FALSE(p->GetFlags() & PF_IN_MINI_GAME);
    EXPECT_FLOAT_EQ(Cash(0), 1000 + 200);
    EXPECT_EQ(CdTracks(), (std::vector<int64_t>{MUSIC_MINI_GAME, 3}));
    EXPECT_EQ(g_BoardMiniGame, nullptr);
}

TEST_F(MiniGameStateTest, AGameThatCannotBeMadeIsSkipped) {
    PLAYER* p = Place(0, 1, CONTROL_COMPUTER, 4);
    g_MakeMiniGame = [](uint32_t) -> MINIGAMELINK* { return nullptr; };
    const float before = Cash(0);
    testing::internal::CaptureStderr();
    EXPECT_GE(Play(p), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be made"), std::string::npos);
    EXPECT_FALSE(p->GetFlags() & PF_IN_MINI_GAME);
    EXPECT_EQ(Cash(0), before);
    EXPECT_EQ(CdTracks(), (std::vector<int64_t>{MUSIC_MINI_GAME, 3}));
}

// The symbol duel played from the square: each seat is paid what the game gave it.
int32_t s_DuelPrizes[SEAT_COUNT];
class PAIDDUEL : public MGAME05 {
public:
    PAIDDUEL() : MGAME05(0) {}
    ~PAIDDUEL() override {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            s_DuelPrizes[seat] = GetPrize(seat);
    }
};

TEST_F(MiniGameStateTest, TheSymbolDuelsPrizesArePaid) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = Place(seat, seat, CONTROL_COMPUTER, 2 + 3 * seat);
        const MONEYREC m = {1000, 0, 0, 0};
        p->SetMoney(&m);
    }
    g_MakeMiniGame = [](uint32_t) -> MINIGAMELINK* { return new PAIDDUEL(); };
    ASSERT_GE(Play(g_Players[0]), 0);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        EXPECT_GT(s_DuelPrizes[seat], 0) << "seat " << seat;
        EXPECT_FLOAT_EQ(Cash(seat), 1000.0f + (float)s_DuelPrizes[seat]) << "seat " << seat;
    }
}

// Copy the leader on a board square: the computer seats copy each of seven real poses at once
// (their draws scripted), so each is paid 7 x 20 at inflation 1.0; a seat out of the game none.
TEST_F(MiniGameStateTest, CopyTheLeaderPaysTwentyAPointIntoCash) {
    g_MakeMiniGame = [](uint32_t) { return MakeBoardMiniGame(1); };
    g_Mg01Script = MG01DRAWSCRIPT{};
    g_Mg01Script.real = {1, 1, 1, 1, 1, 1, 1};
    g_Mg01Script.cycle = {0, 1}; // the first draw 0, the second not: the right arm
    g_Mg01LeaderDraw = Mg01ScriptedLeaderDraw;
    g_Mg01ComputerDraw = Mg01ScriptedComputerDraw;
    g_Inflation = 1.0f;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = Place(seat, seat, CONTROL_COMPUTER, 2 + 3 * seat);
        const MONEYREC m = {1000, 0, 0, 0};
        p->SetMoney(&m);
    }
    g_Players[2]->SetFlags(PF_OUT_OF_GAME);
    EXPECT_GE(Play(g_Players[0]), 0);
    g_Mg01LeaderDraw = Random;
    g_Mg01ComputerDraw = Random;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_FLOAT_EQ(Cash(seat), seat == 2 ? 1000 : 1000 + 140) << "seat " << seat;
}
} // namespace
