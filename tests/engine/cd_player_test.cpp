// The CD music player over the headless CD device: which range a track plays, restarts of a
// repeated track on the one-second timer, stopping, the twenty fade steps and the restored
// volume, and calls without a player or a device.
#include "engine/cd_player.h"

#include <gtest/gtest.h>

#include "engine/cd_music.h"
#include "engine/tick_timer.h"
#include "platform/audio_headless.h"
#include "platform/cd_audio.h"
#include "platform/timer.h"
#include "tests/engine/pack_fixture.h"
#include "tools/cd_track_writer.h"

namespace {
// The headless device plays the tracks written in SetUp, while tests call the player, move the
// virtual clock and read back the recorded play, stop and volume events. The player is made by the
// tests and not by SetUp, since some need none or a failing one. Player and playing flag are
// globals, so TearDown clears both before the next test.
class CdPlayerTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        // Tracks 2..11 of a disc whose track 1 holds data; track 5 lasts 3.5 s.
        ASSERT_TRUE(WriteCdTracks(dir_, 2, 11, 2000));
        // Replaces the 2 s track 5 with one of 3.5 s, so that lengths rounded down to whole
        // seconds differ from the real ones.
        Write("music/track05.wav", BuildCdTrack(5, 3500));
    }
    void TearDown() override {
        DestroyCDMusic();
        g_CDPlaying = 0;
    }
    // Filters the log without clearing it, so counts grow over a whole test: four plays, then a
    // fifth after one more call.
    static std::vector<PLATAUDIOEVENT> Events(PLATAUDIOEVENTKIND kind) {
        std::vector<PLATAUDIOEVENT> out;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            if (e.kind == kind) out.push_back(e);
        return out;
    }
};

TEST_F(CdPlayerTest, MiddleTrackPlaysAloneAndTheLastToTheEndOfTheDisc) {
    ASSERT_EQ(CreateCDMusic(), 1u);
    // The data track counts too: ten music files, numbered 2 to 11, give 11.
    EXPECT_EQ(GetCDTrackCount(), 11u);
    EXPECT_EQ(g_CDPlayer->GetTrackLength(5), 3u); // whole seconds
    EXPECT_EQ(g_CDPlayer->GetTrackLength(2), 2u);
    EXPECT_EQ(g_CDPlayer->GetTrackLength(1), 0u); // the data track
    EXPECT_EQ(PlayCDMusic(5, 0), 1u);
    EXPECT_EQ(IsCDMusicPlaying(), 1u);
    PlayCDMusic(11, 0);
    std::vector<PLATAUDIOEVENT> plays = Events(PLAT_AUDIO_EV_CD_PLAY);
    ASSERT_EQ(plays.size(), 2u);
    // value is the first track and value2 the one to stop before, so 5 and 6 play track 5 alone.
    // The last track has no successor, and 0 stands for the end of the disc.
    EXPECT_EQ(plays[0].value, 5);
    EXPECT_EQ(plays[0].value2, 6);
    EXPECT_EQ(plays[1].value, 11);
    EXPECT_EQ(plays[1].value2, 0);
    EXPECT_EQ(g_CDPlayer->currentTrack, 11);
    // Played once: nothing restarts it.
    PlatHeadlessAdvance(10000);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_CD_PLAY).size(), 2u);
    EXPECT_EQ(PlatCdIsPlaying(), 0);
}

TEST_F(CdPlayerTest, RepeatedTrackRestartsASecondAfterItsWholeSecondsUntilStopped) {
    ASSERT_EQ(CreateCDMusic(), 1u);
    PlatHeadlessAdvance(300);
    PlayCDMusic(5, 2);
    PlatHeadlessAdvance(12500);
    std::vector<PLATAUDIOEVENT> plays = Events(PLAT_AUDIO_EV_CD_PLAY);
    ASSERT_EQ(plays.size(), 4u);
    // The one-second timer runs from the creation of the player, not from the play at 300. Track 5
    // counts as 3 seconds: the ticks at 1000, 2000 and 3000 use them up and the one at 4000
    // restarts it, after the music really ended at 3800. From then on a round takes four ticks.
    const uint64_t at[] = {300, 4000, 8000, 12000};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plays[i].timeMs, at[i]) << i;
        EXPECT_EQ(plays[i].value, 5);
        EXPECT_EQ(plays[i].value2, 6);
    }
    StopCDMusic();
    EXPECT_EQ(IsCDMusicPlaying(), 0u);
    PlatHeadlessAdvance(10000);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_CD_PLAY).size(), 4u);
    // Cancelling ends it as well.
    PlayCDMusic(2, 2);
    CancelCDMusic();
    PlatHeadlessAdvance(10000);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_CD_PLAY).size(), 5u);
}

