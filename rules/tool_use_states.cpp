// The tool's use sequence: the machine's states and their base behaviour (the card with the
// user's voice, the choice, the spotlight, the end and the counter), how the sequence is driven
// a frame at a time or run in place, whom a tool may target and the turn aside by tool 7.
#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/marker_wait.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "rules/tool_obj.h"
#include "rules/tool_states.h"

namespace {
enum : uint32_t {
    MACHINE_CAPACITY = 10,
    VOICE_TOOLS = 2, // the voice category of the tool lines
    TARGET_MATRIX = 1,
    MARK_NO_AIM = PERM_MARK_NO_AIM_SHIELDED,
    MARK_SHIELDED = PERM_MARK_SHIELDED,
};
enum : int32_t { CARD_SHOW_X = 247, CARD_SHOW_Y = 167 };

TOOLOBJ* Tool(STATEMACHINE* machine) {
    return (TOOLOBJ*)machine->userData;
}

// Every update starts with a clean request word, so that a request left from an earlier run
// never fires again.
uint32_t Prepare(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE) machine->request = 0;
    return 0;
}

// The handler of one state: the tool's own operation for it, called virtually.
template <uint32_t (TOOLOBJ::*HANDLER)(STATEMACHINE*)>
uint32_t State(STATEMACHINE*, STATEMACHINE* m) {
    Prepare(m);
    return (Tool(m)->*HANDLER)(m);
}

// The first update of a base choice state goes on to the animation.
uint32_t PassOn(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE) ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return MachinePhase(machine) == SM_PHASE_UPDATE ? 0 : 1;
}
} // namespace

void ToolChangeTo(STATEMACHINE* machine, uint32_t state) {
    machine->nextId = state;
    machine->request = SM_REQ_CHANGE;
}

void ToolStop(STATEMACHINE* machine) {
    machine->request = SM_REQ_STOP;
}

STATEMACHINE* MakeToolMachine(TOOLOBJ* tool) {
    STATEMACHINE* machine = new STATEMACHINE(MACHINE_CAPACITY);
    machine->AddState(State<&TOOLOBJ::StateCard>, TOOL_STATE_CARD, 0);
    machine->AddState(State<&TOOLOBJ::StateHumanChoice>, TOOL_STATE_HUMAN_CHOICE, 0);
    machine->AddState(State<&TOOLOBJ::StateComputerChoice>, TOOL_STATE_AI_CHOICE, 0);
    machine->AddState(State<&TOOLOBJ::StateAnimate>, TOOL_STATE_ANIMATE, TOOL_STATE_HUMAN_CHOICE);
    machine->AddState(State<&TOOLOBJ::StateApply>, TOOL_STATE_APPLY, TOOL_STATE_ANIMATE);
    machine->AddState(State<&TOOLOBJ::StateEnd>, TOOL_STATE_END, 0);
    machine->AddState(State<&TOOLOBJ::StateCountered>, TOOL_STATE_COUNTERED, 0);
    machine->SetUserData(tool);
    return machine;
}

int TOOLOBJ::Start(uint32_t mode) {
    static const uint32_t kEntry[] = {TOOL_STATE_CARD, TOOL_STATE_END, TOOL_STATE_COUNTERED};
    if (mode > TOOL_MODE_COUNTERED) return 0;
    if (mode != TOOL_MODE_USE) m_Mode = mode;
    if (m_Machine) m_Machine->Enter(kEntry[mode]);
    return 1;
}

int TOOLOBJ::Step() {
    return m_Machine ? (int)m_Machine->RunFrame() : 1;
}

int TOOLOBJ::RunModal() {
    if (g_Map) g_Map->SetEnabled(1);
    for (MARKERWAIT wait;;) {
        WaitNextFrame();
        int done = Step();
        if (g_Map) g_Map->Update(0);
        if (g_Screen) g_Screen->Present();
        g_FullRedraw = 0;
        if (done || wait.RunsOut()) break;
    }
    return 1;
}

uint32_t TOOLOBJ::StateCard(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        ShowCard();
        m_RepeatCount = 1;
        if (m_User) PlayVoice(m_User->GetCharacterId(), VOICE_TOOLS, (uint32_t)m_Id);
        g_GeneralFlag |= GENFLAG_TOOL_IN_USE;
        return 1;
    case SM_PHASE_EXIT:
        g_GeneralFlag &= ~(uint32_t)GENFLAG_TOOL_IN_USE;
        HideCard();
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    // Without its card the use is over at once; the stop lets the exit take the card away.
    if (!m_CardAnimation) {
        ToolStop(machine);
        return 1;
    }
    if (m_CardAnimation->HasMarker() && m_CardAnimation->PeekMarker() == ANIM_MARKER_END) {
        m_CardAnimation->TakeMarker();
        if (m_RepeatCount > 0) {
            // The card plays twice.
            m_CardAnimation->ResetFrame(0);
            --m_RepeatCount;
        } else {
            bool human = m_User && m_User->GetControlType() == CONTROL_HUMAN;
            ToolChangeTo(machine, human ? TOOL_STATE_HUMAN_CHOICE : TOOL_STATE_AI_CHOICE);
        }
    }
    return 0;
}

uint32_t TOOLOBJ::StateHumanChoice(STATEMACHINE* machine) {
    return PassOn(machine);
}

