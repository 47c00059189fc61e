// The sound object over the headless audio: channels taken and exhausted, looping, pan and volume
// stored and applied at the next start, raw data in the last format, refused and failing starts,
// voices cutting each other off, group 6 speaking with group 0, and the wait for a voice.
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/res_pack.h"
#include "engine/screen.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "engine/wave_image.h"
#include "platform/audio_headless.h"
#include "platform/headless.h"
#include "platform/timer.h"
#include "tests/engine/pack_fixture.h"
#include "tests/support/outside_sounds.h"
#include "tools/pack_writer.h"
#include "tools/voice_file.h"
#include "tools/wave_writer.h"

namespace {
// At 22,050 Hz with 2 bytes a sample, 100 ms of this format is 2,205 samples or 4,410 bytes. It
// equals the format the sound object falls back on before a wave has been started, so raw entries
// made with it play at their own pitch then.
const PLATWAVEFORMAT kMono16 = PcmFormat(1, 22050, 16);
const PLATWAVEFORMAT kStereo8 = PcmFormat(2, 11025, 8);

// Returns bare samples without a wave header. The tests count on equal arguments giving equal
// bytes: they build a tone a second time and compare its size and hash with what was played.
BYTES Tone(const PLATWAVEFORMAT& f, float hz, uint32_t ms) {
    return SynthNotes(f, {NOTE{{hz, 0, 0}, ms}}, 0.5f);
}

// The image with its RIFF and samples' sizes at 0xFFFFFFFF, as a writer streaming to a pipe
// leaves them.
BYTES Streamed(BYTES image) {
    // Bytes 4 to 7 hold the RIFF size, right after the four letters of the tag.
    for (int i = 4; i < 8; ++i)
        image[(size_t)i] = 0xFF;
    // The chunks start at 12, after the RIFF tag, its size and the WAVE tag. The bound keeps a
    // whole 8-byte chunk header inside the image before its tag and size are read.
    for (size_t at = 12; at + 8 <= image.size();) {
        const uint32_t size = (uint32_t)image[at + 4] | (uint32_t)image[at + 5] << 8 |
                              (uint32_t)image[at + 6] << 16 | (uint32_t)image[at + 7] << 24;
        if (!memcmp(&image[at], "data", 4)) {
            for (size_t i = at + 4; i < at + 8; ++i)
                image[i] = 0xFF;
            break;
        }
        // Chunks are padded to an even length and the pad byte is not counted in the size, so a
        // chunk of 5 bytes moves the walk on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return image;
}

// The values are the entry numbers in SFX.DAT. The expected error lines spell out effects 5, 6 and
// 7, so a new entry placed before those changes their texts. FX_COUNT is one past the last entry
// and also serves as an effect that does not exist.
enum : uint32_t {
    FX_SHORT,    // 100 ms, 16-bit mono
    FX_STEREO8,  // 200 ms, 8-bit stereo
    FX_RAW,      // 4,410 raw bytes
    FX_LISTED,   // a chunk between the format and the samples
    FX_LONG,     // 1 s
    FX_24BIT,    // 24-bit stereo: refused
    FX_FLOAT,    // 32-bit float: refused
    FX_EMPTY,    // no samples: refused
    FX_STREAMED, // 100 ms, its sizes left at 0xFFFFFFFF as a streaming writer leaves them
    FX_COUNT,
};

// Gives each test a newly written effect pack and an initialised sound object with that pack open.
// The object is also published in g_Sound, through which the free functions such as
// PlaySoundEffect and PlayVoice reach it. Voices are left to the tests that need them.
class SoundTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        WAVEOPTIONS listed;
        listed.listChunk = true;
        std::vector<BYTES> fx(FX_COUNT);
        fx[FX_SHORT] = BuildWaveImage(kMono16, Tone(kMono16, 440, 100));
        fx[FX_STEREO8] = BuildWaveImage(kStereo8, Tone(kStereo8, 660, 200));
        // Stored without a header, so the entry says nothing about its own format and its length
        // in time depends on the format it is played in.
        fx[FX_RAW] = Tone(kMono16, 880, 100);
        fx[FX_LISTED] = BuildWaveImage(kMono16, Tone(kMono16, 220, 100), listed);
        fx[FX_LONG] = BuildWaveImage(kMono16, Tone(kMono16, 330, 1000));
        // The fields agree with each other: 2 channels of 3 bytes make a block of 6, and 44,100 x
        // 6 = 264,600 bytes a second. The 60 bytes are ten whole blocks, so the sample width is
        // the one ground for refusal.
        fx[FX_24BIT] =
            BuildWaveImage({PLAT_WAVE_FORMAT_PCM, 2, 44100, 264600, 6, 24, 0}, BYTES(60, 0x10));
        // Format tag 3 is IEEE float in wave files. Forty bytes are ten whole 4-byte samples, so
        // again neither the length nor the block size is at fault.
        fx[FX_FLOAT] = BuildWaveImage({3, 1, 22050, 88200, 4, 32, 0}, BYTES(40, 0));
        fx[FX_EMPTY] = BuildWaveImage(kMono16, {});
        fx[FX_STREAMED] = Streamed(BuildWaveImage(kMono16, Tone(kMono16, 550, 100)));
        WritePack("SFX.DAT", fx);
        sound = new SOUNDOBJ();
        ASSERT_EQ(sound->Init(), 0u);
        // The pack was written as SFX.DAT and is opened in lower case. The error lines name the
        // bank as it is spelled here, not as it is on disk.
        ASSERT_NE(sound->OpenBank("sfx.dat", 409600), 0);
        g_Sound = sound;
    }
    // g_Sound is cleared before the object is deleted, so the global does not point at freed
    // memory. The count comes last because deleting the object has to release the buffers of
    // sounds still playing at the end of a test.
    void TearDown() override {
        CloseVoiceBanks();
        g_Sound = nullptr;
        delete sound;
        g_VoiceChannel = -1;
        EXPECT_EQ(PlatHeadlessLiveSoundBuffers(), 0u);
    }
    // Voice i of group g, category c lasts 100 x (i + 1) ms at a pitch of its own.
    static BYTES Voice(uint32_t g, uint32_t c, uint32_t i, uint32_t ms = 0) {
        // With g below 6, c below 4 and i below 3, c * 10 + i stays under 50, so no two voices
        // share a pitch and a hash tells which one played. Group 3, category 2, voice 0 is 200 +
        // 150 + 20 = 370 Hz. An ms of 0 selects the default length.
        const PLATWAVEFORMAT f = PcmFormat(1, 8000, 8);
        return BuildWaveImage(f, Tone(f, 200.0f + g * 50 + c * 10 + i, ms ? ms : 100 * (i + 1)));
    }
    // Six groups are enough, as group 6 is served by group 0. A nonzero longMs stretches voice 2
    // of group 0, category 0, for tests that need a voice to outlast a wait. A failed ASSERT in
    // here leaves this helper but not the test that called it.
    void WriteVoices(uint32_t longMs = 0) {
        std::vector<std::vector<VOICEBANK>> banks(6, std::vector<VOICEBANK>(4));
        for (uint32_t g = 0; g < 6; ++g)
            for (uint32_t c = 0; c < 4; ++c)
                for (uint32_t i = 0; i < 3; ++i)
                    banks[g][c].push_back(Voice(g, c, i));
        if (longMs) banks[0][0][2] = Voice(0, 0, 2, longMs);
        Write("voice.dat", BuildVoiceFile(banks));
        ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    }
    // Copies the events of one kind in the order they were recorded. The log keeps growing until
    // PlatHeadlessClearAudioEvents is called, so counts include earlier starts of the same test.
    static std::vector<PLATAUDIOEVENT> Events(PLATAUDIOEVENTKIND kind) {
        std::vector<PLATAUDIOEVENT> out;
        for (const PLATAUDIOEVENT& e : PlatHeadlessAudioEvents())
            if (e.kind == kind) out.push_back(e);
        return out;
    }
    // Hashes the samples alone, without the header, because that is what the hash in a play event
    // covers.
    static uint32_t SamplesHash(const BYTES& image) {
        WAVEIMAGE w;
        EXPECT_EQ(ParseWaveImage(image.data(), image.size(), &w), WAVE_PARSE_OK);
        return PlatAudioHash(w.samples, w.length);
    }
    SOUNDOBJ* sound = nullptr;
};

