// The symbol ladder's checker: both packs read in memory as the program lays them out, the
// pictures through the program's own readers and the runners through its animation parser.
#include <map>

#include "engine/anim_entry.h"
#include "tools/picture_decode.h"
#include "tools/sample_mgame06.h"
#include "tools/sample_pack_checks.h"

namespace {
typedef std::vector<std::string> FAULTS;
typedef std::vector<uint8_t> BYTES;

const char* const kSpr = "MGame06.SPR";
const char* const kDat = "MGame06.DAT";

enum : uint32_t { SPR_POOL = 0x28000, DAT_POOL = 0x2000, MISS_LEAST = 8 };

struct PICTUREMEMBER {
    std::string form; // "pcx", "image entry", or empty when it is no picture
    IMAGE8 image;
};

std::vector<PICTUREMEMBER> DecodePictures(const std::vector<BYTES>& members) {
    std::vector<PICTUREMEMBER> out(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        DECODEDPICTURE picture;
        std::string error;
        if (DecodePicture(members[i], &picture, &error))
            out[i].form = picture.form, out[i].image = picture.image;
    }
    return out;
}

// PCX at the ids the game loads, run-length images after them; no colour of the cycling band.
void CheckForms(const std::vector<PICTUREMEMBER>& spr, FAULTS* faults) {
    for (size_t id = 0; id < spr.size(); ++id) {
        const bool pcx = id < MG06_SPR_FIRST_IMAGE;
        if (spr[id].form != (pcx ? "pcx" : "image entry"))
            faults->push_back(PackEntryWhere(kSpr, id) + ": picture: not " +
                              (pcx ? "pcx" : "an image"));
        CheckCycleBand(kSpr, id, spr[id].image, faults);
    }
}

const IMAGE8* Pcx(const std::vector<PICTUREMEMBER>& spr, int id) {
    return id < (int)spr.size() && spr[id].form == "pcx" ? &spr[id].image : nullptr;
}

// Tiles and boxes one row (54) high; two tiles and the box within a lane.
void CheckTiles(const std::vector<PICTUREMEMBER>& spr, FAULTS* faults) {
    for (int seat = 0; seat < 4; ++seat)
        for (int k = 0; k < 3; ++k) {
            const int id = MG06_SPR_HIT_TILE + 3 * seat + k;
            const IMAGE8* p = Pcx(spr, id);
            if (!p) continue;
            const int across = k == 2 ? p->width : 2 * p->width;
            if (p->height != MG06_TILE_HEIGHT)
                faults->push_back(PackEntryWhere(kSpr, id) +
                                  ": tile: " + std::to_string(p->height) + " high, a row is 54");
            if (across > MG06_LANE_WIDTH)
                faults->push_back(PackEntryWhere(kSpr, id) + ": tile: " + std::to_string(across) +
                                  " across, a lane is 159");
        }
}

// Every symbol inside each seat's tiles at (11, 10) and inside its box at (43, 10).
void CheckSymbolsFit(const std::vector<PICTUREMEMBER>& spr, FAULTS* faults) {
    for (int id = MG06_SPR_SYMBOL; id < MG06_SPR_FIRST_IMAGE; ++id) {
        const IMAGE8* symbol = Pcx(spr, id);
        if (!symbol) continue;
        for (int holder = MG06_SPR_HIT_TILE; holder < MG06_SPR_SYMBOL; ++holder) {
            const IMAGE8* p = Pcx(spr, holder);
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
void CheckSymbolsDiffer(const std::vector<PICTUREMEMBER>& spr, FAULTS* faults) {
    for (int form = 0; form < 2; ++form)
        for (int a = 0; a < 16; ++a)
            for (int b = a + 1; b < 16; ++b) {
                const IMAGE8* p = Pcx(spr, MG06_SPR_SYMBOL + 2 * a + form);
                const IMAGE8* q = Pcx(spr, MG06_SPR_SYMBOL + 2 * b + form);
                if (p && q && p->width == q->width && p->height == q->height &&
                    p->pixels == q->pixels)
                    faults->push_back(PackEntryWhere(kSpr, MG06_SPR_SYMBOL + 2 * b + form) +
                                      ": symbol: alike to entry " +
                                      std::to_string(MG06_SPR_SYMBOL + 2 * a + form));
            }
}

// The runners draw run-length images; jumps and misses end within the limit, misses last long
// enough for their flashing to show.
void CheckRunners(const std::vector<BYTES>& dat, const std::vector<PICTUREMEMBER>& spr,
                  FAULTS* faults) {
    for (size_t id = 0; id < dat.size(); ++id) {
        ANIMENTRYINFO info;
        if (!ParseAnimEntry(dat[id].data(), (uint32_t)dat[id].size(), &info)) {
            faults->push_back(PackEntryWhere(kDat, id) + ": animation: not an animation entry");
            continue;
        }
        for (uint32_t i = 0; i < info.imageCount; ++i) {
            const uint32_t image = info.imageIds[i];
            if (image >= spr.size() || spr[image].form != "image entry")
                faults->push_back(PackEntryWhere(kDat, id) + ": animation: image " +
                                  std::to_string(image) + " is no run-length image");
        }
        const bool stand = id >= MG06_DAT_FIRST_STAND && id < MG06_DAT_FIRST_MISS;
        const bool miss = id >= MG06_DAT_FIRST_MISS;
        if (!stand && (info.frameCount > MG06_ACT_LIMIT || info.frameCount == 0 ||
                       (miss && info.frameCount < MISS_LEAST)))
            faults->push_back(PackEntryWhere(kDat, id) +
                              ": animation: " + std::to_string(info.frameCount) + " frames, " +
                              (miss ? "a miss runs 8 to 30" : "a jump ends within 30"));
        FreeAnimEntryInfo(&info);
    }
}
} // namespace

std::vector<std::string> CheckSampleMGame06Files(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    std::map<std::string, const BYTES*> byName;
    for (const SAMPLEFILE& file : files)
        byName[file.name] = &file.bytes;
    for (const char* name : {kSpr, kDat})
        if (!byName.count(name)) faults.push_back(std::string(name) + ": missing");
    std::vector<BYTES> sprBytes, dat;
    if (!byName.count(kSpr) ||
        !ReadCheckedPack(kSpr, *byName[kSpr], SPR_POOL, MG06_SPR_FIRST_IMAGE, &sprBytes, &faults))
        return faults;
    const std::vector<PICTUREMEMBER> spr = DecodePictures(sprBytes);
    CheckForms(spr, &faults);
    CheckTiles(spr, &faults);
    CheckSymbolsFit(spr, &faults);
    CheckSymbolsDiffer(spr, &faults);
    if (byName.count(kDat) &&
        ReadCheckedPack(kDat, *byName[kDat], DAT_POOL, MG06_DAT_COUNT, &dat, &faults))
        CheckRunners(dat, spr, &faults);
    return faults;
}
