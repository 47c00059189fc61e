// The mashing race's sample packs: the course drawn lane by lane, signposts, roadside and the
// runners' animations; and the rules their checker holds them to.
#include "tools/sample_mgame02.h"

#include <map>

#include "engine/anim_entry.h"
#include "engine/game_counts.h"
#include "minigames/mgame02.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"
#include "tools/sprite_bank.h"

// The pack's entries and fault lines, which the race's shared routines below take too.
typedef std::vector<uint8_t> BYTES;
typedef std::vector<std::string> FAULTS;

namespace sample_mgame02 {
const char* const kSpr = "MGame02.SPR";
const char* const kDat = "MGame02.DAT";

enum : int {
    // Seat s's lane starts at LANE_X + LANE_STEP * s and is LANE_WIDTH wide: columns 100 to 159
    // for seat 0, 220 to 279 for seat 1. RaceTile and CheckTracksPlain both work from these
    // numbers, so a change here moves the picture and its check together.
    LANE_X = 100,
    LANE_STEP = 120,
    LANE_WIDTH = 60,
    RUNNER_WIDTH = 48,
    RUNNER_HEIGHT = 64,
    CHECKER = 8,
    SPR_POOL = 0x28000,
    DAT_POOL = 0x2000,
    // Added to a member's stored size before it is compared with the pool: 8168 bytes still fit in
    // 8192, 8169 do not.
    POOL_KEEP = 24,
};

// A speckle pattern that differs by tile: one pixel in `every` of a hashed grid.
bool Speckle(int x, int y, int t, int every) {
    // The result depends on the arguments alone, so the pictures come out the same at each build.
    // The arithmetic is unsigned because the products wrap around, which for signed integers would
    // be undefined.
    uint32_t h = (uint32_t)x * 73856093u ^ (uint32_t)y * 19349663u ^ (uint32_t)t * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    // `every` is a divisor and must not be 0. With 9 about one pixel in nine passes; the share is
    // not exact, as it follows from the hash.
    return (h >> 7) % (uint32_t)every == 0;
}

// `base` fills the whole tile, then about one pixel in `every` is turned to `dots`.
struct GROUND {
    uint8_t base, dots;
    int every;
};

GROUND GroundOf(int t) {
    const GROUND kGround[5] = {
        {SampleColour(70, 150, 60), SampleColour(40, 110, 40), 9},
        {SampleColour(80, 160, 70), SampleColour(50, 120, 45), 7},
        {SampleColour(60, 130, 55), SampleColour(230, 220, 90), 23},
        {SampleColour(200, 180, 120), SampleColour(160, 140, 90), 5},
        {SampleColour(85, 150, 65), SampleColour(140, 140, 140), 31},
    };
    // Wraps round from 5 on, so tile 7 would get the ground of tile 2. A negative t would index
    // before the table.
    return kGround[t % 5];
}

// Low, so that it ends above the top of its row: every third of its rows carries a signpost on
// the left too, whose board stands 6 below the row's top.
IMAGE8 Bush() {
    // Drawn MG02_ROADSIDE_RISE above its row, the bush reaches four pixel rows into it, 0 to 3,
    // while the signpost's board begins at row 6. Three rows more and it could cover the board,
    // which CheckRoadsideClearOfSignposts reports.
    const int w = 90, h = MG02_ROADSIDE_RISE + 4;
    IMAGE8 image = NewImage(w, h, COLOUR_KEY);
    const uint8_t leaf = SampleColour(30, 110, 40), light = SampleColour(70, 160, 60);
    FillEllipse(&image, 45, 24, 42, 11, leaf);
    FillEllipse(&image, 28, 18, 22, 13, leaf);
    FillEllipse(&image, 60, 16, 24, 14, leaf);
    // Lighter leaves replace foliage pixels alone; without the test for COLOUR_KEY they would also
    // dot the empty ground round the bush. The 9 takes the place of a tile number in the hash.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (image.pixels[(size_t)y * w + x] != COLOUR_KEY && Speckle(x, y, 9, 6))
                image.pixels[(size_t)y * w + x] = light;
    return image;
}

IMAGE8 Spectators() {
    IMAGE8 image = NewImage(100, 80, COLOUR_KEY);
    const uint8_t skin = SampleColour(240, 200, 160);
    // The back row is drawn first, so the heads of a nearer row overlap the shirts behind them.
    // The middle row stands 10 further right: the rows' first heads are at x 14, 24 and 14.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i) {
            int cx = 14 + i * 24 + (row % 2) * 10, cy = 16 + row * 22;
            // Seven colours in turn over twelve people: the last of the middle row, 1 * 4 + 3 = 7,
            // is back at colour 0.
            uint8_t shirt = CharacterColour((row * 4 + i) % 7);
            FillEllipse(&image, cx, cy + 14, 10, 8, shirt);
            FillDisc(&image, cx, cy, 7, skin);
        }
    return image;
}

