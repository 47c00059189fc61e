// Mini-game 3's sample packs: a field of four ladder columns under a sunset drawn in a palette
// block of the field's own, "1 2" button pairs that flash on a counted press, and each seat's
// figure a rung higher on its ladder in each of eleven frames; and their checker.
#include "tools/sample_mgame03.h"

#include <cstdint>
#include <map>

#include "engine/anim_entry.h"
#include "engine/memory.h"
#include "tools/check_readers.h"
#include "tools/image_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_minigame_frame.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace sample_mgame03 {
// Building runs from small to large: drawing functions paint 8-bit pictures, the two animation
// builders enter them in one shared sprite bank and place them frame by frame, and the results go
// out as three packs. The bank writes into the image list while the animations are built, so that
// list is handed over only afterwards. Checking looks the files up by name, unpacks them with each
// member's position kept as its id, and then tests the field, the images and the animations, the
// last against the images. Faults collect in one list.
typedef std::vector<uint8_t> BYTES;
typedef std::vector<std::string> FAULTS;

const char* const kField = "MGAME03.BG";
const char* const kImages = "MGAME03.SPR";
const char* const kAnims = "MGAME03.DAT";

enum : int {
    COLUMN = 120,
    // The game puts seat s's figure and pulse at x 120 s: the four columns, 480 wide, are drawn
    // this far right of them, so that they stand in the middle of the screen.
    MARGIN = 80,
    FIELD_ROWS = 336,
    LADDER_X = MARGIN + 8, // in a column, from the figure's origin
    LADDER_WIDTH = 40,
    LADDER_TOP = 20,
    LADDER_HEIGHT = 224,
    // Measured from the animation's origin, not from the ladder picture: rung 0 lies at y 230 and
    // rung 10 at y 30, both within the ladder's span of 20 to 244.
    RUNG_BOTTOM = 230, // rung n lies 20 px above rung n - 1
    RUNG_STEP = 20,
    FIGURE_WIDTH = 24,
    FIGURE_HEIGHT = 34,
    PAIR_X = MARGIN + 62, // the "1 2" pair, from the pulse's origin
    PAIR_WIDTH = 52,
    PAIR_HEIGHT = 24,
};

// Indexed in step with the checker's list of names: field, images, animations. The limit applies
// to each member by itself, not to the pack's total.
const uint32_t kPools[3] = {0x40000, 0x200000, 0x4000};

// The sunset block: deep purple high up to gold at the horizon, 6-bit values.
const uint8_t kSunset[MG03_SUNSET_COUNT][3] = {
    {14, 4, 24},  {24, 6, 28},  {36, 8, 28}, {48, 12, 24},
    {58, 18, 16}, {62, 28, 10}, {63, 40, 8}, {63, 52, 20},
};

uint8_t Sunset(int k) {
    return (uint8_t)(MG03_SUNSET_FIRST + k);
}

// Painted back to front, since later shapes cover earlier ones. It uses block colours, so it must
// be stored with Mg03Palette() and not with the master palette.
IMAGE8 Field() {
    IMAGE8 image = NewImage(640, 480, COLOUR_BLACK);
    // Eight bands of 30 rows fill exactly y 0 to 239, where the ground begins; another band count
    // needs another band height.
    const int bands = MG03_SUNSET_COUNT;
    for (int k = 0; k < bands; ++k)
        FillRect(&image, 0, k * 30, 640, 30, Sunset(k));
    // The sun has the colour of the lowest band, so it stands out only above y 210. Its disc
    // reaches down to about y 276, and the ground drawn next cuts it off at the horizon.
    FillDisc(&image, 600, 236, 40, Sunset(bands - 1));
    FillRect(&image, 0, 240, 640, FIELD_ROWS - 240, SampleColour(60, 40, 30)); // the ground
    // Five lines bound four columns. The last is moved one pixel left, to x 559, so that its two
    // pixels straddle the right edge at 560.
    for (int c = 0; c <= 4; ++c)
        FillRect(&image, MARGIN + c * COLUMN - (c == 4), 40, 2, FIELD_ROWS - 40, COLOUR_DARK_GREY);
    for (int c = 0; c < SEAT_COUNT; ++c)
        DrawText(&image, MARGIN + c * COLUMN + 96, FIELD_ROWS - 22, std::to_string(c + 1),
                 SeatColour(c), 1);
    int w = TextWidth("1, 2, 1, 2 ... fast!", 2);
    DrawText(&image, (640 - w) / 2, 4, "1, 2, 1, 2 ... fast!", COLOUR_WHITE, 2);
    FillRect(&image, 0, FIELD_ROWS, 640, 480 - FIELD_ROWS, COLOUR_DARK_GREY);
    return image;
}

