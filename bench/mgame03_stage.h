// What the alternating-presses rows share: the bench screen with the palette manager and blend
// tables of the master palette, four computer seats, and a game of mini-game 3 as from the
// mini-game scenes, run frame by frame.
#pragma once
#include <chrono>
#include <cstring>

#include "bench/bench_screen.h"
#include "engine/blend_tables.h"
#include "engine/palette.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "minigames/mgame03.h"
#include "players/player.h"
#include "tools/sample_palette.h"

struct MGAME03STAGE {
    MGAME03* game = nullptr;

    int Open() {
        OpenBenchScreen(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-mgame03");
        g_Screen->SetLayer(1, g_Backdrop1, 0);
        PalStart();
        PalSetFixedRange(0, 255, 0);
        PALETTE master;
        memcpy(master.v, SamplePalette(), sizeof master.v);
        PalSetPalette(&master);
        BuildBlendTables(&master);
        const uint32_t characters[SEAT_COUNT] = {2, 5, 0, 6};
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            g_Players[seat] = CreatePlayer(characters[seat], CONTROL_COMPUTER, seat);
        return NewGame();
    }
    int NewGame() {
        delete game;
        game = new MGAME03(1);
        if (!game->IsMade()) return 0;
        game->Start();
        return 1;
    }
    // One frame as a host runs it; its time in seconds.
    double Frame() {
        const auto start = std::chrono::steady_clock::now();
        game->Run();
        g_Screen->Present();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return took.count();
    }
    void Close() {
        delete game;
        game = nullptr;
        for (PLAYER*& p : g_Players) {
            delete p;
            p = nullptr;
        }
        FreeBlendTables();
        PalStop();
        CloseBenchScreen();
    }
};

constexpr double MGAME03_BENCH_FRAME_MS = 30.0;
