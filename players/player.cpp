// The player object's life: construction with its shared turn tables, destruction of what it
// owns, the accessors, the portrait, and the operations whose real behaviour other parts of the
// turn rules give.
#include "players/player.h"

#include "board/map_walker.h"
#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/event_column.h"
#include "players/turn_states.h"
#include "rules/tool_obj.h"

PLAYER* g_Players[SEAT_COUNT] = {};
PLAYER* g_CurrentPlayer = nullptr;
NODELIST g_TurnOrder;
uint32_t g_PlayerCount = 0;
STATEMACHINE* g_HumanTurnStates = nullptr;
STATEMACHINE* g_ComputerTurnStates = nullptr;

namespace {
enum : int32_t { PORTRAIT_X = 502, PORTRAIT_Y = 304 };
}

PLAYER::PLAYER(uint32_t controlType, uint32_t seat) : m_ControlType(controlType), m_Seat(seat) {
    // The first player alive builds the two shared turn tables, the last one deleted removes
    // them.
    if (g_PlayerCount == 0) {
        g_HumanTurnStates = new STATEMACHINE(TURN_TABLE_SLOTS);
        AddTurnStates(g_HumanTurnStates, 0);
        g_ComputerTurnStates = new STATEMACHINE(TURN_TABLE_SLOTS);
        AddTurnStates(g_ComputerTurnStates, 1);
    }
    ++g_PlayerCount;
    m_ToolEffects.Init();
    m_EventEffects.Init();
    m_Lots.Init();
    SetFlags(PF_IDLE_FIDGET);
    SetFlags(PF_AUTO_IDLE);
    if (controlType == CONTROL_HUMAN) SetFlags(PF_HUMAN);
    // The column is a sprite of a screen layer and draws into the screen's picture.
    m_EventColumn = new EVENTCOLUMN(g_EventsPack, g_Sprite1Pack, nullptr);
}

PLAYER::~PLAYER() {
    // A turn still running on a shared machine ends before its player goes, so that the machine
    // never calls a player that is gone.
    if (m_TurnTable && m_TurnTable->userData == this) {
        m_TurnTable->Stop();
        m_TurnTable->userData = nullptr;
        if (m_TurnTable->pendingUserData == this) m_TurnTable->pendingUserData = nullptr;
    }
    if (--g_PlayerCount == 0) {
        delete g_HumanTurnStates;
        delete g_ComputerTurnStates;
        g_HumanTurnStates = g_ComputerTurnStates = nullptr;
    }
    if (m_Portrait) {
        if (g_Screen) g_Screen->RemoveObject(m_Portrait);
        FreePicture(m_Portrait);
    }
    DeleteEffects();
    delete m_Walker;
    while (NODELINK* lot = m_Lots.First()) {
        m_Lots.Remove(lot);
        MemFree(lot);
    }
    FreeDebtWarning();
}

void PLAYER::DeleteEffects() {
    // The column goes first: it holds the badges of the events deleted below.
    if (g_Screen) g_Screen->RemoveObject(m_EventColumn);
    delete m_EventColumn;
    m_EventColumn = nullptr;
    while (NODEOBJ* tool = m_ToolEffects.First()) {
        m_ToolEffects.Remove(tool);
        static_cast<TOOLOBJ*>(tool)->DeletingDtor(1);
    }
    while (NODEOBJ* event = m_EventEffects.First()) {
        m_EventEffects.Remove(event);
        delete event; // with its badge
    }
}

void PLAYER::LoadPortrait(uint32_t character) {
    m_PortraitId = PLAYER_PORTRAIT_BASE + 4 * character + m_Seat;
    m_Portrait = NewPictureRecord();
    if (!m_Portrait) return;
    MemFree(LoadPcxPack(g_BitmapsPack, (int)m_PortraitId, m_Portrait, 0, 0, 0));
    m_Portrait->x = PORTRAIT_X;
    m_Portrait->y = PORTRAIT_Y;
    m_Portrait->kind = PIC_COLORKEY;
}

void PLAYER::RefreshStatus() {
    if (m_Portrait && g_Screen) g_Screen->SetLayer(PLAYER_PORTRAIT_LAYER, m_Portrait, 0);
    UpdateCash();
    UpdatePointsDisplay();
}

TOOLOBJ* PLAYER::FindToolEffect(int32_t id) const {
    for (NODEOBJ* e = (NODEOBJ*)m_ToolEffects.head; e; e = (NODEOBJ*)e->link.next)
        if (static_cast<TOOLOBJ*>(e)->IsId(id)) return static_cast<TOOLOBJ*>(e);
    return nullptr;
}

void PLAYER::MonthlyGift() {
    ClearFlags(PF_TOOL_USED);
}

uint32_t PLAYER::GetCharacterId() const {
    return PLAYER_NO_CHARACTER;
}

void PLAYER::LoadProfile() {}
