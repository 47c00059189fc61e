// The mini-game frame's checker: both packs read in memory as the program lays them out, every
// picture through the program's own readers, the animations through its animation parser.
#include "tools/sample_minigame_checker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/anim_entry.h"
#include "engine/marker_wait.h"
#include "platform/little_endian.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_minigame_frame.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"

namespace sample_minigame_checker {
typedef std::vector<std::string> FAULTS;
typedef std::vector<uint8_t> BYTES;

const char* const kSpr = "MiniGame.Spr";
const char* const kDat = "MiniGame.Dat";

// The pool sizes go to ReadCheckedPack with their packs: 0x28000 is 163840 and 0x4000 is 16384.
enum : uint32_t { SPR_POOL = 0x28000, DAT_POOL = 0x4000 };

// A decoded member: its form ("pcx", "image entry"; empty when it is not a picture) and pixels.
struct MEMBER {
    // The member as unpacked from its pack. ReadMembers fills this field alone; the other three
    // keep their defaults until DecodePictures runs.
    BYTES bytes;
    std::string form;
    IMAGE8 image;
    // CheckAnimations accepts a picture for drawing only when this is set.
    bool rle = false;
};

// The ids the game loads as PCX pictures.
bool IsPcxId(int id) {
    // The first two ranges include their last id, the third stops before MG_SPR_FIRST_IMAGE. An id
    // between the ranges may hold any form without a fault from CheckForms.
    return (id >= MG_SPR_TILE && id <= MG_SPR_SCORE_DIGIT + 9) ||
           (id >= MG_SPR_SLOW_HAND && id <= MG_SPR_PANEL) ||
           (id >= MG_SPR_BOB_TAG && id < MG_SPR_FIRST_IMAGE);
}

// On failure `members` is left as it was, so a caller that passed an empty vector still has an
// empty one; CheckSampleMiniGameFiles relies on that to skip the animations.
bool ReadMembers(const char* name, const BYTES& file, uint32_t pool, size_t count,
                 std::vector<MEMBER>* members, FAULTS* faults) {
    std::vector<BYTES> decoded;
    if (!ReadCheckedPack(name, file, pool, count, &decoded, faults)) return false;
    members->resize(decoded.size());
    for (size_t i = 0; i < decoded.size(); ++i)
        (*members)[i].bytes = std::move(decoded[i]);
    return true;
}

// A member that does not decode is no fault here: its form stays empty, Pcx then returns null for
// it, and CheckForms reports it if its id needs a PCX.
void DecodePictures(std::vector<MEMBER>* spr) {
    for (MEMBER& m : *spr) {
        DECODEDPICTURE picture;
        std::string error;
        if (!DecodePicture(m.bytes, &picture, &error)) continue;
        m.form = picture.form, m.image = picture.image;
        // The size is tested first so that a member of fewer than two bytes is never read past its
        // end. The word is little-endian: a member starting with the bytes 02 80 gives 0x8002 and
        // counts as run-length.
        m.rle = m.bytes.size() >= 2 && GetLE16(m.bytes.data()) >= 0x8002 &&
                GetLE16(m.bytes.data()) <= 0x8003;
    }
}

// The picture `id` when it decoded as a PCX (the form rule reports the others).
const IMAGE8* Pcx(const std::vector<MEMBER>& spr, int id) {
    // The pointer leads into `spr`, so it holds only while that vector is not resized. A short
    // pack gives null for the ids it lacks, and so does a picture of another form; the checks
    // below skip on null instead of reporting the same entry again.
    return id < (int)spr.size() && spr[id].form == "pcx" ? &spr[id].image : nullptr;
}

// Pixels lie row by row, and nothing here tests the range: x and y must already be inside the
// image.
uint8_t At(const IMAGE8& image, int x, int y) {
    return image.pixels[(size_t)y * image.width + x];
}

// The form is asked only of the PCX ids, but the colour band is checked for every member,
// including the images that the animations draw.
void CheckForms(const std::vector<MEMBER>& spr, FAULTS* faults) {
    for (size_t id = 0; id < spr.size(); ++id) {
        if (IsPcxId((int)id) && spr[id].form != "pcx")
            faults->push_back(PackEntryWhere(kSpr, id) + ": picture: not pcx");
        CheckCycleBand(kSpr, id, spr[id].image, faults);
    }
}

// Keyed pictures drawn at `places` onto a w x h field: the first pixel left uncovered, if any.
bool Uncovered(const std::vector<const IMAGE8*>& pictures,
               const std::vector<std::pair<int, int>>& places, int w, int h, int* ux, int* uy) {
    // One flag for each pixel of the field, shared by all the pictures, so overlaps do no harm and
    // a pixel keyed in one picture may be filled by another.
    std::vector<bool> covered((size_t)w * h);
    for (size_t k = 0; k < pictures.size(); ++k) {
        const IMAGE8& p = *pictures[k];
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                // A picture may hang over any edge of the field; the part outside is passed over.
                // `places` needs an entry for each picture, as both are read with the same index.
                int sx = places[k].first + x, sy = places[k].second + y;
                if (sx >= 0 && sy >= 0 && sx < w && sy < h && At(p, x, y) != COLOUR_KEY)
                    covered[(size_t)sy * w + sx] = true;
            }
    }
    // The scan goes row by row from the top, so the pixel given back is the leftmost of the
    // highest row with a gap. `ux` and `uy` are written only when the answer is true.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!covered[(size_t)y * w + x]) {
                *ux = x, *uy = y;
                return true;
            }
    return false;
}

