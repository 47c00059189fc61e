// Fuzz target of the board loader and painter. The input is a u32 little-endian length L, then L
// bytes of the map pack "map0000.dat", then the element pack (the rest); L is clamped to what
// follows it. The element pack is written under the name the map's own header asks for (element
// set N: "mapElemNNNN.dat" with N % 10000; set 0 when the header cannot be read), so that the
// board always finds it. The board is built, its view set to the grid's origin, its terrain
// painted, a figure stood on each start square as a new game does (a built board's start squares
// lie on its grid), and it runs a few frames, each one-square scroll, pixel scrolls and pictures
// stamped on squares, all on the headless backend. Beside libFuzzer's own mutations, one input
// in four gets a start square or the view origin rewritten with a value at or past the edge of
// what a map may hold: byte mutations of a large map seldom meet those few words.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_records.h"
#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/little_endian.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {
std::string s_Dir;
std::string s_ElementFile; // the element file written for the current input

void Remove(const std::string& name) {
    if (!name.empty()) remove((s_Dir + "/" + name).c_str());
}

void MakeDirs() {
    if (s_Dir.empty()) s_Dir = MakeFuzzFolder("board");
}

void WriteFile(const std::string& name, const uint8_t* data, size_t size) {
    FILE* f = fopen((s_Dir + "/" + name).c_str(), "wb");
    if (!f) abort();
    if (size) fwrite(data, 1, size, f);
    fclose(f);
}

// The element set named by the header member of the written map pack, or 0.
uint32_t HeaderElementSet() {
    uint32_t set = 0;
    PACKFILE* pack = PackOpen("map0000.dat");
    PACKSTREAM* s = pack ? PackStreamOpen(MAP_MEMBER_HEADER, pack) : nullptr;
    uint8_t word[4];
    if (s && PackStreamSeek(s, MAPHEADER_AT_ELEMENT_SET, 0) && PackStreamRead(s, word, 4) == 4)
        set = GetLE32(word);
    PackStreamClose(s);
    PackClose(pack);
    return set;
}

// A keyed 24 x 32 picture: an opaque frame around a transparent middle.
PICTURE* Marker() {
    PICTURE* p = CreatePicture(24, 32, 77);
    if (!p) return nullptr;
    p->kind = PIC_COLORKEY;
    PICTURE* locked = LockPicture(p);
    if (locked) {
        for (int y = 4; y < 28; ++y)
            for (int x = 4; x < 20; ++x)
                locked->pixels[y * locked->width + x] = PIC_TRANSPARENT;
        UnlockPicture(p);
        MemFree(locked);
    }
    return p;
}

// A figure on each seat's start square for a frame, seen from the view origin.
void StandOnStartSquares(BOARDMAP* board, PICTURE* marker) {
    uint32_t w = 0, h = 0;
    if (!board->GetSize(&w, &h)) return;
    int32_t ox, oy;
    board->GetViewOrigin(&ox, &oy);
    PICMAPOBJ* figures[SEAT_COUNT] = {};
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MAPPOINT start{};
        board->GetStartPoint(seat, &start);
        if (start.x >= w || start.y >= h) __builtin_trap();
        figures[seat] = new PICMAPOBJ(0, marker);
        figures[seat]->SetTarget(g_Backdrop1);
        figures[seat]->Place(start.x, start.y, 0, ox, oy);
        board->AddObject(figures[seat]);
    }
    board->Update(0);
    for (PICMAPOBJ* figure : figures) {
        board->RemoveObject(figure);
        delete figure;
    }
}

uint32_t ReadU32At(const uint8_t* data, size_t size, size_t at) {
    return at + 4 <= size ? GetLE32(data + at) : 0;
}

// The offset of member m inside the map pack at `map`, or 0 when the pack cannot hold it.
size_t MemberOffset(const uint8_t* map, size_t size, uint32_t m) {
    if (size < 2) return 0;
    int16_t count = (int16_t)GetLE16(map);
    size_t table = 2;
    if (count == 0 && size >= 2 + PACK_HEADER_SIZE) { // the header comes first
        count = (int16_t)GetLE16(map + 2 + PACK_HEADER_COUNT_AT);
        table = 2 + PACK_HEADER_SIZE;
    }
    if (count <= (int16_t)m) return 0;
    return ReadU32At(map, size, table + 4 * m);
}

