// Saved games on the sample town: a live game saved, loaded by the real path and saved again,
// the file read field by field, the slot names, writes that fail, and what a load brings back.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/board_squares.h"
#include "board/map_save_block.h"
#include "board/map_walker.h"
#include "board/square_item.h"
#include "engine/controller.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "game/autosave_ring.h"
#include "game/controller_assignment.h"
#include "game/game_teardown.h"
#include "game/save_game.h"
#include "game/system_panel.h"
#include "platform/files.h"
#include "platform/little_endian.h"
#include "platform/safe_write.h"
#include "players/play_limits.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "rules/event_kind_table.h"
#include "rules/event_obj.h"
#include "rules/tool_kinds.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"
#include "rules/trap_tools.h"
#include "tests/game/board_game_fixture.h"
#include "tools/save_fixture.h"

namespace {
std::vector<uint8_t> UserFile(const char* name) {
    std::vector<uint8_t> bytes;
    FILE* f = PlatOpenRead(name);
    if (!f) return bytes;
    int c;
    while ((c = fgetc(f)) != EOF)
        bytes.push_back((uint8_t)c);
    fclose(f);
    return bytes;
}

std::vector<uint8_t> SlotFile(uint32_t slot) {
    char name[SAVE_SLOT_NAME_SIZE];
    SaveSlotFileName(slot, name, sizeof name);
    return UserFile(name);
}

int AnyBoard(uint32_t, BOARDSQUARES* out) {
    out->width = out->height = 64;
    out->squares.assign(64 * 64, BOARD_SQUARE_ANY);
    return 1;
}

// The file's body unscrambled, with the field a load rebuilds instead of restoring cleared (the
// soak's reload check clears the same, tests/soak/save_fields.cpp): each player's stored board
// position, which the load takes from the figure's position.
std::vector<uint8_t> Comparable(std::vector<uint8_t> file) {
    SAVEFILE f;
    uint8_t* bytes = (uint8_t*)malloc(file.size());
    memcpy(bytes, file.data(), file.size());
    LOADNOTE note = {};
    if (!CheckSaveBytes(bytes, (uint32_t)file.size(), AnyBoard, &f, &note)) {
        ADD_FAILURE() << note.text;
        return {};
    }
    std::vector<uint8_t> plain(f.bytes, f.bytes + f.size);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        const size_t at = (size_t)(f.chunks[SAVE_CHUNK_PLAYERS + seat] - f.bytes);
        for (uint32_t i = 0; i < 8; ++i)
            plain[at + PLAYER_RECORD_AT_BOARD_POSITION + i] = 0;
    }
    FreeSaveFile(&f);
    return plain;
}

// A pad whose button 1 goes down and up by itself every other poll, as a person pressing on,
// so that a modal window waiting for the button closes.
class PULSINGPAD : public CONTROLLER {
public:
    uint32_t Poll() override {
        const uint32_t held = (++m_Polls / 2) % 2 ? (uint32_t)PAD_BUTTON1 : 0u;
        m_newButtons = held & ~m_buttons;
        m_buttons = held;
        return 0;
    }

private:
    uint32_t m_Polls = 0;
};