// The two tile pictures are tested apart: each must cover the whole 640 x 480 screen by itself
// when repeated over the grid.
void CheckTiles(const std::vector<MEMBER>& spr, FAULTS* faults) {
    for (int id = MG_SPR_TILE; id <= MG_SPR_TILE + 1; ++id) {
        const IMAGE8* tile = Pcx(spr, id);
        if (!tile) continue;
        // The grid repeats one picture, so the list holds the same pointer once for each cell.
        std::vector<const IMAGE8*> pictures(MG_TILE_COLUMNS * MG_TILE_ROWS, tile);
        std::vector<std::pair<int, int>> places;
        for (int t = 0; t < MG_TILE_COLUMNS * MG_TILE_ROWS; ++t)
            places.push_back({MgTileX(t), MgTileY(t)});
        int x, y;
        if (Uncovered(pictures, places, 640, 480, &x, &y))
            faults->push_back(PackEntryWhere(kSpr, id) + ": picture: a tile of " +
                              std::to_string(tile->width) + " x " + std::to_string(tile->height) +
                              " leaves (" + std::to_string(x) + ", " + std::to_string(y) +
                              ") of the screen open on the wipe's grid");
    }
}

// All the pieces are tested together over the part of the screen above the panel, and a gap is
// reported once, under the first piece's entry, whichever piece should have covered it.
void CheckResultPieces(const std::vector<MEMBER>& spr, FAULTS* faults) {
    std::vector<const IMAGE8*> pictures;
    std::vector<std::pair<int, int>> places;
    for (int t = 0; t < MG_RESULT_PIECES; ++t) {
        const IMAGE8* piece = Pcx(spr, MG_SPR_RESULT_PIECE + t);
        // Without one piece its whole area would look open, so the test is dropped; CheckForms
        // deals with the picture itself.
        if (!piece) return;
        pictures.push_back(piece);
        places.push_back({kResultPieceAt[t][0], kResultPieceAt[t][1]});
    }
    int x, y;
    if (Uncovered(pictures, places, 640, MG_PANEL_Y, &x, &y))
        faults->push_back(PackEntryWhere(kSpr, MG_SPR_RESULT_PIECE) +
                          ": picture: the results pieces " + "leave (" + std::to_string(x) + ", " +
                          std::to_string(y) + ") of the play field open");
}

