// Packs from folders, read with std::filesystem; hidden files are left out.
#include "tools/pack_folder.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

bool BuildPackFromFolder(const std::string& folder, const PACKOPTIONS& options,
                         std::vector<uint8_t>* out, std::string* error) {
    std::error_code ec;
    std::vector<fs::path> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        std::string name = e.path().filename().string();
        if (!name.empty() && name[0] != '.') names.push_back(e.path());
    }
    // A folder that cannot be opened gives an empty loop with `ec` set, so the test comes after
    // it.
    if (ec) {
        *error = "cannot read folder " + folder + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified, while a member's number is its place here. Names compare as
    // text, so "10.pcx" comes before "2.pcx".
    std::sort(names.begin(), names.end());
    std::vector<std::vector<uint8_t>> members(names.size());
    bool nested = false;
    for (size_t i = 0; i < names.size(); ++i) {
        if (fs::is_directory(names[i], ec)) {
            nested = true;
            // The caller's options go down, not `own`, so a subfolder without folders inside is
            // still compressed when its parent stays plain.
            if (!BuildPackFromFolder(names[i].string(), options, &members[i], error)) return false;
        } else if (!ReadBytesFile(names[i].string(), &members[i])) {
            *error = "cannot read " + names[i].string();
            return false;
        }
    }
    PACKOPTIONS own = options;
    if (nested) own.compressed = false;
    *out = BuildPack(members, own);
    // An empty folder still yields a pack with a header, so no bytes at all means BuildPack
    // refused.
    if (out->empty()) {
        *error = folder + ": too many members (at most 32767) or more than 4 GB";
        return false;
    }
    return true;
}
