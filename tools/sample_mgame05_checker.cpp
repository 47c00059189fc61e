// The symbol duel's checker: its three packs read in memory as the program lays them out, the
// pictures through the program's own readers, the animations through its animation parser.
#include <algorithm>
#include <map>

#include "engine/anim_entry.h"
#include "engine/game_counts.h"
#include "engine/marker_wait.h"
#include "engine/screen.h"
#include "minigames/minigame.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_mgame05.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"

namespace sample_mgame05_checker {
typedef std::vector<std::string> FAULTS;
typedef std::vector<uint8_t> BYTES;

const char* const kBg = "MGAME05.BG";
const char* const kSpr = "MGAME05.SPR";
const char* const kDat = "MGAME05.DAT";

enum : uint32_t {
    BG_POOL = 0x40000,
    SPR_POOL = 0x200000,
    DAT_POOL = 0x4000,
};

// The members decoded; a pack that does not read leaves them empty.
std::vector<BYTES> ReadMembers(const char* name, const BYTES& file, uint32_t pool, FAULTS* faults) {
    // Sizes here are stored sizes, so the pool is tested against what the pack holds, not against
    // the decoded length. Faults are appended and reading goes on, so one bad entry doesn't hide
    // the ones after it.
    std::vector<BYTES> members;
    PACKVIEW view;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &view)) {
        faults->push_back(std::string(name) + ": not a pack");
        return members;
    }
    // A scanned pack grows its pool to twice its largest entry; an entry leaves 24 bytes.
    uint32_t largest = 0;
    for (const auto& m : view.members)
        largest = m.second > largest ? m.second : largest;
    // Growth happens only when the largest entry exceeds the whole pool, and the grown pool then
    // holds every entry with its 24 bytes. The test below therefore catches entries just under the
    // limit: with the DAT pool of 16384, a stored size of 16360 fits, 16361 to 16384 are faults,
    // and 16385 grows the pool to 32782 and passes.
    if (largest > pool) pool = 2 * largest + 12;
    // Sized before decoding so that a member's index stays its id even when an earlier one fails;
    // the checks below rely on that.
    members.resize(view.members.size());
    for (size_t i = 0; i < view.members.size(); ++i) {
        if (view.members[i].second + 24 > pool)
            faults->push_back(PackEntryWhere(name, i) + ": pool: stored size " +
                              std::to_string(view.members[i].second) + " does not fit the pool");
        if (!DecodeMember(view.members[i], view.compressed, &members[i]))
            faults->push_back(PackEntryWhere(name, i) + ": does not decode");
    }
    return members;
}

bool Decode(const BYTES& bytes, DECODEDPICTURE* picture) {
    std::string error;
    return DecodePicture(bytes, picture, &error);
}

void CheckColours(const char* pack, size_t id, const IMAGE8& image, FAULTS* faults) {
    for (uint8_t c : image.pixels)
        if (c >= 208 && c <= COLOUR_CYCLE_LAST) {
            // Reports the first offending pixel and leaves, so an image adds at most one line
            // however many pixels lie in the band.
            faults->push_back(PackEntryWhere(pack, id) + ": picture: colour " + std::to_string(c) +
                              " of the cycling band 208..252");
            return;
        }
}

void CheckField(const std::vector<BYTES>& bg, FAULTS* faults) {
    DECODEDPICTURE field;
    // The order matters: the empty test guards bg[0], and the form is looked at only after a
    // successful decode. An unreadable pack ends up here too, adding this fault to the one from
    // ReadMembers.
    if (bg.empty() || !Decode(bg[0], &field) || field.form != "pcx") {
        faults->push_back(PackEntryWhere(kBg, 0) + ": picture: the play field is no PCX");
        return;
    }
    // The height may be anything from the play height to 480, while the width must match exactly.
    // A wrong size doesn't stop the colour check.
    if (field.image.width != (int)SCREEN_WIDTH || field.image.height < (int)MG_PLAY_HEIGHT ||
        field.image.height > 480)
        faults->push_back(PackEntryWhere(kBg, 0) +
                          ": picture: " + std::to_string(field.image.width) + " x " +
                          std::to_string(field.image.height) +
                          ", the play field is 640 wide and 336 to 480 high");
    CheckColours(kBg, 0, field.image, faults);
}

