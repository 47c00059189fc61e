// pelmutto-data minigame: a game of computer seats plays headless through to its closed
// results and exits 0 with each seat's prize (15 times as large as the mini-game scenes start
// it); arguments it cannot use are refused.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"

namespace {
TEST(MiniGameCommand, ComputerSeatsPlayThroughAndThePrizesArePrinted) {
    const struct {
        const char* args;
        const char* line;
    } cases[] = {
        {"minigame 4 --people 0 --seats 4,0,6,1", "seat 0 prize 300 bonus 0\n"},
        {"minigame 4 --people 0 --scenes", "seat 3 prize 750 bonus 0\n"},
    };
    std::string home = MakeTestDir("MiniGameCommand.PlayThrough");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        BUILDERRUN run = RunBuilderTool(home, c.args,
                                        "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless "
                                        "PELMUTTO_SEED=4 PELMUTTO_MAX_FRAMES=5000");
        EXPECT_EQ(run.code, 0) << run.out;
        EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out;
    }
}

TEST(MiniGameCommand, ArgumentsItCannotUseAreRefused) {
    std::string home = MakeTestDir("MiniGameCommand.Refused");
    for (const char* args : {"minigame", "minigame 8", "minigame 3 --seats 1,2,3",
                             "minigame 3 --seats 1,2,3,7", "minigame 3 --people 5"}) {
        BUILDERRUN run = RunBuilderTool(home, args, "PELMUTTO_VIDEO=headless");
        EXPECT_EQ(run.code, 2) << args << "\n" << run.out;
    }
}
} // namespace
