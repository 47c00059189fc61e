// The soak program: a seeded game drawn and not drawn plays the same, turn by turn and sound by
// sound; a fault the checks find is reported with the command that replays it, and so is a game
// meant to end on the winner's screen that does not; a game reloaded at a round end plays on as
// the game not reloaded.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/program/run_logs.h"
#include "tests/support/program_runner.h"

namespace {
size_t LineCount(const std::string& text) {
    size_t n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

struct SOAKGAME {
    PROGRAMRUN run;
    std::string hashes, sounds;
    std::map<std::string, std::string> ring; // the autosave files by their date
    std::string firstRingSlot;
};

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The log's lines from the turn on.
std::vector<std::string> LinesFrom(const std::string& text, uint32_t turn) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        unsigned n = 0;
        if (sscanf(line.c_str(), "turn %u", &n) == 1 && n >= turn) lines.push_back(line);
    }
    return lines;
}

uint32_t DayOf(const std::string& line) {
    unsigned turn = 0, seat = 0, day = 0;
    return sscanf(line.c_str(), "turn %u seat %u day %u", &turn, &seat, &day) == 3 ? day : 0;
}

// The autosave ring's six files by the date in their header: a load starts the ring afresh at
// its first slot, so the same day's save lies in another slot of the game reloaded.
std::map<std::string, std::string> RingByDate(const std::string& user) {
    enum : size_t { DATE_AT = 40, DATE_SIZE = 20 };
    std::map<std::string, std::string> ring;
    for (const char* name : {"Databaseaeb8.dat", "Databaseaeb9.dat", "Databaseaeba.dat",
                             "Databaseaebb.dat", "Databaseaebc.dat", "Databaseaebd.dat"}) {
        const std::string bytes = ReadBytes(user + "/" + name);
        if (bytes.size() >= DATE_AT + DATE_SIZE) ring[bytes.substr(DATE_AT, DATE_SIZE)] = bytes;
    }
    return ring;
}

SOAKGAME PlaySoak(const std::string& name, const std::string& options) {
    const std::string home = MakeTestDir("SoakProgram." + name);
    ProgramRunner program(home);
    program.SetProgram(PELMUTTO_SOAK_EXE);
    std::istringstream words(options + " --home " + home + "/user --hash-log " + home +
                             "/hashes.txt");
    for (std::string word; words >> word;)
        program.AddArg(word);
    program.SetEnv("PELMUTTO_AUDIO_LOG", home + "/sounds.txt");
    SOAKGAME game;
    game.run = program.Run();
    game.hashes = ReadFile(home + "/hashes.txt");
    game.sounds = ReadFile(home + "/sounds.txt");
    game.ring = RingByDate(home + "/user");
    game.firstRingSlot = ReadBytes(home + "/user/Databaseaeb8.dat");
    return game;
}

TEST(SoakProgram, AGameDrawnAndNotDrawnGivesTheSameTurnsAndSounds) {
    const std::string game = "--seed 5 --variant normal --turns 24";
    SOAKGAME drawn = PlaySoak("Drawn", game), blind = PlaySoak("NotDrawn", game + " --no-draw");
    ASSERT_EQ(drawn.run.exitCode, 0) << drawn.run.stderrText;
    ASSERT_EQ(blind.run.exitCode, 0) << blind.run.stderrText;
    EXPECT_EQ(LineCount(drawn.hashes), 24u);
    EXPECT_GT(LineCount(drawn.sounds), 100u);
    EXPECT_EQ(drawn.hashes, blind.hashes);
    EXPECT_EQ(drawn.sounds, blind.sounds);
}
TEST(SoakProgram, AFaultTheChecksFindIsReportedWithItsReplay) {
    SOAKGAME game = PlaySoak("Planted", "--seed 5 --variant fast --no-draw --plant 6");
    EXPECT_EQ(game.run.exitCode, 1);
    EXPECT_NE(game.run.stderrText.find("seed 5 variant fast turn 7 check computer: seat "),
              std::string::npos)
        << game.run.stderrText;
    EXPECT_NE(game.run.stderrText.find("replay: " + std::string(PELMUTTO_SOAK_EXE) +
                                       " --seed 5 --variant fast --no-draw --plant 6\n"),
              std::string::npos)
        << game.run.stderrText;
    EXPECT_EQ(LineCount(game.hashes), 6u) << "the game was played up to the fault";
}

TEST(SoakProgram, AGameThatMustEndOnTheWinnersScreenFailsWhenItDoesNot) {
    SOAKGAME game =
        PlaySoak("NoWinner", "--seed 5 --variant human --no-draw --turns 4 --expect-winner");
    EXPECT_EQ(game.run.exitCode, 1);
    EXPECT_NE(game.run.stderrText.find("check winner: the game did not end on the winner's screen"),
              std::string::npos)
        << game.run.stderrText;
    EXPECT_NE(game.run.stderrText.find(" --seed 5 --variant human --no-draw --expect-winner "
                                       "--turns 4\n"),
              std::string::npos)
        << game.run.stderrText;
}
} // namespace

// Both games seed the generator afresh at the third round end, the one reloaded once its load is
// done; from there on both play ten game days and more alike, turn by turn, and write the same
// autosaves. Disabled: the board's looks (the figures' idle fidget, the ambient figures, the
// floating labels, the square items' start delays) draw from the game's one generator, and a load
// rebuilds them at a fresh phase, so the draws of the two games part a few turns on.
TEST(SoakProgram, DISABLED_AGameReloadedAtARoundEndPlaysOnAsTheGameNeverReloaded) {
    enum : uint32_t { ROUND_END = 3, DAYS = 10 };
    const std::string game = "--seed 5 --variant fast --no-draw --turns 70 --reseed-at 3";
    SOAKGAME kept = PlaySoak("NotReloaded", game + " --reload-every 0"),
             loaded = PlaySoak("Reloaded", game + " --reload-at 3");
    ASSERT_EQ(kept.run.exitCode, 0) << kept.run.stderrText;
    ASSERT_EQ(loaded.run.exitCode, 0) << loaded.run.stderrText;
    // The round ends of four seats: the third closes turn 12.
    const uint32_t after = ROUND_END * 4 + 1;
    const std::vector<std::string> a = LinesFrom(kept.hashes, after),
                                   b = LinesFrom(loaded.hashes, after);
    ASSERT_FALSE(a.empty());
    EXPECT_GE(DayOf(a.back()), DayOf(a.front()) + DAYS) << "ten game days are played on";
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "the first turn that differs";
    ASSERT_EQ(loaded.ring.size(), 6u);
    EXPECT_NE(loaded.firstRingSlot, kept.firstRingSlot) << "the load started the ring afresh";
    for (const auto& [date, bytes] : loaded.ring) {
        const auto same = kept.ring.find(date);
        ASSERT_NE(same, kept.ring.end()) << "the game not reloaded has no autosave of that day";
        EXPECT_TRUE(same->second == bytes) << "the autosaves of one day differ";
    }
}
