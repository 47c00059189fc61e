// A whole run from a saved game on its last day to the winner's record: the game is written by
// the game's own SaveGame (one year, seat 0 a person of character 0 against three computers, the
// richest by far), loaded from the board-game menu's load slots, and F11 hands seat 0's last turn
// to the computer; the round end ends the year and the winner's screen follows: button 1 through
// the panels, a typed name, yes to the print offer (and to "enough copies" when the page went to
// a spooler), the ending and the title; then player select offers the seventh character. Every
// step is captured for a person.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/board_map.h"
#include "engine/controller.h"
#include "engine/pack_file.h"
#include "engine/reg_record.h"
#include "engine/seat_controllers.h"
#include "game/controller_assignment.h"
#include "game/result_file.h"
#include "game/save_game.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/lead_controller.h"
#include "players/player.h"
#include "players/player_bits.h"
#include "tests/program/run_logs.h"
#include "tests/program/seat_zero_game.h"
#include "tests/support/picture_in_place.h"
#include "tests/support/png_reader.h"
#include "tests/support/print_spooler.h"
#include "tests/support/program_runner.h"

namespace winner_program {
enum : uint32_t {
    DAYS_SAVED = 366, // 10 March 2031 to 10 March 2032
    DAYS_PLAYED = DAYS_SAVED + 1,
    WINNER_CASH = 400000, // over 900 a day: the best rank
};

// Seat 0's lots as planted: kind, level.
const std::pair<uint32_t, uint32_t> kWinnerLots[] = {{0, 0}, {1, 2}, {1, 2}, {1, 4}};

void PlantLots(PLAYER* p) {
    uint32_t width = 0, height = 0;
    ASSERT_TRUE(g_Map->GetSize(&width, &height));
    size_t planted = 0;
    for (uint32_t y = 0; y < height && planted < std::size(kWinnerLots); ++y)
        for (uint32_t x = 0; x < width && planted < std::size(kWinnerLots); ++x) {
            LOTSTATE* lot = g_Map->GetLot(x, y);
            if (g_Map->GetLandPrice(x, y) <= 0 || !lot || lot->owner) continue;
            const auto [kind, level] = kWinnerLots[planted++];
            p->AddOwnedLot(x, y, kind, level, 0);
            lot->owner = p;
            lot->development = kind;
            lot->level = level;
        }
    ASSERT_EQ(planted, std::size(kWinnerLots));
}

// The game on the morning of its last day, seat 0 to move, saved into slot 0 by SaveGame.
void WriteLastDaySave(const std::string& home) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", home.c_str());
    ResetGameSettings();
    g_MapNumber = 0;
    PACKFILE* pack = PackOpen("map0000.dat");
    ASSERT_NE(pack, nullptr);
    g_Map = new BOARDMAP(pack);
    PackClose(pack);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = CreatePlayer(seat, seat ? CONTROL_COMPUTER : CONTROL_HUMAN, seat);
        MAPPOINT start{};
        ASSERT_TRUE(g_Map->GetStartPoint(seat, &start));
        const float at[2] = {(float)start.x, (float)start.y};
        p->SetPosition(at);
        p->SetFlags(PF_GREETED | PF_HAS_PLAYED);
        g_Players[seat] = p;
    }
    g_Players[0]->AddCash((float)WINNER_CASH);
    PlantLots(g_Players[0]);
    g_StartCalendar = {3, 10, 2031, 1, 0};
    SetLiveCalendar({3, 10, 2032, 3, DAYS_SAVED});
    g_GameLength = 1;
    g_ComputerPlayerCount = 3;
    // The default layout: seat 0 the arrows with Delete as button 1.
    const uint32_t kinds[SEAT_COUNT] = {CTRL_KEYBOARD, CTRL_MOUSE, CTRL_KEYBOARD, CTRL_KEYBOARD};
    const uint32_t devices[SEAT_COUNT] = {0, 0, 1, 2};
    AssignControllers(kinds, devices);
    g_LeadController = g_SlotControllers[0];
    g_CurrentPlayer = g_Players[0];
    EXPECT_EQ(SaveGame(0), 1u);
    g_CurrentPlayer = nullptr;
    g_LeadController = nullptr;
    for (PLAYER*& p : g_Players) {
        delete p;
        p = nullptr;
    }
    delete g_Map;
    g_Map = nullptr;
    DeleteSeatControllers();
}

// Seat 0 is the arrow keys with Delete as button 1; slot 0 is under the load slots' cursor.
// clang-format off
const char* const kToThePrint =
    LOAD_SLOTS_LINES
    "40 capture %s/01-slots.png\n"
    "60 press Delete\n" // slot 0
    "0 await 260\n"
    "10 capture %s/02-loaded.png\n"
    "100 press Delete\n" // roll
    "104 down F11\n" // the rest of seat 0's last turn to the computer
    "400 capture %s/03-buy-offer.png\n"
    "420 press Right\n"
    "450 press Delete\n" // no: the lots stay as saved
    "0 await 270\n"
    "0 up F11\n"
    "50 capture %s/04-celebration.png\n"
    "60 press Delete\n"
    "200 capture %s/05-lots.png\n"
    "300 press Delete\n"
    "480 capture %s/06-assets.png\n"
    "500 press Delete\n"
    "680 capture %s/07-name-box.png\n"
    "700 text Zo\xC3\xAB Jos\xC3\xA9\n" // UTF-8, as a script file is written
    "720 capture %s/08-name.png\n"
    "730 press Return\n"
    "880 capture %s/09-print-offer.png\n"
    "900 press Delete\n"; // yes, print it
