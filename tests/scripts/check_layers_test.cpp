// The layer check on small source trees: includes that point down pass, and every include that
// points up, sideways between game and minigames, out of the layers or around them by ".." is
// reported with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/scripts/shell_run.h"
#include "tests/support/program_runner.h"

namespace {

// Runs scripts/check-layers on small source trees and checks its exit code and its output. A test
// lays out its files with Write, then calls Check, which runs the script on the whole tree under
// root_; Reported boils the output down to a set of places to compare. Files must be written
// before Check, and a test's tree holds nothing but what that test wrote. The sources are only
// scanned for their includes, so the headers they name need not exist.
class CheckLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's own name goes into the path, so that the tests do not share a tree.
        root_ = MakeTestDir(std::string("check-layers/") + info->name());
        ASSERT_FALSE(root_.empty());
    }

    // Writes `file` (a path from the tree's root) with a header comment line and then `lines`.
    void Write(const std::string& file, const std::string& lines) {
        std::filesystem::path path = std::filesystem::path(root_) / file;
        std::filesystem::create_directories(path.parent_path());
        WriteTextFile(path.string(), "// " + file + "\n" + lines);
    }

    SHELLRUN Check() {
        return RunShell("bash '" PELMUTTO_SOURCE_DIR "/scripts/check-layers' '" + root_ + "'");
    }

    // The "file:line" of every reported include.
    static std::set<std::string> Reported(const std::string& out) {
        std::set<std::string> places;
        size_t start = 0;
        while (start < out.size()) {
            size_t end = out.find('\n', start);
            // The last line may lack its newline; it then runs to the end of the output, and the
            // step past `end` finishes the loop.
            if (end == std::string::npos) end = out.size();
            std::string line = out.substr(start, end - start);
            size_t first = line.find(':');
            // With no first colon the search is skipped, because npos + 1 wraps to 0 and would
            // start over at the front of the line.
            size_t second = first == std::string::npos ? first : line.find(':', first + 1);
            // Lines that begin with "check-layers" are not places. From "engine/a.cpp:3: engine
            // includes ..." the part before the second colon is kept, "engine/a.cpp:3".
            if (second != std::string::npos && line.rfind("check-layers", 0) != 0)
                places.insert(line.substr(0, second));
            start = end + 1;
        }
        return places;
    }

    std::string root_;
};

TEST_F(CheckLayersTest, IncludesThatPointDownPass) {
    Write("app/a.cpp", "#include \"game/g.h\"\n#include \"minigames/m.h\"\n#include \"rules/r.h\"\n"
                       "#include \"engine/blit/b.h\"\n#include \"platform/p.h\"\n");
    Write("game/g.h", "#include \"board/b.h\"\n#include \"engine/e.h\"\n#include \"game/h.h\"\n");
    Write("minigames/m.cpp", "#include \"players/p.h\"\n#include \"engine/blit/b.h\"\n");
    Write("board/b.h", "#include \"players/p.h\"\n#include \"rules/r.h\"\n");
    Write("players/p.cpp", "#include \"board/b.h\"\n#include \"rules/r.h\"\n");
    // board, players and rules include one another here and still pass: the three count as one
    // level.
    Write("rules/r.cpp",
          "#include \"board/b.h\"\n#include \"players/p.h\"\n#include \"engine/e.h\"\n");
    // System headers and a name without a folder pass too, as does engine reaching down into
    // engine/blit.
    Write("engine/e.cpp",
          "#include \"engine/blit/b.h\"\n#include <SDL2/SDL.h>\n#include \"local.h\"\n"
          "#include \"platform/p.h\"\n");
    Write("engine/blit/b.cpp", "#include \"engine/blit/c.h\"\n#include \"platform/p.h\"\n");
    Write("platform/p.cpp", "#include \"platform/q.h\"\n#include <vector>\n");
    // Outside the layers anything goes.
    Write("tools/t.cpp", "#include \"app/a.h\"\n");
    Write("tests/app/a_test.cpp", "#include \"app/a.h\"\n#include \"tools/t.h\"\n");
    Write("bench/b.cpp", "#include \"app/a.h\"\n");

    SHELLRUN run = Check();
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out, "");
}

TEST_F(CheckLayersTest, EveryIncludeThatPointsUpIsReported) {
    Write("engine/a.cpp", "#include \"engine/e.h\"\n#include \"players/p.h\"\n");
    Write("engine/b.h", "#pragma once\n#include <game/g.h>\n");
    Write("engine/c.cpp", "#include \"../game/g.h\"\n");
    Write("engine/blit/d.cpp", "#include \"engine/blit/c.h\"\n#include \"engine/screen.h\"\n");
    // Spaces before and after the # must not hide an include from the check.
    Write("platform/e.cpp", "  #  include \"engine/e.h\"\n");
    Write("board/f.cpp", "#include \"rules/r.h\"\n#include \"game/g.h\"\n");
    Write("rules/g.h", "#include \"app/a.h\"\n");
    Write("players/h.cpp", "#include \"minigames/m.h\"\n");
    Write("game/i.cpp", "#include \"minigames/m.h\"\n");
    Write("minigames/j.cpp", "#include \"game/g.h\"\n");
    Write("game/k.cpp", "#include \"app/a.h\"\n#include \"tools/t.h\"\n");
    Write("app/l.cpp", "#include \"game/g.h\"\n#include \"tests/support/s.h\"\n");
    // A commented-out include is no include.
    Write("engine/m.cpp", "// #include \"app/a.h\"\n");

    SHELLRUN run = Check();
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(
        Reported(run.out),
        (std::set<std::string>{"engine/a.cpp:3", "engine/b.h:3", "engine/c.cpp:2",
                               "engine/blit/d.cpp:3", "platform/e.cpp:2", "board/f.cpp:3",
                               "rules/g.h:2", "players/h.cpp:2", "game/i.cpp:2",
                               "minigames/j.cpp:2", "game/k.cpp:2", "game/k.cpp:3", "app/l.cpp:3"}))
        << run.out;
    EXPECT_NE(run.out.find("engine/a.cpp:3: engine includes players/p.h: the game model sits above "
                           "engine"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("game/i.cpp:2: game includes minigames/m.h: game and minigames sit "
                           "side by side"),
              std::string::npos)
        << run.out;
}

TEST_F(CheckLayersTest, ATreeWithoutLayersFails) {
    // tools is not a layer, so the check has nothing to look at and must say so instead of passing
    // in silence, as it would for a wrong path.
    Write("tools/t.cpp", "#include \"app/a.h\"\n");
    SHELLRUN run = Check();
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.out.find("no layer folders"), std::string::npos) << run.out;
}

} // namespace