class SaveGameTest : public BoardGameTest {
protected:
    void SetUp() override {
        BoardGameTest::SetUp();
        const uint32_t kinds[SEAT_COUNT] = {CTRL_KEYBOARD, CTRL_KEYBOARD, CTRL_KEYBOARD,
                                            CTRL_MOUSE};
        const uint32_t devices[SEAT_COUNT] = {0, 1, 2, 0};
        AssignControllers(kinds, devices);
        g_LeadController = g_SlotControllers[1];
    }
    void TearDown() override {
        PlatInjectWriteFaults(-1, 0);
        if (machine_) machine_->Stop();
        DeletePlayers();
        delete g_Map;
        g_Map = nullptr;
        g_LeadController = nullptr;
        DeleteSeatControllers();
        BoardGameTest::TearDown();
    }
    // A game some rounds into the sample town, with lots of every kind and level, tool effects,
    // events, tools standing on the board, square items, held tools and a player who has left.
    // With `leaver` false all four play on, as a table of computers does past a round end.
    void PlayLiveGame(bool leaver = true) {
        StartGame();
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            g_Players[seat]->SetController(g_SlotControllers[seat]);
        SetFastPlay(true);
        for (int frame = 0; frame < 20000 && g_DayCount < 3; ++frame)
            Frame();
        ASSERT_GE(g_DayCount, 3u);
        Plant(leaver);
    }
    void Plant(bool leaver) {
        std::vector<std::pair<uint32_t, uint32_t>> free;
        uint32_t width = 0, height = 0;
        ASSERT_TRUE(g_Map->GetSize(&width, &height));
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x) {
                const LOTSTATE* lot = g_Map->GetLot(x, y);
                if (g_Map->GetLandPrice(x, y) > 0 && lot && !lot->owner) free.push_back({x, y});
            }
        ASSERT_GE(free.size(), 8u);
        const struct {
            uint32_t seat, kind, level;
        } kLots[] = {{0, 0, 0}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {1, 2, 1}, {1, 3, 1}};
        for (size_t i = 0; i < sizeof kLots / sizeof *kLots; ++i) {
            const auto [x, y] = free[i];
            PLAYER* p = g_Players[kLots[i].seat];
            p->AddOwnedLot(x, y, kLots[i].kind, kLots[i].level, (uint32_t)i % 4);
            LOTSTATE* state = g_Map->GetLot(x, y);
            state->owner = p;
            state->development = kLots[i].kind;
            state->level = kLots[i].level;
            if (kLots[i].kind >= 2) StandOn(x, y, kLots[i].kind == 2 ? 41 : 40, kLots[i].seat);
        }
        PlaceTool(free[7].first, free[7].second, 6, g_Players[2]);
        for (int32_t id : {3, 20})
            HoldTool(g_Players[0], id);
        HoldTool(g_Players[2], 34);
        for (uint32_t kind = 0; kind < 35; ++kind) {
            const EVENTKINDROW* row = GetEventKindRow(kind);
            if (row && row->duration && g_Players[1]->GetEventEffects().Count() < 2)
                g_Players[1]->AddEvent(CreateEvent(kind));
        }
        g_Players[2]->GetToolCounts()[5] = 3;
        g_Map->ScatterItems(1);
        if (leaver) g_Players[3]->LeaveGame();
    }
    // A road object as its use leaves it: its square in its record, in the square's first slot.
    static void PlaceTool(uint32_t x, uint32_t y, int32_t id, PLAYER* user) {
        TOOLOBJ* tool = CreateTool(id);
        ASSERT_NE(tool, nullptr) << id;
        tool->SetUser(user);
        SetLE32(tool->GetData(), x);
        SetLE32(tool->GetData() + 4, y);
        g_Map->GetSquareSlots(x, y)->occupants[0] = tool;
        g_Map->AddPlacedTool(tool);
    }
    // A structure as its build leaves it: its user's lot in its record, standing in the lot's
    // first slot.
    static void StandOn(uint32_t x, uint32_t y, int32_t id, uint32_t seat) {
        TOOLOBJ* tool = CreateTool(id);
        ASSERT_NE(tool, nullptr) << id;
        TOOLRECORD r = {};
        r.id = id;
        r.userSeat = (int32_t)seat;
        r.targetSeat = TOOL_NO_SEAT;
        r.uses = TOOL_USES_UNLIMITED;
        r.flagWord = tool->GetFlagWord(); // as the kind sets it
        SetLE32(r.data, x);
        SetLE32(r.data + 4, y);
        tool->SetUser(g_Players[seat]);
        tool->Load(&r);
        ASSERT_EQ(StandStructure(tool), 1) << id;
    }
    static void HoldTool(PLAYER* p, int32_t id) {
        TOOLOBJ* tool = CreateTool(id);
        ASSERT_NE(tool, nullptr) << id;
        tool->SetUser(p);
        p->GetToolEffects().AddTail(tool);
    }
    // The file loaded through the play scene's request and played to the next round end, whose
    // saves must all pass the load check.
    void PlayToTheRoundEnd(const SAVEDAMAGE& d) {
        ASSERT_EQ(PlatWriteUserFile("Save0003.dat", d.bytes.data(), (uint32_t)d.bytes.size()), 1);
        LOADNOTE note = {};
        ASSERT_EQ(SavedGameLoads(3, &note), 1) << d.name << ": " << note.text;
        g_GeneralData = 3;
        g_GeneralFlag |= GENFLAG_LOAD;
        Frame();
        ClearSavedSlots();
        for (int frame = 0; frame < 20000 && SavedSlots().empty(); ++frame)
            Frame();
        ASSERT_FALSE(SavedSlots().empty()) << d.name << ": no round end came";
        for (uint32_t slot : std::vector<uint32_t>(SavedSlots())) {
            LOADNOTE again = {};
            EXPECT_EQ(SavedGameLoads(slot, &again), 1)
                << d.name << ", slot " << slot << ": " << again.text;
        }
    }
    // The play scene left (the game deleted) and the slot loaded by the load scene's path.
    uint32_t LeaveAndLoad(uint32_t slot) {
        machine_->Stop();
        LOADNOTE note = {};
        const uint32_t result = LoadSavedGame(slot, &note);
        EXPECT_EQ(result, (uint32_t)LOAD_DONE) << note.text;
        return result;
    }
};

