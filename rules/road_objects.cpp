// The road objects' shared life: the square filter and the square choice, the placing show
// over the dimmed board, the object standing on its square and in the board's list of placed
// tools, its end picture on the last day, and its rebuilding after a load.
#include "rules/road_objects.h"

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/marker_wait.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "players/square_animation.h"
#include "rules/tool_board_objects.h"
#include "rules/tool_kinds.h"
#include "rules/tool_states.h"

namespace {
enum : int32_t {
    PLACING_X = 280,
    PLACING_Y = 220,
    ROAD_SETTLE_FRAMES = 60,
    // Bounds the random draw in StateAnimate. When one axis fits, two of the four directions do,
    // so a fitting one normally turns up within a few draws.
    DIRECTION_DRAWS = 10000,
};

// Word indexes in the state machine's arguments, which carry the choice between states. PutChoice
// writes the first four, StateAnimate adds the direction, and StateApply reads the square and the
// direction back.
enum : uint32_t { ARG_HORIZONTAL, ARG_VERTICAL, ARG_X, ARG_Y, ARG_DIRECTION };

// A square past the left or top edge counts as free, so an object may stand beside the border. The
// sign test must come first, because the map takes unsigned coordinates.
bool Vacant(int32_t x, int32_t y) {
    return x < 0 || y < 0 || !g_Map->GetFirstOccupant((uint32_t)x, (uint32_t)y);
}

// The view origin that shows the square in the middle of the screen.
void CentreViewOn(int32_t x, int32_t y) {
    // Nothing is clamped here: a square closer to the edge than the view spot gives a negative
    // origin.
    g_Map->SetViewOrigin(x - VIEW_SPOT_X, y - VIEW_SPOT_Y);
    g_Map->Refresh(1);
}
} // namespace

// Both answers are cleared before the early return, so callers may read them even without a map or
// with a negative square. A crossing with free neighbours can fit both ways.
void RoadFits(int32_t x, int32_t y, int* horizontal, int* vertical) {
    *horizontal = *vertical = 0;
    if (!g_Map || x < 0 || y < 0) return;
    const uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
    // The ways are joined before the mask is tested, and both bits of the pair must be present.
    // For instance 0x4 | 0x8 gives 0xC and passes as horizontal, while 0x4 alone is a dead end or
    // a bend and fails.
    uint32_t acrossWays = g_Map->GetExits(DIR_UP, ux, uy) | g_Map->GetExits(DIR_DOWN, ux, uy);
    uint32_t alongWays = g_Map->GetExits(DIR_LEFT, ux, uy) | g_Map->GetExits(DIR_RIGHT, ux, uy);
    *horizontal = (acrossWays & ROAD_WAYS_HORIZONTAL) == ROAD_WAYS_HORIZONTAL && Vacant(x - 1, y) &&
                  Vacant(x + 1, y);
    *vertical = (alongWays & ROAD_WAYS_VERTICAL) == ROAD_WAYS_VERTICAL && Vacant(x, y - 1) &&
                Vacant(x, y + 1);
}

ROADTOOL::ROADTOOL(int32_t id) : TOOLOBJ(id) {
    SetKind(GetToolRow(id));
}

// The standing picture outlives the use that made it, and a show may be cut short, so each of the
// three pictures is dropped here too.
ROADTOOL::~ROADTOOL() {
    DropToolObject(&m_BoardObject);
    DropToolObject(&m_Placing);
    DropToolObject(&m_EndObject);
}

// The square is kept as two little-endian words, x at byte 0 and y at byte 4. The casts bring a
// stored negative coordinate back as negative.
void ROADTOOL::GetSquare(int32_t out[2]) const {
    out[0] = (int32_t)GetLE32(m_Data);
    out[1] = (int32_t)GetLE32(m_Data + 4);
}

// A square passes when it lies outside two of the map's regions, is a plain open square with a
// straight road, and holds no object in the first slot, no item and no player. Negative
// coordinates go first, before the unsigned casts below.
int ROADTOOL::AcceptSquare(int32_t x, int32_t y) {
    if (!g_Map || x < 0 || y < 0) return 0;
    const MAPHEADER& h = g_Map->GetHeader();
    if (InRegion(h.regions[3], x, y) || InRegion(h.regions[1], x, y)) return 0;
    const MAPCELL* cell = g_Map->GetOpenSquare((uint32_t)x, (uint32_t)y, 0);
    if (!cell || cell->squareKind != SQUARE_PLAIN) return 0;
    int horizontal, vertical;
    RoadFits(x, y, &horizontal, &vertical);
    if (!horizontal && !vertical) return 0;
    const SQUARESLOTS* slots = g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y);
    // Only the first object slot is looked at, since that is the one StateApply will fill.
    if (!slots || slots->occupants[0] || slots->item) return 0;
    for (PLAYER* p : slots->players)
        if (p) return 0;
    return 1;
}

