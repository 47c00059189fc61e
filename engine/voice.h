// Character voices: the voice banks of "voice.dat" (seven groups of four, group 6 speaking with
// group 0's banks) and the routines that play a voice on the voice channel or on a free one.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"

class RESPACK;

enum : uint32_t {
    VOICE_GROUPS = CHARACTER_COUNT, // one per character
    VOICE_FILE_GROUPS = 6,          // groups stored in the file; the seventh repeats the first
    VOICE_CATEGORIES = 4,           // 0 spoken lines, 1 menus, 2 tool use, 3 event messages
    VOICE_BANK_POOL = 307200,       // each bank's pool, grown where the bank holds a longer voice
    VOICE_WAIT_FRAMES = 300,        // the longest wait for a voice to end, in frame periods
};

// [character x 4 + category]; entries of group 6 are group 0's pointers.
extern RESPACK* g_VoiceBanks[VOICE_GROUPS * VOICE_CATEGORIES];

// Makes the 24 banks of the voice file, each over its own member; a member that cannot be read
// leaves its bank empty (every Get fails) and the others as they are. 1 when all 24 opened.
int OpenVoiceBanks(const char* fileName);
void CloseVoiceBanks();

// Stops the voice channel and starts the voice there: a new voice cuts the previous one off.
// Returns g_VoiceChannel in every case.
int32_t PlayVoice(uint32_t character, uint32_t category, uint32_t sample);
// The same on a channel of its own; that channel, or -1 when the entry or a channel is missing.
int32_t PlayVoiceOnFreeChannel(uint32_t character, uint32_t category, uint32_t sample);
// Runs frames while the voice channel plays, at most VOICE_WAIT_FRAMES frame periods, presenting
// the screen in each; non-zero when it gave up with the voice still playing.
uint32_t WaitVoiceDone();

// What each frame of that wait updates before the screen is presented (the board); none until
// one is set.
typedef void (*VOICEWAITFRAMEPROC)();
void SetVoiceWaitFrameProc(VOICEWAITFRAMEPROC proc);