// Both versions have the same size and layout and differ only in colour, so swapping them makes
// the pair flash without moving.
IMAGE8 Pair(bool lit) {
    IMAGE8 image = NewImage(PAIR_WIDTH, PAIR_HEIGHT, COLOUR_KEY);
    const uint8_t plate = lit ? SampleColour(250, 230, 60) : SampleColour(70, 70, 80);
    const uint8_t ink = lit ? COLOUR_BLACK : COLOUR_GREY;
    for (int b = 0; b < 2; ++b) {
        // The discs' centres at x 12 and 40 are the middles of the 24-wide text boxes at 0 and 28,
        // which keeps each digit centred on its plate.
        FillDisc(&image, 12 + 28 * b, 12, 11, plate);
        DrawTextCentred(&image, 28 * b, 0, 24, 24, b ? "2" : "1", ink);
    }
    return image;
}

IMAGE8 Ladder() {
    IMAGE8 image = NewImage(LADDER_WIDTH, LADDER_HEIGHT, COLOUR_KEY);
    const uint8_t wood = SampleColour(150, 100, 50);
    FillRect(&image, 0, 0, 4, LADDER_HEIGHT, wood);
    FillRect(&image, LADDER_WIDTH - 4, 0, 4, LADDER_HEIGHT, wood);
    // Rung heights are turned into the picture's own rows by taking off LADDER_TOP: rung 0 is at
    // row 210 and rung 10 at row 10. FigureAnimation uses the same constants, so feet and rungs
    // stay matched.
    for (int n = 0; n <= 10; ++n)
        FillRect(&image, 0, RUNG_BOTTOM - LADDER_TOP - RUNG_STEP * n, LADDER_WIDTH, 3, wood);
    return image;
}

// The legs end on the picture's last row, 33, so placing the picture's bottom edge on a rung
// stands the figure on it.
IMAGE8 Figure(int seat, bool leftUp) {
    IMAGE8 image = NewImage(FIGURE_WIDTH, FIGURE_HEIGHT, COLOUR_KEY);
    const uint8_t skin = SampleColour(240, 200, 160), shirt = SeatColour(seat);
    FillDisc(&image, 12, 6, 5, skin);
    FillRect(&image, 7, 12, 10, 12, shirt);
    // The arms mirror each other: with leftUp the left hand is at y 4 and the right at y 20, and
    // otherwise the reverse. Alternating the two poses gives the climbing motion.
    DrawLine(&image, 7, 14, 1, leftUp ? 4 : 20, 2, shirt);
    DrawLine(&image, 16, 14, 22, leftUp ? 20 : 4, 2, shirt);
    FillRect(&image, 8, 24, 3, 10, COLOUR_BLACK);
    FillRect(&image, 13, 24, 3, 10, COLOUR_BLACK);
    DrawTinyText(&image, 10, 14, std::to_string(seat + 1), COLOUR_WHITE);
    return image;
}

// At rest the pair stays dim for two frames. The flash lights frames 0, 2 and 4 and dims 1, 3 and
// 5, so it starts lit at once and ends looking like the rest state.
BYTES PulseAnimation(SPRITEBANK* bank, bool flash) {
    const int frames = flash ? 6 : 2;
    BANKEDENTRY entry(bank, frames);
    uint16_t dim = entry.Image("pair dim", Pair(false), 0, 0);
    // At rest this is the dim image's id again, so the loop below serves both cases and no lit
    // picture is entered.
    uint16_t lit = flash ? entry.Image("pair lit", Pair(true), 0, 0) : dim;
    for (int f = 0; f < frames; ++f)
        entry.Add(AnimPart((uint16_t)f, f % 2 == 0 ? lit : dim, PAIR_X, 0));
    return entry.Bytes();
}

// Frame n: the ladder, the figure on rung n.
BYTES FigureAnimation(SPRITEBANK* bank, int seat) {
    BANKEDENTRY entry(bank, MG03_FIGURE_FRAMES);
    uint16_t ladder = entry.Image("ladder", Ladder(), 0, 0);
    uint16_t poses[2];
    // The names carry the seat because shirt and number differ by seat, while the ladder has one
    // name for all. Pose 0 has the right arm up, pose 1 the left.
    for (int p = 0; p < 2; ++p)
        poses[p] = entry.Image("figure " + std::to_string(seat) + (p ? " left" : " right"),
                               Figure(seat, p == 1), 0, 0);
    for (int n = 0; n < MG03_FIGURE_FRAMES; ++n) {
        entry.Add(AnimPart((uint16_t)n, ladder, LADDER_X, LADDER_TOP));
        // The figure's bottom edge meets the rung: frame 0 puts its top at 230 - 34 = 196, and
        // frame 10 at -4, so the offset must be signed. Across, 88 + (40 - 24) / 2 = 96 centres it
        // on the ladder.
        entry.Add(AnimPart((uint16_t)n, poses[n % 2], LADDER_X + (LADDER_WIDTH - FIGURE_WIDTH) / 2,
                           (int16_t)(RUNG_BOTTOM - RUNG_STEP * n - FIGURE_HEIGHT)));
    }
    return entry.Bytes();
}
} // namespace sample_mgame03

