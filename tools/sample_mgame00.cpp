// The catching game's sample packs: the backdrop, each seat's catcher in its colour with its
// number and a basket on its back over the catch zone of its facing, the coin and the bomb;
// their checker through the program's own readers; and the damaged copies for the tests.
#include "tools/sample_mgame00.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/anim_entry.h"
#include "engine/anim_seq.h"
#include "engine/game_counts.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/pack_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_minigame_damage.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace sample_mgame00 {
enum : int {
    FIELD_W = 640,
    FIELD_H = 480,
    GROUND_Y = 336, // where the catchers stand and the items land
    // Four lanes fill the field exactly: 4 x 160 = 640.
    LANE_W = 160,
    CATCHER_W = 128,
    CATCHER_H = 140,
    MOUTH_TOP = 46, // the basket's mouth, from the catcher's top (the catch band)
    MOUTH_BOTTOM = 66,
    ZONE_RIGHT_X = 24, // the basket facing right: x + 24..68
    ZONE_LEFT_X = 76,  // facing left: x + 76..124
    BASKET_W = 46,
    ITEM_SIZE = 56,
    ANIMATIONS = 48,
    // The ids below 40 belong to the catchers, ten for each of four seats; the coin and the bomb
    // each take two ids, falling and then landed.
    ANIM_COIN = 40,
    ANIM_BOMB = 46,
    ANIM_FILLER_FIRST = 42,
    TURN_FRAMES = 8,
    CATCH_FRAMES = 10,
    HIT_FRAMES = 24,
    LANDED_FRAMES = 12,
    POOL = 98304,
    POOL_BOOKKEEPING = 24,
    END_LIMIT = 40, // frames within which a waited animation ends
};

// How one frame of a catcher looks.
struct POSE {
    // The defaults give a catcher standing and facing left. The face and the basket are set
    // separately, so a turn can slide the basket while the face flips; a pose that faces right
    // must set basketX as well.
    bool right = false; // where the face looks
    int basketX = ZONE_LEFT_X;
    int step = 0;   // -1, 0, 1: the legs
    int bounce = 0; // the basket dipping under a catch
    int stars = -1; // the stars' turn over a hit head (-1 none)
    bool sparkle = false;
};

uint8_t Gold() {
    return SampleColour(250, 200, 40);
}

void Star(IMAGE8* image, int cx, int cy, uint8_t colour) {
    DrawLine(image, cx - 4, cy, cx + 4, cy, 2, colour);
    DrawLine(image, cx, cy - 4, cx, cy + 4, 2, colour);
    DrawLine(image, cx - 3, cy - 3, cx + 3, cy + 3, 1, colour);
    DrawLine(image, cx - 3, cy + 3, cx + 3, cy - 3, 1, colour);
}

// Draws from back to front, so the basket covers part of the body and the stars lie over
// everything; pixels that nothing paints keep the key colour.
IMAGE8 Catcher(int seat, const POSE& pose) {
    IMAGE8 image = NewImage(CATCHER_W, CATCHER_H, COLOUR_KEY);
    const uint8_t body = SeatColour(seat), dark = COLOUR_BLACK;
    const uint8_t skin = SampleColour(240, 200, 160), wicker = SampleColour(170, 110, 50);
    // Legs, then the body with the seat's number, the head looking the way it faces.
    DrawLine(&image, 58, 104, 56 + 8 * pose.step, 136, 6, dark);
    // The feet move in opposite directions: step -1 puts them at x 48 and 80, step 0 at 56 and 72,
    // and step 1 brings both to 64.
    DrawLine(&image, 70, 104, 72 - 8 * pose.step, 136, 6, dark);
    FillRect(&image, 46, 58, 36, 50, body);
    FrameRect(&image, 46, 58, 36, 50, dark);
    DrawTextCentred(&image, 46, 66, 36, 24, std::to_string(seat + 1), COLOUR_WHITE, 1, dark);
    FillDisc(&image, 64, 38, 15, skin);
    FillDisc(&image, pose.right ? 71 : 57, 35, 2, dark);
    // The basket on its back: its mouth is the catch band.
    const int top = MOUTH_TOP + pose.bounce;
    DrawLine(&image, 64, 62, pose.basketX + BASKET_W / 2, top + 8, 3, wicker);
    FillRect(&image, pose.basketX, top, BASKET_W, MOUTH_BOTTOM - MOUTH_TOP, wicker);
    FillRect(&image, pose.basketX - 2, top - 2, BASKET_W + 4, 4, SampleColour(110, 70, 30));
    // The weave starts 6 pixels in and repeats every 8, which gives five strokes: a basket at x 24
    // has them at 30, 38, 46, 54 and 62.
    for (int x = pose.basketX + 6; x < pose.basketX + BASKET_W; x += 8)
        DrawLine(&image, x, top + 3, x, top + MOUTH_BOTTOM - MOUTH_TOP - 2, 1, dark);
    if (pose.sparkle) Star(&image, pose.basketX + BASKET_W / 2, top - 10, COLOUR_WHITE);
    // With stars at -1 the loop never starts. Otherwise three stars stand 120 degrees apart on a
    // flat ellipse and move 15 degrees a frame, so the 24 frames of a hit make one full turn.
    for (int k = 0; pose.stars >= 0 && k < 3; ++k) {
        const double a = (pose.stars * 15 + k * 120) * 3.14159 / 180.0;
        Star(&image, 64 + (int)(22 * std::cos(a)), 14 + (int)(6 * std::sin(a)), Gold());
    }
    return image;
}

