// Writes the seed corpus of the saved-game fuzz targets: the fixture library's small saved game
// with its damaged copies and the copies a load plays on from, the same of each saved game named
// after the folder (the soak's ring files), and record tables saved by the table itself.
#include <cstdio>
#include <string>
#include <vector>

#include "board/record_table.h"
#include "engine/memory.h"
#include "platform/little_endian.h"
#include "tools/save_fixture.h"

namespace {
void Write(const std::string& path, const uint8_t* bytes, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(bytes, 1, size, f);
    fclose(f);
}

std::vector<uint8_t> ReadFile(const char* path) {
    std::vector<uint8_t> bytes;
    FILE* f = fopen(path, "rb");
    if (!f) return bytes;
    for (int c; (c = fgetc(f)) != EOF;)
        bytes.push_back((uint8_t)c);
    fclose(f);
    return bytes;
}

// The copies as `name`-`kind`N.sav.
void WriteCopies(const std::string& dir, const std::string& name, const char* kind,
                 const std::vector<SAVEDAMAGE>& copies) {
    int n = 0;
    for (const SAVEDAMAGE& d : copies)
        Write(dir + "/" + name + "-" + kind + std::to_string(n++) + ".sav", d.bytes.data(),
              d.bytes.size());
}

// The save as `name`.sav, its damaged copies, and the copies a load takes and plays on from
// (states the game writes, values at their bounds); how many damaged copies.
int WriteWithDamage(const std::string& dir, const std::string& name,
                    const std::vector<uint8_t>& save) {
    Write(dir + "/" + name + ".sav", save.data(), save.size());
    const std::vector<SAVEDAMAGE> damaged = MakeDamagedSaves(save);
    WriteCopies(dir, name, "damaged", damaged);
    WriteCopies(dir, name, "writable", MakeWritableSaves(save));
    WriteCopies(dir, name, "bound", MakeBoundSaves(save));
    return (int)damaged.size();
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: save_corpus FOLDER [SAVE...]\n");
        return 2;
    }
    const std::string dir = argv[1];
    int n = WriteWithDamage(dir, "good", MakeSampleSave());
    for (int i = 2; i < argc; ++i)
        if (WriteWithDamage(dir, "save" + std::to_string(i - 1), ReadFile(argv[i])) == 0)
            fprintf(stderr, "save_corpus: %s does not read as a saved game\n", argv[i]);
    RECORDTABLE table;
    table.Init(200);
    uint8_t record[RECORD_TABLE_RECORD] = {};
    for (uint32_t key : {5u, 7u, 5u}) {
        SetLE32(record + 4, key);
        table.Add(record);
    }
    uint8_t* saved = table.Save();
    Write(dir + "/three.tab", saved, GetLE32(saved) + 4);
    Write(dir + "/short.tab", saved, 20);
    MemFree(saved);
    return n ? 0 : 1;
}
