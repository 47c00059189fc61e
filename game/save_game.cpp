// Saving and loading the board game: the slot's file assembled from the globals, the four
// players' records and the board's block and written safely; and the load that checks the whole
// file before it takes down anything, then rebuilds the game in the order the records need.
#include "game/save_game.h"

#include <cstdio>
#include <cstring>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/cd_music.h"
#include "engine/controller.h"
#include "engine/controller_layout.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/palette.h"
#include "engine/seat_controllers.h"
#include "game/backdrop_picture.h"
#include "game/controller_assignment.h"
#include "game/game_teardown.h"
#include "game/map_choice.h"
#include "game/new_game_reset.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "platform/safe_write.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/lead_controller.h"
#include "players/money_ledger.h"
#include "players/player.h"
#include "players/player_record.h"
#include "players/save_file.h"

const char kLoadFailedText[] = "This saved game cannot be loaded.";

namespace {
enum : uint32_t {
    PICTURE_SAVE_SLOT = 51,
    PICTURE_RING = 140,
    LOADING_BAND_FIRST = 240,
    LOADING_BAND_LAST = 252,
    LOADING_BAND_DELAY = 3,
    // Requests of the frame that saved: a loaded game never fires them.
    FRAME_REQUESTS = GENFLAG_LOAD | GENFLAG_QUIT | GENFLAG_RANKING,
    MOUSE_DEVICE = 0xFFFFFFFFu,
};

std::vector<uint32_t> s_saved;

// The size and square table of the board the map file of that number builds, read without
// building it.
int SavedMapBoard(uint32_t number, BOARDSQUARES* out) {
    char name[32];
    MapFileName(number, name, sizeof name);
    if (!PlatFileExists(name)) return 0;
    PACKFILE* pack = PackOpen(name);
    const int ok = pack && BOARDMAP::ReadSquares(pack, out);
    if (pack) PackClose(pack);
    return ok;
}

// The seat whose controller leads: the last one that is the lead controller, else seat 0.
uint32_t LeadSeat() {
    uint32_t lead = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (g_SlotControllers[seat] && g_SlotControllers[seat] == g_LeadController) lead = seat;
    return lead;
}

SAVEGLOBALS GlobalsNow() {
    SAVEGLOBALS g = {};
    g.live = GetLiveCalendar();
    g.start = g_StartCalendar;
    g.currentSeat = g_CurrentPlayer ? g_CurrentPlayer->GetIndex() : 0;
    g.mapNumber = g_MapNumber;
    g.roundPerDay = g_RoundPerDay;
    g.roundPerDayCounter = g_RoundPerDayCounter;
    g.roundPerDayDays = g_RoundPerDayDays;
    g.inflation = g_Inflation;
    g.bankInterest = g_BankInterest;
    g.reserved = g_SaveReserved;
    g.gameLength = g_GameLength;
    g.layoutRow = g_LayoutRow;
    g.generalFlag = g_GeneralFlag & ~FRAME_REQUESTS;
    g.generalData = g_GeneralData;
    g.paidRentTotal = g_PaidRentTotal;
    g.totalFine = g_TotalFine;
    g.bonus = g_Bonus;
    g.toolShopDiscount = g_ToolShopDiscount;
    g.discountDays = g_DiscountDays;
    g.bankClosedDays = g_BankClosedDays;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        CONTROLLER* c = g_SlotControllers[seat];
        g.controllerKinds[seat] = c ? c->GetKind() : (uint32_t)CTRL_NONE;
        // A mouse has no device number: its word is -1.
        g.controllerDevices[seat] =
            c && c->GetKind() != CTRL_MOUSE ? (uint32_t)c->GetDeviceNumber() : MOUSE_DEVICE;
    }
    g.leadSeat = LeadSeat();
    g.computerPlayerCount = g_ComputerPlayerCount;
    return g;
}

SAVEHEADER HeaderNow() {
    SAVEHEADER h = {};
    h.headerLength = SAVE_HEADER_LENGTH;
    memcpy(h.tag, kSaveTag, strlen(kSaveTag));
    h.version = SAVE_VERSION;
    h.date = GetLiveCalendar();
    h.mapNumber = g_MapNumber;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        h.characters[seat] = g_Players[seat]->GetCharacterId();
    return h;
}

// The file of the game as it stands; null when a record could not be made.
uint8_t* BuildFile(uint32_t* size) {
    uint8_t* records[SEAT_COUNT] = {};
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        records[seat] = g_Players[seat]->SaveRecord();
    uint8_t* board = g_Map->SaveState();
    uint8_t* file = nullptr;
    if (records[0] && records[1] && records[2] && records[3] && board)
        file = BuildSaveFile(HeaderNow(), GlobalsNow(), records, board, size);
    for (uint8_t* r : records)
        MemFree(r);
    MemFree(board);
    return file;
}

bool GameToSave() {
    if (!g_Map) return false;
    for (PLAYER* p : g_Players)
        if (!p) return false;
    return true;
}
} // namespace

uint32_t SaveGame(uint32_t slot) {
    s_saved.push_back(slot);
    if (!GameToSave()) {
        fprintf(stderr, "save: no game to save into slot %u\n", slot);
        return 0;
    }
    uint32_t size = 0;
    uint8_t* file = BuildGameSaveFile(&size);
    if (!file) return 0;
    char name[SAVE_SLOT_NAME_SIZE];
    SaveSlotFileName(slot, name, sizeof name);
    const int ok = PlatWriteUserFile(name, file, size);
    MemFree(file);
    return ok ? 1 : 0;
}

uint8_t* BuildGameSaveFile(uint32_t* size) {
    return GameToSave() ? BuildFile(size) : nullptr;
}

const std::vector<uint32_t>& SavedSlots() {
    return s_saved;
}