// There are eight channels. The voice channel reserves 0, so seven effects fill 1 to 7, and the
// clock stands still meanwhile, so none of them ends early.
TEST_F(SoundTest, SevenEffectsBesideTheVoiceChannelThenNoneUntilOneEnds) {
    g_VoiceChannel = sound->AllocChannel();
    EXPECT_EQ(g_VoiceChannel, 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(PlaySoundEffect(FX_LONG), 1) << i;
    EXPECT_EQ(Events(PLAT_AUDIO_EV_PLAY).size(), 7u);
    // The two ways to start an effect report a full house differently: PlaySoundEffect gives -1 in
    // place of a channel number, PlayEffect gives 0.
    EXPECT_EQ(PlaySoundEffect(FX_SHORT), -1);
    EXPECT_EQ(sound->PlayEffect(FX_SHORT), 0u);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_PLAY).size(), 7u);
    PlatHeadlessAdvance(1000);
    EXPECT_EQ(PlaySoundEffect(FX_SHORT), 1);
    EXPECT_EQ(sound->channels[1].buffer != nullptr, true); // the lowest free channel
    EXPECT_EQ(sound->IsPlaying(2), 0u);                    // quiet buffers are released
    EXPECT_EQ(sound->channels[2].buffer, nullptr);
    // Channel 1 holds the effect just started, so the lowest channel left is 2.
    EXPECT_EQ(sound->AllocChannel(), 2);
}

