// Writes the seed corpus of the saved-game fuzz targets: the fixture library's small saved game
// and its damaged copies, and record tables saved by the table itself.
#include <cstdio>
#include <string>
#include <vector>

#include "board/record_table.h"
#include "engine/le_bytes.h"
#include "engine/memory.h"
#include "tools/save_fixture.h"

namespace {
void Write(const std::string& path, const uint8_t* bytes, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(bytes, 1, size, f);
    fclose(f);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: save_corpus FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<uint8_t> good = MakeSampleSave();
    Write(dir + "/good.sav", good.data(), good.size());
    int n = 0;
    for (const SAVEDAMAGE& d : MakeDamagedSaves(good))
        Write(dir + "/damaged" + std::to_string(n++) + ".sav", d.bytes.data(), d.bytes.size());
    RECORDTABLE table;
    table.Init(200);
    uint8_t record[RECORD_TABLE_RECORD] = {};
    for (uint32_t key : {5u, 7u, 5u}) {
        LePut32(record + 4, key);
        table.Add(record);
    }
    uint8_t* saved = table.Save();
    Write(dir + "/three.tab", saved, LeGet32(saved) + 4);
    Write(dir + "/short.tab", saved, 20);
    MemFree(saved);
    return n ? 0 : 1;
}
