// The end of a player's game: the end-of-game entry with its cheer, and leaving the game, which
// frees the player's lots on the board, deletes its effects and hides its figure.
#include <cstdlib>

#include "board/board_map.h"
#include "board/map_walker.h"
#include "engine/screen.h"
#include "players/character_frames.h"
#include "players/event_column.h"
#include "players/player.h"
#include "players/player_result.h"
#include "rules/event_obj.h"
#include "rules/tool_obj.h"

namespace {
enum : uint32_t {
    ACTION_LEAVE = 6,
    LINE_RESULT = 62,
    LINE_SOMEONE_LEFT = 59,
    REACTION_LEAVING = 16,
    NO_BUILDING = 0xFFFFFFFFu,
};
} // namespace

PLAYERRESULT* PLAYER::MakeResult(uint32_t) {
    PLAYERRESULT* result = (PLAYERRESULT*)calloc(1, sizeof(PLAYERRESULT));
    if (!result) return nullptr;
    RefreshSprite();
    ShowEffectIcons(1);
    ClearFlags(PF_AUTO_IDLE | PF_IDLE_FIDGET);
    SetAction(FRAME_ROW_CHEER);
    ShowMessage(LINE_RESULT, nullptr, -1);
    for (const OWNEDLOT* lot = (const OWNEDLOT*)m_Lots.head; lot; lot = (const OWNEDLOT*)lot->next)
        if (lot->kind <= 1 && lot->level < LOT_LEVEL_COUNT) ++result->lots[lot->level];
    result->characterId = GetCharacterId();
    result->seat = m_Seat;
    result->totalAssets = TotalAssets();
    return result;
}

void PLAYER::LeaveGame() {
    RefreshSprite();
    ShowEffectIcons(1);
    ClearFlags(PF_AUTO_IDLE | PF_IDLE_FIDGET);
    SetAction(ACTION_LEAVE);
    Speak(REACTION_LEAVING, 0);
    // The lots are free again: no owner, no building, level 0; a tool's structure goes with
    // its lot record.
    while (const OWNEDLOT* lot = (const OWNEDLOT*)m_Lots.head) {
        const uint32_t x = lot->x, y = lot->y;
        if (g_Map) {
            if (LOTSTATE* state = g_Map->GetLot(x, y)) {
                state->owner = nullptr;
                state->development = 0;
                state->level = 0;
            }
            g_Map->SetBuilding(NO_BUILDING, x, y);
        }
        RemoveLot(x, y); // the first lot of the square is this one
    }
    while (NODEOBJ* tool = m_ToolEffects.First()) {
        ReleaseStandIn(static_cast<TOOLOBJ*>(tool));
        m_ToolEffects.Remove(tool);
        static_cast<TOOLOBJ*>(tool)->DeletingDtor(1);
    }
    while (NODEOBJ* node = m_EventEffects.First()) {
        EVENTOBJ* event = static_cast<EVENTOBJ*>(node);
        m_EventEffects.Remove(event);
        // No badge of the column outlives its event.
        if (event->GetIndicator() && m_EventColumn)
            m_EventColumn->Remove(event->GetGroup(), event->GetIndicator(), 1);
        delete event;
    }
    m_BaseMask = 0;
    SetFlags(PF_OUT_OF_GAME);
    SetOnBoard(0);
    if (m_Walker) m_Walker->Show(0);
    if (m_DebtWarning && g_Screen) g_Screen->RemoveObject(m_DebtWarning);
    for (PLAYER* p : g_Players) {
        if (!p || !p->IsInGame()) continue;
        p->RefreshSprite();
        p->RefreshStatus();
        p->ShowEffectIcons(1);
        p->ShowMessage(LINE_SOMEONE_LEFT, nullptr, -1);
        p->ShowEffectIcons(0);
    }
}