// The left roadside, drawn MG02_ROADSIDE_RISE above its row, leaves the left signpost of the
// same row whole: both are drawn in every third row that carries a signpost, the roadside
// after it.
void CheckRoadsideClearOfSignposts(const std::vector<BYTES>& spr, FAULTS* faults) {
    IMAGE8 sign, bush;
    DECODEDPICTURE roadside;
    std::string error;
    // The size is tested before the roadside entry is indexed. Signpost 1 stands for the others,
    // since RaceSignpost puts board and post in the same place whatever the number.
    if (spr.size() <= MG02_SPR_ROADSIDE ||
        !DecodePicture(spr[MG02_SPR_ROADSIDE], &roadside, &error) ||
        !RacePcxAt(spr, kSpr, RACE_SPR_MARKERS + 1, &sign, faults))
        return;
    bush = roadside.image;
    // Both pictures are compared from the same left edge, so x serves for both, and columns beyond
    // the narrower one are left out.
    for (int y = 0; y < bush.height; ++y)
        for (int x = 0; x < bush.width && x < sign.width; ++x) {
            // Turns a roadside row into a signpost row: were the rise 40, roadside row 46 would
            // fall on signpost row 6, the board's top. Rows above the signpost come out negative
            // and are skipped. A pixel of 255 in either picture counts as empty, so an overlap
            // needs both to be drawn.
            const int sy = y - MG02_ROADSIDE_RISE;
            if (sy < 0 || sy >= sign.height || bush.pixels[(size_t)y * bush.width + x] == 255 ||
                sign.pixels[(size_t)sy * sign.width + x] == 255)
                continue;
            faults->push_back(PackEntryWhere(kSpr, MG02_SPR_ROADSIDE) +
                              ": picture: the roadside covers its row's signpost at (" +
                              std::to_string(x) + ", " + std::to_string(sy) + ") of the signpost");
            return;
        }
}

void CheckPictures(const std::vector<BYTES>& spr, FAULTS* faults) {
    // A place for RacePcxAt to put its result and no more: the faces are tested for being PCX
    // pictures, and RacePcxAt has written the fault itself when one is not.
    IMAGE8 image;
    CheckRaceTiles(spr, kSpr, faults);
    CheckRaceSignposts(spr, kSpr, RACE_SPR_MARKERS, faults);
    for (int c = 0; c < CHARACTER_COUNT; ++c)
        RacePcxAt(spr, kSpr, RACE_SPR_FACES + c, &image, faults);
    // The size test comes before the index, so a pack that ends too early gives a fault line for
    // each of the two ids.
    for (int id = MG02_SPR_ROADSIDE; id <= MG02_SPR_ROADSIDE + 1; ++id)
        if (id >= (int)spr.size() || !IsRaceRunLength(spr[(size_t)id]))
            faults->push_back(PackEntryWhere(kSpr, (size_t)id) +
                              ": picture: not a run-length entry");
    CheckRoadsideClearOfSignposts(spr, faults);
}
} // namespace sample_mgame02

