// The benchmarks' headless screen and backdrop.
#include "bench/bench_screen.h"

#include <cstdio>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/pack_file.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"

void OpenBenchScreen(const std::string& dataDir, const std::string& homeDir) {
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatSetDirs(dataDir.c_str(), homeDir.c_str());
    g_FullScreen = 0;
    g_Screen = new SCREENOBJ();
    g_Screen->Init(0, 40, 0);
    g_ScreenWidth = 640;
    g_ScreenHeight = 480;
    g_Backdrop1 = CreatePicture(640, 480, 0);
}

void CloseBenchScreen() {
    // Taken down in the reverse order of creation, and both globals are cleared so that no stale
    // pointer stays between two benchmarks.
    FreePicture(g_Backdrop1);
    g_Backdrop1 = nullptr;
    delete g_Screen;
    g_Screen = nullptr;
}

void OpenFigurePacks() {
    g_AnimePack = new RESPACK();
    g_Sprite1Pack = new RESPACK();
    g_AnimePack->Open("anime.dat", 1 << 20, 0);
    g_Sprite1Pack->Open("sprite1.dat", 1 << 22, 0);
}

BOARDMAP* LoadSampleMap(int number) {
    char name[16];
    // The number is padded to four digits, so 7 gives map0007.dat; the 16 bytes hold up to eight
    // digits with the terminator.
    snprintf(name, sizeof name, "map%04d.dat", number);
    PACKFILE* pack = PackOpen(name);
    BOARDMAP* board = new BOARDMAP(pack);
    // The pack is needed only while the board is constructed; the board is returned after it is
    // closed.
    PackClose(pack);
    return board;
}
