// The checks every mini-game pack gets: the pack read, its pool, its entries decoded, and no
// colour of the cycling band in its pictures.
#include "tools/sample_pack_checks.h"

#include <map>

#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_palette.h"

// Reads mini-game packs in memory and gathers every problem as a text line in a caller's fault
// list, so that one run reports many faults instead of stopping at the first. ReadGamePackFiles
// finds the two packs by name and passes each through ReadCheckedPack; the picture members then go
// through DecodePackPictures. The form and animation checks work on those results, so pictures
// have to be decoded before animations can be checked against them. Throughout, a vector index is
// the entry's id, and failed entries keep their slot.
std::string PackEntryWhere(const char* pack, size_t id) {
    return std::string(pack) + " entry " + std::to_string(id);
}

std::string PackPictureWhere(const char* pack, int id) {
    return std::string(pack) + " entry " + std::to_string(id) + ": picture: ";
}

// True means only that the file parsed as a pack: short counts, oversized entries and failed
// decodes add faults but still return true, so callers must look at the fault list too.
bool ReadCheckedPack(const char* name, const std::vector<uint8_t>& file, uint32_t pool,
                     size_t count, std::vector<std::vector<uint8_t>>* members,
                     std::vector<std::string>* faults) {
    PACKVIEW view;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &view)) {
        faults->push_back(std::string(name) + ": not a pack");
        return false;
    }
    // Being below `count` means `count` is at least 1, so `count - 1` in the message cannot wrap.
    if (view.members.size() < count)
        faults->push_back(std::string(name) + ": ids: " + std::to_string(view.members.size()) +
                          " entries, the game names ids up to " + std::to_string(count - 1));
    uint32_t largest = 0;
    for (const auto& m : view.members)
        largest = m.second > largest ? m.second : largest;
    // With a pool of 1000, an entry of 990 leaves it at 1000 and is a fault, since 990 + 24 is
    // 1014; an entry of 1001 raises it to 2014 and fits.
    if (largest > pool) pool = 2 * largest + 12;
    members->resize(view.members.size());
    for (size_t i = 0; i < view.members.size(); ++i) {
        if (view.members[i].second + 24 > pool)
            faults->push_back(PackEntryWhere(name, i) + ": pool: stored size " +
                              std::to_string(view.members[i].second) + " does not fit the pool");
        if (!DecodeMember(view.members[i], view.compressed, &(*members)[i]))
            faults->push_back(PackEntryWhere(name, i) + ": does not decode");
    }
    return true;
}

void CheckCycleBand(const char* pack, size_t id, const IMAGE8& image,
                    std::vector<std::string>* faults) {
    // Indexes 253 and 254 and the key colour 255 lie above the band and pass.
    for (uint8_t c : image.pixels)
        if (c >= 208 && c <= COLOUR_CYCLE_LAST) {
            faults->push_back(PackEntryWhere(pack, id) + ": picture: colour " + std::to_string(c) +
                              " of the cycling band 208..252");
            // One line a picture is enough; a filled area would otherwise give one for each pixel.
            return;
        }
}

std::vector<PACKPICTURE> DecodePackPictures(const std::vector<std::vector<uint8_t>>& members) {
    std::vector<PACKPICTURE> out(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        DECODEDPICTURE picture;
        std::string error;
        // The error text is dropped here; the slot's empty form later matches neither expected
        // form, so CheckPictureForms reports it.
        if (DecodePicture(members[i], &picture, &error))
            out[i].form = picture.form, out[i].image = picture.image;
    }
    return out;
}

// The pointer leads into `pictures` and holds only while that vector lives unchanged.
const IMAGE8* PackPcx(const std::vector<PACKPICTURE>& pictures, int id) {
    return id >= 0 && id < (int)pictures.size() && pictures[id].form == "pcx" ? &pictures[id].image
                                                                              : nullptr;
}

void CheckPictureForms(const char* pack, const std::vector<PACKPICTURE>& pictures,
                       const std::function<bool(size_t id)>& isPcx,
                       std::vector<std::string>* faults) {
    for (size_t id = 0; id < pictures.size(); ++id) {
        const bool pcx = isPcx(id);
        if (pictures[id].form != (pcx ? "pcx" : "image entry"))
            faults->push_back(PackEntryWhere(pack, id) + ": picture: not " +
                              (pcx ? "pcx" : "an image"));
        CheckCycleBand(pack, id, pictures[id].image, faults);
    }
}

void CheckPackAnimations(const char* pack, const std::vector<std::vector<uint8_t>>& dat,
                         const std::vector<PACKPICTURE>& pictures,
                         const std::function<void(size_t id, const ANIMENTRYINFO& info)>& rules,
                         std::vector<std::string>* faults) {
    for (size_t id = 0; id < dat.size(); ++id) {
        ANIMENTRYINFO info;
        if (!ParseAnimEntry(dat[id].data(), (uint32_t)dat[id].size(), &info)) {
            faults->push_back(PackEntryWhere(pack, id) + ": animation: not an animation entry");
            // Nothing was parsed, so `rules` is not called for this entry.
            continue;
        }
        for (uint32_t i = 0; i < info.imageCount; ++i) {
            const uint32_t image = info.imageIds[i];
            // The bound is tested first, as the id comes from the file and would index past the
            // end.
            if (image >= pictures.size() || pictures[image].form != "image entry")
                faults->push_back(PackEntryWhere(pack, id) + ": animation: image " +
                                  std::to_string(image) + " is no run-length image");
        }
        // Runs even after an image fault, so `rules` must not index pictures by these ids
        // unchecked, nor keep pointers from `info`, which is freed next.
        rules(id, info);
        FreeAnimEntryInfo(&info);
    }
}

GAMEPACKFILES ReadGamePackFiles(const std::vector<SAMPLEFILE>& files, const char* sprName,
                                uint32_t sprPool, size_t sprCount, const char* datName,
                                uint32_t datPool, size_t datCount,
                                std::vector<std::string>* faults) {
    std::map<std::string, const std::vector<uint8_t>*> byName;
    // Points at the caller's bytes without copying; of two files with one name the later wins.
    for (const SAMPLEFILE& file : files)
        byName[file.name] = &file.bytes;
    for (const char* name : {sprName, datName})
        if (!byName.count(name)) faults->push_back(std::string(name) + ": missing");
    GAMEPACKFILES packs;
    std::vector<std::vector<uint8_t>> sprMembers;
    // The count test must come first: operator[] on a missing name would insert a null pointer,
    // which is then dereferenced.
    packs.picturesRead =
        byName.count(sprName) &&
        ReadCheckedPack(sprName, *byName[sprName], sprPool, sprCount, &sprMembers, faults);
    // Without pictures the animation pack is left unread and `animationsRead` stays false, though
    // its absence has been reported above.
    if (!packs.picturesRead) return packs;
    packs.pictures = DecodePackPictures(sprMembers);
    packs.animationsRead =
        byName.count(datName) &&
        ReadCheckedPack(datName, *byName[datName], datPool, datCount, &packs.animations, faults);
    return packs;
}
