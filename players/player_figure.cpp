// A player's figure on the board: the walker made from the character's frame ids, its position
// and facing, the animation row it shows (walking, idle, out of action, poses, the small figure,
// tool 14's figure standing in), its idle fidgets, and the player's place in its square's slots.
#include <cstdio>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "players/character_frames.h"
#include "players/player.h"
#include "rules/placed_tool.h"
#include "rules/tool_obj.h"

namespace {
enum : uint32_t {
    FIRST_STAND_IN_STANDING = 0x71,
    FIRST_STAND_IN_WALKING = 0x75,
};

bool NoWalker(const MAPWALKER* walker) {
    if (walker) return false;
    fprintf(stderr, "The player has no figure yet\n");
    return true;
}
// Whether the player is in the slots of the square (x, y).
bool Registered(const PLAYER* p, float x, float y) {
    SQUARESLOTS* slots =
        g_Map && x >= 0 && y >= 0 ? g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y) : nullptr;
    if (!slots) return false;
    for (PLAYER* held : slots->players)
        if (held == p) return true;
    return false;
}
} // namespace

bool PLAYER::StandInWalks() const {
    return (m_Flags & (PF_TRANSFORMED | PF_ACTION_LOCKED)) == (PF_TRANSFORMED | PF_ACTION_LOCKED);
}

const uint32_t* PLAYER::RowIds(uint32_t row) const {
    if (StandInWalks()) {
        // Tool 14's figure is drawn from the tools' pack, which holds its two rows of the normal
        // set and none of the character's (some of their ids name other pictures there): it
        // walks in its walking row and shows its standing row for every pose.
        bool walking =
            row == FRAME_ROW_WALK || row == FRAME_ROW_POSE_WALK || row == FRAME_ROW_STAND_IN_WALK;
        return m_FrameIds[0][walking ? FRAME_ROW_STAND_IN_WALK : FRAME_ROW_STAND_IN];
    }
    return m_FrameIds[m_AnimSet ? 1 : 0][row < PLAYER_FRAME_ROWS ? row : FRAME_ROW_IDLE];
}

void PLAYER::CreateWalker() {
    if (m_Walker) return;
    uint32_t set = m_Speed == 1.0f ? 0 : 1;
    m_Walker =
        new MAPWALKER(g_AnimePack, g_Sprite1Pack,
                      m_FrameIds[set][m_Action < PLAYER_FRAME_ROWS ? m_Action : FRAME_ROW_IDLE],
                      g_Map, g_Backdrop1);
    m_Walker->SetCallback(WalkerCallback, (uintptr_t)this);
    m_Walker->SetEndNotify(1);
    const float p[2] = {m_X, m_Y};
    m_Walker->SetPosition(p);
    m_Walker->SetSpeed(m_Speed, 1);
    ReadPositionFromWalker(); // the speed may have snapped it to whole squares
    m_Walker->SetFacing(m_Facing);
    m_Walker->AlignHalfSquare();
    SetOnBoard(1);
}

void PLAYER::GetPosition(float out[2]) const {
    if (m_Walker) {
        m_Walker->GetPosition(out);
        return;
    }
    out[0] = m_X;
    out[1] = m_Y;
}

void PLAYER::GetCell(int32_t out[2]) const {
    float p[2];
    GetPosition(p);
    out[0] = (int32_t)p[0];
    out[1] = (int32_t)p[1];
}

void PLAYER::SetPosition(const float xy[2]) {
    m_StraightRun = 1.0f;
    m_X = xy[0];
    m_Y = xy[1];
    if (m_Walker) m_Walker->SetPosition(xy);
}

void PLAYER::SetFacing(uint32_t facing) {
    m_Facing = m_FacingCopy = facing;
    if (m_Walker) m_Walker->SetFacing(facing);
}

void PLAYER::SetActionFrames(uint32_t action, uint32_t walkingRow) {
    m_Action = action;
    // The stand-in keeps its own walk, as a load gives it back.
    m_WalkingRow = StandInWalks() ? (uint32_t)FRAME_ROW_STAND_IN_WALK : walkingRow;
    if (!m_Walker) return;
    // Standing, the action names the row; walking, the walking row does (kept in step).
    bool walking = m_AnimMode == 0;
    m_Walker->SetAnimations(RowIds(walking ? walkingRow : action), walking ? 1 : 0, 0);
    m_Walker->SetFacing(m_Facing);
}

void PLAYER::SetFrontmost(uint32_t on) {
    if (m_Walker) m_Walker->SetFrontmost(on);
}

void PLAYER::RefreshSprite() {
    if (m_Walker) m_Walker->CenterView();
}

void PLAYER::GetViewOriginFor(int32_t* x, int32_t* y) const {
    if (m_Walker) m_Walker->GetViewOriginFor(x, y);
}

