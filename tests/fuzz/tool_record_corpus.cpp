// Writes the seed corpus of the tool-record fuzz target with the tools' own writer: a saved
// tool of every id, one without a user, and one cut short; the kinds that keep squares and
// directions (the road objects, tool 14's companion, tool 24's clones) with some kept; tool 12
// with its good outcome and the two structures standing on a lot.
#include <cstdio>
#include <string>

#include "engine/memory.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"

namespace {
void Write(const std::string& path, const uint8_t* bytes, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(bytes, 1, size, f);
    fclose(f);
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 1;
    std::string dir = argv[1];
    PLAYER* user = new PLAYER(CONTROL_HUMAN, 0);
    g_Players[0] = user;
    for (int32_t id = 0; id < TOOL_KIND_COUNT; ++id) {
        TOOLOBJ* tool = CreateTool(id);
        if (id % 2) tool->SetUser(user);
        uint8_t* bytes = tool->Save();
        size_t size = id == 5 ? TOOL_RECORD_SIZE / 2 : TOOL_RECORD_SIZE;
        Write(dir + "/tool" + std::to_string(id) + ".rec", bytes, size);
        MemFree(bytes);
        tool->DeletingDtor(1);
    }
    // Squares and directions as those kinds keep them: x, y in the data words and the direction
    // as the value; tool 24 three squares (x, y, 0) from offset 28 and three facings from 68.
    for (int32_t id : {6, 14, 24, 37}) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(user);
        uint8_t* bytes = tool->Save();
        SetLE32(bytes + 16, 5);
        SetLE32(bytes + 20, 8);
        SetLE32(bytes + 64, 3);
        for (uint32_t i = 0; i < 3; ++i) {
            SetLE32(bytes + 28 + 12 * i, 4 - i);
            SetLE32(bytes + 32 + 12 * i, 8);
            SetLE32(bytes + 68 + 4 * i, 3);
        }
        Write(dir + "/kept" + std::to_string(id) + ".rec", bytes, TOOL_RECORD_SIZE);
        MemFree(bytes);
        tool->DeletingDtor(1);
    }
    // The outcome and the structures' lot and facing as their uses leave them.
    struct SEED {
        int32_t id;
        uint8_t data[8];
        int32_t value;
        uint32_t flagWord;
    } seeds[] = {{12, {}, 0, 0x80000008u},
                 {40, {3, 0, 0, 0, 4, 0, 0, 0}, 2, 0x80000000u},
                 {41, {5, 0, 0, 0, 1, 0, 0, 0}, 0, 0x80000000u}};
    for (const SEED& seed : seeds) {
        TOOLRECORD r = {};
        r.id = seed.id;
        r.userSeat = 0;
        r.targetSeat = 0;
        r.uses = seed.id == 12 ? 8 : TOOL_USES_UNLIMITED;
        for (int i = 0; i < 8; ++i)
            r.data[i] = seed.data[i];
        r.value = seed.value;
        r.flagWord = seed.flagWord;
        uint8_t bytes[TOOL_RECORD_SIZE];
        WriteToolRecord(&r, bytes);
        Write(dir + "/used" + std::to_string(seed.id) + ".rec", bytes, sizeof bytes);
    }
    g_Players[0] = nullptr;
    delete user;
    return 0;
}