// The basket hangs on the back, so it lies on the side away from the face: facing right puts it at
// the smaller x.
int BasketX(bool right) {
    return right ? ZONE_RIGHT_X : ZONE_LEFT_X;
}

struct CATCHERANIM {
    std::vector<POSE> frames;
};

// The animation n (0..9) of a seat's catcher, as the game numbers them.
CATCHERANIM CatcherAnimation(int n) {
    // The low bit is the facing, odd for right, and n / 2 picks the action: n 7 is a catch facing
    // right, while 8 and 9 fall to the default, the hit.
    const bool right = n & 1;
    CATCHERANIM a;
    POSE still;
    still.right = right, still.basketX = BasketX(right);
    switch (n / 2) {
    case 0: // walking
        // The legs pass through the middle both ways, so the last frame leads back into the first
        // without a jump when the walk repeats.
        for (int step : {-1, 0, 1, 0}) {
            POSE p = still;
            p.step = step;
            a.frames.push_back(p);
        }
        break;
    case 1: a.frames.push_back(still); break;
    case 2: // turning: n 4 starts facing left, n 5 facing right
        for (int f = 0; f < TURN_FRAMES; ++f) {
            const bool fromRight = n == 5;
            const int from = BasketX(fromRight), to = BasketX(!fromRight);
            POSE p;
            // Dividing by TURN_FRAMES - 1 makes the first and last frames land exactly on the two
            // zones: for n 4 the basket starts at 76, is at 54 on frame 3 and ends at 24.
            p.basketX = from + (to - from) * f / (TURN_FRAMES - 1);
            // The face flips on frame 4, halfway through the turn, while the basket is still on
            // its way.
            p.right = f < TURN_FRAMES / 2 ? fromRight : !fromRight;
            a.frames.push_back(p);
        }
        break;
    case 3: // catching
        for (int f = 0; f < CATCH_FRAMES; ++f) {
            POSE p = still;
            // The basket sinks 0, 1, 2, 3, 4, reaches 5 on frame 5 and rises again to 1 on the
            // last frame, one pixel short of rest.
            p.bounce = f < 5 ? f : CATCH_FRAMES - f;
            p.sparkle = f % 4 < 2;
            a.frames.push_back(p);
        }
        break;
    default: // hit: stars round the head
        for (int f = 0; f < HIT_FRAMES; ++f) {
            POSE p = still;
            p.stars = f;
            a.frames.push_back(p);
        }
        break;
    }
    return a;
}

// The four widths show a coin spinning, from full face to nearly edge on and back. The mask wraps
// any turn into the table, and the sign is left off the narrow frame, whose half width of 6 has no
// room for it.
IMAGE8 Coin(int turn) {
    IMAGE8 image = NewImage(ITEM_SIZE, ITEM_SIZE, COLOUR_KEY);
    static const int kWidths[4] = {26, 18, 6, 18};
    const int rx = kWidths[turn & 3];
    FillEllipse(&image, 28, 28, rx, 26, SampleColour(170, 120, 20));
    FillEllipse(&image, 28, 28, rx > 3 ? rx - 3 : 1, 23, Gold());
    if (rx > 12)
        DrawTextCentred(&image, 0, 0, ITEM_SIZE, ITEM_SIZE, "$", SampleColour(170, 120, 20));
    return image;
}