// Every image is a run-length image entry; the id of each that is, else none.
std::vector<bool> CheckImages(const std::vector<BYTES>& spr, FAULTS* faults) {
    std::vector<bool> rle(spr.size());
    for (size_t id = 0; id < spr.size(); ++id) {
        const BYTES& b = spr[id];
        // An entry shorter than two bytes gets tag 0, which fails the range test below, so no byte
        // past its end is read. The tag is little-endian: bytes 02 80 give 0x8002.
        const int tag = b.size() >= 2 ? GetLE16(b.data()) : 0;
        DECODEDPICTURE picture;
        rle[id] = tag >= 0x8002 && tag <= 0x8003 && Decode(b, &picture);
        if (!rle[id]) {
            faults->push_back(PackEntryWhere(kSpr, id) + ": picture: no run-length image entry");
            continue;
        }
        CheckColours(kSpr, id, picture.image, faults);
    }
    return rle;
}

// The animations whose end the game waits for: the tick, the rivals' closings, the figures'
// throws and steps back.
bool Waited(size_t id) {
    // Closings and raised poses alternate from 16 to 21, the raised ones being MG05_RIVAL_RAISED +
    // 2 s = 17, 19 and 21. The parity test thus picks 16, 18 and 20.
    return id == 1 || (id >= 16 && id <= 20 && id % 2 == 0) || (id >= 22 && id <= 27);
}

void CheckAnimations(const std::vector<BYTES>& dat, const std::vector<bool>& rle, FAULTS* faults) {
    // A short pack is reported once, and the entries it does have are still checked.
    if (dat.size() < MG05_SAMPLE_ANIMS)
        faults->push_back(std::string(kDat) + ": ids: " + std::to_string(dat.size()) +
                          " entries, the game names ids up to 27");
    for (size_t id = 0; id < dat.size(); ++id) {
        ANIMENTRYINFO info;
        if (!ParseAnimEntry(dat[id].data(), (uint32_t)dat[id].size(), &info)) {
            faults->push_back(PackEntryWhere(kDat, id) + ": animation: not an animation entry");
            continue;
        }
        // The bounds test must come before the lookup in rle, since an image id is read from the
        // entry and may exceed the picture pack.
        for (uint32_t i = 0; i < info.imageCount; ++i)
            if (info.imageIds[i] >= rle.size() || !rle[info.imageIds[i]])
                faults->push_back(PackEntryWhere(kDat, id) + ": animation: image " +
                                  std::to_string(info.imageIds[i]) + " is no run-length image");
        // The frame count is copied out because info is released on the next line, ahead of the
        // early continues, so each parsed entry is freed exactly once.
        const uint32_t frames = info.frameCount;
        FreeAnimEntryInfo(&info);
        if (!Waited(id)) continue;
        if (frames > (uint32_t)MARKER_WAIT_FRAMES)
            faults->push_back(PackEntryWhere(kDat, id) + ": animation: " + std::to_string(frames) +
                              " frames, the wait ends after " + std::to_string(MARKER_WAIT_FRAMES));
        MARKERS m;
        uint32_t count;
        std::string error;
        if (!ReadMarkers(dat[id], (uint32_t)rle.size(), &m, &count, &error)) continue;
        for (uint16_t code : m.codes)
            if (IsDataMarker(code)) {
                faults->push_back(PackEntryWhere(kDat, id) + ": marker: " + std::to_string(code) +
                                  " before the end");
                // One data marker is enough to fault the entry; the pause test after the loop
                // still runs.
                break;
            }
        if (m.pause)
            faults->push_back(PackEntryWhere(kDat, id) + ": marker: a pause holds the wait");
    }
}
// The commonest colour of an image other than its key, black and white: a symbol's fill, or
// -1 for an image without one.
int FillColour(const BYTES& entry) {
    DECODEDPICTURE picture;
    if (!Decode(entry, &picture)) return -1;
    int counts[256] = {};
    for (uint8_t c : picture.image.pixels)
        ++counts[c];
    // Zeroing these three keeps the background and outlines from winning: 500 key pixels, 80 black
    // and 60 of a seat's colour give the seat's colour.
    counts[COLOUR_KEY] = counts[COLOUR_BLACK] = counts[COLOUR_WHITE] = 0;
    // A tie goes to the lowest colour index. When nothing is left, the search lands on a zero
    // count, which the return turns into -1.
    const int most = (int)(std::max_element(counts, counts + 256) - counts);
    return counts[most] ? most : -1;
}

