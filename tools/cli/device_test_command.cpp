// pelmutto-data device-test: the program's own start-up, frame loop and scene machine, in which
// the first scene builds a sample map's board and hands over to the device test scene, which
// nothing in the game enters.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/scene_table.h"
#include "app/win_main.h"
#include "engine/palette.h"
#include "engine/scene_ids.h"
#include "engine/state_machine.h"
#include "game/game_board_setup.h"
#include "game/scenes.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "tools/cli/command_table.h"

namespace device_test_command {
uint32_t s_MapNumber = 0;

// In the title's place: the board, then the device test.
uint32_t DeviceTestLauncher(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (!SetUpGameBoard(s_MapNumber))
            fprintf(stderr, "device-test: map %u builds no board\n", (unsigned)s_MapNumber);
        break;
    case SM_PHASE_UPDATE:
        // Start-up leaves the screen faded out, and the device test shows its screen without a
        // fade of its own.
        PalFadeIn();
        machine->nextId = SCENE_DEVICE_TEST;
        machine->request = SM_REQ_CHANGE;
        break;
    default: break;
    }
    return 1;
}

void RegisterDeviceTestScenes(STATEMACHINE* machine) {
    const SCENEENTRY* table = SceneTable();
    for (uint32_t i = 0; i < SCENE_COUNT; ++i)
        machine->AddState(table[i].id == SCENE_TITLE ? DeviceTestLauncher : table[i].handler,
                          table[i].id, table[i].parentId);
}

int Run(const std::vector<std::string>& args) {
    if (args.size() > 1) {
        fprintf(stderr, "usage: pelmutto-data device-test [MAP]\n");
        return 2;
    }
    if (!args.empty()) {
        char* end = nullptr;
        const long n = strtol(args[0].c_str(), &end, 10);
        if (args[0].empty() || *end || n < 0 || n > 9999) {
            fprintf(stderr, "device-test: MAP is a map number, 0 to 9999\n");
            return 2;
        }
        s_MapNumber = (uint32_t)n;
    }
    if (!PlatInit()) {
        PlatMessageBox("The headless script cannot be read.", "Error", PLAT_MB_OK);
        return 1;
    }
    const int code = WinMainWithScenes("-w", RegisterDeviceTestScenes);
    PlatShutdown();
    return code;
}

COMMANDREGISTRAR s_Register({"device-test", "[MAP]",
                             "the device test scene over the board of map MAP (0), through the "
                             "program's start-up, in a window or headless with a script",
                             Run});
} // namespace device_test_command