IMAGE8 LandedCoin(int f) {
    IMAGE8 image = Coin(0);
    // The glint shows for two frames of every four and shifts with f % 3: on frames 0, 1, 4 and 5
    // it is at x 12, 16, 16 and 20.
    if (f % 4 < 2) Star(&image, 12 + 4 * (f % 3), 10, COLOUR_WHITE);
    return image;
}

IMAGE8 Bomb(int f) {
    IMAGE8 image = NewImage(ITEM_SIZE, ITEM_SIZE, COLOUR_KEY);
    FillDisc(&image, 26, 32, 22, COLOUR_BLACK);
    FillDisc(&image, 18, 24, 5, COLOUR_DARK_GREY);
    DrawLine(&image, 38, 14, 46, 6, 3, SampleColour(150, 110, 60));
    Star(&image, 48, 5, f % 2 ? SampleColour(250, 60, 30) : Gold());
    return image;
}

// Three puffs of smoke grow and rise one pixel every three frames: over the 12 landed frames the
// radius goes from 3 to 6 and the centre from y 12 to 9.
IMAGE8 LandedBomb(int f) {
    IMAGE8 image = Bomb(f);
    for (int k = 0; k < 3; ++k)
        FillDisc(&image, 12 + 16 * k, 12 - f / 3, 3 + f / 3, COLOUR_GREY);
    return image;
}

// One image a frame; with `markerFrame` a data marker on that frame.
std::vector<uint8_t> Frames(SPRITEBANK* bank, const std::string& key,
                            const std::vector<IMAGE8>& images, int markerFrame = -1) {
    BANKEDENTRY entry(bank, (int)images.size());
    for (size_t f = 0; f < images.size(); ++f) {
        // The key joins the animation's name and the frame number, so callers must give different
        // pictures different names; the fillers share one name because their image is the same.
        uint16_t part = entry.Image(key + " " + std::to_string(f), images[f], 0, 0);
        entry.Add(AnimPart((uint16_t)f, part, 0, 0));
    }
    // The default of -1 adds no marker, which the checker demands of the waited animations; only
    // the marked turn of the damages passes a frame.
    if (markerFrame >= 0) entry.Add(AnimMarker((uint16_t)markerFrame, ANIM_MARKER_END));
    return entry.Bytes();
}

std::vector<IMAGE8> CatcherImages(int seat, int n) {
    std::vector<IMAGE8> images;
    for (const POSE& pose : CatcherAnimation(n).frames)
        images.push_back(Catcher(seat, pose));
    return images;
}

// Calls draw with 0 up to frames - 1, so a plain function such as Coin or a lambda can serve as
// the picture maker.
template <typename DRAW>
std::vector<IMAGE8> Each(int frames, DRAW draw) {
    std::vector<IMAGE8> images;
    for (int f = 0; f < frames; ++f)
        images.push_back(draw(f));
    return images;
}

IMAGE8 Backdrop() {
    // The brown fill remains visible only below GROUND_Y, as the 14 sky bands of 24 pixels cover
    // exactly the 336 rows above it.
    IMAGE8 image = NewImage(FIELD_W, FIELD_H, SampleColour(120, 80, 40));
    for (int band = 0; band < 14; ++band)
        FillRect(&image, 0, band * 24, FIELD_W, 24,
                 SampleColour(70 + band * 9, 130 + band * 6, 235));
    for (int k = 0; k < 5; ++k)
        FillEllipse(&image, 70 + 130 * k, 60 + 30 * (k % 2), 40, 14, COLOUR_WHITE);
    FillRect(&image, 0, GROUND_Y - 18, FIELD_W, 18, SampleColour(60, 170, 60));
    FillRect(&image, 0, GROUND_Y - 18, FIELD_W, 2, SampleColour(30, 110, 30));
    for (int lane = 0; lane < 4; ++lane) {
        // Lane 0 begins at the field's edge and gets no dividing line, so four lanes have three
        // dashed lines between them.
        if (lane)
            for (int y = 0; y < GROUND_Y; y += 20)
                FillRect(&image, lane * LANE_W - 1, y, 2, 12, COLOUR_WHITE);
        DrawTextCentred(&image, lane * LANE_W, 8, LANE_W, 32, std::to_string(lane + 1),
                        SeatColour(lane), 2, COLOUR_BLACK);
    }
    return image;
}
} // namespace sample_mgame00

