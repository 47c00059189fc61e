// Fuzz target: arbitrary bytes loaded as an animation entry into a sequence without an image
// bank, then stepped, built, searched for markers in every mode and direction.
#include <cstddef>
#include <cstdint>

#include "engine/anim_seq.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const uint32_t modes[] = {ANIM_MODE_LOOP, ANIM_MODE_ONCE, ANIM_MODE_HOLD};
    for (uint32_t mode : modes) {
        ANIMSEQ seq;
        if (!seq.LoadEntry(data, (uint32_t)size, nullptr, 0, nullptr, ANIM_FLAG_LAZY)) {
            if (seq.IsActive() || seq.GetFrameCount()) __builtin_trap();
            return 0;
        }
        seq.SetMode(mode);
        seq.SetDirection(mode == ANIM_MODE_ONCE ? 0 : 1);
        for (int step = 0; step < 40; ++step) {
            seq.Advance();
            seq.BuildFrame(1);
            if (seq.HasMarker()) seq.TakeMarker();
            if (seq.GetDelay() >= ANIM_DELAY_HOLD) seq.SetDelay(0);
        }
        seq.FindFrameByMarker(ANIM_MARKER_HALFSTEP, 1, 2);
        seq.SetFrame(70000); // beyond any frame
        seq.BuildFrame(1);
        seq.Advance();
    }
    return 0;
}