TEST_F(SaveGameTest, ALiveGameSavedLoadedAndSavedAgainGivesTheSameBytes) {
    PlayLiveGame();
    ASSERT_EQ(SaveGame(0), 1u);
    const std::vector<uint8_t> first = SlotFile(0);
    ASSERT_EQ(LeaveAndLoad(0), (uint32_t)LOAD_DONE);
    ASSERT_EQ(SaveGame(1), 1u);
    const std::vector<uint8_t> second = SlotFile(1);
    EXPECT_EQ(Comparable(first), Comparable(second))
        << "all but the board positions the load rebuilds";
    // Once rebuilt, nothing moves at all.
    DeletePlayers();
    delete g_Map;
    g_Map = nullptr;
    ASSERT_EQ(LoadSavedGame(1, nullptr), (uint32_t)LOAD_DONE);
    ASSERT_EQ(SaveGame(2), 1u);
    EXPECT_EQ(SlotFile(2), second);
    EXPECT_FALSE(g_Players[3]->IsInGame());
    EXPECT_EQ(g_Players[3]->GetWalker(), nullptr) << "a player who left has no figure";
    EXPECT_GE(g_Players[0]->GetLots()->Count(), 5u) << "the planted lots and what it bought";
    EXPECT_EQ(g_Players[1]->GetEventEffects().Count(), 2u);
}

TEST_F(SaveGameTest, TheFileReadFieldByField) {
    StartGame();
    ASSERT_EQ(SaveGame(SAVE_SLOT_AUTO), 1u);
    const std::vector<uint8_t> file = SlotFile(SAVE_SLOT_AUTO);
    ASSERT_GT(file.size(), 80u + 4 * 0x13F0);
    EXPECT_EQ(GetLE32(&file[0]), 76u);
    EXPECT_EQ(std::string((const char*)&file[4]), "Pelmutto save data");
    EXPECT_EQ(file[4 + 31], 0);
    EXPECT_EQ(GetLE32(&file[36]), 0x102u);
    EXPECT_EQ(GetLE32(&file[40]), 3u) << "month";
    EXPECT_EQ(GetLE32(&file[44]), 10u) << "day";
    EXPECT_EQ(GetLE32(&file[60]), g_MapNumber);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_EQ(GetLE32(&file[64 + 4 * seat]), g_Players[seat]->GetCharacterId());
    // The body: byte i stored XOR (i & 0xFF) up to L, the last four bytes plain.
    std::vector<uint8_t> body(file.begin() + 80, file.end());
    for (size_t i = 0; i + 4 < body.size(); ++i)
        body[i] ^= (uint8_t)(i & 0xFF);
    const uint32_t L = GetLE32(&body[0]);
    EXPECT_EQ(file.size(), 80u + L + 4);
    EXPECT_EQ(GetLE32(&file[file.size() - 4]), 0u) << "chunk 9's length, stored plain";
    size_t at = 4;
    std::vector<uint32_t> lengths;
    for (int k = 0; k < 10; ++k) {
        lengths.push_back(GetLE32(&body[at]));
        at += 4 + lengths.back();
    }
    EXPECT_EQ(at, body.size());
    EXPECT_EQ(lengths[0], 152u);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(lengths[k], 0x13ECu) << "a player without lots or effects, chunk " << k;
    EXPECT_EQ(lengths[5], 264u) << "a board without tools or items";
    for (int k = 6; k < 10; ++k)
        EXPECT_EQ(lengths[k], 0u);
    // The pattern repeats past 256 bytes: byte 300 of the body is stored XOR 44.
    const size_t seat1 = 4 + 4 + 152 + 4 + 0x13EC;
    EXPECT_EQ(GetLE32(&body[seat1 + PLAYER_RECORD_AT_SEAT]), 1u);
    EXPECT_EQ(file[80 + 300], body[300] ^ 44);
    // The globals: the current seat and the lead seat.
    EXPECT_EQ(GetLE32(&body[8 + 40]), 0u);
    EXPECT_EQ(GetLE32(&body[8 + 144]), 1u) << "the lead controller's seat";
    EXPECT_EQ(GetLE32(&body[8 + 128 + 12]), 0xFFFFFFFFu) << "a mouse seat's device word";
}

