// The lasting tools' states: the gamble stopped by a button or the computer's wait, the guard's
// show when the fine square lets its holder off, and the pose taken and given up again.
#include "rules/lasting_tools.h"

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/status_tool.h"
#include "rules/tool_kinds.h"
#include "rules/tool_shows.h"
#include "rules/tool_states.h"

namespace {
enum : int32_t {
    GAMBLE_OPENING = 67,
    GAMBLE_LOOP_BASE = 63, // + the user's seat
    GAMBLE_BAD = 61,
    GAMBLE_GOOD = 62,
    GAMBLE_COMPUTER_FRAMES = 30,
    GUARD_OPENING = 146,
    GUARD_SHOW = 49, // of anime.dat, on the fine square
    GUARD_REACTION = 147,
    GUARD_ACTION = 5,
    GUARD_MESSAGE = 68,
    POSE_X = 280,
    POSE_Y = 220,
    POSE_ACTION = 2,
    POSE_ROW = 1,
    IDLE_ACTION = 3,
    POSE_ENDING = 42,
};

// The tool's show taken down at the end of its use: off the screen, the spotlight off.
void EndSpotlight(TOOLOBJ* tool, MAPOBJ** show, PLAYER* player) {
    DropScreenAnimation(show);
    tool->UnfocusPlayer(player, 1);
}
} // namespace

TOOL12::TOOL12() : TOOLOBJ(12) {
    SetKind(GetToolRow(12));
}

TOOL12::~TOOL12() {
    DropScreenAnimation(&m_Loop);
}

// The gamble runs in steps kept in m_Work: 0 waits for the opening to end, 1 keeps the looping
// show until Stopped() says so, and 2 waits for the outcome show that Decide() has put into
// m_UseObject. The end of that last show leads to StateApply.
uint32_t TOOL12::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        // Conflicts are settled before the show begins, but the effect itself is added on entering
        // StateApply, once the outcome is known.
        if (m_Target) m_Target->ResolveToolConflicts(this, FIRST_CONFLICT_MATRIX);
        FocusPlayer(m_Target);
        DropUseObject();
        m_UseObject = SpotlightAnimation(GAMBLE_OPENING, ANIM_MODE_HOLD);
        m_Work = 0;
        m_MarkerWait.Restart();
        m_Mode = TOOL_MODE_USE;
        return 1;
    }
    // Steps 0 and 1 use m_Target unchecked, here and in Stopped(), so an update without a target
    // must not get past this line.
    if (MachinePhase(machine) != SM_PHASE_UPDATE || !m_Target) return 1;
    switch (m_Work) {
    case 0:
        if (NextMarker(m_UseObject, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        DropUseObject();
        // The show depends on the target's index: index 2 gives 63 + 2 = 65.
        m_Loop =
            SpotlightAnimation(GAMBLE_LOOP_BASE + (int32_t)m_Target->GetIndex(), ANIM_MODE_LOOP);
        m_Work = 1;
        return 0;
    case 1:
        // A human's wheel turns until the button: there is no limit, as intended.
        if (!Stopped()) return 0;
        // The loop comes down before Decide() puts up the outcome, so the two shows do not
        // overlap.
        DropScreenAnimation(&m_Loop);
        Decide();
        m_Work = 2;
        return 0;
    default:
        if (NextMarker(m_UseObject, &m_MarkerWait) == ANIM_MARKER_END)
            ToolChangeTo(machine, TOOL_STATE_APPLY);
        return 0;
    }
}

// Polled on each update of step 1, with m_Target already known to be set. The pressed mask starts
// at 0, so a player without a controller counts as pressing nothing and the answer rests on
// ComputerWait.
bool TOOL12::Stopped() const {
    CONTROLLER* controller = m_Target->GetController();
    uint32_t pressed = 0;
    if (controller) controller->GetButtonsEx(&pressed);
    if (pressed & PAD_BUTTON1) return true;
    return m_Target->ComputerWait(GAMBLE_COMPUTER_FRAMES) != 0;
}

// Draws the outcome once and records it twice: as status bits for the running game and as a
// flag-word bit from which Load() rebuilds them. The comparison is strict, so a draw of 750 is bad
// and 751 is good. The cast keeps it a signed comparison.
void TOOL12::Decide() {
    const bool good = Random(1000) > (int)TOOL12_BAD_TOP;
    // The two status values share no bits: 0x24000 is bits 14 and 17, 0x18000 is bits 15 and 16.
    m_StatusFlags |= good ? TOOL12_GOOD_STATUS : TOOL12_BAD_STATUS;
    // The bad outcome clears the bit explicitly, because a bit left over from before would make
    // Load() bring back the good status.
    if (good)
        m_FlagWord |= TOOL12_GOOD;
    else
        m_FlagWord &= ~(uint32_t)TOOL12_GOOD;
    m_UseObject = SpotlightAnimation(good ? GAMBLE_GOOD : GAMBLE_BAD, ANIM_MODE_HOLD);
}

// The effect goes on at entry, when Decide() has already set the status bits. The first update
// stops the tool, and the spotlight stays up until the exit phase.
uint32_t TOOL12::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_Target) m_Target->AddToolEffect(this, FIRST_CONFLICT_MATRIX);
        DrawBadge();
        return 1;
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    case SM_PHASE_EXIT:
        RestoreBoard();
        EndSpotlight(this, &m_UseObject, m_Target);
        return 1;
    default: return 1;
    }
}

