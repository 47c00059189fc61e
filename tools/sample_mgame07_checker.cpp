// The high bounce's checker: both packs read in memory as the program lays them out, the
// pictures through the program's own readers and the animations through its parser.
#include "tools/sample_mgame07.h"
#include "tools/sample_pack_checks.h"

namespace sample_mgame07_checker {
typedef std::vector<std::string> FAULTS;

const char* const kSpr = "MGame07.SPR";
const char* const kDat = "MGame07.DAT";

enum : uint32_t { SPR_POOL = 0x28000, DAT_POOL = 0x2000, MARK_DROP = 37 };

bool IsPictureId(size_t id) {
    return (id >= MG07_SPR_FIELD && id <= MG07_SPR_MARK) ||
           (id >= MG07_SPR_LABEL && id < MG07_SPR_COUNT);
}

std::string Size(const IMAGE8& image) {
    return std::to_string(image.width) + " x " + std::to_string(image.height);
}

// The field fills the play field; the segments are 336 high and all of segment 0's size.
void CheckField(const std::vector<PACKPICTURE>& spr, FAULTS* faults) {
    const IMAGE8* field = PackPcx(spr, MG07_SPR_FIELD);
    if (field && (field->width != 640 || field->height != 336))
        faults->push_back(PackEntryWhere(kSpr, MG07_SPR_FIELD) + ": field: " + Size(*field) +
                          ", the play field is 640 x 336");
    const IMAGE8* first = PackPcx(spr, MG07_SPR_SEGMENT);
    for (int id = MG07_SPR_SEGMENT; id < MG07_SPR_SEGMENT + 4; ++id) {
        const IMAGE8* p = PackPcx(spr, id);
        if (!p) continue;
        if (p->height != MG07_SAMPLE_SEGMENT_HEIGHT)
            faults->push_back(PackEntryWhere(kSpr, id) + ": segment: " + std::to_string(p->height) +
                              " high, a segment is 336");
        else if (first && (p->width != first->width || p->height != first->height))
            faults->push_back(PackEntryWhere(kSpr, id) + ": segment: " + Size(*p) +
                              ", not the size of entry 49");
    }
}

// Labels and the mark (37 below a segment's top) are drawn within segment 0's rectangle.
void CheckWithinSegment(const std::vector<PACKPICTURE>& spr, FAULTS* faults) {
    const IMAGE8* segment = PackPcx(spr, MG07_SPR_SEGMENT);
    if (!segment) return;
    std::vector<int> ids = {MG07_SPR_MARK};
    for (int id = MG07_SPR_LABEL; id < MG07_SPR_COUNT; ++id)
        ids.push_back(id);
    for (int id : ids) {
        const IMAGE8* p = PackPcx(spr, id);
        const int drop = id == MG07_SPR_MARK ? (int)MARK_DROP : 0;
        if (!p || (p->width <= segment->width && drop + p->height <= segment->height)) continue;
        faults->push_back(PackEntryWhere(kSpr, id) +
                          (id == MG07_SPR_MARK ? ": mark: " : ": label: ") + Size(*p) +
                          " does not fit a segment " + Size(*segment));
    }
}

// Landings of 16 frames, actions of 11 frames or more.
void CheckAnimation(size_t id, const ANIMENTRYINFO& info, FAULTS* faults) {
    const bool landing = id >= MG07_DAT_LANDING && id < MG07_DAT_STANDING;
    const bool action = id >= MG07_DAT_ACTION && id < MG07_DAT_LANDING;
    const std::string frames = std::to_string(info.frameCount) + " frames";
    if (landing && info.frameCount != MG07_SAMPLE_LANDING_FRAMES)
        faults->push_back(PackEntryWhere(kDat, id) + ": landing: " + frames + ", a landing is 16");
    if (action && info.frameCount < MG07_SAMPLE_ACTION_LEAST)
        faults->push_back(PackEntryWhere(kDat, id) + ": action: " + frames +
                          ", an action holds its arms out at 6..10");
    if (info.frameCount == 0)
        faults->push_back(PackEntryWhere(kDat, id) + ": animation: no frames");
}
// The landing's frame that stands while the body flies (the board is put back to its first
// frame and advanced once as the jumper takes off) shows the board alone, one picture: the
// body is drawn as well then, and a jumper in it would show twice.
void CheckBoardInFlight(size_t id, const ANIMENTRYINFO& info, FAULTS* faults) {
    int parts = 0;
    for (uint32_t r = 0; r < info.recordCount; ++r)
        if (info.records[r].frame == MG07_SAMPLE_FLIGHT_FRAME &&
            info.records[r].image < info.imageCount)
            ++parts;
    if (parts > 1)
        faults->push_back(PackEntryWhere(kDat, id) + ": springboard: frame 1, shown while the " +
                          "jumper flies, draws " + std::to_string(parts) +
                          " pictures, the board alone is one");
}
} // namespace sample_mgame07_checker

std::vector<std::string> CheckSampleMGame07Files(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_mgame07_checker;
    FAULTS faults;
    const GAMEPACKFILES packs = ReadGamePackFiles(files, kSpr, SPR_POOL, MG07_SPR_COUNT, kDat,
                                                  DAT_POOL, MG07_DAT_COUNT, &faults);
    if (!packs.picturesRead) return faults;
    const std::vector<PACKPICTURE>& spr = packs.pictures;
    CheckPictureForms(kSpr, spr, IsPictureId, &faults);
    CheckField(spr, &faults);
    CheckWithinSegment(spr, &faults);
    if (packs.animationsRead)
        CheckPackAnimations(
            kDat, packs.animations, spr,
            [&faults](size_t id, const ANIMENTRYINFO& info) {
                CheckAnimation(id, info, &faults);
                if (id >= MG07_DAT_LANDING && id < MG07_DAT_STANDING)
                    CheckBoardInFlight(id, info, &faults);
            },
            &faults);
    return faults;
}
