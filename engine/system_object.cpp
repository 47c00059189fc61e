// The start-up stages in their order: sound, sound effects, CD music, the input system, mouse
// and joysticks, tables and clock, fonts, shade table and keyboard, palette manager.
#include "engine/system_object.h"

#include <cstdio>
#include <cstring>

#include "engine/cd_music.h"
#include "engine/joystick.h"
#include "engine/keyboard.h"
#include "engine/memory.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/screen.h"
#include "engine/shade_table.h"
#include "engine/sine_tables.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "platform/keyboard_device.h"
#include "platform/message_box.h"

namespace {
const uint32_t SFX_POOL = 409600;
const char* const SOUND_FAILURE_TEXT =
    "Error in initialize sound hardware\nCheck the IO port, IRQ and DMA channel setting\n";

// Stage 1. A sound object whose start failed is deleted at once: it was not counted, so the
// undo would never reach it.
bool StartSound(char* message) {
    g_Sound = new SOUNDOBJ;
    if (g_Sound->Init() == 0) return true;
    snprintf(message, 512, "%s", SOUND_FAILURE_TEXT);
    delete g_Sound;
    g_Sound = nullptr;
    return false;
}

bool OpenSoundEffects() {
    if (g_Sound->OpenBank("sfx.dat", SFX_POOL)) return true;
    PlatMessageBox("Error in reading SFX.DAT", "ERROR", PLAT_MB_OK);
    return false;
}

bool CreateInputSystem() {
    int32_t r = PlatDirectInputCreate(0x500, &g_DirectInput);
    if (r == PLAT_DI_OK) return true;
    char text[64];
    snprintf(text, sizeof text, "DirectInput creation failed : %x", (uint32_t)r);
    PlatMessageBox(text, "ERROR", PLAT_MB_OK | PLAT_MB_ICONEXCLAMATION);
    return false;
}

// Without a tick the frame loop would never run a frame and every wait would spin for ever, so
// a timer that cannot be made fails its stage.
bool StartTablesAndClock() {
    BuildSineTables();
    return TimerStart() != 0;
}
} // namespace

SYSTEMOBJ::SYSTEMOBJ() {
    g_Screen = nullptr;
    m_Message = (char*)MemAlloc(512);
    if (m_Message) m_Message[0] = 0;
    if (Start() == 1)
        m_Started = 1;
    else
        Undo();
}

SYSTEMOBJ::~SYSTEMOBJ() {
    if (m_Started) Undo();
    MemFree(m_Message);
    m_Message = nullptr;
    m_Started = 0;
}

uint32_t SYSTEMOBJ::RunStage(uint32_t stage) {
    char scratch[512];
    char* message = m_Message ? m_Message : scratch;
    switch (stage) {
    case 1: return StartSound(message);
    case 2: return OpenSoundEffects();
    case 3: CreateCDMusic(); return 1; // goes on without a device
    case 4: return CreateInputSystem();
    case 5:
        InitMouse();
        InitJoysticks();
        return 1;
    case 6: return StartTablesAndClock();
    case 7: return LoadFonts() != 0; // the fonts are needed for every text
    case 8:
        BuildShadeTable();
        CreateKeyboardDevice(); // the game goes on without a keyboard device
        return 1;
    case 9:
        PalStart();
        PalSetFadeSpeed(0, 1);
        PalSetFixedRange(0, 255, 0);
        return 1;
    default: return 0;
    }
}

uint32_t SYSTEMOBJ::Start() {
    for (uint32_t stage = 1; stage <= SYSTEM_STAGE_COUNT; ++stage) {
        if (!RunStage(stage)) return 0;
        m_StagesDone = stage;
    }
    return 1;
}

void SYSTEMOBJ::UndoStage(uint32_t stage) {
    switch (stage) {
    case 9: PalStop(); break;
    case 8: ReleaseKeyboardDevice(); break;
    case 7: FreeFonts(); break;
    case 6: TimerStop(); break;
    case 5: ReleaseMouse(); break;
    case 3: DestroyCDMusic(); break;
    case 1:
        delete g_Sound;
        g_Sound = nullptr;
        break;
    default: break; // the effect pack belongs to the sound object; the input system goes last
    }
}

uint32_t SYSTEMOBJ::Undo() {
    FreeShadeTable();
    while (m_StagesDone) {
        UndoStage(m_StagesDone);
        --m_StagesDone;
    }
    if (g_DirectInput) {
        PlatDirectInputRelease(g_DirectInput);
        g_DirectInput = nullptr;
    }
    return 1;
}
