// The hidden key sequences: each completes once with its sound, a wrong key resets, a later
// sequence clears the earlier bits, and presses wait while no key is held.
#include "engine/key_sequence.h"

#include <gtest/gtest.h>
#include <vector>

#include "engine/keyboard.h"
#include "engine/sound_effect.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "tests/engine/key_lookup.h"

namespace {
std::vector<uint32_t> g_sounds;

int32_t RecordSound(uint32_t effect) {
    g_sounds.push_back(effect);
    return 0;
}

// The codes of a sequence record, up to its closing 0.
std::vector<uint32_t> Codes(int record) {
    std::vector<uint32_t> codes;
    for (int i = 1; i < (int)KEYSEQ_RECORD_BYTES && g_KeySequences[record][i]; ++i)
        codes.push_back(g_KeySequences[record][i]);
    return codes;
}

class KeySequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        ASSERT_TRUE(PlatDiSucceeded(PlatDirectInputCreate(0x500, &g_DirectInput)));
        ASSERT_EQ(CreateKeyboardDevice(), 1);
        KeySeqReset();
        g_sounds.clear();
        g_KeySeqPlaySound = RecordSound;
    }
    void TearDown() override {
        ReleaseKeyboardDevice();
        PlatDirectInputRelease(g_DirectInput);
        g_DirectInput = nullptr;
        g_KeySeqPlaySound = PlaySoundEffect;
    }
    // Each key goes down, a frame polls the detector while it is held, and it goes up.
    static uint32_t Type(const std::vector<uint32_t>& codes) {
        uint32_t done = 0;
        for (uint32_t code : codes) {
            const PLATKEY* key = KeyOfScanCode(code);
            EXPECT_NE(key, nullptr) << code;
            PlatFeedKey(key, 1);
            done |= KeySeqPoll();
            PlatFeedKey(key, 0);
        }
        return done;
    }
};
TEST_F(KeySequenceTest, EachSequenceTriggersOnceWithItsSound) {
    const size_t lengths[] = {11, 12, 10, 11, 13};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        std::vector<uint32_t> codes = Codes(i);
        ASSERT_EQ(codes.size(), lengths[i]);
        g_sounds.clear();
        std::vector<uint32_t> head(codes.begin(), codes.end() - 1);
        EXPECT_EQ(Type(head), 0u);
        EXPECT_TRUE(g_sounds.empty());
        EXPECT_EQ(Type({codes.back()}), 1u << i);
        EXPECT_EQ(g_KeySeqDone, 1u << i);
        EXPECT_EQ(g_KeySeqPosition, 0u);
        ASSERT_EQ(g_sounds.size(), 1u);
        EXPECT_EQ(g_sounds[0], (uint32_t)KEYSEQ_SOUND);
    }
    for (int i = 5; i < (int)KEYSEQ_RECORDS; ++i)
        EXPECT_EQ(g_KeySequences[i][1], 0) << i;
}

TEST_F(KeySequenceTest, WrongKeyResetsAndDoesNotStartANewAttempt) {
    std::vector<uint32_t> codes = Codes(0); // 1f 2d 0b ...
    EXPECT_EQ(Type({codes[0], codes[1]}), 0u);
    EXPECT_EQ(g_KeySeqPosition, 2u);
    EXPECT_EQ(Type({codes[0]}), 0u) << "1f where 0b belongs";
    EXPECT_EQ(g_KeySeqPosition, 0u);
    // Going on as though the wrong key had begun the sequence does not complete it.
    EXPECT_EQ(Type(std::vector<uint32_t>(codes.begin() + 1, codes.end())), 0u);
    EXPECT_TRUE(g_sounds.empty());
    EXPECT_EQ(g_KeySeqDone, 0u);
    KeySeqReset();
    EXPECT_EQ(Type(codes), (uint32_t)KEYSEQ_TITLE_VOICE);
    EXPECT_EQ(g_sounds.size(), 1u);
}

TEST_F(KeySequenceTest, CompletingASequenceClearsTheEarlierBits) {
    EXPECT_EQ(Type(Codes(2)), (uint32_t)KEYSEQ_FORCE_DIE);
    EXPECT_EQ(Type(Codes(1)), (uint32_t)KEYSEQ_CASH);
    EXPECT_EQ(g_KeySeqDone, (uint32_t)KEYSEQ_CASH);
    EXPECT_EQ(g_sounds.size(), 2u);
}

TEST_F(KeySequenceTest, PressesWaitForAHeldKeyAndOneReadUsesTenEvents) {
    std::vector<uint32_t> codes = Codes(0);
    const PLATKEY* first = KeyOfScanCode(codes[0]);
    const PLATKEY* second = KeyOfScanCode(codes[1]);
    PlatFeedKey(first, 1);
    PlatFeedKey(first, 0);
    EXPECT_EQ(KeySeqPoll(), 0u);
    EXPECT_EQ(g_KeySeqPosition, 0u) << "no key held: nothing read";
    PlatFeedKey(second, 1);
    KeySeqPoll(); // reads the first press, its release and the second press together
    EXPECT_EQ(g_KeySeqPosition, 1u);
    KeySeqPoll();
    EXPECT_EQ(g_KeySeqPosition, 1u) << "the second press went with that read";
    PlatFeedKey(second, 0);
}
} // namespace
