// Speed of a frame of the symbol duel's play over the sample set: the play field copied into the
// screen picture, the sixteen pieces of four lanes (figures throwing, rivals holding their
// symbols up, lamps lighting, trays) built and advanced, the bottom panel with four score panels
// over them, and the present; with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/frame_share.h"
#include "engine/anim_seq.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mg05_piece.h"
#include "minigames/mg_panel.h"
#include "minigames/mgame05.h"
#include "minigames/minigame_pictures.h"

namespace {

struct DUELFRAME {
    RESPACK frameSprites, field, sprites, anims;
    PICTURE* backdrop = nullptr;
    PICTURE* panel = nullptr;
    PICTURE* digits[MG_DIGIT_PICTURES] = {};
    MGPANEL* panels[MG_SEATS] = {};
    MG05FIGURE* figures[MG_SEATS] = {};
    MG05RIVAL* rivals[MG_SEATS] = {};
    MG05SIGN* signs[MG_SEATS] = {};
    MG05CHOICE* choices[MG_SEATS] = {};
    NODELIST objects;

    int Open() {
        if (!frameSprites.Open(MG_SPRITE_PACK_NAME, MG_SPRITE_POOL, 0) ||
            !field.Open(MG05_BG_PACK_NAME, MG05_BG_POOL, 0) ||
            !sprites.Open(MG05_SPR_PACK_NAME, MG05_SPR_POOL, 0) ||
            !anims.Open(MG05_DAT_PACK_NAME, MG05_DAT_POOL, 0))
            return 0;
        backdrop = LoadMiniGamePicture(&field, 0, PIC_OPAQUE);
        panel = LoadMiniGamePicture(&frameSprites, MG_PIC_PANEL, PIC_OPAQUE);
        LoadMiniGamePictures(&frameSprites, MG_PIC_SCORE_DIGITS, MG_DIGIT_PICTURES, digits,
                             PIC_COLORKEY);
        for (int s = 0; s < MG_SEATS; ++s) {
            panels[s] = new MGPANEL(s, &frameSprites, digits);
            panels[s]->SetGamePicture(5);
            panels[s]->SetState(MGPANEL_SHOWN);
            panels[s]->SetScore(7 * s);
            figures[s] = new MG05FIGURE(s, &sprites, &anims, &objects);
            rivals[s] = new MG05RIVAL(s, &sprites, &anims, &objects);
            choices[s] = new MG05CHOICE(s, &sprites, &anims, &objects);
            signs[s] = new MG05SIGN(s, &sprites, &anims, &objects);
        }
        Restart();
        return backdrop && panel;
    }
    // Every lane throws again, its rival holds up a symbol and its lamp lights.
    void Restart() {
        for (int s = 0; s < MG_SEATS; ++s) {
            figures[s]->SetState(1, s % 3, MG05_ANIM_FIGURE);
            rivals[s]->Shuffle();
            signs[s]->SetEffect(0, s % 2 ? MG05_ANIM_SIGN_LOSS : MG05_ANIM_SIGN_WIN);
            choices[s]->SetChoice((s + 1) % 3);
        }
    }
    void Close() {
        for (int s = 0; s < MG_SEATS; ++s) {
            delete figures[s];
            delete rivals[s];
            delete signs[s];
            delete choices[s];
            delete panels[s];
        }
        FreeMiniGamePictures(digits, MG_DIGIT_PICTURES);
        FreePicture(panel);
        FreePicture(backdrop);
    }
    void Compose() {
        BLITRECT top = {0, 0, 0, 0, SCREEN_WIDTH, MG_PANEL_Y};
        BlitPicture(backdrop, g_Backdrop1, &top);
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

void BM_MiniGamePlay_symbol_duel(benchmark::State& state) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-symbol-duel");
    g_Screen->SetLayer(1, g_Backdrop1, 0);
    DUELFRAME frame;
    if (!frame.Open()) {
        state.SkipWithError("no MGAME05 packs in the sample set (pelmutto_sample_data)");
        frame.Close();
        CloseBenchScreen();
        return;
    }
    MeasureFrameShare(
        state,
        [&frame, n = int64_t{0}]() mutable {
            // A throw lasts 12 frames: the lanes start again every 12.
            if (++n % 12 == 0) frame.Restart();
            return true;
        },
        [&frame] {
            frame.Compose();
            g_Screen->Present();
        });
    frame.Close();
    CloseBenchScreen();
}
BENCHMARK(BM_MiniGamePlay_symbol_duel)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace
