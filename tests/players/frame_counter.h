// A sprite for the screen's layers that counts the frames the screen runs and never raises a
// marker, for the tests of the waits that run frames.
#pragma once
#include "engine/anim_seq.h"

class FRAMECOUNTER : public ANIMSEQ {
public:
    int Advance() override {
        ++frames;
        return 1;
    }
    int BuildFrame(uint32_t) override { return 1; }
    int frames = 0;
};
