// The race under the flyer's sample packs: the shared course and runners, the two sets of
// signposts, the items and the airship, the stunned and guarding runners; and the rules their
// checker holds them to.
#include "tools/sample_mgame04.h"

#include "engine/game_counts.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_mgame02.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"
#include "tools/sprite_bank.h"

namespace sample_mgame04 {
// Fills two lists side by side: pictures at fixed positions, then the runners' images, which a
// sprite bank adds while the animations using them are built. The course, signposts and running
// animations come from the mashing race's shared functions, and only the items, the airship and
// the stunned and guarding runners are made here. The checker reads both packs, tests the pictures
// by position, and follows the animations into the images only if both packs could be read.
typedef std::vector<uint8_t> BYTES;
typedef std::vector<std::string> FAULTS;

const char* const kSpr = "MGame04.SPR";
const char* const kDat = "MGame04.DAT";

enum : int {
    ITEM_SIZE = 36,
    COIN_SIZE = 30,
    SHIP_WIDTH = 150,
    SHIP_HEIGHT = 64,
    GUARD_FRAMES = 4,
    SPR_POOL = 0x32000,
    DAT_POOL = 0x2000,
};

IMAGE8 SpikedBall() {
    IMAGE8 image = NewImage(ITEM_SIZE, ITEM_SIZE, COLOUR_KEY);
    const int c = ITEM_SIZE / 2;
    const int spikes[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const auto& d : spikes) {
        // A diagonal step is longer than a straight one, so it gets fewer: 12 diagonally is about
        // 17 pixels, close to the straight 16. All tips stay inside the 36-pixel picture.
        const int reach = d[0] && d[1] ? 12 : 16;
        DrawLine(&image, c, c, c + d[0] * reach, c + d[1] * reach, 3, COLOUR_DARK_GREY);
    }
    // Drawn after the spikes to cover their meeting lines, leaving only the points outside radius
    // 11.
    FillDisc(&image, c, c, 11, COLOUR_BLACK);
    FillDisc(&image, c - 4, c - 4, 3, COLOUR_GREY);
    return image;
}

// At 30 pixels it is smaller than the 36-pixel ball, which CheckPictures requires. The two discs,
// of radius 14 and 11, leave a darker rim 3 pixels wide.
IMAGE8 GoldCoin() {
    IMAGE8 image = NewImage(COIN_SIZE, COIN_SIZE, COLOUR_KEY);
    const int c = COIN_SIZE / 2;
    FillDisc(&image, c, c, c - 1, SampleColour(200, 150, 20));
    FillDisc(&image, c, c, c - 4, SampleColour(250, 210, 50));
    DrawTextCentred(&image, 0, 0, COIN_SIZE, COIN_SIZE, "$", SampleColour(200, 150, 20), 1);
    return image;
}

// The airship, nose to the left (it flies from right to left), its gondola below.
IMAGE8 Airship() {
    IMAGE8 image = NewImage(SHIP_WIDTH, SHIP_HEIGHT, COLOUR_KEY);
    const uint8_t hull = SampleColour(180, 180, 200), band = SampleColour(190, 40, 40);
    // The fins go first so that the hull, which ends near x 136, overlaps their front and leaves
    // them showing at the tail.
    FillRect(&image, 128, 6, 14, 34, band); // the fins
    FillEllipse(&image, 70, 22, 66, 20, hull);
    FillRect(&image, 20, 20, 100, 5, band);
    FillRect(&image, 50, 44, 40, 12, SampleColour(110, 70, 40));
    // Two short struts bridge the gap between the hull's underside and the gondola's top at y 44.
    DrawLine(&image, 56, 40, 56, 44, 2, COLOUR_DARK_GREY);
    DrawLine(&image, 84, 40, 84, 44, 2, COLOUR_DARK_GREY);
    DrawTextCentred(&image, 20, 10, 100, 12, "PELMUTTO", COLOUR_BLACK, 1);
    return image;
}

// Seat s's stunned runner (stars circling, ending after its frames) and guarding runner (the
// arms crossed over the head, held on its last frame).
void AddStunAndGuard(SPRITEBANK* bank, int seat, BYTES* stunnedEntry, BYTES* guardingEntry) {
    const std::string who = "runner " + std::to_string(seat);
    BANKEDENTRY stunned(bank, MG04_STUN_FRAMES);
    for (int f = 0; f < MG04_STUN_FRAMES; ++f) {
        // Twenty frames share four pictures, five frames each: frames 0 to 4 use step 0, and
        // frames 15 to 19 use step 3, passed on as 9.
        const int step = f / 5;
        uint16_t image = stunned.Image(who + " dazed " + std::to_string(step),
                                       RaceRunner(seat, 0, 0, step * 3), 0, 0);
        stunned.Add(AnimPart((uint16_t)f, image, 0, 0));
    }
    *stunnedEntry = stunned.Bytes();
    BANKEDENTRY guarding(bank, GUARD_FRAMES);
    uint16_t arms = guarding.Image(who + " guarding", RaceRunner(seat, 0, 1), 0, 0);
    uint16_t still = guarding.Image(who + " standing", RaceRunner(seat, 0), 0, 0);
    // Frame 0 still shows the runner standing and frames 1 to 3 the crossed arms, so the pose held
    // at the end is the guard.
    for (int f = 0; f < GUARD_FRAMES; ++f)
        guarding.Add(AnimPart((uint16_t)f, f == 0 ? still : arms, 0, 0));
    *guardingEntry = guarding.Bytes();
}

std::string Where(size_t id) {
    return std::string(kSpr) + " entry " + std::to_string(id);
}

void CheckPictures(const std::vector<BYTES>& spr, FAULTS* faults) {
    CheckRaceTiles(spr, kSpr, faults);
    CheckRaceSignposts(spr, kSpr, MG04_SPR_LEFT_MARKERS, faults);
    CheckRaceSignposts(spr, kSpr, MG04_SPR_RIGHT_MARKERS, faults);
    // The faces and the airship are decoded into one scratch picture, since only their faults
    // matter; the two items are kept apart to compare their sizes.
    IMAGE8 image, bad, good;
    for (int c = 0; c < CHARACTER_COUNT; ++c)
        RacePcxAt(spr, kSpr, RACE_SPR_FACES + c, &image, faults);
    RacePcxAt(spr, kSpr, MG04_SPR_FLYER, &image, faults);
    // Sizes are compared only when both items decoded. Being larger in one direction is enough for
    // a fault.
    if (RacePcxAt(spr, kSpr, MG04_SPR_BAD, &bad, faults) &&
        RacePcxAt(spr, kSpr, MG04_SPR_GOOD, &good, faults) &&
        (good.width > bad.width || good.height > bad.height))
        faults->push_back(Where(MG04_SPR_GOOD) + ": picture: a good item of " +
                          std::to_string(good.width) + " x " + std::to_string(good.height) +
                          ", larger than the bad item's " + std::to_string(bad.width) + " x " +
                          std::to_string(bad.height) + " it is drawn with");
}
} // namespace sample_mgame04

