// pelmutto-data board and board-view: a map drawn through the game's own board, into a PNG (one
// view, or every view over the play area pasted together) or on the screen, where the arrows
// scroll it a square at a time and Shift with the arrows a few pixels.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "platform/window.h"
#include "players/player.h"
#include "tools/cli/board_effects.h"
#include "tools/cli/board_seats.h"
#include "tools/cli/board_speech.h"
#include "tools/cli/board_walk.h"
#include "tools/cli/command_table.h"

namespace board_commands {
enum : int { VIEW_W = 640, VIEW_H = 480, PIXEL_STEP = 10 };

// MAP is a map number of the data directory, or a map file whose folder becomes the data
// directory (its element file is looked for beside it). The pack's name, or empty.
std::string MapFileName(const std::string& map) {
    char* end = nullptr;
    long number = strtol(map.c_str(), &end, 10);
    if (!map.empty() && *end == 0 && number >= 0 && number <= 9999) {
        char name[16];
        snprintf(name, sizeof name, "map%04ld.dat", number);
        return name;
    }
    size_t slash = map.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : map.substr(0, slash);
    PlatSetDirs(folder.c_str(), nullptr);
    return slash == std::string::npos ? map : map.substr(slash + 1);
}

// The board of the map pack `name` (as MapFileName gives it), or null (with the board's own
// diagnostic) when it has no grid.
BOARDMAP* OpenBoard(const std::string& name) {
    PACKFILE* pack = PackOpen(name.c_str());
    BOARDMAP* board = new BOARDMAP(pack);
    PackClose(pack);
    uint32_t w, h;
    if (board->GetSize(&w, &h)) return board;
    fprintf(stderr, "board: %s cannot be drawn\n", name.c_str());
    delete board;
    return nullptr;
}

void MapPalette(const BOARDMAP* board, PLATRGB* out) {
    const uint8_t* p = board->GetPalette();
    for (int i = 0; i < 256; ++i)
        out[i] = {(uint8_t)(p[i * 3] * 4), (uint8_t)(p[i * 3 + 1] * 4),
                  (uint8_t)(p[i * 3 + 2] * 4)};
}

// The screen, the backdrop the board draws into, shown in layer 0.
bool MakeScreen() {
    g_Screen = new SCREENOBJ();
    if (!g_Screen->Init(0, 40, 0)) return false;
    g_ScreenWidth = VIEW_W;
    g_ScreenHeight = VIEW_H;
    g_Backdrop1 = CreatePicture(VIEW_W, VIEW_H, 0);
    if (!g_Backdrop1) return false;
    g_Backdrop1->kind = PIC_OPAQUE;
    g_Screen->SetLayer(0, g_Backdrop1, 0);
    return true;
}

void FreeScreen() {
    FreePicture(g_Backdrop1);
    g_Backdrop1 = nullptr;
    delete g_Screen;
    g_Screen = nullptr;
}

// Draws the view from (ox, oy) after `frames` frames of the board into the backdrop.
void DrawView(BOARDMAP* board, int32_t ox, int32_t oy, int frames) {
    board->SetViewOrigin(ox, oy);
    board->RedrawTerrain(0);
    for (int i = 0; i < frames; ++i)
        board->Update(0);
}

std::vector<uint8_t> BackdropPixels() {
    std::vector<uint8_t> out((size_t)VIEW_W * VIEW_H);
    PICTURE* locked = LockPicture(g_Backdrop1);
    if (!locked) return out;
    for (int y = 0; y < VIEW_H; ++y)
        memcpy(&out[(size_t)y * VIEW_W], locked->pixels + y * locked->width, VIEW_W);
    UnlockPicture(g_Backdrop1);
    MemFree(locked);
    return out;
}

// Every view over region 0, pasted side by side: views tile the plane exactly (16 square
// columns by 24 half-rows each), so each pixel comes from the one view that shows it.
std::vector<uint8_t> WholeBoard(BOARDMAP* board, int frames, int* width, int* height) {
    MAPREGION r{};
    board->GetRegion(0, &r);
    int32_t d0 = (int32_t)(r.x0 - r.y1) - 1, d1 = (int32_t)(r.x1 - r.y0) + 1;
    // A row of views above the region's top for the buildings that rise over it.
    int32_t s0 = (int32_t)(r.x0 + r.y0) - 24, s1 = (int32_t)(r.x1 + r.y1) + 2;
    if ((s0 - d0) & 1) --s0; // an origin needs sum and difference of the same parity
    int across = (d1 - d0) / 16 + 1, down = (s1 - s0) / 24 + 1;
    *width = across * VIEW_W;
    *height = down * VIEW_H;
    std::vector<uint8_t> canvas((size_t)*width * *height, 0);
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i) {
            int32_t d = d0 + 16 * i, s = s0 + 24 * j;
            DrawView(board, (s + d) / 2, (s - d) / 2, frames);
            std::vector<uint8_t> view = BackdropPixels();
            for (int y = 0; y < VIEW_H; ++y)
                memcpy(&canvas[((size_t)j * VIEW_H + y) * *width + (size_t)i * VIEW_W],
                       &view[(size_t)y * VIEW_W], VIEW_W);
        }
    return canvas;
}

