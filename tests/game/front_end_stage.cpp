// The engine under the front end, brought up over the data set and taken down.
#include "tests/game/front_end_stage.h"

#include "engine/app_state.h"
#include "engine/cd_music.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"

namespace {
// Starts the engine parts that the menus draw on and takes them down again, with the engine's
// globals as the state both share. Opening stops at the first part that fails and leaves the
// earlier ones up; the fixture's TearDown closes the stage in that case too.
RESPACK* OpenPack(const char* name, uint32_t pool, uint32_t flags) {
    RESPACK* p = new RESPACK();
    p->Open(name, pool, flags);
    return p;
}

void ClosePack(RESPACK** p) {
    // Deleting null does nothing, so a pack that was never opened can be passed here.
    delete *p;
    *p = nullptr;
}

void NoKeySequences() {}
} // namespace

bool OpenFrontEndStage() {
    if (!TimerStart() || !PalStart()) return false;
    PalSetFixedRange(0, 255, 0); // as the palette stage leaves it
    if (!LoadFonts()) return false;
    g_Sound = new SOUNDOBJ();
    // Success is 0 here, but 1 for the voice banks and the screen below.
    if (g_Sound->Init() != 0) return false;
    if (!g_Sound->OpenBank("sfx.dat", 409600)) return false;
    if (OpenVoiceBanks("voice.dat") != 1) return false;
    g_VoiceChannel = g_Sound->AllocChannel();
    CreateCDMusic();
    g_Screen = new SCREENOBJ();
    if (g_Screen->Init(0, 40, 0) != 1) return false;
    SetPresentPollHook(NoKeySequences);
    g_Backdrop0 = CreatePicture(640, 480, 0);
    // With -1 the screen picks the slot. The backdrops come first and get 0 and 1, which the
    // tests' fixed slot numbers from 2 up rely on.
    g_Screen->SetLayer(-1, g_Backdrop0, 0);
    g_Backdrop1 = CreatePicture(640, 480, 0);
    g_Screen->SetLayer(-1, g_Backdrop1, 0);
    g_Backdrop1->kind = PIC_OPAQUE;
    g_BitmapsPack = OpenPack("bitmaps.dat", 5120000, 0x10000);
    g_Sprite2Pack = OpenPack("sprite2.dat", 204800, 0x10000);
    g_Sprite1Pack = OpenPack("sprite1.dat", 4194304, 0x10000);
    g_InterfacePack = OpenPack("interface.dat", 51200, 0);
    g_FontsPack = OpenPack("fonts.dat", 30720, 0);
    return true;
}

void CloseFrontEndStage() {
    ClosePack(&g_BitmapsPack);
    ClosePack(&g_Sprite2Pack);
    ClosePack(&g_Sprite1Pack);
    ClosePack(&g_InterfacePack);
    ClosePack(&g_FontsPack);
    FreePicture(g_Backdrop1);
    FreePicture(g_Backdrop0);
    g_Backdrop0 = g_Backdrop1 = nullptr;
    SetPresentPollHook(nullptr);
    delete g_Screen;
    g_Screen = nullptr;
    DestroyCDMusic();
    CloseVoiceBanks();
    delete g_Sound;
    g_Sound = nullptr;
    FreeFonts();
    PalStop();
    TimerStop();
}
