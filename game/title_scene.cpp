// The title scene: on entry a prompt bobs until button 1, the title picture sinks and the menu
// panel rises; then the panel offers the board game, the mini-games, the controller set-up, the
// best records and the exit.
#include <cmath>

#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/controller.h"
#include "engine/key_sequence.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/scene_backdrop.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound.h"
#include "engine/sound_effect.h"
#include "game/front_end_state.h"
#include "game/menu_panel.h"
#include "game/scenes.h"
#include "game/version_stamp.h"
#include "platform/pump.h"
#include "players/game_settings.h"

namespace title_scene {
enum : uint8_t {
    TITLE_PANEL_OPEN = MENU_PANEL_OPEN,
    TITLE_CHOOSE = MENU_CHOOSE,
    TITLE_PANEL_CLOSE = MENU_PANEL_CLOSE,
    TITLE_PRESS_BUTTON = 3,
    TITLE_LOGO_DROP = 4,
    TITLE_PANEL_RISE = 5,
};

enum : int {
    TITLE_ITEMS = 5,
    TITLE_EXIT_ITEM = 4,
    TITLE_PANEL_ANIM = 21,
    TITLE_PICTURE = 559,
    TITLE_PICTURE_Y = 138,
    TITLE_DROP_STEP = 5,
    PROMPT_PICTURE = 558,
    PROMPT_X = 200,
    PROMPT_Y = 357,
    BOB_ENTRIES = 24,
    CYCLE_FIRST = 240,
    CYCLE_LAST = 250,
    CYCLE_DELAY = 3,
    TITLE_TRACK = 2,
    PRESS_SOUND = 11,
};

constexpr int kRiseStart = 368; // 16 steps of 23
constexpr int kRiseStep = 23;

enum : uint32_t {
    TITLE_PRESSED = 0x1,    // button 1 came on the prompt
    TITLE_BOB_SECOND = 0x2, // the second frame of the current bob entry
};

const uint32_t kTitleVoices[TITLE_ITEMS] = {1, 5, 8, 9, 10};
const MENUEXIT kTitleExits[TITLE_ITEMS] = {
    {SM_REQ_CHANGE, SCENE_BOARD_MENU, -1, 0},
    {SM_REQ_CHANGE, SCENE_MINIGAME_MENU, -1, 0},
    {SM_REQ_CHANGE, SCENE_CONTROLLER_SETUP, -1, 1},
    {SM_REQ_CHANGE, SCENE_BEST_RECORD, -1, 1},
    {SM_REQ_STOP, 0, -1, 0},
};

struct TITLESTATE {
    MENUPANEL panel;
    PICTURE* prompt;
    int cycle;
    int bob;
    uint32_t flags;
    int rise;
    int bx[BOB_ENTRIES], by[BOB_ENTRIES];
};

TITLESTATE s_title;

// Truncated toward zero, as the conversion of a double to an integer does.
void FillBobTables(TITLESTATE* t) {
    for (int k = 0; k < BOB_ENTRIES; ++k) {
        t->bx[k] = (int)(5.0 * cos(k * 6.28 / 24));
        t->by[k] = (int)(5.0 * sin(k * 12.56 / 24));
    }
}

PICTURE* PutPicture(uint32_t id, int x, int y) {
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, id);
    if (!p) return nullptr;
    p->x = (int16_t)x;
    p->y = (int16_t)y;
    if (g_Screen) g_Screen->SetLayer(-1, p, 0);
    return p;
}

void FreeScreenPicture(PICTURE** p) {
    if (!*p) return;
    if (g_Screen) g_Screen->RemoveObject(*p);
    FreePicture(*p);
    *p = nullptr;
}

void EnterTitle() {
    g_Inflation = 1.0f;
    g_MenuBackdropRedrawn = 0;
    g_MenuVoice = (uint32_t)Random(6);
    if (g_MenuVoice == 2) g_MenuVoice = 3; // character 2 has no menu voice; 3 speaks twice as often
    PlayCDMusic(TITLE_TRACK, CD_REPEAT_FLAG);
    PalRemoveCycle(0);
    TITLESTATE* t = &s_title;
    FillBobTables(t);
    t->bob = 0;
    t->flags = 0;
    t->panel = {nullptr, nullptr, TITLE_PRESS_BUTTON, -1, MARKERWAIT()};
    SetCalendarFromSystemClock();
    ClearMenuBackdrops();
    PalFadeOut();
    PalWaitFade();
    LoadMenuBackdrop();
    DrawVersionStamp();
    // Whatever a scene left of the menu objects would stay on screen for good.
    DropMenuObjects();
    g_MenuPicture = PutPicture(TITLE_PICTURE, MENU_PICTURE_X, TITLE_PICTURE_Y);
    t->prompt = PutPicture(PROMPT_PICTURE, PROMPT_X, PROMPT_Y);
    t->cycle = PalAddCycle(CYCLE_FIRST, CYCLE_LAST, CYCLE_DELAY);
    PalStartCycle(t->cycle);
    PalFadeIn();
}

