// Writes the result-file fuzz target's seed corpus with the game's own writer: files of a few
// records, one with a partial record after them, one with a record that is left out.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "game/result_file.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {
void Copy(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string dir = argv[1];
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatSetDirs(dir.c_str(), dir.c_str());
    const uint8_t name[] = "Corpus";
    for (int k = 0; k < 3; ++k) {
        PLAYERRESULT result = {(uint32_t)k * 3,
                               (uint32_t)k,
                               -1234.9f + 50000.0f * (float)k,
                               {0, 7, 12, (uint32_t)k, 99}};
        RESULTRECORD r = MakeResultRecord(result, 100u * (uint32_t)k, name, 6);
        if (k == 2) r.nameLength = 41; // left out of the list
        if (!AppendResultRecord(r)) return 1;
        Copy(dir + "/result.dat", dir + "/records" + std::to_string(k + 1) + ".dat");
    }
    std::ofstream(dir + "/records3.dat", std::ios::binary | std::ios::app) << "partial";
    remove((dir + "/result.dat").c_str());
    return 0;
}