TEST_F(SoundTest, LoopingSoundKeepsItsChannelUntilStopped) {
    int32_t ch = sound->AllocChannel();
    ASSERT_EQ(sound->Play(ch, FX_SHORT, 1), 1u);
    // Dropping the reservation does not stop the sound. From here on only the playing loop keeps
    // the channel from being handed out again, even after fifty times the effect's 100 ms.
    sound->FreeChannel(ch);
    PlatHeadlessAdvance(5000);
    EXPECT_EQ(sound->IsPlaying(ch), 1u);
    EXPECT_NE(sound->AllocChannel(), ch);
    // Starting again on a playing channel is refused and leaves the sound alone.
    EXPECT_EQ(sound->Play(ch, FX_LONG, 0), 0u);
    // One buffer in all: the refused start gave up before making one of its own.
    EXPECT_EQ(Events(PLAT_AUDIO_EV_CREATE).size(), 1u);
    sound->Stop(ch);
    EXPECT_NE(sound->channels[ch].buffer, nullptr); // released only when found quiet
    EXPECT_EQ(sound->IsPlaying(ch), 0u);
    EXPECT_EQ(sound->channels[ch].buffer, nullptr);
}

// Volume 0 to 100 becomes (volume - 100) x 100, so 80 gives -2000 and 1 gives -9900. Pan is passed
// through but held to -10000 to 10000, so 20000 arrives as 10000 while -300 stays as it is.
TEST_F(SoundTest, PanAndVolumeAreStoredAndAppliedAtTheNextStart) {
    struct Case {
        int32_t volume, pan;
        int64_t hundredths, appliedPan;
    } cases[] = {{100, 0, 0, 0},
                 {80, 20000, -2000, 10000},
                 {50, -300, -5000, -300},
                 {0, -20000, -10000, -10000},
                 {1, 10000, -9900, 10000}};
    int32_t ch = sound->AllocChannel();
    for (const Case& c : cases) {
        PlatHeadlessClearAudioEvents();
        // Stop leaves the buffer in place and the IsPlaying call then releases it. Without both,
        // the new volume would go straight to the previous case's buffer and the check that it is
        // only stored would fail.
        sound->Stop(ch);
        sound->IsPlaying(ch);
        sound->SetVolume(ch, c.volume);
        sound->SetPan(ch, c.pan);
        EXPECT_TRUE(Events(PLAT_AUDIO_EV_VOLUME).empty()); // no buffer yet: stored only
        ASSERT_EQ(sound->Play(ch, FX_SHORT, 0), 1u);
        ASSERT_EQ(Events(PLAT_AUDIO_EV_PAN).size(), 1u);
        EXPECT_EQ(Events(PLAT_AUDIO_EV_PAN)[0].value, c.appliedPan) << c.pan;
        ASSERT_EQ(Events(PLAT_AUDIO_EV_VOLUME).size(), 1u);
        EXPECT_EQ(Events(PLAT_AUDIO_EV_VOLUME)[0].value, c.hundredths) << c.volume;
    }
    // A change while the sound plays reaches its buffer at once.
    sound->SetVolume(ch, 90);
    // The last event is taken because the start has already recorded one of its own; (90 - 100) x
    // 100 = -1000.
    EXPECT_EQ(Events(PLAT_AUDIO_EV_VOLUME).back().value, -1000);
    // Reserving anew puts pan 0 and volume 100 back.
    sound->Stop(ch);
    sound->FreeChannel(ch);
    ASSERT_EQ(sound->AllocChannel(), ch);
    EXPECT_EQ(sound->channels[ch].pan, 0);
    EXPECT_EQ(sound->channels[ch].volume, 100);
    // Channels run from 0 to 7, so 8 and -1 are the nearest numbers outside and both setters
    // answer 0.
    EXPECT_EQ(sound->SetVolume(8, 50), 0u);
    EXPECT_EQ(sound->SetPan(-1, 0), 0u);
}

TEST_F(SoundTest, RawDataPlaysInTheFormatOfTheLastWaveStarted) {
    int32_t ch = sound->AllocChannel();
    ASSERT_EQ(sound->Play(ch, FX_RAW, 0), 1u);
    // The clock must pass the end of each sound before the next start, since a playing channel
    // refuses a new one: 200 ms for the 100 ms entry here, 300 ms for the 200 ms wave below.
    PlatHeadlessAdvance(200);
    ASSERT_EQ(sound->Play(ch, FX_STEREO8, 0), 1u);
    PlatHeadlessAdvance(300);
    ASSERT_EQ(sound->Play(ch, FX_RAW, 0), 1u);
    std::vector<PLATAUDIOEVENT> made = Events(PLAT_AUDIO_EV_CREATE);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].format.channels, 1u); // the default: 22,050 Hz 16-bit mono
    EXPECT_EQ(made[0].format.samplesPerSec, 22050u);
    EXPECT_EQ(made[0].format.bitsPerSample, 16u);
    EXPECT_EQ(made[0].value, 4410);
    EXPECT_EQ(made[1].format.channels, 2u);
    // The same 4,410 bytes now run at 22,050 bytes a second, so they last 200 ms instead of 100.
    EXPECT_EQ(made[2].format.channels, 2u);
    EXPECT_EQ(made[2].format.samplesPerSec, 11025u);
    EXPECT_EQ(made[2].format.bitsPerSample, 8u);
    // Raw data held by a caller is refused.
    BYTES raw = Tone(kMono16, 500, 50);
    // The channel is emptied first, so the refusals that follow come from the data and not from a
    // busy channel.
    sound->Stop(ch);
    sound->IsPlaying(ch);
    EXPECT_EQ(sound->PlayData(ch, raw.data(), raw.size()), 0u);
    EXPECT_EQ(sound->PlayData(ch, nullptr, 0), 0u);
}

