// The headless audio device: buffers that end on the virtual clock after their length, looping,
// stop and position, locks that wrap, the recordings, injected failures, and the gain mappings.
#include "platform/audio.h"

#include <cmath>
#include <gtest/gtest.h>

#include "platform/audio_headless.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {
// 22,050 Hz 16-bit mono: 44,100 bytes a second, so 4,410 bytes last 100 ms.
const PLATWAVEFORMAT kMono16 = {PLAT_WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};

// Runs each test on the headless backend, with the device opened after a reset and closed at the
// end. Time moves by PlatHeadlessAdvance, so cursors can be checked to the byte and endings to the
// millisecond.
class AudioTest : public ::testing::Test {
protected:
    // The reset comes before the open, so the open is the first recorded event, which the
    // recording test expects at ev[0]. A failed ASSERT here skips the test body, but TearDown
    // still runs.
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        ASSERT_EQ(PlatAudioOpen(), PLAT_AUDIO_OK);
    }
    void TearDown() override { PlatAudioClose(); }
    // The caller owns the buffer and must release it. A refused create marks the test as failed
    // without stopping it.
    PLATSOUNDBUFFER* Make(uint32_t bytes, const PLATWAVEFORMAT& f = kMono16) {
        PLATSOUNDBUFFER* b = nullptr;
        EXPECT_EQ(PlatSoundCreate(&f, bytes, &b), PLAT_AUDIO_OK);
        return b;
    }
    static uint32_t Status(PLATSOUNDBUFFER* b) {
        // Starts at a value no test expects, so a call that reports success without writing the
        // status shows up.
        uint32_t s = 99;
        EXPECT_EQ(PlatSoundGetStatus(b, &s), PLAT_AUDIO_OK);
        return s;
    }
};

TEST_F(AudioTest, OneShotEndsAfterItsLengthOnTheVirtualClock) {
    PLATSOUNDBUFFER* b = Make(4410);
    EXPECT_EQ(Status(b), 0u);
    ASSERT_EQ(PlatSoundPlay(b, 0), PLAT_AUDIO_OK);
    EXPECT_EQ(Status(b), (uint32_t)PLAT_SOUND_STATUS_PLAYING);
    PlatHeadlessAdvance(50);
    uint32_t play = 0, write = 0;
    ASSERT_EQ(PlatSoundGetPosition(b, &play, &write), PLAT_AUDIO_OK);
    EXPECT_EQ(play, 2204u); // 1,102 frames of 2 bytes in 50 ms
    PlatHeadlessAdvance(49);
    EXPECT_EQ(Status(b), (uint32_t)PLAT_SOUND_STATUS_PLAYING);
    // The clock reaches 100 ms in steps of 50, 49 and 1. Whole frames counted per step would give
    // 1,102 + 1,080 + 22 = 2,204, one short of the 2,205 in the buffer, so fractions of a frame
    // must not be lost between advances.
    PlatHeadlessAdvance(1);
    EXPECT_EQ(Status(b), 0u);
    PlatSoundRelease(b);
    EXPECT_EQ(PlatHeadlessLiveSoundBuffers(), 0u);
}