TEST_F(SaveGameTest, BoardBlockOfOneToolAndTwoItems) {
    StartGame();
    uint32_t width = 0, height = 0;
    ASSERT_TRUE(g_Map->GetSize(&width, &height));
    uint8_t* empty = g_Map->SaveState();
    EXPECT_EQ(GetLE32(empty), 264u);
    MemFree(empty);
    PlaceTool(3, 7, 6, g_Players[0]);
    for (auto [x, y] : {std::pair<uint32_t, uint32_t>{1, 9}, {10, 2}}) {
        SQUAREITEM* item = new SQUAREITEM(x, y, g_Map);
        g_Map->GetSquareSlots(x, y)->item = item;
        g_Map->AddItem(item);
    }
    uint8_t* block = g_Map->SaveState();
    EXPECT_EQ(GetLE32(block), 620u);
    EXPECT_EQ(GetLE32(block + 4), 1u);
    EXPECT_EQ(GetLE32(block + 8), 2u);
    EXPECT_EQ(GetLE32(block + 268), 3u);
    EXPECT_EQ(GetLE32(block + 272), 7u);
    EXPECT_EQ(GetLE32(block + 276), 6u) << "the tool's record, its id first";
    // In square order: (10, 2) before (1, 9) on any board wider than 10.
    EXPECT_EQ(GetLE32(block + 600), 10u);
    EXPECT_EQ(GetLE32(block + 612), 1u);
    BOARDSQUARES anywhere;
    anywhere.width = width, anywhere.height = height;
    anywhere.squares.assign((size_t)width * height, BOARD_SQUARE_ANY);
    EXPECT_EQ(CheckMapSaveBlock(block, 624, anywhere, nullptr), 1);
    SetLE32(block + 612, width); // off the board
    EXPECT_EQ(CheckMapSaveBlock(block, 624, anywhere, nullptr), 0);
    MemFree(block);
}

TEST_F(SaveGameTest, SlotNames) {
    const struct {
        uint32_t slot;
        const char* name;
    } kNames[] = {{0, "Save0000.dat"},
                  {5, "Save0005.dat"},
                  {9, "Save0009.dat"},
                  {10, "Databaseaeb8.dat"},
                  {15, "Databaseaebd.dat"}};
    for (const auto& n : kNames) {
        char name[SAVE_SLOT_NAME_SIZE];
        SaveSlotFileName(n.slot, name, sizeof name);
        EXPECT_STREQ(name, n.name);
    }
}

// A failing write keeps the old file byte for byte; a file of another case is replaced, never
// doubled.
TEST_F(SaveGameTest, FailedWritesKeepTheOldFile) {
    StartGame();
    ASSERT_EQ(SaveGame(3), 1u);
    const std::vector<uint8_t> old = SlotFile(3);
    ASSERT_EQ(rename((home_ + "/Save0003.dat").c_str(), (home_ + "/SAVE0003.DAT").c_str()), 0);
    g_Players[0]->AddPoints(5.0f);
    for (const auto& [after, rename] :
         {std::pair<int64_t, int>{0, 0}, {100, 0}, {5000, 0}, {-1, 1}}) {
        PlatInjectWriteFaults(after, rename);
        EXPECT_EQ(SaveGame(3), 0u) << after << " " << rename;
        EXPECT_EQ(SlotFile(3), old) << after << " " << rename;
        EXPECT_FALSE(PlatFileExists("Save0003.dat.tmp"));
    }
    PlatInjectWriteFaults(-1, 0);
    ASSERT_EQ(SaveGame(3), 1u);
    EXPECT_NE(SlotFile(3), old);
    std::string path;
    EXPECT_TRUE(PlatResolvePath(PlatUserDir(), "SAVE0003.DAT", &path));
    EXPECT_EQ(path, home_ + "/SAVE0003.DAT") << "the file of the other case was replaced";
}

// A ring file loads, and all six ring files go with it; the saved current player moves first,
// then the seat order; the saved layout and speed come back; a request of the saving frame is
// not in the file.
TEST_F(SaveGameTest, WhatALoadBringsBack) {
    StartGame();
    for (uint32_t i = 0; i < SAVE_RING_SLOTS; ++i)
        ASSERT_EQ(SaveGame(SAVE_SLOT_RING + i), 1u);
    g_CurrentPlayer = g_Players[2];
    SetFastPlay(true);
    g_GeneralFlag |= GENFLAG_QUIT | GENFLAG_RANKING;
    ASSERT_EQ(SaveGame(SAVE_SLOT_RING + 3), 1u);
    g_GeneralFlag &= ~(GENFLAG_QUIT | GENFLAG_RANKING);
    g_AutoSaveIndex = 4;
    // The registry's layout at start-up was another one.
    const uint32_t kinds[SEAT_COUNT] = {CTRL_MOUSE, CTRL_KEYBOARD, CTRL_KEYBOARD, CTRL_KEYBOARD};
    const uint32_t devices[SEAT_COUNT] = {0, 2, 1, 0};
    AssignControllers(kinds, devices);
    machine_->Stop();
    g_FramePeriod = 4;
    ASSERT_EQ(LoadGame(SAVE_SLOT_RING + 3), 1u);
    for (uint32_t i = 0; i < SAVE_RING_SLOTS; ++i) {
        char name[32];
        AutoSaveFileName(i, name, sizeof name);
        EXPECT_FALSE(PlatFileExists(name)) << name;
    }
    EXPECT_EQ(g_AutoSaveIndex, 0u);
    EXPECT_EQ(g_FramePeriod, 0u) << "a fast-play save loads fast";
    EXPECT_FALSE(g_GeneralFlag & (GENFLAG_QUIT | GENFLAG_RANKING | GENFLAG_LOAD));
    EXPECT_EQ(g_SlotControllers[3]->GetKind(), (uint32_t)CTRL_MOUSE) << "the saved layout";
    EXPECT_EQ(g_SlotControllers[0]->GetDeviceNumber(), 0);
    EXPECT_EQ(g_LeadController, g_SlotControllers[1]);
    EXPECT_EQ(g_Players[1]->GetController(), g_SlotControllers[1]);
    ASSERT_EQ(g_CurrentPlayer, g_Players[2]);
    EXPECT_EQ(g_TurnOrder.Next(), g_Players[3]) << "then the seat order";
    EXPECT_EQ(g_TurnOrder.Next(), nullptr);
}
// States that look odd but that the game writes itself load, play on to the next round end, and
// the saves written there pass the same check.
TEST_F(SaveGameTest, StatesTheGameWritesLoadPlayOnAndSaveAgain) {
    PlayLiveGame(false);
    ASSERT_EQ(SaveGame(4), 1u);
    const std::vector<SAVEDAMAGE> writable = MakeWritableSaves(SlotFile(4));
    ASSERT_EQ(writable.size(), 3u);
    for (const SAVEDAMAGE& d : writable)
        PlayToTheRoundEnd(d);
}

