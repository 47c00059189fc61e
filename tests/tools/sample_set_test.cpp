// The sample data set: the checker passes the set and catches one planted fault of each rule
// (the maps' in map 0 and its element set), a faulty set is not written, and every entry of every
// pack opens through the game's cache.
#include "tools/sample_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <set>

#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "game/winner_scene.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"
#include "tests/tools/sample_set_cache.h"
#include "tools/anim_writer.h"
#include "tools/font_writers.h"
#include "tools/image_writer.h"
#include "tools/picture_decode.h"
#include "tools/sample_canvas.h"
#include "tools/sample_maps.h"
#include "tools/sample_minigame_frame.h"
#include "tools/sample_palette.h"
#include "tools/sample_set_checker.h"

namespace {
// Adds no terminator, so the result is exactly the characters of the string. The cases for a text
// without its NUL and for the broken waves need that; text that should break some other rule goes
// through Entry, or has its NUL pushed by hand, so that the missing NUL is not a fault of its own.
std::vector<uint8_t> Text(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A text entry: the text and its NUL.
std::vector<uint8_t> Entry(const std::string& text) {
    std::vector<uint8_t> bytes = Text(text);
    bytes.push_back(0);
    return bytes;
}

// The message calls front() on the list, which would be undefined on an empty one. That is fine
// here because gtest evaluates what is streamed into EXPECT_TRUE only when the condition fails,
// and then the list has at least one fault.
TEST(SampleSetTest, TheSetPassesItsCheck) {
    std::vector<std::string> faults = CheckSampleFiles(LayOutSampleSet(SharedSampleSet()));
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// A two-frame animation of sprite1 image 0 (or of nothing) with one more record.
std::vector<uint8_t> TwoFrames(const ANIMWRITERECORD& extra, bool drawn = true) {
    // Frames count from 0, so for the two frames made here a marker on frame 0 is on the first and
    // a marker on frame 1 is on the last. The cases use both ends: AnimMarker(0, 111) for the
    // rules on a first frame, AnimMarker(1, 111) for those on a last frame.
    ANIMWRITEENTRY entry;
    entry.frameCount = 2;
    entry.imageIds = {0};
    // Without `drawn` the entry still has its two frames and its image list but no part record, so
    // `extra` is its only record. The fan icon case passes a pause this way to get an animation
    // that is well formed and draws nothing.
    if (drawn) entry.records = {AnimPart(0, 0, 0, 0), AnimPart(1, 0, 0, 0)};
    entry.records.push_back(extra);
    return AnimWriteEntry(entry);
}

// A four-frame walking cycle of sprite1 image 0 whose view scroll ends at (dx, dy), with
// `markers`.
std::vector<uint8_t> Walking(int dx, int dy, const std::vector<ANIMWRITERECORD>& markers) {
    ANIMWRITEENTRY entry;
    entry.frameCount = 4;
    entry.imageIds = {0};
    // Each frame carries the scroll reached so far, not the step from the frame before. For (40,
    // -20) the four frames hold (10, -5), (20, -10), (30, -15) and (40, -20). Multiplying before
    // dividing keeps the last frame exact: f = 3 gives dx * 4 / 4, whatever rounding the earlier
    // frames had.
    for (int f = 0; f < 4; ++f)
        entry.records.push_back(AnimScrollPart((uint16_t)f, 0, 0, 0, (int16_t)(dx * (f + 1) / 4),
                                               (int16_t)(dy * (f + 1) / 4)));
    // The markers are given by frame number, 0 to 3, so AnimMarker(3, 103) falls on the last frame
    // of the cycle.
    entry.records.insert(entry.records.end(), markers.begin(), markers.end());
    return AnimWriteEntry(entry);
}

// Map 0 changed by `change` in place of its pack in `set`.
void PlantInMap(SAMPLESET* set, const std::function<void(MAPSOURCE*)>& change) {
    // Map 0 is compiled on the first call in a process and kept, with an empty grid meaning that
    // it has not been built yet. If compiling fails, the assertion leaves this function with the
    // grid still empty and the set unchanged, so a later call would try again.
    static MAPSOURCE s_Map;
    if (s_Map.grid.cells.empty()) {
        std::vector<SAMPLEMAP> maps;
        std::string error;
        ASSERT_TRUE(CompileSampleMaps(&maps, &error)) << error;
        s_Map = maps[0].source;
    }
    // `change` works on a copy. Changing s_Map itself would carry one plant over into the next
    // call in the same process.
    MAPSOURCE map = s_Map;
    change(&map);
    // The changed source goes through the same pack builder as a good map, so the plant is a fault
    // of the map's content and not of its encoding. Only the members are replaced; the pack's name
    // and its compressed flag stay as they were. The set must already hold map0000.dat, as the
    // result of the search is used unchecked.
    FindSamplePack(set, "map0000.dat")->members = SampleMapPack(0, map).members;
}

// The seaside town's element set changed by `change` in place of its pack in `set`.
void PlantInElements(SAMPLESET* set, const std::function<void(MAPWELEMENTS*)>& change) {
    // Built once for the process and then copied for each plant, for the same reason as the map in
    // PlantInMap: `change` must not reach the kept elements.
    static MAPWELEMENTS s_Elements = BuildSampleMapElements(MAP_STYLE_TOWN);
    MAPWELEMENTS elements = s_Elements;
    change(&elements);
    // As in PlantInMap, only the members are replaced, and mapElem0000.dat must be in the set.
    // Cases that change one of the two packs still list both in kMap, since the map names its
    // element set and is checked against it.
    FindSamplePack(set, "mapElem0000.dat")->members = BuildMapElementMembers(elements);
}

// Every lot of the map priced above `from` costs `price` instead.
void LandPricedAt(MAPSOURCE* map, int32_t from, int32_t price) {
    // The comparison is strict. LandPricedAt(m, 800, 600) brings every price over 800 down to 600
    // and leaves a price of exactly 800 alone, so nothing above 800 remains. LandPricedAt(m, 0,
    // 1200) raises every positive price to 1200 but keeps squares priced 0 at 0, so squares
    // without a price do not gain one.
    for (MAPWCELL& cell : map->grid.cells)
        if (cell.price > from) cell.price = price;
}

// The first ground square of map 0 that `match` takes.
MAPWCELL* FindGround(MAPSOURCE* map, const std::function<bool(const MAPWCELL&)>& match) {
    // The cells are searched in the order they are stored and the first match is returned as a
    // pointer into the map's own grid, so the caller can change the square through it. The pointer
    // lasts only as long as `map` and its cell array.
    for (MAPWCELL& cell : map->grid.cells)
        if (match(cell)) return &cell;
    // ADD_FAILURE marks the test as failed but does not leave the function. Returning the first
    // cell afterwards lets callers write through the result without a null check, and the test
    // still fails because of the recorded failure.
    ADD_FAILURE() << "no such square";
    return &map->grid.cells[0];
}

// All three parts must agree: the kind of square, the animated bits in the flags, and the
// animation's number. The object code alone would not do, because the same field holds a
// building's picture number when the kind bits say building.
bool IsFacility(const MAPWCELL& c, uint8_t square, uint16_t animation) {
    return c.squareKind == square && (c.flags & CELL_KIND_MASK) == CELL_KIND_ANIMATED &&
           c.objectCode == animation;
}

// The kind is a field of several bits inside the flags, so it has to be masked out and compared as
// a whole. Testing for one bit could take one kind for another.
uint8_t Kind(const MAPWCELL& c) {
    return c.flags & CELL_KIND_MASK;
}

const std::vector<std::string> kMap = {"map0000.dat", "mapElem0000.dat"};
// The order matters to the missing-pack case, which drops the last pack of its set and expects
// MiniGame.Dat to be the one reported.
const std::vector<std::string> kMiniGame = {"MiniGame.Spr", "MiniGame.Dat"};

// Member `id` of the mini-game's picture pack.
std::vector<uint8_t>& MiniGamePicture(SAMPLESET* set, int id) {
    // Returns a reference into the set, so assigning to it replaces the member. The reference does
    // not survive a change in the number of members, and `id` is not checked against it. The pack
    // must be in the set.
    return FindSamplePack(set, "MiniGame.Spr")->members[(size_t)id];
}

// A PCX picture of the pack decoded, changed by `change` and written back.
void ChangeMiniGamePicture(SAMPLESET* set, int id,
                           const std::function<IMAGE8(const IMAGE8&)>& change) {
    // The plant starts from the real picture, so everything `change` leaves alone is still as the
    // rules want it. A picture that does not decode fails the test and leaves the member
    // unchanged. Writing back uses the sample palette, not one read from the picture.
    DECODEDPICTURE picture;
    std::string error;
    ASSERT_TRUE(DecodePicture(MiniGamePicture(set, id), &picture, &error)) << error;
    MiniGamePicture(set, id) = BuildPcx(change(picture.image), SamplePalette());
}

// An animation of image `image` of the picture pack, `frames` long, with one more record.
std::vector<uint8_t> MiniGameAnimation(uint32_t image, uint32_t frames,
                                       const std::vector<ANIMWRITERECORD>& extra) {
    ANIMWRITEENTRY entry;
    entry.frameCount = frames;
    // `image` is a picture's number in MiniGame.Spr. One part is drawn on every frame from 0 to
    // frames - 1, so with 30 frames a marker on frame 10 lies in the middle of the show and not at
    // either end.
    entry.imageIds = {image};
    for (uint32_t f = 0; f < frames; ++f)
        entry.records.push_back(AnimPart((uint16_t)f, 0, 0, 0));
    entry.records.insert(entry.records.end(), extra.begin(), extra.end());
    return AnimWriteEntry(entry);
}

// The shared set's system font among the set's files, for the rules that read it.
void AddSampleSysFont(SAMPLESET* s) {
    // SmallSampleSet gives a set of packs, while the system font is a loose file, so it has to be
    // copied over separately. The rules that measure or read words need it. Call this once for a
    // set: a second call would append the font again.
    for (const SAMPLEFILE& f : SharedSampleSet().files)
        if (f.name == "sysfont.dat") s->files.push_back(f);
}

// A whole screen of colour 1 with writing in the builder's font, as bitmaps.dat entry `id`, and
// the system font that the rules reading words need.
void PlantWrittenScreen(SAMPLESET* s, int id, const std::function<void(IMAGE8*)>& write) {
    UNIFONT font;
    ASSERT_TRUE(LoadUnifontHex(DefaultUnifontPath(), &font));
    // The drawing functions take their font from this global, so it must be set before `write`
    // runs. If the font file does not load, the assertion above has already left the function with
    // the global and the set untouched.
    g_SampleFont = &font;
    IMAGE8 screen = NewImage(640, 480, 1);
    write(&screen);
    // `font` is a local, so the global has to be cleared before it goes out of scope; otherwise
    // text drawn later in the process would read a dead object.
    g_SampleFont = nullptr;
    AddSampleSysFont(s);
    FindSamplePack(s, "bitmaps.dat")->members[(size_t)id] = BuildPcx(screen, SamplePalette());
}

// Entry `id` of the animation pack `pack` becomes one frame drawing `box`.
void PlantBoxAnimation(SAMPLESET* s, const char* pack, int id, const IMAGE8& box) {
    SAMPLEPACK* images = FindSamplePack(s, "sprite1.dat");
    // The box is added at the end of the image bank instead of replacing a picture, so the other
    // animations keep drawing what they drew. It is stored run-length because the checker refuses
    // an animation image in another form, and that fault would blur the planted one.
    images->members.push_back(BuildImageEntry(box, IMAGE_ENTRY_RLE));
    ANIMWRITEENTRY entry;
    entry.frameCount = 1;
    // Read after the push, so size - 1 is the number of the picture just added: a bank of 100
    // pictures, 0 to 99, has 101 now, and the new one is 100.
    entry.imageIds = {(uint32_t)images->members.size() - 1};
    entry.records.push_back(AnimPart(0, 0, 0, 0));
    FindSamplePack(s, pack)->members[(size_t)id] = AnimWriteEntry(entry);
}

// Entry `id` of "sprite2.dat" a plain keyed picture of one colour.
void PlantPlainSprite(SAMPLESET* s, int id, int width, int height, uint8_t colour) {
    FindSamplePack(s, "sprite2.dat")->members[(size_t)id] =
        BuildImageEntry(NewImage(width, height, colour), IMAGE_ENTRY_KEYED);
}

// Size and colour of the ground that PlantMarkedSprite fills. Keeping the ground and the mark as
// two types lets a call show which numbers belong to which, since both are plain rows of integers.
struct PLAINAREA {
    int width, height;
    uint8_t colour;
};
// The mark's position counts from the picture's own top left corner, not from where the picture
// stands on the screen.
struct MARKAREA {
    int x, y, width, height;
    uint8_t colour;
};

// Entry `id` of "sprite2.dat" a plain keyed picture with one mark of another colour on it.
void PlantMarkedSprite(SAMPLESET* s, int id, PLAINAREA plain, MARKAREA mark) {
    // The ground is filled first and the mark drawn over it. For {410, 112, ...} with the mark {0,
    // 0, 410, 3, ...} the result is a plain panel with a rim three rows high along its whole top
    // edge.
    IMAGE8 image = NewImage(plain.width, plain.height, plain.colour);
    FillRect(&image, mark.x, mark.y, mark.width, mark.height, mark.colour);
    FindSamplePack(s, "sprite2.dat")->members[(size_t)id] =
        BuildImageEntry(image, IMAGE_ENTRY_KEYED);
}

// Result page 70 (character 0, seat 2) plain but for a white line across its ground at row y.
void PlantLinedResultPage(SAMPLESET* s, int y) {
    IMAGE8 page = NewImage(640, 480, COLOUR_DARK_GREY);
    // The line covers x 8 to 631, so it stops 8 pixels short of both sides of the 640-pixel page.
    // A picture laid over part of row y then cuts the line at that picture's edge, and this is the
    // mark the rule looks for. The three cases differ only in y, so each row meets a different
    // picture.
    FillRect(&page, 8, y, 624, 1, COLOUR_WHITE);
    FindSamplePack(s, "bitmaps.dat")->members[70] = BuildPcx(page, SamplePalette());
}

// One row is one test. The set is made from `packs`, checked, changed by `plant` and checked
// again, so `packs` must hold every pack the plant touches as well as those the rule reads. A
// plant that searches for a pack not listed would use a pointer to nothing.
struct PLANTEDFAULT {
    // Also the source of the test's name, through RuleCaseName, so rewording it renames the test.
    const char* rule;
    std::vector<std::string> packs; // what the rule looks at (animations need their image bank)
    // Gets a set of the test's own and may change its packs, members or files freely.
    std::function<void(SAMPLESET*)> plant;
    // Part of a fault's text, not the whole of it. It must be specific enough that no fault of the
    // clean set contains it, because the case also demands that it is absent before the plant.
    const char* expected;
};

// One planted fault of each rule, each a test of its own.
std::vector<PLANTEDFAULT> PlantedFaults() {
    // A row's place in this table is the parameter of its test and is used for the name when two
    // names clash, so rows added in the middle move the parameters of those after them.
    const PLANTEDFAULT kCases[] = {
        {"a missing file",
         {"Events.dat"},
         [](SAMPLESET* s) { s->packs.pop_back(); },
         "Events.dat: missing"},
        {"a print test page of 24-bit colour",
         {"bitmaps.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "bitmaps.dat")->members[52][28] = 24; },
         "bitmaps.dat entry 52: picture: the print test page is not an 8-bit BMP"},
        {"a missing id",
         {"sprite2.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "sprite2.dat")->members.pop_back(); },
         "sprite2.dat: ids"},
        {"a statement bar short of the bars' reach",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             // The height is what fails: 200 is 16 short of the 216 px that the bars reach.
             FindSamplePack(s, "sprite2.dat")->members[462] =
                 BuildImageEntry(NewImage(70, 200, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 462: picture: a statement bar of 70 x 200 does not reach 216 px"},
        {"a game-over letter past the screen's edge",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[557] =
                 BuildImageEntry(NewImage(80, 72, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 557: picture: a game-over letter of 80 x 72 does not fit"},
        {"a game-over letter below the screen where it lands",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[553] =
                 BuildImageEntry(NewImage(64, 300, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 553: picture: a game-over letter of 64 x 300 does not fit"},
        {"a record row of another size",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             // The width of 529 is kept right, so the height of 60 in place of 68 is the only
             // thing wrong with the row.
             FindSamplePack(s, "sprite2.dat")->members[671] =
                 BuildImageEntry(NewImage(529, 60, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 671: picture: a record row of 529 x 60, not 529 x 68"},
        {"a row's face too tall for the row",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[493] =
                 BuildImageEntry(NewImage(52, 64, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 493: picture: a row's face of 52 x 64 does not fit the row"},
        {"a record option of another size",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[685] =
                 BuildImageEntry(NewImage(200, 44, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 685: picture: a record option of 200 x 44, not one size with 679 and "
         "on the screen at (167, 412)"},
        {"a print page short of its text points",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             // Only the width is too small. The text points go out to x 790, past a page 700 wide,
             // while their lowest row, 515, is well inside the 1280 rows.
             FindSamplePack(s, "bitmaps.dat")->members[150] =
                 BuildBmp8(NewImage(700, 1280, 1), SamplePalette());
         },
         "bitmaps.dat entry 150: picture: a print page of 700 x 1280 does not hold the text points "
         "up to (790, 515)"},
        {"a rank stamp too large for the print pages",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             // The stamp is changed, but the fault is reported for a page that has to hold it.
             // Placed at (102, 102), a stamp 820 wide ends at x 922, past the page's 900;
             // downwards it ends at 222 of 1280 and fits.
             FindSamplePack(s, "bitmaps.dat")->members[167] =
                 BuildBmp8(NewImage(820, 120, 1), SamplePalette());
         },
         "bitmaps.dat entry 141: picture: a print page of 900 x 1280 does not hold a rank stamp at "
         "(102, 102)"},
        {"a month's icon that draws nothing",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             // The entry is present and has a size, but every pixel has the transparent colour.
             // The rule calls such an icon missing too, not only an id beyond the end of the pack.
             FindSamplePack(s, "sprite2.dat")->members[176] =
                 BuildImageEntry(NewImage(40, 18, 255), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 176: picture: month 12's icon is missing"},
        {"two effects with one icon",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "sprite2.dat");
             // Copying the bytes makes the two icons identical. The fault is put on the later
             // entry, 335, and names the earlier one.
             p->members[335] = p->members[330];
         },
         "sprite2.dat entry 335: picture: the same as entry 330"},
        {"weekday icons past the end of the pack",
         {"sprite2.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "sprite2.dat")->members.resize(142); },
         "sprite2.dat entry 143: picture: weekday 5's icon is missing"},
        {"a required marker missing",
         {"Events.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "Events.dat");
             // Entry 0 is used because it has no marker 111. Copying a good neighbour keeps the
             // animation sound in every other way, so the missing marker is what the checker sees.
             p->members[2] = p->members[0];
         },
         "Events.dat entry 2: marker: 111 missing"},
        {"a forbidden marker",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "Tools.dat");
             // The reverse of the case before: entry 89 does carry 111, so its copy in entry 88
             // has a marker that entry must not have.
             p->members[88] = p->members[89];
         },
         "Tools.dat entry 88: marker: must not carry 111"},
        {"the ranking view's show without the marker that starts its fade",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "Tools.dat");
             // Entry 27 is a handy source here and in the next case because it must not carry 111
             // itself, which a case further down checks. Its copy is therefore a sound animation
             // that lacks only the marker.
             p->members[57] = p->members[27];
         },
         "Tools.dat entry 57: marker: 111 missing"},
        {"a lot tool's show without its blow",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "Tools.dat");
             p->members[55] = p->members[27];
         },
         "Tools.dat entry 55: marker: 111 missing"},
        {"a building coming down without its marker",
         {"Building.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "Building.dat")->members[17] = TwoFrames(AnimPart(0, 0, 0, 2));
         },
         "Building.dat entry 17: marker: none before its end"},
        {"a small-set step in a normal walking row",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "anime.dat");
             // Normal walking rows turn at marker 103 and the small set's at 102, so a step taken
             // from the other set lacks the marker its new place needs. The case that copies entry
             // 8 to 404 checks the same the other way round and finds 102 missing.
             p->members[0] = p->members[32];
         },
         "anime.dat entry 0: marker: 103 missing"},
        {"two turn points in a normal walking row",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "anime.dat")->members[8] =
                 Walking(40, -20, {AnimMarker(1, 103), AnimMarker(2, 103)});
         },
         "anime.dat entry 8: marker: 2 of 103, a walking row carries one"},
        {"a normal walking row in the small set",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "anime.dat");
             p->members[404] = p->members[8];
         },
         "anime.dat entry 404: marker: 102 missing"},
        {"a walking row's turn point on its last frame",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             // Frame 3 is the last of the four that Walking makes. One marker of the right number
             // is there, so its place is the only thing wrong with it.
             FindSamplePack(s, "anime.dat")->members[12] = Walking(40, -20, {AnimMarker(3, 103)});
         },
         "anime.dat entry 12: marker: a data marker on the last frame"},
        {"two facings of a walking row swapped",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "anime.dat");
             // Entry 1 now moves the view as entry 0 does, by (40, -20), where its own facing
             // calls for the opposite, (-40, 20). The marker comes along with the copy, so the
             // scroll is what gives it away.
             p->members[1] = p->members[0];
         },
         "anime.dat entry 1: scroll: its cycle moves the view (40, -20), not the step (-40, 20)"},
        {"a stand-in walking row that does not move the view",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             // TwoFrames writes parts without scroll, so the cycle adds up to (0, 0). The marker
             // 103 is included so that the row is not reported for a missing turn point instead.
             FindSamplePack(s, "Tools.dat")->members[118] = TwoFrames(AnimMarker(0, 103));
         },
         "Tools.dat entry 118: scroll: its cycle moves the view (0, 0)"},
        {"an entry beyond the pool",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             // The entry is 10 bytes smaller than the 204,800-byte pool this pack is opened with
             // in the cache test below, and still has to be refused. The rule must therefore count
             // what is stored beside an entry, and not compare the bare length with the pool.
             FindSamplePack(s, "sprite2.dat")->members[5] = std::vector<uint8_t>(204790, 1);
         },
         "sprite2.dat entry 5: pool"},
        {"a text without its terminator",
         {"strings.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "strings.dat")->nested[3].members[0] = Text("Hi"); },
         "bank 3 entry 0: text: no terminating NUL"},
        {"a text too long for the pool",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // Again just under the limit: 1010 bytes against the 1,024-byte pool of a text bank.
             // The bytes are all zero, so the text does have its terminator and the missing-NUL
             // rule stays out of it.
             FindSamplePack(s, "strings.dat")->nested[1].members[10] =
                 std::vector<uint8_t>(1010, 0);
         },
         "bank 1 entry 10: pool"},
        {"a text too long for its window",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // With its NUL the text is 301 bytes, far below the bank's 1,024, so the pool rule
             // has nothing to say. What fails is the drawn size of 300 letters in the window.
             std::vector<uint8_t> text = Text(std::string(300, 'a'));
             text.push_back(0);
             FindSamplePack(s, "strings.dat")->nested[4].members[1] = text;
         },
         "bank 4 entry 1: text: does not fit"},
        {"a buy question that lets the wrap split its price",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // The price is joined on after this text. Ending in a plain space with no line break
             // before the price leaves the wrap free to break inside the price, which is what the
             // rule forbids.
             std::vector<uint8_t> text = Text("Would you like to buy this lot for ");
             text.push_back(0);
             FindSamplePack(s, "strings.dat")->nested[0].members[4] = text;
         },
         "bank 0 entry 4: text: the price after it would be split"},
        {"a tip with markup",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // In the source the backslash is escaped, so the stored text holds a single backslash
             // followed by N, the mark for a new line. The strings in the tool text cases below
             // are written the same way.
             FindSamplePack(s, "strings.dat")->nested[0].members[31] = Text("Roll\\Nit");
         },
         "bank 0 entry 31: text: a tip cannot hold markup"},
        {"a compressed pack of nested packs",
         {"strings.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "strings.dat")->compressed = true; },
         "holds nested packs but is compressed"},
        {"a marker on the first frame of an animation played backwards",
         {"interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             // For a show played backwards the first frame is the one it ends on, so a marker
             // there is refused just as one on the last frame is for a show played forwards.
             FindSamplePack(s, "interface.dat")->members[18] = TwoFrames(AnimMarker(0, 111));
         },
         "interface.dat entry 18: marker: a data marker on the first frame"},
        {"a marker on the first frame of a panel's opening",
         {"interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "interface.dat")->members[62] = TwoFrames(AnimMarker(0, 111));
         },
         "interface.dat entry 62: marker: a data marker on the first frame"},
        {"a pause in a menu panel",
         {"interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "interface.dat")->members[21] = TwoFrames(AnimPause(0));
         },
         "interface.dat entry 21: marker: a pause"},
        {"a marker in the weekday rest, which would end it early",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "anime.dat")->members[187] = TwoFrames(AnimMarker(0, 111));
         },
         "anime.dat entry 187: marker: must not carry any marker"},
        {"a pause in the small weekday rest, which would never end",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "anime.dat")->members[624] = TwoFrames(AnimPause(0));
         },
         "anime.dat entry 624: marker: a pause, and the weekday rest waits"},
        {"an animation image that is not run-length",
         {"sprite1.dat", "sprite2.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "sprite1.dat");
             // The picture comes from sprite2.dat, whose entries are not run-length, and that is
             // why this case needs both packs. It is a good picture in the wrong form, not damaged
             // data.
             p->members[0] = FindSamplePack(s, "sprite2.dat")->members[3];
         },
         "sprite1.dat entry 0: picture: not run-length"},
        {"a portrait that is not PCX",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             // The size is the right 96 x 96, so only the format is wrong. The next case is its
             // counterpart: a PCX as it should be, but 90 pixels wide.
             FindSamplePack(s, "bitmaps.dat")->members[30] =
                 BuildBmp8(NewImage(96, 96, 1), SamplePalette());
         },
         "bitmaps.dat entry 30: picture: a portrait not PCX"},
        {"a portrait of another size",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "bitmaps.dat")->members[31] =
                 BuildPcx(NewImage(90, 96, 1), SamplePalette());
         },
         "bitmaps.dat entry 31: picture: 90 x 96, not the size of portrait 23 (96 x 96)"},
        {"the ring's loading picture without the cycling band",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             // A full-screen picture of one colour, number 1, has no pixel in the band 240 to 252,
             // so cycling those colours would show no movement. Size and format are right, which
             // leaves the band as the fault.
             FindSamplePack(s, "bitmaps.dat")->members[140] =
                 BuildPcx(NewImage(640, 480, 1), SamplePalette());
         },
         "bitmaps.dat entry 140: picture: a loading picture without the cycling band 240..252"},
        {"a status page larger than the screen",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "bitmaps.dat")->members[118] =
                 BuildPcx(NewImage(800, 480, 1), SamplePalette());
         },
         "bitmaps.dat entry 118: picture: a status page of 800 x 480 does not fit"},
        {"a digit taller than the rest of its bank",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[541] =
                 BuildImageEntry(NewImage(12, 20, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 541: picture: 12 x 20, not the height of digit 539"},
        {"a coin with a marker on its last frame",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "anime.dat")->members[60] = TwoFrames(AnimMarker(1, 111));
         },
         "anime.dat entry 60: marker: a data marker on the last frame"},
        {"a coin that loops",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "anime.dat")->members[48] = TwoFrames(AnimPart(0, 0, 0, 4));
         },
         "anime.dat entry 48: animation: a coin not played once"},
        {"a tool text whose name does not end at a backslash",
         {"strings.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "strings.dat")->nested[1].members[5] = Entry("Spyglass");
         },
         "bank 1 entry 5: text: a tool text needs \"Name\\N...\", its name ending at a backslash"},
        {"a tool name too long for a line of its text picture",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // The name is what stands before the backslash, here 13 letters on one line. The rest
             // is a single letter, so the text's height cannot be the cause of the fault.
             FindSamplePack(s, "strings.dat")->nested[1].members[6] = Entry("Extraordinary\\Nx");
         },
         "bank 1 entry 6: text: the tool's name does not fit"},
        {"a tool text too long for its text picture",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // Here the name and each line are short enough on their own; it is the number of
             // lines that outgrows the picture.
             FindSamplePack(s, "strings.dat")->nested[1].members[7] =
                 Entry("Mirror\\Na\\Na\\Na\\Na\\Na\\Na\\Na\\Na\\Na\\Na\\Na");
         },
         "bank 1 entry 7: text: does not fit the tool's text picture"},
        {"an event description that no longer fits once its amount is joined in",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // The plant changes entry 11 but the fault is reported for entry 10. The two are the
             // halves of one description with the amount between them, and the rule measures the
             // joined text under the first half's number.
             FindSamplePack(s, "strings.dat")->nested[2].members[11] = Entry("coins\\Nfor\\Nall.");
         },
         "bank 2 entry 10: text: joined with entry 11 around the amount, it does not fit"},
        {"an event description that runs past an event's text once its amount is joined in",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // Each piece alone is short enough.
             for (int entry : {17, 18})
                 FindSamplePack(s, "strings.dat")->nested[2].members[entry] =
                     Entry(std::string(600, 'x'));
         },
         "bank 2 entry 17: text: event kind 12 joins it past the 1,024 bytes"},
        {"a lost-tool line that runs past a message once a tool's name is joined in",
         {"strings.dat"},
         [](SAMPLESET* s) {
             // Alone, each piece is 601 bytes with its NUL and fits its bank's 1,024-byte pool.
             // Joined they make 1,200 characters before the tool's name is even added, so only a
             // rule that joins the pieces can find this.
             for (int entry : {134, 135})
                 FindSamplePack(s, "strings.dat")->nested[4].members[entry] =
                     Entry(std::string(600, 'x'));
         },
         "bank 4 entry 134: text: with a tool's name and entry 135 it runs past"},
        {"a tool card that draws nothing",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             // A single pixel of the transparent colour is an entry that opens and decodes but
             // shows nothing. The glyph cases below use the same picture for a character that the
             // font lacks.
             FindSamplePack(s, "sprite2.dat")->members[45] =
                 BuildImageEntry(NewImage(1, 1, COLOUR_KEY), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 45: tool 15's card draws nothing"},
        {"a highlighted tool icon missing",
         {"sprite2.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "sprite2.dat")->members.resize(660); },
         "sprite2.dat entry 660: tool 32's highlighted icon is missing"},
        {"a fan icon that draws nothing",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "Tools.dat")->members[206] = TwoFrames(AnimPause(0), false);
         },
         "Tools.dat entry 206: tool 7's fan icon draws nothing"},
        {"a use animation missing",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) { FindSamplePack(s, "Tools.dat")->members.resize(267); },
         "Tools.dat entry 267: tool 33's use animation is missing"},
        {"a tool card animation with a hit marker",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "Tools.dat")->members[27] = TwoFrames(AnimMarker(0, 111));
         },
         "Tools.dat entry 27: marker: must not carry 111"},
        {"an indicator's appear look that leaves its icon hidden",
         {"Events.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             // Each 111 flips the icon between hidden and shown. An appear look starts with the
             // icon hidden, so it needs an odd number of flips; with none, which counts as even,
             // the icon stays hidden.
             FindSamplePack(s, "Events.dat")->members[11] = TwoFrames(AnimPart(0, 0, 0, 2));
         },
         "Events.dat entry 11: marker: 0 of 111, an even count leaves the icon hidden"},
        {"an indicator's alert look that does not leave its icon as it was",
         {"Events.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             // The opposite of the appear look: an alert has to leave the icon as it found it, so
             // its flips must come in pairs. One marker is odd and would leave the icon changed.
             FindSamplePack(s, "Events.dat")->members[13] = TwoFrames(AnimMarker(0, 111));
         },
         "Events.dat entry 13: marker: 1 of 111, an odd count"},
        {"a take that never switches its indicator",
         {"Events.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "Events.dat");
             p->members[16] = p->members[14];
         },
         "Events.dat entry 16: marker: 111 missing"},
        {"a take that switches its indicator only at its end",
         {"Events.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             // The marker is there, so the rule for a missing one is met, but frame 1 is the last
             // of the two and a data marker is not accepted on it.
             FindSamplePack(s, "Events.dat")->members[17] = TwoFrames(AnimMarker(1, 111));
         },
         "Events.dat entry 17: marker: a data marker on the last frame"},
        {"a tool voice that is not a wave",
         {"voice.dat"},
         [](SAMPLESET* s) {
             // Voices lie two levels down: group 1, its bank 2, then entry 40. The four bytes are
             // the start of a wave's header with nothing after them, so a rule that looked at the
             // first word alone would let this pass.
             FindSamplePack(s, "voice.dat")->nested[1].nested[2].members[40] = Text("RIFF");
         },
         "voice.dat group 1 bank 2 entry 40: sound: not a RIFF/WAVE image"},
        {"an event voice that is not a wave",
         {"voice.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "voice.dat")->nested[5].nested[3].members[36] = Text("WAVE");
         },
         "voice.dat group 5 bank 3 entry 36: sound: not a RIFF/WAVE voice"},
        {"a counter's glyph set without a digit",
         {"fonts.dat"},
         [](SAMPLESET* s) {
             // A glyph set takes 128 entries, one for each character code, so a glyph is at set *
             // 128 + code. For '7', code 55, in set 14 that is 1792 + 55 = 1847, the entry the
             // fault names.
             FindSamplePack(s, "fonts.dat")->members[14 * 128 + '7'] =
                 BuildImageEntry(NewImage(1, 1, COLOUR_KEY), IMAGE_ENTRY_KEYED);
         },
         "fonts.dat entry 1847: glyph: set 14 has no digit 7"},
        {"a shop price glyph set without a digit",
         {"fonts.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "fonts.dat")->members[13 * 128 + '3'] =
                 BuildImageEntry(NewImage(1, 1, COLOUR_KEY), IMAGE_ENTRY_KEYED);
         },
         "fonts.dat entry 1715: glyph: set 13 has no digit 3"},
        {"a shop panel too short for its leave button",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             // Wide enough at 560 for the 541 needed, but 20 rows short of the 500 that the marks
             // and the leave button take.
             FindSamplePack(s, "bitmaps.dat")->members[134] =
                 BuildPcx(NewImage(560, 480, 1), SamplePalette());
         },
         "bitmaps.dat entry 134: picture: a tool shop, with its marks and leave button, of "
         "560 x 480 does not hold 541 x 500"},
        {"a shop panel that lands with its leave button below the screen",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             // This panel is large enough to hold its parts, so the rule of the case before is
             // met. Being 700 high on a 480-row screen, it is caught by the second rule, which
             // looks at where the panel lands.
             FindSamplePack(s, "bitmaps.dat")->members[134] =
                 BuildPcx(NewImage(560, 700, 1), SamplePalette());
         },
         "bitmaps.dat entry 134: picture: a tool shop of 560 x 700 lands with its card or leave "
         "button off the screen"},
        {"a shop cursor too tall for the room below an icon",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[560] =
                 BuildImageEntry(NewImage(16, 20, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 560: picture: the shop's cursor below an icon of 16 x 20 does not fit "
         "16 x 13"},
        {"a shop mark not the size of its button",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[564] =
                 BuildImageEntry(NewImage(13, 32, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 564: picture: 13 x 32, not the 64 x 32 of a shop button"},
        {"a route marker larger than the square's diamond",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[76] =
                 BuildImageEntry(NewImage(80, 60, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 76: picture: a route marker of 80 x 60 does not fit 80 x 40"},
        {"a focus picture not the size of its menu button",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "sprite2.dat");
             // Entry 180 is a sound picture of 35 x 35, while the button it now has to cover is 50
             // x 37.
             p->members[205] = p->members[180];
         },
         "sprite2.dat entry 205: picture: 35 x 35, not the 50 x 37 of the turn menu's TOOL"},
        {"a menu tray too narrow for its last button",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[1] =
                 BuildImageEntry(NewImage(200, 44, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 1: picture: the turn menu's tray, with its buttons, of 200 x 44"},
        {"a no-page cover smaller than the arrows",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[137] =
                 BuildImageEntry(NewImage(40, 32, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 137: picture: 40 x 32, not the 64 x 32 of a page arrow"},
        {"an overview portrait not the size of its frame",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[622] =
                 BuildImageEntry(NewImage(64, 60, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 622: picture: 64 x 60, not the 64 x 64 of the overview panel's"},
        {"a use-tool panel too small for its lower arrows",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             // The width is enough, 432 for 410. The height misses by 8 rows: 370 where the arrows
             // need 378.
             FindSamplePack(s, "bitmaps.dat")->members[20] =
                 BuildPcx(NewImage(432, 370, 1), SamplePalette());
         },
         "bitmaps.dat entry 20: picture: a use-tool panel, with its arrows, of 432 x 370 does "
         "not hold 410 x 378"},
        {"a bank screen too short for its deposit",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "bitmaps.dat")->members[124] =
                 BuildPcx(NewImage(400, 240, 1), SamplePalette());
         },
         "bitmaps.dat entry 124: picture: a bank screen, with its numbers and the knob's track, "
         "of 400 x 240 does not hold 269 x 243"},
        {"a knob whose track leaves the bank screen",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             // The knob is changed and the bank screen, entry 124, is reported. A knob 200 wide
             // raises the width that has to fit from the 269 of the case before to 437, more than
             // the screen's 400, while the height needed stays 243 of 280.
             FindSamplePack(s, "bitmaps.dat")->members[125] =
                 BuildPcx(NewImage(200, 28, 1), SamplePalette());
         },
         "bitmaps.dat entry 124: picture: a bank screen, with its numbers and the knob's track, "
         "of 400 x 280 does not hold 437 x 243"},
        {"an overview panel of another seat's size",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "bitmaps.dat")->members[138] =
                 BuildPcx(NewImage(432, 420, 1), SamplePalette());
         },
         "bitmaps.dat entry 138: picture: 432 x 420, not the size of overview panel 136"},
        {"an overview panel too wide for the screen",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "bitmaps.dat");
             // All four seats' panels get the same new size. Changing only one would break the
             // rule that the panels are alike, which the case before covers, and not show the one
             // about the screen's edge by itself.
             for (int id = 136; id <= 139; ++id)
                 p->members[id] = BuildPcx(NewImage(560, 400, 1), SamplePalette());
         },
         "bitmaps.dat entry 137: picture: a panel of 560 x 400 leaves the screen"},
        {"a bank glyph set without its minus",
         {"fonts.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "fonts.dat")->members[10 * 128 + '-'] =
                 BuildImageEntry(NewImage(1, 1, COLOUR_KEY), IMAGE_ENTRY_KEYED);
         },
         "fonts.dat entry 1325: glyph: set 10 has no '-'"},
        {"a bank digit too wide for six in the number",
         {"fonts.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "fonts.dat")->members[11 * 128 + '8'] =
                 BuildImageEntry(NewImage(20, 23, 1), IMAGE_ENTRY_KEYED);
         },
         "fonts.dat entry 1464: glyph: six of set 11's glyphs take 110 x 23"},
        {"a marker in the warp's departure row",
         {"anime.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "anime.dat")->members[249] = TwoFrames(AnimMarker(0, 111));
         },
         "anime.dat entry 249: marker: 111 in a row the warps wait through"},
        {"a pause in the warp's flash",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "Tools.dat")->members[69] = TwoFrames(AnimPause(0));
         },
         "Tools.dat entry 69: marker: a pause, and the warp waits for its end"},
        {"a swirl without the marker the figure leaves at",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             SAMPLEPACK* p = FindSamplePack(s, "Tools.dat");
             // Entry 69 is the flash, which has no 111, so its copy gives the swirl a sound
             // animation without the marker it needs.
             p->members[68] = p->members[69];
         },
         "Tools.dat entry 68: marker: 111 missing"},
        {"a compressed map pack", kMap,
         [](SAMPLESET* s) { FindSamplePack(s, "map0000.dat")->compressed = true; },
         "map0000.dat: stored compressed"},
        {"a compressed element pack", kMap,
         [](SAMPLESET* s) { FindSamplePack(s, "mapElem0000.dat")->compressed = true; },
         "mapElem0000.dat: stored compressed"},
        {"a grid shorter than its size", kMap,
         [](SAMPLESET* s) { FindSamplePack(s, "map0000.dat")->members[0].pop_back(); },
         "map0000.dat member 0: a grid of 30799 bytes"},
        {"a map header of the wrong size", kMap,
         [](SAMPLESET* s) { FindSamplePack(s, "map0000.dat")->members[2].push_back(0); },
         "member 2: a map header of 281 bytes"},
        {"shop records of the wrong size", kMap,
         [](SAMPLESET* s) { FindSamplePack(s, "map0000.dat")->members[3].pop_back(); },
         "member 3: shop records of 699 bytes"},
        {"a preview larger than its frame", kMap,
         [](SAMPLESET* s) {
             FindSamplePack(s, "map0000.dat")->members[1] =
                 BuildPcx(NewImage(149, 245, 0), SamplePalette());
         },
         "member 1: a preview of 149 x 245"},
        {"no map for map select", kMap,
         [](SAMPLESET* s) { FindSamplePack(s, "map0000.dat")->name = "map0020.dat"; },
         "map select finds no map"},
        {"a missing element set", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) { m->header.elementSet = 7; }); },
         "its element set mapElem0007.dat is missing"},
        {"a tile beyond the tiles", kMap,
         [](SAMPLESET* s) {
             // Tiles are numbered from 0, so the count itself, 32, is the first number that is not
             // a tile. The building and animation cases below use their counts in the same way to
             // test the exact edge of the range.
             PlantInMap(s, [](MAPSOURCE* m) { m->grid.At(3, 3, 0).tile = MAPTILE_COUNT; });
         },
         "cell (3, 3, 0): tile 32 beyond the 32 tiles"},
        {"a building code beyond the pictures", kMap,
         [](SAMPLESET* s) {
             PlantInMap(s, [](MAPSOURCE* m) {
                 // The code is changed only on a square whose kind is building. The same field on
                 // an animated square would be checked against the number of animations instead.
                 FindGround(m, [](const MAPWCELL& c) {
                     return Kind(c) == CELL_KIND_BUILDING;
                 })->objectCode = BUILDING_COUNT;
             });
         },
         "building code 290 beyond the 290 pictures"},
        {"an animation beyond the animations", kMap,
         [](SAMPLESET* s) {
             PlantInMap(s, [](MAPSOURCE* m) {
                 FindGround(m, [](const MAPWCELL& c) {
                     return Kind(c) == CELL_KIND_ANIMATED;
                 })->objectCode = MAPANIM_COUNT;
             });
         },
         "animation 6 beyond the 6 animations"},
        {"a top layer beyond the layers", kMap,
         [](SAMPLESET* s) {
             // There is a single layer here, number 0, so 1 is already out of range.
             PlantInMap(s, [](MAPSOURCE* m) { m->grid.At(5, 5, 0).topLayer = 1; });
         },
         "cell (5, 5, 0): top layer 1 beyond the 1 layers"},
        {"a short palette", kMap,
         [](SAMPLESET* s) { PlantInElements(s, [](MAPWELEMENTS* e) { e->palette.pop_back(); }); },
         "member 5: a palette of 767 bytes"},
        {"overview colours too alike", kMap,
         [](SAMPLESET* s) {
             PlantInElements(s, [](MAPWELEMENTS* e) {
                 // A colour takes three bytes, so this copies bytes 144 to 146 over 150 to 152 and
                 // makes colours 48 and 50 the same. The palette keeps its length of 768 bytes, so
                 // the rule on a short palette is not touched.
                 std::copy_n(e->palette.begin() + 48 * 3, 3, e->palette.begin() + 50 * 3);
             });
         },
         "mapElem0000.dat member 5: overview colours 50 and 48 are too alike"},
        {"too few overlays", kMap,
         [](SAMPLESET* s) { PlantInElements(s, [](MAPWELEMENTS* e) { e->overlays.pop_back(); }); },
         "mapElem0000.dat: 8 overlays, the board needs 9"},
        {"too few building pictures", kMap,
         [](SAMPLESET* s) {
             PlantInElements(s, [](MAPWELEMENTS* e) { e->buildings.resize(285); });
         },
         "mapElem0000.dat: 285 building pictures"},
        {"a tile not run-length", kMap,
         [](SAMPLESET* s) {
             // An overlay is a sound picture stored in another form than a tile, so the format
             // rule is what catches it. The next case keeps the run-length form and gets the size
             // wrong instead.
             PlantInElements(s, [](MAPWELEMENTS* e) { e->tiles[3] = e->overlays[0]; });
         },
         "mapElem0000.dat tile 3: not run-length"},
        {"a tile not the size of tile 0", kMap,
         [](SAMPLESET* s) {
             PlantInElements(s, [](MAPWELEMENTS* e) {
                 e->tiles[4] = BuildImageEntry(NewImage(80, 40, 1), IMAGE_ENTRY_RLE);
             });
         },
         "tile 4: 80 x 40, not the size of tile 0 (80 x 60)"},
        {"a marker on a cell animation's last frame", kMap,
         [](SAMPLESET* s) {
             PlantInElements(s, [](MAPWELEMENTS* e) {
                 e->anims[MAPANIM_RIPPLE] = TwoFrames(AnimMarker(1, 111));
             });
         },
         "mapElem0000.dat animation 4: a data marker on its last frame"},
        {"a start square off the road", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) {
                                m->header.start[2] = {0, 0, 0};
                            }); },
         "the start square of seat 2 (0, 0) is not open road"},
        {"the site-3 point off the road", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) {
                                // The third number is used as the facing, which must be 0 to 3. It
                                // is given a good value, 2, so that only the square (1, 1) is at
                                // fault; the case after this one breaks the facing and leaves the
                                // square alone.
                                m->header.site3 = {1, 1, 2};
                            }); },
         "the site-3 point (1, 1) is not open road"},
        {"the site-3 point's facing", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) { m->header.site3.layer = 9; }); },
         "the site-3 point's facing 9 is not 0..3"},
        {"a bank without its animation", kMap,
         [](SAMPLESET* s) {
             PlantInMap(s, [](MAPSOURCE* m) {
                 // Clearing the kind bits leaves the square a bank and leaves its object code, but
                 // the code no longer means an animation. FindGround looks for all three together,
                 // so the square changed is one that did have its vault.
                 FindGround(m, [](const MAPWCELL& c) {
                     return IsFacility(c, SQUARE_BANK, MAPANIM_VAULT);
                 })->flags &= ~CELL_KIND_MASK;
             });
         },
         "a bank without its vault animation"},
        {"a bank whose animation carries a marker", kMap,
         [](SAMPLESET* s) {
             PlantInElements(
                 s, [](MAPWELEMENTS* e) { e->anims[MAPANIM_VAULT] = e->anims[MAPANIM_GATE]; });
         },
         "the bank's animation 0 carries a marker"},
        {"an animation square without its animation", kMap,
         [](SAMPLESET* s) {
             PlantInMap(s, [](MAPSOURCE* m) {
                 FindGround(m, [](const MAPWCELL& c) {
                     return IsFacility(c, SQUARE_ANIMATION, MAPANIM_FOUNTAIN);
                 })->flags &= ~CELL_KIND_MASK;
             });
         },
         "an animation square without its animation"},
        {"a tool shop without its price record", kMap,
         [](SAMPLESET* s) {
             // The shop's square stays on the map and only its record goes, which leaves a shop
             // without prices. The next case makes the opposite mistake: a record whose position
             // is moved to a square with no shop.
             PlantInMap(s, [](MAPSOURCE* m) { m->shops.erase(m->shops.begin()); });
         },
         "a tool shop without its price record"},
        {"a price record of no tool shop", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) { m->shops[1].x = 0; }); },
         "shop record 1 names (0, 15), which is no tool shop"},
        {"site 1's first square without marker 123", kMap,
         [](SAMPLESET* s) {
             PlantInMap(s, [](MAPSOURCE* m) {
                 const MAPWREGION& site = m->header.regions[1];
                 // The square stays animated, but with the fountain, whose animation lacks marker
                 // 123. The site's first corner is read from the header, so the plant follows the
                 // map if the site is moved, though the expected text still names (20, 5).
                 m->grid.At(site.x0, site.y0, 0).objectCode = MAPANIM_FOUNTAIN;
             });
         },
         "site 1's first square (20, 5) has no animation carrying marker 123"},
        {"a road outside the play area", kMap,
         [](SAMPLESET* s) {
             PlantInMap(s, [](MAPSOURCE* m) { m->grid.At(0, 0, 0).flags |= CELL_WALKWAY; });
         },
         "the road square (0, 0) lies outside region 0's diamond"},
        {"a play area no wider than a view", kMap,
         [](SAMPLESET* s) {
             PlantInMap(s, [](MAPSOURCE* m) { m->header.regions[0] = {10, 10, 0, 30, 14, 0}; });
         },
         "region 0 is no wider than a view"},
        {"a tool that no shop of a map sells", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) { m->shops[1].buy[30] = 0; }); },
         "map0000.dat: tool 30 has no buy price in any shop"},
        {"a map without a fine square", kMap,
         [](SAMPLESET* s) {
             PlantInMap(s, [](MAPSOURCE* m) {
                 // Every fine square has to go, as the rule is met by a single one. They become
                 // plain squares so that the road through them stays whole.
                 for (MAPWCELL& c : m->grid.cells)
                     if (c.squareKind == SQUARE_FINE) c.squareKind = SQUARE_PLAIN;
             });
         },
         "map0000.dat: no fine square"},
        {"a map without dear land", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) { LandPricedAt(m, 800, 600); }); },
         "map0000.dat: no lot priced above 800"},
        {"a map without cheap land", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) { LandPricedAt(m, 0, 1200); }); },
         "map0000.dat: no lot priced below 800"},
        {"too little plain road for the square items", kMap,
         [](SAMPLESET* s) { PlantInMap(s, [](MAPSOURCE* m) { m->header.itemCount = 1000; }); },
         "plain road squares for 1000 square items"},
        {"a statement face under the figures beside it",
         {"sprite2.dat", "fonts.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[433] =
                 BuildImageEntry(NewImage(80, 40, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 433: picture: seat 0's face at (7, 294) lies under its income of "
         "level 4"},
        {"statement figures that run into each other",
         {"fonts.dat"},
         [](SAMPLESET* s) {
             // All ten digits are widened, so the result does not depend on which digits the
             // figures hold. The fault is reported for page 119 of bitmaps.dat although that pack
             // is not in the set: the rule needs only the positions and the font.
             for (int d = 0; d < 10; ++d)
                 FindSamplePack(s, "fonts.dat")->members[9 * 128 + '0' + d] =
                     BuildImageEntry(NewImage(40, 17, 15), IMAGE_ENTRY_KEYED);
         },
         "bitmaps.dat entry 119: statement: seat 0's income of level 0 at (65, 126), 192 x 17, "
         "runs into seat 1's income of level 0"},
        {"result figures as dark as their foot",
         {"bitmaps.dat", "sprite2.dat", "fonts.dat"},
         [](SAMPLESET* s) {
             for (int d = 0; d < 10; ++d)
                 FindSamplePack(s, "fonts.dat")->members[6 * 128 + '0' + d] =
                     BuildImageEntry(NewImage(9, 17, 60), IMAGE_ENTRY_KEYED);
         },
         "fonts.dat set 6: glyph: seat 1's statement in glyph set 6 does not stand out from the "
         "result page's foot"},
        {"lot counts on a page of their own colour",
         {"bitmaps.dat", "fonts.dat"},
         [](SAMPLESET* s) {
             AddSampleSysFont(s);
             // The page is filled with colour 50, the very colour the lot counts are written in,
             // so the contrast between them is none at all. The count's words come from the system
             // font, which is why the line above adds it.
             FindSamplePack(s, "bitmaps.dat")->members[119] =
                 BuildPcx(NewImage(640, 480, 50), SamplePalette());
         },
         "bitmaps.dat entry 119: picture: seat 0's lot count of level 0 in colour 50 does not "
         "stand out from the statement"},
        {"a system menu item outside its panel",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "bitmaps.dat")->members[7] =
                 BuildPcx(NewImage(300, 430, 1), SamplePalette());
         },
         "bitmaps.dat entry 7: picture: item 0 does not lie inside the system panel of 300 x "
         "430"},
        {"a slot cell too large for its grid",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) {
             // One pixel too wide for a grid with 103 between columns, so neighbouring cells would
             // overlap. The height of 37 is inside the 40 between rows.
             FindSamplePack(s, "bitmaps.dat")->members[16] =
                 BuildPcx(NewImage(104, 37, 1), SamplePalette());
         },
         "bitmaps.dat entry 16: picture: a slot cell of 104 x 37 does not fit the grid 103 x 40 "
         "apart"},
        {"a slot date that reaches its face's right edge",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) {
             // Digits of 8 pixels and a slash of 6: the date ends 1 pixel inside the face.
             std::vector<SYSGLYPH> glyphs(256, BlankSysGlyph(8, 16));
             glyphs['/'] = BlankSysGlyph(6, 16);
             // A font made for this case is added instead of the shared one, so the set has a
             // single sysfont.dat and the widths do not depend on the real font. The glyphs are
             // blank because the rule needs only how far the date runs.
             s->files.push_back({"sysfont.dat", WriteSysFont(glyphs)});
         },
         "sysfont.dat: font: a slot's date ends at x 100 of the system menu's 101 px slot face, "
         "less than 5 px inside it"},
        {"a slider track short of the knob's travel",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) {
             // The knob starts at x 10 and travels up to 212 further, to x 222, so a track 184
             // wide ends before the knob does.
             FindSamplePack(s, "sprite2.dat")->members[89] =
                 BuildImageEntry(NewImage(184, 32, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 89: picture: a track of 184 does not hold the knob's travel 0..212 "
         "from x 10"},
        {"game-over letters spaced as GAM EOVER",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[552] =
                 BuildImageEntry(NewImage(40, 72, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 552: picture: a game-over letter 55 px before the next"},
        {"a new game's loading picture reading of a saved game",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             PlantWrittenScreen(s, 51, [](IMAGE8* screen) {
                 // The rule reads words back from the picture's pixels, so the text has to be
                 // drawn with a real font. That is why this screen is made through
                 // PlantWrittenScreen and not as a flat picture.
                 DrawTextCentred(screen, 0, 310, 640, 50, "Loading the saved game...", 3, 2);
             });
         },
         "bitmaps.dat entry 51: picture: reads \"saved\""},
        {"a labelled box where the player chooser shows a seat badge",
         {"sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "sprite2.dat")->members[706] =
                 BuildImageEntry(LabelledBox(64, 36, 40, ""), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 706: picture: a builder's placeholder where a player sees the player "
         "chooser's seat badges"},
        {"a labelled box drawn by a tool's badge in the fan",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) { PlantBoxAnimation(s, "Tools.dat", 216, LabelledBox(48, 40, 40, "")); },
         "Tools.dat entry 216: picture: a builder's placeholder where a player sees a tool's badge "
         "in the fan"},
        {"a labelled box drawn behind a record's figures",
         {"interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             PlantBoxAnimation(s, "interface.dat", 59, LabelledBox(72, 36, 40, "interface\n59"));
         },
         "interface.dat entry 59: picture: a builder's placeholder where a player sees the panel "
         "behind a record's figures"},
        {"a labelled box as the device test's backdrop, which no scene table names",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "bitmaps.dat")->members[0] =
                 BuildPcx(LabelledBox(32, 32, 40, "0"), SamplePalette());
         },
         "bitmaps.dat entry 0: picture: a builder's placeholder where a player sees an entry the "
         "game reads"},
        {"a screen carrying the builder's caption",
         {"bitmaps.dat"},
         [](SAMPLESET* s) {
             PlantWrittenScreen(s, 54, [](IMAGE8* screen) {
                 // Drawn at (12, 454), the position the fault repeats, and it begins with the
                 // pack's name, the word the rule recognises as a builder's caption.
                 DrawText(screen, 12, 454, "bitmaps 54: player select", COLOUR_DARK_GREY);
             });
         },
         "bitmaps.dat entry 54: picture: a screen with the builder's caption \"bitmaps\" at "
         "(12, 454)"},
        {"a result page whose ground is a character's own colour",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) {
             FindSamplePack(s, "bitmaps.dat")->members[68] =
                 BuildPcx(NewImage(640, 480, CharacterColour(0)), SamplePalette());
         },
         "bitmaps.dat entry 68: picture: character 0's figure in colour 8 does not stand apart "
         "from the ground in colour 8"},
        {"a name box written white on yellow",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) {
             IMAGE8 box = NewImage(518, 226, SeatColour(3));
             // The white block stands for the writing. The rule compares colours and not letter
             // shapes, so a filled area of 300 x 20 is enough.
             FillRect(&box, 100, 40, 300, 20, COLOUR_WHITE);
             FindSamplePack(s, "sprite2.dat")->members[697] =
                 BuildImageEntry(box, IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 697: picture: a name box's writing in colour 1 does not stand out "
         "from its ground"},
        {"a best records backdrop whose line runs under the panel",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) { PlantLinedResultPage(s, 127); },
         "bitmaps.dat entry 70: picture: the best records' screen shows a mark of its backdrop "
         "cut by a picture's edge at (29, 127)"},
        {"a result page whose heading runs under the challenge record's plate",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) { PlantLinedResultPage(s, 40); },
         "bitmaps.dat entry 70: picture: the challenge record's screen shows a mark of its "
         "backdrop cut by a picture's edge at (11, 40)"},
        {"a result page whose line runs under the name entry's score box",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) { PlantLinedResultPage(s, 120); },
         "bitmaps.dat entry 70: picture: the name entry's screen shows a mark of its backdrop "
         "cut by a picture's edge at (255, 120)"},
        {"best records rows as pale as their writing",
         {"bitmaps.dat", "sprite2.dat", "fonts.dat"},
         [](SAMPLESET* s) { PlantPlainSprite(s, 390, 636, 62, COLOUR_TIP_PAPER); },
         "sprite2.dat entry 390: picture: glyph set 3, the best records' name, does not stand "
         "out from it"},
        {"a challenge label as dark as the board's rows",
         {"bitmaps.dat", "sprite2.dat"},
         [](SAMPLESET* s) { PlantPlainSprite(s, 627, 88, 20, COLOUR_BLACK); },
         "sprite2.dat entry 390: picture: label 627 does not stand out from it"},
        {"a record's code on a box of its own colour",
         {"bitmaps.dat", "sprite2.dat", "fonts.dat"},
         [](SAMPLESET* s) { PlantPlainSprite(s, 670, 529, 68, SeatColour(0)); },
         "sprite2.dat entry 670: picture: glyph set 15, a record's code, does not stand out"},
        {"a winner's ribbon as pale as the figures on it",
         {"bitmaps.dat", "sprite2.dat", "fonts.dat", "interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             PlantBoxAnimation(s, "interface.dat", 53, NewImage(640, 65, COLOUR_TIP_PAPER));
         },
         "interface.dat entry 53: picture: glyph set 9, the winner's figures, does not stand out"},
        {"a winner's banner whose plate the cycle darkens under its letters",
         {"bitmaps.dat", "sprite2.dat", "interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             IMAGE8 banner = NewImage(400, 67, 231);
             // The block stands for the banner's letters on a plate of colour 231. That colour
             // changes while the winner's scene cycles its palette, so the pair can look distinct
             // in the stored palette and still fail in one step; the fault names step 1.
             FillRect(&banner, 100, 20, 200, 24, COLOUR_DARK_GREY);
             PlantBoxAnimation(s, "interface.dat", 52, banner);
         },
         "interface.dat entry 52: picture: the banner's letters in colour 3 do not stand out "
         "from its plate in colour 231 in step 1 of the winner's cycle"},
        {"message ink as dark as the shadow round it",
         {"bitmaps.dat", "sprite2.dat", "interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             uint8_t palette[768];
             // The palette is copied first because SamplePalette() is shared by all the pictures.
             // The copy holds 256 colours of three bytes, 768 in all.
             std::copy(SamplePalette(), SamplePalette() + 768, palette);
             const uint8_t dark[3] = {40, 6, 6};
             std::copy(dark, dark + 3, palette + COLOUR_PRICE * 3);
             // The message is judged in the palette of the scene's background, not in that of its
             // own picture. A white page with the ink's colour darkened inside its palette is
             // therefore enough to spoil text that is drawn over it.
             FindSamplePack(s, "bitmaps.dat")->members[WINNER_BACKGROUND] =
                 BuildPcx(NewImage(640, 480, COLOUR_WHITE), palette);
         },
         "interface.dat entry 7: picture: the message text in colour 50 does not stand apart "
         "from its shadow in colour 5 (1.8:1, below 3:1)"},
        {"a message window whose ground swallows the text's ink",
         {"bitmaps.dat", "sprite2.dat", "interface.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             PlantBoxAnimation(s, "interface.dat", 9, NewImage(384, 87, COLOUR_CHARACTER));
         },
         "interface.dat entry 9: picture: the message text in colour 50 does not stand apart "
         "from the window's ground in colour 8"},
        {"the best records' name on its panel's rim",
         {"bitmaps.dat", "sprite2.dat", "fonts.dat"},
         [](SAMPLESET* s) {
             PlantMarkedSprite(s, 386, {410, 112, COLOUR_WHITE}, {0, 0, 410, 3, COLOUR_PRICE});
         },
         "sprite2.dat entry 386: picture: the best records' name from (254, 47) touches a mark "
         "of the panel"},
        {"a bad event's digit over its icon's arrow",
         {"bitmaps.dat", "sprite2.dat", "fonts.dat"},
         [](SAMPLESET* s) {
             PlantMarkedSprite(s, 333, {40, 30, COLOUR_PRICE}, {12, 3, 16, 8, COLOUR_WHITE});
         },
         "sprite2.dat entry 333: picture: a bad event's days-left digit touches a mark of its "
         "icon"},
        {"a card decoration down over the tool shop's note",
         {"Tools.dat", "sprite1.dat"},
         [](SAMPLESET* s) {
             AddSampleSysFont(s);
             // The decoration is 152 rows high and its last row is 313, so it starts at row 162.
             // The note's first ink is on row 314: the two do not overlap, but with no clear row
             // between them they count as touching. The system font is needed to know where that
             // ink begins.
             PlantBoxAnimation(s, "Tools.dat", 43, NewImage(146, 152, 1));
         },
         "Tools.dat entry 43: picture: the card's decoration reaches row 313 of the tool shop, "
         "touching the note below it (its first ink at row 314)"},
        {"a clock hand across the clock's digits", kMiniGame,
         [](SAMPLESET* s) {
             // A solid picture has ink at every pixel, so it is bound to cross the digits whatever
             // shape a real hand has.
             MiniGamePicture(s, MG_SPR_SLOW_HAND) =
                 BuildPcx(NewImage(148, 132, COLOUR_BLACK), SamplePalette());
         },
         "MiniGame.Spr entry 40: picture: a clock hand crosses the clock's digits at (39, 387)"},
        {"a mini-game pack missing", kMiniGame,
         [](SAMPLESET* s) { s->packs.pop_back(); },
         "MiniGame.Dat: missing"},
        {"a mini-game picture past its pool", kMiniGame,
         [](SAMPLESET* s) {
             // Stored uncompressed so that the long run of equal bytes keeps its full length in
             // the file. The entry is 10 bytes below the pool of 0x28000, as in the sprite2.dat
             // case above, and must still be refused.
             FindSamplePack(s, "MiniGame.Spr")->compressed = false;
             MiniGamePicture(s, 100) = std::vector<uint8_t>(0x28000 - 10, 1);
         },
         "MiniGame.Spr entry 100: pool"},
        {"a mini-game animation past its pool", kMiniGame,
         [](SAMPLESET* s) {
             FindSamplePack(s, "MiniGame.Dat")->compressed = false;
             FindSamplePack(s, "MiniGame.Dat")->members[2] = std::vector<uint8_t>(0x4000 - 10, 1);
         },
         "MiniGame.Dat entry 2: pool"},
        {"a mini-game panel not a PCX", kMiniGame,
         [](SAMPLESET* s) {
             // The picture has a size, but the wrong form: a plain image entry where the panel has
             // to be a PCX.
             MiniGamePicture(s, MG_SPR_PANEL) =
                 BuildImageEntry(NewImage(640, 144, 1), IMAGE_ENTRY_PLAIN);
         },
         "MiniGame.Spr entry 64: picture: not pcx"},
        {"a wipe tile too narrow for its grid", kMiniGame,
         [](SAMPLESET* s) {
             MiniGamePicture(s, MG_SPR_TILE) = BuildPcx(NewImage(150, 80, 1), SamplePalette());
         },
         "MiniGame.Spr entry 10: picture: a tile of 150 x 80 leaves"},
        {"a results piece one short", kMiniGame,
         [](SAMPLESET* s) {
             // One column is cut off the right of piece 90. That uncovers column 639, the last of
             // the 640 on the screen, which shows that the rule lays the pieces out and looks for
             // gaps and does not merely count them.
             ChangeMiniGamePicture(s, MG_SPR_RESULT_PIECE + 90, [](const IMAGE8& p) {
                 return CropImage(p, 0, 0, p.width - 1, p.height);
             });
         },
         "MiniGame.Spr entry 180: picture: the results pieces leave (639, "},
        {"a clock frame piece moved", kMiniGame,
         [](SAMPLESET* s) {
             ChangeMiniGamePicture(s, MG_SPR_FRAME_PIECE, [](const IMAGE8& p) {
                 // The new picture is two pixels wider and starts filled with the transparent
                 // colour, so nothing of the piece is lost when it is drawn two pixels to the
                 // right. The pixels are all still there, but they no longer lie over the same
                 // pixels of the panel's frame.
                 IMAGE8 moved = NewImage(p.width + 2, p.height, COLOUR_KEY);
                 DrawImage(&moved, p, 2, 0, true);
                 return moved;
             });
         },
         "MiniGame.Spr entry 162: picture: a frame piece that is not the panel's frame"},
        {"a score digit too wide for its panel", kMiniGame,
         [](SAMPLESET* s) {
             MiniGamePicture(s, MG_SPR_SCORE_DIGIT + 3) =
                 BuildPcx(NewImage(24, 34, 1), SamplePalette());
         },
         "MiniGame.Spr entry 29: picture: a score digit 24 wide"},
        {"a start animation with a data marker", kMiniGame,
         [](SAMPLESET* s) {
             // The game waits for this show to end, and a 111 would end that wait early. On frame
             // 10 of 30 the marker would cut off the last two thirds.
             FindSamplePack(s, "MiniGame.Dat")->members[MG_DAT_START] =
                 MiniGameAnimation(MG_SPR_FIRST_IMAGE, 30, {AnimMarker(10, 111)});
         },
         "MiniGame.Dat entry 0: marker: 111 ends the wait"},
        {"a finish animation that outlasts its wait", kMiniGame,
         [](SAMPLESET* s) {
             FindSamplePack(s, "MiniGame.Dat")->members[MG_DAT_FINISH] =
                 MiniGameAnimation(MG_SPR_FIRST_IMAGE, 500, {});
         },
         "MiniGame.Dat entry 1: animation: 500 frames"},
        {"an animation drawing a PCX", kMiniGame,
         [](SAMPLESET* s) {
             // The panel is a good picture, and right for its own use, but an animation can draw
             // only run-length images. The fault names the image number as well as its form.
             FindSamplePack(s, "MiniGame.Dat")->members[MG_DAT_MARKER] =
                 MiniGameAnimation(MG_SPR_PANEL, 24, {});
         },
         "MiniGame.Dat entry 4: animation: image 64 is no run-length image, a PCX"},
        {"a portrait in the cycling band", kMiniGame,
         [](SAMPLESET* s) {
             // 0xF3 is 243, inside the band 240 to 252 whose colours are cycled, so the portrait
             // would flicker. The picture is otherwise a good PCX.
             MiniGamePicture(s, MG_SPR_PORTRAIT) = BuildPcx(NewImage(72, 72, 0xF3), SamplePalette());
         },
         "MiniGame.Spr entry 153: picture: colour 243 of the cycling band"},
        {"two portraits alike", kMiniGame,
         [](SAMPLESET* s) {
             MiniGamePicture(s, MG_SPR_PORTRAIT + 3) = MiniGamePicture(s, MG_SPR_PORTRAIT);
         },
         "MiniGame.Spr entry 156: picture: the same portrait as entry 153"},
        {"a results face too large for its row",
         {"MiniGame.Spr", "sprite2.dat"},
         [](SAMPLESET* s) {
             // The faces come from sprite2.dat and the rows from the mini-game's pictures, so the
             // rule needs both packs and the fault is put on the face.
             FindSamplePack(s, "sprite2.dat")->members[407] =
                 BuildImageEntry(NewImage(64, 64, 1), IMAGE_ENTRY_KEYED);
         },
         "sprite2.dat entry 407: picture: a face of 64 x 64 does not fit a results row"},
        {"results digits on a row of their own colour",
         {"MiniGame.Spr", "fonts.dat"},
         [](SAMPLESET* s) {
             // The row is built with the size the game expects, so only its colour is wrong: 15 is
             // the colour of the digits drawn on it.
             MiniGamePicture(s, MG_SPR_RESULT_ROW + 2) =
                 BuildPcx(NewImage(MG_RESULT_ROW_WIDTH, MG_RESULT_ROW_HEIGHT, 15), SamplePalette());
         },
         "MiniGame.Spr entry 273: picture: the results' digits do not stand out from the row"},
    };
    // The array lives only for this call, so the rows are copied out. The rule and expected texts
    // are pointers to string literals, which last as long as the program.
    return std::vector<PLANTEDFAULT>(std::begin(kCases), std::end(kCases));
}

