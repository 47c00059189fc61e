// Test fixture for mini-game 3 on the sample set: the frame's fixture with a game brought to its
// first frame of play, and each seat's buttons set for the next frame.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"
#include "minigames/mg03_sprite.h"
#include "minigames/mgame03.h"
#include "tests/minigames/minigame_fixture.h"

class Mgame03Test : public MiniGameTest {
protected:
    // Every seat's buttons for the next frame.
    void SetButtons(const uint32_t buttons[SEAT_COUNT]) {
        for (uint32_t s = 0; s < SEAT_COUNT; ++s)
            pads[s].Set(0, buttons[s]);
    }
    // Runs the game, the persons confirming, until it plays; false when it never does.
    bool RunToPlay(MINIGAME* game) {
        HoldButtons(1);
        for (int n = 0; n < 3000; ++n) {
            if (game->GetStateId() == MG_STATE_PLAY) return true;
            if (game->GetStateId() == MG_STATE_WAIT_READY) HoldButtons(0);
            Frame(game);
        }
        return false;
    }
    // 1 when the game's objects are in ascending depth-key order, and `count` of them.
    static bool InDepthOrder(const MGAME03* game, uint32_t* count) {
        NODELIST& objects = const_cast<NODELIST&>(game->Objects());
        int32_t last = INT32_MIN;
        *count = 0;
        for (NODEOBJ* o = objects.First(); o; o = objects.Next(), ++*count) {
            const int32_t key = (int32_t) static_cast<ANIMSEQ*>(o)->GetDepthKey();
            if (key < last) return false;
            last = key;
        }
        return true;
    }
    // Runs the game to its end, the persons pressing and letting go in turn (which ends the
    // results); the frames, or -1.
    int RunOut(MINIGAME* game) {
        for (int n = 1; n <= 6000; ++n) {
            HoldButtons((uint32_t)n % 2);
            if (Frame(game)) return n;
        }
        return -1;
    }
};
