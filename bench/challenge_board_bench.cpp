// Speed of a frame of the challenge's results board: the four panels, each with its icon, labels
// and figures, moving (sliding in from both sides, then to the rows of the totals) over the
// board's backdrop, and the present; with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_share.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/challenge_board.h"
#include "minigames/challenge_scene.h"

namespace challenge_board_bench {
void BM_ChallengeBoardFrame(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-challenge");
    g_Screen->SetLayer(1, g_Backdrop1, 0);
    RESPACK* opened[3] = {};
    RESPACK** packs[3] = {&g_BitmapsPack, &g_Sprite2Pack, &g_FontsPack};
    const char* names[3] = {"bitmaps.dat", "sprite2.dat", "fonts.dat"};
    for (int i = 0; i < 3; ++i) {
        if (*packs[i]) continue; // another measurement opened it
        *packs[i] = opened[i] = new RESPACK();
        opened[i]->Open(names[i], 1 << 22, 0);
    }
    MiniGameChallengeCallback(1, nullptr); // the board's backdrop
    const int32_t results[SEAT_COUNT] = {1500, 30750, 420, 9000};
    const uint32_t totals[SEAT_COUNT] = {1500, 61500, 420, 27000};
    const uint8_t places[SEAT_COUNT] = {0, 0x81, 0x84, 0x86};
    const uint8_t rows[SEAT_COUNT] = {2, 0, 3, 1};
    ShowChallengePanels(results, totals, places);
    bool sliding = true;
    MeasureFrameShare(
        state,
        [&] {
            // A board whose panels have stood still: a fresh one, off the screen again.
            if (!sliding && g_ChallengeBoard.frame >= CHALLENGE_REORDER_FRAMES) {
                ShowChallengePanels(results, totals, places);
                sliding = true;
            }
            return true;
        },
        [&] {
            if (sliding)
                sliding = !SlideChallengePanels();
            else
                MoveChallengePanels(rows);
            g_Screen->Present();
        });
    DropChallengePanels();
    for (int i = 0; i < 3; ++i)
        if (opened[i]) {
            delete opened[i];
            *packs[i] = nullptr;
        }
    CloseBenchScreen();
}
BENCHMARK(BM_ChallengeBoardFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace challenge_board_bench
