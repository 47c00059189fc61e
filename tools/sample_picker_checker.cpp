// The picker's data rules, over packs read as the program lays them out.
#include "tools/sample_picker_checker.h"

#include "engine/anim_seq.h"
#include "minigames/minigame.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_picker.h"

namespace {
typedef std::vector<std::string> FAULTS;

enum : int { KEY = 255 };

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
                drawn += image.pixels[(size_t)y * image.width + x] != KEY;
        if (drawn * 2 < FRAMED_PLATE_WIDTH * FRAMED_PLATE_HEIGHT)
            faults->push_back(where + std::to_string(card) + " at (" + std::to_string(x0) + ", " +
                              std::to_string(y0) + "): " + std::to_string(drawn) + " of " +
                              std::to_string(inside) + " pixels drawn in its cell");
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
    const uint32_t mode = CheckU32(bytes.data() + 12);
    if (mode != ANIM_MODE_ONCE && mode != ANIM_MODE_HOLD)
        faults->push_back(where + "stored to loop (mode " + std::to_string(mode) +
                          "), and it is played once to its end");
    if (markers.pause) faults->push_back(where + "a pause, and its end is waited for");
    if (frames >= (uint32_t)MG_WAIT_LIMIT)
        faults->push_back(where + std::to_string(frames) + " frames, past the " +
                          std::to_string(MG_WAIT_LIMIT) + " its end is waited for");
}
} // namespace

std::vector<std::string> CheckPickerData(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    CheckCards(files, &faults);
    CheckConfirmEnds(files, &faults);
    return faults;
}
