// pelmutto-data minigame: a game of computer seats plays headless through to its closed
// results and exits 0 with each seat's prize (15 times as large as the mini-game scenes start
// it); arguments it cannot use are refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/game_counts.h"
#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"

namespace {
// Each seat's line "seat S prize P bonus B"; false when one is missing.
bool ReadPrizeLines(const std::string& out, long prize[SEAT_COUNT], long bonus[SEAT_COUNT]) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const std::string head = "seat " + std::to_string(seat) + " prize ";
        const size_t at = out.find(head);
        if (at == std::string::npos || std::sscanf(out.c_str() + at + head.size(), "%ld bonus %ld",
                                                   &prize[seat], &bonus[seat]) != 2)
            return false;
    }
    return true;
}

TEST(MiniGameCommand, ComputerSeatsPlayThroughAndThePrizesArePrinted) {
    const struct {
        const char* args;
        long scale; // the mini-game scenes pay 15 times a board square's prize
    } cases[] = {
        {"minigame 4 --people 0 --seats 4,0,6,1", 1},
        {"minigame 4 --people 0 --scenes", 15},
    };
    std::string home = MakeTestDir("MiniGameCommand.PlayThrough");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        BUILDERRUN run = RunBuilderTool(home, c.args,
                                        "PELMUTTO_VIDEO=headless PELMUTTO_AUDIO=headless "
                                        "PELMUTTO_SEED=4 PELMUTTO_MAX_FRAMES=5000");
        EXPECT_EQ(run.code, 0) << run.out;
        long prize[SEAT_COUNT], bonus[SEAT_COUNT], paid = 0;
        ASSERT_TRUE(ReadPrizeLines(run.out, prize, bonus)) << run.out;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            EXPECT_GE(prize[seat], 0) << seat;
            EXPECT_EQ(prize[seat] % c.scale, 0) << seat;
            EXPECT_EQ(bonus[seat] % c.scale, 0) << seat;
            paid += prize[seat];
        }
        EXPECT_GT(paid, 0) << "the race's placings pay";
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
