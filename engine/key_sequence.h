// The hidden key sequences: presses from the keyboard's buffer matched against five secret
// sequences; a completed one sets its bit in g_KeySeqDone and plays a confirmation sound.
#pragma once
#include <cstdint>

enum : uint32_t {
    KEYSEQ_RECORDS = 32,
    KEYSEQ_RECORD_BYTES = 16, // match flag, up to 14 scan codes, a closing 0
    KEYSEQ_SOUND = 93,
};

// What the bits switch on (each is read by the scene that uses it).
enum : uint32_t {
    KEYSEQ_TITLE_VOICE = 0x01, // the title's confirmation voice becomes sample 21
    KEYSEQ_CASH = 0x02,        // the current player gets 1000 in cash once
    KEYSEQ_FORCE_DIE = 0x04,   // number keys force the die, directions steer the walk
    KEYSEQ_TOOLS = 0x08,       // the current player gets one more of each tool once
    KEYSEQ_CHARACTER7 = 0x10,  // the player select offers the seventh character
};

extern uint8_t g_KeySequences[KEYSEQ_RECORDS][KEYSEQ_RECORD_BYTES];
extern uint32_t g_KeySeqPosition; // index of the next code to match, shared by all sequences
extern uint32_t g_KeySeqDone;     // bit i: sequence i was completed
// Plays the confirmation sound; the sound effect entry point unless a test puts its own here.
extern int32_t (*g_KeySeqPlaySound)(uint32_t effect);

// One step, at the start of every presented frame; returns the bit of a sequence completed in
// this step, else 0.
uint32_t KeySeqPoll();
// Clears every match flag, the position and g_KeySeqDone.
void KeySeqReset();