// Rewrites one start square word or view origin word of the map pack with a value chosen by
// `seed` among those at and past the edges of the grid and of 32-bit numbers.
void PokeMapWord(uint8_t* data, size_t size, unsigned seed) {
    if (size < 4) return;
    size_t mapSize = GetLE32(data);
    if (mapSize > size - 4) mapSize = size - 4;
    uint8_t* map = data + 4;
    const size_t grid = MemberOffset(map, mapSize, MAP_MEMBER_GRID);
    const size_t header = MemberOffset(map, mapSize, MAP_MEMBER_HEADER);
    const uint32_t w = ReadU32At(map, mapSize, grid + GRIDHEADER_AT_WIDTH);
    const uint32_t h = ReadU32At(map, mapSize, grid + GRIDHEADER_AT_HEIGHT);
    // A seat's column or row, or the view origin's.
    const uint32_t which = (seed >> 2) % (2 * SEAT_COUNT + 2);
    const bool start = which < 2 * SEAT_COUNT;
    const size_t at =
        start ? header + MAPHEADER_AT_START + MAP_POINT_SIZE * (which / 2) + 4 * (which % 2)
              : grid + GRIDHEADER_AT_VIEW_X + 4 * (which % 2);
    const uint32_t side = which % 2 ? h : w;
    const uint32_t values[] = {side - 1,      side,        side + 32,   side + 33,   (uint32_t)-32,
                               (uint32_t)-33, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 5000};
    const uint32_t v = values[(seed >> 8) % (sizeof values / sizeof *values)];
    if ((start ? header : grid) == 0 || at + 4 > mapSize) return;
    SetLE32(map + at, v);
}

void Exercise(BOARDMAP* board) {
    int32_t ox, oy;
    board->GetViewOrigin(&ox, &oy);
    board->SetViewOrigin(ox, oy);
    board->ApplyPalette();
    board->RedrawTerrain(1);
    PICTURE* marker = Marker();
    StandOnStartSquares(board, marker);
    for (int frame = 0; frame < 3; ++frame)
        board->Update(0);
    board->ScrollUp();
    board->ScrollDown();
    board->ScrollLeft();
    board->ScrollRight();
    const int32_t steps[][2] = {{14, 6}, {-45, -23}, {83, -41}, {-1, 39}, {700, 500}};
    for (const auto& step : steps) {
        int32_t dx = step[0], dy = step[1];
        board->ScrollPixels(&dx, &dy);
    }
    board->Update(0);
    uint32_t w = 0, h = 0, layers = board->GetLayerCount();
    board->GetSize(&w, &h);
    const uint32_t squares[][3] = {
        {0, 0, 0},
        {w / 2, h / 2, 0},
        {w ? w - 1 : 0, h ? h - 1 : 0, layers ? layers - 1 : 0},
        {(uint32_t)ox + 10, (uint32_t)oy + 2, 0},
        {w, 0, 0},
    };
    for (const auto& s : squares)
        board->DrawPictureOnSquare(marker, s[0], s[1], s[2]);
    FreePicture(marker);
    board->Refresh(0);
    board->Update(0);
}
} // namespace

// libFuzzer's own mutation; absent when the target only replays files.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize)
    __attribute__((weak));

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    if (LLVMFuzzerMutate) size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 4 == 0) PokeMapWord(data, size, seed);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    static bool ready = PlatInitBackend(PLAT_BACKEND_HEADLESS) != 0;
    (void)ready;
    MakeDirs();
    PlatHeadlessReset();
    PlatSetDirs(s_Dir.c_str(), (s_Dir + "/home").c_str());

    size_t mapSize = GetLE32(data);
    if (mapSize > size - 4) mapSize = size - 4;
    WriteFile("map0000.dat", data + 4, mapSize);
    Remove(s_ElementFile);
    char element[32];
    snprintf(element, sizeof element, "mapElem%04u.dat", HeaderElementSet() % 10000);
    s_ElementFile = element;
    WriteFile(s_ElementFile, data + 4 + mapSize, size - 4 - mapSize);

    int surfaces = PlatSurfaceCount();
    g_FullScreen = 0;
    g_Screen = new SCREENOBJ();
    if (g_Screen->Init(0, 40, 0) != 1) abort();
    g_ScreenWidth = 640;
    g_ScreenHeight = 480;
    g_Backdrop1 = CreatePicture(640, 480, 0);
    g_Backdrop1->kind = PIC_OPAQUE;

    PACKFILE* pack = PackOpen("map0000.dat");
    BOARDMAP* board = new BOARDMAP(pack);
    PackClose(pack);
    Exercise(board);
    delete board;

    FreePicture(g_Backdrop1);
    g_Backdrop1 = nullptr;
    delete g_Screen;
    g_Screen = nullptr;
    // Every picture the board made is freed with it.
    if (PlatSurfaceCount() != surfaces) __builtin_trap();
    return 0;
}