// The overview panel's picture of the play area, four pixels a square.
std::vector<uint8_t> OverviewPixels(BOARDMAP* board, int* width, int* height) {
    std::vector<uint8_t> out;
    PICTURE* p = board->BuildOverviewPicture(0);
    if (!p) return out;
    *width = p->width;
    *height = p->height;
    out.resize((size_t)p->width * p->height);
    PICTURE* locked = LockPicture(p);
    for (int y = 0; locked && y < p->height; ++y)
        memcpy(&out[(size_t)y * p->width], locked->pixels + y * locked->width, (size_t)p->width);
    if (locked) {
        UnlockPicture(p);
        MemFree(locked);
    }
    FreePicture(p);
    return out;
}

// Takes "--flag" out of the arguments; true when it was there.
bool TakeFlag(std::vector<std::string>* args, const char* flag) {
    for (size_t i = 0; i < args->size(); ++i)
        if ((*args)[i] == flag) {
            args->erase(args->begin() + (long)i);
            return true;
        }
    return false;
}

bool TakeOrigin(std::vector<std::string>* args, bool* given, int32_t* x, int32_t* y) {
    for (size_t i = 0; i < args->size(); ++i)
        if ((*args)[i] == "--origin") {
            if (i + 2 >= args->size()) return false;
            *x = atoi((*args)[i + 1].c_str());
            *y = atoi((*args)[i + 2].c_str());
            args->erase(args->begin() + (long)i, args->begin() + (long)i + 3);
            *given = true;
            return true;
        }
    return true;
}

// The packs that the board's figures draw from, and the sound effects, for the walking figure.
struct VIEWERPACKS {
    SOUNDOBJ* sound = nullptr;

    void Open() {
        const struct {
            RESPACK** global;
            const char* file;
        } packs[] = {{&g_AnimePack, "anime.dat"},         {&g_Sprite1Pack, "sprite1.dat"},
                     {&g_Sprite2Pack, "sprite2.dat"},     {&g_ToolsPack, "Tools.dat"},
                     {&g_InterfacePack, "interface.dat"}, {&g_BitmapsPack, "bitmaps.dat"},
                     {&g_FontsPack, "fonts.dat"},         {&g_EventsPack, "Events.dat"}};
        for (const auto& p : packs) {
            *p.global = new RESPACK();
            (*p.global)->Open(p.file, 1 << 23, 0);
        }
        sound = new SOUNDOBJ();
        if (sound->Init() == 0 && sound->OpenBank("sfx.dat", 1 << 20)) g_Sound = sound;
    }
    void Close() {
        for (RESPACK** p : {&g_AnimePack, &g_Sprite1Pack, &g_Sprite2Pack, &g_ToolsPack,
                            &g_InterfacePack, &g_BitmapsPack, &g_FontsPack}) {
            delete *p;
            *p = nullptr;
        }
        g_Sound = nullptr;
        delete sound;
        sound = nullptr;
    }
};