// A case's name from its rule: "a counter's no-page cover" is ACountersNoPageCover; a rule named
// alike before it takes its row's number too. Every process of the test program names all the
// cases as it starts, so the names are worked out once.
std::string PlantedFaultName(const ::testing::TestParamInfo<size_t>& info) {
    // A static set by a lambda that runs at the first call. Each name needs the names before it to
    // settle a clash, so all are worked out in one pass and then only looked up; building the
    // whole table again for every name would cost far more.
    static const std::vector<std::string> s_Names = [] {
        std::vector<std::string> names;
        std::set<std::string> seen;
        for (const PLANTEDFAULT& c : PlantedFaults()) {
            const std::string name = RuleCaseName(c.rule);
            // insert() reports false when the name was seen before. At that moment `names` holds
            // one entry for each earlier row, so its size is this row's number: a repeat found in
            // row 12 gets 12 added. gtest needs the names in a suite to be unique.
            const bool taken = !seen.insert(name).second;
            names.push_back(taken ? name + std::to_string(names.size()) : name);
        }
        return names;
    }();
    return s_Names[info.param];
}

// The parameter is a row's number in PlantedFaults(), not the row itself, so a test looks its row
// up when it runs.
class EachPlantedFault : public ::testing::TestWithParam<size_t> {};

