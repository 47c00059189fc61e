// The placed tools' shared states: the show behind the player, the companion that follows it,
// and the companion's leaving.
#include "rules/placed_tool.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_records.h"
#include "board/map_walker.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/player.h"
#include "rules/status_tool.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_states.h"

namespace {
// SETTLE_FRAMES counts state updates, not time: StateApply holds that long after the companion is
// attached, and StateEnd that long before it starts to leave.
enum : int32_t { SETTLE_FRAMES = 60, COUNTER_REPEATS = 10 };
} // namespace

void SquareBehindPlayer(const PLAYER* player, int32_t out[2]) {
    float xy[2] = {0, 0};
    uint32_t heading = 0;
    if (MAPWALKER* walker = player ? player->GetWalker() : nullptr) {
        walker->GetPosition(xy);
        heading = walker->GetFacing();
    }
    out[0] = (int32_t)xy[0] + (heading < DIR_NONE ? kSquareBehind[heading][0] : 0);
    out[1] = (int32_t)xy[1] + (heading < DIR_NONE ? kSquareBehind[heading][1] : 0);
}

PLACEDTOOL::~PLACEDTOOL() {
    DeleteChainFigure(m_Attached);
}

void PLACEDTOOL::AttachBehind(MAPWALKER* walker) {
    if (!walker || !m_Attached) return;
    // Figures already behind the holder walk on behind the new companion.
    MAPWALKER* behind = walker->GetFollower();
    // The old follower had to be read before this call replaces it. A chain of holder, A becomes
    // holder, companion, A. If the companion was already first in the chain the second link is
    // skipped, since it would make the companion follow itself.
    walker->SetFollower(m_Attached);
    if (behind && behind != m_Attached) m_Attached->SetFollower(behind);
    m_Attached->FaceWalker(walker);
}

void PLACEDTOOL::SetAttached(MAPWALKER* object, int deletePrevious) {
    // Setting the same object again must not delete it. With deletePrevious 0 the old companion is
    // only let go, and freeing it falls to the caller.
    if (deletePrevious && m_Attached != object) delete m_Attached;
    m_Attached = object;
}

uint32_t PLACEDTOOL::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        if (m_ActedOn) m_ActedOn->ResolveToolConflicts(this, ConflictMatrix());
        FocusPlayer(m_ActedOn);
        m_Mode = TOOL_MODE_USE;
        int32_t square[2];
        SquareBehindPlayer(m_ActedOn, square);
        DropUseObject();
        m_UseObject = PlaceUseAnimation(m_UseAnimation, square[0], square[1]);
        m_MarkerWait.Restart();
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    // The wait was restarted on entry together with the new animation, so it measures this show
    // alone.
    if (TakeToolMarker(m_UseObject, ANIM_MARKER_END, &m_MarkerWait))
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    return 0;
}

uint32_t PLACEDTOOL::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: break;
    case SM_PHASE_EXIT: ClearShow(); return 1;
    case SM_PHASE_UPDATE:
        // Entry sets 60, so sixty updates count down to 0 and the one after them stops the tool.
        if (m_Countdown > 0) {
            --m_Countdown;
            return 0;
        }
        ToolStop(machine);
        return 1;
    default: return 1;
    }
    int32_t square[2];
    SquareBehindPlayer(m_ActedOn, square);
    MAPWALKER* companion = MakeCompanion(square);
    companion->SetScreen(g_Screen);
    companion->Show(1);
    DropUseObject();
    // MakeCompanion hands over a new object; from here the tool owns it, and a companion left from
    // an earlier use is deleted.
    SetAttached(companion, 1);
    AttachBehind(m_ActedOn ? m_ActedOn->GetWalker() : nullptr);
    if (m_ActedOn) m_ActedOn->AddToolEffect(this, ConflictMatrix());
    DrawBadge();
    // The new companion wears the standing set, and OnFigureEvent compares against this value to
    // decide whether a change is due.
    m_FigureSet = 0;
    m_Countdown = SETTLE_FRAMES;
    return 1;
}

void PLACEDTOOL::ClearShow() {
    // Only a use that went through StateAnimate has taken the focus, so in another mode there is
    // nothing to put back.
    if (m_Mode != TOOL_MODE_USE) return;
    DropUseObject();
    // Putting the player's figure back also puts its companion, its follower, back.
    UnfocusPlayer(m_ActedOn, 1);
}

uint32_t PLACEDTOOL::StateEnd(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_Leaving = 0;
        m_Countdown = SETTLE_FRAMES;
        m_MarkerWait.Restart();
        if (m_Attached) m_Attached->CenterView();
        return 1;
    case SM_PHASE_EXIT:
        if (m_User) m_User->RefreshSprite();
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    // With no companion there is nothing to see off, so the tool stops at its first update without
    // the pause.
    if (!m_Attached) {
        ToolStop(machine);
        return 1;
    }
    // The countdown stays at 0 once it gets there, so m_Leaving is what keeps this switch to a
    // single run.
    if (m_Countdown == 0 && !m_Leaving) {
        // The callback goes first, so that a later report cannot put the standing or walking set
        // over the leaving one.
        m_Attached->SetCallback(nullptr, 0);
        m_Attached->SetAnimations(m_LeavingIds, 0, 0);
        m_Attached->SetFacing(m_Attached->GetFacing());
        m_Attached->AlignHalfSquare();
        m_Leaving = 1;
    }
    if (m_Countdown > 0) --m_Countdown;
    if (!m_Leaving) return 0;
    MAPWALKER* who = nullptr;
    bool ended = m_Attached->TakeMarker(&who) == (int32_t)ANIM_MARKER_END;
    // The wait is a second way out, so a leaving animation that yields no end marker cannot hold
    // the tool in this state.
    if (!ended && !m_MarkerWait.RunsOut()) return 0;
    // The companion is only hidden here; m_Attached still holds it until SetAttached or the
    // destructor disposes of it.
    m_Attached->Show(0);
    ToolStop(machine);
    return 1;
}

