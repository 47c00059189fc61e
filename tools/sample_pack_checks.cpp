// The checks every mini-game pack gets: the pack read, its pool, its entries decoded, and no
// colour of the cycling band in its pictures.
#include "tools/sample_pack_checks.h"

#include "tools/check_readers.h"
#include "tools/sample_palette.h"

std::string PackEntryWhere(const char* pack, size_t id) {
    return std::string(pack) + " entry " + std::to_string(id);
}

bool ReadCheckedPack(const char* name, const std::vector<uint8_t>& file, uint32_t pool,
                     size_t count, std::vector<std::vector<uint8_t>>* members,
                     std::vector<std::string>* faults) {
    PACKVIEW view;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &view)) {
        faults->push_back(std::string(name) + ": not a pack");
        return false;
    }
    if (view.members.size() < count)
        faults->push_back(std::string(name) + ": ids: " + std::to_string(view.members.size()) +
                          " entries, the game names ids up to " + std::to_string(count - 1));
    uint32_t largest = 0;
    for (const auto& m : view.members)
        largest = m.second > largest ? m.second : largest;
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
    for (uint8_t c : image.pixels)
        if (c >= 208 && c <= COLOUR_CYCLE_LAST) {
            faults->push_back(PackEntryWhere(pack, id) + ": picture: colour " + std::to_string(c) +
                              " of the cycling band 208..252");
            return;
        }
}