int RunBoard(const std::vector<std::string>& all) {
    std::string framesText = "1";
    std::vector<std::string> args = TakeOption(all, "--frames", &framesText);
    bool whole = TakeFlag(&args, "--whole");
    bool overview = TakeFlag(&args, "--overview");
    bool originGiven = false;
    int32_t ox = 0, oy = 0;
    int frames = atoi(framesText.c_str());
    if (!TakeOrigin(&args, &originGiven, &ox, &oy) || args.size() != 2 || frames < 0) {
        fprintf(stderr, "board: needs a map (a number or a file) and a PNG\n");
        return 2;
    }
    // Drawn off the screen: the headless backend is enough, whatever the environment says.
    if (!PlatInitBackend(PLAT_BACKEND_HEADLESS)) return 2;
    int code = 1;
    VIEWERPACKS packs;
    BOARDMAP* board = nullptr;
    if (MakeScreen()) {
        // The ambient figures draw from the data set's packs beside the map.
        std::string name = MapFileName(args[0]);
        packs.Open();
        board = OpenBoard(name);
    }
    if (board) {
        if (!originGiven) board->GetViewOrigin(&ox, &oy);
        PLATRGB palette[256];
        MapPalette(board, palette);
        int w = VIEW_W, h = VIEW_H;
        std::vector<uint8_t> pixels;
        if (overview) {
            pixels = OverviewPixels(board, &w, &h);
        } else if (whole) {
            pixels = WholeBoard(board, frames, &w, &h);
        } else {
            DrawView(board, ox, oy, frames);
            pixels = BackdropPixels();
        }
        code = PlatWritePng8(args[1].c_str(), pixels.data(), w, h, w, palette) ? 0 : 1;
        if (code) fprintf(stderr, "board: cannot write %s\n", args[1].c_str());
    }
    delete board;
    packs.Close();
    FreeScreen();
    PlatShutdown();
    return code;
}

COMMANDREGISTRAR s_Board({"board", "MAP OUT.png [--origin X Y] [--frames N] [--whole] [--overview]",
                          "draws a map through the game's board into a PNG: the view from the "
                          "map's origin (or X Y) after N frames (1), or every view over the play "
                          "area pasted together, or the overview panel's picture of it",
                          RunBoard});

intptr_t ViewProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == PLAT_WM_DESTROY) PlatPostQuitMessage(0);
    if (message == PLAT_WM_QUERYNEWPALETTE && g_Screen) g_Screen->RestorePalette();
    return PlatDefWindowProc(message, wParam, lParam);
}

void WaitFrame() {
    uint64_t start = PlatTimeMs();
    while (PlatTimeMs() - start < 30)
        PlatPump();
}

bool Pressed(int vk) {
    return (PlatGetAsyncKeyState(vk) & 1) != 0;
}

// A pixel scroll follows one board axis at a time, as a walking figure's does: the pixels go
// along the axis and are handed over as the running total since the last whole square.
struct PIXELSCROLL {
    int axis = -1;
    int32_t dx = 0, dy = 0;
};

void ScrollAlong(BOARDMAP* board, PIXELSCROLL* p, int axis) {
    // Screen steps of PIXEL_STEP along x + 1, x - 1, y + 1 and y - 1 of the board.
    static const int32_t kStep[4][2] = {{2, 1}, {-2, -1}, {-2, 1}, {2, -1}};
    if (p->axis != axis && (p->dx || p->dy)) {
        int32_t ox, oy;
        board->GetViewOrigin(&ox, &oy);
        board->SetViewOrigin(ox, oy);
        board->RedrawTerrain(1);
        p->dx = p->dy = 0;
    }
    p->axis = axis;
    p->dx += kStep[axis][0] * PIXEL_STEP / 2;
    p->dy += kStep[axis][1] * PIXEL_STEP / 2;
    board->ScrollPixels(&p->dx, &p->dy);
}