// The frame pieces, at their places, are the bottom panel's frame: each of their pixels the
// panel's, and every pixel where the panel differs from the corner without the frame one of a
// piece's.
void CheckFramePieces(const std::vector<MEMBER>& spr, FAULTS* faults) {
    const IMAGE8* panel = Pcx(spr, MG_SPR_PANEL);
    const IMAGE8* corner = Pcx(spr, MG_SPR_CORNER);
    // The last loop reads the panel at the corner's coordinates, so the corner must not be larger
    // than the panel.
    if (!panel || !corner || corner->width > panel->width || corner->height > panel->height) return;
    // Marks the corner's pixels that some piece reproduces exactly, in the coordinates of the
    // panel's top left.
    std::vector<bool> covered((size_t)corner->width * corner->height);
    for (int k = 0; k < MG_FRAME_PIECES; ++k) {
        const IMAGE8* piece = Pcx(spr, MG_SPR_FRAME_PIECE + k);
        if (!piece) return;
        // The table holds screen positions; taking MG_PANEL_Y off turns the row into one of the
        // panel's. The fault texts add it back.
        int x0 = kMgFramePiece[k][0], y0 = kMgFramePiece[k][1] - MG_PANEL_Y;
        bool differs = false;
        for (int y = 0; y < piece->height; ++y)
            for (int x = 0; x < piece->width; ++x) {
                int px = x0 + x, py = y0 + y;
                uint8_t c = At(*piece, x, y);
                if (c == COLOUR_KEY) continue;
                // The edge tests stand before At so that the panel is not read beyond its right or
                // bottom edge; a pixel out there counts as a difference. A matching pixel outside
                // the corner's area is accepted but has nothing to mark.
                if (px >= panel->width || py >= panel->height || At(*panel, px, py) != c)
                    differs = true;
                else if (px < corner->width && py < corner->height)
                    covered[(size_t)py * corner->width + px] = true;
            }
        if (differs)
            faults->push_back(PackEntryWhere(kSpr, MG_SPR_FRAME_PIECE + k) +
                              ": picture: a frame piece that is not the panel's frame at (" +
                              std::to_string(x0) + ", " + std::to_string(y0 + MG_PANEL_Y) + ")");
    }
    // The reverse direction: the loop above finds pieces that draw something wrong, this one finds
    // frame pixels that no piece draws. It stops at the first, so a missing stretch of frame gives
    // one fault, not one for each pixel.
    for (int y = 0; y < corner->height; ++y)
        for (int x = 0; x < corner->width; ++x)
            if (At(*panel, x, y) != At(*corner, x, y) && !covered[(size_t)y * corner->width + x]) {
                faults->push_back(PackEntryWhere(kSpr, MG_SPR_PANEL) +
                                  ": picture: its clock frame at (" + std::to_string(x) + ", " +
                                  std::to_string(y + MG_PANEL_Y) + ") is in no frame piece");
                return;
            }
}

// Only the width is limited: a digit as wide as the panel's place or narrower passes.
void CheckScoreDigits(const std::vector<MEMBER>& spr, FAULTS* faults) {
    for (int id = MG_SPR_SCORE_DIGIT; id < MG_SPR_SCORE_DIGIT + 10; ++id) {
        const IMAGE8* digit = Pcx(spr, id);
        if (digit && digit->width > MG_SCORE_DIGIT_WIDTH)
            faults->push_back(PackEntryWhere(kSpr, id) + ": picture: a score digit " +
                              std::to_string(digit->width) + " wide, more than the panel's " +
                              std::to_string((int)MG_SCORE_DIGIT_WIDTH));
    }
}

