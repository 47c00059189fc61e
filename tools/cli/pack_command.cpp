// pelmutto-data pack: builds a pack from a folder of files.
#include <cstdio>

#include "tools/cli/command_table.h"
#include "tools/pack_folder.h"

namespace pack_command {
// Builds a pack from a folder and writes it to one file. Options may stand anywhere among the
// arguments; what remains must be the folder and then the output file. The pack is completed in
// memory before the output is touched, so a failed build leaves an existing output file as it was.
int Run(const std::vector<std::string>& args) {
    PACKOPTIONS options;
    std::vector<std::string> paths;
    for (const std::string& a : args) {
        if (a == "--header")
            options.header = true;
        else if (a == "--lzw")
            options.compressed = true;
        else if (!a.empty() && a[0] == '-') {
            // Stopping here keeps a mistyped option from being taken for a path. An empty argument
            // has no first character to test and is counted as a path.
            fprintf(stderr, "pack: unknown option %s\n", a.c_str());
            return 2;
        } else
            paths.push_back(a);
    }
    if (paths.size() != 2) {
        fprintf(stderr, "pack: needs a folder and an output file\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!BuildPackFromFolder(paths[0], options, &bytes, &error)) {
        fprintf(stderr, "pack: %s\n", error.c_str());
        return 1;
    }
    if (!WriteBytesFile(paths[1], bytes)) {
        fprintf(stderr, "pack: cannot write %s\n", paths[1].c_str());
        return 1;
    }
    return 0;
}

COMMANDREGISTRAR s_Register({"pack", "[--header] [--lzw] FOLDER OUT",
                             "writes the files of FOLDER (name order; subfolders as nested "
                             "packs) as a pack; --lzw compresses the packs without subfolders",
                             Run});
} // namespace pack_command