// Puts the runner's three pictures into the bank and builds two animations that refer to them by
// the ids it hands back. The caller's two entries are written only once their animation has all
// its parts.
void AddRaceRunnerAnimations(SPRITEBANK* bank, int seat, BYTES* standingEntry,
                             BYTES* runningEntry) {
    const std::string who = "runner " + std::to_string(seat);
    BANKEDENTRY standing(bank, 2);
    uint16_t still = standing.Image(who + " standing", RaceRunner(seat, 0), 0, 0);
    // Both frames show the same image id, so the standing picture goes into the bank once.
    standing.Add(AnimPart(0, still, 0, 0));
    standing.Add(AnimPart(1, still, 0, 0));
    *standingEntry = standing.Bytes();
    BANKEDENTRY running(bank, 2 * RACE_STRIDE_FRAMES);
    uint16_t left = running.Image(who + " stride 1", RaceRunner(seat, 1), 0, 0);
    uint16_t right = running.Image(who + " stride 2", RaceRunner(seat, 2), 0, 0);
    // Fourteen frames: `left` on 0 to 6 and `right` on 7 to 13. The footsteps below are set on
    // frames 0 and 7, the first frame of each stride, and stay there if RACE_STRIDE_FRAMES
    // changes.
    for (int f = 0; f < 2 * RACE_STRIDE_FRAMES; ++f)
        running.Add(AnimPart((uint16_t)f, f < RACE_STRIDE_FRAMES ? left : right, 0, 0));
    running.Add(AnimSound(0, RACE_FOOTSTEP_EFFECT, 0));
    running.Add(AnimSound(RACE_STRIDE_FRAMES, RACE_FOOTSTEP_EFFECT, 0));
    *runningEntry = running.Bytes();
}

bool ReadRacePack(const std::vector<SAMPLEFILE>& files, const char* name, uint32_t pool,
                  std::vector<BYTES>* members, FAULTS* faults) {
    using namespace sample_mgame02;
    // Of two files with the same name the later one is taken, as the loop does not stop at a
    // match.
    const SAMPLEFILE* file = nullptr;
    for (const SAMPLEFILE& f : files)
        if (f.name == name) file = &f;
    PACKVIEW view;
    if (!file) {
        faults->push_back(std::string(name) + ": missing");
        return false;
    }
    if (!ReadPack(file->bytes.data(), (uint32_t)file->bytes.size(), &view)) {
        faults->push_back(std::string(name) + ": not a pack");
        return false;
    }
    uint32_t largest = 0;
    for (const auto& m : view.members)
        largest = m.second > largest ? m.second : largest;
    if (largest > pool) pool = 2 * largest + 12;
    // One slot for each member, whether it decodes or not, since the later checks find pictures
    // and animations by their index.
    members->resize(view.members.size());
    for (size_t i = 0; i < view.members.size(); ++i) {
        // The stored size counts here, not the size after decoding. The decoding is tried in
        // either case, so one member can give two faults.
        if (view.members[i].second + POOL_KEEP > pool)
            faults->push_back(PackEntryWhere(name, i) + ": pool: stored size " +
                              std::to_string(view.members[i].second) + " does not fit the pool");
        if (!DecodeMember(view.members[i], view.compressed, &(*members)[i]))
            faults->push_back(PackEntryWhere(name, i) + ": does not decode");
    }
    return true;
}

bool RacePcxAt(const std::vector<BYTES>& spr, const char* pack, int id, IMAGE8* image,
               FAULTS* faults) {
    using namespace sample_mgame02;
    DECODEDPICTURE picture;
    std::string error;
    // The id is compared with the pack's size before spr is indexed, and has to be 0 or more,
    // since a negative one would pass that comparison. On failure `*image` keeps what it held.
    if (id >= (int)spr.size() || !DecodePicture(spr[(size_t)id], &picture, &error) ||
        picture.form != "pcx") {
        faults->push_back(PackEntryWhere(pack, (size_t)id) + ": picture: not pcx");
        return false;
    }
    *image = picture.image;
    return true;
}

// Judged by the first two bytes, low byte first: 02 80 and 03 80 pass. The pixels are not decoded.
// An entry shorter than two bytes counts as flags 0 and fails without being read.
bool IsRaceRunLength(const BYTES& bytes) {
    const int flags = bytes.size() >= 2 ? GetLE16(bytes.data()) : 0;
    return flags >= 0x8002 && flags <= 0x8003;
}