// Three bytes per colour make 768. The block overwrites bytes 480 to 503, entries 160 to 167, and
// the rest stays equal to the master, as CheckField demands.
std::vector<uint8_t> Mg03Palette() {
    using namespace sample_mgame03;
    std::vector<uint8_t> palette(SamplePalette(), SamplePalette() + 768);
    for (int k = 0; k < MG03_SUNSET_COUNT; ++k)
        for (int c = 0; c < 3; ++c)
            palette[(size_t)(MG03_SUNSET_FIRST + k) * 3 + c] = kSunset[k][c];
    return palette;
}

void AddSampleMgame03Packs(std::vector<SAMPLEPACK>* packs) {
    using namespace sample_mgame03;
    // The animation list has its full size from the start because entries are set by id: 0 rest, 1
    // flash, 2 to 5 the seats' figures. The image list starts empty and grows through the bank.
    std::vector<BYTES> images, anims(MG03_DAT_COUNT);
    SPRITEBANK bank(&images);
    anims[MG03_DAT_REST] = PulseAnimation(&bank, false);
    anims[MG03_DAT_FLASH] = PulseAnimation(&bank, true);
    for (int s = 0; s < SEAT_COUNT; ++s)
        anims[MG03_DAT_FIGURE + s] = FigureAnimation(&bank, s);
    packs->push_back({kField, true, {BuildPcx(Field(), Mg03Palette().data())}, {}});
    packs->push_back({kImages, true, std::move(images), {}});
    packs->push_back({kAnims, true, std::move(anims), {}});
}

namespace sample_mgame03 {
// Keeps the name as a bare pointer, so the string passed to ReadGamePack must outlive it.
struct GAMEPACK {
    const char* name;
    std::vector<BYTES> members;
};

// The pack's members decoded; a member that does not decode or outgrows the pool is a fault.
bool ReadGamePack(const BYTES& file, const char* name, uint32_t pool, GAMEPACK* out,
                  FAULTS* faults) {
    PACKVIEW view;
    out->name = name;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &view)) {
        faults->push_back(std::string(name) + ": not a pack");
        return false;
    }
    for (size_t i = 0; i < view.members.size(); ++i) {
        const std::string where = std::string(name) + " entry " + std::to_string(i);
        // The size tested is the stored one, with 24 bytes on top: in the animations' pool of
        // 16384 bytes a member may take up to 16360.
        if (view.members[i].second + 24 > pool)
            faults->push_back(where + ": pool: stored size " +
                              std::to_string(view.members[i].second) + " does not fit the pool");
        BYTES bytes;
        if (!DecodeMember(view.members[i], view.compressed, &bytes))
            faults->push_back(where + ": does not decode");
        // A member that failed is appended too, so that positions still match the ids the
        // animations use.
        out->members.push_back(std::move(bytes));
    }
    // True means the pack could be opened, even if some members were faulty; the later checks then
    // still run on the others.
    return true;
}

// Reports the first offending pixel and stops, so a picture gives at most one such line.
void CheckBand(const std::string& where, const IMAGE8& image, FAULTS* faults) {
    for (uint8_t c : image.pixels)
        if (c >= 208 && c <= COLOUR_CYCLE_LAST) {
            faults->push_back(where + ": picture: colour " + std::to_string(c) +
                              " of the cycling band 208..252");
            return;
        }
}

bool InBlock(int c) {
    return c >= MG03_SUNSET_FIRST && c < MG03_SUNSET_FIRST + MG03_SUNSET_COUNT;
}

// The field: a PCX whose palette is the master's in every entry outside the block.
void CheckField(const GAMEPACK& field, FAULTS* faults) {
    DECODEDPICTURE picture, master;
    std::string error;
    if (field.members.empty() || !DecodePicture(field.members[0], &picture, &error) ||
        picture.form != "pcx") {
        faults->push_back(std::string(kField) + " entry 0: picture: not pcx");
        return;
    }
    CheckBand(std::string(kField) + " entry 0", picture.image, faults);
    // The master palette takes the same way through a PCX, on a one-pixel picture, so both sides
    // are compared after the same encoding and decoding.
    DecodePicture(BuildPcx(NewImage(1, 1, 0), SamplePalette()), &master, &error);
    for (int c = 0; c < 256; ++c) {
        const PLATRGB &a = picture.palette[c], &b = master.palette[c];
        if (!InBlock(c) && (a.r != b.r || a.g != b.g || a.b != b.b)) {
            faults->push_back(std::string(kField) + " entry 0: palette: colour " +
                              std::to_string(c) + " differs from the master's outside the block");
            return;
        }
    }
}