void TOOL12::Load(const TOOLRECORD* record) {
    // The base must load first, since the line below reads the flag word it restores. That line
    // assigns rather than adds bits: a flag word of 8 gives 0x24000, and one without that bit
    // gives 0x18000.
    TOOLOBJ::Load(record);
    // The outcome comes back from the flag word.
    m_StatusFlags = (m_FlagWord & TOOL12_GOOD) ? TOOL12_GOOD_STATUS : TOOL12_BAD_STATUS;
}

TOOL20::TOOL20() : TOOLOBJ(20) {
    SetKind(GetToolRow(20));
    // StateCountered plays this entry as m_Reaction.
    m_ExtraAnimations[1] = GUARD_REACTION;
}

TOOL20::~TOOL20() {
    // The two shows live in different places, the reaction on the screen and the guard on the
    // board, so each needs its own way of being dropped. This covers a tool deleted while
    // StateCountered is still playing.
    DropScreenAnimation(&m_Reaction);
    DropBoardAnimation(&m_Guard);
}

uint32_t TOOL20::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (m_Target) m_Target->ResolveToolConflicts(this, FIRST_CONFLICT_MATRIX);
        FocusPlayer(m_Target);
        DropUseObject();
        m_UseObject = SpotlightAnimation(GUARD_OPENING, ANIM_MODE_HOLD);
        m_MarkerWait.Restart();
        m_Mode = TOOL_MODE_USE;
        return 1;
    }
    if (MachinePhase(machine) == SM_PHASE_UPDATE &&
        NextMarker(m_UseObject, &m_MarkerWait) == ANIM_MARKER_END)
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    return MachinePhase(machine) == SM_PHASE_UPDATE ? 0 : 1;
}

uint32_t TOOL20::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_Target) m_Target->AddToolEffect(this, FIRST_CONFLICT_MATRIX);
        DrawBadge();
        return 1;
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    case SM_PHASE_EXIT:
        // StateAnimate sets this mode when it puts up the spotlight; in any other mode the exit
        // leaves the shows and the focus alone.
        if (m_Mode != TOOL_MODE_USE) return 1;
        DropScreenAnimation(&m_Reaction);
        EndSpotlight(this, &m_UseObject, m_ActedOn);
        return 1;
    default: return 1;
    }
}