namespace sample_mgame02 {
// The tracks carry no writing below the finish's chequers (which span the tile's top two
// rows of squares): the frame's big "Finish!" comes over the view as a race ends, and a word on
// the course would stand under it.
void CheckTracksPlain(const IMAGE8& tile, const std::string& where, FAULTS* faults) {
    for (int s = 0; s < SEAT_COUNT; ++s) {
        // Just the columns between the white border lines that RaceTile draws: for seat 0 the
        // lines take 94, 95, 164 and 165, and 96 to 163 are checked. One column more on either
        // side would meet a line and fault a plain tile.
        const int x0 = LANE_X + LANE_STEP * s - 4, x1 = x0 + LANE_WIDTH + 8;
        // The plain colour is taken from the track's own bottom left pixel, so a tile may have a
        // track of another colour as long as it is even.
        const uint8_t track = tile.pixels[(size_t)(tile.height - 1) * tile.width + x0];
        for (int y = 2 * CHECKER; y < tile.height; ++y)
            for (int x = x0; x < x1; ++x)
                if (tile.pixels[(size_t)y * tile.width + x] != track) {
                    faults->push_back(where + ": picture: writing on lane " +
                                      std::to_string(s + 1) + "'s track at (" + std::to_string(x) +
                                      ", " + std::to_string(y) +
                                      "), under the frame's \"Finish!\"");
                    return;
                }
    }
}
} // namespace sample_mgame02

void CheckRaceTiles(const std::vector<BYTES>& spr, const char* pack, FAULTS* faults) {
    using namespace sample_mgame02;
    IMAGE8 image;
    // The faults name entry t, which is right while RACE_SPR_TILES is 0.
    for (int t = 0; t < 5; ++t)
        if (RacePcxAt(spr, pack, RACE_SPR_TILES + t, &image, faults)) {
            // CheckTracksPlain reads fixed columns without testing the width, so it is kept to
            // tiles of the right size; in a narrower one it would read the wrong pixels or run
            // past the end.
            if (image.width != RACE_TILE_WIDTH || image.height != RACE_TILE_HEIGHT)
                faults->push_back(PackEntryWhere(pack, (size_t)t) + ": picture: a tile of " +
                                  std::to_string(image.width) + " x " +
                                  std::to_string(image.height) + ", not 640 x 112");
            else
                CheckTracksPlain(image, PackEntryWhere(pack, (size_t)t), faults);
        }
}

void CheckRaceSignposts(const std::vector<BYTES>& spr, const char* pack, int firstMarker,
                        FAULTS* faults) {
    using namespace sample_mgame02;
    IMAGE8 image;
    // With a firstMarker of 5 these are entries 5 to 15, signposts 0 to 10. The height is not
    // checked.
    for (int k = 0; k < 11; ++k)
        if (RacePcxAt(spr, pack, firstMarker + k, &image, faults) &&
            image.width > RACE_MARKER_WIDTH)
            faults->push_back(PackEntryWhere(pack, (size_t)(firstMarker + k)) +
                              ": picture: a signpost " + std::to_string(image.width) +
                              " wide, wider than 60");
}

void CheckRaceAnimations(const std::vector<BYTES>& dat, const char* datName,
                         const std::vector<BYTES>& spr, const char* sprName, size_t count,
                         FAULTS* faults) {
    using namespace sample_mgame02;
    // `count` has to be at least 1, or count - 1 in the message wraps round. The entries that are
    // there are still checked after this fault.
    if (dat.size() < count)
        faults->push_back(std::string(datName) + ": ids: " + std::to_string(dat.size()) +
                          " entries, the game names ids up to " + std::to_string(count - 1));
    for (size_t id = 0; id < dat.size(); ++id) {
        ANIMENTRYINFO info = {};
        if (!ParseAnimEntry(dat[id].data(), (uint32_t)dat[id].size(), &info)) {
            faults->push_back(PackEntryWhere(datName, id) + ": animation: not an animation");
            continue;
        }
        for (uint32_t i = 0; i < info.imageCount; ++i) {
            const uint32_t image = info.imageIds[i];
            if (image < spr.size() && IsRaceRunLength(spr[image])) continue;
            faults->push_back(PackEntryWhere(datName, id) + ": animation: image " +
                              std::to_string(image) + " is no run-length image of " + sprName);
            // Leaves the image loop only. One fault is enough for the entry, but its info must
            // still reach FreeAnimEntryInfo below, which a return here would skip.
            break;
        }
        FreeAnimEntryInfo(&info);
    }
}

