// Speed of the board: a whole frame step (the terrain copied into the backdrop, then N animated
// figures advanced and drawn with the buildings in front of them redrawn), a full terrain
// repaint of a 50 x 40 map of one and two layers with a quarter of its squares built on, a
// one-square scroll each way and a (4, 2) pixel-scroll step. The maps are written by the data
// builder: 80 x 60 run-length diamond tiles, keyed overlays, run-length buildings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "bench/bench_screen.h"
#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/map_fixture.h"
#include "tools/map_writer.h"
#include "tools/pack_writer.h"

namespace board_bench {
using BYTES = std::vector<uint8_t>;

constexpr uint32_t MAP_W = 50, MAP_H = 40;
constexpr int32_t ORIGIN_X = 20, ORIGIN_Y = 10;
constexpr int TILES = 8, BUILDINGS = 6, FIGURE_ANIMS = 3;

const std::string& BenchDir() {
    static const std::string dir = [] {
        std::string d = "/tmp/pelmutto-bench-board";
        mkdir(d.c_str(), 0755);
        return d;
    }();
    return dir;
}

// A 32 x 48 keyed figure part: a rounded body with a transparent surround.
IMAGE8 FigurePart(uint8_t colour) {
    IMAGE8 im = FilledImage(32, 48, 255);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x) {
            int dx = 2 * x - 31, dy = y - 24;
            if (dx * dx * 9 + dy * dy * 4 < 48 * 48) im.pixels[(size_t)y * 32 + x] = colour;
        }
    return im;
}

MAPWELEMENTS Elements() {
    MAPWELEMENTS e;
    for (int n = 0; n < TILES; ++n)
        e.tiles.push_back(BuildImageEntry(DiamondImage((uint8_t)(10 + n)), IMAGE_ENTRY_RLE));
    for (int i = 0; i < 9; ++i)
        e.overlays.push_back(
            BuildImageEntry(FilledImage(8, 8, (uint8_t)(100 + i)), IMAGE_ENTRY_KEYED));
    for (int n = 0; n < BUILDINGS; ++n) {
        IMAGE8 b = FilledImage(80, 40 + 10 * n, (uint8_t)(150 + n));
        for (int y = 0; y < 20; ++y) // a roof: transparent corners
            for (int x = 0; x < 80; ++x)
                if (x < 20 - y || x > 59 + y) b.pixels[(size_t)y * 80 + x] = 255;
        e.buildings.push_back(BuildImageEntry(b, IMAGE_ENTRY_RLE));
    }
    e.palette.resize(768);
    for (size_t i = 0; i < e.palette.size(); ++i)
        e.palette[i] = (uint8_t)(i % 64);
    return e;
}

uint32_t s_Seed = 12345;
uint32_t Next() {
    s_Seed = s_Seed * 214013u + 2531011u;
    return (s_Seed >> 16) & 0x7FFF;
}

// The 50 x 40 map: tiles of every kind, a quarter of the squares built on (tall buildings and
// flat ones); with two layers, a raised block over the middle third carries the buildings there.
MAPWGRID Grid(uint32_t layers) {
    s_Seed = 777;
    MAPWGRID g;
    g.width = MAP_W;
    g.height = MAP_H;
    g.layers = layers;
    g.originX = ORIGIN_X;
    g.originY = ORIGIN_Y;
    g.cells.assign((size_t)MAP_W * MAP_H * layers, MAPWCELL{});
    for (uint32_t y = 0; y < MAP_H; ++y)
        for (uint32_t x = 0; x < MAP_W; ++x) {
            bool raised = layers > 1 && x >= MAP_W / 3 && x < 2 * MAP_W / 3;
            MAPWCELL& base = g.At(x, y, 0);
            base.tile = (uint16_t)(Next() % TILES);
            for (uint32_t l = 1; l < layers; ++l)
                g.At(x, y, l).tile = raised ? (uint16_t)(Next() % TILES) : (uint16_t)TILES;
            uint32_t top = raised ? layers - 1 : 0;
            base.topLayer = (uint8_t)top;
            if (Next() % 4 == 0) {
                MAPWCELL& c = g.At(x, y, top);
                c.flags = (Next() % 3) ? 7 : 5;
                c.objectCode = (uint16_t)(Next() % BUILDINGS);
            }
        }
    return g;
}

MAPWHEADER Header() {
    MAPWHEADER h;
    // The view's scroll bounds: room for a square's scroll each way from the origin.
    h.regions[0] = {0, 0, 0, MAP_W - 1, 15, 0};
    return h;
}

// The figures' animation packs: animation k has 4 frames of k + 2 parts (2..4) of 32 x 48.
void WriteFigurePacks() {
    std::vector<BYTES> images, anims;
    for (int i = 0; i < 4; ++i)
        images.push_back(BuildImageEntry(FigurePart((uint8_t)(200 + i)), IMAGE_ENTRY_KEYED));
    for (int k = 0; k < FIGURE_ANIMS; ++k) {
        ANIMWRITEENTRY a;
        a.frameCount = 4;
        for (int p = 0; p < k + 2; ++p)
            a.imageIds.push_back((uint32_t)p);
        for (uint16_t f = 0; f < 4; ++f)
            for (uint16_t p = 0; p < k + 2; ++p)
                a.records.push_back(
                    AnimPart(f, p, (int16_t)(24 + p * 10 - f), (int16_t)(-30 - p * 8)));
        anims.push_back(AnimWriteEntry(a));
    }
    WriteBytesFile(BenchDir() + "/figimages.dat", BuildPack(images, {}));
    WriteBytesFile(BenchDir() + "/figanims.dat", BuildPack(anims, {}));
}

