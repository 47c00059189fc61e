// A person's seat handed to the computer with F11 in the middle of its turn, before its walk
// passes a tool shop: the computer shops as it does on its own turns (no panel waits for a
// button), the round ends, and what the seat paid is what the tools it gained cost.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/load_note.h"
#include "engine/memory.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "tests/program/run_logs.h"
#include "tests/program/seat_zero_game.h"
#include "tests/support/program_runner.h"
#include "tools/sample_maps.h"

namespace shop_hand_over_program {
// A seat's money and tool stock.
struct HOLDINGS {
    float cash = 0, deposit = 0;
    uint32_t lots = 0;
    std::map<uint32_t, uint32_t> tools; // id: count, the ids held
};

// The seat as the players view first showed it: "1004 edit "1000"", "1005 edit "1000"" and
// the stock's lines "Tool 3, Qty 1".
bool FromDialogLog(const std::string& log, HOLDINGS* out) {
    size_t open = log.find("open HUMANINFO");
    if (open == std::string::npos) return false;
    std::string line = log.substr(open, log.find('\n', open) - open);
    int cash = 0, deposit = 0;
    size_t at = line.find("1004 edit \""), dt = line.find("1005 edit \"");
    if (at == std::string::npos || dt == std::string::npos ||
        sscanf(line.c_str() + at, "1004 edit \"%d\"", &cash) != 1 ||
        sscanf(line.c_str() + dt, "1005 edit \"%d\"", &deposit) != 1)
        return false;
    out->cash = (float)cash, out->deposit = (float)deposit;
    for (size_t t = line.find("Tool "); t != std::string::npos; t = line.find("Tool ", t + 1)) {
        unsigned id, count;
        if (sscanf(line.c_str() + t, "Tool %u, Qty %u", &id, &count) == 2 && count)
            out->tools[id] = count;
    }
    return true;
}

uint32_t g_BoardWidth = 0, g_BoardHeight = 0;

// The game's board, every square of it taken as a lot: the test reads the holdings only.
int BoardSize(uint32_t, BOARDSQUARES* out) {
    out->width = g_BoardWidth, out->height = g_BoardHeight;
    out->squares.assign((size_t)g_BoardWidth * g_BoardHeight, BOARD_SQUARE_ANY);
    return 1;
}

// Seat 0 of a saved game, read through the game's own checks, and the game's map.
bool FromSave(const std::string& path, const MAPSOURCE& map, HOLDINGS* out) {
    const std::string file = ReadFile(path);
    if (file.empty()) return false;
    uint8_t* bytes = (uint8_t*)MemAlloc((uint32_t)file.size());
    memcpy(bytes, file.data(), file.size());
    g_BoardWidth = map.grid.width, g_BoardHeight = map.grid.height;
    SAVEFILE save;
    LOADNOTE note{};
    if (!CheckSaveBytes(bytes, (uint32_t)file.size(), BoardSize, &save, &note)) {
        ADD_FAILURE() << path << ": " << note.text;
        return false;
    }
    const uint8_t* r = save.chunks[SAVE_CHUNK_PLAYERS];
    out->cash = GetLEF32(r + PLAYER_RECORD_AT_CASH);
    out->deposit = GetLEF32(r + PLAYER_RECORD_AT_DEPOSIT);
    out->lots = GetLE32(r + PLAYER_RECORD_AT_LOTS);
    for (uint32_t id = 0; id < CARRIED_TOOL_KINDS; ++id)
        if (uint32_t n = GetLE32(r + PLAYER_RECORD_AT_TOOL_COUNTS + 4 * id)) out->tools[id] = n;
    FreeSaveFile(&save);
    return true;
}

// The map a saved game is played on.
uint32_t SavedMap(const std::string& path) {
    const std::string file = ReadFile(path);
    SAVEHEADER header{};
    if (file.size() < SAVE_HEADER_SIZE) return ~0u;
    ReadSaveHeader((const uint8_t*)file.data(), &header);
    return header.mapNumber;
}

// Seat 0 joins as the second character (the first pays a fee for each step it walks) on the
// first map of map select; in its first turn the players view shows its money and tools, the
// die is rolled and F11, held from then on, hands the seat to the computer before the walk,
// which passes the shop beside the start.
// clang-format off
const char* const kScript =
    DEBUG_SETUP_LINES
    "80 press Delete\n"  // the title prompt
    "220 press Delete\n" // Board game
    "0 await 110\n"
    "120 press Delete\n" // New game
    "0 await 220\n"
    "30 press Delete\n"  // seat 0 joins
    "40 press Right\n"   // the next character
    "70 press Delete\n"  // confirms
    "100 press Delete\n" // accepts; the computer takes the rest
    "0 await 240\n"
    "150 press Delete\n" // this map
    "230 press Delete\n" // one year
    "0 await 260\n"
    "30 press Delete\n"  // the opening line
    "120 press F2\n"
    "0 await SELECTPLAYER\n"
    "5 press Return\n"   // View: the seat's money and tools in the dialog log
    "0 await HUMANINFO\n"
    "5 press Escape\n"   // Cancel
    "12 press Escape\n"  // the players view's Exit
    "60 press Delete\n"  // roll
    "70 down F11\n"
    "3000 quit\n";       // some rounds on
// clang-format on

TEST(ShopHandOverProgram, AComputerTakingTheSeatMidTurnShopsAndPaysForEachTool) {
    std::string home = MakeTestDir("ShopHandOverProgram.AComputerShopsAndPays");
    ProgramRunner program(home);
    program.AddArg("-setup");
    program.SetEnv("PELMUTTO_SEED", "1");
    program.SetEnv("PELMUTTO_DATE", "2031-03-10");
    program.SetEnv("PELMUTTO_DIALOG_LOG", home + "/dialogs.log");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "8000");
    program.SetScript(kScript);
    PROGRAMRUN result = program.Run();
    ASSERT_EQ(result.exitCode, 0) << result.stderrText;

