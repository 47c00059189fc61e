// The picker's data rules, over packs read as the program lays them out.
#include "tools/sample_picker_checker.h"

#include <algorithm>

#include "engine/anim_entry.h"
#include "engine/anim_seq.h"
#include "engine/marker_wait.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_palette.h"
#include "tools/sample_picker.h"

namespace {
typedef std::vector<std::string> FAULTS;

enum : int {
    PLATE_RIM = 2, // the plate's frame, which its label keeps inside
    REACH = 8,     // columns either side of the plate looked at for a label running over
};

// The columns of the plate's rows, from `REACH` before it to `REACH` after, holding `ink`:
// leftmost in `first`, rightmost in `last` (first > last when there is none).
void InkedColumns(const IMAGE8& image, int x0, int y0, uint8_t ink, int* first, int* last) {
    *first = x0 + FRAMED_PLATE_WIDTH + REACH, *last = x0 - REACH - 1;
    for (int y = std::max(y0, 0); y < y0 + FRAMED_PLATE_HEIGHT && y < image.height; ++y)
        for (int x = std::max(x0 - REACH, 0);
             x < x0 + FRAMED_PLATE_WIDTH + REACH && x < image.width; ++x)
            if (image.pixels[(size_t)y * image.width + x] == ink)
                *first = std::min(*first, x), *last = std::max(*last, x);
}

// Each card's label lies within its plate's frame: a wider one would run over the frame.
void CheckLabels(const IMAGE8& image, const std::string& where, FAULTS* faults) {
    for (int card = 0; card < PICKER_CARDS; ++card) {
        int x0, y0, first, last;
        PickerCell(card, &x0, &y0);
        InkedColumns(image, x0, y0, COLOUR_BLACK, &first, &last);
        if (first > last) continue; // a blank plate is found as such
        const int left = x0 + PLATE_RIM, right = x0 + FRAMED_PLATE_WIDTH - PLATE_RIM - 1;
        if (first < left || last > right)
            faults->push_back(where + std::to_string(card) + ": label inked from x " +
                              std::to_string(first) + " to " + std::to_string(last) +
                              ", past its plate's inside " + std::to_string(left) + " to " +
                              std::to_string(right));
    }
}

// The squared distance of (x, y) from the number disc's middle, both from the plate's corner.
int FromDisc(int x, int y) {
    const int dx = x - PICKER_BADGE_MIDDLE, dy = y - PICKER_BADGE_MIDDLE;
    return dx * dx + dy * dy;
}

// Each card's number disc stands whole: nothing of its plate covers its rim, the two pixels
// inside its edge, where the number leaves the gold bare.
void CheckDiscs(const IMAGE8& image, const std::string& where, FAULTS* faults) {
    const int r = PICKER_BADGE_RADIUS, inner = (r - 2) * (r - 2);
    for (int card = 0; card < PICKER_CARDS; ++card) {
        int x0, y0, rim = 0, covered = 0;
        PickerCell(card, &x0, &y0);
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                const int d = FromDisc(PICKER_BADGE_MIDDLE + x, PICKER_BADGE_MIDDLE + y);
                const int px = x0 + PICKER_BADGE_MIDDLE + x, py = y0 + PICKER_BADGE_MIDDLE + y;
                if (d <= inner || d > r * r || px < 0 || py < 0 || px >= image.width ||
                    py >= image.height)
                    continue;
                ++rim;
                covered += image.pixels[(size_t)py * image.width + px] != PickerBadgeGold();
            }
        if (covered)
            faults->push_back(where + std::to_string(card) + ": its number disc at (" +
                              std::to_string(x0 + PICKER_BADGE_MIDDLE) + ", " +
                              std::to_string(y0 + PICKER_BADGE_MIDDLE) + ") is covered in " +
                              std::to_string(covered) + " of the " + std::to_string(rim) +
                              " pixels of its rim");
    }
}

