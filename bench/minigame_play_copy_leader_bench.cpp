// Speed of a frame of the copy-the-leader game's play over the sample set: the stage's play
// field copied into the screen picture, the leader and four figures turning an arm (a new turn
// as each one ends), the trapdoors (one opening and closing) and the front strip drawn in depth
// order, the bottom panel with four score panels, and the present; with its share of the 30 ms
// frame.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_share.h"
#include "engine/anim_seq.h"
#include "engine/controller.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mg01_figure.h"
#include "minigames/mg01_leader.h"
#include "minigames/mg_panel.h"
#include "minigames/mgame01.h"
#include "minigames/minigame_pictures.h"

namespace {
struct COPYLEADER {
    RESPACK bg, spr, dat, frameSprites;
    PICTURE* stage = nullptr;
    PICTURE* panel = nullptr;
    PICTURE* digits[MG_DIGIT_PICTURES] = {};
    MGPANEL* panels[MG_SEATS] = {};
    NODELIST objects;
    MG01LEADER* leader = nullptr;
    MG01FIGURE* figures[MG_SEATS] = {};
    MG01TRAPDOOR* trapdoors[MG_SEATS] = {};
    MG01FRONT* front = nullptr;
    int frame = 0;

    int Open() {
        if (!bg.Open(MGAME01_BG_NAME, 262144, 0) || !spr.Open(MGAME01_SPR_NAME, 4194304, 0) ||
            !dat.Open(MGAME01_DAT_NAME, 32768, 0) ||
            !frameSprites.Open(MG_SPRITE_PACK_NAME, MG_SPRITE_POOL, 0))
            return 0;
        stage = LoadMiniGamePicture(&bg, 0, PIC_OPAQUE);
        panel = LoadMiniGamePicture(&frameSprites, MG_PIC_PANEL, PIC_OPAQUE);
        LoadMiniGamePictures(&frameSprites, MG_PIC_SCORE_DIGITS, MG_DIGIT_PICTURES, digits,
                             PIC_COLORKEY);
        objects.Init();
        front = new MG01FRONT(&spr, &dat, &objects);
        leader = new MG01LEADER(&spr, &dat, &objects);
        for (int s = 0; s < MG_SEATS; ++s) {
            panels[s] = new MGPANEL(s, &frameSprites, digits);
            panels[s]->SetGamePicture(1);
            panels[s]->SetState(MGPANEL_SHOWN);
            panels[s]->SetScore(3 * s);
            figures[s] = new MG01FIGURE(s, &spr, &dat, &objects);
            trapdoors[s] = new MG01TRAPDOOR(s, &spr, &dat, &objects);
            trapdoors[s]->SetOpen(0, 0);
        }
        return stage && panel;
    }
    void Close() {
        delete leader;
        delete front;
        for (int s = 0; s < MG_SEATS; ++s) {
            delete figures[s];
            delete trapdoors[s];
            delete panels[s];
        }
        FreeMiniGamePictures(digits, MG_DIGIT_PICTURES);
        FreePicture(panel);
        FreePicture(stage);
    }
    // One frame of play: every sprite turns again once its turn has ended.
    void Compose() {
        ++frame;
        BLITRECT field = {0, 0, 0, 0, SCREEN_WIDTH, MG_PLAY_HEIGHT};
        BlitPicture(stage, g_Backdrop1, &field);
        if (frame % 12 == 0) leader->NewPose();
        leader->FeintStep();
        for (int s = 0; s < MG_SEATS; ++s)
            if (figures[s]->GetState() != 3 || figures[s]->AnimationEnded())
                figures[s]->Turn((frame + s) % 2 ? PAD_LEFT : PAD_RIGHT);
        if (frame % 30 == 0) trapdoors[frame / 30 % MG_SEATS]->SetOpen(frame / 120 % 2, 1);
        for (NODEOBJ* o = objects.First(); o; o = objects.Next()) {
            static_cast<ANIMSEQ*>(o)->BuildFrame(1);
            static_cast<ANIMSEQ*>(o)->Advance();
        }
        BLITRECT r = {0, 0, 0, MG_PANEL_Y, SCREEN_WIDTH, MG_PANEL_HEIGHT};
        BlitPicture(panel, g_Backdrop1, &r);
        for (MGPANEL* p : panels)
            p->Draw();
    }
};

void BM_MiniGamePlay_copy_leader(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-copy-leader");
    g_Screen->SetLayer(1, g_Backdrop1, 0);
    COPYLEADER play;
    if (!play.Open()) {
        state.SkipWithError("no MGAME01 packs in the sample set (pelmutto_sample_data)");
        play.Close();
        CloseBenchScreen();
        return;
    }
    MeasureFrameShare(state, [&play] {
        play.Compose();
        g_Screen->Present();
    });
    play.Close();
    CloseBenchScreen();
}
BENCHMARK(BM_MiniGamePlay_copy_leader)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