// Every value that grows in play at either end of the range the check takes, and the calendars
// at the end of their room: each loads, plays on to the next round end and saves what the check
// takes again; the game taken down after each (the next load) touches nothing freed.
TEST_F(SaveGameTest, ValuesAtTheirBoundsAndCalendarsAtTheirEndsPlayOnAndSaveAgain) {
    PlayLiveGame(false);
    ASSERT_EQ(SaveGame(4), 1u);
    const std::vector<SAVEDAMAGE> bounds = MakeBoundSaves(SlotFile(4));
    ASSERT_EQ(bounds.size(), 5u);
    for (const SAVEDAMAGE& d : bounds)
        PlayToTheRoundEnd(d);
}

// Held tools with every user and target seat, followers facing each way, stand-ins with and
// without their countered bit and tools with figures held together: each copy is refused with a
// reason, or loads and plays on to the next round end, whose saves the check takes. A quarter of
// the copies each, so that the four run side by side.
// The tools' own pack is open, as in the program, so that companions have their figures.
class HeldToolCopiesTest : public SaveGameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SaveGameTest::SetUp();
        g_ToolsPack = new RESPACK();
        ASSERT_NE(g_ToolsPack->Open("Tools.dat", 1 << 20, 0), 0);
    }
    void TearDown() override {
        SaveGameTest::TearDown();
        delete g_ToolsPack;
        g_ToolsPack = nullptr;
    }
};
TEST_P(HeldToolCopiesTest, AreRefusedOrPlayOnToSavesThatLoad) {
    PlayLiveGame(false);
    ASSERT_EQ(SaveGame(4), 1u);
    const std::vector<SAVEDAMAGE> copies = MakeHeldToolSaves(SlotFile(4));
    ASSERT_GT(copies.size(), 900u);
    size_t played = 0, refused = 0;
    for (size_t i = (size_t)GetParam(); i < copies.size(); i += 4) {
        const SAVEDAMAGE& d = copies[i];
        ASSERT_EQ(PlatWriteUserFile("Save0003.dat", d.bytes.data(), (uint32_t)d.bytes.size()), 1);
        LOADNOTE note = {};
        if (!SavedGameLoads(3, &note)) {
            EXPECT_NE(std::string(note.text).find("expected"), std::string::npos) << d.name;
            ++refused;
            continue;
        }
        SeedRandom((uint32_t)i); // each copy plays the same whatever the copies before it
        PlayToTheRoundEnd(d);
        ++played;
        if (HasFatalFailure()) return;
    }
    printf("held-tool copies, quarter %d: %zu played to a round end, %zu refused\n", GetParam(),
           played, refused);
    EXPECT_GT(played, 0u);
    EXPECT_GT(refused, 0u);
}
INSTANTIATE_TEST_SUITE_P(Quarters, HeldToolCopiesTest, ::testing::Range(0, 4));