void PLAYER::WalkerCallback(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b,
                            uintptr_t user) {
    if (user) ((PLAYER*)user)->OnWalkerEvent(walker, code, a, b);
}

void PLAYER::ReadPositionFromWalker() {
    float p[2];
    m_Walker->GetPosition(p);
    m_X = p[0];
    m_Y = p[1];
}

// The walker shows the current action's row of the current set again.
void PLAYER::Reskin() {
    if (NoWalker(m_Walker)) return;
    m_Walker->SetAnimations(RowIds(m_Action), 0, 1);
    m_Walker->SetFacing(m_Walker->GetFacing());
    m_Walker->AlignHalfSquare();
}

void PLAYER::SetSmall(uint32_t on) {
    if (NoWalker(m_Walker)) return;
    m_AnimSet = on ? 1 : 0;
    m_Speed = on ? 0.5f : 1.0f;
    if (on) m_Action = FRAME_ROW_IDLE;
    m_Walker->SetSpeed(m_Speed, 1);
    if (FindToolEffect(TOOL_POSE)) m_Action = FRAME_ROW_POSE_STAND;
    Reskin();
}

namespace {
bool OnRoadSquare(const MAPWALKER* figure) {
    int32_t at[2];
    figure->GetSquare(at);
    return g_Map && at[0] >= 0 && at[1] >= 0 &&
           g_Map->GetOpenSquare((uint32_t)at[0], (uint32_t)at[1], 0);
}
} // namespace

void PLAYER::SetDisabled() {
    if (NoWalker(m_Walker)) return;
    // A second blow while tool 14's figure stands in only plays the tool's counter again.
    const bool standingIn = (m_Flags & PF_TRANSFORMED) != 0;
    m_Disabled = 1;
    m_Action = FRAME_ROW_DISABLED;
    Reskin();
    TOOLOBJ* effect = FindToolEffect(TOOL_STAND_IN_ID);
    if (!effect) return;
    // Tool 14's figure takes the player's place while the player is out of action.
    PLACEDTOOL* standIn = static_cast<PLACEDTOOL*>(effect);
    SetFlags(PF_TRANSFORMED);
    standIn->Start(TOOL_MODE_COUNTERED);
    standIn->RunModal();
    m_Disabled = 0;
    if (standingIn) {
        m_Action = FRAME_ROW_STAND_IN;
        Reskin();
        return;
    }
    // The tool's own figure, which walks right behind the player: no other figure follows a
    // holder of tool 14, whose effect displaces every other tool with a figure. It takes the
    // player's place only from a road square, where a player's figure stands; lined up beside the
    // road (behind site 3's point) it cannot.
    MAPWALKER* figure = standIn->GetAttached();
    if (!figure || m_Walker->GetFollower() != figure || !OnRoadSquare(figure)) {
        GiveUpStandIn(standIn);
        return;
    }
    PutStandInInPlace(standIn, figure);
}

void PLAYER::GiveUpStandIn(PLACEDTOOL* standIn) {
    // A player out of action never holds the tool in a save: the tool goes, its figure with it.
    fprintf(stderr, "Tool 14's figure is not right behind the player on the road: the tool is "
                    "taken off and the player stays out of action\n");
    ClearFlags(PF_TRANSFORMED | PF_ACTION_LOCKED);
    RemoveToolEffect(standIn);
    m_Disabled = 1;
    m_Action = FRAME_ROW_DISABLED;
    if (m_Walker) Reskin();
}

void PLAYER::PutStandInInPlace(PLACEDTOOL* standIn, MAPWALKER* figure) {
    // The stand-in's square is where the player counts as present from now on.
    const bool onBoard = Registered(this, m_X, m_Y);
    if (onBoard) SetOnBoard(0);
    standIn->SetAttached(m_Walker, 0);
    m_Walker->Show(0);
    m_Walker->SetScreen(nullptr);
    m_Walker->Show(1);
    m_Walker->SetEndNotify(0);
    m_Walker = figure;
    ReadPositionFromWalker();
    if (onBoard) SetOnBoard(1);
    m_Facing = m_FacingCopy = m_Walker->GetFacing();
    // Both marks, whichever way the figure came to stand in: a save keeps them together.
    SetFlags(PF_TRANSFORMED | PF_ACTION_LOCKED);
    m_Action = FRAME_ROW_STAND_IN;
    m_WalkingRow = FRAME_ROW_STAND_IN_WALK;
    for (uint32_t d = 0; d < 4; ++d) {
        m_FrameIds[0][FRAME_ROW_STAND_IN][d] = FIRST_STAND_IN_STANDING + d;
        m_FrameIds[0][FRAME_ROW_STAND_IN_WALK][d] = FIRST_STAND_IN_WALKING + d;
    }
}