TEST_P(EachPlantedFault, IsFound) {
    // Copied and not bound to a reference: the vector is a temporary that ends with this
    // statement, and a reference to one of its rows would be left dangling.
    const PLANTEDFAULT c = PlantedFaults()[GetParam()];
    ExpectPlantedFaultFound(c.packs, c.plant, c.expected, c.rule);
}

// Range leaves out its end, so the parameters are 0 to size - 1, the rows of the table. A row
// added there becomes a test without any change here.
INSTANTIATE_TEST_SUITE_P(SampleSetTest, EachPlantedFault,
                         ::testing::Range<size_t>(0, PlantedFaults().size()), PlantedFaultName);

// The shows the game acts on at their 111 (the exchange, the swirls, the landing, the jinx
// leaving, every trap's build, the buildings rising): each one planted without its marker, and
// each one found; the rows the carries to site 3 wait through, in both sets, with a marker or
// a pause planted; the companions' walking rows without their turn point. One set a pack, all its
// plants at once.
TEST(SampleSetTest, EachShowIsCheckedForTheMarkerItsActWaitsFor) {
    const struct {
        const char* pack;
        std::vector<int> entries;
        // A function and not the bytes themselves; it is called for each entry, so every entry
        // gets an animation built afresh.
        std::function<std::vector<uint8_t>()> planted;
        // The end of the fault's text, shared by all entries of the row. The pack and the entry's
        // number are put before it when it is compared.
        const char* fault;
    } kCases[] = {
        {"Tools.dat",
         {33, 57, 68, 78, 89, 91, 181, 243, 250, 258, 264},
         [] { return TwoFrames(AnimPart(0, 0, 0, 2)); },
         "marker: 111 missing"},
        {"Building.dat",
         {1, 3, 5, 7, 9, 11, 13, 16},
         [] { return TwoFrames(AnimPart(0, 0, 0, 2)); },
         "marker: 111 missing"},
        // Landing (row 7: 131, 396) and departure (row 9: 224, 496, 616) of several characters,
        // in the normal set and the small; then pauses in both rows of both sets.
        {"anime.dat",
         {131, 224, 396, 496, 616},
         [] { return TwoFrames(AnimMarker(0, 111)); },
         "marker: 111 in a row the warps wait through"},
        {"anime.dat",
         {95, 179, 476, 576},
         [] { return TwoFrames(AnimPause(0)); },
         "marker: a pause, and the warp waits for its end"},
        // The companions' walking rows move and turn them as the characters' do: the helper's,
        // the guard dog's, the bodyguard's and the jinx's.
        {"Tools.dat",
         {13, 101, 136, 282},
         [] { return TwoFrames(AnimPart(0, 0, 0, 2)); },
         "marker: 103 missing"},
    };
    for (const auto& c : kCases) {
        SAMPLESET set = SmallSampleSet({c.pack, "sprite1.dat"});
        auto where = [&](int entry) {
            // Gives, for instance, "Building.dat entry 1: marker: 111 missing". The colon straight
            // after the number matters because faults are searched by part of their text: without
            // it, entry 1 would also be found in a fault of entry 11 or 13.
            return std::string(c.pack) + " entry " + std::to_string(entry) + ": " + c.fault;
        };
        // Asked for with the same names as the set above, as the faults depend on which packs are
        // present.
        const std::vector<std::string> before = CleanSampleFaults({c.pack, "sprite1.dat"});
        for (int entry : c.entries) {
            // Checked for each entry, since a fault that was there already would make the search
            // after planting succeed without the plant having done anything.
            EXPECT_FALSE(AnyFaultHas(before, where(entry))) << "found before it was planted";
            FindSamplePack(&set, c.pack)->members[entry] = c.planted();
        }
        // All the entries of the row are planted by now, so a single check covers them. It also
        // shows that one fault does not hide the next: every entry has to be reported by itself.
        std::vector<std::string> after = CheckSampleFiles(LayOutSampleSet(set));
        for (int entry : c.entries)
            EXPECT_TRUE(AnyFaultHas(after, where(entry))) << where(entry);
    }
}

