// pelmutto-data list: a pack's members with their stored and decoded sizes.
#include <cstdio>

#include "engine/res_pack.h"
#include "tools/cli/command_table.h"

namespace list_command {
// Prints a table of a pack's members, for the pack file itself or for a pack nested inside it.
// Stored sizes come straight from the opened pack's table, decoded sizes from a RESPACK cache
// attached to the same pack afterwards. Wrong arguments end with 2, a pack that cannot be opened
// or attached with 1.
int Run(const std::vector<std::string>& args) {
    std::vector<int> nested;
    if (args.empty() || args.size() > 2 ||
        (args.size() == 2 && !ParseMemberPath(args[1], &nested))) {
        fprintf(stderr, "list: needs a pack file and optionally a nested pack's member path\n");
        return 2;
    }
    PACKFILE* pack = OpenPackPath(args[0], nested);
    if (!pack) {
        fprintf(stderr, "list: cannot open %s as a pack\n", args[0].c_str());
        return 1;
    }
    uint32_t count = pack->count;
    // The stored sizes are copied out before AttachCache is given the pack, so the listing does
    // not depend on the table after that call.
    std::vector<uint32_t> stored(count);
    for (uint32_t i = 0; i < count; ++i)
        stored[i] = pack->table[i].size;
    RESPACK cache;
    if (!AttachCache(&cache, pack)) {
        fprintf(stderr, "list: cannot read %s\n", args[0].c_str());
        return 1;
    }
    printf("members: %u, %s\n%8s %10s %10s\n", count,
           PackIsCompressed(pack) ? "compressed" : "plain", "member", "stored", "decoded");
    for (uint32_t i = 0; i < count; ++i)
        printf("%8u %10u %10u\n", i, stored[i], cache.GetSize((int)i));
    return 0;
}

COMMANDREGISTRAR s_Register({"list", "PACK [MEMBER/...]",
                             "lists the members of PACK, or of the nested pack at the member "
                             "path (\"2/1\": member 1 of member 2), with stored and decoded sizes",
                             Run});
} // namespace list_command