// The clock draws its hands from (3, 348) and its digits resting at (39, 387) and (80, 387):
// no hand's ink lies over a digit's box, so that the hands never cross the seconds shown.
void CheckHandsClearOfDigits(const std::vector<MEMBER>& spr, FAULTS* faults) {
    enum : int { HANDS_X = 3, HANDS_Y = 348, DIGITS_Y = 387 };
    const int digitX[2] = {39, 80};
    // The size of this first digit stands for all the digits' boxes.
    const IMAGE8* digit = Pcx(spr, MG_SPR_CLOCK_DIGIT);
    if (!digit) return;
    for (int id = MG_SPR_SLOW_HAND; id < MG_SPR_FAST_HAND + 12; ++id) {
        const IMAGE8* hand = Pcx(spr, id);
        bool found = false;
        // A hand that is no PCX skips the loops, and `found` ends both of them, so a hand gives
        // one fault at most.
        for (int y = 0; hand && !found && y < hand->height; ++y)
            for (int x = 0; !found && x < hand->width; ++x) {
                // A hand's pixel (36, 39) falls on (39, 387), the top left of the first digit's
                // box, and is a fault if it is inked.
                const int sx = HANDS_X + x, sy = HANDS_Y + y;
                const bool inDigits = sy >= DIGITS_Y && sy < DIGITS_Y + digit->height &&
                                      ((sx >= digitX[0] && sx < digitX[0] + digit->width) ||
                                       (sx >= digitX[1] && sx < digitX[1] + digit->width));
                found = inDigits && At(*hand, x, y) != COLOUR_KEY;
                if (found)
                    faults->push_back(PackEntryWhere(kSpr, id) +
                                      ": picture: a clock hand crosses the " +
                                      "clock's digits at (" + std::to_string(sx) + ", " +
                                      std::to_string(sy) + ")");
            }
    }
}

void CheckPortraits(const std::vector<MEMBER>& spr, FAULTS* faults) {
    // Each of the seven portraits is compared with those before it, so a pair is looked at once
    // and the later entry is blamed. If three are alike, the second and the third both name the
    // first.
    for (int id = MG_SPR_PORTRAIT + 1; id < MG_SPR_PORTRAIT + 7; ++id)
        for (int other = MG_SPR_PORTRAIT; other < id; ++other) {
            const IMAGE8 *a = Pcx(spr, id), *b = Pcx(spr, other);
            // The sizes are compared as well because the pixels are one flat list: a 2 x 8 and a 4
            // x 4 picture of one colour would have equal lists.
            if (a && b && a->width == b->width && a->height == b->height &&
                a->pixels == b->pixels) {
                faults->push_back(PackEntryWhere(kSpr, id) +
                                  ": picture: the same portrait as entry " + std::to_string(other));
                break;
            }
        }
}

// The animations: each decodes and draws images of "MiniGame.Spr" that are run-length image
// entries; the start and the finish end within the wait's limit, without a marker or a pause
// that would end or hold the wait.
void CheckAnimations(const std::vector<MEMBER>& dat, const std::vector<MEMBER>& spr,
                     FAULTS* faults) {
    for (size_t id = 0; id < dat.size(); ++id) {
        const BYTES& bytes = dat[id].bytes;
        ANIMENTRYINFO info;
        // An entry that does not parse leaves the loop before FreeAnimEntryInfo; every entry that
        // parsed must reach that call at the end of the pass.
        if (!ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info)) {
            faults->push_back(PackEntryWhere(kDat, id) + ": animation: not an animation entry");
            continue;
        }
        for (uint32_t i = 0; i < info.imageCount; ++i) {
            uint32_t image = info.imageIds[i];
            // The range test comes first, as an image id is taken from the entry and may lie
            // beyond the pack. The fault adds "a PCX" when the id names one of the pictures.
            if (image >= spr.size() || !spr[image].rle)
                faults->push_back(
                    PackEntryWhere(kDat, id) + ": animation: image " + std::to_string(image) +
                    " is no run-length image" +
                    (image < spr.size() && spr[image].form == "pcx" ? ", a PCX" : ""));
        }
        bool waited = id == MG_DAT_START || id == MG_DAT_FINISH;
        // An animation of exactly MARKER_WAIT_FRAMES frames still passes.
        if (waited && info.frameCount > (uint32_t)MARKER_WAIT_FRAMES)
            faults->push_back(PackEntryWhere(kDat, id) +
                              ": animation: " + std::to_string(info.frameCount) +
                              " frames, the wait ends after " + std::to_string(MARKER_WAIT_FRAMES));
        MARKERS m;
        uint32_t frames;
        std::string error;
        // Markers matter only for the two animations that are waited on. If they cannot be read,
        // nothing is reported, and `frames` and `error` are not used.
        if (waited && ReadMarkers(bytes, (uint32_t)spr.size(), &m, &frames, &error)) {
            if (!m.codes.empty())
                faults->push_back(PackEntryWhere(kDat, id) + ": marker: " +
                                  std::to_string(m.codes[0]) + " ends the wait before its end");
            if (m.pause)
                faults->push_back(PackEntryWhere(kDat, id) + ": marker: a pause holds the wait");
        }
        FreeAnimEntryInfo(&info);
    }
}