uint32_t PLACEDTOOL::StateCountered(STATEMACHINE* machine) {
    return TOOLOBJ::StateCountered(machine);
}

// The ids are copied, so the arguments may be temporaries. Call this before a companion is made,
// because the arrays start as zeros and MakeCompanion reads the standing set.
void PLACEDTOOL::SetFigureSets(const FIGURESET& standing, const FIGURESET& walking,
                               const FIGURESET& leaving) {
    for (int d = 0; d < 4; ++d) {
        m_StandingIds[d] = standing.ids[d];
        m_WalkingIds[d] = walking.ids[d];
        m_LeavingIds[d] = leaving.ids[d];
    }
}

MAPWALKER* PLACEDTOOL::MakeCompanion(const int32_t square[2]) {
    MAPWALKER* companion =
        new MAPWALKER(g_ToolsPack, g_Sprite1Pack, m_StandingIds, g_Map, g_Backdrop1);
    companion->SetCallback(FigureCallback, (uintptr_t)this);
    float at[2] = {(float)square[0], (float)square[1]};
    companion->SetPosition(at);
    return companion;
}

void PLACEDTOOL::CompanionTakes(const uint32_t ids[4]) {
    if (!m_Attached) return;
    m_Attached->SetAnimations(ids, 0, 0);
    m_Attached->SetFacing(m_Attached->GetFacing());
    m_Attached->AlignHalfSquare();
}

bool PLACEDTOOL::CompanionEnded() {
    // Answering true without a companion lets a counter sequence run on to its message instead of
    // waiting forever.
    if (!m_Attached) return true;
    // Markers of the figures behind the companion are theirs, not its own.
    if (MAPOBJ* own = m_Attached->GetCurrent(); own && own->HasMarker()) {
        // A marker other than the end is used up here and the wait below still applies.
        if (own->TakeMarker() == ANIM_MARKER_END) {
            m_MarkerWait.Restart();
            return true;
        }
    }
    if (!m_MarkerWait.RunsOut()) return false;
    // Restarted at each end, so every repeat gets a full wait of its own.
    m_MarkerWait.Restart();
    return true;
}

// Going from standing to walking, a is 1 while m_FigureSet is 0: the walking set is put on and
// m_FigureSet becomes 1. A second report with a of 1 changes no set, and then the companion is
// turned again only if m_FaceOnlyOnChange is off.
int PLACEDTOOL::OnFigureEvent(MAPWALKER*, uint32_t code, uint32_t a, uint32_t b) {
    if (code != MAPWALKER_CB_REPLACED || !m_Attached) return 0;
    bool changed = false;
    if (a == 0 && m_FigureSet != 0) {
        m_Attached->SetAnimations(m_StandingIds, 0, b);
        changed = true;
    } else if (a == 1 && m_FigureSet != 1) {
        m_Attached->SetAnimations(m_WalkingIds, 1, b);
        changed = true;
    }
    m_FigureSet = a ? 1 : 0;
    if (changed || !m_FaceOnlyOnChange) m_Attached->SetFacing(m_Attached->GetFacing());
    return 0;
}

void PLACEDTOOL::Load(const TOOLRECORD* record) {
    // The record must be read first, because Holder looks up the user or target that it restores.
    TOOLOBJ::Load(record);
    PLAYER* holder = Holder();
    MAPWALKER* walker = holder ? holder->GetWalker() : nullptr;
    if (!walker) {
        fprintf(stderr, "Tool %d: its holder has no figure to walk behind\n", (int)m_Id);
        // The tool stays loaded without a companion; the other methods here check m_Attached for
        // null.
        return;
    }
    int32_t square[2];
    SquareBehindPlayer(holder, square);
    SetAttached(MakeCompanion(square), 1);
    AttachBehind(walker);
    m_FigureSet = 0;
}

uint32_t PLACEDTOOL::StateTwoSetCounter(STATEMACHINE* machine, const FIGURESET& first,
                                        const FIGURESET& second, uint32_t message) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        CompanionTakes(first.ids);
        m_Work = 0;
        m_MarkerWait.Restart();
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (!CompanionEnded()) return 0;
    // m_Work is 0 only at the first set's end, so the second set is put on once. That end makes
    // m_Work 1; ten more ends bring it to 11, which passes the limit of 10 and lets the message
    // through.
    if (m_Work == 0) CompanionTakes(second.ids);
    // The first set plays once, the second ten times.
    if (++m_Work <= COUNTER_REPEATS) return 0;
    if (m_User) m_User->ShowMessage(message, nullptr, -1);
    CompanionTakes(m_StandingIds);
    ToolStop(machine);
    return 1;
}