MGAME00PACKS BuildSampleMGame00Packs() {
    using namespace sample_mgame00;
    MGAME00PACKS packs;
    packs.bg.push_back(BuildPcx(Backdrop(), SamplePalette()));
    // One bank serves every Frames call below, so the image ids in all the animations refer to the
    // same image pack; bg, spr and dat have to be kept together as one build.
    SPRITEBANK bank(&packs.spr);
    packs.dat.resize(ANIMATIONS);
    // A catcher's id is 10 * seat + n: seat 2 catching to the right, n 7, is animation 27.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        for (int n = 0; n < 10; ++n)
            packs.dat[(size_t)(10 * seat + n)] =
                Frames(&bank, "catcher " + std::to_string(seat) + " " + std::to_string(n),
                       CatcherImages(seat, n));
    packs.dat[ANIM_COIN] = Frames(&bank, "coin", Each(4, Coin));
    packs.dat[ANIM_COIN + 1] = Frames(&bank, "coin landed", Each(LANDED_FRAMES, LandedCoin));
    packs.dat[ANIM_BOMB] = Frames(&bank, "bomb", Each(4, Bomb));
    packs.dat[ANIM_BOMB + 1] = Frames(&bank, "bomb landed", Each(LANDED_FRAMES, LandedBomb));
    // Named by nothing: an empty image keeps the ids filled.
    for (int n = ANIM_FILLER_FIRST; n < ANIM_BOMB; ++n)
        packs.dat[(size_t)n] = Frames(&bank, "filler", {NewImage(1, 1, COLOUR_KEY)});
    return packs;
}

void AddSampleMGame00Packs(std::vector<SAMPLEPACK>* packs) {
    MGAME00PACKS built = BuildSampleMGame00Packs();
    packs->push_back({MG00_SAMPLE_BG, false, std::move(built.bg), {}});
    packs->push_back({MG00_SAMPLE_SPR, false, std::move(built.spr), {}});
    packs->push_back({MG00_SAMPLE_DAT, false, std::move(built.dat), {}});
}

namespace sample_mgame00 {
typedef std::vector<std::string> FAULTS;
typedef std::vector<uint8_t> BYTES;

// The members of a pack, decoded; false when it is no pack.
bool Members(const char* name, const BYTES& file, std::vector<BYTES>* members, FAULTS* faults) {
    PACKVIEW view;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &view)) {
        faults->push_back(std::string(name) + ": not a pack");
        return false;
    }
    // Sized before decoding, so a member's index stays its entry id even when another member
    // fails. A bad member adds a fault but the result is still true, and the remaining members are
    // still checked.
    members->resize(view.members.size());
    for (size_t i = 0; i < view.members.size(); ++i) {
        // The bookkeeping counts against the pool, so the largest stored size that passes is 98280
        // bytes. The message spells out the pool's size and has to change together with POOL.
        if (view.members[i].second + POOL_BOOKKEEPING > POOL)
            faults->push_back(PackEntryWhere(name, i) + ": pool: stored size " +
                              std::to_string(view.members[i].second) + " does not fit 98304");
        if (!DecodeMember(view.members[i], view.compressed, &(*members)[i]))
            faults->push_back(PackEntryWhere(name, i) + ": does not decode");
    }
    return true;
}

