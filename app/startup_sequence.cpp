// The start-up sequence between the window and the scenes, and the shut-down sequence after the
// frame loop, each in its fixed order.
#include "app/startup_sequence.h"

#include "app/printer_context.h"
#include "app/screen_hooks.h"
#include "app/startup_packs.h"
#include "app/startup_pictures.h"
#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/blend_tables.h"
#include "engine/cd_music.h"
#include "engine/controller.h"
#include "engine/controller_layout.h"
#include "engine/palette.h"
#include "engine/reg_record.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound.h"
#include "engine/system_object.h"
#include "engine/volume_settings.h"
#include "game/autosave_ring.h"
#include "game/controller_assignment.h"
#include "game/front_end_state.h"
#include "minigames/minigame_maker.h"
#include "platform/cursor.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "players/economy_debug.h"
#include "players/game_settings.h"
#include "players/minigame_link.h"

namespace {
enum : int { SCREEN_LAYER_SLOTS = 40, ECONOMY_DEBUG_SLOT = 38 };

// Owned by this file: made by StartHardware, deleted when a later stage fails or at shut-down, and
// null whenever no hardware is up.
SYSTEMOBJ* s_System = nullptr;

void ReadRecordAndClearAutoSaves(REGRECORD* record) {
    *record = {}; // stays cleared, so no saved layout applies, when the key cannot be opened
    LoadRegRecord(record);
    DeleteAutoSaveRing();
}

int StartHardware() {
    s_System = new SYSTEMOBJ;
    // A constructor returns no result, so the object is asked whether it started. A failed one is
    // deleted here.
    if (s_System->IsStarted()) return 1;
    delete s_System;
    s_System = nullptr;
    PlatMessageBox("Error in hardware initialization, program cannot run!", "Notice", PLAT_MB_OK);
    return 0;
}

// The screen object is deleted with the start-up object when it cannot be initialised.
int StartScreen() {
    PlatShowCursor(0);
    g_Screen = new SCREENOBJ;
    if (g_Screen->Init(0, SCREEN_LAYER_SLOTS, 0)) return 1;
    delete g_Screen;
    g_Screen = nullptr;
    // The hardware was started before the screen, so this failure must undo both: after a 0 from
    // RunStartupSequence, WinMainWithScenes destroys the window but does not call
    // RunShutdownSequence.
    delete s_System;
    s_System = nullptr;
    PlatMessageBox("Error in creating DirectDraw, program cannot run!", "Notice", PLAT_MB_OK);
    return 0;
}

void CreateScreenObjects() {
    g_ScreenWidth = SCREEN_WIDTH;
    g_ScreenHeight = SCREEN_HEIGHT;
    CreateBackdrops();
    g_EconomyDebug = new ECONOMYDEBUG;
    g_Screen->SetLayer(ECONOMY_DEBUG_SLOT, g_EconomyDebug, LAYER_SPRITE);
}

void CreateSeatControllers(const REGRECORD& record) {
    // The defaults are made first, so a start without a saved layout still has its controllers; a
    // saved layout is then applied over them.
    CreateDefaultSeatControllers(g_SlotControllers);
    if (record.layoutSaved) {
        // The record keeps kind and argument together for each seat, while AssignControllers takes
        // them as two parallel arrays.
        uint32_t kinds[SEAT_COUNT], arguments[SEAT_COUNT];
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            kinds[seat] = record.layout[seat].kind;
            arguments[seat] = record.layout[seat].argument;
        }
        AssignControllers(kinds, arguments);
    }
    // Comes after the saved layout has been applied, so the combined controller is given the final
    // seat controllers.
    if (!g_AnyController) {
        g_AnyController = new MULTICONTROLLER;
        g_AnyController->SetControllers(g_SlotControllers);
    }
}
} // namespace

// The order matters. The hardware must be up before the kept volumes are applied, and the screen
// must exist before the backdrops are layered on it. "bitmaps.dat" is opened ahead of the other
// packs because the blend tables, the logo picture and the loading picture come from it. The saved
// record is read at the start but used only near the end, for the seat controllers.
int RunStartupSequence() {
    g_PrinterDC = CreateDefaultPrinterContext();
    REGRECORD record;
    ReadRecordAndClearAutoSaves(&record);
    if (!StartHardware()) return 0;
    ApplyKeptVolumes(); // sound and CD music are up
    if (!StartScreen()) return 0;
    CreateScreenObjects();
    OpenBitmapsPack();
    LoadBlendTables(g_BitmapsPack);
    ShowLogo();
    // Put up before the remaining packs are opened, so that it stays on screen while they load.
    ShowStartupPicture(STARTUP_LOADING_PICTURE);
    OpenRemainingPacks();
    SetCalendarFromSystemClock();
    CreateSeatControllers(record);
    InstallBoardFrameHooks();
    g_MakeMiniGame = MakeBoardMiniGame;
    return 1;
}

// Runs after the scene machine has been stopped and deleted, so no scene still uses what is freed
// here. Deleting a null pointer does nothing, so a session that never made a board passes through
// g_Map unharmed.
void RunShutdownSequence() {
    FreeMenuPicture();
    StopCDMusic();
    // The loop variable is a reference, so the null is written into g_SlotControllers itself and
    // not into a copy.
    for (CONTROLLER*& seat : g_SlotControllers) {
        delete seat;
        seat = nullptr;
    }
    DeleteMenuSprite();
    CloseStartupPacks();
    delete g_Map;
    g_Map = nullptr;
    delete g_AnyController;
    g_AnyController = nullptr;
    FreeBackdrops();
    delete g_EconomyDebug; // its virtual deleting destructor
    g_EconomyDebug = nullptr;
    delete s_System; // undoes the hardware stages
    s_System = nullptr;
    delete g_Screen;
    g_Screen = nullptr;
    FreeBlendTables();
    DeletePrinterContext();
}

// The loading picture's fade-in was never waited for; waiting for this fade-out means the palette
// is at rest before the scenes are registered.
void FadeOutBeforeScenes() {
    PalFadeOut();
    PalWaitFade();
}

void ReserveVoiceChannel() {
    // Needs the hardware started first; without a sound object the channel number is -1.
    g_VoiceChannel = g_Sound ? g_Sound->AllocChannel() : -1;
}