// A chunk before the samples, or the sizes a writer streaming to a pipe leaves at 0xFFFFFFFF:
// all the samples play.
TEST_F(SoundTest, SoundsLaidOutByOtherWritersPlayAllTheirSamples) {
    const struct {
        uint32_t effect;
        float hz;
    } cases[] = {{FX_LISTED, 220}, {FX_STREAMED, 550}};
    for (const auto& c : cases) {
        PlatHeadlessClearAudioEvents();
        int32_t ch = sound->AllocChannel();
        ASSERT_EQ(sound->Play(ch, c.effect, 0), 1u) << c.effect;
        // The expected samples are made anew rather than read out of the image, so a parser that
        // stopped early or took in another chunk would show in both the size and the hash.
        const BYTES samples = Tone(kMono16, c.hz, 100);
        ASSERT_EQ(Events(PLAT_AUDIO_EV_CREATE).size(), 1u) << c.effect;
        EXPECT_EQ(Events(PLAT_AUDIO_EV_CREATE)[0].value, (int64_t)samples.size()) << c.effect;
        ASSERT_EQ(Events(PLAT_AUDIO_EV_PLAY).size(), 1u) << c.effect;
        EXPECT_EQ(Events(PLAT_AUDIO_EV_PLAY)[0].hash,
                  PlatAudioHash(samples.data(), (uint32_t)samples.size()))
            << c.effect;
        // The sound is still playing, so the second case is given another channel and does not
        // collide with it.
        sound->FreeChannel(ch);
    }
}

// A refusal is reported once for each entry, so the second try at effect 5 adds no line while
// effect 6 still gets its own. No buffer may be made, as a failed creation is what opens an error
// box.
TEST_F(SoundTest, AFormatTheMixerCannotPlayIsRefusedInOneLineNotABox) {
    int32_t ch = sound->AllocChannel();
    testing::internal::CaptureStderr();
    EXPECT_EQ(sound->Play(ch, FX_24BIT, 0), 0u);
    EXPECT_EQ(sound->Play(ch, FX_24BIT, 0), 0u); // said once
    EXPECT_EQ(sound->Play(ch, FX_FLOAT, 1), 0u);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said,
              "sfx.dat effect 5: sound refused: 24-bit samples are not played (8 or 16 bits are)\n"
              "sfx.dat effect 6: sound refused: 32-bit float samples are not played\n");
    EXPECT_TRUE(PlatHeadlessMessageBoxes().empty());
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_CREATE).empty());
}

// A sound without samples would fail to make its buffer and open an error box at every play.
TEST_F(SoundTest, ASoundWithoutSamplesIsRefusedInOneLineNotABox) {
    int32_t ch = sound->AllocChannel();
    testing::internal::CaptureStderr();
    EXPECT_EQ(sound->Play(ch, FX_EMPTY, 0), 0u);
    EXPECT_EQ(sound->Play(ch, FX_EMPTY, 0), 0u);
    std::vector<std::vector<VOICEBANK>> banks(6, std::vector<VOICEBANK>(4));
    for (uint32_t g = 0; g < 6; ++g)
        for (uint32_t c = 0; c < 4; ++c)
            for (uint32_t i = 0; i < 3; ++i)
                banks[g][c].push_back(Voice(g, c, i));
    // Group 1, bank 3, voice 0 has a valid header and no samples. Its neighbours are sound, so the
    // file itself opens and the refusal happens only when the voice is played.
    banks[1][3][0] = BuildWaveImage(PcmFormat(1, 8000, 8), {});
    Write("voice.dat", BuildVoiceFile(banks));
    ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    g_VoiceChannel = sound->AllocChannel();
    PlayVoice(1, 3, 0);
    PlayVoice(1, 3, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "sfx.dat effect 7: sound refused: no samples\n"
              "voice.dat group 1 bank 3 voice 0: sound refused: no samples\n");
    EXPECT_TRUE(PlatHeadlessMessageBoxes().empty());
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_CREATE).empty());
    // The game plays on: the next sound starts.
    EXPECT_EQ(sound->Play(ch, FX_SHORT, 0), 1u);
}

