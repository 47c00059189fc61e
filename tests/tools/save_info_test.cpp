// pelmutto-data save-info: a saved game's contents shown, and the first failed check of a
// damaged copy named, by the game's own reader.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"
#include "tools/save_fixture.h"

namespace {
// Three stages share one good save: it must be shown with exit code 0, then chosen damaged copies
// must be refused with code 1 and a reason, then the cut copy's byte counts are worked out from
// the good save's size.
TEST(SaveInfoTest, ShowsASaveAndTheFirstFailedCheck) {
    const std::string dir = MakeTestDir("SaveInfoTest.ShowsASaveAndTheFirstFailedCheck");
    const std::vector<uint8_t> good = MakeSampleSave();
    ASSERT_TRUE(WriteBytesFile(dir + "/good.dat", good));
    // The leading space and the single quotes let this be appended straight after the save's path
    // as the tool's second argument, and keep a build path with spaces in one piece.
    const std::string maps = " '" + std::string(PELMUTTO_BUILD_DIR) + "/data'";
    BUILDERRUN shown = RunBuilderTool(dir, "save-info '" + dir + "/good.dat'" + maps);
    EXPECT_EQ(shown.code, 0) << shown.out;
    for (const char* text : {"version 0x102", "date 2031-05-17", "current seat 2", "lead seat 1",
                             "seat 0: character 0", "1 lots, 1 tools", "every check passed"})
        EXPECT_NE(shown.out.find(text), std::string::npos) << text << "\n" << shown.out;
    // Each damage string must equal a name given by MakeDamagedSaves exactly, while the reason
    // need only appear somewhere in the output. Two of the values lie just past what is accepted:
    // version 0x103 against the good save's 0x102, and tool id 44 against a top of 43.
    const struct {
        const char* damage;
        const char* reason;
    } kCases[] = {{"version", "version 0x103"},
                  {"seat 0 tool id", "seat 0: tool effect 0: tool id 44, 0..43 expected"},
                  {"missing map", "map file of map 19 builds no board"},
                  {"cut before the last four bytes", "the file holds"}};
    for (const auto& c : kCases) {
        std::vector<uint8_t> bytes;
        for (const SAVEDAMAGE& d : MakeDamagedSaves(good))
            if (d.name == c.damage) bytes = d.bytes;
        // A name that matches no damaged save leaves bytes empty. Stopping here keeps an empty
        // file from being written and refused for a reason unrelated to the case.
        ASSERT_FALSE(bytes.empty()) << c.damage;
        ASSERT_TRUE(WriteBytesFile(dir + "/bad.dat", bytes));
        BUILDERRUN refused = RunBuilderTool(dir, "save-info '" + dir + "/bad.dat'" + maps);
        EXPECT_EQ(refused.code, 1) << c.damage;
        EXPECT_NE(refused.out.find("refused"), std::string::npos) << refused.out;
        EXPECT_NE(refused.out.find(c.reason), std::string::npos) << c.damage << "\n" << refused.out;
    }
    // A file short of its plain last four bytes: what the length word asks for and what is there.
    for (const SAVEDAMAGE& d : MakeDamagedSaves(good))
        if (d.name == "cut before the last four bytes") {
            ASSERT_TRUE(WriteBytesFile(dir + "/cut.dat", d.bytes));
            // 80 bytes of the file are not counted in the body, and the cut takes four more from
            // the end. For a good save of 1000 bytes the message must ask for 920 and report 916
            // held.
            const std::string body = std::to_string(good.size() - 80);
            const std::string held = std::to_string(good.size() - 84);
            BUILDERRUN cut = RunBuilderTool(dir, "save-info '" + dir + "/cut.dat'" + maps);
            EXPECT_NE(cut.out.find("a body of " + body + " bytes, the file holds " + held),
                      std::string::npos)
                << cut.out;
        }
}

// Each seat's line shows where its figure stands, as the record keeps it.
TEST(SaveInfoTest, ShowsEachSeatsFigurePosition) {
    const std::string dir = MakeTestDir("SaveInfoTest.ShowsEachSeatsFigurePosition");
    ASSERT_TRUE(WriteBytesFile(dir + "/good.dat", MakeSampleSave()));
    const std::string maps = " '" + std::string(PELMUTTO_BUILD_DIR) + "/data'";
    BUILDERRUN shown = RunBuilderTool(dir, "save-info '" + dir + "/good.dat'" + maps);
    EXPECT_EQ(shown.code, 0) << shown.out;
    // The closing bracket and comma belong to the match: without them a figure at (31, 140) would
    // also pass for (31, 14). Seat 0 stands at 17.5, so a position printed as a whole number
    // fails.
    for (const char* line : {"seat 0: character 0, control 0, figure at (17.5, 12),",
                             "seat 1: character 1, control 1, figure at (31, 14),",
                             "seat 2: character 2, control 1, figure at (29, 26),"})
        EXPECT_NE(shown.out.find(line), std::string::npos) << line << "\n" << shown.out;
}

// Every value that fits the file's structure but not the game is refused with its field named.
TEST(SaveInfoTest, NamesTheFieldOfEachDamagedValue) {
    const std::string dir = MakeTestDir("SaveInfoTest.NamesTheFieldOfEachDamagedValue");
    const std::string maps = " '" + std::string(PELMUTTO_BUILD_DIR) + "/data'";
    int values = 0;
    for (const SAVEDAMAGE& d : MakeDamagedSaves(MakeSampleSave())) {
        // Damage without a field name has no field to look for in the output, so it is left out of
        // the count too.
        if (d.field.empty()) continue;
        ++values;
        ASSERT_TRUE(WriteBytesFile(dir + "/bad.dat", d.bytes));
        BUILDERRUN refused = RunBuilderTool(dir, "save-info '" + dir + "/bad.dat'" + maps);
        EXPECT_EQ(refused.code, 1) << d.name << "\n" << refused.out;
        EXPECT_NE(refused.out.find("refused: "), std::string::npos) << d.name << "\n"
                                                                    << refused.out;
        EXPECT_NE(refused.out.find(d.field), std::string::npos) << d.name << "\n" << refused.out;
    }
    // Without this floor the test would pass with nothing checked if the list came back empty or
    // no entry named a field. More damaged values can be added without changing it.
    EXPECT_GE(values, 25);
}
} // namespace
