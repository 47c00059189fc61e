// The structures of tools 40 and 41: their refusals, the build on the user's bare lot, the
// set-off that carries the caught player to site 3, and the checks of a loaded structure.
#include "rules/trap_tools.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/anim_seq.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "players/building_codes.h"
#include "players/player.h"
#include "rules/tool_kinds.h"
#include "rules/tool_record.h"
#include "rules/tool_shows.h"
#include "rules/tool_states.h"

namespace {
// The trap's set-off animations take four numbers for each seat, one per facing. Seats 0 to 3 fill
// 243 to 258, right up to the launcher's base of 259, so neither base can move alone.
enum : uint32_t {
    MSG_LOT_BUILT = 42,
    MSG_NOT_OWN_LOT = 43,
    MSG_NO_LOT_BESIDE = 44,
    BUILD_ANIMATION = 33,
    FLASH_ANIMATION = 69,
    LAUNCH_ANIMATION = 263,
    BUILD_PAUSE = 45,
    TRAP_ANIMATION_BASE = 243,
    LAUNCHER_ANIMATION_BASE = 259,
};

// Reads a 32-bit value stored lowest byte first, whatever the alignment: the bytes 44, 1, 0, 0
// give 300. The shift is done unsigned because the value may be negative.
int32_t Word(const uint8_t* data, int index) {
    int32_t v = 0;
    for (int b = 3; b >= 0; --b)
        v = (int32_t)(((uint32_t)v << 8) | data[4 * index + b]);
    return v;
}

// The inverse of Word. -1 becomes four bytes of 255, which Word reads back as -1.
void PutWord(uint8_t* data, int index, int32_t value) {
    for (int b = 0; b < 4; ++b)
        data[4 * index + b] = (uint8_t)((uint32_t)value >> (8 * b));
}

// The square's first object slot, where structures always stand.
void** FirstSlot(int32_t x, int32_t y) {
    // Negative coordinates are turned away before the casts, which would make them huge. Callers
    // get the slot's address so they can fill it, or null when there is no such square.
    SQUARESLOTS* slots =
        g_Map && x >= 0 && y >= 0 ? g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y) : nullptr;
    return slots ? &slots->occupants[0] : nullptr;
}

// The old picture is cleared before the new one is set, and a negative code only clears. g_Map is
// used unchecked, so callers must have tested it.
void SetPicture(int32_t x, int32_t y, int32_t code) {
    g_Map->SetBuilding(0xFFFFFFFFu, (uint32_t)x, (uint32_t)y);
    if (code >= 0) g_Map->SetBuilding((uint32_t)code, (uint32_t)x, (uint32_t)y);
    g_Map->RedrawTerrain(1);
}
} // namespace

STRUCTURETOOL::STRUCTURETOOL(int32_t id) : TOOLOBJ(id) {
    SetKind(GetToolRow(id));
}

// A tool deleted in the middle of a show still has its animations on the board, so all four are
// dropped here.
STRUCTURETOOL::~STRUCTURETOOL() {
    DropBoardAnimation(&m_Show);
    DropBoardAnimation(&m_Building);
    DropBoardAnimation(&m_Flash);
    DropBoardAnimation(&m_Extra);
}

void STRUCTURETOOL::GetLot(int32_t* x, int32_t* y) const {
    *x = Word(m_Data, 0);
    *y = Word(m_Data, 1);
}

uint32_t STRUCTURETOOL::OwnerSeat() const {
    return m_User ? m_User->GetIndex() : 0;
}

