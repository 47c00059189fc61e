// Speed of a frame of the system menu standing over the board: the save list focused with its
// cursor stepping along the row, and the sound slider held, each with the panel's share of the
// 30 ms frame (its Run: input, drawing into the panel picture) and the present beside it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/play_stage.h"
#include "engine/button_panel.h"
#include "game/system_panel.h"

namespace system_panel_bench {
using namespace playstage;
const double kFrameMs = 30.0;

// A pad whose directions the measurement sets, newly pressed as a device reports them.
class STEPPINGPAD : public CONTROLLER {
public:
    void Hold(uint32_t directions) { m_Held = directions; }
    uint32_t Poll() override {
        m_newDirections = m_Held & ~m_directions;
        m_directions = m_Held;
        m_newButtons = m_buttons = 0;
        return 0;
    }

private:
    uint32_t m_Held = 0;
};

struct PANELSTAGE {
    PLAYSTAGE stage;
    STEPPINGPAD pad;
    SYSTEMPANEL* panel = nullptr;

    bool Open() {
        PACKFILE* town = PackOpen("map0000.dat");
        if (!town) return false;
        PackClose(town);
        stage.StartGame();
        panel = new SYSTEMPANEL();
        panel->Open(g_Players[0], &pad);
        for (int i = 0; i < 1000 && panel->GetState() != POPUP_STANDING; ++i)
            Frame();
        return panel->GetState() == POPUP_STANDING;
    }
    // The panel's frame alone, in seconds; the present after it into *shown when asked.
    double Frame(double* shown = nullptr) {
        using Clock = std::chrono::steady_clock;
        PLAYSTAGE::Between();
        const Clock::time_point start = Clock::now();
        pad.Poll();
        panel->Run();
        const Clock::time_point ran = Clock::now();
        g_Screen->Present();
        if (shown) *shown = std::chrono::duration<double>(Clock::now() - ran).count();
        return std::chrono::duration<double>(ran - start).count();
    }
    // The focus moved by taps to `item`.
    void FocusOn(int item) {
        for (int i = 0; i < 12 && panel->GetButtons()->GetFocused() != item; ++i) {
            pad.Hold(PAD_DOWN);
            Frame();
            pad.Hold(0);
            Frame();
        }
    }
};

PANELSTAGE* Stage() {
    static PANELSTAGE* s = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        PANELSTAGE* stage = new PANELSTAGE();
        if (stage->Open()) s = stage;
    }
    return s;
}

void Measure(benchmark::State& state, int item, bool alternate) {
    PANELSTAGE* s = Stage();
    if (!s) {
        state.SkipWithError("no panel to measure: the sample set (pelmutto_sample_data) is needed");
        return;
    }
    s->FocusOn(item);
    double total = 0.0, presents = 0.0;
    uint32_t n = 0;
    for (auto _ : state) {
        // The list steps on each new press; the slider steps every frame it is held.
        s->pad.Hold(alternate && n++ % 2 ? 0u : (n / 8) % 2 ? (uint32_t)PAD_LEFT : PAD_RIGHT);
        double shown = 0.0;
        const double t = s->Frame(&shown);
        state.SetIterationTime(t);
        total += t;
        presents += shown;
    }
    s->pad.Hold(0);
    const double frames = state.iterations() ? (double)state.iterations() : 1.0;
    state.counters["frame_share_pct"] = total * 1000.0 / frames / kFrameMs * 100.0;
    state.counters["present_us"] = presents * 1e6 / frames;
}

void BM_SystemPanelSaveListFrame(benchmark::State& state) {
    Measure(state, SYSTEMPANEL_ITEM_SAVE, true);
}
void BM_SystemPanelSliderFrame(benchmark::State& state) {
    Measure(state, SYSTEMPANEL_ITEM_SOUND, false);
}
BENCHMARK(BM_SystemPanelSaveListFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SystemPanelSliderFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace system_panel_bench
