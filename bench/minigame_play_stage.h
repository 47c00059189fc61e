// What the mini-game rows that compose a frame by hand share: the frame's sprite pack with the
// bottom panel, its score digits and four shown score panels, the sorted list a game's sprites
// put themselves in, and the run of a row on the bench screen (its frame composed and presented,
// timed as a share of the 30 ms frame).
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_screen.h"
#include "bench/frame_share.h"
#include "engine/anim_seq.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"

struct MGPLAYSTAGE {
    RESPACK frameSprites;
    PICTURE* panel = nullptr;
    PICTURE* digits[MG_DIGIT_PICTURES] = {};
    MGPANEL* panels[SEAT_COUNT] = {};
    NODELIST objects;

    // The frame's pack, the bottom panel and its digits, and four shown panels of the game's
    // picture, seat s with the score scoreStep x s. 0 when the pack or the panel is missing.
    int OpenPanels(int32_t gamePicture, int32_t scoreStep) {
        if (!frameSprites.Open(MG_SPRITE_PACK_NAME, MG_SPRITE_POOL, 0)) return 0;
        panel = LoadMiniGamePicture(&frameSprites, MG_PIC_PANEL, PIC_OPAQUE);
        LoadMiniGamePictures(&frameSprites, MG_PIC_SCORE_DIGITS, MG_DIGIT_PICTURES, digits,
                             PIC_COLORKEY);
        for (int s = 0; s < SEAT_COUNT; ++s) {
            panels[s] = new MGPANEL(s, &frameSprites, digits);
            panels[s]->SetGamePicture(gamePicture);
            panels[s]->SetState(MGPANEL_SHOWN);
            panels[s]->SetScore(scoreStep * s);
        }
        return panel != nullptr;
    }
    void ClosePanels() {
        for (MGPANEL*& p : panels) {
            delete p;
            p = nullptr;
        }
        FreeMiniGamePictures(digits, MG_DIGIT_PICTURES);
        FreePicture(panel);
        panel = nullptr;
    }
    // Every sprite of the list built into the screen picture in depth order, and advanced.
    void AdvanceObjects() {
        for (NODEOBJ* o = objects.First(); o; o = objects.Next()) {
            static_cast<ANIMSEQ*>(o)->BuildFrame(1);
            static_cast<ANIMSEQ*>(o)->Advance();
        }
    }
    // The bottom panel copied in below the play field, the score panels over it.
    void DrawPanels() {
        BLITRECT r = {0, 0, 0, MG_PANEL_Y, SCREEN_WIDTH, MG_PANEL_HEIGHT};
        BlitPicture(panel, g_Backdrop1, &r);
        for (MGPANEL* p : panels)
            p->Draw();
    }
};

// One row: a PLAY (Open, Close, Compose) made on the bench screen over the sample set, the
// user files in `home`; `ready(play)` runs untimed before each frame. A PLAY that does not open
// skips the row with `missing`.
template <typename PLAY, typename READY>
void MeasureMiniGamePlay(benchmark::State& state, const char* home, const char* missing,
                         READY ready) {
    OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", home);
    g_Screen->SetLayer(1, g_Backdrop1, 0);
    PLAY play;
    if (!play.Open()) {
        state.SkipWithError(missing);
    } else {
        MeasureFrameShare(
            state, [&play, &ready] { return ready(play); },
            [&play] {
                play.Compose();
                g_Screen->Present();
            });
    }
    play.Close();
    CloseBenchScreen();
}

template <typename PLAY>
void MeasureMiniGamePlay(benchmark::State& state, const char* home, const char* missing) {
    MeasureMiniGamePlay<PLAY>(state, home, missing, [](PLAY&) { return true; });
}