void HandleKeys(BOARDMAP* board, PIXELSCROLL* pixels) {
    bool shift = (PlatGetAsyncKeyState(PLAT_VK_SHIFT) & 0x8000) != 0;
    const int keys[4] = {PLAT_VK_RIGHT, PLAT_VK_LEFT, PLAT_VK_DOWN, PLAT_VK_UP};
    for (int i = 0; i < 4; ++i) {
        if (!Pressed(keys[i])) continue;
        if (shift) {
            ScrollAlong(board, pixels, i);
            continue;
        }
        // A square scroll keeps the pixel scroll, so the running total stays as it is.
        switch (i) {
        case 0: board->ScrollRight(); break;
        case 1: board->ScrollLeft(); break;
        case 2: board->ScrollDown(); break;
        default: board->ScrollUp(); break;
        }
    }
}

struct VIEWOPTIONS {
    int walk = -1; // the walking character, or -1 for none
    int small = 0;
    int followers = 0;
    std::vector<int> seats; // the seated characters, seat by seat
    int speak = 0;          // the reaction seat 0 says when the view opens, or 0
    int out = -1;           // the seat whose player has left the game, or -1
    int effects = 0;        // seat 0 holds tools and lasting events of both groups
};

// Frames 30 ms apart: keys, the walking figure, the board's step, the screen; until Escape or
// the window closes. S brings up the seats' status page, P seat 0's player chooser.
void ViewFrames(BOARDMAP* board, BOARDWALK* walk, BOARDSEATS* seats, BOARDSPEECH* speech,
                KEYCONTROLLER* keys) {
    PIXELSCROLL pixels;
    const int watched[] = {PLAT_VK_ESCAPE, PLAT_VK_LEFT, PLAT_VK_RIGHT, PLAT_VK_UP,
                           PLAT_VK_DOWN,   PLAT_VK_TAB,  'S',           'P'};
    for (int vk : watched)
        PlatGetAsyncKeyState(vk);
    for (;;) {
        PLATMSG msg;
        while (PlatPeekMessage(&msg)) {
            if (!PlatGetMessage(&msg)) return;
            PlatDispatchMessage(&msg);
        }
        if (Pressed(PLAT_VK_ESCAPE)) return;
        bool tab = Pressed(PLAT_VK_TAB);
        // The status page and the player chooser take the keys while they are up.
        bool chooser = seats->count && !seats->panel && StepSeatChooser(speech, keys, Pressed('P'));
        if (chooser || StepBoardSeats(seats, keys, Pressed('S'))) {
            board->Update(0);
            g_Screen->Present();
            WaitFrame();
            continue;
        }
        // While the chooser runs the arrows move its cursor, not the view; polling the key set
        // takes the arrows' presses, so it is polled only then.
        if (walk->choosing || tab)
            keys->Poll();
        else
            HandleKeys(board, &pixels);
        StepBoardWalk(walk, board, keys, tab);
        board->Update(0);
        g_Screen->Present();
        WaitFrame();
    }
}

