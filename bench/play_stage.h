// The play scene of the board game brought up for the benchmarks as the program brings it up,
// with a game of four computer players on the sample town, run a frame at a time.
#pragma once
#include <chrono>
#include <string>
#include <utility>

#include "app/scene_table.h"
#include "app/startup_packs.h"
#include "app/startup_pictures.h"
#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/cd_music.h"
#include "engine/controller.h"
#include "engine/keyboard.h"
#include "engine/pack_file.h"
#include "engine/palette.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound.h"
#include "engine/state_machine.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "game/system_panel.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/keyboard_device.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "players/game_choices.h"
#include "players/game_settings.h"
#include "players/lead_controller.h"
#include "players/player.h"
#include "players/turn_states.h"

namespace playstage {
const int WALK_WAIT_LIMIT = 100000; // frames: a turn of a computer player takes far fewer

// The lead seat's pad: the statement between rounds goes on with its presses.
class BENCHPAD : public CONTROLLER {
public:
    void Hold(uint32_t buttons) { m_Held = buttons; }
    uint32_t Poll() override {
        m_newButtons = m_Held & ~m_buttons;
        m_buttons = m_Held;
        return 0;
    }

private:
    uint32_t m_Held = 0;
};

inline void NoKeySequences() {}

// Everything the play scene uses, brought up as the program brings it up (its own packs with
// their pools, its backdrops), over the sample set.
struct PLAYSTAGE {
    STATEMACHINE* machine = nullptr;
    BENCHPAD pad;

    PLAYSTAGE() {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        PlatHeadlessReset();
        PlatResetKeys();
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-play");
        TimerStart();
        PalStart();
        PalSetFixedRange(0, 255, 0);
        LoadFonts();
        g_Sound = new SOUNDOBJ();
        g_Sound->Init();
        g_Sound->OpenBank("sfx.dat", 409600);
        g_VoiceChannel = g_Sound->AllocChannel();
        CreateCDMusic();
        g_Screen = new SCREENOBJ();
        g_Screen->Init(0, 40, 0);
        SetPresentPollHook(NoKeySequences);
        CreateBackdrops();
        g_Screen->ShowObject(g_Backdrop0, 0); // as start-up's first picture leaves it, for good
        OpenBitmapsPack();
        OpenRemainingPacks(); // with the voice banks
        PlatDirectInputCreate(0x500, &g_DirectInput);
        CreateKeyboardDevice();
        CONTROLLER* seats[SEAT_COUNT] = {&pad};
        g_AnyController = new MULTICONTROLLER();
        g_AnyController->SetControllers(seats);
        g_LeadController = &pad;
        g_FramePeriod = 4;
        machine = new STATEMACHINE(SCENE_MACHINE_CAPACITY);
        RegisterScenes(machine);
    }

    // A game as map select leaves it: the sample town, four computer players on their start
    // squares, seat 0 to begin; the play scene entered.
    void StartGame() {
        machine->Stop();
        SeedRandom(20261215);
        PACKFILE* file = PackOpen("map0000.dat");
        g_Map = new BOARDMAP(file);
        PackClose(file);
        g_TurnOrder.Init();
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            PLAYER* p = CreatePlayer(seat, CONTROL_COMPUTER, seat);
            MAPPOINT start{};
            g_Map->GetStartPoint(seat, &start);
            const float at[2] = {(float)start.x, (float)start.y};
            p->SetPosition(at);
            p->SetController(&pad);
            g_Players[seat] = p;
            g_TurnOrder.AddTail(p);
        }
        ResetGameSettings();
        SetLiveCalendar({3, 10, 2031, 1, 0});
        g_GameLength = GAME_LENGTH_UNLIMITED;
        g_CurrentPlayer = static_cast<PLAYER*>(g_TurnOrder.First());
        machine->Enter(SCENE_BOARD_GAME);
        SetFastPlay(true); // the speed option: no frame waits for its deadline
        turnsStarted = 0;
    }

    uint32_t Scene() const { return machine->current ? machine->current->id : 0; }

    bool Walking() const {
        if (Scene() != SCENE_BOARD_GAME || !g_CurrentPlayer) return false;
        const STATEMACHINE* turn = g_CurrentPlayer->GetTurnMachine();
        return turn && turn->current && turn->current->id == TURN_WALK;
    }

    // One frame as the frame loop runs it, counting the turns that start; the seconds of the
    // scene's part and of the present into `timing` when given.
    void Frame(double* timing = nullptr) {
        using Clock = std::chrono::steady_clock;
        PLAYER* before = g_CurrentPlayer;
        Clock::time_point start = Clock::now();
        uint32_t present = machine->RunFrame();
        Clock::time_point ran = Clock::now();
        if (present) g_Screen->Present();
        Clock::time_point shown = Clock::now();
        if (timing) {
            timing[0] = std::chrono::duration<double>(ran - start).count();
            timing[1] = std::chrono::duration<double>(shown - ran).count();
        }
        if (g_CurrentPlayer != before && g_CurrentPlayer) ++turnsStarted;
    }
    // The clock moves on between frames, as it does while the loop waits for the next deadline.
    static void Between() { WaitTicks(5); }

    // Frames untimed until the current figure walks: the statement between rounds is paged on,
    // and a game that ended is played again from the start. False when no walk came.
    bool UntilWalking() {
        pad.Hold(0);
        for (int frame = 0; !Walking(); ++frame) {
            if (frame == WALK_WAIT_LIMIT) return false;
            if (Scene() != SCENE_BOARD_GAME && Scene() != SCENE_RANKING) StartGame();
            pad.Hold(Scene() == SCENE_RANKING && frame % 8 < 4 ? (uint32_t)PAD_BUTTON1 : 0u);
            Frame();
            Between();
        }
        pad.Hold(0);
        return true;
    }

    uint32_t turnsStarted = 0;
};
} // namespace playstage
