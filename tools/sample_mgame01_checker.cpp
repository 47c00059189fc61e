// The copy-the-leader game's checker: the three packs present, each entry within the pool the
// game reads it through, the stage a PCX of the master palette, the bank's images run-length
// entries, no colour of the cycling band, every animation the game names there, the leader's
// turns marked before their last frame and the trapdoors long enough to close from frame 3.
#include <string>

#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_mgame01.h"
#include "tools/sample_palette.h"

namespace sample_mgame01_checker {
typedef std::vector<std::string> FAULTS;
typedef std::vector<uint8_t> BYTES;

enum : uint32_t {
    BLOCK_HEADER = 12, // what a cached entry takes beside its bytes
    FIRST_TRAPDOOR = 54,
    CLOSING_FRAME = 3, // a trapdoor closes backward from this frame
};

// The pool, in bytes, has to hold a decoded entry together with its BLOCK_HEADER: of the 32768 for
// the animations, 32756 are left for the entry itself.
struct GAMEFILE {
    const char* name;
    uint32_t pool;
};
const GAMEFILE kBg = {"MGAME01.bg", 262144};
const GAMEFILE kSpr = {"MGAME01.SPR", 4194304};
const GAMEFILE kDat = {"MGAME01.DAT", 32768};

std::string Where(const GAMEFILE& file, size_t id) {
    return std::string(file.name) + " entry " + std::to_string(id);
}

// The decoded members of a file, each checked against the file's pool.
bool ReadFile(const std::vector<SAMPLEFILE>& files, const GAMEFILE& file,
              std::vector<BYTES>* members, FAULTS* faults) {
    // The loop runs on after a match, so of two files with the same name the later one is checked.
    const SAMPLEFILE* found = nullptr;
    for (const SAMPLEFILE& f : files)
        if (f.name == file.name) found = &f;
    PACKVIEW view;
    if (!found) {
        faults->push_back(std::string(file.name) + ": missing");
        return false;
    }
    if (!ReadPack(found->bytes.data(), (uint32_t)found->bytes.size(), &view)) {
        faults->push_back(std::string(file.name) + ": not a pack");
        return false;
    }
    // Sized to the whole pack before decoding, so that an index stays the entry's id even when an
    // earlier entry fails to decode.
    members->resize(view.members.size());
    for (size_t i = 0; i < view.members.size(); ++i) {
        if (!DecodeMember(view.members[i], view.compressed, &(*members)[i]))
            faults->push_back(Where(file, i) + ": does not decode");
        else if ((*members)[i].size() + BLOCK_HEADER > file.pool)
            faults->push_back(Where(file, i) + ": pool: " + std::to_string((*members)[i].size()) +
                              " bytes do not fit the pool of " + std::to_string(file.pool));
    }
    // Faults of single entries do not make this false: the caller still checks the contents, and
    // one run lists as many faults as it can.
    return true;
}

// Stops at the first offending pixel, which keeps a wrongly coloured picture to one fault line.
// The band's ends belong to it: 207 passes, 208 does not.
void CheckColours(const GAMEFILE& file, size_t id, const IMAGE8& image, FAULTS* faults) {
    for (uint8_t c : image.pixels)
        if (c >= 208 && c <= COLOUR_CYCLE_LAST) {
            faults->push_back(Where(file, id) + ": picture: colour " + std::to_string(c) +
                              " of the cycling band 208..252");
            return;
        }
}

void CheckStage(const std::vector<BYTES>& bg, FAULTS* faults) {
    DECODEDPICTURE picture;
    std::string error;
    // The empty test has to come first, as bg[0] exists only in a pack with entries. Entry 0 is
    // the one entry looked at as the stage.
    if (bg.empty() || !DecodePicture(bg[0], &picture, &error) || picture.form != "pcx") {
        faults->push_back(Where(kBg, 0) + ": picture: not pcx");
        return;
    }
    CheckColours(kBg, 0, picture.image, faults);
    const uint8_t* master = SamplePalette();
    for (int i = 0; i < 256; ++i) {
        const PLATRGB& c = picture.palette[i];
        // The master palette holds three bytes a colour, compared after scaling by 4 and without
        // tolerance: a master value of 63 has to appear as 252. Colour 10 is read from bytes 30,
        // 31 and 32.
        if (c.r != master[3 * i] * 4 || c.g != master[3 * i + 1] * 4 ||
            c.b != master[3 * i + 2] * 4) {
            faults->push_back(Where(kBg, 0) + ": palette: colour " + std::to_string(i) +
                              " is not the master palette's");
            return;
        }
    }
}

void CheckImages(const std::vector<BYTES>& spr, FAULTS* faults) {
    for (size_t id = 0; id < spr.size(); ++id) {
        DECODEDPICTURE picture;
        std::string error;
        if (!DecodePicture(spr[id], &picture, &error) || picture.form != "image entry") {
            faults->push_back(Where(kSpr, id) + ": picture: not an image-bank entry");
            continue;
        }
        CheckColours(kSpr, id, picture.image, faults);
    }
}

void CheckAnimations(const std::vector<BYTES>& dat, size_t images, FAULTS* faults) {
    // A short pack is reported once here, and the entries it does have are still checked below.
    // More than 59 entries are no fault.
    if (dat.size() < MG01_SAMPLE_ANIMATIONS)
        faults->push_back(std::string(kDat.name) + ": ids: " + std::to_string(dat.size()) +
                          " entries, the game names ids up to 58");
    for (size_t id = 0; id < dat.size(); ++id) {
        MARKERS m;
        uint32_t frames = 0;
        std::string error;
        if (!ReadMarkers(dat[id], (uint32_t)images, &m, &frames, &error)) {
            faults->push_back(Where(kDat, id) + ": animation: " + error);
            continue;
        }
        // The ids 14, 19, 24 and so on up to 49: entries run in groups of five, one for each
        // figure number, and the leader's is the last of its group.
        const bool leaderTurn =
            id >= 10 + MG01_SAMPLE_LEADER && id < 50 && id % 5 == MG01_SAMPLE_LEADER;
        bool feint = false;
        for (uint16_t code : m.codes)
            feint |= code == MG01_SAMPLE_FEINT_MARKER;
        // A missing 303 and a set onLastFrame are both faults and share one message, so a turn
        // gets at most one line from this test.
        if (leaderTurn && (!feint || m.onLastFrame))
            faults->push_back(Where(kDat, id) + ": marker: the leader's turn has no 303 before "
                                                "its last frame");
        // Ids 54 to 57. Frames count from 0, so frame 3 needs at least four of them: a trapdoor of
        // three ends at frame 2 and is a fault.
        if (id >= FIRST_TRAPDOOR && id < FIRST_TRAPDOOR + 4 && frames <= CLOSING_FRAME)
            faults->push_back(Where(kDat, id) + ": animation: a trapdoor of " +
                              std::to_string(frames) + " frames cannot close from frame 3");
    }
}
} // namespace sample_mgame01_checker

std::vector<std::string> CheckSampleMGame01Files(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_mgame01_checker;
    FAULTS faults;
    std::vector<BYTES> bg, spr, dat;
    if (ReadFile(files, kBg, &bg, &faults)) CheckStage(bg, &faults);
    const bool images = ReadFile(files, kSpr, &spr, &faults);
    if (images) CheckImages(spr, &faults);
    // The animations are read against the number of images in the bank, so without a readable bank
    // they are left unchecked. The pack itself is still read first, so its own faults are listed
    // either way.
    if (ReadFile(files, kDat, &dat, &faults) && images) CheckAnimations(dat, spr.size(), &faults);
    return faults;
}
