// The hidden key-sequence detector over the keyboard device's buffered presses.
#include "engine/key_sequence.h"

#include "engine/keyboard.h"
#include "engine/sound_effect.h"

// Scan codes, in typing order; records 5 to 31 are empty and never match.
uint8_t g_KeySequences[KEYSEQ_RECORDS][KEYSEQ_RECORD_BYTES] = {
    {0, 0x1f, 0x2d, 0x0b, 0x2e, 0x1e, 0x2f, 0x0b, 0x1e, 0x2d, 0x1f, 0x2e},
    {0, 0x2d, 0x0b, 0x1e, 0x2f, 0x1f, 0x2d, 0x0b, 0x2e, 0x1e, 0x2f, 0x0b, 0x1f},
    {0, 0x0b, 0x2d, 0x1e, 0x2f, 0x0b, 0x1f, 0x2d, 0x1e, 0x2e, 0x1f},
    {0, 0x2f, 0x1e, 0x0b, 0x2d, 0x2d, 0x1f, 0x0b, 0x2e, 0x1f, 0x2f, 0x1e},
    {0, 0x1e, 0x2f, 0x0b, 0x2d, 0x1f, 0x1e, 0x2d, 0x0b, 0x2f, 0x2e, 0x1f, 0x0b, 0x2d},
};
uint32_t g_KeySeqPosition = 0;
uint32_t g_KeySeqDone = 0;
int32_t (*g_KeySeqPlaySound)(uint32_t effect) = PlaySoundEffect;

namespace {
const uint32_t kLastCode = KEYSEQ_RECORD_BYTES - 2; // the last index with a code after it
}

void KeySeqReset() {
    for (auto& record : g_KeySequences)
        record[0] = 0;
    g_KeySeqPosition = 0;
    g_KeySeqDone = 0;
}

uint32_t KeySeqPoll() {
    // Buffered presses wait for a frame in which some key is held.
    if (!AnyKeyDown()) return 0;
    uint32_t key = ReadKeyPress();
    if (!key) return 0;
    if (g_KeySeqPosition >= kLastCode) g_KeySeqPosition = 0;
    const uint32_t position = g_KeySeqPosition;
    bool matched = false;
    for (uint32_t i = 0; i < KEYSEQ_RECORDS; ++i) {
        uint8_t* record = g_KeySequences[i];
        const uint8_t* codes = record + 1;
        if (position != 0 && record[0] == 0) continue; // dropped out earlier
        if (codes[position] != key) {
            record[0] = 0;
            continue;
        }
        record[0] = 1;
        matched = true;
        if (codes[position + 1] == 0) {
            // Completing one sequence forgets the ones completed before it; that is intended.
            KeySeqReset();
            g_KeySeqDone |= 1u << i;
            if (g_KeySeqPlaySound) g_KeySeqPlaySound(KEYSEQ_SOUND);
            return 1u << i;
        }
    }
    // A key that breaks every partial sequence does not start a new attempt itself.
    g_KeySeqPosition = matched ? position + 1 : 0;
    return 0;
}