// The fills of every image of animation `id`, in order; empty when it does not parse.
std::vector<int> AnimationFills(const std::vector<BYTES>& dat, const std::vector<BYTES>& spr,
                                size_t id) {
    std::vector<int> fills;
    ANIMENTRYINFO info;
    if (id >= dat.size() || !ParseAnimEntry(dat[id].data(), (uint32_t)dat[id].size(), &info))
        return fills;
    // Image ids beyond the picture pack are passed over here, as CheckAnimations already reports
    // them, so the list can be shorter than the image count.
    for (uint32_t i = 0; i < info.imageCount; ++i)
        if (info.imageIds[i] < spr.size()) fills.push_back(FillColour(spr[info.imageIds[i]]));
    FreeAnimEntryInfo(&info);
    return fills;
}

// Each shape keeps the colour of the rival's board that holds it up (the legend's): in every
// seat's tray, whatever the lane's colour.
void CheckShapeColours(const std::vector<BYTES>& dat, const std::vector<BYTES>& spr,
                       FAULTS* faults) {
    static const char* const kShapes[3] = {"circle", "square", "triangle"};
    for (int s = 0; s < 3; ++s) {
        const std::vector<int> legend = AnimationFills(dat, spr, MG05_RIVAL_RAISED + 2 * s);
        // Without a fill in the raised rival's first image there is nothing to compare the trays
        // with, so the shape is skipped.
        if (legend.empty() || legend[0] < 0) continue;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            // For the square (s = 1) in seat 2 this is 4 + 2 + 4 = 10, compared with the legend
            // from animation 19.
            const size_t id = MG05_CHOICE + seat + 4 * s;
            // A tray image without a fill yields -1, which differs from the legend and is faulted
            // as well.
            for (int fill : AnimationFills(dat, spr, id))
                if (fill != legend[0]) {
                    faults->push_back(PackEntryWhere(kDat, id) + ": shape: the " + kShapes[s] +
                                      " in colour " + std::to_string(fill) + ", its legend's is " +
                                      std::to_string(legend[0]));
                    break;
                }
        }
    }
}
} // namespace sample_mgame05_checker

std::vector<std::string> CheckSampleMgame05Files(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_mgame05_checker;
    FAULTS faults;
    // Holds pointers into `files`, not copies; if a name occurs twice, the later file is the one
    // checked.
    std::map<std::string, const BYTES*> byName;
    for (const SAMPLEFILE& file : files)
        byName[file.name] = &file.bytes;
    for (const char* name : {kBg, kSpr, kDat})
        if (!byName.count(name)) faults.push_back(std::string(name) + ": missing");
    // Returning here guarantees that the three lookups below find a real pointer, since operator[]
    // would insert a null one for a missing name.
    if (faults.size()) return faults;
    CheckField(ReadMembers(kBg, *byName[kBg], BG_POOL, &faults), &faults);
    const std::vector<BYTES> spr = ReadMembers(kSpr, *byName[kSpr], SPR_POOL, &faults);
    const std::vector<BYTES> dat = ReadMembers(kDat, *byName[kDat], DAT_POOL, &faults);
    // CheckImages runs first because its flags tell CheckAnimations which image ids are usable. If
    // the picture pack can't be read the flags are empty, and every image an animation names is
    // reported too.
    CheckAnimations(dat, CheckImages(spr, &faults), &faults);
    CheckShapeColours(dat, spr, &faults);
    return faults;
}
