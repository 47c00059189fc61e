// pelmutto-data extract: writes one member, nested ones included, decoded, to a file.
#include <cstdio>

#include "engine/memory.h"
#include "engine/res_pack.h"
#include "tools/cli/command_table.h"
#include "tools/pack_writer.h"

namespace extract_command {
// Splits the member path into the packs to go through and the member to write, then reads that
// member through a cache and saves its bytes. For "2/1" the last index, 1, is taken off and member
// 2 is opened as a pack; for a plain "5" nothing remains and the outer pack itself is read. Wrong
// arguments return 2, and failures in opening, reading or writing return 1. The member's buffer is
// freed before the write result is tested, so both outcomes release it.
int Run(const std::vector<std::string>& args) {
    std::vector<int> path;
    if (args.size() != 3 || !ParseMemberPath(args[1], &path)) {
        fprintf(stderr, "extract: needs a pack file, a member path and an output file\n");
        return 2;
    }
    int member = path.back();
    path.pop_back();
    PACKFILE* pack = OpenPackPath(args[0], path);
    RESPACK cache;
    if (!pack || !AttachCache(&cache, pack)) {
        fprintf(stderr, "extract: cannot open %s as a pack\n", args[0].c_str());
        return 1;
    }
    uint32_t size = cache.GetSize(member);
    uint8_t* bytes = cache.Get(member);
    if (!bytes) {
        fprintf(stderr, "extract: member %s cannot be read (error 0x%X)\n", args[1].c_str(),
                cache.GetError());
        return 1;
    }
    bool ok = WriteBytesFile(args[2], std::vector<uint8_t>(bytes, bytes + size));
    MemFree(bytes);
    if (!ok) {
        fprintf(stderr, "extract: cannot write %s\n", args[2].c_str());
        return 1;
    }
    return 0;
}

COMMANDREGISTRAR s_Register({"extract", "PACK MEMBER[/MEMBER...] OUT",
                             "writes the member at the path (\"2/1\": member 1 of the nested "
                             "pack in member 2) decoded to OUT",
                             Run});
} // namespace extract_command
