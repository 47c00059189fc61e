// The challenge records' data rules, over packs read as the program lays them out.
#include "tools/sample_challenge_records_checker.h"

#include <algorithm>

#include "engine/anim_entry.h"
#include "engine/anim_seq.h"
#include "engine/marker_wait.h"
#include "engine/record_looks.h"
#include "minigames/name_entry_scene.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/sample_challenge_records.h"
#include "tools/sample_palette.h"

namespace {
typedef std::vector<std::string> FAULTS;

// An area of which less than half is drawn leaves the backdrop showing where a picture or a
// grid key belongs; pixels outside the picture count as not drawn.
void CheckDrawn(const IMAGE8& image, const std::string& where, int x0, int y0, int w, int h,
                FAULTS* faults) {
    int drawn = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            drawn += x < image.width && y < image.height &&
                     image.pixels[(size_t)y * image.width + x] != COLOUR_KEY;
    if (drawn * 2 < w * h)
        faults->push_back(where + " at (" + std::to_string(x0) + ", " + std::to_string(y0) + "): " +
                          std::to_string(drawn) + " of " + std::to_string(w * h) + " pixels drawn");
}

void CheckGridAndBoxes(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    IMAGE8 image;
    if (SampleFilePicture(files, "bitmaps.dat", RECORDS_SAMPLE_GRID, &image))
        for (int cell = 0; cell < RECORDS_KEYS; ++cell) {
            int x, y;
            NameGridCell(cell, &x, &y);
            CheckDrawn(image,
                       "bitmaps.dat entry " + std::to_string(RECORDS_SAMPLE_GRID) +
                           ": name grid key " + std::to_string(cell),
                       x, y + NAME_KEY_TOP, RECORDS_KEY_WIDTH, NAME_KEY_HEIGHT, faults);
        }
    if (SampleFilePicture(files, "bitmaps.dat", RECORDS_SAMPLE_OVERLAY, &image))
        for (const RECORDSBOX& box : kRecordsBoxes)
            CheckDrawn(image,
                       "bitmaps.dat entry " + std::to_string(RECORDS_SAMPLE_OVERLAY) +
                           ": the box under the " + box.what,
                       box.x, box.y, box.width, box.height, faults);
}

// The positions share one place on both screens, the name entry's beside the portrait frame.
void CheckPositions(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    for (int p = 0; p < RECORDS_SAMPLE_POSITIONS; ++p) {
        IMAGE8 image;
        const int id = RECORDS_SAMPLE_POSITION + p;
        if (!SampleFilePicture(files, "sprite2.dat", id, &image)) continue;
        if (image.width != RECORDS_POSITION_WIDTH || image.height != RECORDS_POSITION_HEIGHT)
            faults->push_back("sprite2.dat entry " + std::to_string(id) + ": position " +
                              std::to_string(image.width) + " x " + std::to_string(image.height) +
                              ", not the positions' " + std::to_string(RECORDS_POSITION_WIDTH) +
                              " x " + std::to_string(RECORDS_POSITION_HEIGHT));
    }
}

// The name entry waits for the cursor to play back to its first frame.
void CheckCursor(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    std::vector<uint8_t> bytes;
    MARKERS markers;
    uint32_t frames = 0;
    std::string error;
    if (!SampleFileMember(files, "interface.dat", RECORDS_SAMPLE_CURSOR, &bytes) ||
        !ReadMarkers(bytes, 0xFFFFFFFFu, &markers, &frames, &error) || bytes.size() < 16)
        return;
    const std::string where =
        "interface.dat entry " + std::to_string(RECORDS_SAMPLE_CURSOR) + ": name cursor: ";
    const uint32_t mode = GetLE32(bytes.data() + 12);
    if (mode != ANIM_MODE_HOLD)
        faults->push_back(where + "stored in mode " + std::to_string(mode) +
                          ", and it opens once and holds");
    if (markers.pause) faults->push_back(where + "a pause, and its closing is waited for");
    if (frames < 2 || frames >= (uint32_t)MARKER_WAIT_FRAMES)
        faults->push_back(where + std::to_string(frames) + " frames; it opens in 2 to " +
                          std::to_string(MARKER_WAIT_FRAMES - 1));
}
// The cursor at rest (its last frame, at a cell's corner) rings the cell's key: the box of its
// pictures holds the key's box and stands no more than a few pixels off it, so that the frame
// lies on the key a player reads and not on the cell above it.
void CheckCursorOnKey(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    enum : int { KEY_X = 2, KEY_WIDTH = RECORDS_KEY_WIDTH - 4, LEAST_OFF = 2, MOST_OFF = 8 };
    std::vector<uint8_t> bytes;
    ANIMENTRYINFO info;
    if (!SampleFileMember(files, "interface.dat", RECORDS_SAMPLE_CURSOR, &bytes) ||
        !ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info))
        return;
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
    for (uint32_t r = 0; r < info.recordCount; ++r) {
        const ANIMFRAME& part = info.records[r];
        IMAGE8 image;
        if (part.frame + 1u != info.frameCount || part.image >= info.imageCount ||
            !SampleFilePicture(files, "sprite1.dat", (int)info.imageIds[part.image], &image))
            continue;
        x0 = std::min(x0, (int)part.x), y0 = std::min(y0, (int)part.y);
        x1 = std::max(x1, part.x + image.width), y1 = std::max(y1, part.y + image.height);
    }
    FreeAnimEntryInfo(&info);
    if (x1 < x0) return;
    const int keyX1 = KEY_X + KEY_WIDTH, keyY1 = NAME_KEY_TOP + NAME_KEY_HEIGHT;
    const int off =
        std::max(std::max(KEY_X - x0, NAME_KEY_TOP - y0), std::max(x1 - keyX1, y1 - keyY1));
    const bool rings = x0 <= KEY_X && y0 <= NAME_KEY_TOP && x1 >= keyX1 && y1 >= keyY1;
    if (!rings || off > MOST_OFF || off < LEAST_OFF)
        faults->push_back("interface.dat entry " + std::to_string(RECORDS_SAMPLE_CURSOR) +
                          ": name cursor: its frame at rest spans (" + std::to_string(x0) + ", " +
                          std::to_string(y0) + ") to (" + std::to_string(x1) + ", " +
                          std::to_string(y1) + ") of its cell, off the key at (" +
                          std::to_string(KEY_X) + ", " + std::to_string(NAME_KEY_TOP) + ") to (" +
                          std::to_string(keyX1) + ", " + std::to_string(keyY1) + ")");
}
// Where the name entry writes the seat's total into the backdrop (six digits of at most 10 by
// 17 pixels), the grid drawn over the backdrop and the panel over both are clear: else the
// panel's score box stands empty.
void CheckScoreBoxOpen(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    enum : int { SCORE_WIDTH = 60, SCORE_HEIGHT = 17 };
    const int x0 = NAME_BOX_X + RECORD_SCORE_DX, y0 = NAME_BOX_Y + RECORD_SCORE_DY;
    const struct {
        const char* pack;
        int id, x, y; // where the picture stands on the screen
    } kOver[2] = {{"bitmaps.dat", RECORDS_SAMPLE_GRID, 0, 0},
                  {"sprite2.dat", RECORD_LETTER_BOX, NAME_BOX_X, NAME_BOX_Y}};
    for (const auto& over : kOver) {
        IMAGE8 image;
        if (!SampleFilePicture(files, over.pack, over.id, &image)) continue;
        bool covered = false;
        for (int y = y0; y < y0 + SCORE_HEIGHT && !covered; ++y)
            for (int x = x0; x < x0 + SCORE_WIDTH && !covered; ++x) {
                const int px = x - over.x, py = y - over.y;
                covered = px >= 0 && py >= 0 && px < image.width && py < image.height &&
                          image.pixels[(size_t)py * image.width + px] != COLOUR_KEY;
            }
        if (covered)
            faults->push_back(std::string(over.pack) + " entry " + std::to_string(over.id) +
                              ": the name entry's score box is covered where the total is " +
                              "written from (" + std::to_string(x0) + ", " + std::to_string(y0) +
                              ")");
    }
}
} // namespace

std::vector<std::string> CheckChallengeRecordsData(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    CheckGridAndBoxes(files, &faults);
    CheckPositions(files, &faults);
    CheckCursor(files, &faults);
    CheckCursorOnKey(files, &faults);
    CheckScoreBoxOpen(files, &faults);
    return faults;
}
