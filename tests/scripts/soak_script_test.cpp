// scripts/soak on one short game in a build folder of the test's own (the real soak program,
// data builder and sample data linked into it): every save the game left passes the game's own
// load check, and a kept save that the check refuses fails the run, named with the check's line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "players/save_file.h"
#include "tests/scripts/shell_run.h"
#include "tests/support/program_runner.h"

namespace fs = std::filesystem;

namespace {
const char kSoakGame[] = " 1 --jobs 1 --turns 12"; // seed 1, fast: three round ends

// A build folder of the test's own, so that the run's soak area lies inside the test's folder;
// `soak` stands in for the soak program when given, else the real one is linked.
std::string MakeSoakBuild(const std::string& root, const std::string& soak = "") {
    const std::string build = root + "/build";
    fs::create_directories(build);
    for (const char* name : {"pelmutto-data", "data"})
        fs::create_symlink(std::string(PELMUTTO_BUILD_DIR "/") + name, build + "/" + name);
    if (soak.empty())
        fs::create_symlink(PELMUTTO_BUILD_DIR "/pelmutto-soak", build + "/pelmutto-soak");
    else
        WriteExecutable(build + "/pelmutto-soak", soak);
    return build;
}

SHELLRUN RunSoakScript(const std::string& build) {
    return RunShell("'" PELMUTTO_SOURCE_DIR "/scripts/soak'" + std::string(kSoakGame) +
                    " --build '" + build + "'");
}

// The saves' count in the summary's "N kept saves checked ..., R refused" line; -1 without it.
int KeptSavesChecked(const std::string& out, int refused) {
    const std::string tail =
        " kept saves checked by the game's load check, " + std::to_string(refused) + " refused\n";
    const size_t at = out.find(tail);
    if (at == std::string::npos) return -1;
    const size_t start = out.rfind('\n', at) + 1;
    return std::stoi(out.substr(start, at - start));
}

int SaveFilesIn(const std::string& home) {
    int saves = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(home)) {
        const std::string name = entry.path().filename().string();
        saves += name.rfind("Save", 0) == 0 || name.rfind("Database", 0) == 0;
    }
    return saves;
}

TEST(SoakScript, EverySaveOfACleanShortGamePassesTheLoadCheck) {
    const std::string root = MakeTestDir("SoakScript.Clean");
    ASSERT_FALSE(root.empty());
    const std::string build = MakeSoakBuild(root);
    const SHELLRUN run = RunSoakScript(build);
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("1 games, 0 failed;"), std::string::npos) << run.out;
    const std::string home = build + "/soak-area/home-1-fast";
    ASSERT_TRUE(fs::exists(home + "/Save0005.dat")) << "the round end's save";
    ASSERT_TRUE(fs::exists(home + "/Databaseaeb8.dat")) << "the ring's first";
    EXPECT_EQ(KeptSavesChecked(run.out, 0), SaveFilesIn(home)) << run.out;
}

// The game's own save of slot 5, its header's version word then raised by one after the game.
TEST(SoakScript, AKeptSaveTheLoadCheckRefusesFailsTheRunNamingIt) {
    const std::string root = MakeTestDir("SoakScript.Refused");
    ASSERT_FALSE(root.empty());
    // The word's low byte, as printf's octal escape, after the header's length word and tag.
    char version[8];
    snprintf(version, sizeof version, "\\%03o", (unsigned)((SAVE_VERSION + 1) & 0xFF));
    const std::string at = std::to_string(4 + SAVE_TAG_SIZE);
    const std::string build = MakeSoakBuild(
        root, "#!/bin/sh\n"
              "home=; last=\n"
              "for word in \"$@\"; do [ \"$last\" = --home ] && home=$word; last=$word; done\n"
              "'" PELMUTTO_BUILD_DIR "/pelmutto-soak' \"$@\" || exit $?\n"
              "printf '" +
                  std::string(version) + "' | dd of=\"$home/Save0005.dat\" bs=1 seek=" + at +
                  " conv=notrunc 2>/dev/null\n");
    const SHELLRUN run = RunSoakScript(build);
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_NE(run.out.find("1 games, 0 failed;"), std::string::npos)
        << "the game passed its own checks\n"
        << run.out;
    char refusal[64];
    snprintf(refusal, sizeof refusal, ": refused: save file: version 0x%x, 0x%x expected\n",
             (unsigned)SAVE_VERSION + 1, (unsigned)SAVE_VERSION);
    const std::string home = build + "/soak-area/home-1-fast";
    EXPECT_NE(run.out.find("REFUSED " + home + "/Save0005.dat" + refusal), std::string::npos)
        << run.out;
    EXPECT_EQ(KeptSavesChecked(run.out, 1), SaveFilesIn(home)) << run.out;
    EXPECT_EQ(run.out.find("REFUSED "), run.out.rfind("REFUSED ")) << "the other saves pass";
}
} // namespace