// The results screen copies each face of "sprite2.dat" to (17, 14) of a row.
void CheckFaces(const BYTES& sprite2, const std::vector<MEMBER>& spr, FAULTS* faults) {
    // The first seat's row stands for all the rows.
    const IMAGE8* row = Pcx(spr, MG_SPR_RESULT_ROW);
    PACKVIEW view;
    // An unreadable "sprite2.dat" is passed over without a fault, as is a face below that does not
    // decode.
    if (!row || !ReadPack(sprite2.data(), (uint32_t)sprite2.size(), &view)) return;
    for (int id = 407; id <= 413 && id < (int)view.members.size(); ++id) {
        BYTES bytes;
        DECODEDPICTURE face;
        std::string error;
        if (!DecodeMember(view.members[id], view.compressed, &bytes) ||
            !DecodePicture(bytes, &face, &error))
            continue;
        // A face may end exactly at the row's edge: with a row 60 high, a face 46 high fits, since
        // 14 + 46 = 60.
        if (MG_FACE_X + face.image.width > row->width ||
            MG_FACE_Y + face.image.height > row->height)
            faults->push_back("sprite2.dat entry " + std::to_string(id) + ": picture: a face of " +
                              std::to_string(face.image.width) + " x " +
                              std::to_string(face.image.height) +
                              " does not fit a results row at (17, 14)");
    }
}
// The colour a glyph is inked in: its commonest, bar the transparent key and the black edge.
uint8_t Ink(const IMAGE8& glyph) {
    int counts[256] = {};
    for (uint8_t c : glyph.pixels)
        ++counts[c];
    // Both are cleared after the count so that neither can win. On a tie the lowest colour index
    // is taken, and a glyph of nothing but these two gives index 0.
    counts[COLOUR_KEY] = counts[COLOUR_BLACK] = 0;
    return (uint8_t)(std::max_element(counts, counts + 256) - counts);
}