// The planted cases lay out their set reusing the kept files: byte for byte the builder's
// layout, whether a plant changes a compressed member, a nested bank's member, a deeper voice,
// the number of members, or nothing.
TEST(SampleSetTest, APlantedSetIsLaidOutAsTheBuilderLaysItOut) {
    // Chosen for their shapes: bitmaps.dat and sprite2.dat hold plain members, strings.dat holds
    // banks, and voice.dat holds groups of banks. Together they take the reuse through each depth
    // of nesting.
    const std::vector<std::string> names = {"bitmaps.dat", "strings.dat", "voice.dat",
                                            "sprite2.dat"};
    const SAMPLESET kept = SmallSampleSet(names);
    // Stops here if a pack was not found, because the plants below use the result of
    // FindSamplePack without a check.
    ASSERT_EQ(names.size(), kept.packs.size());
    const std::vector<std::function<void(SAMPLESET*)>> plants = {
        [](SAMPLESET*) {},
        [](SAMPLESET* s) {
            // A single bit is flipped, so the member keeps its length. Reuse that compared only
            // sizes would take the old bytes here and fail the test.
            FindSamplePack(s, "bitmaps.dat")->members[3][40] ^= 1;
            FindSamplePack(s, "sprite2.dat")->members.push_back({1, 2, 3});
            SAMPLEPACK* strings = FindSamplePack(s, "strings.dat");
            // One text grows by a byte and one in another bank becomes empty, so the offsets of
            // what follows have to move while the untouched neighbours can still be reused.
            strings->nested[0].members[0].push_back('x');
            strings->nested[1].members[1].clear();
            FindSamplePack(s, "voice.dat")->nested[2].nested[1].members[0][9] ^= 4;
        },
        [](SAMPLESET* s) {
            // The planted packs now have fewer members and fewer banks than the kept ones, so the
            // layout has to follow the planted set's counts.
            FindSamplePack(s, "bitmaps.dat")->members.pop_back();
            FindSamplePack(s, "strings.dat")->nested.pop_back();
        },
    };
    for (size_t i = 0; i < plants.size(); ++i) {
        // A fresh copy for each plant, so that they do not add up and `kept` stays as it was
        // stored, which the reuse relies on. The sets may well be faulty; only their layout is
        // compared here and the checker is not run.
        SAMPLESET planted = kept;
        plants[i](&planted);
        const std::vector<SAMPLEFILE> reused = LayOutPlanted(planted, kept);
        const std::vector<SAMPLEFILE> built = LayOutSampleSet(planted);
        // An assertion and not an expectation, because the loop below reads both lists by the same
        // index.
        ASSERT_EQ(built.size(), reused.size()) << "plant " << i;
        for (size_t f = 0; f < built.size(); ++f)
            EXPECT_TRUE(built[f].name == reused[f].name && built[f].bytes == reused[f].bytes)
                << "plant " << i << ", " << built[f].name;
    }
}