// Out of action with tool 14 whose figure is not right behind the player's: the tool goes and
// the player stays out of action, which the round end's saves keep as the check takes it.
TEST_F(SaveGameTest, AStandInGivenUpWhenPutOutOfActionSavesWhatLoads) {
    PlayLiveGame(false);
    PLAYER* p = g_Players[2];
    int32_t square[2];
    p->GetCell(square);
    TOOLRECORD r = {};
    r.id = TOOL_STAND_IN_ID;
    r.userSeat = r.targetSeat = 2;
    r.uses = GetToolRow(TOOL_STAND_IN_ID).uses;
    r.flagWord = ToolKindFlagWord(TOOL_STAND_IN_ID);
    SetLE32(r.data, (uint32_t)square[0]);
    SetLE32(r.data + 4, (uint32_t)square[1]);
    TOOLOBJ* standIn = CreateTool(TOOL_STAND_IN_ID);
    standIn->SetUser(p);
    standIn->Load(&r);
    p->GetToolEffects().AddTail(standIn);
    p->GetWalker()->SetFollower(nullptr); // its figure stands behind nobody
    p->SetDisabled();
    EXPECT_EQ(p->FindToolEffect(TOOL_STAND_IN_ID), nullptr);
    EXPECT_TRUE(p->IsDisabled());
    EXPECT_FALSE(p->GetFlags() & (PF_TRANSFORMED | PF_ACTION_LOCKED));
    ClearSavedSlots();
    for (int frame = 0; frame < 20000 && SavedSlots().empty(); ++frame)
        Frame();
    ASSERT_FALSE(SavedSlots().empty()) << "no round end came";
    for (uint32_t slot : std::vector<uint32_t>(SavedSlots())) {
        LOADNOTE note = {};
        EXPECT_EQ(SavedGameLoads(slot, &note), 1) << "slot " << slot << ": " << note.text;
    }
}

// The game's end reaches no player already deleted, whatever its effects point at: the
// see-through tools of seat 3 aimed at seat 1, deleted first.
TEST_F(SaveGameTest, TheGamesEndReachesNoDeletedPlayer) {
    StartGame();
    for (int32_t id : {11, 18}) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(g_Players[3]);
        tool->SetTarget(g_Players[1]);
        g_Players[3]->GetToolEffects().AddTail(tool);
    }
    machine_->Stop();
    DeleteBoardGame();
    for (const PLAYER* p : g_Players)
        EXPECT_EQ(p, nullptr);
}

// A figure following a player stands on the roads, beside them, or where the followers of a
// player sent to site 3 are lined up behind its point; the sea is none of these.
TEST_F(SaveGameTest, TheSquaresFollowersStandOn) {
    StartGame();
    BOARDSQUARES squares;
    ASSERT_EQ(GetBoardSquares(*g_Map, &squares), 1);
    MAPPOINT site{};
    ASSERT_TRUE(g_Map->GetSitePoint(3, &site));
    ASSERT_LT(site.layer, 4u) << "the sample map gives the site-3 point a facing";
    const int back[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(squares.TakesFollower(site.x + k * back[site.layer][0],
                                          site.y + k * back[site.layer][1]))
            << k;
    EXPECT_FALSE(squares.TakesFollower(0, 0));
    uint32_t open = 0, beside = 0;
    for (uint32_t y = 0; y < squares.height; ++y)
        for (uint32_t x = 0; x < squares.width; ++x) {
            if (squares.IsOpen(x, y)) {
                EXPECT_TRUE(squares.TakesFollower(x, y)) << x << " " << y;
            }
            open += squares.IsOpen(x, y);
            beside += squares.TakesFollower(x, y) && !squares.IsOpen(x, y);
        }
    EXPECT_GT(open, 0u);
    EXPECT_GT(beside, 0u);
}

// A round end's save holds its current player's last turn as ended: loaded, the player's first
// turn of the day counts its tools and events down exactly as in the game never saved.
TEST_F(SaveGameTest, ARoundEndLoadCountsTheFirstPlayerDownAsTheGameNeverSaved) {
    StartGame();
    PLAYER* first = g_Players[0];
    for (int32_t id = 0; id < (int32_t)TOOL_KIND_COUNT && !first->GetToolEffects().Count(); ++id)
        if (TOOLOBJ* tool = CreateTool(id); tool) {
            if (tool->GetUses() > 1 && tool->GetUses() < TOOL_USES_UNLIMITED) {
                tool->SetUser(first);
                first->GetToolEffects().AddTail(tool);
            } else {
                tool->DeletingDtor(1);
            }
        }
    ASSERT_EQ(first->GetToolEffects().Count(), 1u);
    const TOOLOBJ* held = static_cast<const TOOLOBJ*>((NODEOBJ*)first->GetToolEffects().head);
    const uint32_t uses = held->GetUses();
    g_CurrentPlayer = first;
    g_RoundPerDayCounter = 0;
    first->SetFlags(PF_TURN_OVER);
    ASSERT_EQ(SaveGame(0), 1u);
    first->BeginTurn();
    EXPECT_EQ(held->GetUses(), uses - 1) << "the game never saved counts down";
    ASSERT_EQ(SaveGame(1), 1u);
    ASSERT_EQ(LeaveAndLoad(0), (uint32_t)LOAD_DONE);
    g_CurrentPlayer->BeginTurn();
    const NODEOBJ* loaded = (NODEOBJ*)g_Players[0]->GetToolEffects().head;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(static_cast<const TOOLOBJ*>(loaded)->GetUses(), uses - 1) << "the loaded game";
    ASSERT_EQ(SaveGame(2), 1u);
    EXPECT_EQ(Comparable(SlotFile(2)), Comparable(SlotFile(1)));
}

// Every file of the user folder but one, by name.
std::map<std::string, std::vector<uint8_t>> UserFilesBut(const std::string& home, const char* but) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(home)) {
        const std::string name = entry.path().filename().string();
        if (name != but) files[name] = UserFile(name.c_str());
    }
    return files;
}

