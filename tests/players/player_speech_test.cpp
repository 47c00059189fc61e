// What a player says on the sample data set: the line each reaction speaks, a message with
// nothing to say, a computer's window that closes once typed and quiet, a human's that waits for
// the button, the two-button question, and the computer player's pause.
#include <gtest/gtest.h>

#include "players/player.h"
#include "tests/players/speech_fixture.h"
#include "tests/support/script_pad.h"

namespace {
const uint32_t kCharacter = 3;
const int kLoopingEffect = 10;

class PlayerSpeechTest : public SpeechTest {
protected:
    void TearDown() override {
        delete player;
        SpeechTest::TearDown();
    }
    // The Presents that one call runs, with `step` run at each (counted from 1 for the call).
    int Frames(const std::function<void()>& call, const std::function<void(int)>& step = {}) {
        int start = presents;
        onPresent = [&](int n) {
            if (step) step(n - start);
        };
        call();
        onPresent = {};
        return presents - start;
    }
    PLAYER* player = nullptr;
};

TEST_F(PlayerSpeechTest, EachReactionSpeaksItsLine) {
    player = CreatePlayer(kCharacter, CONTROL_COMPUTER, 0);
    const struct {
        uint32_t reaction;
        int first, last; // 0: nothing is said
    } cases[] = {{1, 1, 1}, {16, 26, 26}, {2, 2, 5}, {2, 2, 5}, {2, 2, 5},
                 {2, 2, 5}, {14, 22, 23}, {0, 0, 0}, {17, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reaction);
        int frames = Frames([&] { player->Speak(c.reaction, -1); });
        std::vector<int> lines = Heard(kCharacter).lines;
        if (!c.first) {
            EXPECT_EQ(frames, 0);
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_GE(lines[0], c.first);
        EXPECT_LE(lines[0], c.last);
        EXPECT_GT(frames, 20) << "the window was shown and ran";
    }
}

TEST_F(PlayerSpeechTest, AMessageWithoutLineOrTextShowsNothing) {
    player = CreatePlayer(kCharacter, CONTROL_HUMAN, 0);
    EXPECT_EQ(Frames([&] { player->ShowMessage(0, nullptr, -1); }), 0);
    EXPECT_TRUE(PlatHeadlessAudioEvents().empty());
}

// "Hello" takes five frames to type; the window then stays 20 frames, and longer while the
// voice channel plays.
TEST_F(PlayerSpeechTest, AComputersWindowClosesTwentyFramesAfterTypingWithTheVoiceQuiet) {
    player = CreatePlayer(kCharacter, CONTROL_COMPUTER, 0);
    const struct {
        int voiceStops; // the Present at which the voice channel is stopped; 0 = no voice
        int frames;
    } cases[] = {{0, 25}, {40, 41}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voiceStops);
        if (c.voiceStops) {
            ASSERT_EQ(g_Sound->Play(g_VoiceChannel, kLoopingEffect, 1), 1u);
        }
        int frames = Frames([&] { player->ShowMessage(0, "Hello", -1); },
                            [&](int n) {
                                if (n == c.voiceStops) g_Sound->Stop(g_VoiceChannel);
                            });
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(PlayerSpeechTest, AHumansWindowWaitsForTheButton) {
    SCRIPTPAD pad;
    player = CreatePlayer(kCharacter, CONTROL_HUMAN, 0);
    player->SetController(&pad);
    // The keys set at a Present are read in the frame after it.
    auto presses = [&](bool right) {
        return [&pad, right](int n) {
            if (n == 27 && right) pad.Set(PAD_RIGHT, 0);
            if (n == 28) pad.Set(0, 0);
            if (n == 30) pad.Set(0, PAD_BUTTON1);
        };
    };
    EXPECT_EQ(Frames([&] { player->ShowMessage(0, "Hello", -1); }, presses(false)), 31);
    EXPECT_EQ(Heard(kCharacter).effects, std::vector<int>{86});
    pad.Set(0, 0);
    const struct {
        bool right;
        bool first;
    } questions[] = {{false, true}, {true, false}};
    for (const auto& q : questions) {
        bool answer = !q.first;
        EXPECT_EQ(
            Frames([&] { answer = player->ShowFaceMessage(0, "Hello", -1); }, presses(q.right)),
            31);
        EXPECT_EQ(answer, q.first) << q.right;
        pad.Set(0, 0);
    }
}

TEST_F(PlayerSpeechTest, AComputersPauseEndsOnTheThirtyFirstCallWithTheVoiceQuiet) {
    player = CreatePlayer(kCharacter, CONTROL_COMPUTER, 0);
    for (int call = 1; call <= 30; ++call)
        ASSERT_EQ(player->ComputerWait(30), 0u) << call;
    EXPECT_EQ(player->ComputerWait(30), 1u);
    ASSERT_EQ(g_Sound->Play(g_VoiceChannel, kLoopingEffect, 1), 1u);
    for (int call = 1; call <= 40; ++call)
        ASSERT_EQ(player->ComputerWait(30), 0u) << "a voice plays";
    g_Sound->Stop(g_VoiceChannel);
    EXPECT_EQ(player->ComputerWait(30), 1u);
    PLAYER* human = CreatePlayer(kCharacter, CONTROL_HUMAN, 1);
    for (int call = 1; call <= 40; ++call)
        ASSERT_EQ(human->ComputerWait(30), 0u);
    delete human;
}
} // namespace
