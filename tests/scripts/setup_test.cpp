// scripts/setup on a machine of stand-in commands: what it installs with and without --test,
// through sudo for a user who is not root, and, without sudo, the packages named and no install.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scripts/shell_run.h"
#include "tests/support/program_runner.h"

namespace {

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = MakeTestDir("setup");
        ASSERT_FALSE(root_.empty());
        bin_ = root_ + "/bin";
        std::filesystem::create_directories(bin_);
        // The only commands on the PATH: the user's id, a package database in which nothing
        // (or everything) is installed, and an apt-get that notes how it was called.
        WriteExecutable(bin_ + "/id", "#!/bin/sh\necho \"$STUB_UID\"\n");
        WriteExecutable(bin_ + "/dpkg-query",
                        "#!/bin/sh\n[ -n \"$STUB_ALL_INSTALLED\" ] || exit 1\n"
                        "printf 'install ok installed'\n");
        WriteExecutable(bin_ + "/apt-get", "#!/bin/sh\necho \"apt-get $*\" >>\"$STUB_LOG\"\n");
        for (const char* tool : {"grep", "env"})
            std::filesystem::create_symlink(std::string("/usr/bin/") + tool, bin_ + "/" + tool);
    }

    void AddSudo() {
        WriteExecutable(bin_ + "/sudo", "#!/bin/sh\necho sudo >>\"$STUB_LOG\"\nexec \"$@\"\n");
    }

    SHELLRUN RunSetup(int uid, const std::string& args, bool allInstalled = false) {
        return RunShell("/usr/bin/env -i PATH='" + bin_ + "' STUB_UID=" + std::to_string(uid) +
                        " STUB_LOG='" + root_ + "/log'" +
                        (allInstalled ? " STUB_ALL_INSTALLED=1" : "") +
                        " /bin/bash '" PELMUTTO_SOURCE_DIR "/scripts/setup' " + args);
    }

    std::string Log() {
        std::ifstream in(root_ + "/log");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    std::string root_, bin_;
};

TEST_F(SetupTest, AUserWithoutSudoIsToldThePackagesAndNothingIsInstalled) {
    SHELLRUN run = RunSetup(1000, "--test");
    EXPECT_EQ(run.code, 1) << run.out;
    for (const char* package : {"libsdl2-dev", "libgtest-dev", "cups-daemon"})
        EXPECT_NE(run.out.find(package), std::string::npos) << package << "\n" << run.out;
    EXPECT_EQ(run.out.find("not found"), std::string::npos) << run.out;
    EXPECT_EQ(Log(), "");
}

TEST_F(SetupTest, RootInstallsDirectlyAndAUserThroughSudo) {
    SHELLRUN root = RunSetup(0, "");
    EXPECT_EQ(root.code, 0) << root.out;
    std::string log = Log();
    EXPECT_EQ(log.find("sudo"), std::string::npos) << log;
    EXPECT_NE(log.find("apt-get install -y -q g++"), std::string::npos) << log;

    std::filesystem::remove(root_ + "/log");
    AddSudo();
    SHELLRUN user = RunSetup(1000, "");
    EXPECT_EQ(user.code, 0) << user.out;
    log = Log();
    EXPECT_NE(log.find("sudo\napt-get install -y -q g++"), std::string::npos) << log;

    std::filesystem::remove(root_ + "/log");
    SHELLRUN nothingMissing = RunSetup(1000, "--test", true);
    EXPECT_EQ(nothingMissing.code, 0) << nothingMissing.out;
    EXPECT_EQ(Log(), "");
}

// The game and its sample data need no test or benchmark library, nor a print spooler.
TEST_F(SetupTest, OnlyTestRunsGetTheTestPackages) {
    const char* testOnly[] = {"libgtest-dev", "libgmock-dev", "googletest",     "libbenchmark-dev",
                              "cups-daemon",  "cups-client",  "poppler-utils",  "ninja-build",
                              "lld",          "clang",        "libclang-rt-dev"};
    ASSERT_EQ(RunSetup(0, "").code, 0);
    std::string game = Log();
    EXPECT_NE(game.find("libsdl2-dev"), std::string::npos) << game;
    for (const char* package : testOnly)
        EXPECT_EQ(game.find(package), std::string::npos) << package << "\n" << game;

    std::filesystem::remove(root_ + "/log");
    ASSERT_EQ(RunSetup(0, "--test").code, 0);
    std::string tests = Log();
    for (const char* package : testOnly)
        EXPECT_NE(tests.find(package), std::string::npos) << package << "\n" << tests;
}

} // namespace
