// pelmutto-data save-info: a saved game's contents shown, and the first failed check of a
// damaged copy named, by the game's own reader.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"
#include "tools/pack_writer.h"
#include "tools/save_fixture.h"

namespace {
TEST(SaveInfoTest, ShowsASaveAndTheFirstFailedCheck) {
    const std::string dir = MakeTestDir("SaveInfoTest.ShowsASaveAndTheFirstFailedCheck");
    const std::vector<uint8_t> good = MakeSampleSave();
    ASSERT_TRUE(WriteBytesFile(dir + "/good.dat", good));
    const std::string maps = " '" + std::string(PELMUTTO_BUILD_DIR) + "/data'";
    BUILDERRUN shown = RunBuilderTool(dir, "save-info '" + dir + "/good.dat'" + maps);
    EXPECT_EQ(shown.code, 0) << shown.out;
    for (const char* text : {"version 0x102", "date 2031-05-17", "current seat 2", "lead seat 1",
                             "seat 0: character 0", "1 lots, 1 tools", "every check passed"})
        EXPECT_NE(shown.out.find(text), std::string::npos) << text << "\n" << shown.out;
    const struct {
        const char* damage;
        const char* reason;
    } kCases[] = {{"version", "version 0x103"},
                  {"seat 0 tool id", "seat 0: tool effect 0 refused"},
                  {"missing map", "map file of map 9999"}};
    for (const auto& c : kCases) {
        std::vector<uint8_t> bytes;
        for (const SAVEDAMAGE& d : MakeDamagedSaves(good))
            if (d.name == c.damage) bytes = d.bytes;
        ASSERT_FALSE(bytes.empty()) << c.damage;
        ASSERT_TRUE(WriteBytesFile(dir + "/bad.dat", bytes));
        BUILDERRUN refused = RunBuilderTool(dir, "save-info '" + dir + "/bad.dat'" + maps);
        EXPECT_EQ(refused.code, 1) << c.damage;
        EXPECT_NE(refused.out.find("refused"), std::string::npos) << refused.out;
        EXPECT_NE(refused.out.find(c.reason), std::string::npos) << c.damage << "\n" << refused.out;
    }
}
} // namespace