IMAGE8 RaceTile(int t) {
    using namespace sample_mgame02;
    const GROUND ground = GroundOf(t);
    IMAGE8 tile = NewImage(RACE_TILE_WIDTH, RACE_TILE_HEIGHT, ground.base);
    for (int y = 0; y < RACE_TILE_HEIGHT; ++y)
        for (int x = 0; x < RACE_TILE_WIDTH; ++x)
            if (Speckle(x, y, t, ground.every))
                tile.pixels[(size_t)y * RACE_TILE_WIDTH + x] = ground.dots;
    const uint8_t track = SampleColour(190, 90, 60), line = COLOUR_WHITE;
    for (int s = 0; s < SEAT_COUNT; ++s) {
        const int x = LANE_X + LANE_STEP * s - 6;
        // The track is 6 wider than the lane on each side, 94 to 165 for seat 0, and covers the
        // speckles. The white lines then take its two outermost columns on each side.
        // CheckTracksPlain leaves out exactly these, so the margins there and here have to change
        // together.
        FillRect(&tile, x, 0, LANE_WIDTH + 12, RACE_TILE_HEIGHT, track);
        FillRect(&tile, x, 0, 2, RACE_TILE_HEIGHT, line);
        FillRect(&tile, x + LANE_WIDTH + 10, 0, 2, RACE_TILE_HEIGHT, line);
    }
    if (t != 0) return tile;
    // The squares come last, over tracks and lines, and fill rows 0 to 15, the rows
    // CheckTracksPlain skips. The first square is white, its neighbours to the right and below are
    // black, and 80 of them span the 640 columns.
    for (int x = 0; x < RACE_TILE_WIDTH; x += CHECKER)
        for (int y = 0; y < 2 * CHECKER; y += CHECKER)
            FillRect(&tile, x, y, CHECKER, CHECKER,
                     (x / CHECKER + y / CHECKER) % 2 ? COLOUR_BLACK : COLOUR_WHITE);
    // The chequered line alone: the frame's big "Finish!" comes over the view as the race ends,
    // and a word painted on the course would stand under it.
    return tile;
}

IMAGE8 RaceSignpost(int k, bool mirrored) {
    IMAGE8 sign = NewImage(RACE_MARKER_WIDTH, RACE_TILE_HEIGHT, COLOUR_KEY);
    const uint8_t wood = SampleColour(120, 80, 40);
    // The post starts at row 30 and the board reaches down to row 35, so the board is drawn after
    // it and hides its top. The post takes columns 44 to 49, or 10 to 15 when mirrored; the board
    // stays put, so the number reads the same.
    FillRect(&sign, mirrored ? 10 : 44, 30, 6, RACE_TILE_HEIGHT - 30, wood);
    FillRect(&sign, 2, 6, 56, 30, COLOUR_WHITE);
    FrameRect(&sign, 2, 6, 56, 30, COLOUR_BLACK, 2);
    DrawTextCentred(&sign, 2, 6, 56, 30, std::to_string(k), COLOUR_BLACK, 1);
    return sign;
}

