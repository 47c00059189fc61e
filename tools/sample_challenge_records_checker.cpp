// The challenge records' data rules, over packs read as the program lays them out.
#include "tools/sample_challenge_records_checker.h"

#include "engine/anim_seq.h"
#include "engine/marker_wait.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/sample_challenge_records.h"

namespace {
typedef std::vector<std::string> FAULTS;

enum : int { KEY = 255, GRID_CELLS = 45, CELL_WIDTH = 64 };

// An area of which less than half is drawn leaves the backdrop showing where a picture or a
// grid key belongs; pixels outside the picture count as not drawn.
void CheckDrawn(const IMAGE8& image, const std::string& where, int x0, int y0, int w, int h,
                FAULTS* faults) {
    int drawn = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            drawn += x < image.width && y < image.height &&
                     image.pixels[(size_t)y * image.width + x] != KEY;
    if (drawn * 2 < w * h)
        faults->push_back(where + " at (" + std::to_string(x0) + ", " + std::to_string(y0) + "): " +
                          std::to_string(drawn) + " of " + std::to_string(w * h) + " pixels drawn");
}

void CheckGridAndBoxes(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    IMAGE8 image;
    if (SampleFilePicture(files, "bitmaps.dat", RECORDS_SAMPLE_GRID, &image))
        for (int cell = 0; cell < GRID_CELLS; ++cell) {
            int x, y;
            NameGridCell(cell, &x, &y);
            CheckDrawn(image,
                       "bitmaps.dat entry " + std::to_string(RECORDS_SAMPLE_GRID) +
                           ": name grid key " + std::to_string(cell),
                       x, y + NAME_KEY_TOP, CELL_WIDTH, NAME_KEY_HEIGHT, faults);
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
} // namespace

std::vector<std::string> CheckChallengeRecordsData(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    CheckGridAndBoxes(files, &faults);
    CheckPositions(files, &faults);
    CheckCursor(files, &faults);
    return faults;
}