// The fits are worked out from the square itself, so human and computer choices reach StateAnimate
// in the same form.
void ROADTOOL::PutChoice(STATEMACHINE* machine, int32_t x, int32_t y) {
    int horizontal, vertical;
    RoadFits(x, y, &horizontal, &vertical);
    SmSetArgWord(machine, ARG_HORIZONTAL, (uint32_t)horizontal);
    SmSetArgWord(machine, ARG_VERTICAL, (uint32_t)vertical);
    SmSetArgWord(machine, ARG_X, (uint32_t)x);
    SmSetArgWord(machine, ARG_Y, (uint32_t)y);
}

// The first argument of ChooseSquare selects the step: 1 opens the chooser, 0 polls it and 2
// closes it. The update returns 0 while no square is chosen.
uint32_t ROADTOOL::StateHumanChoice(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        if (m_User) m_User->ChooseSquare(1, nullptr, nullptr, SquareFilter, (uintptr_t)this);
        return 1;
    case SM_PHASE_EXIT:
        if (!m_User) return 1;
        m_User->ChooseSquare(2, nullptr, nullptr, SquareFilter, (uintptr_t)this);
        // The chooser's cursor closes before the show goes on.
        for (MARKERWAIT wait;
             !m_User->ChooseSquare(0, nullptr, nullptr, SquareFilter, (uintptr_t)this);) {
            // This loop holds up the state machine, so frames are run from inside it to let the
            // chooser finish closing. The wait puts a limit on it.
            RunSquareFrame();
            if (wait.RunsOut()) break;
        }
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    int32_t x = 0, y = 0;
    if (!m_User) {
        ToolStop(machine);
        return 1;
    }
    if (!m_User->ChooseSquare(0, &x, &y, SquareFilter, (uintptr_t)this)) return 0;
    PutChoice(machine, x, y);
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

// The square is not checked again here. If it has no straight road, or is negative, both fits come
// out 0 and StateAnimate ends the use.
uint32_t ROADTOOL::StateComputerChoice(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    // The computer's decision put the square into the data words.
    int32_t at[2];
    GetSquare(at);
    PutChoice(machine, at[0], at[1]);
    ToolChangeTo(machine, TOOL_STATE_ANIMATE);
    return 0;
}

uint32_t ROADTOOL::StateAnimate(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        // Vertical stands first so that r / 2 picks the axis: 0 and 1 give fits[0], 2 and 3 give
        // fits[1]. On a horizontal road fits is {0, 1}, so a draw of 1 is rejected and a draw of 3
        // (right) is kept.
        const uint32_t fits[2] = {SmGetArgWord(machine, ARG_VERTICAL),
                                  SmGetArgWord(machine, ARG_HORIZONTAL)};
        m_NoFit = !fits[0] && !fits[1];
        uint32_t r = 0;
        // Up and down need the road along y, left and right along x.
        for (int draw = 0; !m_NoFit && draw < DIRECTION_DRAWS; ++draw)
            if (fits[(r = (uint32_t)Random(4)) / 2]) break;
        SmSetArgWord(machine, ARG_DIRECTION, r);
        m_Value = (int32_t)r;
        m_Mode = TOOL_MODE_USE;
        // Leaves before any picture is made or the board is dimmed; the next update then stops the
        // machine.
        if (m_NoFit) return 1;
        DropToolObject(&m_Placing);
        m_Placing = NewHeldToolObject(StandingPicture(r), nullptr);
        if (m_Placing) {
            m_Placing->SetPosition(PLACING_X, PLACING_Y);
            if (g_Screen) g_Screen->SetLayer(-1, m_Placing, LAYER_SPRITE);
        }
        if (g_Map) {
            // The view moves and refreshes first, so that the shade falls on the board as it will
            // be shown. The backup is updated last, to match the dimmed picture.
            CentreViewOn((int32_t)SmGetArgWord(machine, ARG_X),
                         (int32_t)SmGetArgWord(machine, ARG_Y));
            if (g_Backdrop1) {
                CheckerShadePicture(g_Backdrop1);
                UpdatePictureBackup(g_Backdrop1);
            }
            g_Map->SetEnabled(0);
        }
        m_MarkerWait.Restart();
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    if (m_NoFit) {
        // A square without a straight road: nothing is set down and the use ends.
        ToolStop(machine);
        return 1;
    }
    if (TakeToolMarker(m_Placing, ANIM_MARKER_END, &m_MarkerWait))
        ToolChangeTo(machine, TOOL_STATE_APPLY);
    else
        m_Placing->Advance(); // the screen does not step it
    return 0;
}

// Reads only the data words and the value, so it serves both a fresh use and a load, but both must
// be set before the call. Any earlier picture is dropped first, so a repeated call leaves one.
void ROADTOOL::StandUp() {
    DropToolObject(&m_BoardObject);
    int32_t at[2];
    GetSquare(at);
    // The mask keeps the direction within 0 to 3. With a value of 2, tool 6 shows picture 21 + 2 =
    // 23 and tool 37 shows 47 + 2 / 2 = 48.
    m_BoardObject = NewHeldToolObject(StandingPicture((uint32_t)m_Value & 3), g_Backdrop1);
    if (!m_BoardObject) return;
    m_BoardObject->ResetFrame(1);
    PlaceOnBoardView(m_BoardObject, at[0], at[1]);
    m_BoardObject->SetDepthBias(SHOW_DEPTH_BIAS);
    if (g_Map) g_Map->AddObject(m_BoardObject);
}

uint32_t ROADTOOL::StateApply(STATEMACHINE* machine) {
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: break;
    case SM_PHASE_EXIT:
        RestoreBoard();
        if (m_Mode == TOOL_MODE_USE) DropToolObject(&m_Placing);
        return 1;
    case SM_PHASE_UPDATE:
        // Counting from 60, the first 59 updates return 0 and the 60th stops the machine.
        if (m_Countdown > 0 && --m_Countdown > 0) return 0;
        ToolStop(machine);
        return 1;
    default: return 1;
    }
    const int32_t x = (int32_t)SmGetArgWord(machine, ARG_X),
                  y = (int32_t)SmGetArgWord(machine, ARG_Y);
    // A human's choice has lived only in the machine's arguments until now. StandUp, StateEnd and
    // a later load read the data words, so they are written first.
    SetLE32(m_Data, (uint32_t)x);
    SetLE32(m_Data + 4, (uint32_t)y);
    m_Value = (int32_t)SmGetArgWord(machine, ARG_DIRECTION);
    StandUp();
    // Road objects always stand in their square's first object slot.
    if (SQUARESLOTS* slots = g_Map ? g_Map->GetSquareSlots((uint32_t)x, (uint32_t)y) : nullptr)
        slots->occupants[0] = this;
    if (g_Map) g_Map->AddPlacedTool(this);
    m_Countdown = ROAD_SETTLE_FRAMES;
    return 1;
}