uint32_t TOOLOBJ::StateComputerChoice(STATEMACHINE* machine) {
    return PassOn(machine);
}

uint32_t TOOLOBJ::StateAnimate(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: FocusPlayer(m_User); return 1;
    case SM_PHASE_EXIT:
        // The figure goes back onto the board with the board itself.
        UnfocusPlayer(m_User, 0);
        RestoreBoard();
        return 1;
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    default: return 1;
    }
}

uint32_t TOOLOBJ::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_EXIT: RestoreBoard(); return 1;
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    default: return 1;
    }
}

uint32_t TOOLOBJ::StateEnd(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE) ToolStop(machine);
    return 1;
}

uint32_t TOOLOBJ::StateCountered(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: OnHit(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (m_FanIcon && !(m_FanIcon->HasMarker() && m_FanIcon->PeekMarker() == ANIM_MARKER_END))
        return 0;
    ToolStop(machine);
    return 1;
}

PLAYER* TOOLOBJ::TurnAside(PLAYER* target) {
    TOOLOBJ* redirect = target ? target->GetToolEffect(TOOL_REDIRECT) : nullptr;
    if (!redirect) return target;
    PLAYER* other = redirect->GetTarget();
    if (!other || !CanTarget(other)) return target;
    if (other->CheckToolVsTools(this, nullptr, TARGET_MATRIX) == CONFLICT_REFUSED) return target;
    if (other->CheckToolVsEvents(this, nullptr, TARGET_MATRIX) == CONFLICT_REFUSED) return target;
    redirect->Start(TOOL_MODE_COUNTERED);
    redirect->RunModal();
    target->RemoveToolEffect(redirect);
    return other;
}

uint32_t TOOLOBJ::TryCounter(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    // One turn aside per use: the new target's own tool 7 is not asked again.
    m_Target = TurnAside(m_Target);
    m_ActedOn = m_Target;
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

int TOOLOBJ::CanTarget(PLAYER* player) {
    if (!player || !player->IsInGame()) return 0;
    uint32_t word = player->GetPermissions();
    if (!(word & PERM_TARGETABLE)) return 0;
    if (m_User && (m_User->GetPermissions() & MARK_NO_AIM) && (word & MARK_SHIELDED)) return 0;
    if (player->CheckToolVsTools(this, nullptr, TARGET_MATRIX) == CONFLICT_REFUSED) return 0;
    if (player->CheckToolVsEvents(this, nullptr, TARGET_MATRIX) == CONFLICT_REFUSED) return 0;
    // A player hit by tool 27 cannot aim at the one who used it.
    TOOLOBJ* noAim = m_User ? m_User->GetToolEffect(TOOL_NO_AIM_BACK) : nullptr;
    return !(noAim && noAim->GetUser() == player);
}

void TOOLOBJ::ShowCard() {
    HideCard();
    m_CardAnimation = new ANIMSEQ(g_ToolsPack, g_Sprite1Pack, m_CardAnimationId, nullptr, 0);
    if (!m_CardAnimation->GetFrameCount()) {
        delete m_CardAnimation;
        m_CardAnimation = nullptr;
    } else {
        m_CardAnimation->SetMode(ANIM_MODE_ONCE);
        m_CardAnimation->SetPosition(CARD_SHOW_X, CARD_SHOW_Y);
        if (g_Screen) g_Screen->SetLayer(-1, m_CardAnimation, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
    }
    m_CardPicture = GetCardImage();
    if (m_CardPicture) {
        m_CardPicture->x = (SCREEN_WIDTH - m_CardPicture->width) / 2;
        m_CardPicture->y = (SCREEN_HEIGHT - m_CardPicture->height) / 2;
        if (g_Screen) g_Screen->SetLayer(-1, m_CardPicture, 0);
    }
}

void TOOLOBJ::HideCard() {
    if (m_CardAnimation) {
        if (g_Screen) g_Screen->RemoveObject(m_CardAnimation);
        delete m_CardAnimation;
        m_CardAnimation = nullptr;
    }
    if (m_CardPicture) {
        if (g_Screen) g_Screen->RemoveObject(m_CardPicture);
        FreePicture(m_CardPicture);
        m_CardPicture = nullptr;
    }
}

void TOOLOBJ::FocusPlayer(PLAYER* player) {
    if (!player) return;
    player->RefreshSprite();
    MAPWALKER* walker = player->GetWalker();
    if (!walker) return;
    walker->Show(0);
    if (g_Map) g_Map->Refresh(1);
    // The board stands still, dimmed, while the figure moves on over it.
    if (g_Backdrop1) {
        CheckerShadePicture(g_Backdrop1);
        UpdatePictureBackup(g_Backdrop1);
    }
    if (g_Map) g_Map->SetEnabled(0);
    walker->SetScreen(g_Screen);
    walker->Show(1);
}

void TOOLOBJ::UnfocusPlayer(PLAYER* player, int enable) {
    MAPWALKER* walker = player ? player->GetWalker() : nullptr;
    if (walker) {
        walker->Show(0);
        walker->SetScreen(nullptr);
        walker->Show(1);
    }
    if (enable && g_Map) g_Map->SetEnabled(1);
}

void TOOLOBJ::RestoreBoard() {
    HideCard();
    if (!g_Map) return;
    g_Map->SetEnabled(1);
    g_Map->Refresh(1);
}