// Every damaged copy is refused with a reason and changes nothing: the game saves the same
// before and after, and every other file of the user folder stays byte for byte. A damaged value
// is refused with its field named. From the play scene the game goes on; from the front end no
// play scene comes.
TEST_F(SaveGameTest, DamagedFilesAreRefusedAndNothingIsLost) {
    PlayLiveGame();
    ASSERT_EQ(SaveGame(4), 1u);
    ASSERT_EQ(SaveGame(SAVE_SLOT_RING), 1u);
    const std::vector<uint8_t> ring = SlotFile(SAVE_SLOT_RING);
    const std::vector<SAVEDAMAGE> damaged = MakeDamagedSaves(SlotFile(4));
    ASSERT_GT(damaged.size(), 60u);
    // The value damages of every kind a load must refuse are among them.
    std::set<std::string> fields;
    for (const SAVEDAMAGE& d : damaged)
        fields.insert(d.field);
    for (const char* field :
         {"figure position x", "figure position y", "speed", "cash", "tool effect 0",
          "figure square", "board block: tool 0", "direction", "board block tool", "left the game",
          "current seat", "start date", "header date", "live date", "game length", "inflation"})
        EXPECT_EQ(fields.count(field), 1u) << field;
    // Every word of the globals and the records is held to what the game writes.
    for (const char* field : {"rounds a day",
                              "rounds done today",
                              "days left of the rounds a day",
                              "start date's days elapsed",
                              "live date's days elapsed",
                              "live date's weekday",
                              "computer players",
                              "controller kind of seat 0",
                              "controller device of seat 2",
                              "general flag",
                              "general data",
                              "bonus",
                              "discount days",
                              "bank closed days",
                              "layout row",
                              "reserved word",
                              "action",
                              "walking row",
                              "animation mode",
                              "facing",
                              "facing copy",
                              "tool stock 5",
                              "die faces",
                              "portrait",
                              "bankruptcy step",
                              "base permission mask",
                              "status flags",
                              "profile byte 1",
                              "disabled word",
                              "animation set",
                              "lot 0's word",
                              "seat 0's lot 1",
                              "seat 1's lot 0",
                              "item 0's marker"})
        EXPECT_EQ(fields.count(field), 1u) << field;
    // Tools and events held to what their kinds hold, the lots to the saved map's lot squares,
    // the map to those map select offers, the flags to what a save holds.
    for (const char* field :
         {"tool 11's uses left", "(in a mini-game)", "without tool 14's effect", "stand-in bits",
          "a lot square of map 1", "map 99, 0..19 (the maps map select offers)",
          "map 20, 0..19 (the maps map select offers)",
          "is tool 11, a road object (6, 37) or a structure (40, 41) expected"})
        EXPECT_EQ(fields.count(field), 1u) << field;
    // States the game never writes: tool 14 on a player out of action (its uses run down, or
    // with clones following too), held kinds that are never held, money below 0 but cash,
    // lots, figures, items and board tools where the game never puts them.
    for (const char* field : {"disabled word 1 with tool 14's effect",
                              "tool 14's uses left",
                              "is tool 24, whose figure follows the player",
                              "(tool 14's figure standing)",
                              "is tool 0, which acts once",
                              "is tool 33, which acts once",
                              "is tool 6, which stands on the board by itself",
                              "is tool 37, which stands on the board by itself",
                              "deposit -1, 0..",
                              "interest -1, 0..",
                              "(tool 24) has its figure 0 on (0, 0), on or beside a road",
                              "(tool 14) has its figure 0 on (0, 0), on or beside a road",
                              "is tool 11 aimed at seat",
                              "is tool 18 aimed at seat",
                              "is tool 14 aimed at seat 0 by seat 1",
                              "after the game's last day",
                              "the game's end in year",
                              "of a player in the game",
                              "live year",
                              "points -1, 0..",
                              "of kind 0 at level 3",
                              "is of kind 3, with a structure of its kind standing on it",
                              "seat 0's figure at (0, 0), on a road square",
                              "keeps the square",
                              "item 0 on (0, 0), a plain road square"})
        EXPECT_EQ(fields.count(field), 1u) << field;
    for (const char* part : {"'s uses left 0", "'s data word 0 is 0x5"}) {
        size_t found = 0;
        for (const std::string& field : fields)
            found += field.find(part) != std::string::npos;
        EXPECT_GE(found, 1u) << part;
    }
    // Followers on a road square far from the figure they follow: tool 24's clones all there or
    // only its last, and tool 14's figure.
    for (const char* part : {"(tool 24) has its figure 0 on (", "(tool 24) has its figure 2 on (",
                             "(tool 14) has its figure 0 on ("}) {
        size_t found = 0;
        for (const std::string& field : fields)
            found += field.find(part) != std::string::npos &&
                     field.find(" squares from the figure it follows") != std::string::npos;
        EXPECT_EQ(found, 1u) << part;
    }
    for (const char* part : {"'s days left", "'s uses left", "'s value", "'s flag word",
                             "'s lot 0 on (0, 0), a lot square of map"}) {
        size_t found = 0;
        for (const std::string& field : fields)
            found += field.find(part) != std::string::npos;
        EXPECT_GE(found, 1u) << part;
    }
    ASSERT_EQ(SaveGame(6), 1u);
    const std::vector<uint8_t> before = SlotFile(6);
    const auto others = UserFilesBut(home_, "Save0004.dat");
    for (const SAVEDAMAGE& d : damaged) {
        ASSERT_EQ(PlatWriteUserFile("Save0004.dat", d.bytes.data(), (uint32_t)d.bytes.size()), 1);
        LOADNOTE note = {};
        EXPECT_EQ(SavedGameLoads(4, &note), 0) << d.name;
        EXPECT_NE(note.text[0], 0) << d.name;
        if (!d.field.empty()) {
            EXPECT_NE(std::string(note.text).find(d.field), std::string::npos)
                << d.name << ": " << note.text;
            EXPECT_NE(std::string(note.text).find("expected"), std::string::npos)
                << d.name << ": " << note.text;
        }
        EXPECT_EQ(LoadSavedGame(4, nullptr), (uint32_t)LOAD_REFUSED) << d.name;
    }
    EXPECT_EQ(UserFilesBut(home_, "Save0004.dat"), others) << "the user's other files";
    ASSERT_EQ(SaveGame(6), 1u);
    EXPECT_EQ(SlotFile(6), before) << "the running game is unchanged";
    EXPECT_EQ(SlotFile(SAVE_SLOT_RING), ring) << "the ring is untouched";
    // Through the play scene's request: a message, and the game plays on.
    g_GeneralData = 4;
    g_GeneralFlag |= GENFLAG_LOAD;
    Frame();
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_GAME);
    EXPECT_FALSE(g_GeneralFlag & GENFLAG_LOAD);
    Frames(30);
    EXPECT_EQ(CurrentScene(), (uint32_t)SCENE_BOARD_GAME);
    // From the front end's slot list, slot 0 under its cursor: back there with the message, no
    // play scene, and the slots on the screen again.
    const SAVEDAMAGE& cut = damaged.back();
    ASSERT_EQ(PlatWriteUserFile("Save0000.dat", cut.bytes.data(), (uint32_t)cut.bytes.size()), 1);
    machine_->Stop();
    PULSINGPAD person;
    delete g_AnyController; // the menus answer the person's presses
    g_AnyController = new MULTICONTROLLER();
    CONTROLLER* seats[SEAT_COUNT] = {&person};
    g_AnyController->SetControllers(seats);
    ASSERT_EQ(machine_->Enter(SCENE_LOAD_SLOTS), 1u);
    bool played = false, asked = false, back = false;
    for (int frame = 0; frame < 60; ++frame) {
        const bool asking = CurrentScene() == SCENE_LOAD_GAME;
        Frame();
        played |= CurrentScene() == SCENE_BOARD_GAME;
        asked |= CurrentScene() == SCENE_LOAD_GAME;
        if (!asking || CurrentScene() != SCENE_LOAD_SLOTS) continue;
        back = true;
        // The slot pictures are on the screen again, where the scene puts them.
        int slots = 0;
        for (int layer = 0; layer < g_Screen->LayerCount(); ++layer) {
            const PICTURE* p = (const PICTURE*)g_Screen->GetLayerObject(layer);
            slots +=
                p && !(g_Screen->GetLayerFlags(layer) & LAYER_SPRITE) && p->x == 27 && p->y == 69;
        }
        EXPECT_EQ(slots, 2) << "slot 0's plain and lit pictures";
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(back);
    EXPECT_FALSE(played);
    EXPECT_TRUE(CurrentScene() == SCENE_LOAD_SLOTS || CurrentScene() == SCENE_LOAD_GAME);
    EXPECT_EQ(SlotFile(SAVE_SLOT_RING), ring);
    machine_->Stop();
    delete g_AnyController; // before the person's pad goes
    g_AnyController = nullptr;
}
} // namespace