// Sounds too short for one sample block (a buffer could not be made for them: an error box at
// every play), and other containers put in as effects (they would play as noise) or as voices:
// one line each, no box, no buffer.
TEST_F(SoundTest, ShortSoundsAndOtherContainersAreRefusedInOneLineNotABox) {
    using namespace outside_sounds;
    WritePack("ODD.DAT",
              {BuildWaveImage(kMono16, {0x12}), BuildWaveImage(PcmFormat(2, 22050, 16), {1, 2, 3}),
               FlacStart(), OggStart(), Mp3Start(true, false), Rf64Start(),
               BYTES{0x7F}}); // raw: less than one block of 16-bit mono
    // Opening a second bank replaces the first for effects, so the numbers 0 to 6 now count the
    // entries of this pack and the messages name it.
    ASSERT_NE(sound->OpenBank("odd.dat", 409600), 0);
    std::vector<std::vector<VOICEBANK>> banks(6, std::vector<VOICEBANK>(4));
    for (uint32_t g = 0; g < 6; ++g)
        for (uint32_t c = 0; c < 4; ++c)
            for (uint32_t i = 0; i < 3; ++i)
                banks[g][c].push_back(Voice(g, c, i));
    // This bank holds five voices where the others have three. The last is bare samples: an effect
    // like that would play in the last format, whereas a voice has to be a wave and is refused.
    banks[3][1] = {FlacStart(), AiffStart(false), BuildWaveImage(PcmFormat(2, 8000, 16), {1, 2, 3}),
                   Mp3Start(false, true), Tone(kMono16, 300, 50)};
    Write("voice.dat", BuildVoiceFile(banks));
    ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    g_VoiceChannel = sound->AllocChannel();
    int32_t ch = sound->AllocChannel();
    testing::internal::CaptureStderr();
    // Effect 6 is measured against the default 2-byte block although effect 1, 16-bit stereo with
    // a 4-byte block, was tried before it. A refused wave does not become the format for later raw
    // data.
    for (uint32_t effect = 0; effect < 7; ++effect)
        EXPECT_EQ(sound->Play(ch, effect, 0), 0u) << effect;
    for (uint32_t voice = 0; voice < 5; ++voice)
        PlayVoice(3, 1, voice);
    const char* const suffix = " is not played (RIFF/WAVE files are)\n";
    const std::string block = ": sound refused: the samples are shorter than one sample block ";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "odd.dat effect 0" + block + "(1 of 2 bytes)\n" + "odd.dat effect 1" + block +
                  "(3 of 4 bytes)\n" + "odd.dat effect 2: sound refused: a FLAC file" + suffix +
                  "odd.dat effect 3: sound refused: an Ogg file" + suffix +
                  "odd.dat effect 4: sound refused: an MP3 file" + suffix +
                  "odd.dat effect 5: sound refused: an RF64 file" + suffix + "odd.dat effect 6" +
                  block + "(1 of 2 bytes)\n" +
                  "voice.dat group 3 bank 1 voice 0: sound refused: a FLAC file" + suffix +
                  "voice.dat group 3 bank 1 voice 1: sound refused: an AIFF file" + suffix +
                  "voice.dat group 3 bank 1 voice 2" + block + "(3 of 4 bytes)\n" +
                  "voice.dat group 3 bank 1 voice 3: sound refused: an MP3 file" + suffix +
                  "voice.dat group 3 bank 1 voice 4: sound refused: not a RIFF/WAVE sound\n");
    EXPECT_TRUE(PlatHeadlessMessageBoxes().empty());
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_CREATE).empty());
}

// SoX's other containers, as effects (whose header and samples would play as noise) and as
// voices: each named in one line, no box, no buffer.
TEST_F(SoundTest, SoxsOtherContainersAreNamedAsEffectsAndAsVoices) {
    const std::vector<outside_sounds::OTHERCONTAINER> others = outside_sounds::SoxOtherContainers();
    std::vector<BYTES> effects;
    for (const auto& o : others)
        effects.push_back(o.bytes);
    WritePack("OTHER.DAT", effects);
    ASSERT_NE(sound->OpenBank("other.dat", 409600), 0);
    // Each bank starts with one ordinary voice to make the file complete; only bank 1 of group 2
    // is replaced by the odd containers, in the same order as the effects, so one index serves for
    // both.
    std::vector<std::vector<VOICEBANK>> banks(6, std::vector<VOICEBANK>(4, {Voice(0, 0, 0)}));
    banks[2][1] = effects;
    Write("voice.dat", BuildVoiceFile(banks));
    ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    g_VoiceChannel = sound->AllocChannel();
    int32_t ch = sound->AllocChannel();
    testing::internal::CaptureStderr();
    std::string expected;
    for (uint32_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(sound->Play(ch, i, 0), 0u) << others[i].what;
        PlayVoice(2, 1, i);
        const std::string why = std::string(": sound refused: ") + others[i].name +
                                " is not played (RIFF/WAVE files are)\n";
        // The loop plays effect i and then voice i, so the expected lines alternate in that order.
        expected += "other.dat effect " + std::to_string(i) + why +
                    "voice.dat group 2 bank 1 voice " + std::to_string(i) + why;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_TRUE(PlatHeadlessMessageBoxes().empty());
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_CREATE).empty());
}

