// pelmutto-data save-info: a saved game's header, globals, seats and board block, and the first
// check of the game's reader that the file fails.
#include <cstdio>
#include <vector>

#include "board/board_map.h"
#include "board/board_squares.h"
#include "board/map_save_block.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "tools/cli/command_table.h"

namespace save_info_command {
// Shows what a saved game holds and whether the game's own checks accept it. Run reads the file,
// prints the header as soon as there are enough bytes for one, then lets CheckSaveBytes test the
// file and fill a SAVEFILE. MapBoard is the callback through which that check gets the squares of
// the save's board. Globals, seats and the board block are printed only after the check has
// passed, since PrintSeats reads the chunks at fixed offsets without checks of its own.
int MapBoard(uint32_t number, BOARDSQUARES* out) {
    char name[32];
    // Map 7 is looked for as "map0007.dat". The bare name carries no folder, so it depends on the
    // directories that Run sets.
    snprintf(name, sizeof name, "map%04u.dat", (unsigned)number);
    if (!PlatFileExists(name)) return 0;
    PACKFILE* pack = PackOpen(name);
    // The squares are read while the pack is open, and the result is kept so that the pack can be
    // closed before returning. A pack that did not open gives 0, the same answer as a missing
    // file.
    const int ok = pack && BOARDMAP::ReadSquares(pack, out);
    if (pack) PackClose(pack);
    return ok;
}

bool ReadWhole(const char* path, std::vector<uint8_t>* out) {
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    // An int, not a char, so that a 0xFF byte in the file stays distinct from EOF and does not end
    // the reading early.
    int c;
    while ((c = fgetc(f)) != EOF)
        out->push_back((uint8_t)c);
    fclose(f);
    return true;
}

void PrintHeader(const SAVEHEADER& h) {
    // The precision limits the tag to 32 characters, so printing stops there even when no zero
    // byte ends it.
    printf("header: length %u, tag \"%.32s\", version 0x%x\n", h.headerLength, h.tag, h.version);
    printf("date %u-%02u-%02u (weekday %u, day %u of the game), map %u, characters %u %u %u %u\n",
           h.date.year, h.date.month, h.date.day, h.date.weekday, h.date.daysElapsed, h.mapNumber,
           h.characters[0], h.characters[1], h.characters[2], h.characters[3]);
}

void PrintGlobals(const SAVEGLOBALS& g) {
    printf("globals: current seat %u, lead seat %u, map %u, rounds a day %u (%u done, %u days "
           "left), game length %d\n",
           g.currentSeat, g.leadSeat, g.mapNumber, g.roundPerDay, g.roundPerDayCounter,
           g.roundPerDayDays, g.gameLength);
    printf("inflation %.3f, interest %.3f, flag 0x%x, data %u, rent total %.0f, fines %.0f, bonus "
           "%u, discount %.0f%% for %u days, bank closed %u days, computers %u\n",
           g.inflation, g.bankInterest, g.generalFlag, g.generalData, g.paidRentTotal, g.totalFine,
           g.bonus, g.toolShopDiscount, g.discountDays, g.bankClosedDays, g.computerPlayerCount);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        printf("controller of seat %u: kind %u, device %d\n", seat, g.controllerKinds[seat],
               (int32_t)g.controllerDevices[seat]);
}

void PrintSeats(const SAVEFILE& f) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        // The seats' chunks lie one after another from SAVE_CHUNK_PLAYERS, so seat 2 is that index
        // plus 2. The records are read as raw little-endian bytes; the position is two floats, the
        // second 4 bytes after the first.
        const uint8_t* r = f.chunks[SAVE_CHUNK_PLAYERS + seat];
        printf("seat %u: character %u, control %u, figure at (%g, %g), cash %.0f, %u lots, %u "
               "tools, %u events\n",
               seat, GetLE32(r + PLAYER_RECORD_AT_CHARACTER), GetLE32(r + PLAYER_RECORD_AT_CONTROL),
               (double)GetLEF32(r + PLAYER_RECORD_AT_POSITION),
               (double)GetLEF32(r + PLAYER_RECORD_AT_POSITION + 4),
               (double)GetLEF32(r + PLAYER_RECORD_AT_CASH), GetLE32(r + PLAYER_RECORD_AT_LOTS),
               GetLE32(r + PLAYER_RECORD_AT_TOOLS), GetLE32(r + PLAYER_RECORD_AT_EVENTS));
    }
    const uint8_t* b = f.chunks[SAVE_CHUNK_BOARD];
    printf("board block: %u tools, %u items on a board of %u x %u\n",
           GetLE32(b + MAP_BLOCK_AT_TOOLS), GetLE32(b + MAP_BLOCK_AT_ITEMS), f.board.width,
           f.board.height);
}

int Run(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        fprintf(stderr, "save-info: needs a saved game's file and optionally the maps' folder\n");
        return 2;
    }
    // Has to come before CheckSaveBytes, whose callback looks for the map file by name. Without a
    // second argument a null folder is passed.
    PlatSetDirs(args.size() == 2 ? args[1].c_str() : nullptr, nullptr);
    std::vector<uint8_t> file;
    if (!ReadWhole(args[0].c_str(), &file)) {
        fprintf(stderr, "save-info: cannot read %s\n", args[0].c_str());
        return 1;
    }
    // A shorter file has no complete header to read; it skips the printout and still goes to the
    // check, which gives the reason for a refusal.
    if (file.size() >= SAVE_HEADER_SIZE) {
        SAVEHEADER h;
        ReadSaveHeader(file.data(), &h);
        PrintHeader(h);
    }
    // At least one byte is requested, so an empty file does not turn into a zero-sized allocation.
    // The copy is skipped in that case, as an empty vector's data() may be null.
    uint8_t* bytes = (uint8_t*)MemAlloc(file.size() ? file.size() : 1);
    if (!file.empty()) memcpy(bytes, file.data(), file.size());
    SAVEFILE f;
    LOADNOTE note = {};
    if (!CheckSaveBytes(bytes, (uint32_t)file.size(), MapBoard, &f, &note)) {
        // A refusal is the answer the command was asked for, so it goes to stdout with the note's
        // text, while the exit code is still 1.
        printf("refused: %s\n", note.text);
        return 1;
    }
    PrintGlobals(f.globals);
    PrintSeats(f);
    printf("every check passed\n");
    // Comes after the printing, because PrintSeats reads through the chunk pointers held in f.
    FreeSaveFile(&f);
    return 0;
}

COMMANDREGISTRAR s_Register({"save-info", "FILE [MAPS]",
                             "shows a saved game's header, globals, seats and board block, and "
                             "the first check of the game's reader that it fails (its map file "
                             "looked for in MAPS, by default the sample data)",
                             Run});
} // namespace save_info_command
