// The depth order of animations in a display list.
#include "engine/anim_depth.h"

#include <cstdint>

#include "engine/anim_seq.h"

int CompareAnimDepth(NODEOBJ* node, NODEOBJ* object, void*) {
    // The keys are stored unsigned but a key below 0 draws first.
    const int32_t a = (int32_t) static_cast<ANIMSEQ*>(node)->GetDepthKey();
    const int32_t b = (int32_t) static_cast<ANIMSEQ*>(object)->GetDepthKey();
    return a > b ? 1 : -1;
}