void PLAYER::ClearDisabled() {
    if (NoWalker(m_Walker)) return;
    m_Disabled = 0;
    m_Action = FindToolEffect(TOOL_POSE) ? FRAME_ROW_POSE_STAND : FRAME_ROW_IDLE;
    TOOLOBJ* effect = FindToolEffect(TOOL_STAND_IN_ID);
    // Only a figure standing in is exchanged back: a tool 14 that merely follows the player
    // keeps following.
    if (effect && StandInWalks() && static_cast<PLACEDTOOL*>(effect)->GetAttached()) {
        PLACEDTOOL* standIn = static_cast<PLACEDTOOL*>(effect);
        const bool onBoard = TakeBackOwnFigure(standIn);
        standIn->Start(TOOL_MODE_END);
        standIn->RunModal();
        m_ToolEffects.Remove(standIn);
        standIn->DeletingDtor(1);
        StandOnOwnFigure(onBoard);
    }
    Reskin();
}

bool PLAYER::TakeBackOwnFigure(PLACEDTOOL* standIn) {
    ClearFlags(PF_TRANSFORMED);
    const bool onBoard = Registered(this, m_X, m_Y);
    SetOnBoard(0);
    MAPWALKER* own = standIn->GetAttached();
    standIn->SetAttached(m_Walker, 0);
    m_Walker = own;
    m_Walker->SetEndNotify(1);
    return onBoard;
}

void PLAYER::StandOnOwnFigure(bool onBoard) {
    ClearFlags(PF_ACTION_LOCKED);
    m_WalkingRow = FRAME_ROW_WALK;
    ReadPositionFromWalker();
    // Back on its own figure's square.
    if (onBoard) SetOnBoard(1);
    m_Facing = m_FacingCopy = m_Walker->GetFacing();
    RefreshSprite();
    m_StraightRun = 1.0f;
}

void PLAYER::ReleaseStandIn(TOOLOBJ* tool) {
    if (!tool || tool->GetId() != TOOL_STAND_IN_ID || !StandInWalks() || !m_Walker) return;
    PLACEDTOOL* standIn = static_cast<PLACEDTOOL*>(tool);
    if (!standIn->GetAttached()) return;
    // Taken off while its figure stands in, the tool leaves with its own figure: the player's
    // comes back, still out of action, so that no figure is left calling into the ended tool.
    StandOnOwnFigure(TakeBackOwnFigure(standIn));
    m_Disabled = 1;
    m_Action = FRAME_ROW_DISABLED;
    Reskin();
}

void PLAYER::ResetAction() {
    m_Action = (m_Flags & PF_TRANSFORMED) ? (uint32_t)FRAME_ROW_STAND_IN : (uint32_t)FRAME_ROW_IDLE;
    if (m_Disabled == 1) m_Action = FRAME_ROW_DISABLED;
    if (FindToolEffect(TOOL_POSE)) m_Action = FRAME_ROW_POSE_STAND;
    Reskin();
}

uint32_t PLAYER::SetAction(uint32_t row) {
    uint32_t previous = m_Action;
    if (m_Flags & PF_ACTION_LOCKED) return previous;
    m_Action = row;
    Reskin();
    return previous;
}

int PLAYER::OnWalkerEvent(MAPWALKER*, uint32_t code, uint32_t, uint32_t) {
    if (code != MAPWALKER_CB_ANIM_END || m_Disabled || m_AnimMode != 3) return 1;
    if (m_Action == FRAME_ROW_IDLE) {
        if (Random(1000) > 900 && (m_Flags & PF_IDLE_FIDGET)) {
            m_Action = FRAME_ROW_FIDGET;
            Reskin();
        }
    } else if (m_Action != FRAME_ROW_POSE_STAND && (m_Flags & PF_AUTO_IDLE)) {
        // A one-shot pose returns to idle at its end.
        m_Action = FRAME_ROW_IDLE;
        Reskin();
    }
    return 1;
}

void PLAYER::SetOnBoard(uint32_t on) {
    for (NODEOBJ* e = (NODEOBJ*)m_ToolEffects.head; e; e = (NODEOBJ*)e->link.next)
        static_cast<TOOLOBJ*>(e)->OnHolderOnBoard(on);
    SQUARESLOTS* slots = g_Map && m_X >= 0 && m_Y >= 0
                             ? g_Map->GetSquareSlots((uint32_t)m_X, (uint32_t)m_Y)
                             : nullptr;
    if (!slots) {
        fprintf(stderr, "The player stands off the board at %g %g\n", m_X, m_Y);
        return;
    }
    for (PLAYER*& slot : slots->players)
        if (slot == this) {
            if (!on) slot = nullptr;
            return;
        }
    if (!on) return;
    for (PLAYER*& slot : slots->players)
        if (!slot) {
            slot = this;
            return;
        }
}
