// Speed of a frame of the copy-the-leader game's play over the sample set: the stage's play
// field copied into the screen picture, the leader and four figures turning an arm (a new turn
// as each one ends), the trapdoors (one opening and closing) and the front strip drawn in depth
// order, the bottom panel with four score panels, and the present; with its share of the 30 ms
// frame.
#include <benchmark/benchmark.h>

#include "bench/minigame_play_stage.h"
#include "engine/controller.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mg01_figure.h"
#include "minigames/mg01_leader.h"
#include "minigames/mgame01.h"
#include "minigames/minigame_pictures.h"

namespace minigame_play_copy_leader_bench {
struct COPYLEADER : MGPLAYSTAGE {
    RESPACK bg, spr, dat;
    PICTURE* stage = nullptr;
    MG01LEADER* leader = nullptr;
    MG01FIGURE* figures[SEAT_COUNT] = {};
    MG01TRAPDOOR* trapdoors[SEAT_COUNT] = {};
    MG01FRONT* front = nullptr;
    int frame = 0;

    int Open() {
        if (!bg.Open(MGAME01_BG_NAME, 262144, 0) || !spr.Open(MGAME01_SPR_NAME, 4194304, 0) ||
            !dat.Open(MGAME01_DAT_NAME, 32768, 0) || !OpenPanels(1, 3))
            return 0;
        stage = LoadMiniGamePicture(&bg, 0, PIC_OPAQUE);
        objects.Init();
        front = new MG01FRONT(&spr, &dat, &objects);
        leader = new MG01LEADER(&spr, &dat, &objects);
        for (int s = 0; s < SEAT_COUNT; ++s) {
            figures[s] = new MG01FIGURE(s, &spr, &dat, &objects);
            trapdoors[s] = new MG01TRAPDOOR(s, &spr, &dat, &objects);
            trapdoors[s]->SetOpen(0, 0);
        }
        return stage != nullptr;
    }
    void Close() {
        delete leader;
        delete front;
        for (int s = 0; s < SEAT_COUNT; ++s) {
            delete figures[s];
            delete trapdoors[s];
        }
        ClosePanels();
        FreePicture(stage);
    }
    // One frame of play: every sprite turns again once its turn has ended.
    void Compose() {
        ++frame;
        BLITRECT field = {0, 0, 0, 0, SCREEN_WIDTH, MG_PLAY_HEIGHT};
        BlitPicture(stage, g_Backdrop1, &field);
        if (frame % 12 == 0) leader->NewPose();
        leader->FeintStep();
        for (int s = 0; s < SEAT_COUNT; ++s)
            if (figures[s]->GetState() != 3 || figures[s]->AnimationEnded())
                figures[s]->Turn((frame + s) % 2 ? PAD_LEFT : PAD_RIGHT);
        if (frame % 30 == 0) trapdoors[frame / 30 % SEAT_COUNT]->SetOpen(frame / 120 % 2, 1);
        AdvanceObjects();
        DrawPanels();
    }
};

void BM_MiniGamePlay_copy_leader(benchmark::State& state) {
    MeasureMiniGamePlay<COPYLEADER>(state, "/tmp/pelmutto-bench-copy-leader",
                                    "no MGAME01 packs in the sample set (pelmutto_sample_data)");
}
BENCHMARK(BM_MiniGamePlay_copy_leader)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace minigame_play_copy_leader_bench
