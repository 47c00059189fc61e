// The board-game and mini-game menus' shared scene body.
#include "game/menu_scene.h"

#include "engine/anim_seq.h"
#include "engine/button_panel.h"
#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/controller.h"
#include "engine/seat_controllers.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "game/front_end_state.h"
#include "game/version_stamp.h"

namespace {
enum : int { BACK_SOUND = 74, MENU_TRACK = 2 };

void Choose(const MENUSCENE* menu, MENUPANEL* panel) {
    int item = PollMenuChoice();
    // The records item needs a results file; it is looked for at every try.
    bool refused = item == menu->recordsItem && !ResultsFileExists();
    if (item >= 0 && item < menu->itemCount && !refused) {
        PlayMenuVoice(menu->voices[item]);
        StartPanelClose(panel, item);
    }
    // Button 2 goes back whatever was chosen in the same frame.
    if (g_AnyController && (g_AnyController->GetButtons() & PAD_BUTTON2)) {
        PlaySoundEffect(BACK_SOUND);
        StartPanelClose(panel, menu->itemCount);
    }
}

void Update(STATEMACHINE* machine, const MENUSCENE* menu, MENUPANEL* panel) {
    machine->request = 0;
    switch (panel->step) {
    case MENU_PANEL_OPEN: StepPanelOpen(panel, menu->itemCount); break;
    case MENU_CHOOSE: Choose(menu, panel); break;
    case MENU_PANEL_CLOSE:
        if (StepPanelClose(panel, 1) && panel->choice >= 0 && panel->choice <= menu->itemCount)
            TakeMenuExit(machine, &menu->exits[panel->choice]);
        break;
    default: break;
    }
}

void Enter(const MENUSCENE* menu, MENUPANEL* panel) {
    OpenMenuPanel(panel, menu->panelAnimation(), menu->enterFlags, g_MenuPanelLayer,
                  g_MenuPanelLayer + 1, 9);
    RestartMenuSprite();
}

// Back from a later scene, which redrew the backdrop and made a new menu sprite.
void Resume(STATEMACHINE* machine, const MENUSCENE* menu, MENUPANEL* panel) {
    DrawVersionStamp();
    if (SmGetArgWord(machine, 0) == 0) {
        PresentAndFadeIn();
        if (menu->musicOnResume) PlayCDMusic(MENU_TRACK, CD_REPEAT_FLAG);
    }
    OpenMenuPanel(panel, menu->panelAnimation(), ANIM_FLAG_LAZY | ANIM_FLAG_KEEP,
                  (int)(g_BackdropSlots >> 8 & 0xFF), (int)(g_BackdropSlots & 0xFF), 5);
}
} // namespace

uint32_t RunMenuScene(STATEMACHINE* machine, const MENUSCENE* menu, MENUPANEL* panel) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: Enter(menu, panel); break;
    case SM_PHASE_UPDATE: Update(machine, menu, panel); break;
    case SM_PHASE_RESUME: Resume(machine, menu, panel); break;
    case SM_PHASE_EXIT: FreeMenuPanel(panel); break;
    default: break;
    }
    return 1;
}