// The headless backend, a screen, the backdrop, and the board of the given layer count.
class Board {
public:
    explicit Board(uint32_t layers) {
        WriteBytesFile(BenchDir() + "/map0000.dat",
                       BuildMapPack(Grid(layers), BYTES{}, Header(), {}));
        WriteBytesFile(BenchDir() + "/mapElem0000.dat", BuildMapElements(Elements()));
        OpenBenchScreen(BenchDir(), BenchDir() + "/home");
        g_Backdrop1->kind = PIC_OPAQUE;
        PACKFILE* pack = PackOpen("map0000.dat");
        board = new BOARDMAP(pack);
        PackClose(pack);
        board->SetViewOrigin(ORIGIN_X, ORIGIN_Y);
        board->RedrawTerrain(1);
    }
    ~Board() {
        for (MAPOBJ* o : figures) {
            board->GetDisplayList().Remove(o);
            delete o;
        }
        delete board;
        delete images;
        delete anims;
        CloseBenchScreen();
    }
    // n looping figures on squares spread over the view.
    void AddFigures(int n) {
        WriteFigurePacks();
        images = new RESPACK();
        anims = new RESPACK();
        images->Open("figimages.dat", 1 << 20, 0);
        anims->Open("figanims.dat", 65536, 0);
        s_Seed = 4242;
        for (int i = 0; i < n; ++i) {
            // Screen column d and row s of the square, counted from the origin.
            int32_t d = 1 + (int32_t)(Next() % 16), s = 2 + (int32_t)(Next() % 22);
            if ((s + d) & 1) ++s;
            int32_t x = ORIGIN_X + (s + d) / 2, y = ORIGIN_Y + (s - d) / 2;
            MAPOBJ* o = new MAPOBJ(anims, images, (uint32_t)(i % FIGURE_ANIMS), g_Backdrop1, 3);
            if (!o->IsActive()) missing++;
            o->Place((uint32_t)x, (uint32_t)y, 0, ORIGIN_X, ORIGIN_Y);
            o->ResetFrame((uint32_t)(i % 4));
            board->AddObject(o);
            figures.push_back(o);
        }
        board->SetViewOrigin(ORIGIN_X, ORIGIN_Y);
    }
    BOARDMAP* board = nullptr;
    RESPACK* images = nullptr;
    RESPACK* anims = nullptr;
    std::vector<MAPOBJ*> figures;
    int missing = 0; // figures whose animation did not load
};

// Pixels of the figures' colours (200..203) in the backdrop.
double FigurePixels() {
    PICTURE* locked = LockPicture(g_Backdrop1);
    if (!locked) return 0;
    double n = 0;
    for (int y = 0; y < g_Backdrop1->height; ++y)
        for (int x = 0; x < g_Backdrop1->width; ++x)
            n += locked->pixels[y * locked->width + x] >= 200;
    UnlockPicture(g_Backdrop1);
    MemFree(locked);
    return n;
}

void BM_BoardFrame(benchmark::State& state) {
    Board b(1);
    b.AddFigures((int)state.range(0));
    b.board->Update(0); // every picture loaded once
    if (b.missing) state.SkipWithError("a figure's animation did not load");
    state.counters["figurePixels"] = FigurePixels();
    for (auto _ : state)
        b.board->Update(0);
    state.counters["objects"] = (double)state.range(0);
}
BENCHMARK(BM_BoardFrame)->Arg(0)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

void BM_BoardRedrawTerrain(benchmark::State& state) {
    Board b((uint32_t)state.range(0));
    for (auto _ : state)
        b.board->RedrawTerrain(1);
    state.counters["layers"] = (double)state.range(0);
}
BENCHMARK(BM_BoardRedrawTerrain)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One square a step, alternating so that the view stays inside its bounds.
void BM_BoardScrollSquareVertical(benchmark::State& state) {
    Board b(1);
    bool down = true;
    for (auto _ : state) {
        if (!(down ? b.board->ScrollDown() : b.board->ScrollUp())) {
            state.SkipWithError("the view cannot scroll");
            break;
        }
        down = !down;
    }
}
BENCHMARK(BM_BoardScrollSquareVertical)->Unit(benchmark::kMicrosecond);

void BM_BoardScrollSquareHorizontal(benchmark::State& state) {
    Board b(1);
    bool right = true;
    for (auto _ : state) {
        if (!(right ? b.board->ScrollRight() : b.board->ScrollLeft())) {
            state.SkipWithError("the view cannot scroll");
            break;
        }
        right = !right;
    }
}
BENCHMARK(BM_BoardScrollSquareHorizontal)->Unit(benchmark::kMicrosecond);

// A (4, 2) pixel step as the game feeds it (the remainder plus the step), 50 steps one way and
// 50 back, so that the view crosses squares both ways and stays over the map.
void BM_BoardScrollPixels(benchmark::State& state) {
    Board b(1);
    int32_t dx = 0, dy = 0;
    int step = 0;
    for (auto _ : state) {
        int32_t sign = (step++ / 50) % 2 ? -1 : 1;
        dx += 4 * sign;
        dy += 2 * sign;
        b.board->ScrollPixels(&dx, &dy);
    }
}
BENCHMARK(BM_BoardScrollPixels)->Unit(benchmark::kMicrosecond);
} // namespace board_bench
