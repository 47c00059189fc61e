// The command table and the helpers that the pack-reading commands share.
#include "tools/cli/command_table.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "platform/files.h"

// Keeps the sorted list of commands and gives them shared ways to read arguments and open packs.
// Registrars insert into the list while static objects are being built, in no fixed order between
// source files; the list is therefore a local static, made on first use.
std::vector<DATACOMMAND>& DataCommands() {
    static std::vector<DATACOMMAND> commands;
    return commands;
}

COMMANDREGISTRAR::COMMANDREGISTRAR(const DATACOMMAND& command) {
    auto& commands = DataCommands();
    // Compares the names as text, since comparing the pointers would order them by address.
    auto at = std::lower_bound(
        commands.begin(), commands.end(), command,
        [](const DATACOMMAND& a, const DATACOMMAND& b) { return std::string(a.name) < b.name; });
    commands.insert(at, command);
}

bool ParseMemberPath(const std::string& text, std::vector<int>* indexes) {
    indexes->clear();
    size_t at = 0;
    // The bound includes the end of the text, so "2/" yields an empty last part and is refused, as
    // is an empty text.
    while (at <= text.size()) {
        size_t slash = text.find('/', at);
        std::string part = text.substr(at, slash == std::string::npos ? slash : slash - at);
        // Five digits at most keeps the value at 99999 or below, well within stoi's range.
        if (part.empty() || part.size() > 5 ||
            part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        indexes->push_back(std::stoi(part));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    return !indexes->empty();
}

PACKFILE* OpenPackPath(const std::string& path, const std::vector<int>& nested) {
    // The engine reads packs from the data directory: point it at the file's folder.
    std::filesystem::path file(path);
    std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    std::string name = file.filename().string();
    PlatSetDirs(folder.c_str(), nullptr);
    PACKFILE* pack = PackOpen(name.c_str());
    for (int index : nested) {
        if (!pack) break;
        PACKFILE* member = PackOpenMember(pack, index);
        if (!member) fprintf(stderr, "member %d of %s is not a pack\n", index, path.c_str());
        // Each outer pack is closed once its member has been tried, so only the innermost is left
        // for the caller to close. A failed member makes the result null.
        PackClose(pack);
        pack = member;
    }
    return pack;
}

bool AttachCache(RESPACK* cache, PACKFILE* pack) {
    uint32_t largest = 0;
    for (uint32_t i = 0; i < pack->count; ++i)
        largest = std::max(largest, pack->table[i].size);
    // Worked out in 64 bits so that adding the headers cannot wrap; a largest size of 0xFFFFFFFF
    // ends up at the 0x7FFFFFFF cap.
    uint64_t pool = std::max<uint64_t>((uint64_t)largest + 2 * RESPACK_BLOCK_HEADER, 4096);
    return cache->Attach(pack, (uint32_t)std::min<uint64_t>(pool, 0x7FFFFFFF),
                         RESPACK_FLAG_NO_SCAN) == 1;
}

std::vector<std::string> TakeOption(const std::vector<std::string>& all, const std::string& option,
                                    std::string* value) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < all.size(); ++i) {
        // An option standing last, with no value after it, stays among the other arguments. When
        // it is given twice, the later value wins.
        if (all[i] == option && i + 1 < all.size())
            *value = all[++i];
        else
            rest.push_back(all[i]);
    }
    return rest;
}
