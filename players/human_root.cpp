// The human player's turn root: the turn menu slides in from the right, waits for a choice, the
// chosen item speaks, and the menu slides out before its state begins; it slides in again when
// a panel returns.
#include "engine/app_state.h"
#include "engine/button_panel.h"
#include "engine/hud_globals.h"
#include "engine/voice.h"
#include "players/player.h"
#include "players/turn_menu.h"
#include "players/turn_states.h"
#include "players/turn_work.h"

namespace {
// The menu drawn whole into its picture. The picture shows none of itself while it waits to
// slide in (clip width 0), and a blit into it honours that clip, so the clip is opened for the
// drawing.
void DrawMenuWhole() {
    PICTURE* p = g_HudPanelBottom;
    if (!g_ButtonPanel || !p) return;
    int16_t shown = p->clip.width;
    p->clip.width = p->width;
    if (g_TurnWork.toolItemDisabled) {
        g_ButtonPanel->EnableItem(TURN_MENU_TOOL, 0);
        g_ButtonPanel->SetItemSelected(TURN_MENU_TOOL, 1);
    }
    g_ButtonPanel->Draw();
    p->clip.width = shown;
}

void HideMenu() {
    if (!g_HudPanelBottom) return;
    g_HudPanelBottom->x = TURN_MENU_HIDDEN_X;
    g_HudPanelBottom->y = TURN_MENU_Y;
    g_HudPanelBottom->clip.width = 0;
}

void StartSlide(uint32_t in) {
    g_TurnWork.sliding = 1;
    g_TurnWork.slidingIn = in;
}

// One frame of the slide; the request to go on once the menu is out of sight.
void StepSlide(STATEMACHINE* machine) {
    PICTURE* p = g_HudPanelBottom;
    if (g_TurnWork.slidingIn) {
        // From x 365 the menu is in place at x 137 after 12 frames.
        if (!p || p->x <= TURN_MENU_BUILD_X) {
            g_TurnWork.sliding = 0;
        } else {
            p->x = (int16_t)(p->x - TURN_MENU_STEP);
            p->clip.width = (int16_t)(p->clip.width + TURN_MENU_STEP);
        }
        return;
    }
    if (p && p->x < TURN_MENU_HIDDEN_X) {
        p->x = (int16_t)(p->x + TURN_MENU_STEP);
        p->clip.width =
            (int16_t)(p->clip.width > TURN_MENU_STEP ? p->clip.width - TURN_MENU_STEP : 0);
        return;
    }
    // The chosen item's state begins only once the menu is out of sight.
    g_TurnWork.sliding = 0;
    TurnChangeTo(machine, g_TurnWork.chosenState);
}

// The menu's own frame: a chosen item speaks and the menu slides out.
void StepChoice(uint32_t character) {
    BUTTONPOLL poll{};
    g_ButtonPanel->Poll(&poll);
    int item = poll.button;
    if (poll.clickCode != BUTTON_CLICK_CHOSEN || item < 0 || item >= TURN_MENU_ITEMS) return;
    // A disabled item cannot be reached; a stray choice of it is let go.
    if (item == TURN_MENU_TOOL && g_TurnWork.toolItemDisabled) return;
    g_ButtonPanel->Reset(item);
    if (g_TurnWork.toolItemDisabled) {
        g_ButtonPanel->EnableItem(TURN_MENU_TOOL, 0);
        g_ButtonPanel->SetItemSelected(TURN_MENU_TOOL, 1);
    }
    StartSlide(0);
    PlayVoice(character, TURN_MENU_VOICE_CATEGORY, TurnMenuVoice(item));
    g_TurnWork.chosenState = TurnMenuNextState(item);
}
} // namespace

uint32_t PLAYER::HumanRoot(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        if (!EnterRoot(1)) return 1;
        SetFrontmost(1);
        HideMenu();
        StartSlide(1);
        g_TurnWork.toolItemDisabled = !(GetPermissions() & PERM_USE_TOOL);
        g_TurnWork.chosenState = TURN_ROLL;
        if (g_ButtonPanel) {
            g_ButtonPanel->Reset(TURN_MENU_ROLL);
            g_ButtonPanel->EnableItem(TURN_MENU_TOOL, !g_TurnWork.toolItemDisabled);
            g_ButtonPanel->SetItemSelected(TURN_MENU_TOOL, g_TurnWork.toolItemDisabled);
        }
        DrawMenuWhole();
        SetFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
        return 1;
    }
    case SM_PHASE_UPDATE:
        // A turn that ended in the entry waits for the scene to see it, with the menu away.
        if (m_TurnOver) return 0;
        if (g_FullRedraw) DrawMenuWhole();
        if (g_TurnWork.sliding)
            StepSlide(machine);
        else if (g_ButtonPanel)
            StepChoice(GetCharacterId());
        return 1;
    case SM_PHASE_RESUME:
        HideMenu();
        StartSlide(1);
        DrawMenuWhole();
        return 1;
    case SM_PHASE_EXIT:
        ClearFlags(PF_IDLE_FIDGET);
        if (g_ButtonPanel) g_ButtonPanel->HideTip();
        return 1;
    default: return 1;
    }
}
