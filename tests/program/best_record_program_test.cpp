// A whole run of the best records from the title: entry 0's screen, the rows of group 1 and
// then of group 2 at rest, and two presses back to the title; the captures are kept for a person.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/picture_in_place.h"
#include "tests/support/program_runner.h"

namespace best_record_program {
const char* const kScript = "80 press Delete\n" // the title prompt
                            "220 press Down\n"
                            "230 press Down\n"
                            "240 press Down\n"
                            "250 press Delete\n" // Best records
                            "0 await 140\n"
                            "1 capture %s/entry0.png\n"
                            "70 capture %s/group1.png\n"
                            "260 capture %s/group2.png\n"
                            "280 press Delete\n"
                            "300 press Delete\n"
                            "0 await 100\n"
                            "40 capture %s/title-again.png\n"
                            "50 quit\n";

TEST(BestRecordProgram, EntryZeroThenTwoGroupsAtRestThenTwoPressesBack) {
    std::string home = MakeTestDir("BestRecordProgram.EntryZeroThenTwoGroupsAtRest");
    ProgramRunner run(home);
    run.AddArg("-w");
    run.SetEnv("TZ", "UTC");
    run.SetEnv("PELMUTTO_MAX_FRAMES", "2000");
    std::string script = kScript;
    for (size_t at; (at = script.find("%s")) != std::string::npos;)
        script.replace(at, 2, home);
    run.SetScript(script);
    PROGRAMRUN result = run.Run();
    ASSERT_EQ(result.exitCode, 0) << "not back at the title\n" << result.stderrText;

    PNGIMAGE entry0, group1, group2;
    ASSERT_TRUE(ReadPng8(home + "/entry0.png", &entry0));
    ASSERT_TRUE(ReadPng8(home + "/group1.png", &group1));
    ASSERT_TRUE(ReadPng8(home + "/group2.png", &group2));
    // The default record: entry 0 scores 50000 (title 382), rank label 362; a row's rank
    // label at (559, 5) of the row resting at x 2.
    const struct {
        const PNGIMAGE* capture;
        int id, x, y;
    } kInPlace[] = {{&entry0, 382, 56, 1},    {&entry0, 362, 188, 112}, {&entry0, 394, 200, 2},
                    {&group1, 363, 561, 178}, {&group1, 364, 561, 244}, {&group1, 365, 561, 310},
                    {&group2, 366, 561, 178}, {&group2, 367, 561, 244}, {&group2, 368, 561, 310}};
    for (const auto& c : kInPlace) {
        INPLACE in = PictureInPlace(home, *c.capture, c.id, c.x, c.y);
        EXPECT_GT(in.drawn, 50) << "sprite2 " << c.id;
        EXPECT_EQ(in.shown, in.drawn) << "sprite2 " << c.id;
    }
}
} // namespace best_record_program