// Plays two shows in turn, with m_Work telling which: at 0 the guard's show runs to its end while
// the reaction waits hidden, at 1 the reaction plays. Then the message is shown and the tool
// stops.
uint32_t TOOL20::StateCountered(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        int32_t cell[2] = {0, 0};
        if (m_Target) m_Target->GetCell(cell);
        DropBoardAnimation(&m_Guard);
        m_Guard = BoardAnimation(GUARD_SHOW, cell[0], cell[1], ANIM_MODE_HOLD, 0, true);
        DropScreenAnimation(&m_Reaction);
        m_Reaction = PlaceUseAnimation(m_ExtraAnimations[1], cell[0], cell[1]);
        // The reaction is created now but kept hidden until the guard's show has ended.
        if (m_Reaction && g_Screen) g_Screen->ShowObject(m_Reaction, 0);
        m_Work = 0;
        m_MarkerWait.Restart();
        return 1;
    }
    case SM_PHASE_EXIT:
        DropScreenAnimation(&m_Reaction);
        DropBoardAnimation(&m_Guard);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (m_Work == 0) {
        if (NextMarker(m_Guard, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        // The reaction appears in the same update in which the target takes its action, so the two
        // start together.
        if (m_Reaction && g_Screen) g_Screen->ShowObject(m_Reaction, 1);
        if (m_Target) m_Target->SetAction(GUARD_ACTION);
        m_Work = 1;
        return 0;
    }
    if (NextMarker(m_Reaction, &m_MarkerWait) != ANIM_MARKER_END) return 0;
    // Hidden here at once; the object itself is dropped in the exit phase.
    if (m_Reaction && g_Screen) g_Screen->ShowObject(m_Reaction, 0);
    // The guard stays held: its uses run down with the holder's turns as before.
    if (m_User) m_User->ShowMessage(GUARD_MESSAGE, nullptr, -1);
    ToolStop(machine);
    return 1;
}

TOOL38::TOOL38() : TOOLOBJ(38) {
    SetKind(GetToolRow(38));
    m_ExtraAnimations[0] = POSE_ENDING;
}

TOOL38::~TOOL38() {
    DropBoardAnimation(&m_Ending);
}

// Unlike the tools above, this one acts on m_User. The hit marker changes the user's sprite to the
// pose in mid-show, and the show then runs on to its end.
uint32_t TOOL38::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (m_User) m_User->ResolveToolConflicts(this, FIRST_CONFLICT_MATRIX);
        FocusPlayer(m_User);
        DropUseObject();
        m_UseObject = new MAPOBJ(g_ToolsPack, g_Sprite1Pack, (uint32_t)m_UseAnimation, nullptr,
                                 ANIM_FLAG_LAZY | ANIM_FLAG_KEEP);
        m_UseObject->SetMode(ANIM_MODE_HOLD);
        m_UseObject->SetPosition(POSE_X, POSE_Y);
        // The state steps the show itself, so the screen does not advance it.
        if (g_Screen) g_Screen->SetLayer(-1, m_UseObject, LAYER_SPRITE);
        m_MarkerWait.Restart();
        m_Mode = TOOL_MODE_USE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    // A show without frames is passed as null. The marker is read before Advance() below, so the
    // frame the show starts on is examined too.
    const int32_t marker =
        NextMarker(m_UseObject->GetFrameCount() ? m_UseObject : nullptr, &m_MarkerWait);
    if (marker == ANIM_MARKER_HIT && m_User) m_User->SetActionFrames(POSE_ACTION, POSE_ROW);
    // Any marker other than a hit ends the show, not just the end marker. A hit falls through to
    // Advance(), as does no marker; otherwise the show would stand still on that frame.
    if (marker != ANIM_MARKER_HIT && marker != SHOW_NO_MARKER) {
        ToolChangeTo(machine, TOOL_STATE_APPLY);
        return 0;
    }
    m_UseObject->Advance();
    return 0;
}

uint32_t TOOL38::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_UPDATE: ToolStop(machine); return 1;
    case SM_PHASE_EXIT:
        RestoreBoard();
        // Only the taking down of the show depends on the mode; the effect and the badge below
        // follow on every exit.
        if (m_Mode == TOOL_MODE_USE) {
            DropUseObject();
            UnfocusPlayer(m_User, 0);
        }
        // The pose is held only from here, after the board has come back.
        if (m_User) m_User->AddToolEffect(this, FIRST_CONFLICT_MATRIX);
        DrawBadge();
        return 1;
    default: return 1;
    }
}

// Gives the pose up again: the ending plays on the user's cell, its hit marker brings back the
// idle action, and its end stops the tool.
uint32_t TOOL38::StateEnd(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        int32_t cell[2] = {0, 0};
        if (m_User) m_User->GetCell(cell);
        DropBoardAnimation(&m_Ending);
        m_Ending =
            BoardAnimation(m_ExtraAnimations[0], cell[0], cell[1], ANIM_MODE_HOLD, SHOW_DEPTH_BIAS);
        // For a cell of 100, 60 the last two arguments are 90 and 58, while the first two stay the
        // cell itself.
        if (m_Ending)
            m_Ending->Place((uint32_t)cell[0], (uint32_t)cell[1], 0, cell[0] - 10, cell[1] - 2);
        m_MarkerWait.Restart();
        return 1;
    }
    case SM_PHASE_EXIT: DropBoardAnimation(&m_Ending); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    const int32_t marker = NextMarker(m_Ending, &m_MarkerWait);
    if (marker == ANIM_MARKER_HIT && m_User) m_User->SetActionFrames(IDLE_ACTION, 0);
    // If the hit marker has already come, the action is no longer POSE_ACTION and the check below
    // does not restart the idle frames.
    if (marker != ANIM_MARKER_HIT && marker != SHOW_NO_MARKER) {
        // Without its hit marker the ordinary pose still comes back.
        if (m_User && m_User->GetAction() == POSE_ACTION) m_User->SetActionFrames(IDLE_ACTION, 0);
        ToolStop(machine);
        return 1;
    }
    return 0;
}
