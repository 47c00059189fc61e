// The data builder's program: a pack built from a folder (nested subfolders, compression) is
// listed with its sizes and its members, nested ones included, extracted decoded.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/builder_tool.h"
#include "tests/support/program_runner.h"
#include "tools/lzw_encoder.h"
#include "tools/pack_writer.h"

namespace {
using BYTES = std::vector<uint8_t>;

// Runs pelmutto-data with `args`, its user directory inside the test folder.
BUILDERRUN Tool(const std::string& home, const std::string& args) {
    return RunBuilderTool(home, args);
}

BYTES Text(size_t lines) {
    std::string s;
    for (size_t i = 0; i < lines; ++i)
        s += "line " + std::to_string(i % 13) + " of the bank\n";
    return BYTES(s.begin(), s.end());
}

// The source folder becomes a pack whose members are numbered by name, whatever the order of
// writing: a.bin is 0, b_bank 1 and c.txt 2. The subfolder turns into a pack inside the pack,
// reached as member 1, its files as 1/0 and 1/1.
class PelmuttoDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTestDir(std::string("pelmutto-data.") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_FALSE(dir.empty());
        std::filesystem::create_directories(dir + "/src/b_bank");
        ASSERT_TRUE(WriteBytesFile(dir + "/src/a.bin", {1, 2, 3}));
        ASSERT_TRUE(WriteBytesFile(dir + "/src/c.txt", Text(50)));
        ASSERT_TRUE(WriteBytesFile(dir + "/src/b_bank/0.txt", Text(200)));
        ASSERT_TRUE(WriteBytesFile(dir + "/src/b_bank/1.txt", {}));
    }
    // Returns a value, so it can only use EXPECT: gtest's ASSERT macros need a void function.
    BYTES Extract(const std::string& pack, const std::string& member) {
        BUILDERRUN r =
            Tool(dir, "extract '" + dir + "/" + pack + "' " + member + " '" + dir + "/out'");
        EXPECT_EQ(r.code, 0) << r.out;
        BYTES b;
        EXPECT_TRUE(ReadBytesFile(dir + "/out", &b));
        return b;
    }
    std::string dir;
};

TEST_F(PelmuttoDataTest, BuildListExtract) {
    ASSERT_EQ(Tool(dir, "pack --lzw '" + dir + "/src' '" + dir + "/p.dat'").code, 0);
    BUILDERRUN outer = Tool(dir, "list '" + dir + "/p.dat'");
    ASSERT_EQ(outer.code, 0) << outer.out;
    EXPECT_NE(outer.out.find("members: 3, plain"), std::string::npos) << outer.out;
    // Number, stored size and decoded size in columns of 8, 10 and 10; the outer pack is plain, so
    // both sizes of a.bin are 3.
    EXPECT_NE(outer.out.find("       0          3          3"), std::string::npos) << outer.out;
    BUILDERRUN bank = Tool(dir, "list '" + dir + "/p.dat' 1");
    ASSERT_EQ(bank.code, 0) << bank.out;
    EXPECT_NE(bank.out.find("members: 2, compressed"), std::string::npos) << bank.out;
    char line[64];
    // The stored size comes from the same encoder, so a change in its output does not break the
    // test.
    snprintf(line, sizeof line, "%8u %10u %10u", 0u, (unsigned)LzwEncodeEntry(Text(200)).size(),
             (unsigned)Text(200).size());
    EXPECT_NE(bank.out.find(line), std::string::npos) << bank.out;
    EXPECT_EQ(Extract("p.dat", "2"), Text(50));
    EXPECT_EQ(Extract("p.dat", "1/0"), Text(200));
    // An empty member must still replace the output file, which holds the 200 lines of the call
    // before.
    EXPECT_EQ(Extract("p.dat", "1/1"), BYTES{});
}

// Exit code 1 stands for something that cannot be found or opened, such as member 7 of three or a
// member inside a.bin, which is no pack. Code 2 stands for a command line that makes no sense,
// such as member x or an unknown command.
TEST_F(PelmuttoDataTest, FailuresAreReported) {
    ASSERT_EQ(Tool(dir, "pack --header '" + dir + "/src' '" + dir + "/p.dat'").code, 0);
    EXPECT_EQ(Tool(dir, "extract '" + dir + "/p.dat' 7 '" + dir + "/out'").code, 1);
    EXPECT_EQ(Tool(dir, "extract '" + dir + "/p.dat' 0/0 '" + dir + "/out'").code, 1);
    EXPECT_EQ(Tool(dir, "extract '" + dir + "/p.dat' x '" + dir + "/out'").code, 2);
    EXPECT_EQ(Tool(dir, "list '" + dir + "/missing.dat'").code, 1);
    EXPECT_EQ(Tool(dir, "pack '" + dir + "/nothing' '" + dir + "/q.dat'").code, 1);
    EXPECT_EQ(Tool(dir, "frobnicate").code, 2);
    BUILDERRUN help = Tool(dir, "help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("extract"), std::string::npos);
}

} // namespace
