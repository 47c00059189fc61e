// The soak program: a seeded game drawn and not drawn plays the same, turn by turn and sound by
// sound; a fault the checks find is reported with the command that replays it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/program_runner.h"

namespace {
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

size_t Lines(const std::string& text) {
    size_t n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

struct SOAKGAME {
    PROGRAMRUN run;
    std::string hashes, sounds;
};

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
    return game;
}

TEST(SoakProgram, AGameDrawnAndNotDrawnGivesTheSameTurnsAndSounds) {
    const std::string game = "--seed 5 --variant normal --turns 24";
    SOAKGAME drawn = PlaySoak("Drawn", game), blind = PlaySoak("NotDrawn", game + " --no-draw");
    ASSERT_EQ(drawn.run.exitCode, 0) << drawn.run.stderrText;
    ASSERT_EQ(blind.run.exitCode, 0) << blind.run.stderrText;
    EXPECT_EQ(Lines(drawn.hashes), 24u);
    EXPECT_GT(Lines(drawn.sounds), 100u);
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
    EXPECT_EQ(Lines(game.hashes), 6u) << "the game was played up to the fault";
}
} // namespace