void CheckBackdrop(const std::vector<BYTES>& bg, FAULTS* faults) {
    DECODEDPICTURE picture;
    std::string error;
    // The empty test comes first because bg[0] needs a member to exist. A missing entry, one that
    // does not decode and a picture of another form all give this same fault; only a real PCX goes
    // on to the size test.
    if (bg.empty() || !DecodePicture(bg[0], &picture, &error) || picture.form != "pcx")
        faults->push_back(PackEntryWhere(MG00_SAMPLE_BG, 0) + ": picture: not pcx");
    else if (picture.image.width != FIELD_W || picture.image.height != FIELD_H)
        faults->push_back(PackEntryWhere(MG00_SAMPLE_BG, 0) +
                          ": picture: " + std::to_string(picture.image.width) + " x " +
                          std::to_string(picture.image.height) + ", not 640 x 480");
}

// The animations whose end the game waits for: turns, catches, hits, landings.
bool Waited(size_t n) {
    // Within a seat's ten ids, 4 and 5 are the turns, 6 and 7 the catches, 8 and 9 the hits;
    // walking and standing, 0 to 3, are not waited for. The landings are 41 and 47.
    return (n < 40 && n % 10 >= 4) || n == ANIM_COIN + 1 || n == ANIM_BOMB + 1;
}

void CheckAnimations(const std::vector<BYTES>& dat, const std::vector<BYTES>& spr, FAULTS* faults) {
    // A short pack is reported once, and the entries it does have are still checked below.
    if (dat.size() < ANIMATIONS)
        faults->push_back(std::string(MG00_SAMPLE_DAT) + ": ids: " + std::to_string(dat.size()) +
                          " entries, the game names ids up to 47");
    for (size_t n = 0; n < dat.size(); ++n) {
        ANIMENTRYINFO info;
        if (!ParseAnimEntry(dat[n].data(), (uint32_t)dat[n].size(), &info)) {
            faults->push_back(PackEntryWhere(MG00_SAMPLE_DAT, n) +
                              ": animation: not an animation entry");
            continue;
        }
        for (uint32_t i = 0; i < info.imageCount; ++i) {
            const uint32_t id = info.imageIds[i];
            // The id must lie inside the bank and the image hold at least two bytes before its
            // first 16-bit word is read; only 0x8002 and 0x8003 pass.
            const bool rle = id < spr.size() && spr[id].size() >= 2 &&
                             GetLE16(spr[id].data()) >= 0x8002 && GetLE16(spr[id].data()) <= 0x8003;
            if (!rle)
                faults->push_back(PackEntryWhere(MG00_SAMPLE_DAT, n) + ": animation: image " +
                                  std::to_string(id) + " is no run-length image");
        }
        // The frame count is copied out first because info must not be used once it has been
        // freed.
        const uint32_t frames = info.frameCount;
        FreeAnimEntryInfo(&info);
        if (!Waited(n)) continue;
        // Exactly 40 frames still pass; 41 are a fault.
        if (frames > END_LIMIT)
            faults->push_back(PackEntryWhere(MG00_SAMPLE_DAT, n) + ": animation: " +
                              std::to_string(frames) + " frames, more than 40 to its end");
        MARKERS m;
        uint32_t counted;
        std::string error;
        if (ReadMarkers(dat[n], (uint32_t)spr.size(), &m, &counted, &error) &&
            (!m.codes.empty() || m.pause))
            faults->push_back(PackEntryWhere(MG00_SAMPLE_DAT, n) +
                              ": marker: a data marker or pause " + "would end or hold the wait");
    }
}
} // namespace sample_mgame00

std::vector<std::string> CheckSampleMGame00Files(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_mgame00;
    FAULTS faults;
    std::map<std::string, const BYTES*> byName;
    // The map points into `files` instead of copying the bytes, so it is valid only while `files`
    // is unchanged; if a name occurs twice, the later file is the one checked.
    for (const SAMPLEFILE& file : files)
        byName[file.name] = &file.bytes;
    std::vector<BYTES> members[3];
    bool read[3] = {};
    const char* const names[3] = {MG00_SAMPLE_BG, MG00_SAMPLE_SPR, MG00_SAMPLE_DAT};
    for (int k = 0; k < 3; ++k) {
        if (!byName.count(names[k]))
            faults.push_back(std::string(names[k]) + ": missing");
        else
            read[k] = Members(names[k], *byName[names[k]], &members[k], &faults);
    }
    // Each check runs only on packs that could be read, so a missing pack gives its own fault and
    // no string of follow-on ones. The animations need both other packs, since their image ids are
    // tested against the bank's size.
    if (read[0]) CheckBackdrop(members[0], &faults);
    if (read[1] && read[2]) CheckAnimations(members[2], members[1], &faults);
    return faults;
}

