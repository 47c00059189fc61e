// The sample sound data: 128 sound effects for "sfx.dat", the 6 x 4 voice banks of "voice.dat"
// and the CD tracks 2..11, all synthesised (tones, chords and short jingles), each audibly its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/voice_file.h"

enum : uint32_t {
    SAMPLE_EFFECT_COUNT = 128,
    SAMPLE_LOOPING_EFFECT = 71, // the train's rumble, the only sound that loops: a second, seamless
    SAMPLE_TICK_EFFECT = 77,    // the die's ticks, alternating; also the menus' hover
    SAMPLE_TOCK_EFFECT = 78,
    SAMPLE_CLICK_EFFECT = 89, // the turn menu's click
    SAMPLE_HIT_EFFECT = 19,   // a held tool set off: a blow, loud at once and short
    SAMPLE_CRY_VOICE = 54,    // category 0: the cry of a player caught or carried off
    SAMPLE_MENU_VOICE_FIRST =
        11, // category 1: the turn menu's items roll, tool, system, map, status
    SAMPLE_MENU_VOICES = 5,
    SAMPLE_PHRASE_LINES = 4,
    SAMPLE_FIRST_TRACK = 2,
    SAMPLE_LAST_TRACK = 11,
};

// Entries per voice category: spoken lines, menus and letters, tool use, event messages.
extern const uint32_t kSampleVoiceCounts[4];
// The spoken lines (1-based; line n is voice n - 1 of category 0) with a four-syllable phrase of
// their own: the month's start, the month going on after its statement, someone leaving the
// game, a player's result.
extern const uint32_t kSamplePhraseLines[SAMPLE_PHRASE_LINES];

// The RIFF/WAVE image of effect n.
std::vector<uint8_t> SampleEffect(uint32_t n);
// The RIFF/WAVE image of voice `sample` of character group `group` and `category`.
std::vector<uint8_t> SampleVoice(uint32_t group, uint32_t category, uint32_t sample);

std::vector<uint8_t> BuildSampleEffectPack();
std::vector<uint8_t> BuildSampleVoiceFile();
// Writes "sfx.dat", "voice.dat" and music/track02.wav..track11.wav (`trackMs` long) into dataDir.
bool WriteSampleSounds(const std::string& dataDir, uint32_t trackMs, std::string* error);
