// The soak's check that a game ended on the winner's screen and kept the winner's record.
#include "tests/soak/soak_winner.h"

#include <cstring>
#include <vector>

#include "engine/scene_ids.h"
#include "game/result_file.h"
#include "game/winner_scene.h"
#include "platform/files.h"
#include "tests/soak/soak_run.h"

size_t SoakResultRecords() {
    // The reader would create a missing file: the game starts on the home folder as it was.
    if (!PlatFileExists("result.dat")) return 0;
    return ReadResultFile().size();
}

std::string SoakWinnerFault(size_t recordsBefore) {
    if (g_SoakRun.endScene != SCENE_WINNER) return "the game did not end on the winner's screen";
    const std::vector<RESULTRECORD> records = ReadResultFile();
    if (records.size() != recordsBefore + 1)
        return "result.dat holds " + std::to_string(records.size()) + " records, " +
               std::to_string(recordsBefore) + " before the game";
    uint8_t kept[RESULT_RECORD_SIZE], made[RESULT_RECORD_SIZE];
    EncodeResultRecord(records.back(), kept);
    EncodeResultRecord(g_ResultRecord, made);
    if (memcmp(kept, made, sizeof kept) != 0)
        return "the last record of result.dat is not the winner's";
    return "";
}
