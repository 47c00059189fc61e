// Fuzz target: arbitrary bytes as a PCX entry, decoded into a new picture and at an offset
// into a fixed one, on the headless screen, so that the pictures get surfaces as the game's do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/screen.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {
void MakeScreenOnce() {
    if (g_Screen) return;
    if (!PlatInitBackend(PLAT_BACKEND_HEADLESS)) abort();
    PlatHeadlessReset();
    g_FullScreen = 1;
    g_Screen = new SCREENOBJ();
    if (g_Screen->Init(0, 40, 0) != 1) abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 22)) return 0;
    MakeScreenOnce();
    PICTURE* fresh = NewPictureRecord();
    MemFree(LoadPcxMemory(data, fresh, 0, 0, 0, (uint32_t)size));
    FreePicture(fresh);
    PICTURE* fixed = CreatePicture(64, 32, 0);
    MemFree(LoadPcxMemory(data, fixed, 0, 5, 3, (uint32_t)size));
    FreePicture(fixed);
    return 0;
}