// No picture of the pack in a colour of the block (nor, with `band`, of the cycling band).
void CheckImages(const GAMEPACK& pack, bool band, FAULTS* faults) {
    for (size_t i = 0; i < pack.members.size(); ++i) {
        DECODEDPICTURE picture;
        std::string error;
        const std::string where = std::string(pack.name) + " entry " + std::to_string(i);
        // Skipped here because CheckAnimations reports an undecodable image when an animation
        // refers to it.
        if (!DecodePicture(pack.members[i], &picture, &error)) continue;
        if (band) CheckBand(where, picture.image, faults);
        for (uint8_t c : picture.image.pixels)
            if (InBlock(c)) {
                faults->push_back(where + ": picture: colour " + std::to_string(c) +
                                  " of mini-game 3's palette block");
                break;
            }
    }
}

void CheckAnimations(const GAMEPACK& anims, const GAMEPACK& images, FAULTS* faults) {
    if (anims.members.size() < MG03_DAT_COUNT)
        faults->push_back(std::string(kAnims) + ": ids: " + std::to_string(anims.members.size()) +
                          " entries, the game names ids "
                          "up to " +
                          std::to_string(MG03_DAT_COUNT - 1));
    for (size_t a = 0; a < anims.members.size(); ++a) {
        const std::string where = std::string(kAnims) + " entry " + std::to_string(a);
        ANIMENTRYINFO info = {};
        const BYTES& bytes = anims.members[a];
        if (!ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info)) {
            faults->push_back(where + ": animation: does not parse");
            continue;
        }
        // The id is tested against the member count before it is used as an index, so an id past
        // the end becomes a fault and not a bad read.
        for (uint32_t k = 0; k < info.imageCount; ++k) {
            const uint32_t id = info.imageIds[k];
            DECODEDPICTURE picture;
            std::string error;
            if (id >= images.members.size() ||
                !DecodePicture(images.members[id], &picture, &error) ||
                picture.form != "image entry")
                faults->push_back(where + ": animation: image " + std::to_string(id) +
                                  " is no run-length image of " + kImages);
        }
        const bool figure = a >= MG03_DAT_FIGURE && a < MG03_DAT_FIGURE + 4;
        if (figure && info.frameCount != MG03_FIGURE_FRAMES)
            faults->push_back(where + ": animation: " + std::to_string(info.frameCount) +
                              " frames where the figure climbs 11");
        // Each entry that parsed is released here; the loop body has no exit between the parse and
        // this call.
        FreeAnimEntryInfo(&info);
    }
}
} // namespace sample_mgame03

std::vector<std::string> CheckSampleMgame03Files(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_mgame03;
    FAULTS faults;
    // Holds pointers into the caller's files, not copies. If a name occurs twice, the later file
    // wins.
    std::map<std::string, const BYTES*> byName;
    for (const SAMPLEFILE& file : files)
        byName[file.name] = &file.bytes;
    const char* const names[3] = {kField, kImages, kAnims};
    GAMEPACK packs[3];
    int found = 0;
    // A pack that is absent is passed over silently here; one that is present but unreadable adds
    // its own fault and is not counted.
    for (int k = 0; k < 3; ++k)
        found += byName.count(names[k]) &&
                 ReadGamePack(*byName[names[k]], names[k], kPools[k], &packs[k], &faults);
    // With no pack read, absent ones are not reported: a set without this mini-game gives an empty
    // list.
    if (found == 0) return faults;
    for (int k = 0; k < 3; ++k)
        if (!byName.count(names[k])) faults.push_back(std::string(names[k]) + ": missing");
    // The checks below need all three packs, the animations being held against the images.
    if (found < 3) return faults;
    CheckField(packs[0], &faults);
    CheckImages(packs[1], true, &faults);
    CheckAnimations(packs[2], packs[1], &faults);
    // The frame's pictures are on the screen under the field's palette too (the frame's own
    // checker holds them to their pool and band).
    GAMEPACK frame;
    // Faults from reading the frame's pack are dropped; only its use of the block's colours is
    // added to the result.
    FAULTS ignored;
    if (byName.count("MiniGame.Spr") &&
        ReadGamePack(*byName["MiniGame.Spr"], "MiniGame.Spr", UINT32_MAX / 2, &frame, &ignored))
        CheckImages(frame, false, &faults);
    return faults;
}