// The fade runs inside the call, which returns only when the music has stopped and the old volume
// is back; the virtual clock moves on meanwhile.
TEST_F(CdPlayerTest, FadeLowersTheLineInTwentyStepsThenStopsAndRestoresIt) {
    ASSERT_EQ(CreateCDMusic(), 1u);
    ASSERT_EQ(TimerStart(), 1);
    PlatCdSetVolume(0xC000A000u);
    // Cleared after the volume is set, so that only the fade's own volume events are counted
    // below.
    PlatHeadlessClearAudioEvents();
    PlayCDMusic(3, 2);
    uint64_t start = PlatTimeMs();
    FadeOutCDMusic(13);
    std::vector<PLATAUDIOEVENT> volumes = Events(PLAT_AUDIO_EV_CD_VOLUME);
    ASSERT_EQ(volumes.size(), 21u);
    for (uint32_t i = 0; i < 20; ++i) {
        // Left is the low word, right the high one, and each has its own step, rounded down: 40960
        // / 20 = 2048 and 49152 / 20 = 2457. The twentieth step thus leaves left at 0 but right at
        // 12.
        uint32_t left = 0xA000 - (i + 1) * (0xA000 / 20), right = 0xC000 - (i + 1) * (0xC000 / 20);
        EXPECT_EQ(volumes[i].value, (int64_t)(left | right << 16)) << i;
    }
    EXPECT_EQ(volumes[20].value, (int64_t)0xC000A000u);
    std::vector<PLATAUDIOEVENT> stops = Events(PLAT_AUDIO_EV_CD_STOP);
    ASSERT_FALSE(stops.empty());
    // The stop must fall after the last step and no later than the restoring, or the music would
    // be heard again at full volume.
    EXPECT_LT(stops.back().timeMs, volumes[20].timeMs + 1);
    EXPECT_GT(stops.back().timeMs, volumes[19].timeMs);
    // 260 ticks of 6 ms, give or take the tick in progress.
    EXPECT_GE(PlatTimeMs() - start, 1554u);
    EXPECT_LE(PlatTimeMs() - start, 1566u);
    uint32_t v = 0;
    PlatCdGetVolume(&v);
    EXPECT_EQ(v, 0xC000A000u);
    EXPECT_EQ(g_CDPlayer->repeat.load(), 0u);
    TimerStop();
}

// With no volume to start from there is nothing to step down or restore, so the fade stops the
// music at once, without any time passing.
TEST_F(CdPlayerTest, FadeWithoutAReadableVolumeStillStopsTheMusic) {
    ASSERT_EQ(CreateCDMusic(), 1u);
    PlayCDMusic(4, 2);
    PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_CD_VOLUME, 1);
    uint64_t start = PlatTimeMs();
    FadeOutCDMusic(13);
    EXPECT_EQ(PlatTimeMs(), start);
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_CD_VOLUME).empty());
    EXPECT_EQ(Events(PLAT_AUDIO_EV_CD_STOP).size(), 2u); // before the play, and the fade's
    EXPECT_EQ(g_CDPlayer->repeat.load(), 0u);
    EXPECT_EQ(PlatCdIsPlaying(), 0);
}

TEST_F(CdPlayerTest, UnplayableTrackAndDisabledPlayerLeaveTheStateAlone) {
    ASSERT_EQ(CreateCDMusic(), 1u);
    PlayCDMusic(6, 2);
    // A refused track must not overwrite the current track or the repeat flag, because the timer
    // goes on repeating track 6 from them.
    EXPECT_NE(g_CDPlayer->Play(1, 1), 0u);  // the data track
    EXPECT_NE(g_CDPlayer->Play(12, 1), 0u); // beyond the disc
    EXPECT_EQ(g_CDPlayer->currentTrack, 6);
    EXPECT_EQ(g_CDPlayer->repeat.load(), 1u);
    EXPECT_EQ(EnableCDMusic(0), 0u);
    // A disabled player also answers 1, as a successful PlayCDMusic does, so only the event count
    // shows that nothing new was played.
    EXPECT_EQ(g_CDPlayer->Play(7, 0), 1u);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_CD_PLAY).size(), 1u);
}

