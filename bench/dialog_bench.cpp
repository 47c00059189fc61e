// Speed of one frame of the player information dialog with its three lists full: the shown
// screen copied under it and the dialog drawn over it, as the dialog's loop does every 30 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/blit/glyph_draw.h"
#include "engine/dialog/dialog_colours.h"
#include "engine/dialog/dialog_face.h"
#include "engine/dialog/dialog_window.h"
#include "engine/palette.h"
#include "engine/text/font.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace dialog_bench {
void BM_HumanInfoFrame(benchmark::State& state) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", "/tmp/pelmutto-bench-dialog");
    // Checked before the timing loop, so missing fonts end the run with an error instead of a
    // figure.
    if (!LoadFonts()) {
        state.SkipWithError("the sample set's fonts are missing");
        return;
    }
    ResetDialogFace();
    DIALOG d(FindDialogTemplate("HUMANINFO"), nullptr, nullptr, 0);
    d.Init();
    // Gives each of the three lists 42 lines, with quantities cycling from 0 to 6.
    for (int32_t id : {1002, 1003, 1007})
        for (int i = 0; i < 42; ++i)
            AddControlItem(
                d.Item(id),
                ("Tool " + std::to_string(i) + ", Qty " + std::to_string(i % 7)).c_str());
    SelectControlItem(d.Item(1007), 36);
    EditSetText(d.Item(1004), "1500");
    PALETTE palette;
    MakeDialogPalette(&palette);
    DLGCOLOURS colours;
    MakeDialogColours(&palette, &colours);
    std::vector<uint8_t> shown(640 * 480, 7), frame(640 * 480);
    // Borrows the frame's buffer, so the vector must not be resized while the target is in use.
    GLYPHTARGET target{frame.data(), 640, 0, 0, 640, 480};
    for (auto _ : state) {
        // Wipes out the last drawing, so each pass draws over the same background. Both buffers
        // hold 640 * 480 bytes.
        memcpy(frame.data(), shown.data(), frame.size());
        d.Draw(&target, &colours);
        benchmark::DoNotOptimize(frame.data());
    }
    // The rate divides 0.030 s per iteration by the measured time, and the inversion turns that
    // into time used over time available. 1000 frames in 0.6 s give 30 / 0.6 = 50, inverted 0.02,
    // a fraction and not a percentage.
    state.counters["share_of_30ms_frame"] =
        benchmark::Counter((double)state.iterations() * 0.030,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    FreeFonts();
    PlatShutdown();
}
BENCHMARK(BM_HumanInfoFrame)->Unit(benchmark::kMicrosecond);
} // namespace dialog_bench