TEST_F(SoundTest, AVoiceTheMixerCannotPlayIsNamedByItsPlaceInTheVoiceFile) {
    std::vector<std::vector<VOICEBANK>> banks(6, std::vector<VOICEBANK>(4));
    for (uint32_t g = 0; g < 6; ++g)
        for (uint32_t c = 0; c < 4; ++c)
            for (uint32_t i = 0; i < 3; ++i)
                banks[g][c].push_back(Voice(g, c, i));
    // Three channels of 2 bytes make a block of 6 and 8,000 x 6 = 48,000 bytes a second; the 60
    // bytes are ten whole blocks. Only the channel count stands in the way.
    banks[0][2][1] = BuildWaveImage({PLAT_WAVE_FORMAT_PCM, 3, 8000, 48000, 6, 16, 0}, BYTES(60, 0));
    Write("voice.dat", BuildVoiceFile(banks));
    ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    g_VoiceChannel = sound->AllocChannel();
    testing::internal::CaptureStderr();
    // The message has to name group 0, where the voice is stored, and not the 6 that was asked
    // for.
    PlayVoice(6, 2, 1); // the seventh character speaks with the first group
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "voice.dat group 0 bank 2 voice 1: sound refused: 3 channels are not played "
                    "(one or two are)\n");
    EXPECT_TRUE(PlatHeadlessMessageBoxes().empty());
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_PLAY).empty());
}

// Each start is refused for a different reason: an entry past the end, channels on either side of
// the range, sound switched off, and an object with neither Init nor a bank. All of them stop
// before a buffer is made.
TEST_F(SoundTest, RefusedStartsPlayNothing) {
    int32_t ch = sound->AllocChannel();
    EXPECT_EQ(sound->Play(ch, FX_COUNT, 0), 0u); // no such entry
    EXPECT_EQ(sound->Play(8, FX_SHORT, 0), 0u);
    EXPECT_EQ(sound->Play(-1, FX_SHORT, 0), 0u);
    sound->SetEnabled(0);
    EXPECT_EQ(sound->Play(ch, FX_SHORT, 0), 0u);
    sound->SetEnabled(1);
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_CREATE).empty());
    EXPECT_EQ(sound->GetEffectCount(), (uint32_t)FX_COUNT);
    SOUNDOBJ bare;
    EXPECT_EQ(bare.GetEffectCount(), 0u);
    EXPECT_EQ(bare.Play(0, FX_SHORT, 0), 0u); // no pack
}

TEST_F(SoundTest, FailedBufferOrLockStartsNothingAndFreesEverything) {
    int32_t ch = sound->AllocChannel();
    PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_CREATE, 1);
    EXPECT_EQ(sound->Play(ch, FX_SHORT, 0), 0u);
    ASSERT_EQ(PlatHeadlessMessageBoxes().size(), 1u);
    EXPECT_EQ(PlatHeadlessMessageBoxes()[0].text, "Create DirectSoundBuffer Error = a0de0004");
    EXPECT_EQ(PlatHeadlessMessageBoxes()[0].caption, "Error");
    EXPECT_EQ(sound->channels[ch].buffer, nullptr);
    // Here the buffer is created but cannot be filled. Play reports failure and leaves it on the
    // channel, and the IsPlaying call below finds it quiet and releases it. The last start shows
    // that the channel is usable again.
    PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_LOCK, 1);
    EXPECT_EQ(sound->Play(ch, FX_SHORT, 0), 0u);
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_PLAY).empty());
    EXPECT_EQ(sound->IsPlaying(ch), 0u); // the unfilled buffer is quiet and goes
    EXPECT_EQ(PlatHeadlessLiveSoundBuffers(), 0u);
    EXPECT_EQ(sound->Play(ch, FX_SHORT, 0), 1u);
}

TEST_F(SoundTest, InitReportsADeviceThatCannotOpen) {
    // A second object is needed because the fixture's own has already opened its device.
    SOUNDOBJ other;
    PlatHeadlessFailAudio(PLAT_AUDIO_FAIL_OPEN, 1);
    EXPECT_EQ(other.Init(), 1u);
    ASSERT_EQ(PlatHeadlessMessageBoxes().size(), 1u);
    EXPECT_EQ(PlatHeadlessMessageBoxes()[0].text, "Create DirectSound Error = a0de0001");
    EXPECT_EQ(PlatHeadlessMessageBoxes()[0].caption, "Error");
}

