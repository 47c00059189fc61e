// Writes the seed corpus of the tool-record fuzz target with the tools' own writer: a saved
// tool of every id, one without a user, and one cut short.
#include <cstdio>
#include <string>

#include "engine/memory.h"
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
    g_Players[0] = nullptr;
    delete user;
    return 0;
}
