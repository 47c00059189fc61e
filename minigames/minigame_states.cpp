// The frame's own states: the wipes that cover and uncover the screen, the seats confirming
// with their portraits rising, the panels and the clock's digits rising, and the start and
// finish animations.
#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_indicator.h"
#include "minigames/mg_marker.h"
#include "minigames/mg_number.h"
#include "minigames/mg_panel.h"
#include "minigames/mg_transition.h"
#include "minigames/minigame.h"
#include "minigames/minigame_pictures.h"
#include "players/player.h"

namespace {
enum : int32_t {
    SOUND_CONFIRM = 73,
    STRIP_X = 153,
    STRIP_Y = 423,
    STRIP_WIDTH = 487,
    STRIP_HEIGHT = 57,
};

void DrawStrip(PICTURE* strip, PICTURE* into, int32_t y) {
    if (!strip || !into) return;
    BLITRECT rect = {
        0, 0, (int16_t)STRIP_X, (int16_t)y, (int16_t)STRIP_WIDTH, (int16_t)STRIP_HEIGHT};
    BlitPicture(strip, into, &rect);
}
} // namespace

uint32_t MINIGAME::OnCover(STATEMACHINE* machine) {
    const bool opening = m_StateId == MG_STATE_COVER;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        DropTransition();
        m_Transition = new MGTRANSITION(g_Backdrop1, MGT_COVER);
        if (g_Screen) {
            g_Screen->AddLayerFrom(m_TransitionLayer, m_Transition,
                                   LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
            if (opening) {
                int slot = g_Screen->GetLayerOf(m_Transition);
                if (slot >= 0) m_TransitionLayer = slot;
            }
        }
        m_DrawMode = opening ? MG_DRAW_NONE : MG_DRAW_BACKGROUND;
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1; // the wipe stays on its layer until the following uncovering state
    }
    machine->request = 0;
    if (m_Transition && m_Transition->TakeMarker()) {
        if (m_FinishCallback) m_FinishCallback(opening ? 0 : 1, m_FinishArg);
        NextState(machine);
    }
    return 0;
}

uint32_t MINIGAME::OnUncover(STATEMACHINE* machine) {
    const bool opening = m_StateId == MG_STATE_UNCOVER;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_Transition) m_Transition->SetMode(MGT_UNCOVER);
        m_DrawMode = opening ? MG_DRAW_PANEL : MG_DRAW_NONE;
        return 1;
    case SM_PHASE_EXIT: DropTransition(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    if (!opening) m_DrawMode = MG_DRAW_NONE;
    // A wipe that was never made has nothing to take away.
    const bool done = !m_Transition || m_Transition->TakeMarker();
    if (done) NextState(machine);
    if (opening) return 1;
    return done ? (uint32_t)MG_FRAME_OVER : 0u;
}

uint32_t MINIGAME::OnShowPlayers(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_Clock->SetPanelPicture(m_PanelPicture);
        m_DrawMode = MG_DRAW_PANEL;
        break; // the update runs in the same call
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = SeatPlayer(seat);
        if (!p) continue;
        uint32_t pad[4] = {};
        p->ReadController(pad);
        // Held buttons count, so a button still down from before confirms at once.
        bool confirms = pad[2] != 0 || (p->GetControlType() != 0 && Random(4) == 0);
        if (!confirms || !m_Indicators[seat] || m_Indicators[seat]->GetState() != 0) continue;
        PlaySoundEffect(SOUND_CONFIRM);
        if (m_Markers[seat]) m_Markers[seat]->Hide();
        m_Indicators[seat]->SetState(1);
    }
    bool settled = true;
    for (MGINDICATOR* portrait : m_Indicators) {
        if (!portrait) continue;
        portrait->Step();
        portrait->Draw();
        settled = settled && portrait->IsSettled();
    }
    DrawStrip(m_StripPicture, g_Backdrop1, STRIP_Y);
    // A request made while the state is entered would stand into its first update, which would
    // hand on once more: without a seat to wait for, the state ends in that update.
    if (!settled || MachinePhase(machine) == SM_PHASE_ENTER) return 1;
    // From now on the bottom panel carries the portraits.
    for (MGINDICATOR* portrait : m_Indicators)
        if (portrait && m_PanelPicture) portrait->DrawInto(m_PanelPicture);
    DrawStrip(m_StripPicture, m_PanelPicture, (int32_t)STRIP_Y - (int32_t)MG_PLAY_HEIGHT);
    NextState(machine);
    return 1;
}

uint32_t MINIGAME::OnWaitReady(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL;
        if (m_Background) UpdatePictureBackup(m_Background);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    machine->request = 0;
    m_Clock->RiseStep();
    bool risen = m_Clock->HasRisen() != 0;
    for (MGPANEL* panel : m_Panels) {
        if (!panel) continue;
        panel->RiseStep();
        panel->DrawNow();
        risen = risen && panel->HasRisen();
    }
    if (!risen) return 1;
    for (MGPANEL* panel : m_Panels)
        if (panel) panel->SetState(2);
    NextState(machine);
    return 1;
}

int MINIGAME::StepAnimationState(STATEMACHINE* machine, int index, int32_t drawMode) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        StartAnimation(index);
        m_DrawMode = drawMode;
        if (m_Background) UpdatePictureBackup(m_Background);
        return 0;
    case SM_PHASE_EXIT: DropAnimation(); return 0;
    case SM_PHASE_UPDATE: machine->request = 0; return AnimationDone();
    default: return 0;
    }
}

uint32_t MINIGAME::OnReady(STATEMACHINE* machine) {
    if (StepAnimationState(machine, MG_ANIM_START, MG_DRAW_PANEL)) NextState(machine);
    return 1;
}

uint32_t MINIGAME::OnFinish(STATEMACHINE* machine) {
    if (!StepAnimationState(machine, MG_ANIM_FINISH, MG_DRAW_PANEL_OVER)) return 1;
    for (MGPANEL* panel : m_Panels)
        if (panel) panel->SetState(0);
    NextState(machine);
    return MG_FRAME_PLAY_ENDED;
}