bool ParseViewOptions(const std::vector<std::string>& all, std::string* map, VIEWOPTIONS* o) {
    std::string walk, followers, seats, speak, out;
    std::vector<std::string> args = TakeOption(all, "--walk", &walk);
    args = TakeOption(args, "--speak", &speak);
    args = TakeOption(args, "--out", &out);
    args = TakeOption(args, "--followers", &followers);
    args = TakeOption(args, "--seats", &seats);
    for (size_t at = 0; at < seats.size();) {
        size_t comma = seats.find(',', at);
        if (comma == std::string::npos) comma = seats.size();
        o->seats.push_back(atoi(seats.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    o->small = TakeFlag(&args, "--small");
    o->effects = TakeFlag(&args, "--effects");
    if (!walk.empty()) o->walk = atoi(walk.c_str());
    if (!followers.empty()) o->followers = atoi(followers.c_str());
    if (!speak.empty()) o->speak = atoi(speak.c_str());
    if (!out.empty()) o->out = atoi(out.c_str());
    // Speaking and leaving the game need seated players.
    if ((o->speak || o->out >= 0 || o->effects) && o->seats.empty()) return false;
    if (o->out >= (int)o->seats.size() || args.size() != 1 || o->followers < 0 || o->followers > 8)
        return false;
    *map = args[0];
    return true;
}

int RunBoardView(const std::vector<std::string>& args) {
    std::string map;
    VIEWOPTIONS options;
    if (!ParseViewOptions(args, &map, &options)) {
        fprintf(stderr, "board-view: needs a map (a number or a file)\n");
        return 2;
    }
    if (!PlatInit()) return 2;
    uint32_t seed;
    SeedRandom(PlatGetSeed(&seed) ? seed : (uint32_t)PlatTimeMs());
    g_FullScreen = 0;
    if (!PlatCreateWindow("Pelmutto", ViewProc, 0)) return 1;
    int code = 1;
    VIEWERPACKS packs;
    BOARDMAP* board = nullptr;
    if (MakeScreen()) {
        // The map's own data directory decides where the packs come from.
        std::string name = MapFileName(map);
        packs.Open();
        board = OpenBoard(name);
    }
    BOARDWALK walk;
    BOARDSEATS seats;
    BOARDSPEECH speech;
    KEYCONTROLLER keys(0);
    if (board && (options.speak || options.effects) && !OpenBoardSpeech(&speech)) {
        delete board;
        board = nullptr;
    }
    if (board) {
        PALETTE palette;
        memcpy(palette.v, board->GetPalette(), sizeof palette.v);
        g_Screen->StorePalette(&palette);
        int32_t ox, oy;
        board->GetViewOrigin(&ox, &oy);
        DrawView(board, ox, oy, 0);
        if ((options.walk < 0 ||
             StartBoardWalk(&walk, board, options.walk, options.small, options.followers)) &&
            StartBoardSeats(&seats, board, options.seats, options.walk < 0)) {
            if (options.walk >= 0) board->ScatterItems(0);
            if (options.out >= 0) g_Players[options.out]->SetFlags(PF_OUT_OF_GAME);
            if (options.effects) GiveBoardSeatEffects();
            if (options.speak) SpeakBoardSeat(&keys, (uint32_t)options.speak);
            ViewFrames(board, &walk, &seats, &speech, &keys);
            code = 0;
        }
    }
    CloseBoardSpeech(&speech);
    EndBoardSeats(&seats);
    EndBoardWalk(&walk);
    delete board;
    packs.Close();
    FreeScreen();
    PlatDestroyWindow();
    PlatShutdown();
    return code;
}

COMMANDREGISTRAR s_BoardView(
    {"board-view",
     "MAP [--walk C [--small] [--followers N]] [--seats C,C,C,C [--speak R] [--out S] "
     "[--effects]]",
     "shows a map on the screen through the game's board: the arrows "
     "scroll a square, Shift and the arrows a few pixels, Escape quits; "
     "with --walk character C walks at random (Tab: the square chooser "
     "sends it); --seats puts the characters' players on the start "
     "squares, S shows their status page and P lets seat 0 choose another seat; --speak makes "
     "seat 0 say reaction R first (button 1 closes it), --out takes seat S out of the game; "
     "--effects puts two tools and lasting events of both groups on seat 0; "
     "headless with PELMUTTO_VIDEO=headless and a script",
     RunBoardView});
} // namespace board_commands
