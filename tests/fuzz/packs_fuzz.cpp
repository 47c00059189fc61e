// Fuzz target: arbitrary bytes opened as a pack file, every entry read through RESPACK, and
// every member also tried as a nested pack whose entries are read the same way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {
// Nested packs tried per input, so that one input stays quick.
constexpr uint32_t MAX_NESTED = 64;

std::string s_Dir;

const char* DataDir() {
    std::string& dir = s_Dir;
    if (dir.empty()) {
        dir = MakeFuzzFolder("packs");
        PlatSetDirs(dir.c_str(), (dir + "/home").c_str());
    }
    return dir.c_str();
}

void ReadEvery(RESPACK& cache) {
    for (uint32_t i = 0; i < cache.GetCount(); ++i) {
        uint32_t size = cache.GetSize((int)i);
        uint8_t* entry = cache.Get((int)i);
        if (entry && size) {
            volatile uint8_t last = entry[size - 1]; // the whole copy must be there
            (void)last;
        }
        MemFree(entry);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = std::string(DataDir()) + "/fuzz.dat";
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) abort();
    if (size) fwrite(data, 1, size, f);
    fclose(f);

    RESPACK cache;
    if (cache.Open("fuzz.dat", 4096, 0)) ReadEvery(cache);
    PACKFILE* pack = PackOpen("fuzz.dat");
    for (uint32_t i = 0; pack && i < pack->count && i < MAX_NESTED; ++i) {
        RESPACK nested;
        if (nested.Attach(PackOpenMember(pack, (int)i), 1024, 0)) ReadEvery(nested);
    }
    PackClose(pack);
    return 0;
}
