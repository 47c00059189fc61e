// What a player shows of its money: the cash and points counters, the bankruptcy caption, the
// money labels and coins over the board, the rent chain's labels, and the frames that wait for
// them to play.
#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/screen.h"
#include "players/player.h"

namespace {
enum : int { IDLE_FRAMES = 450 };
}

void PLAYER::ShowCashOnHud() {}
void PLAYER::UpdatePointsDisplay() {}
void PLAYER::FreeDebtWarning() {}
void PLAYER::MakeDebtWarning(int) {}
void PLAYER::ShowMoneyChange(uint32_t, float, uint32_t, uint32_t) {}
void PLAYER::ShowRentChain(uint32_t, uint32_t) {}

void PLAYER::WaitBoardIdle() {
    for (int frame = 0; frame < IDLE_FRAMES; ++frame) {
        WaitNextFrame();
        if (g_Map) g_Map->Update(0);
        if (g_Screen) g_Screen->Present();
        g_FullRedraw = 0;
        if (!g_Map || g_Map->GetBusy() == 0) return;
    }
}
