// Speed of a composed frame of the mini-game frame over the sample set: the background and the
// bottom panel copied into the screen picture, the clock with its hands, digits and falling
// pieces, four score panels and four bobbing markers with their animations, the 45 tiles of a
// covering wipe on their layer, and the present; with its share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include "bench/minigame_play_stage.h"
#include "engine/anim_seq.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_marker.h"
#include "minigames/mg_panel.h"
#include "minigames/mg_transition.h"
#include "minigames/minigame_pictures.h"
#include "minigames/tile_order.h"

namespace minigame_frame_bench {

// Everything a frame draws, made once.
struct MGFRAME {
    RESPACK sprites, anims;
    PICTURE* background = nullptr;
    PICTURE* panel = nullptr;
    PICTURE* digits[MG_DIGIT_PICTURES] = {};
    MGCLOCK* clock = nullptr;
    MGPANEL* panels[SEAT_COUNT] = {};
    MGMARKER* markers[SEAT_COUNT] = {};
    NODELIST objects;
    MGTRANSITION* wipe = nullptr;

    int Open() {
        if (!sprites.Open(MG_SPRITE_PACK_NAME, MG_SPRITE_POOL, 0) ||
            !anims.Open(MG_ANIM_PACK_NAME, MG_ANIM_POOL, 0))
            return 0;
        panel = LoadMiniGamePicture(&sprites, MG_PIC_PANEL, PIC_OPAQUE);
        background = CreatePictureLike(g_Backdrop1, 40);
        LoadMiniGamePictures(&sprites, MG_PIC_SCORE_DIGITS, MG_DIGIT_PICTURES, digits,
                             PIC_COLORKEY);
        for (int s = 0; s < SEAT_COUNT; ++s) {
            panels[s] = new MGPANEL(s, &sprites, digits);
            panels[s]->SetGamePicture(3);
            panels[s]->SetState(MGPANEL_SHOWN);
            panels[s]->SetScore(17 * s);
            markers[s] = new MGMARKER(&anims, &sprites, s);
            markers[s]->Show(&objects);
        }
        wipe = new MGTRANSITION(MGT_COVER, TILEORDER_SPIRAL, 0, g_Backdrop1);
        for (int i = 0; i < MGT_TILES; ++i)
            wipe->Advance();
        g_Screen->SetLayer(36, static_cast<NODEOBJ*>(wipe), LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
        NewClock();
        return panel != nullptr;
    }
    // A clock whose frame has just broken, its hands and digits still shown.
    void NewClock() {
        delete clock;
        clock = new MGCLOCK();
        clock->SetPanelPicture(panel);
        clock->SetTime(MGCLOCK_BREAK_TIME + 1);
        clock->Tick();
        clock->ShowHands(1);
        clock->ShowDigits(1);
        while (!clock->HasRisen())
            clock->RiseStep();
    }
    void Close() {
        if (wipe) g_Screen->RemoveObject(static_cast<NODEOBJ*>(wipe));
        delete wipe;
        for (int s = 0; s < SEAT_COUNT; ++s) {
            delete markers[s];
            delete panels[s];
        }
        delete clock;
        FreeMiniGamePictures(digits, MG_DIGIT_PICTURES);
        FreePicture(panel);
        FreePicture(background);
    }
    void Compose() {
        CopyPicture(g_Backdrop1, background);
        BLITRECT r = {0, 0, 0, MG_PANEL_Y, SCREEN_WIDTH, MG_PANEL_HEIGHT};
        BlitPicture(panel, g_Backdrop1, &r);
        clock->Tick();
        clock->Draw();
        for (MGPANEL* p : panels)
            p->Draw();
        for (NODEOBJ* o = objects.First(); o; o = objects.Next()) {
            static_cast<ANIMSEQ*>(o)->BuildFrame(1);
            static_cast<ANIMSEQ*>(o)->Advance();
        }
        for (MGMARKER* m : markers)
            m->Draw();
    }
};

void BM_MiniGameComposedFrame(benchmark::State& state) {
    MeasureMiniGamePlay<MGFRAME>(
        state, "/tmp/pelmutto-bench-minigame",
        "no MiniGame.Spr / MiniGame.Dat in the sample set (pelmutto_sample_data)",
        [](MGFRAME& frame) {
            // The pieces are off the screen after about a hundred frames: a fresh clock.
            if (!frame.clock->ArePiecesFalling()) frame.NewClock();
            return true;
        });
}
BENCHMARK(BM_MiniGameComposedFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace minigame_frame_bench
