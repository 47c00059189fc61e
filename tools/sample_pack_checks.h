// What the checkers of the mini-games' packs share: a pack read in memory as the program lays it
// out, its entries within the pool the game reads it through and decoded, and the rule that no
// picture uses a colour of the cycling band.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim_entry.h"
#include "tools/image_writer.h"
#include "tools/sample_set.h"

// "PACK entry ID", the start of a fault line.
std::string PackEntryWhere(const char* pack, size_t id);
// "PACK entry ID: picture: ", the start of a fault line about a picture.
std::string PackPictureWhere(const char* pack, int id);
// The decoded entries of `file`; false when it is no pack. Fewer than `count` entries, an entry
// that does not fit the pool (which grows to twice the largest entry when that is larger, each
// entry leaving its 24 bytes of bookkeeping) and one that does not decode are faults.
bool ReadCheckedPack(const char* name, const std::vector<uint8_t>& file, uint32_t pool,
                     size_t count, std::vector<std::vector<uint8_t>>* members,
                     std::vector<std::string>* faults);
// A fault for the first colour of the cycling band 208..252 in the picture, if any.
void CheckCycleBand(const char* pack, size_t id, const IMAGE8& image,
                    std::vector<std::string>* faults);

// A pack member read as a picture: its form ("pcx", "image entry"; empty when it is none).
struct PACKPICTURE {
    std::string form;
    IMAGE8 image;
};
std::vector<PACKPICTURE> DecodePackPictures(const std::vector<std::vector<uint8_t>>& members);
// The PCX picture at `id`, or null.
const IMAGE8* PackPcx(const std::vector<PACKPICTURE>& pictures, int id);
// PCX at the ids `isPcx` names and run-length images elsewhere, no colour of the cycling band.
void CheckPictureForms(const char* pack, const std::vector<PACKPICTURE>& pictures,
                       const std::function<bool(size_t id)>& isPcx,
                       std::vector<std::string>* faults);
// Every member of `dat` an animation entry whose images are run-length images of `pictures`;
// each parsed entry then goes through the game's own `rules`.
void CheckPackAnimations(const char* pack, const std::vector<std::vector<uint8_t>>& dat,
                         const std::vector<PACKPICTURE>& pictures,
                         const std::function<void(size_t id, const ANIMENTRYINFO& info)>& rules,
                         std::vector<std::string>* faults);

// A game's picture pack and animation pack as the checkers read them from the laid-out set.
struct GAMEPACKFILES {
    bool picturesRead = false; // false: the picture pack is missing or no pack
    bool animationsRead = false;
    std::vector<PACKPICTURE> pictures;
    std::vector<std::vector<uint8_t>> animations;
};
// Both packs of a game read and checked as ReadCheckedPack does (`sprCount` and `datCount`
// entries at least), a line "NAME: missing" for a pack that is not in `files`.
GAMEPACKFILES ReadGamePackFiles(const std::vector<SAMPLEFILE>& files, const char* sprName,
                                uint32_t sprPool, size_t sprCount, const char* datName,
                                uint32_t datPool, size_t datCount,
                                std::vector<std::string>* faults);
