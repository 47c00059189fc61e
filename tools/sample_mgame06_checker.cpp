// The symbol ladder's checker: both packs read in memory as the program lays them out, the
// pictures through the program's own readers and the runners through its animation parser.
#include "engine/game_counts.h"
#include "minigames/mg06_lane.h"
#include "tools/sample_mgame06.h"
#include "tools/sample_pack_checks.h"

namespace sample_mgame06_checker {
typedef std::vector<std::string> FAULTS;

const char* const kSpr = "MGame06.SPR";
const char* const kDat = "MGame06.DAT";

enum : uint32_t { SPR_POOL = 0x28000, DAT_POOL = 0x2000, MISS_LEAST = 8 };

// Tiles and boxes one row (54) high; two tiles and the box within a lane.
void CheckTiles(const std::vector<PACKPICTURE>& spr, FAULTS* faults) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        for (int k = 0; k < 3; ++k) {
            const int id = MG06_SPR_HIT_TILE + 3 * seat + k;
            const IMAGE8* p = PackPcx(spr, id);
            if (!p) continue;
            const int across = k == 2 ? p->width : 2 * p->width;
            if (p->height != MG06_TILE_HEIGHT)
                faults->push_back(PackEntryWhere(kSpr, id) +
                                  ": tile: " + std::to_string(p->height) + " high, a row is 54");
            if (across > MG06_LANE_STEP)
                faults->push_back(PackEntryWhere(kSpr, id) + ": tile: " + std::to_string(across) +
                                  " across, a lane is 159");
        }
}

// Each seat's lane as the game draws it from x 18 + 159 seat: its right tile, at the plain
// tile's width, and its question box end within the screen.
void CheckLanesOnScreen(const std::vector<PACKPICTURE>& spr, FAULTS* faults) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const int x = MG06_LANE_X + MG06_LANE_STEP * seat;
        const IMAGE8* hit = PackPcx(spr, MG06_SPR_HIT_TILE + 3 * seat);
        const IMAGE8* tile = PackPcx(spr, MG06_SPR_TILE + 3 * seat);
        const IMAGE8* box = PackPcx(spr, MG06_SPR_BOX + 3 * seat);
        const std::string lane = ": lane " + std::to_string(seat + 1) + " runs off the screen: ";
        if (hit && tile && x + tile->width + hit->width > MG06_SCREEN_WIDTH)
            faults->push_back(PackEntryWhere(kSpr, MG06_SPR_TILE + 3 * seat) + lane +
                              "its tiles end at x " + std::to_string(x + tile->width + hit->width));
        if (box && x + box->width > MG06_SCREEN_WIDTH)
            faults->push_back(PackEntryWhere(kSpr, MG06_SPR_BOX + 3 * seat) + lane +
                              "its question box ends at x " + std::to_string(x + box->width));
    }
}

// Every symbol inside each seat's tiles at (11, 10) and inside its box at (43, 10).
void CheckSymbolsFit(const std::vector<PACKPICTURE>& spr, FAULTS* faults) {
    for (int id = MG06_SPR_SYMBOL; id < MG06_SPR_FIRST_IMAGE; ++id) {
        const IMAGE8* symbol = PackPcx(spr, id);
        if (!symbol) continue;
        for (int holder = MG06_SPR_HIT_TILE; holder < MG06_SPR_SYMBOL; ++holder) {
            const IMAGE8* p = PackPcx(spr, holder);
            const bool box = (holder - MG06_SPR_HIT_TILE) % 3 == 2;
            const int dx = box ? MG06_BOX_SYMBOL_DX : MG06_TILE_SYMBOL_DX;
            const int dy = box ? MG06_BOX_SYMBOL_DY : MG06_TILE_SYMBOL_DY;
            if (!p || (dx + symbol->width <= p->width && dy + symbol->height <= p->height))
                continue;
            faults->push_back(
                PackEntryWhere(kSpr, id) + ": symbol: " + std::to_string(symbol->width) + " x " +
                std::to_string(symbol->height) + " does not fit entry " + std::to_string(holder));
            break;
        }
    }
}

// Sixteen symbols told apart in the hit form and in the plain form.
void CheckSymbolsDiffer(const std::vector<PACKPICTURE>& spr, FAULTS* faults) {
    for (int form = 0; form < 2; ++form)
        for (int a = 0; a < 16; ++a)
            for (int b = a + 1; b < 16; ++b) {
                const IMAGE8* p = PackPcx(spr, MG06_SPR_SYMBOL + 2 * a + form);
                const IMAGE8* q = PackPcx(spr, MG06_SPR_SYMBOL + 2 * b + form);
                if (p && q && p->width == q->width && p->height == q->height &&
                    p->pixels == q->pixels)
                    faults->push_back(PackEntryWhere(kSpr, MG06_SPR_SYMBOL + 2 * b + form) +
                                      ": symbol: alike to entry " +
                                      std::to_string(MG06_SPR_SYMBOL + 2 * a + form));
            }
}

// The runners' own rules: jumps and misses end within the limit, misses last long enough for
// their flashing to show.
void CheckRunner(size_t id, const ANIMENTRYINFO& info, FAULTS* faults) {
    const bool stand = id >= MG06_DAT_FIRST_STAND && id < MG06_DAT_FIRST_MISS;
    const bool miss = id >= MG06_DAT_FIRST_MISS;
    if (!stand && (info.frameCount > MG06_ACT_LIMIT || info.frameCount == 0 ||
                   (miss && info.frameCount < MISS_LEAST)))
        faults->push_back(PackEntryWhere(kDat, id) +
                          ": animation: " + std::to_string(info.frameCount) + " frames, " +
                          (miss ? "a miss runs 8 to 30" : "a jump ends within 30"));
}
} // namespace sample_mgame06_checker

std::vector<std::string> CheckSampleMGame06Files(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_mgame06_checker;
    FAULTS faults;
    const GAMEPACKFILES packs = ReadGamePackFiles(files, kSpr, SPR_POOL, MG06_SPR_FIRST_IMAGE, kDat,
                                                  DAT_POOL, MG06_DAT_COUNT, &faults);
    if (!packs.picturesRead) return faults;
    const std::vector<PACKPICTURE>& spr = packs.pictures;
    CheckPictureForms(
        kSpr, spr, [](size_t id) { return id < MG06_SPR_FIRST_IMAGE; }, &faults);
    CheckTiles(spr, &faults);
    CheckLanesOnScreen(spr, &faults);
    CheckSymbolsFit(spr, &faults);
    CheckSymbolsDiffer(spr, &faults);
    if (packs.animationsRead)
        CheckPackAnimations(
            kDat, packs.animations, spr,
            [&faults](size_t id, const ANIMENTRYINFO& info) { CheckRunner(id, info, &faults); },
            &faults);
    return faults;
}
