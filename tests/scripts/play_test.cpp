// scripts/play's build on a tree of its own: it configures the real sources and then lists the
// targets its build would make in place of making them; the game it starts is a stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/scripts/shell_run.h"
#include "tests/support/program_runner.h"

namespace fs = std::filesystem;

namespace {

// The names of a "cmake --build DIR --target help" listing ("... NAME" lines).
std::set<std::string> Targets(const std::string& listing) {
    std::set<std::string> names;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("... ", 0) == 0) names.insert(line.substr(4, line.find(' ', 4) - 4));
    return names;
}

TEST(Play, BuildsTheGameAndItsDataOnly) {
    std::string root = MakeTestDir("play");
    ASSERT_FALSE(root.empty());
    // The sources as they are, with the scripts copied so that play runs in this tree.
    std::string tree = root + "/tree";
    fs::create_directories(tree + "/scripts");
    for (const fs::directory_entry& entry : fs::directory_iterator(PELMUTTO_SOURCE_DIR)) {
        std::string name = entry.path().filename().string();
        if (name == "scripts" || name.rfind("build", 0) == 0 || name[0] == '.') continue;
        fs::create_symlink(entry.path(), tree + "/" + name);
    }
    for (const char* script : {"play", "setup"})
        fs::copy_file(std::string(PELMUTTO_SOURCE_DIR "/scripts/") + script,
                      tree + "/scripts/" + script);

    std::string bin = root + "/bin";
    fs::create_directories(bin);
    WriteExecutable(bin + "/dpkg-query", "#!/bin/sh\nprintf 'install ok installed'\n");
    WriteExecutable(bin + "/cmake",
                    "#!/bin/sh\n"
                    "if [ \"$1\" = --build ]; then\n"
                    "  '" PELMUTTO_CMAKE "' --build \"$2\" --target help >'" +
                        root +
                        "/targets'\n"
                        "  printf '#!/bin/sh\\necho \"game $*\"\\n' >\"$2/pelmutto\"\n"
                        "  chmod +x \"$2/pelmutto\"\n"
                        "  exit 0\n"
                        "fi\n"
                        "exec '" PELMUTTO_CMAKE "' \"$@\"\n");

    SHELLRUN run = RunShell("PATH='" + bin + "':\"$PATH\" '" + tree + "/scripts/play' -w");
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("game -w"), std::string::npos) << run.out;

    std::ifstream in(root + "/targets");
    std::stringstream listing;
    listing << in.rdbuf();
    std::set<std::string> targets = Targets(listing.str());
    for (const char* wanted : {"pelmutto", "pelmutto-data", "pelmutto_sample_data"})
        EXPECT_EQ(targets.count(wanted), 1u) << wanted << "\n" << listing.str();
    for (const std::string& target : targets)
        EXPECT_TRUE(target.rfind("test_", 0) != 0 && target.find("bench") == std::string::npos &&
                    target != "pelmutto-soak" && target != "pelmutto_testsupport")
            << target;
}

} // namespace