TEST_F(SoundTest, NewVoiceCutsTheOldOneOffAndGroupSixIsGroupZero) {
    WriteVoices();
    g_VoiceChannel = sound->AllocChannel();
    // This voice lasts 300 ms, so it is still sounding when the clock reaches 100 and the next one
    // has something to cut off. PlayVoice returns the voice channel even when it starts nothing,
    // so the events and not the return value show what played.
    EXPECT_EQ(PlayVoice(1, 0, 2), g_VoiceChannel);
    PlatHeadlessAdvance(100);
    EXPECT_EQ(PlayVoice(6, 1, 0), g_VoiceChannel);
    std::vector<PLATAUDIOEVENT> plays = Events(PLAT_AUDIO_EV_PLAY);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].hash, SamplesHash(Voice(1, 0, 2)));
    EXPECT_EQ(plays[1].hash, SamplesHash(Voice(0, 1, 0)));
    std::vector<PLATAUDIOEVENT> stops = Events(PLAT_AUDIO_EV_STOP);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].buffer, plays[0].buffer);
    EXPECT_EQ(stops[0].timeMs, 100u);
    // Missing entries: nothing stops, nothing plays.
    EXPECT_EQ(PlayVoice(0, 0, 3), g_VoiceChannel);
    EXPECT_EQ(PlayVoice(7, 0, 0), g_VoiceChannel);
    EXPECT_EQ(PlayVoice(0, 4, 0), g_VoiceChannel);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_STOP).size(), 1u);
    // The second voice lasts 100 ms and the clock has not moved since it began, so it must have
    // outlived the three missing requests.
    EXPECT_EQ(sound->IsPlaying(g_VoiceChannel), 1u);
}

// Voices longer than a bank's fixed pool of 307,200 bytes play, whole, each time they are asked
// for, beside the bank's short ones: 2 s of 48 kHz 16-bit stereo as SoX writes it, and 4 s in
// another bank.
TEST_F(SoundTest, AVoiceLongerThanTheBankPoolPlays) {
    // This format takes 48,000 x 4 = 192,000 bytes a second, so 2 s are 384,000 bytes and 4 s are
    // 768,000, both beyond the pool.
    const PLATWAVEFORMAT f = PcmFormat(2, 48000, 16);
    const BYTES longVoice = BuildWaveImage(f, Tone(f, 440, 2000));
    const BYTES longer = BuildWaveImage(f, Tone(f, 330, 4000));
    ASSERT_GT(longVoice.size(), (size_t)VOICE_BANK_POOL);
    std::vector<std::vector<VOICEBANK>> banks(6, std::vector<VOICEBANK>(4));
    for (uint32_t g = 0; g < 6; ++g)
        for (uint32_t c = 0; c < 4; ++c)
            for (uint32_t i = 0; i < 3; ++i)
                banks[g][c].push_back(Voice(g, c, i));
    banks[0][1][1] = longVoice;
    banks[4][0][2] = longer;
    Write("voice.dat", BuildVoiceFile(banks));
    ASSERT_EQ(OpenVoiceBanks("voice.dat"), 1);
    g_VoiceChannel = sound->AllocChannel();
    testing::internal::CaptureStderr();
    // The second round asks for the same voices after others have been loaded, so a long one that
    // plays only once, or that spoils the short voice of its bank, is caught by the hashes.
    for (int round = 0; round < 2; ++round) {
        PlayVoice(6, 1, 1);
        PlayVoice(0, 1, 0);
        PlayVoice(4, 0, 2);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::vector<PLATAUDIOEVENT> plays = Events(PLAT_AUDIO_EV_PLAY);
    ASSERT_EQ(plays.size(), 6u);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(plays[3 * round].hash, SamplesHash(longVoice)) << round;
        EXPECT_EQ(plays[3 * round + 1].hash, SamplesHash(Voice(0, 1, 0))) << round;
        EXPECT_EQ(plays[3 * round + 2].hash, SamplesHash(longer)) << round;
    }
}

TEST_F(SoundTest, VoiceOnAFreeChannel) {
    WriteVoices();
    g_VoiceChannel = sound->AllocChannel();
    PlayVoice(2, 3, 1);
    EXPECT_EQ(PlayVoiceOnFreeChannel(3, 2, 0), 1);
    // The channel is only borrowed for this voice and is not reserved, so it becomes free when the
    // voice ends.
    EXPECT_EQ(sound->channels[1].flags & SOUND_CHANNEL_RESERVED, 0u);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_PLAY).back().hash, SamplesHash(Voice(3, 2, 0)));
    EXPECT_EQ(PlayVoiceOnFreeChannel(3, 2, 9), -1);
    // With the voice channel on 0 and the borrowed voice on 1, six effects fill channels 2 to 7.
    // The clock stands still, so the 100 ms voice is still playing too.
    for (int i = 0; i < 6; ++i)
        PlaySoundEffect(FX_LONG);
    EXPECT_EQ(PlayVoiceOnFreeChannel(3, 2, 0), -1); // every channel busy
}