// Without a player the calls return harmless answers and record no event; PlayCDMusic even gives
// the 1 of a success.
TEST_F(CdPlayerTest, NoPlayerOrNoDeviceDoesNothing) {
    EXPECT_EQ(PlayCDMusic(5, 2), 1u);
    StopCDMusic();
    CancelCDMusic();
    FadeOutCDMusic(13);
    EXPECT_EQ(EnableCDMusic(1), 1u);
    EXPECT_EQ(GetCDTrackCount(), 0u);
    EXPECT_TRUE(PlatHeadlessAudioEvents().empty());
    // An empty music folder is a drive without a disc: the player stays, without a timer.
    PlatSetDirs((dir_ + "/home").c_str(), (dir_ + "/user").c_str());
    // Creation reports 0 yet leaves a player behind, so the calls below take another path than
    // those made with no player at all.
    EXPECT_EQ(CreateCDMusic(), 0u);
    ASSERT_NE(g_CDPlayer, nullptr);
    EXPECT_EQ(g_CDPlayer->timer, 0u);
    EXPECT_EQ(PlayCDMusic(5, 2), 1u);
    FadeOutCDMusic(13);
    CancelCDMusic();
    EXPECT_EQ(GetCDTrackCount(), 0u);
    PlatHeadlessAdvance(5000);
    EXPECT_TRUE(PlatHeadlessAudioEvents().empty());
    // The folder with the tracks is back, so the 0 comes from the forced failure to open.
    PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_CD_OPEN, 1);
    PlatSetDirs(dir_.c_str(), (dir_ + "/user").c_str());
    EXPECT_EQ(CreateCDMusic(), 0u);
}

TEST_F(CdPlayerTest, DeviceTimesTheRangeOnTheVirtualClock) {
    uint16_t id = 0;
    ASSERT_EQ(PlatCdOpen(&id), PLAT_CD_OK);
    EXPECT_EQ(id, 1);
    uint32_t msf = 0;
    ASSERT_EQ(PlatCdGetTrackLength(5, &msf), PLAT_CD_OK);
    // Minutes are in the low byte, then seconds, then frames: half a second is 37.5 frames,
    // rounded down to 37.
    EXPECT_EQ(msf, 0u | 3u << 8 | 37u << 16); // 0:03 and 37 frames of 1/75 s
    ASSERT_EQ(PlatCdPlay(10, 0), PLAT_CD_OK); // tracks 10 and 11: 4 s
    PlatHeadlessAdvance(3999);
    EXPECT_EQ(PlatCdIsPlaying(), 1);
    PlatHeadlessAdvance(1);
    EXPECT_EQ(PlatCdIsPlaying(), 0);
    // Refused are a range that ends where it starts, a track 0, and an end too far past track 11.
    EXPECT_EQ(PlatCdPlay(3, 3), PLAT_CD_ERR_BAD_TRACK);
    EXPECT_EQ(PlatCdPlay(0, 0), PLAT_CD_ERR_BAD_TRACK);
    EXPECT_EQ(PlatCdPlay(3, 13), PLAT_CD_ERR_BAD_TRACK);
    PlatCdClose();
    EXPECT_EQ(PlatCdPlay(3, 0), PLAT_CD_ERR_NOT_OPEN);
}

TEST_F(CdPlayerTest, RippedTracksInOggAndFlacCountAsTracks) {
    ASSERT_TRUE(WriteCompressedCdTrack(dir_ + "/music/track12.ogg", 12, 3000));
    // The capitals check that file names are matched whatever their case.
    ASSERT_TRUE(WriteCompressedCdTrack(dir_ + "/music/Track13.FLAC", 13, 2500));
    ASSERT_EQ(CreateCDMusic(), 1u);
    EXPECT_EQ(GetCDTrackCount(), 13u);
    EXPECT_EQ(g_CDPlayer->GetTrackLength(12), 3u);
    EXPECT_EQ(g_CDPlayer->GetTrackLength(13), 2u);
    // Track 13 follows, so playing must end at 3 s and not run on into it.
    PlayCDMusic(12, 0); // tracks 12 alone: 3 s
    PlatHeadlessAdvance(2999);
    EXPECT_EQ(PlatCdIsPlaying(), 1);
    PlatHeadlessAdvance(1);
    EXPECT_EQ(PlatCdIsPlaying(), 0);
}
} // namespace