// The results' six-digit prize and bonus stand out from each row where they are printed: any
// digit at any of the places, its ink against the row under it at a contrast of 3:1 at least
// (the glare of 0.05 added to both luminances) for nine in ten of its pixels.
void CheckResultDigits(const BYTES& fonts, const std::vector<MEMBER>& spr, FAULTS* faults) {
    PACKVIEW view;
    // The member count is tested before the ten glyphs are indexed; a font file that is unreadable
    // or too short ends the check without a fault.
    if (!ReadPack(fonts.data(), (uint32_t)fonts.size(), &view) ||
        view.members.size() < MG_RESULT_DIGIT_GLYPH + 10)
        return;
    std::vector<IMAGE8> digits;
    for (int d = 0; d < 10; ++d) {
        BYTES bytes;
        DECODEDPICTURE glyph;
        std::string error;
        // One digit that fails to decode ends the whole check, so the figures below are always for
        // all ten.
        if (!DecodeMember(view.members[MG_RESULT_DIGIT_GLYPH + d], view.compressed, &bytes) ||
            !DecodePicture(bytes, &glyph, &error))
            return;
        digits.push_back(glyph.image);
    }
    for (int s = 0; s < SEAT_COUNT; ++s) {
        const IMAGE8* row = Pcx(spr, MG_SPR_RESULT_ROW + s);
        if (!row) continue;
        // The counts run over all ten digits at all twelve places of one seat's row.
        int poor = 0, all = 0;
        for (int place = 0; place < 12; ++place) {
            // Places 0 to 5 are the prize's and 6 to 11 the bonus's, each a digit's width on from
            // the last. Place 8 gives 8 % 6 = 2, two widths right of MG_BONUS_X.
            int x0 = (place < 6 ? MG_PRIZE_X : MG_BONUS_X) + place % 6 * digits[0].width;
            for (const IMAGE8& g : digits) {
                const uint8_t ink = Ink(g);
                for (int y = 0; y < g.height; ++y)
                    for (int x = 0; x < g.width; ++x) {
                        int rx = x0 + x, ry = MG_NUMBER_Y + y;
                        // Only ink pixels are judged, not the black edge, and those falling
                        // outside the row are left out of both counts.
                        if (At(g, x, y) != ink || rx >= row->width || ry >= row->height) continue;
                        double a = SampleLuminance(ink), b = SampleLuminance(At(*row, rx, ry));
                        ++all;
                        // The comparison adds 1 when it holds. Luminances of 0.5 and 0.2 give 0.55
                        // / 0.25 = 2.2, which is poor; 0.5 and 0.1 give 0.55 / 0.15, about 3.7,
                        // which passes.
                        poor += (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) < 3.0;
                    }
            }
        }
        // Of 1000 ink pixels 100 poor ones pass and 101 do not. With no pixels counted, 0 > 0 is
        // false and no fault is made.
        if (poor * 10 > all)
            faults->push_back(PackEntryWhere(kSpr, MG_SPR_RESULT_ROW + s) +
                              ": picture: the results' " +
                              "digits do not stand out from the row (" + std::to_string(poor) +
                              " of " + std::to_string(all) + " ink pixels below 3:1)");
    }
}
} // namespace sample_minigame_checker

std::vector<std::string> CheckSampleMiniGameFiles(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_minigame_checker;
    FAULTS faults;
    // Holds pointers into `files`, not copies. If a name occurs twice, the later file is the one
    // checked.
    std::map<std::string, const BYTES*> byName;
    for (const SAMPLEFILE& file : files)
        byName[file.name] = &file.bytes;
    // Only the two packs are required; "sprite2.dat" and "fonts.dat" are used below when present,
    // and their absence is no fault.
    for (const char* name : {kSpr, kDat})
        if (!byName.count(name)) faults.push_back(std::string(name) + ": missing");
    std::vector<MEMBER> spr, dat;
    // The count is asked before the map is indexed, since indexing an absent name would insert a
    // null pointer that is then dereferenced.
    if (byName.count(kSpr) &&
        ReadMembers(kSpr, *byName[kSpr], SPR_POOL, MG_SPR_FIRST_IMAGE, &spr, &faults)) {
        // Has to come before the checks: until it has run every form is empty, so CheckForms would
        // fault every PCX id and the others would find no pictures.
        DecodePictures(&spr);
        CheckForms(spr, &faults);
        CheckTiles(spr, &faults);
        CheckResultPieces(spr, &faults);
        CheckFramePieces(spr, &faults);
        CheckScoreDigits(spr, &faults);
        CheckHandsClearOfDigits(spr, &faults);
        CheckPortraits(spr, &faults);
        if (byName.count("sprite2.dat")) CheckFaces(*byName["sprite2.dat"], spr, &faults);
        if (byName.count("fonts.dat")) CheckResultDigits(*byName["fonts.dat"], spr, &faults);
    }
    // The animations are judged against the decoded images, so they wait for a picture pack that
    // was read; with an empty `spr` every image they name would be reported as a fault.
    if (!spr.empty() && byName.count(kDat) &&
        ReadMembers(kDat, *byName[kDat], DAT_POOL, MG_DAT_COUNT, &dat, &faults))
        CheckAnimations(dat, spr, &faults);
    return faults;
}
