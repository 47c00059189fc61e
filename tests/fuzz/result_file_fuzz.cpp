// Fuzz target: arbitrary bytes as "result.dat", read into the list, and each listed record
// printed on a small recording printer with the sample data's pictures (its page and stamp
// decoded, its texts formatted and placed; a character without a page prints none).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "game/print_result.h"
#include "game/result_file.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {
const std::string& UserDir() {
    static const std::string dir = MakeFuzzFolder("results");
    return dir;
}

// The sample data's picture pack, as the game opens it, so that every page prints its BMPs.
void OpenBitmapsOnce() {
    if (g_BitmapsPack) return;
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", UserDir().c_str());
    g_BitmapsPack = new RESPACK();
    if (!g_BitmapsPack->Open("bitmaps.dat", 5120000, RESPACK_FLAG_NO_SCAN)) abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = PlatInitBackend(PLAT_BACKEND_HEADLESS) != 0;
    (void)ready;
    PlatHeadlessReset();
    OpenBitmapsOnce();
    PlatSetDirs(PELMUTTO_BUILD_DIR "/data", UserDir().c_str());
    FILE* f = fopen((UserDir() + "/result.dat").c_str(), "wb");
    if (!f) return 0;
    if (size) fwrite(data, 1, size, f);
    fclose(f);
    PLATPRINTER printer = {"Fuzz", 90, 120, 180, 180, PLATPRINTER_RECORDING, 0, 0, 0, 0};
    for (const RESULTRECORD& r : ReadResultFile()) {
        PlatResetPrinters();
        PrintResultOn(&printer, r, nullptr);
        const size_t pages = r.result.characterId < PRINT_PAGE_CHARACTERS ? 1 : 0;
        if (PlatPrintedPages().size() != pages) __builtin_trap();
        if (!pages) continue;
        if (PlatPrintedPages()[0].texts.size() != 10) __builtin_trap();
        if (PlatPrintedPages()[0].texts[0].text.size() > RESULT_NAME_MAX) __builtin_trap();
    }
    return 0;
}
