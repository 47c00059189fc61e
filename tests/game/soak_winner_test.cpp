// The soak's winner check: the records of "result.dat" before the game are counted as the game's
// reader lists them, so that a record the list leaves out makes no difference to the check.
#include "tests/soak/soak_winner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene_ids.h"
#include "game/result_file.h"
#include "game/winner_scene.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/soak/soak_run.h"
#include "tests/support/program_runner.h"

namespace {
RESULTRECORD Record(uint32_t character, uint32_t days) {
    const PLAYERRESULT result = {character, 0, 1000.0f, {1, 2, 3, 4, 5}};
    return MakeResultRecord(result, days, (const uint8_t*)"P", 1);
}

// The file before the game: whole records back to back, with no header.
void WriteFile(const std::string& path, const std::vector<RESULTRECORD>& records) {
    std::ofstream out(path, std::ios::binary);
    for (const RESULTRECORD& r : records) {
        uint8_t bytes[RESULT_RECORD_SIZE];
        EncodeResultRecord(r, bytes);
        out.write((const char*)bytes, sizeof bytes);
    }
}

TEST(SoakWinner, CountsTheRecordsBeforeTheGameAsTheCheckAfterItReadsThem) {
    const RESULTRECORD usable = Record(2, 40), unusable = Record(9, 41); // no character 9
    struct CASE {
        const char* name;
        bool file;
        std::vector<RESULTRECORD> before;
        size_t counted;
    } kCases[] = {
        {"no file", false, {}, 0},
        {"one usable record", true, {usable}, 1},
        {"a record the list leaves out", true, {unusable, usable}, 1},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.name);
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        const std::string root = MakeTestDir(std::string("soak-winner-") + c.name);
        PlatSetDirs((root + "/data").c_str(), (root + "/user").c_str());
        const std::string path = root + "/user/result.dat";
        if (c.file) WriteFile(path, c.before);
        const size_t before = SoakResultRecords();
        EXPECT_EQ(before, c.counted);
        EXPECT_EQ(PlatFileExists("result.dat") != 0, c.file) << "the count creates no file";
        // The game as the winner's scene ends it: the record made and appended.
        g_SoakRun.endScene = SCENE_WINNER;
        g_ResultRecord = Record(3, 50);
        EXPECT_NE(SoakWinnerFault(before), "") << "no record appended yet, and the check sees it";
        ASSERT_EQ(AppendResultRecord(g_ResultRecord), 1);
        EXPECT_EQ(SoakWinnerFault(before), "");
    }
    g_SoakRun.endScene = 0;
}
} // namespace
