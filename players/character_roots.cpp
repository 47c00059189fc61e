// The characters' turn roots: the opening line on the first update of a player's first turn,
// and, for a character with a weekday action, that day's turns given to a rest instead of a
// roll or a tool; every other frame is the base root's.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/marker_wait.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/characters.h"
#include "players/game_settings.h"
#include "players/turn_states.h"

namespace {
enum : uint32_t {
    REACTION_GREETING = 1,
    REACTION_RESTED = 13,
    REST_VOICE_CATEGORY = 0,
    REST_VOICE = 19,
    REST_ANIMATION = 187,       // the normal set's; the four facings share it
    REST_ANIMATION_SMALL = 624, // the small set's
    REST_CYCLES = 2,            // the rest plays until its end has come twice
    TOOL_GHOST = 11,            // the two tool effects that draw the figure see-through
    TOOL_FADE = 18,
};
} // namespace

uint32_t CHARACTERPLAYER::HumanRoot(STATEMACHINE* machine) {
    if (Greet(machine, 1)) return 1;
    if (RestsToday()) return WeekdayAction(machine, 1);
    return PLAYER::HumanRoot(machine);
}

uint32_t CHARACTERPLAYER::ComputerRoot(STATEMACHINE* machine) {
    if (Greet(machine, 0)) return 1;
    if (RestsToday()) return WeekdayAction(machine, 0);
    return PLAYER::ComputerRoot(machine);
}

// The greeting frame takes the place of the base root's: the entry has run already. A disabled
// human stays silent, and is greeted on the first turn it is not disabled.
bool CHARACTERPLAYER::Greet(STATEMACHINE* machine, int human) {
    if ((m_Flags & PF_GREETED) || MachinePhase(machine) == SM_PHASE_ENTER) return false;
    if (!human || !m_Disabled) {
        SetFlags(PF_GREETED);
        Speak(REACTION_GREETING, 0);
    }
    machine->request = 0;
    return true;
}

bool CHARACTERPLAYER::RestsToday() const {
    const int32_t weekday = g_Characters[m_Character].actionWeekday;
    return weekday != NO_WEEKDAY_ACTION && g_Weekday == (uint32_t)weekday && (m_Flags & PF_GREETED);
}

// The whole turn: the entry does the day's start without the base root's tests (a disabled
// player rests too), the first update plays the rest, and every update ends the turn. The flag
// is cleared at both ends, so the day's second round rests again.
uint32_t CHARACTERPLAYER::WeekdayAction(STATEMACHINE* machine, int human) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        RefreshSprite();
        if (g_RoundPerDayCounter == 0) BeginTurn();
        if (g_Screen && m_Portrait) g_Screen->SetLayer(PLAYER_PORTRAIT_LAYER, m_Portrait, 0);
        UpdateCash();
        UpdatePointsDisplay();
        ClearFlags(PF_WEEKDAY_ACTION);
        return 1;
    case SM_PHASE_EXIT: ClearFlags(PF_WEEKDAY_ACTION); return 1;
    case SM_PHASE_UPDATE:
    case SM_PHASE_RESUME:
        machine->request = 0;
        if (!(m_Flags & PF_WEEKDAY_ACTION)) {
            SetFlags(PF_WEEKDAY_ACTION);
            PlayVoice(m_Character, REST_VOICE_CATEGORY, REST_VOICE);
            WaitVoiceDone();
            PlayRest(human);
            Speak(REACTION_RESTED, 0);
        }
        m_TurnOver = 1;
        return 1;
    default: return 1;
    }
}

void CHARACTERPLAYER::PlayRest(int human) {
    if (!m_Walker) return;
    const uint32_t rest = m_AnimSet ? REST_ANIMATION_SMALL : REST_ANIMATION;
    const uint32_t ids[4] = {rest, rest, rest, rest};
    m_Walker->SetAnimations(ids, 0, 0);
    m_Walker->SetFacing(m_Walker->GetFacing());
    m_Walker->AlignHalfSquare();
    m_Walker->SetBlendMode(0);
    if (human) m_Walker->SetFrontmost(1);
    if (g_Map) g_Map->SetEnabled(1);
    WaitRestCycles();
    m_Walker->SetAnimations(RowIds(m_Action), 0, 1);
    m_Walker->SetFacing(m_Walker->GetFacing());
    m_Walker->AlignHalfSquare();
    if (HasToolEffect(TOOL_GHOST) || HasToolEffect(TOOL_FADE)) m_Walker->SetBlendMode(1);
}

// Board frames until the figure's own walker has raised REST_CYCLES markers (its end comes once
// a cycle); a marker that does not come within a marker wait's frames counts as come.
void CHARACTERPLAYER::WaitRestCycles() {
    uint32_t counted = 0;
    MARKERWAIT wait; // for the next cycle's marker, counted from the frame the last one came in
    while (counted < REST_CYCLES) {
        WaitNextFrame();
        if (g_Map) g_Map->Update(0);
        if (g_Screen) g_Screen->Present();
        g_FullRedraw = 0;
        MAPWALKER* who = nullptr;
        while (counted < REST_CYCLES && m_Walker->TakeMarker(&who) >= 0)
            if (who == m_Walker) ++counted, wait.Restart();
        if (wait.RunsOut()) {
            fprintf(stderr, "The rest raised no marker in %d frames\n", (int)MARKER_WAIT_FRAMES);
            ++counted, wait.Restart();
        }
    }
}
