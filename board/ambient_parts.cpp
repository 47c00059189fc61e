// The part animations of the ambient figures and the column they pick at the ends of their way.
#include "board/ambient_parts.h"

#include "engine/random.h"

ANIMSEQ* NewAmbientPart(RESPACK* animPack, RESPACK* imageBank, uint32_t id, PICTURE* target) {
    return new ANIMSEQ(animPack, imageBank, (int)id, target, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP);
}

int AmbientPartsLoaded(ANIMSEQ* const* parts, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!parts[i] || !parts[i]->IsActive() || parts[i]->GetFrameCount() == 0) return 0;
    return 1;
}

int DrawAmbientPart(ANIMSEQ* part, int32_t x, int32_t y, int32_t ox, int32_t oy) {
    part->SetPosition(x, y);
    part->SetOffset(ox, oy);
    return part->BuildFrame(1);
}

int TakeEndMarker(ANIMSEQ* part) {
    if (!part->HasMarker() || part->PeekMarker() != ANIM_MARKER_END) return 0;
    part->TakeMarker();
    return 1;
}

uint32_t PickAmbientColumn(uint32_t first, uint32_t last) {
    int span = last > first ? (int)(last - first) : 0;
    // The draw is made even for an empty span, so that the sequence of draws stays the same; the
    // generator's maximum makes Random (0) give -1, which would leave the span.
    int r = Random(span);
    return first + (uint32_t)(r > 0 ? r : 0);
}