void PressButtonStep(TITLESTATE* t) {
    uint32_t pressed = 0;
    if (g_AnyController) {
        g_AnyController->Poll();
        g_AnyController->GetButtonsEx(&pressed);
    }
    if (pressed & PAD_BUTTON1) {
        uint32_t sample = (g_KeySeqDone & KEYSEQ_TITLE_VOICE) ? 21 : Random(2) ? 22 : 0;
        PlayMenuVoice(sample);
        PlaySoundEffect(PRESS_SOUND);
        t->flags |= TITLE_PRESSED;
    }
    if (t->flags & TITLE_PRESSED) {
        FreeScreenPicture(&t->prompt);
        PalRemoveCycle(t->cycle);
        t->panel.step = TITLE_LOGO_DROP;
        return;
    }
    int k = t->bob;
    if (k == BOB_ENTRIES) {
        t->bob = k = 0;
    } else {
        // Each entry shows for two frames: the index moves on the frame that finds bit 1 set.
        bool second = t->flags & TITLE_BOB_SECOND;
        t->flags ^= TITLE_BOB_SECOND;
        if (second) ++t->bob;
    }
    if (t->prompt) {
        t->prompt->x = (int16_t)(PROMPT_X - t->bx[k]);
        t->prompt->y = (int16_t)(PROMPT_Y + t->by[k]);
    }
}

void LogoDropStep(TITLESTATE* t) {
    if (g_MenuPicture && g_MenuPicture->y != MENU_PICTURE_Y) {
        g_MenuPicture->y = (int16_t)(g_MenuPicture->y + TITLE_DROP_STEP);
        return;
    }
    t->rise = kRiseStart;
    FreeScreenPicture(&g_MenuPicture);
    // In this order the panel takes the lowest free slots and draws below the sprite and the
    // decoration picture.
    t->panel.picture = NewPanelPicture(-1, MENU_PANEL_Y + kRiseStart);
    t->panel.animation = NewMenuAnimation(TITLE_PANEL_ANIM, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP,
                                          MENU_PANEL_X, MENU_PANEL_Y + kRiseStart, 25, -1);
    DropMenuObjects();
    g_MenuSprite = NewMenuAnimation(MENU_SPRITE_ANIM, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP,
                                    MENU_SPRITE_X, MENU_SPRITE_Y + kRiseStart, 16, -1);
    g_MenuPicture = PutPicture(MENU_PICTURE_ID, MENU_PICTURE_X, MENU_PICTURE_Y);
    t->panel.markerWait.Restart();
    t->panel.step = TITLE_PANEL_RISE;
}

void PanelRiseStep(TITLESTATE* t) {
    if (t->rise == 0)
        t->panel.step = TITLE_PANEL_OPEN;
    else
        t->rise -= kRiseStep;
    if (t->panel.picture) t->panel.picture->y = (int16_t)(MENU_PANEL_Y + t->rise);
    if (t->panel.animation) t->panel.animation->SetPosition(MENU_PANEL_X, MENU_PANEL_Y + t->rise);
    if (g_MenuSprite) g_MenuSprite->SetPosition(MENU_SPRITE_X, MENU_SPRITE_Y + t->rise);
}

void LeaveTitle(STATEMACHINE* machine, int32_t choice) {
    if (choice < 0 || choice >= TITLE_ITEMS) return;
    if (choice == TITLE_EXIT_ITEM) {
        // The program ends only once the exit's voice has been heard.
        while (g_Sound && g_Sound->IsPlaying(g_VoiceChannel))
            PlatPump();
        g_QuitRequested = 1;
    }
    TakeMenuExit(machine, &kTitleExits[choice]);
}

void UpdateTitle(STATEMACHINE* machine) {
    TITLESTATE* t = &s_title;
    machine->request = 0;
    switch (t->panel.step) {
    case TITLE_PRESS_BUTTON: PressButtonStep(t); break;
    case TITLE_LOGO_DROP: LogoDropStep(t); break;
    case TITLE_PANEL_RISE: PanelRiseStep(t); break;
    case TITLE_PANEL_OPEN: StepPanelOpen(&t->panel, TITLE_ITEMS); break;
    case TITLE_CHOOSE: {
        int item = PollMenuChoice();
        if (item < 0 || item >= TITLE_ITEMS) break;
        PlayMenuVoice(kTitleVoices[item]);
        StartPanelClose(&t->panel, item);
        break;
    }
    case TITLE_PANEL_CLOSE:
        // The title frees its panel picture when it leaves.
        if (StepPanelClose(&t->panel, 0)) LeaveTitle(machine, t->panel.choice);
        break;
    default: break;
    }
}

void ResumeTitle() {
    TITLESTATE* t = &s_title;
    DrawVersionStamp();
    if (!g_MenuBackdropRedrawn) {
        // Back from a menu, whose panel has gone: the panel returns to its slots at once.
        OpenMenuPanel(&t->panel, TITLE_PANEL_ANIM, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP,
                      g_MenuPanelLayer, g_MenuPanelLayer + 1, 9);
        RestartMenuSprite();
        return;
    }
    // Back from a scene that redrew the backdrop in the dark.
    g_MenuBackdropRedrawn = 0;
    PresentAndFadeIn();
    OpenMenuPanel(&t->panel, TITLE_PANEL_ANIM, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP,
                  (int)(g_BackdropSlots >> 8 & 0xFF), (int)(g_BackdropSlots & 0xFF), 5);
}

void ExitTitle() {
    TITLESTATE* t = &s_title;
    FreeMenuPanel(&t->panel);
    // Left before the prompt was answered (the program is ending).
    if (t->prompt) {
        FreeScreenPicture(&t->prompt);
        PalRemoveCycle(t->cycle);
    }
}
} // namespace title_scene

uint32_t SceneTitle(STATEMACHINE*, STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: title_scene::EnterTitle(); break;
    case SM_PHASE_UPDATE: title_scene::UpdateTitle(machine); break;
    case SM_PHASE_RESUME: title_scene::ResumeTitle(); break;
    case SM_PHASE_EXIT: title_scene::ExitTitle(); break;
    default: break;
    }
    return 1;
}