// Only a page that went to a printer is followed by "Is that enough copies?".
const char* const kEnoughCopies = "1040 capture %s/10-enough.png\n"
                                  "1060 press Delete\n"; // yes, enough copies
const char* const kAfterThePrint =
    "0 await 280\n"
    "60 capture %s/11-ending.png\n"
    "100 press Delete\n"
    "200 press Delete\n"
    "300 press Delete\n"
    "400 press Delete\n"
    "0 await 100\n"
    "60 capture %s/12-title.png\n"
    "80 press Delete\n"
    "220 press Delete\n" // Board game
    "0 await 110\n"
    "120 press Delete\n" // New game
    "0 await 220\n"
    "60 capture %s/13-player-select.png\n"
    "80 quit\n";
// clang-format on

TEST(WinnerProgram, ALoadedLastDayEndsInTheRecordThePrintAndTheSeventhCharacter) {
    const std::string home = MakeTestDir("WinnerProgram.LastDayToRecord");
    WriteLastDaySave(home);
    const std::string saved = ReadFile(home + "/Save0000.dat");
    ASSERT_GT(saved.size(), 80u);
    // Through the run's own spooler when there is one, else kept in the user directory.
    TESTSPOOLER spooler;
    const bool spooled = FindTestSpooler(&spooler);
    std::unique_ptr<SPOOLERLOCK> held;
    if (spooled) held = std::make_unique<SPOOLERLOCK>(spooler);

    ProgramRunner program(home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "7");
    program.SetEnv("PELMUTTO_DATE", "2031-03-10");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "30000");
    if (spooled) program.SetEnv("CUPS_SERVER", spooler.server);
    program.SetScript(ScriptInDir(
        std::string(kToThePrint) + (spooled ? kEnoughCopies : "") + kAfterThePrint, home));
    const PROGRAMRUN run = program.Run();
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // Every step changed the screen.
    std::vector<uint8_t> before;
    for (const char* shot : {"01-slots", "02-loaded", "03-buy-offer", "04-celebration", "05-lots",
                             "06-assets", "07-name-box", "08-name", "09-print-offer", "10-enough",
                             "11-ending", "12-title", "13-player-select"}) {
        if (!spooled && std::string(shot) == "10-enough") continue;
        PNGIMAGE capture;
        ASSERT_TRUE(ReadPng8(home + "/" + shot + ".png", &capture)) << shot;
        EXPECT_NE(capture.pixels, before) << shot;
        before = capture.pixels;
    }
    // Nothing of the run wrote over or removed the user's saved game.
    EXPECT_EQ(ReadFile(home + "/Save0000.dat"), saved);

    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", home.c_str());
    const std::vector<RESULTRECORD> records = ReadResultFile();
    ASSERT_EQ(records.size(), 1u) << run.stderrText;
    const RESULTRECORD& r = records[0];
    // The name's bytes are Windows-1252, as the name box and the printed page read them.
    EXPECT_EQ(std::string((const char*)r.name, r.nameLength), "Zo\xEB Jos\xE9");
    EXPECT_EQ(r.days, (uint32_t)DAYS_PLAYED);
    EXPECT_EQ(r.result.characterId, 0u);
    EXPECT_EQ(r.result.seat, 0u);
    EXPECT_EQ(ResultRankIndex(r), 0);
    uint32_t lots[LOT_LEVEL_COUNT] = {};
    for (const auto& [kind, level] : kWinnerLots)
        ++lots[level];
    for (uint32_t level = 0; level < LOT_LEVEL_COUNT; ++level)
        EXPECT_EQ(r.result.lots[level], lots[level]) << level;

    REGRECORD reg{};
    ASSERT_EQ(LoadRegRecord(&reg), 1);
    EXPECT_TRUE(UnlockMarkerPasses(reg.unlockMarker));
    PNGIMAGE select;
    ASSERT_TRUE(ReadPng8(home + "/13-player-select.png", &select));
    const INPLACE lock = PictureInPlace(home, select, 507, 303, 247);
    EXPECT_LT(lock.shown * 2, lock.drawn) << "the seventh character is still locked";

    std::string page = spooler.page;
    if (!spooled) {
        char code[16];
        FormatResultCode(r, code, sizeof code);
        page = home + "/result-" + code + ".pdf";
    }
    ASSERT_TRUE(WaitForPdf(page)) << run.stderrText;
    EXPECT_NE(CommandOutput("pdftotext '" + page + "' -").find("Zo\xC3\xAB Jos\xC3\xA9"),
              std::string::npos);
}
} // namespace winner_program