TEST_F(AudioTest, LoopingPlaysUntilStoppedAndStopKeepsTheCursor) {
    PLATSOUNDBUFFER* b = Make(4410);
    PlatSoundPlay(b, PLAT_SOUND_LOOP);
    PlatHeadlessAdvance(1050);
    EXPECT_EQ(Status(b), (uint32_t)(PLAT_SOUND_STATUS_PLAYING | PLAT_SOUND_STATUS_LOOPING));
    uint32_t play = 0;
    PlatSoundGetPosition(b, &play, nullptr);
    EXPECT_EQ(play, 2204u); // 50 ms into the eleventh cycle (23,152 frames mod 2,205)
    PlatSoundStop(b);
    PlatHeadlessAdvance(500);
    EXPECT_EQ(Status(b), 0u);
    PlatSoundGetPosition(b, &play, nullptr);
    EXPECT_EQ(play, 2204u);
    // Playing again goes on from there: 1,103 frames (50.02 ms) are left.
    PlatSoundPlay(b, 0);
    // After 50 ms 1,102 of the 1,103 frames have played, so the buffer still runs; the next
    // millisecond passes the end.
    PlatHeadlessAdvance(50);
    EXPECT_NE(Status(b), 0u);
    PlatHeadlessAdvance(1);
    EXPECT_EQ(Status(b), 0u);
    // Rewinds first, so that the full 100 ms lie ahead again and the check at 99 ms does not
    // depend on where the ended buffer left its cursor.
    PlatSoundSetPosition(b, 0);
    PlatSoundPlay(b, 0);
    PlatHeadlessAdvance(99);
    EXPECT_NE(Status(b), 0u);
    PlatSoundRelease(b);
}