// A card whose name plate is mostly clear is not drawn where the cursor goes round it: the
// backdrop would show in its place.
void CheckCards(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    std::vector<uint8_t> bytes;
    DECODEDPICTURE overlay;
    std::string error;
    if (!SampleFileMember(files, "bitmaps.dat", PICKER_SAMPLE_OVERLAY, &bytes) ||
        !DecodePicture(bytes, &overlay, &error))
        return; // the pack rules report an entry that is missing or does not decode
    const IMAGE8& image = overlay.image;
    const std::string where =
        "bitmaps.dat entry " + std::to_string(PICKER_SAMPLE_OVERLAY) + ": picker card ";
    for (int card = 0; card < PICKER_CARDS; ++card) {
        int x0, y0, drawn = 0, inside = 0;
        PickerCell(card, &x0, &y0);
        for (int y = y0; y < y0 + FRAMED_PLATE_HEIGHT && y < image.height; ++y)
            for (int x = x0; x < x0 + FRAMED_PLATE_WIDTH && x < image.width; ++x, ++inside)
                drawn += image.pixels[(size_t)y * image.width + x] != COLOUR_KEY;
        if (drawn * 2 < FRAMED_PLATE_WIDTH * FRAMED_PLATE_HEIGHT)
            faults->push_back(where + std::to_string(card) + " at (" + std::to_string(x0) + ", " +
                              std::to_string(y0) + "): " + std::to_string(drawn) + " of " +
                              std::to_string(inside) + " pixels drawn in its cell");
    }
    CheckLabels(image, where, faults);
    CheckDiscs(image, where, faults);
}

// The pixels of an animation's pictures (of "sprite1.dat") that come within
// PICKER_BADGE_CLEARANCE of the number disc, the animation drawn at the cursor's place.
int PixelsNearTheDisc(const std::vector<SAMPLEFILE>& files, const ANIMENTRYINFO& info) {
    const int reach = PICKER_BADGE_RADIUS + PICKER_BADGE_CLEARANCE;
    int near = 0;
    for (uint32_t r = 0; r + 1 < info.recordCount; ++r) {
        const ANIMFRAME& part = info.records[r];
        if (part.image >= info.imageCount) continue; // a frame code
        std::vector<uint8_t> bytes;
        DECODEDPICTURE picture;
        std::string error;
        if (!SampleFileMember(files, "sprite1.dat", (int)info.imageIds[part.image], &bytes) ||
            !DecodePicture(bytes, &picture, &error))
            continue;
        int hotX, hotY;
        ImageEntryOffset(bytes, &hotX, &hotY);
        const IMAGE8& image = picture.image;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.pixels[(size_t)y * image.width + x] != COLOUR_KEY &&
                    FromDisc(part.x + hotX + x, part.y + hotY + y - FRAMED_PLATE_DY) <
                        reach * reach)
                    ++near;
    }
    return near;
}

// The cursor's frame and the confirm's, drawn from the cursor's place, keep clear of the
// number disc on the plate's corner.
void CheckFramesClearOfTheDisc(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    const struct {
        int id;
        const char* what;
    } kFrames[] = {{PICKER_SAMPLE_CURSOR, "cursor"}, {PICKER_SAMPLE_CONFIRM, "confirm"}};
    for (const auto& frame : kFrames) {
        std::vector<uint8_t> bytes;
        ANIMENTRYINFO info{};
        if (!SampleFileMember(files, "interface.dat", frame.id, &bytes) ||
            !ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info))
            continue;
        const int near = PixelsNearTheDisc(files, info);
        FreeAnimEntryInfo(&info);
        if (near)
            faults->push_back("interface.dat entry " + std::to_string(frame.id) + ": picker " +
                              frame.what + ": its frame runs over the number disc (" +
                              std::to_string(near) + " pixels within " +
                              std::to_string((int)PICKER_BADGE_CLEARANCE) + " of it)");
    }
}

// The confirm animation is played once and waited for to its end marker.
void CheckConfirmEnds(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    std::vector<uint8_t> bytes;
    MARKERS markers;
    uint32_t frames = 0;
    std::string error;
    if (!SampleFileMember(files, "interface.dat", PICKER_SAMPLE_CONFIRM, &bytes) ||
        !ReadMarkers(bytes, 0xFFFFFFFFu, &markers, &frames, &error) || bytes.size() < 16)
        return;
    const std::string where =
        "interface.dat entry " + std::to_string(PICKER_SAMPLE_CONFIRM) + ": picker confirm: ";
    const uint32_t mode = GetLE32(bytes.data() + 12);
    if (mode != ANIM_MODE_ONCE && mode != ANIM_MODE_HOLD)
        faults->push_back(where + "stored to loop (mode " + std::to_string(mode) +
                          "), and it is played once to its end");
    if (markers.pause) faults->push_back(where + "a pause, and its end is waited for");
    if (frames >= (uint32_t)MARKER_WAIT_FRAMES)
        faults->push_back(where + std::to_string(frames) + " frames, past the " +
                          std::to_string(MARKER_WAIT_FRAMES) + " its end is waited for");
}
} // namespace

std::vector<std::string> CheckPickerData(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    CheckCards(files, &faults);
    CheckFramesClearOfTheDisc(files, &faults);
    CheckConfirmEnds(files, &faults);
    return faults;
}