IMAGE8 RaceRunner(int seat, int pose, int arms, int dazed) {
    using namespace sample_mgame02;
    IMAGE8 image = NewImage(RUNNER_WIDTH, RUNNER_HEIGHT, COLOUR_KEY);
    const uint8_t skin = SampleColour(240, 200, 160), shorts = SampleColour(40, 40, 90);
    const int cx = RUNNER_WIDTH / 2;
    // Legs: straight when standing, one forward and one back in a stride.
    const int reach = pose == 0 ? 0 : pose == 1 ? 8 : -8;
    // With cx at 24, pose 1 sets the feet at columns 12 and 36, and pose 2 at 28 and 20, where the
    // legs cross.
    DrawLine(&image, cx - 4, 42, cx - 4 - reach, 60, 4, skin);
    DrawLine(&image, cx + 4, 42, cx + 4 + reach, 60, 4, skin);
    FillRect(&image, cx - 9, 36, 18, 8, shorts);
    if (arms) {
        DrawLine(&image, cx - 10, 20, cx + 6, 2, 4, skin);
        DrawLine(&image, cx + 10, 20, cx - 6, 2, 4, skin);
    } else {
        // The hands swing against the feet: in pose 1 they come in to columns 18 and 30 while the
        // feet go out, in pose 2 they go out to 2 and 46.
        DrawLine(&image, cx - 10, 18, cx - 14 + reach, 34, 4, skin);
        DrawLine(&image, cx + 10, 18, cx + 14 - reach, 34, 4, skin);
    }
    // Shirt and head are drawn after the limbs and cover their inner ends; the number has to
    // follow the shirt, which would hide it.
    FillRect(&image, cx - 10, 16, 20, 22, SeatColour(seat));
    FrameRect(&image, cx - 10, 16, 20, 22, COLOUR_BLACK);
    DrawTextCentred(&image, cx - 10, 17, 20, 20, std::to_string(seat + 1), COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    FillDisc(&image, cx, 9, 7, skin);
    if (dazed >= 0)
        for (int i = 0; i < 3; ++i) {
            // Three stars a third apart on a cycle of 12 steps, moving right for six steps and
            // back for six. For a `dazed` of 0 the steps are 0, 4 and 8, which puts them at
            // columns 10, 30 and 30, the middle one 4 lower; 12 gives the same picture again.
            const int step = (dazed + i * 4) % 12;
            const int sx = cx - 14 + (step < 6 ? step : 12 - step) * 5, sy = 2 + (i % 2) * 4;
            FillDisc(&image, sx, sy, 2, SampleColour(250, 230, 40));
        }
    return image;
}

void AddSampleMGame02Packs(std::vector<SAMPLEPACK>* packs) {
    using namespace sample_mgame02;
    // The picture list is sized up to MG02_SPR_FIRST_IMAGE so that the fixed ids can be filled in
    // any order, with the runners' images to follow them.
    std::vector<BYTES> spr(MG02_SPR_FIRST_IMAGE), dat(MG02_DAT_COUNT);
    for (int t = 0; t < 5; ++t)
        spr[(size_t)(RACE_SPR_TILES + t)] = BuildPcx(RaceTile(t), SamplePalette());
    for (int k = 0; k < 11; ++k)
        spr[(size_t)(RACE_SPR_MARKERS + k)] = BuildPcx(RaceSignpost(k, false), SamplePalette());
    for (int c = 0; c < CHARACTER_COUNT; ++c)
        spr[(size_t)(RACE_SPR_FACES + c)] =
            BuildPcx(CharacterFace(c, RACE_FACE_SIZE), SamplePalette());
    spr[MG02_SPR_ROADSIDE] = BuildImageEntry(Bush(), IMAGE_ENTRY_RLE);
    spr[MG02_SPR_ROADSIDE + 1] = BuildImageEntry(Spectators(), IMAGE_ENTRY_RLE);
    // Ids that nothing above has filled get a single empty pixel, so that each member is a picture
    // that can be decoded.
    for (BYTES& member : spr)
        if (member.empty()) member = BuildImageEntry(NewImage(1, 1, COLOUR_KEY), IMAGE_ENTRY_RLE);
    SPRITEBANK bank(&spr);
    // Seat s takes two neighbouring animations, standing at 2 * s and running at 2 * s + 1: seat 3
    // has 6 and 7, the last of the eight.
    for (int s = 0; s < SEAT_COUNT; ++s)
        AddRaceRunnerAnimations(&bank, s, &dat[(size_t)(2 * s)], &dat[(size_t)(2 * s + 1)]);
    // The bank was given the address of `spr`, so the list may be moved away only now that the
    // last runner has been added.
    packs->push_back({kSpr, true, std::move(spr), {}});
    packs->push_back({kDat, true, std::move(dat), {}});
}

std::vector<std::string> CheckSampleMGame02Files(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_mgame02;
    FAULTS faults;
    std::vector<BYTES> spr, dat;
    // Both packs are read before anything is decided, so two missing files give two faults. The
    // animations need both, as their image ids are looked up in the picture pack.
    const bool haveSpr = ReadRacePack(files, kSpr, SPR_POOL, &spr, &faults);
    const bool haveDat = ReadRacePack(files, kDat, DAT_POOL, &dat, &faults);
    if (haveSpr) CheckPictures(spr, &faults);
    if (haveSpr && haveDat) CheckRaceAnimations(dat, kDat, spr, kSpr, MG02_DAT_COUNT, &faults);
    return faults;
}
