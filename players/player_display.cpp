// What a player shows of its money: the cash and points counters, the bankruptcy caption, the
// money labels and coins over the board, the rent chain's labels, and the frames that wait for
// them to play.
#include <cstdio>

#include "board/board_map.h"
#include "board/float_label.h"
#include "board/map_obj.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/hud_globals.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/number_caption.h"
#include "engine/number_display.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/whole_number.h"
#include "players/coin_animations.h"
#include "players/play_limits.h"
#include "players/player.h"

namespace {
enum : int {
    CAPTION_FIRST_LAYER = 3,
    CAPTION_LAYER_FLAGS = LAYER_SPRITE | LAYER_ADVANCE_BEFORE,
    // The warning counts down the days left before the one that takes the player out.
    BANKRUPTCY_COUNT = (int)DEBT_DAYS_ALLOWED + 1,
    GLYPHS_RECEIVED = 0, // the labels' styles: money coming in, money going out
    GLYPHS_PAID = 1,
};

// A one-shot board object the board adopts, lists and deletes when it has played.
void PlayOnBoard(MAPOBJ* object) {
    object->SetMode(ANIM_MODE_ONCE);
    g_Map->AdoptObject(object);
    g_Map->AddObject(object);
}
} // namespace

void PLAYER::ShowCashOnHud() {
    if (g_HudCash) g_HudCash->SetValue(TruncateToInt(m_Cash));
}

void PLAYER::UpdatePointsDisplay() {
    if (g_HudPoints) g_HudPoints->SetValue(TruncateToInt(m_Points));
}

void PLAYER::FreeDebtWarning() {
    if (!m_DebtWarning) return;
    if (g_Screen) g_Screen->RemoveObject(m_DebtWarning);
    delete m_DebtWarning;
    m_DebtWarning = nullptr;
}

void PLAYER::MakeDebtWarning(int onScreen) {
    if (!m_DebtWarning) m_DebtWarning = new NUMBERCAPTION(g_Sprite2Pack, nullptr);
    // A caption made by the daily check goes on the screen with the next cash update.
    if (onScreen && g_Screen && g_Screen->FindLayer(m_DebtWarning) < 0)
        g_Screen->AddLayerFrom(CAPTION_FIRST_LAYER, m_DebtWarning, CAPTION_LAYER_FLAGS);
    m_DebtWarning->SetNumber(BANKRUPTCY_COUNT - (int32_t)m_BankruptcyStep);
}

void PLAYER::ShowMoneyChange(uint32_t flow, float amount, uint32_t direction, uint32_t variant) {
    if (!g_Map) return;
    char text[16];
    snprintf(text, sizeof text, "%d", TruncateToInt(amount < 0 ? -(double)amount : amount));
    FLOATLABEL* label = new FLOATLABEL(g_FontsPack, text, g_Backdrop1, 0,
                                       amount < 0 ? GLYPHS_PAID : GLYPHS_RECEIVED, 0);
    uint32_t coin;
    if (direction > DIR_RIGHT)
        coin = flow ? COIN_NO_SIDE_FROM : COIN_NO_SIDE_TO;
    else
        coin = (flow ? COIN_FROM_PLAYER : COIN_TO_PLAYER) + 3 * direction + variant % 3;
    MAPOBJ* coins = new MAPOBJ(g_AnimePack, g_Sprite1Pack, coin, g_Backdrop1, ANIM_FLAG_KEEP);
    coins->SetFacing(direction > DIR_RIGHT ? -1 : (int32_t)direction);
    coins->SetDepthBias(9);
    int32_t ox, oy;
    g_Map->GetViewOrigin(&ox, &oy);
    uint32_t x = (uint32_t)m_SquareX, y = (uint32_t)m_SquareY;
    label->Place(x, y, 0, ox, oy);
    label->SetDrawOffset(40, -60);
    label->SetFacing(1);
    coins->Place(x, y, 0, ox, oy);
    PlayOnBoard(label);
    PlayOnBoard(coins);
    g_Map->AddBusy(2);
    // The building beside the player is taken off while the coins fly to or from it; a
    // direction of 4 has no such building.
    if (direction > DIR_RIGHT) {
        WaitBoardIdle();
        return;
    }
    int32_t nx = m_SquareX + (direction == DIR_RIGHT) - (direction == DIR_LEFT);
    int32_t ny = m_SquareY + (direction == DIR_DOWN) - (direction == DIR_UP);
    int32_t code = nx >= 0 && ny >= 0 ? g_Map->GetSquareCode((uint32_t)nx, (uint32_t)ny) : -1;
    if (code >= 0) g_Map->SetBuilding(0xFFFFFFFFu, (uint32_t)nx, (uint32_t)ny);
    WaitBoardIdle();
    if (code >= 0) g_Map->SetBuilding((uint32_t)code, (uint32_t)nx, (uint32_t)ny);
}

void PLAYER::ShowRentChain(uint32_t x, uint32_t y) {
    if (!g_Map) return;
    OBJLIST nodes;
    uint32_t n = CollectChain(x, y, &nodes);
    int32_t ox, oy;
    g_Map->GetViewOrigin(&ox, &oy);
    uint32_t k = 0;
    while (SQUARENODE* node = (SQUARENODE*)nodes.First()) {
        nodes.Remove(node);
        if (n >= 2) {
            char text[16];
            snprintf(text, sizeof text, "X%u", ++k);
            FLOATLABEL* label =
                new FLOATLABEL(g_FontsPack, text, g_Backdrop1, 0, GLYPHS_RECEIVED, 0);
            label->Place((uint32_t)node->x, (uint32_t)node->y, 0, ox, oy);
            label->SetMode(ANIM_MODE_ONCE);
            label->SetDrawOffset(40, -20);
            label->SetFacing(2);
            label->SetDelay((int32_t)(k + 1) * 5);
            g_Map->AddObject(label);
            g_Map->AddBusy(1);
        }
        MemFree(node);
    }
}

void PLAYER::WaitBoardIdle() {
    // The board is busy until its one-shot animations have played to their ends.
    MARKERWAIT wait;
    do {
        WaitNextFrame();
        if (g_Map) g_Map->Update(0);
        if (g_Screen) g_Screen->Present();
        g_FullRedraw = 0;
        if (!g_Map || g_Map->GetBusy() == 0) return;
    } while (!wait.RunsOut());
}