// The refusals go from the general to the particular: no lot beside the user, a lot of somebody
// else or of nobody, a lot already built on, and finally an occupied slot.
int STRUCTURETOOL::CanUse(PLAYER* user) {
    uint32_t x, y;
    if (!LotBeside(user, &x, &y)) return RefuseUse(user, MSG_NO_LOT_BESIDE);
    const LOTSTATE* lot = g_Map->GetLot(x, y);
    if (!lot || !lot->owner || lot->owner != user) return RefuseUse(user, MSG_NOT_OWN_LOT);
    if (lot->level > 0) return RefuseUse(user, MSG_LOT_BUILT);
    // A structure always stands in the square's first slot: while something else is there the
    // lot cannot take one.
    void** slot = FirstSlot((int32_t)x, (int32_t)y);
    if (!slot || *slot) return RefuseUse(user, MSG_LOT_BUILT);
    return 1;
}

// The lot's square goes into the first two words of m_Data and the facing into m_Value. Build, the
// set-off and the check of a loaded record all rely on this layout.
uint32_t STRUCTURETOOL::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        uint32_t x = 0, y = 0;
        LotBeside(m_User, &x, &y);
        const uint32_t d = g_Map ? g_Map->PickDirection(x, y) : 0;
        LookAtSquare((int32_t)x, (int32_t)y);
        DropBoardAnimation(&m_Show);
        m_Show = BoardAnimation(BUILD_ANIMATION, (int32_t)x, (int32_t)y, ANIM_MODE_HOLD,
                                SHOW_DEPTH_BIAS);
        m_Mode = TOOL_MODE_USE;
        m_MarkerWait.Restart();
        PutWord(m_Data, 0, (int32_t)x);
        PutWord(m_Data, 1, (int32_t)y);
        m_Value = (int32_t)d;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    const int32_t marker = NextMarker(m_Show, &m_MarkerWait);
    // The structure is built at the hit marker, while the show is still running. m_Show is
    // therefore left alone here, and StateApply waits for its end.
    if (marker == ANIM_MARKER_HIT) {
        Build();
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    } else if (marker == ANIM_MARKER_END) {
        // A show without its hit marker builds nothing; the unused tool goes back to the turn.
        fprintf(stderr, "Tool %d's build raised no hit marker; nothing is built\n", (int)m_Id);
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    }
    return 0;
}

void STRUCTURETOOL::Build() {
    int32_t x, y;
    GetLot(&x, &y);
    LOTSTATE* lot = g_Map && x >= 0 && y >= 0 ? g_Map->GetLot((uint32_t)x, (uint32_t)y) : nullptr;
    void** slot = FirstSlot(x, y);
    // Everything is tested again before the first write, so a refused build leaves lot, slot and
    // placed tools unchanged.
    if (!lot || lot->owner != m_User || !slot || *slot) {
        fprintf(stderr, "Lot %d %d cannot take tool %d's structure\n", (int)x, (int)y, (int)m_Id);
        return;
    }
    // Level and kind are kept twice, in the board's lot and in the user's own list, and both must
    // agree. CanUse reads the board's copy, CheckStructureRecord the user's.
    lot->level = 1;
    lot->development = LotKind();
    if (OWNEDLOT* owned = m_User->FindLot((uint32_t)x, (uint32_t)y)) {
        owned->kind = LotKind();
        owned->level = 1;
        // The launcher has no facing of its own.
        if (m_Id == 40) owned->facing = (uint32_t)m_Value;
    }
    // Only clears the lot's picture; the structure's own is set when StateApply is entered.
    g_Map->SetBuilding(0xFFFFFFFFu, (uint32_t)x, (uint32_t)y);
    if (m_Id == 41) g_Map->RedrawTerrain(1);
    *slot = this;
    // Being a placed tool is also the sign of a successful build, which StateApply looks for
    // before it draws the picture.
    g_Map->AddPlacedTool(this);
}