void ClearSavedSlots() {
    s_saved.clear();
}

namespace {
// Picture 51 for a save slot, 140 for the ring, its band cycling; the cycle's slot.
int ShowLoadingPicture(uint32_t slot) {
    MemFree(ShowBackdropPicture(slot < SAVE_SLOTS ? PICTURE_SAVE_SLOT : PICTURE_RING));
    const int cycle = PalAddCycle(LOADING_BAND_FIRST, LOADING_BAND_LAST, LOADING_BAND_DELAY);
    if (cycle >= 0) PalStartCycle(cycle);
    PalFadeIn();
    PalWaitFade();
    return cycle;
}

void EndLoadingPicture(int cycle) {
    PalFadeOut();
    PalWaitFade();
    if (cycle >= 0) PalRemoveCycle(cycle);
}

void ApplyGlobals(const SAVEGLOBALS& g) {
    SetLiveCalendar(g.live);
    g_StartCalendar = g.start;
    g_MapNumber = g.mapNumber;
    g_RoundPerDayDays = g.roundPerDayDays;
    g_RoundPerDay = g.roundPerDay;
    g_RoundPerDayCounter = g.roundPerDayCounter;
    g_Inflation = g.inflation;
    g_BankInterest = g.bankInterest;
    g_SaveReserved = g.reserved;
    g_GameLength = g.gameLength;
    g_GeneralFlag = g.generalFlag & ~FRAME_REQUESTS;
    g_GeneralData = g.generalData;
    SetPaidRentTotal(g.paidRentTotal, MONEY_OTHER);
    SetFineTotal(g.totalFine, MONEY_OTHER);
    g_Bonus = g.bonus;
    g_ToolShopDiscount = g.toolShopDiscount;
    g_DiscountDays = g.discountDays;
    g_BankClosedDays = g.bankClosedDays;
    g_ComputerPlayerCount = g.computerPlayerCount;
    // The layout row stays the one of this start-up; the speed comes back with the flag.
    g_FramePeriod = (g_GeneralFlag & GENFLAG_NORMAL_SPEED) ? (uint32_t)NORMAL_FRAME_PERIOD : 0u;
}

void ApplyControllers(const SAVEGLOBALS& g) {
    AssignControllers(g.controllerKinds, g.controllerDevices);
    g_LeadController = g_SlotControllers[g.leadSeat];
}

bool BuildBoard(const SAVEFILE& f) {
    char name[32];
    MapFileName(g_MapNumber, name, sizeof name);
    PACKFILE* pack = PackOpen(name);
    StopCDMusic();
    g_Map = new BOARDMAP(pack);
    if (pack) PackClose(pack);
    uint32_t width = 0, height = 0;
    if (g_Map->GetSize(&width, &height) && width == f.board.width && height == f.board.height)
        return true;
    fprintf(stderr, "load: the board of %s cannot be built\n", name);
    return false;
}

bool BuildPlayers(const SAVEFILE& f) {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const uint8_t* r = f.chunks[SAVE_CHUNK_PLAYERS + seat];
        g_Players[seat] = CreatePlayer(GetLE32(r + PLAYER_RECORD_AT_CHARACTER),
                                       GetLE32(r + PLAYER_RECORD_AT_CONTROL), seat);
        if (!g_Players[seat]) return false;
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!g_Players[seat]->LoadRecord(f.chunks[SAVE_CHUNK_PLAYERS + seat],
                                         f.chunkSizes[SAVE_CHUNK_PLAYERS + seat]))
            return false;
        g_Players[seat]->SetController(g_SlotControllers[seat]);
    }
    // After a load the turn order is the seat order.
    g_TurnOrder.Init();
    for (PLAYER* p : g_Players)
        g_TurnOrder.AddTail(p);
    return true;
}

bool BuildGame(const SAVEFILE& f) {
    ResetForNewGame(); // the ring of the game left goes too, and g_AutoSaveIndex starts at 0
    ApplyGlobals(f.globals);
    ApplyControllers(f.globals);
    if (!BuildBoard(f) || !BuildPlayers(f)) return false;
    // The board's block comes after the players: tools on the board name their user's seat.
    if (!g_Map->LoadState(f.chunks[SAVE_CHUNK_BOARD], f.chunkSizes[SAVE_CHUNK_BOARD])) return false;
    // The saved current player moves first; the cursor stands on the next seat. Its turn-over
    // mark stays as saved: the day's count-down of its tools and events looks at it, so that a
    // round end's save, taken with the last turn still marked, plays on as if never loaded.
    g_CurrentPlayer = static_cast<PLAYER*>(g_TurnOrder.At(f.globals.currentSeat));
    return g_CurrentPlayer != nullptr;
}
} // namespace

int SavedGameLoads(uint32_t slot, LOADNOTE* note) {
    SAVEFILE f;
    if (!ReadSaveFile(slot, SavedMapBoard, &f, note)) return 0;
    FreeSaveFile(&f);
    return 1;
}

uint32_t LoadSavedGame(uint32_t slot, LOADNOTE* note) {
    SAVEFILE f;
    if (!ReadSaveFile(slot, SavedMapBoard, &f, note)) return LOAD_REFUSED;
    const int cycle = ShowLoadingPicture(slot);
    DeleteBoardGame();
    const bool built = BuildGame(f);
    if (!built) {
        LoadRefuse(note, "load: slot %u passed its checks but the game could not be rebuilt", slot);
        DeleteBoardGame();
    }
    FreeSaveFile(&f);
    EndLoadingPicture(cycle);
    return built ? (uint32_t)LOAD_DONE : (uint32_t)LOAD_BROKEN;
}

uint32_t LoadGame(uint32_t slot) {
    return LoadSavedGame(slot, nullptr) == LOAD_DONE ? 1 : 0;
}
