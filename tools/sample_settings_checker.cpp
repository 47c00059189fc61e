// The controller set-up's data rules, over packs read as the program lays them out.
#include "tools/sample_settings_checker.h"

#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_settings_pictures.h"

namespace {
typedef std::vector<std::string> FAULTS;

// Compares whole names exactly. Each rule below asks this first, so a set without the rule's pack
// yields no fault from it.
bool HasPack(const std::vector<SAMPLEFILE>& files, const std::string& pack) {
    for (const SAMPLEFILE& f : files)
        if (f.name == pack) return true;
    return false;
}

// Adds at most one fault, from the frame count that ReadMarkers reports; the markers themselves go
// unused here.
void CheckHandRest(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    if (!HasPack(files, "interface.dat")) return;
    std::vector<uint8_t> bytes;
    MARKERS markers;
    uint32_t frames = 0;
    std::string error;
    const std::string where =
        "interface.dat entry " + std::to_string(SETTINGS_HAND_ANIMATION) + ": controller hand: ";
    if (!SampleFileMember(files, "interface.dat", SETTINGS_HAND_ANIMATION, &bytes) ||
        !ReadMarkers(bytes, 0xFFFFFFFFu, &markers, &frames, &error))
        return; // the pack rules report an entry that is missing or not an animation
    // Frames count from 0, so resting on frame 13 takes at least 14 of them: a count of 13 is
    // reported, 14 passes.
    if (frames <= SETTINGS_HAND_REST_FRAME)
        faults->push_back(where + std::to_string(frames) + " frames, no frame " +
                          std::to_string(SETTINGS_HAND_REST_FRAME) + " to rest on");
}

void CheckDeviceEntries(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    if (!HasPack(files, "sprite2.dat")) return;
    // -1 means no size has been taken yet; the first entry that decodes replaces it.
    int width = -1, height = -1;
    for (int code = 0; code < SETTINGS_DEVICE_ENTRIES; ++code) {
        int id = SETTINGS_DEVICE_ENTRY + code;
        std::vector<uint8_t> bytes;
        DECODEDPICTURE picture;
        std::string error;
        // A missing or undecodable entry adds no fault here and sets no size, so if 416 fails, 417
        // becomes the measure for the rest.
        if (!SampleFileMember(files, "sprite2.dat", id, &bytes) ||
            !DecodePicture(bytes, &picture, &error))
            continue;
        if (width < 0) {
            width = picture.image.width, height = picture.image.height;
            continue;
        }
        // Measured against the first size, not the previous entry's: 104 x 88, 100 x 88, 104 x 88
        // gives one fault, for entry 417.
        if (picture.image.width != width || picture.image.height != height)
            faults->push_back("sprite2.dat entry " + std::to_string(id) + ": device entry " +
                              std::to_string(picture.image.width) + " x " +
                              std::to_string(picture.image.height) + ", not the first one's " +
                              std::to_string(width) + " x " + std::to_string(height));
    }
}
} // namespace

// Both rules only append to the shared list, so hand faults come before device faults.
std::vector<std::string> CheckSettingsData(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    CheckHandRest(files, &faults);
    CheckDeviceEntries(files, &faults);
    return faults;
}