MGAME04PACKS BuildSampleMGame04Packs() {
    using namespace sample_mgame04;
    MGAME04PACKS packs;
    std::vector<BYTES>& spr = packs.spr;
    // The fixed positions 0 to 36 must exist before the bank is used, because the runners' images
    // belong from 37 on.
    spr.resize(MG04_SPR_FIRST_IMAGE);
    // Sized once and not grown again, so the pointers to its elements passed to the runner
    // functions below stay valid.
    packs.dat.resize(MG04_DAT_COUNT);
    for (int t = 0; t < 5; ++t)
        spr[(size_t)(RACE_SPR_TILES + t)] = BuildPcx(RaceTile(t), SamplePalette());
    // Eleven signposts a side fill positions 5 to 15 and, mirrored, 26 to 36; the faces, items and
    // airship lie between.
    for (int k = 0; k < 11; ++k) {
        spr[(size_t)(MG04_SPR_LEFT_MARKERS + k)] =
            BuildPcx(RaceSignpost(k, false), SamplePalette());
        spr[(size_t)(MG04_SPR_RIGHT_MARKERS + k)] =
            BuildPcx(RaceSignpost(k, true), SamplePalette());
    }
    for (int c = 0; c < CHARACTER_COUNT; ++c)
        spr[(size_t)(RACE_SPR_FACES + c)] =
            BuildPcx(CharacterFace(c, RACE_FACE_SIZE), SamplePalette());
    spr[MG04_SPR_BAD] = BuildPcx(SpikedBall(), SamplePalette());
    spr[MG04_SPR_GOOD] = BuildPcx(GoldCoin(), SamplePalette());
    spr[MG04_SPR_FLYER] = BuildPcx(Airship(), SamplePalette());
    SPRITEBANK bank(&spr);
    std::vector<BYTES>& dat = packs.dat;
    // Each kind of animation takes four consecutive ids, one per seat: seat 2 gets 2, 6, 10 and
    // 14.
    for (int s = 0; s < SEAT_COUNT; ++s) {
        AddRaceRunnerAnimations(&bank, s, &dat[(size_t)s], &dat[(size_t)(12 + s)]);
        AddStunAndGuard(&bank, s, &dat[(size_t)(4 + s)], &dat[(size_t)(8 + s)]);
    }
    return packs;
}

void AddSampleMGame04Packs(std::vector<SAMPLEPACK>* packs) {
    using namespace sample_mgame04;
    MGAME04PACKS built = BuildSampleMGame04Packs();
    packs->push_back({kSpr, true, std::move(built.spr), {}});
    packs->push_back({kDat, true, std::move(built.dat), {}});
}

std::vector<std::string> CheckSampleMGame04Files(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_mgame04;
    FAULTS faults;
    std::vector<BYTES> spr, dat;
    // Both packs are read before anything is decided, so faults in one do not hide those in the
    // other.
    const bool haveSpr = ReadRacePack(files, kSpr, SPR_POOL, &spr, &faults);
    const bool haveDat = ReadRacePack(files, kDat, DAT_POOL, &dat, &faults);
    if (haveSpr) CheckPictures(spr, &faults);
    if (haveSpr && haveDat) CheckRaceAnimations(dat, kDat, spr, kSpr, MG04_DAT_COUNT, &faults);
    return faults;
}
