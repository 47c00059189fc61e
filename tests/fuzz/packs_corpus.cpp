// Writes the seed corpus of the packs fuzz target with the data builder: plain, headed,
// compressed and nested packs, empty members, and a few damaged ones.
#include <cstdio>
#include <string>

#include "tools/lzw_encoder.h"
#include "tools/pack_writer.h"

namespace {
using BYTES = std::vector<uint8_t>;

// Leaves out the terminating null: "leaf" gives four bytes.
BYTES Text(const char* s) {
    return BYTES(s, s + std::string(s).size());
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: packs_corpus FOLDER\n");
        return 2;
    }
    std::string dir = argv[1];
    BYTES run(300, 'a');
    // The members differ in how they repeat: short text, nothing at all, 300 equal bytes and an
    // alternating pair.
    std::vector<BYTES> members = {Text("alpha"), {}, run, Text("abababababab")};
    BYTES plain = BuildPack(members, {});
    BYTES headed = BuildPack(members, {.header = true});
    BYTES lzw = BuildPack(members, {.compressed = true});
    BYTES nested = BuildPack({plain, lzw, Text("leaf")}, {});
    // Cut only after building, so the bytes that remain are those of the full-length pack.
    BYTES cut = lzw;
    cut.resize(cut.size() - 3);
    BYTES noEnd = BuildPack({BYTES{2, 0, 0, 0, 0x10, 0x41, 0x00}}, {.header = true});
    // The member was stored without asking for compression; this then changes one header byte by
    // hand, 68 past the leading two-byte count. It relies on the header option above, since
    // without it the pack would be too short for index 70.
    noEnd[2 + 68] = 1;
    BYTES empty = BuildPack({}, {});
    struct SEED {
        const char* name;
        // Refers to the packs above, which live until main returns.
        const BYTES& bytes;
    } seeds[] = {{"plain", plain}, {"headed", headed}, {"lzw", lzw},    {"nested", nested},
                 {"cut", cut},     {"noend", noEnd},   {"empty", empty}};
    for (const SEED& s : seeds) {
        if (!WriteBytesFile(dir + "/" + s.name + ".dat", s.bytes)) {
            fprintf(stderr, "packs_corpus: cannot write into %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