uint32_t STRUCTURETOOL::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: {
        m_Countdown = BUILD_PAUSE;
        // m_Work 0 waits for the build show to end and 1 runs the pause.
        m_Work = 0;
        int32_t x, y;
        GetLot(&x, &y);
        if (g_Map && g_Map->HasPlacedTool(this))
            SetPicture(x, y, (int32_t)BuildingCode(OwnerSeat(), (uint32_t)m_Value));
        return 1;
    }
    case SM_PHASE_EXIT: RestoreBoard(); return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (m_Work == 0) {
        if (NextMarker(m_Show, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        DropBoardAnimation(&m_Show);
        m_Work = 1;
        return 0;
    }
    // From 45 the pause takes 45 updates to reach zero, and the one after that stops the machine.
    if (m_Countdown > 0) {
        --m_Countdown;
        return 0;
    }
    ToolStop(machine);
    return 1;
}

// For a structure this state is the set-off: m_Target is the player caught and must be set before
// the state is entered. The entry prepares the animation and SetOffStep then does the carrying,
// one step at a time.
uint32_t STRUCTURETOOL::StateCountered(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_InitialUses = 0;
        // With no uses of its own the call only clears what the structure displaces on its
        // victim and raises the victim's grudge against the owner.
        if (m_Target) m_Target->AddToolEffect(this, SECOND_CONFLICT_MATRIX);
        const uint32_t s = OwnerSeat(), d = (uint32_t)m_Value & 3;
        m_UseAnimation = SetOffAnimation(s, 0);
        int32_t x, y;
        GetLot(&x, &y);
        DropBoardAnimation(&m_Building);
        m_Building = BoardAnimation(SetOffAnimation(s, d), x, y, ANIM_MODE_HOLD, SHOW_DEPTH_BIAS);
        if (m_Building) m_Building->ResetFrame(0);
        // Takes the standing structure's picture away while its animation plays in the same place;
        // Finish puts it back.
        if (g_Map) SetPicture(x, y, -1);
        // SetOffStep counts its steps in m_Work, which still holds 1 after a completed build.
        m_Work = 0;
        m_MarkerWait.Restart();
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    // SetOffStep, Carry, Land and Finish use the target and the board without testing them, so
    // this test must stay ahead of the call.
    if (!m_Target || !g_Map) {
        ToolStop(machine);
        return 1;
    }
    return SetOffStep(machine);
}

void STRUCTURETOOL::Carry(bool redraw) {
    MAPPOINT site{};
    uint32_t w = 0, h = 0;
    // Checked before anything is moved, so a bad entry square leaves the player where it was. The
    // set-off still goes on through its remaining steps there.
    if (!g_Map->GetSitePoint(3, &site) || !g_Map->GetSize(&w, &h) || site.x >= w || site.y >= h) {
        fprintf(stderr, "Site 3's entry square is not on the board: the player stays\n");
        return;
    }
    // A third word above 3 is no facing: the figure keeps its own.
    const uint32_t f = site.layer <= DIR_RIGHT ? site.layer : m_Target->GetFacing();
    // The player is off the board while its position and its followers' change, and goes back on
    // at the new square.
    m_Target->SetOnBoard(0);
    const float at[2] = {(float)site.x, (float)site.y};
    m_Target->SetPosition(at);
    m_Target->LineUpFollowers(site.x, site.y, f);
    m_Target->SetOnBoard(1);
    m_Target->SetFacing(f);
    if (redraw) m_Target->RefreshSprite();
    // The figures inserted by depth among ambient ones whose keys moved: sorted again.
    g_Map->SortObjects();
    g_Map->RedrawTerrain(1);
}

void STRUCTURETOOL::Land() {
    m_Target->SetFlags(PF_IN_SITE3);
    // The cell is read after Carry, so the flash appears where the player arrived, or where it
    // stayed if Carry refused.
    int32_t cell[2];
    m_Target->GetCell(cell);
    DropBoardAnimation(&m_Flash);
    // Held to its end so that the tool can read it; the tool takes it off the board.
    m_Flash = BoardAnimation(FLASH_ANIMATION, cell[0], cell[1], ANIM_MODE_HOLD, 0);
    SetFigureFrontmost(m_Target, 1);
    m_Target->ResetAction();
}

// Ends the show but not the structure: the lot, the slot and the placed tool are left as they are,
// and the picture returns with the same facing.
uint32_t STRUCTURETOOL::Finish(STATEMACHINE* machine) {
    // Over the flash only: a figure left frontmost would stand over the buildings before it.
    SetFigureFrontmost(m_Target, 0);
    DropBoardAnimation(&m_Building);
    DropBoardAnimation(&m_Flash);
    DropBoardAnimation(&m_Extra);
    int32_t x, y;
    GetLot(&x, &y);
    SetPicture(x, y, (int32_t)BuildingCode(OwnerSeat(), (uint32_t)m_Value & 3));
    ToolStop(machine);
    return 1;
}

void STRUCTURETOOL::Load(const TOOLRECORD* record) {
    TOOLOBJ::Load(record);
}

TOOL40::TOOL40() : STRUCTURETOOL(40) {}

uint32_t TOOL40::BuildingCode(uint32_t s, uint32_t d) const {
    return BuildingPictureCode(s, 0, 3, 1, d);
}

// Seat 2 with facing 1 gives 243 + 8 + 1 = 252. The facing must be 0 to 3, or the number falls
// into the next seat's group.
int32_t TOOL40::SetOffAnimation(uint32_t s, uint32_t d) const {
    return (int32_t)(TRAP_ANIMATION_BASE + 4 * s + d);
}

// Each call does at most one step and returns 0 until Finish. Any marker moves the first three
// steps on, but the flash must reach its end, since Finish deletes it.
uint32_t TOOL40::SetOffStep(STATEMACHINE* machine) {
    switch (m_Work) {
    case 0:
        if (NextMarker(m_Building, &m_MarkerWait) == SHOW_NO_MARKER) return 0;
        // Off while the player is carried away; the next step sets it again once the player has
        // been moved.
        m_Target->ClearFlags(PF_AUTO_IDLE);
        PlayVoice(m_Target->GetCharacterId(), 0, SHOW_CAUGHT_VOICE);
        m_Target->SetAction(ACTION_CARRIED_OFF);
        m_Work = 1;
        return 0;
    case 1:
        if (NextWalkerMarker(m_Target, false, &m_MarkerWait) == SHOW_NO_MARKER) return 0;
        Carry(false);
        m_Target->SetAction(ACTION_CARRIED_IN);
        m_Target->SetFlags(PF_AUTO_IDLE);
        m_Work = 2;
        return 0;
    case 2:
        if (NextWalkerMarker(m_Target, false, &m_MarkerWait) == SHOW_NO_MARKER) return 0;
        Land();
        m_Work = 3;
        return 0;
    default:
        if (NextMarker(m_Flash, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        return Finish(machine);
    }
}

TOOL41::TOOL41() : STRUCTURETOOL(41) {}

uint32_t TOOL41::BuildingCode(uint32_t s, uint32_t) const {
    return BuildingPictureCode(s, 0, 2, 1, 0);
}

// One animation per seat, as the launcher ignores the facing: seat 2 gives 261.
int32_t TOOL41::SetOffAnimation(uint32_t s, uint32_t) const {
    return (int32_t)(LAUNCHER_ANIMATION_BASE + s);
}

// Works like tool 40's sequence with one step more: the launcher's animation must end before a
// second one starts at the victim's cell, and only that one sets the player moving.
uint32_t TOOL41::SetOffStep(STATEMACHINE* machine) {
    switch (m_Work) {
    case 0: {
        if (NextMarker(m_Building, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        m_Target->RefreshSprite();
        int32_t cell[2];
        m_Target->GetCell(cell);
        DropBoardAnimation(&m_Extra);
        m_Extra =
            BoardAnimation(LAUNCH_ANIMATION, cell[0], cell[1], ANIM_MODE_HOLD, SHOW_DEPTH_BIAS);
        SetFigureFrontmost(m_Target, 0);
        m_Work = 1;
        return 0;
    }
    case 1: {
        const int32_t marker = NextMarker(m_Extra, &m_MarkerWait);
        // The end counts as well as the hit, so a launch animation without a hit marker cannot
        // hold up the sequence.
        if (marker != ANIM_MARKER_HIT && marker != ANIM_MARKER_END) return 0;
        m_Target->ClearFlags(PF_IDLE_FIDGET | PF_AUTO_IDLE);
        PlayVoice(m_Target->GetCharacterId(), 0, SHOW_CAUGHT_VOICE);
        m_Target->SetAction(ACTION_CARRIED_OFF);
        m_Work = 2;
        return 0;
    }
    case 2:
        if (NextWalkerMarker(m_Target, true, &m_MarkerWait) == SHOW_NO_MARKER) return 0;
        Carry(true);
        m_Target->SetAction(ACTION_CARRIED_IN);
        m_Work = 3;
        return 0;
    case 3:
        if (NextWalkerMarker(m_Target, false, &m_MarkerWait) == SHOW_NO_MARKER) return 0;
        Land();
        m_Work = 4;
        return 0;
    default:
        if (NextMarker(m_Flash, &m_MarkerWait) != ANIM_MARKER_END) return 0;
        return Finish(machine);
    }
}

// Returns 1 for a record that may be loaded, which includes every record of another tool, and 0
// after reporting the first fault found.
int CheckStructureRecord(const TOOLRECORD* r) {
    if (r->id != 40 && r->id != 41) return 1;
    const int32_t x = Word(r->data, 0), y = Word(r->data, 1);
    // A seat out of range gives no user, hence no lot, and the record is refused by the lot test
    // below.
    PLAYER* user = r->userSeat >= 0 && r->userSeat < SEAT_COUNT ? g_Players[r->userSeat] : nullptr;
    uint32_t w = 0, h = 0;
    // The signs are tested before the casts. On a board 100 wide x may be 0 to 99.
    if (!g_Map || !g_Map->GetSize(&w, &h) || x < 0 || y < 0 || (uint32_t)x >= w ||
        (uint32_t)y >= h) {
        fprintf(stderr, "tool record: tool %d stands on %d %d, off the board\n", (int)r->id, (int)x,
                (int)y);
        return 0;
    }
    // Applies to tool 41 too: it has no facing to show, but StateAnimate stores a direction for
    // both tools.
    if (r->value < 0 || r->value > (int32_t)DIR_RIGHT) {
        fprintf(stderr, "tool record: tool %d faces %d\n", (int)r->id, (int)r->value);
        return 0;
    }
    // Looks in the user's own list of lots, so the players and their lots must be in place before
    // a record is checked.
    const OWNEDLOT* lot = user ? user->FindLot((uint32_t)x, (uint32_t)y) : nullptr;
    if (!lot || (int32_t)lot->kind != StructureLotKind(r->id)) {
        fprintf(stderr, "tool record: tool %d's lot %d %d is not its user's lot of its kind\n",
                (int)r->id, (int)x, (int)y);
        return 0;
    }
    return 1;
}

// Puts a structure back on its lot without building it: the slot and the board's list of placed
// tools are filled, while the lot's level, kind and picture are not touched.
int StandStructure(TOOLOBJ* tool) {
    // The cast below is valid only for these two ids, so this test has to come first.
    if (!tool || (tool->GetId() != 40 && tool->GetId() != 41)) return 0;
    int32_t x, y;
    static_cast<STRUCTURETOOL*>(tool)->GetLot(&x, &y);
    void** slot = FirstSlot(x, y);
    if (!slot || *slot) {
        fprintf(stderr, "Lot %d %d's first slot is taken; tool %d stands nowhere\n", (int)x, (int)y,
                (int)tool->GetId());
        return 0;
    }
    *slot = tool;
    // g_Map needs no test of its own, because FirstSlot returns null without a board.
    g_Map->AddPlacedTool(tool);
    return 1;
}
