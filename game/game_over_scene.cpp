// The game-over screen after a game without a human winner: eight letters drop in from above,
// land with a small bounce and then bob in a wave to CD music; button 1 leaves for the title
// once they bob.
#include <cmath>
#include <cstdio>

#include "engine/cd_music.h"
#include "engine/controller.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "game/game_over_layout.h"
#include "game/scenes.h"

namespace {
enum : int {
    LETTERS = GAME_OVER_LETTERS,
    LETTER_PICTURE = GAME_OVER_LETTER_PICTURE,
    PALETTE_PICTURE = 121, // of g_BitmapsPack: only its palette is used
    GAME_OVER_TRACK = 6,   // played once
    BOUNCE_ENTRIES = 19,
    LANDING = 186,           // the counter value of the first bounce entry
    LANDED = 194,            // the first letter's counter that ends the fall
    BOB_LAST = LANDING + 18, // the bob goes back to the first entry after this one
    FALL_STEP = 10,
};

struct GAMEOVERSTATE {
    PICTURE* letters[LETTERS];
    int counter[LETTERS];
    int bounce[BOUNCE_ENTRIES];
    int step; // 0 falling and landing, 1 bobbing
};

GAMEOVERSTATE s_over;

// The bounce entry of a counter; counters below the landing never reach here, and any other
// value is held inside the table.
int BounceY(int counter) {
    int k = counter - LANDING;
    if (k < 0) k = 0;
    if (k >= BOUNCE_ENTRIES) k = BOUNCE_ENTRIES - 1;
    return s_over.bounce[k];
}

void SetLetterY(int i, int y) {
    if (s_over.letters[i]) s_over.letters[i]->y = (int16_t)y;
}

void ShowBlackWithPalette() {
    ClearPicture(g_Backdrop1);
    ClearPicture(g_Backdrop0);
    if (g_Screen) {
        g_Screen->ShowObject(g_Backdrop1, 1);
        g_Screen->ShowObject(g_Backdrop0, 0);
    }
    PalFadeOut();
    PalWaitFade();
    uint8_t* palette =
        g_Backdrop1 ? LoadPcxPack(g_BitmapsPack, PALETTE_PICTURE, g_Backdrop1, 0, 0, 0) : nullptr;
    FillPicture(g_Backdrop1, 0);
    if (g_Screen) g_Screen->Present();
    if (palette) PalSetPalette((const PALETTE*)palette);
    MemFree(palette);
}

void EnterGameOver() {
    PlayCDMusic(GAME_OVER_TRACK, 0);
    s_over.step = 0;
    for (int k = 0; k < BOUNCE_ENTRIES; ++k)
        s_over.bounce[k] = (int)(std::sin(k * 6.28 / (double)BOUNCE_ENTRIES) * 4.0 + 186.0);
    for (int i = 0; i < LETTERS; ++i)
        s_over.counter[i] = -44 - 10 * i;
    ShowBlackWithPalette();
    for (int i = 0; i < LETTERS; ++i) {
        PICTURE* p = LoadPackPicture(g_Sprite2Pack, (uint32_t)(LETTER_PICTURE + i));
        s_over.letters[i] = p;
        if (!p) {
            fprintf(stderr, "Game over picture %d cannot be loaded\n", LETTER_PICTURE + i);
            continue;
        }
        p->x = (int16_t)kGameOverLetterX[i];
        p->y = (int16_t)s_over.counter[i];
        if (g_Screen) g_Screen->SetLayer(-1, p, 0);
    }
    PalFadeIn();
}

void FallStep() {
    for (int i = 0; i < LETTERS; ++i) {
        int& c = s_over.counter[i];
        if (c < LANDING) {
            SetLetterY(i, c);
            c += FALL_STEP;
            continue;
        }
        SetLetterY(i, BounceY(c));
        if (c == LANDED)
            s_over.step = 1;
        else
            ++c;
    }
}

void BobStep(STATEMACHINE* machine) {
    for (int i = 0; i < LETTERS; ++i) {
        int& c = s_over.counter[i];
        SetLetterY(i, BounceY(c));
        c = c >= BOB_LAST ? LANDING : c + 1;
    }
    uint32_t pressed = 0;
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetButtonsEx(&pressed);
    }
    if (pressed & PAD_BUTTON1) {
        machine->request = SM_REQ_CHANGE;
        machine->nextId = SCENE_TITLE;
    }
}

void ExitGameOver() {
    for (PICTURE*& p : s_over.letters) {
        if (!p) continue;
        if (g_Screen) g_Screen->RemoveObject(p);
        FreePicture(p);
        p = nullptr;
    }
}
} // namespace

uint32_t SceneGameOver(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: EnterGameOver(); break;
    case SM_PHASE_UPDATE:
        machine->request = 0;
        if (s_over.step == 0)
            FallStep();
        else
            BobStep(machine);
        break;
    case SM_PHASE_EXIT: ExitGameOver(); break;
    default: break;
    }
    return 1;
}