// Entry swaps the standing picture for the end picture, updates wait for its end marker, and exit
// puts the player's view back.
uint32_t ROADTOOL::StateEnd(STATEMACHINE* machine) {
    int32_t at[2];
    GetSquare(at);
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
        m_MarkerWait.Restart();
        if (!g_Map) return 1;
        // Must be read before CentreViewOn overwrites the origin that the exit restores.
        g_Map->GetViewOrigin(&m_KeptView[0], &m_KeptView[1]);
        CentreViewOn(at[0], at[1]);
        DropToolObject(&m_BoardObject);
        DropToolObject(&m_EndObject);
        m_EndObject = NewHeldToolObject(EndPicture((uint32_t)m_Value & 3), g_Backdrop1);
        PlaceOnBoardView(m_EndObject, at[0], at[1]);
        if (m_EndObject) g_Map->AddObject(m_EndObject);
        return 1;
    case SM_PHASE_EXIT:
        DropToolObject(&m_EndObject);
        if (!g_Map) return 1;
        g_Map->SetViewOrigin(m_KeptView[0], m_KeptView[1]);
        g_Map->Refresh(1);
        return 1;
    case SM_PHASE_UPDATE: break;
    default: return 1;
    }
    if (!TakeToolMarker(m_EndObject, ANIM_MARKER_END, &m_MarkerWait)) return 0;
    SQUARESLOTS* slots = g_Map && at[0] >= 0 && at[1] >= 0
                             ? g_Map->GetSquareSlots((uint32_t)at[0], (uint32_t)at[1])
                             : nullptr;
    // The slot is emptied only while it still names this object, so another occupant is left
    // alone.
    if (slots && slots->occupants[0] == this) slots->occupants[0] = nullptr;
    ToolStop(machine);
    return 1;
}

// The base class restores the saved fields first, because StandUp takes the square and direction
// from them.
void ROADTOOL::Load(const TOOLRECORD* record) {
    TOOLOBJ::Load(record);
    StandUp();
}

// Directions 0 to 3 give standing pictures 21 to 24 and end pictures 29 to 32.
TOOL6::TOOL6() : ROADTOOL(6) {}