namespace sample_mgame00 {
// Removes the first pack of that name and does nothing when there is none. Erasing shifts the
// packs behind it, so pointers into set->packs do not survive the call.
void RemovePack(SAMPLESET* set, const std::string& name) {
    for (size_t i = 0; i < set->packs.size(); ++i)
        if (set->packs[i].name == name) {
            set->packs.erase(set->packs.begin() + (long)i);
            return;
        }
}
} // namespace sample_mgame00

void DamageSampleMGame00(SAMPLESET* set, MGAME00DAMAGE damage) {
    using namespace sample_mgame00;
    // These pointers are found before any damage is done, and a case that removes a pack must not
    // use them afterwards.
    SAMPLEPACK* bg = FindSamplePack(set, MG00_SAMPLE_BG);
    SAMPLEPACK* dat = FindSamplePack(set, MG00_SAMPLE_DAT);
    SAMPLEPACK* spr = FindSamplePack(set, MG00_SAMPLE_SPR);
    std::vector<BYTES> spare;
    // Without an image pack the bank gets a spare list, so it always has somewhere to put images.
    SPRITEBANK bank(spr ? &spr->members : &spare);
    switch (damage) {
    case MG00_DAMAGE_NONE: break;
    case MG00_DAMAGE_NO_BG: RemovePack(set, MG00_SAMPLE_BG); break;
    case MG00_DAMAGE_NO_SPR: RemovePack(set, MG00_SAMPLE_SPR); break;
    case MG00_DAMAGE_NO_DAT: RemovePack(set, MG00_SAMPLE_DAT); break;
    case MG00_DAMAGE_BG_NOT_PACK:
        // The raw bytes take the removed pack's name, so the checker finds a file there and fails
        // on reading it, not on its absence.
        RemovePack(set, MG00_SAMPLE_BG);
        set->files.push_back({MG00_SAMPLE_BG, {1, 2, 3, 4, 5}});
        break;
    case MG00_DAMAGE_BIG_ENTRY:
        if (bg) bg->members.push_back(BYTES(POOL + 1000, 7));
        break;
    case MG00_DAMAGE_LONG_HIT:
        // Id 8 is seat 0's hit facing left, which the default pose already matches; 500 frames are
        // far over the limit of 40. The member must exist, as only the pack itself is tested.
        if (dat)
            dat->members[8] = Frames(&bank, "long hit", Each(500, [](int f) {
                POSE p;
                p.stars = f;
                return Catcher(0, p);
            }));
        break;
    case MG00_DAMAGE_TURN_MARKER:
        // Id 15 is seat 1 with n 5. The turn keeps its usual 8 frames, so the marker on frame 2 is
        // its only fault.
        if (dat) dat->members[15] = Frames(&bank, "marked turn", CatcherImages(1, 5), 2);
        break;
    }
}

bool MakeDamagedMGame00Data(const std::string& sound, const std::string& folder,
                            MGAME00DAMAGE damage, std::string* error) {
    // The folder is first filled undamaged, and only then are this game's three packs replaced in
    // it.
    if (!MakeDamagedMiniGameData(sound, folder, MG_DAMAGE_NONE, error)) return false;
    SAMPLESET set;
    AddSampleMGame00Packs(&set.packs);
    DamageSampleMGame00(&set, damage);
    std::vector<SAMPLEFILE> files = LayOutSampleSet(set);
    for (const char* name : {MG00_SAMPLE_BG, MG00_SAMPLE_SPR, MG00_SAMPLE_DAT}) {
        const std::string path = folder + "/" + name;
        // The old entry goes before anything is written, because writing to a link could change
        // the file in the sound folder. A file that was not there to begin with is no error.
        if (remove(path.c_str()) != 0 && errno != ENOENT) {
            *error = "cannot remove " + path;
            return false;
        }
        // A pack that the damage took out matches no file here, so its name stays removed and the
        // folder lacks it.
        for (const SAMPLEFILE& file : files)
            if (file.name == name && !WriteBytesFile(path, file.bytes)) {
                *error = "cannot write " + path;
                return false;
            }
    }
    return true;
}
