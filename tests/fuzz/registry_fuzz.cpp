// Fuzz target: arbitrary bytes stored as the registry record, loaded as start-up loads it, and a
// saved controller layout it holds handed to the controller assignment.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "engine/reg_record.h"
#include "engine/seat_controllers.h"
#include "game/controller_assignment.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {
// A user folder of this process's own, with its registry folder.
const std::string& UserDir() {
    static const std::string dir = [] {
        std::string d = MakeFuzzFolder("registry");
        mkdir((d + "/registry").c_str(), 0700);
        return d;
    }();
    return dir;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = PlatInitBackend(PLAT_BACKEND_HEADLESS) != 0;
    (void)ready;
    PlatHeadlessReset();
    PlatSetDirs(UserDir().c_str(), UserDir().c_str());
    if (!WriteFuzzInput(UserDir() + "/registry/Data", data, size)) return 0;
    REGRECORD record = {};
    if (LoadRegRecord(&record) && record.layoutSaved) {
        uint32_t kinds[SEAT_COUNT], devices[SEAT_COUNT];
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            kinds[seat] = record.layout[seat].kind;
            devices[seat] = record.layout[seat].argument;
        }
        AssignControllers(kinds, devices);
        DeleteSeatControllers();
    }
    return 0;
}