TEST_F(SoundTest, WaitVoiceDoneWaitsForTheVoiceOrGivesUpAfter300Frames) {
    WriteVoices(10000);
    ASSERT_EQ(TimerStart(), 1);
    g_VoiceChannel = sound->AllocChannel();
    EXPECT_EQ(WaitVoiceDone(), 0u); // nothing playing: at once
    EXPECT_EQ(PlatTimeMs(), 0u);
    // Static because the callback is a lambda without captures, which cannot reach a local
    // variable.
    static int frames;
    frames = 0;
    SetVoiceWaitFrameProc([] { ++frames; });
    g_FullRedraw = 1;
    PlayVoice(0, 0, 1); // 200 ms
    EXPECT_EQ(WaitVoiceDone(), 0u);
    EXPECT_GE(PlatTimeMs(), 200u);
    // A frame is 5 x 6 = 30 ms, so the wait can notice the end of a 200 ms voice only at a frame
    // boundary, the first being 210. The limit leaves room for less than two frames of delay.
    EXPECT_LT(PlatTimeMs(), 240u);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(g_FullRedraw, 0u);
    frames = 0;
    PlayVoice(6, 0, 2); // 10 s: longer than 300 frames of 5 ticks of 6 ms
    // 300 frames x 30 ms = 9 s, short of the voice's 10 s. The nonzero result means the wait gave
    // up; the voice itself is left playing.
    EXPECT_NE(WaitVoiceDone(), 0u);
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(sound->IsPlaying(g_VoiceChannel), 1u);
    // The routine is global state and would otherwise still be called by waits in later tests.
    SetVoiceWaitFrameProc(nullptr);
    TimerStop();
}

TEST_F(SoundTest, AVoiceWaitPresentsEveryFrameWithoutAFrameRoutine) {
    WriteVoices(10000);
    ASSERT_EQ(TimerStart(), 1);
    // With no frame routine set, the wait has to present this screen itself, once for each of its
    // 300 frames.
    g_Screen = new SCREENOBJ();
    ASSERT_EQ(g_Screen->Init(0, 40, 0), 1);
    g_VoiceChannel = sound->AllocChannel();
    uint32_t before = PlatHeadlessFramesPresented();
    PlayVoice(0, 0, 2);
    EXPECT_NE(WaitVoiceDone(), 0u);
    EXPECT_EQ(PlatHeadlessFramesPresented() - before, 300u) << "the picture never froze";
    delete g_Screen;
    g_Screen = nullptr;
    TimerStop();
}

TEST_F(SoundTest, ADamagedVoiceBankSilencesThatBankOnly) {
    // The voice file as the builder makes it, but group 2's bank 1 is not a pack.
    std::vector<BYTES> groups;
    // The file is built by hand as packs within packs: voices in a category, categories in a
    // group, groups in the file. This lets one category be two stray bytes while the packs around
    // it stay valid.
    for (uint32_t g = 0; g < 6; ++g) {
        std::vector<BYTES> categories;
        for (uint32_t c = 0; c < 4; ++c)
            categories.push_back(g == 2 && c == 1 ? BYTES{'x', 'y'}
                                                  : BuildPack({Voice(g, c, 0)}, PACKOPTIONS{}));
        groups.push_back(BuildPack(categories, PACKOPTIONS{}));
    }
    Write("voice.dat", BuildPack(groups, PACKOPTIONS{}));
    // The result 0 reports that something was damaged, but the other banks are open and usable all
    // the same.
    EXPECT_EQ(OpenVoiceBanks("voice.dat"), 0);
    for (uint32_t g = 0; g < VOICE_GROUPS; ++g)
        for (uint32_t c = 0; c < VOICE_CATEGORIES; ++c) {
            // The damaged bank has an object too, so callers need no null check on the slot; it
            // simply yields no voice. Get hands over memory that the caller must release with
            // MemFree.
            RESPACK* bank = g_VoiceBanks[g * VOICE_CATEGORIES + c];
            ASSERT_NE(bank, nullptr) << g << " " << c;
            uint8_t* voice = bank->Get(0);
            EXPECT_EQ(voice == nullptr, g == 2 && c == 1) << g << " " << c;
            MemFree(voice);
        }
    // Group 6 holds the same bank pointers as group 0 rather than copies, so code that frees the
    // banks must not free these twice.
    EXPECT_EQ(g_VoiceBanks[6 * VOICE_CATEGORIES + 3], g_VoiceBanks[3]);
    g_VoiceChannel = sound->AllocChannel();
    PlayVoice(2, 1, 0);
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_PLAY).empty());
    PlayVoice(2, 0, 0);
    ASSERT_EQ(Events(PLAT_AUDIO_EV_PLAY).size(), 1u);
    EXPECT_EQ(Events(PLAT_AUDIO_EV_PLAY).back().hash, SamplesHash(Voice(2, 0, 0)));
}

TEST_F(SoundTest, NoSoundObjectMeansSilence) {
    WriteVoices();
    // Only the global is cleared. The fixture's member still owns the object, and TearDown deletes
    // it through that. The voice banks are loaded first, so the silence comes from the lack of a
    // sound object and not of voices.
    g_Sound = nullptr;
    g_VoiceChannel = 3;
    EXPECT_EQ(PlaySoundEffect(FX_SHORT), -1);
    EXPECT_EQ(PlayVoice(0, 0, 0), 3);
    EXPECT_EQ(PlayVoiceOnFreeChannel(0, 0, 0), -1);
    EXPECT_EQ(WaitVoiceDone(), 0u);
    EXPECT_TRUE(Events(PLAT_AUDIO_EV_PLAY).empty());
}
} // namespace
