// pelmutto-data show: a PCX or picture entry of a pack shown through the game's own screen, in
// the window (or headless, where the script captures it), until the window is closed or Escape.
#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/screen.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "tools/cli/command_table.h"
#include "tools/picture_decode.h"

namespace show_command {
// Shows one pack member on the game's screen. Run opens the pack and the window, builds the
// screen, takes picture and palette from LoadMember and leaves the loop to RunFrames. The window
// procedure shares g_Screen with them; Run sets it only after the window exists and clears it
// before destroying the window, hence the null test here. The quit message posted on destruction
// is what ends RunFrames when the window is closed.
intptr_t ShowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == PLAT_WM_DESTROY) PlatPostQuitMessage(0);
    if (message == PLAT_WM_QUERYNEWPALETTE && g_Screen) g_Screen->RestorePalette();
    return PlatDefWindowProc(message, wParam, lParam);
}

// The picture of the member, centred on the screen, and its palette (6-bit values).
PICTURE* LoadMember(RESPACK* cache, int member, PALETTE* palette) {
    uint32_t size = cache->GetSize(member);
    uint8_t* bytes = cache->Get(member);
    if (!bytes) return nullptr;
    // These bytes only tell the two formats apart: a PCX has a full header and begins with 10. The
    // loaders below fetch the member again by number.
    bool pcx = size >= PCX_HEADER_SIZE && bytes[0] == 10;
    MemFree(bytes);
    PICTURE* picture = nullptr;
    if (pcx) {
        picture = NewPictureRecord();
        uint8_t* buffer = LoadPcxPack(cache, member, picture, 0, 0, 0);
        if (!buffer) {
            FreePicture(picture);
            return nullptr;
        }
        // The loader's buffer begins with the palette, copied out before the buffer is freed.
        memcpy(palette->v, buffer, sizeof palette->v);
        MemFree(buffer);
    } else {
        picture = LoadPackPicture(cache, (uint32_t)member | PIC_ID_KEEP_RLE_IN_MEMORY);
        if (!picture) return nullptr;
        PLATRGB preview[256];
        PreviewPalette(preview);
        // 8-bit channels become 6-bit ones: 255 >> 2 is 63.
        for (int i = 0; i < 256; ++i) {
            palette->v[i * 3] = (uint8_t)(preview[i].r >> 2);
            palette->v[i * 3 + 1] = (uint8_t)(preview[i].g >> 2);
            palette->v[i * 3 + 2] = (uint8_t)(preview[i].b >> 2);
        }
    }
    picture->x = (int16_t)((SCREEN_WIDTH - picture->width) / 2);
    picture->y = (int16_t)((SCREEN_HEIGHT - picture->height) / 2);
    return picture;
}

// Frames 30 ms apart until the quit message or Escape.
void RunFrames() {
    // The result is dropped on purpose. The loop tests bit 0, which in the Win32 call marks a
    // press since the previous call, so an earlier Escape does not end the show at once.
    PlatGetAsyncKeyState(PLAT_VK_ESCAPE);
    for (;;) {
        PLATMSG msg;
        while (PlatPeekMessage(&msg)) {
            if (!PlatGetMessage(&msg)) return;
            PlatDispatchMessage(&msg);
        }
        if (PlatGetAsyncKeyState(PLAT_VK_ESCAPE) & 1) return;
        g_Screen->Present();
        // The 30 ms count from the end of Present, and pumping goes on meanwhile.
        uint64_t start = PlatTimeMs();
        while (PlatTimeMs() - start < 30)
            PlatPump();
    }
}

int Run(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    bool full = false;
    for (const std::string& a : args) {
        if (a == "--full")
            full = true;
        else
            rest.push_back(a);
    }
    std::vector<int> path;
    if (rest.size() != 2 || !ParseMemberPath(rest[1], &path)) {
        fprintf(stderr, "show: needs a pack file and a member path\n");
        return 2;
    }
    if (!PlatInit()) return 2;
    // The last number is the member, those before it lead through nested packs: 3/5 is member 5 of
    // the pack in entry 3.
    int member = path.back();
    path.pop_back();
    PACKFILE* pack = OpenPackPath(rest[0], path);
    RESPACK cache;
    if (!pack || !AttachCache(&cache, pack)) {
        fprintf(stderr, "show: cannot open %s as a pack\n", rest[0].c_str());
        return 1;
    }
    g_FullScreen = full ? 1 : 0;
    if (!PlatCreateWindow("Pelmutto", ShowProc, full ? 1 : 0)) return 1;
    g_Screen = new SCREENOBJ();
    int code = 1;
    PALETTE palette;
    PICTURE* background = nullptr;
    PICTURE* picture = nullptr;
    // The chain stops at the first failure, so the palette is used only once LoadMember has filled
    // it.
    if (g_Screen->Init(0, 40, 0) && (background = CreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT, 0)) &&
        (picture = LoadMember(&cache, member, &palette))) {
        g_Screen->StorePalette(&palette);
        g_Screen->SetLayer(0, background, 0);
        g_Screen->SetLayer(1, picture, 0);
        RunFrames();
        code = 0;
    } else {
        fprintf(stderr, "show: member %s cannot be shown\n", rest[1].c_str());
    }
    FreePicture(picture);
    FreePicture(background);
    delete g_Screen;
    // Cleared before the window goes, since ShowProc may still be called during its destruction.
    g_Screen = nullptr;
    PlatDestroyWindow();
    PlatShutdown();
    return code;
}

COMMANDREGISTRAR s_Register({"show", "PACK MEMBER[/MEMBER...] [--full]",
                             "shows a PCX or picture entry through the game's screen in a window "
                             "(or full screen) until Escape; headless with PELMUTTO_VIDEO=headless",
                             Run});
} // namespace show_command
