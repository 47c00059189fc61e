// STAND-IN for the winner scene until it is built: the winner's end-of-game entry from the scene
// arguments as text over the new-game backdrop; button 1 goes on to the ending.
#include <cstdio>
#include <cstring>

#include "engine/controller.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "engine/text_picture.h"
#include "game/backdrop_picture.h"
#include "game/scenes.h"
#include "players/player_result.h"

namespace {
enum : int {
    BACKDROP = 54,
    BOX_WIDTH = 440,
    BOX_HEIGHT = 150,
    BOX_Y = 160,
    PAPER = 0, // black and white in the backdrop's palette
    INK = 1,
    LINE_CHARS = 96,
};

void ShowResult(const PLAYERRESULT& r) {
    char text[5 * LINE_CHARS];
    snprintf(text, sizeof text,
             "Winner (stand-in)\\NCharacter %u, seat %u\\NTotal assets %.0f\\N"
             "Lots by level 0-4: %u %u %u %u %u\\NPress button 1.",
             r.characterId, r.seat, (double)r.totalAssets, r.lots[0], r.lots[1], r.lots[2],
             r.lots[3], r.lots[4]);
    fprintf(stderr, "winner (stand-in): character %u seat %u assets %.0f\n", r.characterId, r.seat,
            (double)r.totalAssets);
    PICTURE* box = CreatePicture(BOX_WIDTH, BOX_HEIGHT, PAPER);
    if (box && g_Backdrop1) {
        BLITRECT area = {0, 0, 16, 16, BOX_WIDTH - 32, BOX_HEIGHT - 32};
        DrawTextBox(box, text, &area, INK, 0);
        BlitPictureAt(box, g_Backdrop1, (640 - BOX_WIDTH) / 2, BOX_Y);
        UpdatePictureBackup(g_Backdrop1);
    }
    FreePicture(box);
}

void EnterWinner(STATEMACHINE* machine) {
    PLAYERRESULT r{};
    if (machine->args) memcpy(&r, machine->args, sizeof r);
    MemFree(ShowBackdropPicture(BACKDROP));
    ShowResult(r);
    PalFadeIn();
    if (g_AnyController) g_AnyController->Poll(); // a button held on the way here is not a press
}

void WinnerFrame(STATEMACHINE* machine) {
    machine->request = 0;
    uint32_t pressed = 0;
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetButtonsEx(&pressed);
    }
    if (!(pressed & PAD_BUTTON1)) return;
    PalFadeOut();
    PalWaitFade();
    machine->nextId = SCENE_ENDING;
    machine->request = SM_REQ_CHANGE;
}
} // namespace

uint32_t SceneWinner(STATEMACHINE*, STATEMACHINE* machine) {
    switch (machine->phase & 7) {
    case SM_PHASE_ENTER: EnterWinner(machine); break;
    case SM_PHASE_UPDATE: WinnerFrame(machine); break;
    default: break;
    }
    return 1;
}
