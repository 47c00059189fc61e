// A whole run from the title into a new board game: board game, New game, one seat joins and
// confirms, the computer fills the other three, map select, a length of one year, and the first
// frame of the play scene; the captures of player select and map select are kept for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/program/seat_zero_game.h"
#include "tests/support/builder_tool.h"
#include "tests/support/picture_in_place.h"
#include "tests/support/png_reader.h"
#include "tests/support/program_runner.h"

namespace new_game_program {
// Key set 1 (seat 2): Q is button 1, D is right. Each await holds the lines after it until its
// scene comes and counts their frames from the scene's first frame.
const char* const kScript = "80 press Q\n"  // the title prompt
                            "220 press Q\n" // Board game
                            "0 await 110\n"
                            "120 press Q\n" // New game
                            "0 await 220\n"
                            "30 press Q\n" // seat 2 joins
                            "40 press D\n" // and moves on to the next character
                            "60 capture %s/player-select.png\n"
                            "70 press Q\n" // confirms
                            "90 capture %s/ready-prompt.png\n"
                            "100 press Q\n" // accepts; the computer takes the other seats
                            "140 capture %s/computer-seats.png\n"
                            "0 await 240\n"
                            "100 capture %s/map-select.png\n"
                            "150 press Q\n" // this map
                            "200 capture %s/game-length.png\n"
                            "230 press Q\n" // one year
                            "0 await 260\n"
                            "2 capture %s/play-scene.png\n"
                            "4 quit\n";

const int kLetterX[8] = {1, 81, 158, 253, 337, 424, 499, 568};

std::string Script(const std::string& dir, const char* text = kScript) {
    std::string script = text;
    for (size_t at; (at = script.find("%s")) != std::string::npos;)
        script.replace(at, 2, dir);
    return script;
}

TEST(NewGameProgram, FromTheTitleThroughTheSeatsAndTheMapsIntoTheGame) {
    std::string home =
        MakeTestDir("NewGameProgram.FromTheTitleThroughTheSeatsAndTheMapsIntoTheGame");
    ProgramRunner program(home);
    program.AddArg("-w");
    program.SetEnv("PELMUTTO_SEED", "5");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    program.SetEnv("PELMUTTO_MAX_FRAMES", "3000");
    program.SetScript(Script(home));
    PROGRAMRUN result = program.Run();
    ASSERT_EQ(result.exitCode, 0) << "the play scene was never entered\n" << result.stderrText;

    PNGIMAGE select, prompt, computers, maps, length;
    ASSERT_TRUE(ReadPng8(home + "/player-select.png", &select));
    ASSERT_TRUE(ReadPng8(home + "/ready-prompt.png", &prompt));
    ASSERT_TRUE(ReadPng8(home + "/computer-seats.png", &computers));
    ASSERT_TRUE(ReadPng8(home + "/map-select.png", &maps));
    ASSERT_TRUE(ReadPng8(home + "/game-length.png", &length));
    // Each step changed the screen: the prompt came, the computer seats filled, the maps came,
    // the length panel rose.
    EXPECT_NE(select.pixels, prompt.pixels);
    EXPECT_NE(prompt.pixels, computers.pixels);
    EXPECT_NE(computers.pixels, maps.pixels);
    EXPECT_NE(maps.pixels, length.pixels);

    // The scenes' own pictures stand where they belong, whole: player select's title and the
    // lock of the character still locked; map select's title, the three maps' previews at rest
    // (map 1 in the middle) and the arrows beside the middle one, over no card.
    const struct {
        const PNGIMAGE* capture;
        const char* pack;
        int id, x, y;
    } kInPlace[] = {{&select, "sprite2", 498, 5, 7},   {&select, "sprite2", 507, 303, 247},
                    {&maps, "sprite2", 348, 169, 18},  {&maps, "map0000", 1, 17, 155},
                    {&maps, "map0001", 1, 242, 155},   {&maps, "map0002", 1, 467, 155},
                    {&maps, "sprite2", 344, 162, 241}, {&maps, "sprite2", 345, 449, 241}};
    for (const auto& c : kInPlace) {
        INPLACE in = PictureInPlace(home, *c.capture, c.id, c.x, c.y, c.pack);
        EXPECT_GT(in.drawn, 100) << c.pack << " " << c.id;
        EXPECT_EQ(in.shown, in.drawn) << c.pack << " " << c.id;
    }
}

// A debugging game (the set-up dialog at start: windowed, debugging on) in which seat 0 (the
// arrow keys, Delete as button 1) joins; in its first turn the system menu switches to fast
// play (up twice to the speed, right, button 2), the players view sets its cash to -999999 (so
// that it leaves the game after fifteen days in debt, whatever the dice do), the die is rolled
// and F11, held from then on, hands the seat to the computer: four computer-controlled players
// play on until that leaving ends the game.
// The script a step a line, after the macros that open it.
// clang-format off
const char* const kWholeGame =
    DEBUG_SETUP_LINES
    SEAT_ZERO_GAME_LINES
    "30 press Delete\n" // the opening line
    "120 capture %s/turn-menu.png\n"
    "130 press Right\n"
    "150 press Right\n"
    "170 press Delete\n" // the system menu
    "300 capture %s/system-menu.png\n"
    "310 press Up\n" // from the save list to quit
    "330 press Up\n" // to the speed
    "350 press Right\n" // fast play
    "370 press PageDown\n" // closes the menu
    "500 press F2\n"
    "0 await SELECTPLAYER\n"
    "5 press Return\n" // View
    "0 await HUMANINFO\n"
    "5 press Tab\n"
    "9 press Tab\n"
    "13 press Tab\n"
    "17 press Tab\n"
    "21 press Tab\n" // Money, its text selected
    "25 text -999999\n"
    "30 press Return\n" // OK
    "38 press Escape\n" // the players view's Exit
    "80 press Left\n"
    "100 press Left\n"
    "120 press Delete\n" // roll
    "130 down F11\n"
    // Answers to what the rest of the person's turn may still ask (a shop it passes is the
    // computer's visit); a press that meets no question changes nothing.
    "250 press Down\n"
    "270 press Down\n"
    "290 press Down\n"
    "310 press Down\n"
    "340 press Delete\n"
    "420 press Delete\n"
    "460 press Delete\n"
    "500 press Delete\n"
    "540 press Delete\n"
    "580 press Delete\n"
    "620 press Delete\n"
    "1800 capture %s/next-day.png\n" // two days on
    "0 await 300\n"
    "40 capture %s/statement.png\n"
    "140 capture %s/ranking.png\n"
    "0 await 270 290\n"
    "200 capture %s/game-end.png\n"
    "400 press Delete\n"
    "0 await 100\n"
    "100 capture %s/title-again.png\n"
    "120 press Delete\n" // a second game, the same way
    "260 press Delete\n"
    "0 await 110\n"
    "120 press Delete\n"
    "0 await 220\n"
    "30 press Delete\n"
    "70 press Delete\n"
    "100 press Delete\n"
    "0 await 240\n"
    "150 press Delete\n"
    "230 press Delete\n"
    "0 await 260\n"
    "30 press Delete\n" // the opening line
    "120 capture %s/second-game.png\n"
    "140 quit\n";
// clang-format on

// The share of a picture's pixels the capture shows in place, in percent.
int InPlacePercent(const std::string& home, const PNGIMAGE& capture, int id, int x, int y,
                   const std::string& pack = "sprite2") {
    INPLACE in = PictureInPlace(home, capture, id, x, y, pack);
    return in.drawn ? in.shown * 100 / in.drawn : 0;
}

TEST(NewGameProgram, ABoardGameFromItsFirstTurnToItsEndAndBackToTheTitle) {
    std::string home = MakeTestDir("NewGameProgram.ABoardGameFromItsFirstTurnToItsEnd");
    ProgramRunner program(home);
    program.AddArg("-setup");
    program.SetEnv("PELMUTTO_SEED", "3");
    program.SetEnv("PELMUTTO_DATE", "2031-03-28");
    // The person's seat leaves some sixteen days in (about 12,000 frames); a year played out
    // would take some 300,000.
    program.SetEnv("PELMUTTO_MAX_FRAMES", "60000");
    program.SetScript(Script(home, kWholeGame));
    PROGRAMRUN result = program.Run();
    ASSERT_EQ(result.exitCode, 0) << "the game never came back to the title\n" << result.stderrText;

    const char* const kNames[] = {"turn-menu", "system-menu", "next-day",    "statement",
                                  "ranking",   "game-end",    "title-again", "second-game"};
    PNGIMAGE shot[8];
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(ReadPng8(home + "/" + kNames[i] + ".png", &shot[i])) << kNames[i];
    const PNGIMAGE &menu = shot[0], &system = shot[1], &nextDay = shot[2], &statement = shot[3],
                   &over = shot[5], &second = shot[7];
    // The HUD of the person's first turn: the plate round the portrait (the counters stand
    // over part of it), two buttons of the turn menu, and both counters starting
    // with a zero (cash 001000, points 000).
    const struct {
        const PNGIMAGE* capture;
        int id, x, y, percent;
        const char* what;
    } kInPlace[] = {
        {&menu, 0, 361, 290, 85, "the HUD plate"},
        {&menu, 190, 137 + 136, 425, 100, "the turn menu's map button"},
        {&menu, 218, 137 + 174, 425, 100, "the turn menu's status button"},
        {&menu, 145, 412, 438, 100, "the points' first digit"},
        {&menu, 145, 530, 438, 100, "the cash's first digit"},
        {&nextDay, 0, 361, 290, 85, "the HUD plate a day later"},
        {&statement, 119, 0, 0, 40, "the statement's panel"},
    };
    for (const auto& c : kInPlace)
        EXPECT_GE(
            InPlacePercent(home, *c.capture, c.id, c.x, c.y, c.id == 119 ? "bitmaps" : "sprite2"),
            c.percent)
            << c.what;
    EXPECT_NE(menu.pixels, system.pixels) << "the system menu opened";
    EXPECT_NE(menu.pixels, nextDay.pixels);
    // The seat that left was the person's: game over, each letter somewhere in its bounce.
    for (int i = 0; i < 8; ++i) {
        int best = 0;
        for (int y = 182; y <= 189; ++y)
            best = std::max(best, InPlacePercent(home, over, 550 + i, kLetterX[i], y));
        EXPECT_EQ(best, 100) << "game-over letter " << i;
    }
    // The second game's first turn shows the start date and a new player's money again, as the
    // first game's did. The badge's box ends at its right edge and its rows start below the
    // board's square items, which may lie beside it in one game and not in the other, and bob
    // in their own time just above it. The colours are compared, not the indexes: the palette
    // holds some colours twice (black, white, the cycling band's ramp), and either index shows
    // the same picture.
    const struct {
        int x0, y0, x1, y1;
        const char* what;
    } kAgain[] = {{0, 346, 100, 470, "the calendar badge"}, {400, 425, 640, 465, "the counters"}};
    ASSERT_EQ(menu.palette.size(), 768u);
    ASSERT_EQ(second.palette.size(), 768u);
    auto colour = [](const PNGIMAGE& shot, int x, int y) {
        const uint8_t* c = &shot.palette[3 * (size_t)shot.pixels[(size_t)y * 640 + x]];
        return (uint32_t)c[0] << 16 | (uint32_t)c[1] << 8 | c[2];
    };
    for (const auto& r : kAgain) {
        int differ = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                differ += colour(menu, x, y) != colour(second, x, y);
        EXPECT_EQ(differ, 0) << r.what;
    }
}
} // namespace new_game_program