TEST_F(AudioTest, LockWrapsIntoASecondPartAndUnlockWritesBoth) {
    PLATSOUNDBUFFER* b = Make(100);
    void *p1, *p2;
    uint32_t n1, n2;
    ASSERT_EQ(PlatSoundLock(b, 0, 100, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    EXPECT_EQ(n1, 100u);
    EXPECT_EQ(p2, nullptr);
    EXPECT_EQ(n2, 0u);
    // The refused lock is handed the same variables, and the loop below still writes through p1,
    // so the test relies on a refusal leaving them usable.
    EXPECT_NE(PlatSoundLock(b, 0, 10, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK); // already locked
    for (uint32_t i = 0; i < 100; ++i)
        ((uint8_t*)p1)[i] = (uint8_t)i;
    PlatSoundUnlock(b, p1, n1, p2, n2);
    // Bytes 90 to 99 come as the first part and bytes 0 to 9 as the second, so the parts begin
    // with the values 90 and 0 written above.
    ASSERT_EQ(PlatSoundLock(b, 90, 20, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    EXPECT_EQ(n1, 10u);
    EXPECT_EQ(n2, 10u);
    EXPECT_EQ(((uint8_t*)p1)[0], 90);
    EXPECT_EQ(((uint8_t*)p2)[0], 0);
    ((uint8_t*)p2)[0] = 200;
    PlatSoundUnlock(b, p1, n1, p2, n2);
    // Byte 0 was changed through the second part of the wrapped lock; a fresh lock at the start
    // must read the 200 back.
    ASSERT_EQ(PlatSoundLock(b, 0, 1, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    EXPECT_EQ(((uint8_t*)p1)[0], 200);
    PlatSoundUnlock(b, p1, n1, p2, n2);
    // An offset equal to the size is already outside, and a length may not exceed the whole buffer
    // even though locks wrap.
    EXPECT_NE(PlatSoundLock(b, 100, 1, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    EXPECT_NE(PlatSoundLock(b, 0, 101, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    PlatSoundRelease(b);
}

TEST_F(AudioTest, RefusesFormatsSizesAndLevelsItCannotPlay) {
    PLATSOUNDBUFFER* b = nullptr;
    // Fields run as in kMono16. Apart from the one named fault the rows agree with themselves, for
    // example 22,050 * 6 = 132,300 for three channels, so each refusal has a single cause.
    PLATWAVEFORMAT bad[] = {
        {2, 1, 22050, 44100, 2, 16, 0},  // not PCM
        {1, 3, 22050, 132300, 6, 16, 0}, // three channels
        {1, 1, 22050, 66150, 3, 24, 0},  // 24 bits
        {1, 2, 22050, 88200, 2, 16, 0},  // block align does not match
        {1, 1, 0, 0, 2, 16, 0},          // no rate
    };
    for (const PLATWAVEFORMAT& f : bad)
        EXPECT_EQ(PlatSoundCreate(&f, 100, &b), PLAT_AUDIO_ERR_BAD_FORMAT);
    // One byte is less than a 2-byte frame. The format is good here, so the error is a different
    // one, and b must stay null after all the refusals.
    EXPECT_EQ(PlatSoundCreate(&kMono16, 1, &b), PLAT_AUDIO_ERR_INVALID);
    EXPECT_EQ(b, nullptr);
    b = Make(100);
    // Levels are hundredths of a decibel from -10000 to 0, so a buffer can be made quieter but not
    // louder; the pan is tried just past its upper end.
    EXPECT_EQ(PlatSoundSetVolume(b, 1), PLAT_AUDIO_ERR_INVALID);
    EXPECT_EQ(PlatSoundSetVolume(b, -10001), PLAT_AUDIO_ERR_INVALID);
    EXPECT_EQ(PlatSoundSetPan(b, 10001), PLAT_AUDIO_ERR_INVALID);
    EXPECT_EQ(PlatSoundSetVolume(b, -2000), PLAT_AUDIO_OK);
    PlatSoundRelease(b);
}

TEST_F(AudioTest, InjectedFailuresOfOpenCreateAndLock) {
    // The 1 makes a single call fail: the first open is refused and the next one succeeds.
    PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_OPEN, 1);
    EXPECT_NE(PlatAudioOpen(), PLAT_AUDIO_OK);
    EXPECT_EQ(PlatAudioOpen(), PLAT_AUDIO_OK);
    // Balances the second open. The fixture's own open is closed in TearDown, and buffers must
    // still be creatable in between.
    PlatAudioClose();
    PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_CREATE, 1);
    PLATSOUNDBUFFER* b = nullptr;
    EXPECT_NE(PlatSoundCreate(&kMono16, 100, &b), PLAT_AUDIO_OK);
    b = Make(100);
    PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_LOCK, 1);
    void *p1, *p2;
    uint32_t n1, n2;
    EXPECT_NE(PlatSoundLock(b, 0, 100, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    EXPECT_EQ(PlatSoundLock(b, 0, 100, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    PlatSoundUnlock(b, p1, n1, p2, n2);
    PlatSoundRelease(b);
}

TEST_F(AudioTest, RecordsEveryChangeWithTheClockAndTheSoundsHash) {
    PLATSOUNDBUFFER* b = Make(4);
    void *p1, *p2;
    uint32_t n1, n2;
    PlatSoundLock(b, 0, 4, &p1, &n1, &p2, &n2);
    const uint8_t bytes[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i)
        ((uint8_t*)p1)[i] = bytes[i];
    // The play event's hash covers the buffer's bytes, so they must be unlocked before the play.
    PlatSoundUnlock(b, p1, n1, p2, n2);
    PlatSoundSetPan(b, -300);
    PlatSoundSetVolume(b, -2000);
    PlatHeadlessAdvance(7);
    PlatSoundPlay(b, PLAT_SOUND_LOOP);
    PlatSoundStop(b);
    PlatSoundRelease(b);
    PlatWaveOutSetVolume(0x80008000u);
    std::vector<PLATAUDIOEVENT> ev = PlatHeadlessAudioEvents();
    // Open, create, pan, volume, play, stop, release and wave-out volume make eight; the lock, the
    // unlock and the clock's advance leave no event.
    ASSERT_EQ(ev.size(), 8u);
    EXPECT_EQ(ev[0].kind, PLAT_AUDIO_EV_OPEN);
    EXPECT_EQ(ev[1].kind, PLAT_AUDIO_EV_CREATE);
    EXPECT_EQ(ev[1].value, 4);
    EXPECT_EQ(ev[1].format.samplesPerSec, 22050u);
    EXPECT_EQ(ev[2].kind, PLAT_AUDIO_EV_PAN);
    EXPECT_EQ(ev[2].value, -300);
    EXPECT_EQ(ev[3].value, -2000);
    EXPECT_EQ(ev[4].kind, PLAT_AUDIO_EV_PLAY);
    EXPECT_EQ(ev[4].timeMs, 7u);
    EXPECT_EQ(ev[4].value, (int64_t)PLAT_SOUND_LOOP);
    EXPECT_EQ(ev[4].hash, PlatAudioHash(bytes, 4));
    EXPECT_EQ(ev[5].kind, PLAT_AUDIO_EV_STOP);
    EXPECT_EQ(ev[6].kind, PLAT_AUDIO_EV_RELEASE);
    EXPECT_EQ(ev[7].kind, PLAT_AUDIO_EV_WAVE_OUT_VOLUME);
    uint32_t v = 0;
    EXPECT_EQ(PlatWaveOutGetVolume(&v), 1);
    EXPECT_EQ(v, 0x80008000u);
}

TEST(AudioGain, VolumeAndPanMappings) {
    struct Case {
        int32_t hundredths;
        float gain;
    } cases[] = {{0, 1.0f},      {-600, 0.5012f}, {-2000, 0.1f}, {-5000, 0.003162f},
                 {-10000, 0.0f}, {-20000, 0.0f},  {500, 1.0f}};
    // The gain is 10 to the power of hundredths / 2000: -600 gives 10^-0.3, about 0.5012. From
    // -10000 down it is silence, and values above 0 are held at full gain.
    for (const Case& c : cases)
        EXPECT_NEAR(PlatDecibelsToGain(c.hundredths), c.gain, 1e-4f) << c.hundredths;
    float l, r;
    PlatPanGains(0, &l, &r);
    EXPECT_FLOAT_EQ(l, 1.0f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    // A pan to the right leaves the right side at full gain and lowers the left by the pan's
    // amount: 2000 is 20 dB, a gain of 0.1.
    PlatPanGains(2000, &l, &r);
    EXPECT_NEAR(l, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    // A full pan silences the far side completely; the formula alone would leave 0.00001, which
    // this comparison with 0 does not accept.
    PlatPanGains(-10000, &l, &r);
    EXPECT_FLOAT_EQ(l, 1.0f);
    EXPECT_FLOAT_EQ(r, 0.0f);
}
} // namespace

namespace {
// A streaming writer (the logo movie's sound) keeps a looping buffer filled behind its cursor.
TEST_F(AudioTest, StreamingBufferCursorWrapsAndTheWriteCursorLeadsIt) {
    PLATSOUNDBUFFER* b = Make(44100); // 1 s
    PlatSoundPlay(b, PLAT_SOUND_LOOP);
    uint32_t play = 0, write = 0;
    PlatHeadlessAdvance(995);
    PlatSoundGetPosition(b, &play, &write);
    // 995 ms are 21,939.75 frames, cut to 21,939, at 2 bytes each.
    EXPECT_EQ(play, 43878u);
    // The lead is cut to whole frames too: 220 of 220.5, or 440 bytes, which puts the write cursor
    // at byte 218.
    EXPECT_EQ(write, (43878u + 440u) % 44100u); // 10 ms ahead, across the end
    void *p1, *p2;
    uint32_t n1, n2;
    // Locking works while the buffer plays. The sum is checked because a lock may come in two
    // parts.
    ASSERT_EQ(PlatSoundLock(b, write, 4410, &p1, &n1, &p2, &n2), PLAT_AUDIO_OK);
    EXPECT_EQ(n1 + n2, 4410u);
    PlatSoundUnlock(b, p1, n1, p2, n2);
    PlatHeadlessAdvance(10);
    PlatSoundGetPosition(b, &play, nullptr);
    // The position follows from the whole 1,005 ms: 110 frames past the end. Adding the cut counts
    // of both steps, 21,939 + 220, would give 218 bytes instead.
    EXPECT_EQ(play, 220u); // 22,160 frames after the start, wrapped
    PlatSoundRelease(b);
}
} // namespace