    // The round's first ring file holds the game as the next round begins; a shop panel that
    // waited for a button would never have let the round end.
    const std::string ring = home + "/Databaseaeb8.dat";
    std::vector<SAMPLEMAP> maps;
    std::string error;
    ASSERT_TRUE(CompileSampleMaps(&maps, &error)) << error;
    const SAMPLEMAP* map = nullptr;
    for (const SAMPLEMAP& m : maps)
        if (m.number == SavedMap(ring)) map = &m;
    ASSERT_NE(map, nullptr) << "the first round never ended";
    HOLDINGS before, after;
    ASSERT_TRUE(FromDialogLog(ReadFile(home + "/dialogs.log"), &before));
    ASSERT_TRUE(FromSave(ring, map->source, &after));
    // Each tool gained came from the one shop that sells all of them, at its price of the
    // first day (inflation 1, no discount), within the computer's limit of two of a tool.
    const MAPWSHOP* shop = nullptr;
    for (const MAPWSHOP& s : map->source.shops) {
        bool sellsAll = true;
        for (const auto& [id, count] : after.tools)
            sellsAll = sellsAll && (count <= before.tools[id] || s.buy[id] != 0);
        if (sellsAll) shop = &s;
    }
    ASSERT_NE(shop, nullptr) << "no shop sells every tool gained";
    float cost = 0;
    uint32_t gained = 0;
    for (const auto& [id, count] : after.tools) {
        if (count <= before.tools[id]) continue;
        EXPECT_LE(count, 2u) << "tool " << id;
        cost += (float)(count - before.tools[id]) * (float)shop->buy[id];
        gained += count - before.tools[id];
    }
    ASSERT_GT(gained, 0u) << "the computer bought nothing";
    // Nothing else moved the seat's money in this round (no lot, no fee, no interest yet).
    EXPECT_EQ(after.lots, 0u);
    EXPECT_EQ(before.cash + before.deposit - (after.cash + after.deposit), cost)
        << gained << " tools gained";
}
} // namespace shop_hand_over_program