TEST(SampleSetTest, AFaultySetIsNotWritten) {
    // The test asks for a folder below its own that nothing has created yet, so that its absence
    // at the end shows that the writer made nothing.
    std::string dir = MakeTestDir("SampleSetTest.Faulty") + "/data";
    // A copy, as the shared set is constant and other tests use it.
    SAMPLESET set = SharedSampleSet();
    FindSamplePack(&set, "Events.dat")->members.pop_back();
    std::string error;
    EXPECT_FALSE(WriteSampleSet(dir, LayOutSampleSet(set), &error));
    EXPECT_NE(error.find("Events.dat: ids"), std::string::npos) << error;
    struct stat info;
    // stat() gives 0 only when the path exists. The refusal thus has to come before the folder is
    // made, and not after some of the files are written.
    EXPECT_NE(stat(dir.c_str(), &info), 0);
}

// Every pack as start-up opens it: pool and scan flag, nested banks in place.
TEST(SampleSetTest, EveryEntryOpensThroughTheGameCache) {
    // The platform has to be up before the folders are set and the packs opened. The headless
    // backend needs no window or sound device, so the test runs on a machine without them.
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    std::string dir = MakeTestDir("SampleSetTest.Open");
    std::string error;
    ASSERT_TRUE(WriteSampleSet(dir, LayOutSampleSet(SharedSampleSet()), &error)) << error;
    // Both folders point to the written set, which lets the packs below be opened by their bare
    // names as the game does it.
    PlatSetDirs(dir.c_str(), dir.c_str());
    struct {
        const char* name;
        uint32_t pool, flags;
    } const kPacks[] = {
        {"bitmaps.dat", 5120000, RESPACK_FLAG_NO_SCAN},
        {"sprite2.dat", 204800, RESPACK_FLAG_NO_SCAN},
        {"sprite1.dat", 4194304, RESPACK_FLAG_NO_SCAN},
        {"anime.dat", 51200, 0},
        {"interface.dat", 51200, 0},
        {"Tools.dat", 51200, 0},
        {"Building.dat", 51200, 0},
        {"Events.dat", 51200, 0},
        {"fonts.dat", 30720, 0},
        {"sfx.dat", 409600, 0},
        {"MiniGame.Spr", 0x28000, 0},
        {"MiniGame.Dat", 0x4000, 0},
    };
    // The count is checked first, as an empty pack would pass the loop without opening anything.
    // An assertion that fails in here leaves only the lambda, so the packs after it are still
    // tried.
    auto getAll = [](RESPACK* pack, const std::string& name) {
        ASSERT_GT(pack->GetCount(), 0u) << name;
        for (uint32_t i = 0; i < pack->GetCount(); ++i) {
            uint8_t* entry = pack->Get((int)i);
            ASSERT_TRUE(entry) << name << " entry " << i << " error " << pack->GetError();
            // The caller owns what Get returns. Each entry is freed before the next is asked for,
            // so what is tested is that every entry fits its pool alone, not that all fit
            // together.
            MemFree(entry);
        }
    };
    for (const auto& p : kPacks) {
        RESPACK pack;
        ASSERT_TRUE(pack.Open(p.name, p.pool, p.flags)) << p.name;
        getAll(&pack, p.name);
    }
    // This pack holds packs, so it is opened as a plain file and each of its nine banks is
    // attached to a cache of its own. It stays open until all the banks have been read.
    PACKFILE* strings = PackOpen("strings.dat");
    ASSERT_TRUE(strings);
    for (int b = 0; b < 9; ++b) {
        RESPACK bank;
        ASSERT_TRUE(bank.Attach(PackOpenMember(strings, b), 1024, RESPACK_FLAG_NO_SCAN));
        getAll(&bank, "text bank " + std::to_string(b));
    }
    PackClose(strings);
    PACKFILE* voices = PackOpen("voice.dat");
    ASSERT_TRUE(voices);
    for (int g = 0; g < 6; ++g) {
        // A group is itself a pack of banks, so a second level is opened before there is anything
        // to attach. Six groups of four banks make 24 caches, one after the other.
        PACKFILE* group = PackOpenMember(voices, g);
        for (int c = 0; c < 4; ++c) {
            RESPACK bank;
            ASSERT_TRUE(bank.Attach(PackOpenMember(group, c), 307200, RESPACK_FLAG_NO_SCAN));
            getAll(&bank, "voice bank");
        }
        // The banks have gone out of scope by the end of the inner loop, so nothing reads from the
        // group any more when it is closed. The outer file follows only after the last group.
        PackClose(group);
    }
    PackClose(voices);
}
} // namespace
