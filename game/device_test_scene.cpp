// The device test scene: two HUD pictures moved by five controllers at once, a sound panned by
// the upper picture's place, and a chain of four figures walking the current board, with the
// leader turned by joystick 0 or at random; the left mouse button or Escape quits.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/hud_globals.h"
#include "engine/keyboard.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/state_machine.h"
#include "game/scenes.h"
#include "game/screen_pictures.h"
#include "platform/cursor.h"
#include "platform/message_box.h"

namespace device_test_scene {
// Runs a scene that exercises input, sound and board walking together, all through the one static
// DEVICETEST. SceneDeviceTest builds it with SetUp on enter and resume, steps it with Update and
// clears it with FreeScene. Each update polls the controllers first, then moves the two pictures,
// handles quit and sound, and last steps the leader and the map. Joystick 0 does double duty: it
// moves the lower picture and turns the leader. Without a board the walkers stay null and the rest
// still runs.
enum : int {
    TOP_SLOT = 25,
    BOTTOM_SLOT = 26,
    STEP = 10,
    BACKDROP_PICTURE = 0, // of "bitmaps.dat"
    PAN_SOUND = 45,
    SCAN_ESCAPE = 1,
    WALKERS = 4,
    CONTROLLERS = 5,
    TURN_CHANCE = 1000,
    TURN_ABOVE = 700, // 299 chances in 1000 to turn at an idle joystick
};

enum : int { PAD_MOUSE = 0, PAD_KEYS0 = 1, PAD_KEYS1 = 2, PAD_JOY0 = 3, PAD_JOY1 = 4 };

struct DEVICETEST {
    CONTROLLER* pads[CONTROLLERS];
    MAPWALKER* walkers[WALKERS]; // the leader first
};

DEVICETEST s_test;

void LoadBackdrop() {
    if (!g_Backdrop1) return;
    uint8_t* palette = LoadPcxPack(g_BitmapsPack, BACKDROP_PICTURE, g_Backdrop1, 0, 0, 0);
    // The colours are handed over before the buffer that holds them is freed.
    if (palette) PalSetPalette((const PALETTE*)palette);
    MemFree(palette);
}

void MakeWalkers(DEVICETEST* t) {
    static const uint32_t kFacings[4] = {0, 1, 2, 3};
    for (int i = 0; i < WALKERS; ++i) {
        t->walkers[i] = new MAPWALKER(g_AnimePack, g_Sprite1Pack, kFacings, g_Map, g_Backdrop1);
        // The figures start in a column on squares (20, 20), (20, 19), (20, 18) and (20, 17), all
        // facing down, so each follower stands behind the one it is linked to below.
        const float at[2] = {20.0f, 20.0f - (float)i};
        t->walkers[i]->SetPosition(at);
        t->walkers[i]->SetFacing(DIR_DOWN);
        if (i) t->walkers[i - 1]->SetFollower(t->walkers[i]);
    }
    t->walkers[0]->SetViewFollow(1);
}

// Clearing every pointer after its delete lets this run again at any time: SetUp calls it before
// building and the exit phase calls it once more. On the first entry the static struct is all
// null, so there is nothing to delete.
void FreeScene(DEVICETEST* t) {
    DropScreenPicture(&g_HudPanelTop);
    DropScreenPicture(&g_HudPanelBottom);
    for (int i = WALKERS - 1; i >= 0; --i) {
        delete t->walkers[i];
        t->walkers[i] = nullptr;
    }
    for (CONTROLLER*& pad : t->pads) {
        delete pad;
        pad = nullptr;
    }
}

void SetUp(DEVICETEST* t) {
    FreeScene(t);
    if (g_Screen) {
        g_Screen->ShowObject(g_Backdrop1, 1);
        g_Screen->ShowObject(g_Backdrop0, 0);
    }
    g_HudPanelTop = PutScreenPicture(g_Sprite2Pack, 0, 450, 300, TOP_SLOT, "device test");
    g_HudPanelBottom = PutScreenPicture(g_Sprite2Pack, 1, 450, 450, BOTTOM_SLOT, "device test");
    LoadBackdrop();
    // FreeScene has left the walkers null, so skipping MakeWalkers here is what StepLeader's null
    // check relies on.
    if (g_Map) {
        MakeWalkers(t);
        g_Map->ApplyPalette();
        g_Map->RedrawTerrain(1);
    } else {
        fprintf(stderr, "device test: there is no board; the figures are left out\n");
    }
    if (g_Screen) g_Screen->Present();
    t->pads[PAD_MOUSE] = new MOUSECONTROLLER(0);
    t->pads[PAD_KEYS0] = new KEYCONTROLLER(0);
    t->pads[PAD_KEYS1] = new KEYCONTROLLER(1);
    t->pads[PAD_JOY0] = new JOYCONTROLLER(0);
    t->pads[PAD_JOY1] = new JOYCONTROLLER(1);
}

// Each direction bit on its own, so that opposite bits cancel; no bound.
void MovePicture(PICTURE* p, uint32_t directions) {
    if (!p) return;
    // A held direction moves the picture 10 pixels per update: x 450 with left held becomes 440,
    // and with left and right held it stays 450.
    if (directions & PAD_UP) p->y = (int16_t)(p->y - STEP);
    if (directions & PAD_DOWN) p->y = (int16_t)(p->y + STEP);
    if (directions & PAD_LEFT) p->x = (int16_t)(p->x - STEP);
    if (directions & PAD_RIGHT) p->x = (int16_t)(p->x + STEP);
}

// The cursor and the GDI surface are brought up first so that the message box can be seen and
// clicked; the quit flag is set only after the box returns.
void Quit() {
    PlatShowCursor(1);
    if (g_Screen) g_Screen->FlipToGDI();
    PlatMessageBox("Going to quit!", "Notice", PLAT_MB_OK);
    PlatShowCursor(0);
    g_QuitRequested = 1;
}

void PlayPanned() {
    if (!g_Sound) return;
    const int32_t channel = g_Sound->AllocChannel();
    if (channel == -1) return;
    const int32_t x = g_HudPanelTop ? g_HudPanelTop->x : 0;
    // Maps x 0..640 linearly onto -10000..10000: x 0 gives -10000, 320 gives 0, and the starting x
    // 450 gives 14062 - 10000 = 4062. A missing upper picture counts as x 0.
    g_Sound->SetPan(channel, x * 20000 / 640 - 10000);
    g_Sound->Play(channel, PAN_SOUND, 0);
    g_Sound->FreeChannel(channel);
}

// The facing joystick 0 asks for, or at an idle joystick now and then a random one.
void TurnLeader(DEVICETEST* t) {
    MAPWALKER* leader = t->walkers[0];
    const uint32_t held = t->pads[PAD_JOY0]->GetDirections();
    if (!held) {
        if (Random(TURN_CHANCE) > TURN_ABOVE) leader->SetFacing((uint32_t)Random(4));
        return;
    }
    static const uint32_t kBits[4] = {PAD_UP, PAD_DOWN, PAD_LEFT, PAD_RIGHT};
    static const uint32_t kFacing[4] = {DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT};
    // The first match wins, in the order up, down, left, right, so up and left held together face
    // the leader up.
    for (int i = 0; i < 4; ++i)
        if (held & kBits[i]) {
            leader->SetFacing(kFacing[i]);
            return;
        }
}

void StepLeader(DEVICETEST* t) {
    MAPWALKER* leader = t->walkers[0];
    if (!leader || !leader->ApplyTurn()) return;
    MAPWALKER* who = nullptr;
    // Takes markers until none is left (-1). Only an end marker raised by the leader itself counts
    // as a finished step; the others are taken and dropped.
    for (int32_t marker; (marker = leader->TakeMarker(&who)) != -1;) {
        if (marker != ANIM_MARKER_END || who != leader) continue;
        leader->Move(1);
        leader->CenterViewOnSquare();
        g_Map->RedrawTerrain(1);
        // The new facing is chosen after the move, so a direction held in the middle of a step has
        // no effect until that step ends.
        TurnLeader(t);
    }
}

void Update(DEVICETEST* t, STATEMACHINE* machine) {
    // Polling comes before any reading, so the pictures, the buttons and TurnLeader all work from
    // this update's input.
    for (CONTROLLER* pad : t->pads)
        if (pad) pad->Poll();
    // SetUp creates all five controllers together, so the mouse one stands for the whole set and
    // the others are used below without a check.
    if (!t->pads[PAD_MOUSE]) return;
    MovePicture(g_HudPanelTop, t->pads[PAD_MOUSE]->GetDirections() |
                                   t->pads[PAD_KEYS1]->GetDirections() |
                                   t->pads[PAD_JOY1]->GetDirections());
    uint32_t mouseNew = 0;
    t->pads[PAD_MOUSE]->GetButtonsEx(&mouseNew);
    // Quit does not leave the update: the sound, the lower picture and the map are still handled
    // in this pass.
    if ((mouseNew & PAD_BUTTON1) || KeyDown(SCAN_ESCAPE)) Quit();
    if (mouseNew & PAD_BUTTON2) PlayPanned();
    MovePicture(g_HudPanelBottom,
                t->pads[PAD_KEYS0]->GetDirections() | t->pads[PAD_JOY0]->GetDirections());
    if (g_Map) {
        StepLeader(t);
        g_Map->Update(1);
    }
    machine->request = 0;
}
} // namespace device_test_scene

uint32_t SceneDeviceTest(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
    case SM_PHASE_RESUME: device_test_scene::SetUp(&device_test_scene::s_test); break;
    case SM_PHASE_UPDATE: device_test_scene::Update(&device_test_scene::s_test, machine); break;
    case SM_PHASE_EXIT: device_test_scene::FreeScene(&device_test_scene::s_test); break;
    default: break;
    }
    return 1;
}
