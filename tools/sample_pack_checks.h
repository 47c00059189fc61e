// What the checkers of the mini-games' packs share: a pack read in memory as the program lays it
// out, its entries within the pool the game reads it through and decoded, and the rule that no
// picture uses a colour of the cycling band.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/image_writer.h"

// "PACK entry ID", the start of a fault line.
std::string PackEntryWhere(const char* pack, size_t id);
// The decoded entries of `file`; false when it is no pack. Fewer than `count` entries, an entry
// that does not fit the pool (which grows to twice the largest entry when that is larger, each
// entry leaving its 24 bytes of bookkeeping) and one that does not decode are faults.
bool ReadCheckedPack(const char* name, const std::vector<uint8_t>& file, uint32_t pool,
                     size_t count, std::vector<std::vector<uint8_t>>* members,
                     std::vector<std::string>* faults);
// A fault for the first colour of the cycling band 208..252 in the picture, if any.
void CheckCycleBand(const char* pack, size_t id, const IMAGE8& image,
                    std::vector<std::string>* faults);
