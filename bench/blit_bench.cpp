// Speed of the software blitter side by side with memcpy of the same bytes and with SDL2's own
// SDL_BlitSurface on 8-bit surfaces (colour key 255, RLE acceleration on): opaque and keyed
// full-screen copies (the opaque one also in the game's own surface layout, with its pitch; each
// keyed row path alone), run-length sprites, blended sprites and a whole frame of 40 sprites.
// The idle cost of the whole program is bench/idle_cpu.sh.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/blit/rle_sprite.h"
#include "engine/blit/soft_blit.h"
#include "engine/memory.h"
#include "platform/pixel_rows.h"
#include "platform/surface.h"
#include "tools/image_writer.h"

namespace blit_bench {
using BYTES = std::vector<uint8_t>;
constexpr int W = 640, H = 480;

uint32_t s_seed = 12345;
uint32_t Next() {
    s_seed = s_seed * 214013u + 2531011u;
    return (s_seed >> 16) & 0x7FFF;
}

enum Pattern { PATTERN_SOLID, PATTERN_RANDOM, PATTERN_LONG_RUNS, PATTERN_SHORT_RUNS };

// Pixels with transparency: none, about half at random, runs of 64, or runs of 1-2.
BYTES MakePixels(int width, int height, Pattern pattern) {
    BYTES px((size_t)width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t v = (uint8_t)(1 + (x + y) % 200);
            bool clear = false;
            if (pattern == PATTERN_RANDOM) clear = Next() & 1;
            if (pattern == PATTERN_LONG_RUNS) clear = ((x + y * 7) / 64) & 1;
            if (pattern == PATTERN_SHORT_RUNS) clear = ((x + y) % 3) == 0;
            px[(size_t)y * width + x] = clear ? 255 : v;
        }
    return px;
}

PICTURE Memory(uint8_t* pixels, int width, int height, uint16_t kind) {
    PICTURE p = {};
    p.width = (int16_t)width;
    p.height = (int16_t)height;
    p.pixels = pixels;
    p.clip = {0, 0, (int16_t)width, (int16_t)height};
    p.kind = kind;
    return p;
}

// An 8-bit SDL surface holding the pixels, with the key 255 and RLE when asked.
SDL_Surface* SdlSurface(const BYTES& px, int width, int height, bool keyed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    for (int y = 0; y < height; ++y)
        memcpy((uint8_t*)s->pixels + (size_t)y * s->pitch, px.data() + (size_t)y * width,
               (size_t)width);
    if (keyed) {
        SDL_SetColorKey(s, SDL_TRUE, 255);
        SDL_SetSurfaceRLE(s, 1);
    }
    return s;
}

struct Screen {
    BYTES pixels = BYTES((size_t)W * H, 0);
    PICTURE pic = Memory(pixels.data(), W, H, PIC_OPAQUE);
};

// --- full-screen copies ---

void BM_Memcpy_FullScreen(benchmark::State& state) {
    BYTES src((size_t)W * H, 7), dst((size_t)W * H);
    for (auto _ : state) {
        memcpy(dst.data(), src.data(), dst.size());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * W * H);
}
BENCHMARK(BM_Memcpy_FullScreen);

void BM_SoftBlit_FullScreenOpaque(benchmark::State& state) {
    BYTES src = MakePixels(W, H, PATTERN_SOLID);
    Screen screen;
    PICTURE s = Memory(src.data(), W, H, PIC_OPAQUE);
    BLITRECT r = {0, 0, 0, 0, W, H};
    for (auto _ : state) {
        SoftBlit(&s, &screen.pic, &r);
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * W * H);
}
BENCHMARK(BM_SoftBlit_FullScreenOpaque);

void BM_Sdl_FullScreenOpaque(benchmark::State& state) {
    BYTES src = MakePixels(W, H, PATTERN_SOLID);
    SDL_Surface* s = SdlSurface(src, W, H, false);
    SDL_Surface* d = SdlSurface(BYTES((size_t)W * H), W, H, false);
    for (auto _ : state)
        SDL_BlitSurface(s, nullptr, d, nullptr);
    state.SetBytesProcessed((int64_t)state.iterations() * W * H);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
}
BENCHMARK(BM_Sdl_FullScreenOpaque);

void BM_SoftBlit_FullScreenKeyed(benchmark::State& state) {
    BYTES src = MakePixels(W, H, (Pattern)state.range(0));
    Screen screen;
    PICTURE s = Memory(src.data(), W, H, PIC_COLORKEY);
    BLITRECT r = {0, 0, 0, 0, W, H};
    for (auto _ : state) {
        SoftBlit(&s, &screen.pic, &r);
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * W * H);
}
BENCHMARK(BM_SoftBlit_FullScreenKeyed)->Arg(PATTERN_RANDOM)->Arg(PATTERN_LONG_RUNS);

void BM_Sdl_FullScreenKeyed(benchmark::State& state) {
    BYTES src = MakePixels(W, H, (Pattern)state.range(0));
    SDL_Surface* s = SdlSurface(src, W, H, true);
    SDL_Surface* d = SdlSurface(BYTES((size_t)W * H), W, H, false);
    for (auto _ : state)
        SDL_BlitSurface(s, nullptr, d, nullptr);
    state.SetBytesProcessed((int64_t)state.iterations() * W * H);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
}
BENCHMARK(BM_Sdl_FullScreenKeyed)->Arg(PATTERN_RANDOM)->Arg(PATTERN_LONG_RUNS);

// The platform's surface blit, which draws every surface picture of the game.
void BM_PlatformBlit_FullScreen(benchmark::State& state) {
    bool keyed = state.range(0) != PATTERN_SOLID;
    BYTES px = MakePixels(W, H, (Pattern)state.range(0));
    PLATSURFACE* s = PlatSurfaceCreate(W, H, 8);
    PLATSURFACE* d = PlatSurfaceCreate(W, H, 8);
    void* pixels;
    int pitch;
    PlatSurfaceLock(s, &pixels, &pitch);
    for (int y = 0; y < H; ++y)
        memcpy((uint8_t*)pixels + (size_t)y * pitch, px.data() + (size_t)y * W, W);
    PlatSurfaceUnlock(s);
    PlatSurfaceSetColorKey(s, 255, 255);
    for (auto _ : state)
        PlatSurfaceBlit(d, 0, 0, s, nullptr, keyed);
    state.SetBytesProcessed((int64_t)state.iterations() * W * H);
    PlatSurfaceRelease(s);
    PlatSurfaceRelease(d);
}
BENCHMARK(BM_PlatformBlit_FullScreen)
    ->Arg(PATTERN_SOLID)
    ->Arg(PATTERN_RANDOM)
    ->Arg(PATTERN_LONG_RUNS);

// The opaque copy in the game's own layout: a full-screen picture's backup, from the game's
// allocator, restored into the picture's locked surface, whose rows lie the surface's pitch
// apart (the picture's width as the lock hands it out), as restoring a lost picture does.
// range(0) is bytes added to the pitch: 0 is the game's (rows back to back), 16 makes each row
// a copy of its own.
void BM_SoftBlit_SurfaceLayout(benchmark::State& state) {
    PlatHeadlessSetPitchPadding((int)state.range(0));
    PLATSURFACE* surface = PlatSurfaceCreate(W, H, 8);
    PlatHeadlessSetPitchPadding(0);
    uint8_t* backup = (uint8_t*)MemAlloc((size_t)W * H);
    memset(backup, 7, (size_t)W * H);
    void* pixels = nullptr;
    int pitch = 0;
    PlatSurfaceLock(surface, &pixels, &pitch);
    PICTURE from = Memory(backup, W, H, PIC_OPAQUE);
    PICTURE to = Memory((uint8_t*)pixels, pitch, H, PIC_OPAQUE);
    to.clip.width = W;
    BLITRECT r = {0, 0, 0, 0, W, H};
    for (auto _ : state) {
        SoftBlit(&from, &to, &r);
        benchmark::DoNotOptimize(pixels);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * W * H);
    PlatSurfaceUnlock(surface);
    PlatSurfaceRelease(surface);
    MemFree(backup);
}
BENCHMARK(BM_SoftBlit_SurfaceLayout)->ArgName("padding")->Arg(0)->Arg(16);

typedef void (*ROWCOPY)(uint8_t*, const uint8_t*, int);
void PlainRow(uint8_t* d, const uint8_t* s, int n) {
    PixelRowCopyKeyedPlain(d, s, n, 255, 255);
}

// The keyed row path numbered `path` (0 per pixel, 1 words, 2 SSE2, 3 AVX2, 4 AVX-512), or
// null where the machine has no such path.
ROWCOPY KeyedRowPath(int64_t path) {
    switch (path) {
    case 0: return PlainRow;
    case 1: return PixelRowCopyKey255Words;
#if defined(PIXEL_ROWS_SSE2)
    case 2: return PixelRowCopyKey255Sse2;
#endif
#if defined(PIXEL_ROWS_AVX2)
    case 3: return PixelRowsHaveAvx2() ? PixelRowCopyKey255Avx2 : nullptr;
#endif
#if defined(PIXEL_ROWS_AVX512)
    case 4: return PixelRowsHaveAvx512() ? PixelRowCopyKey255Avx512 : nullptr;
#endif
    default: return nullptr;
    }
}

// The keyed row paths one by one on the same screen: range(0) the path, range(1) the pattern.
void BM_KeyedRowPath(benchmark::State& state) {
    ROWCOPY copy = KeyedRowPath(state.range(0));
    if (!copy) {
        state.SkipWithError("this machine has no such path");
        return;
    }
    BYTES src = MakePixels(W, H, (Pattern)state.range(1));
    Screen screen;
    for (auto _ : state) {
        for (int y = 0; y < H; ++y)
            copy(screen.pixels.data() + (size_t)y * W, src.data() + (size_t)y * W, W);
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * W * H);
}
BENCHMARK(BM_KeyedRowPath)->ArgsProduct({{0, 1, 2, 3, 4}, {PATTERN_RANDOM, PATTERN_LONG_RUNS}});

// One keyed row of range(1) pixels at a time, 480 rows a pass, by path range(0): the widths
// whose end is not a whole step of 64 (65, 100, 130 and the mini-games' wipe tile, 172) beside
// whole steps, so that a wide path slower than a narrower one at some width shows in one run.
void BM_KeyedRowWidth(benchmark::State& state) {
    ROWCOPY copy = KeyedRowPath(state.range(0));
    if (!copy) {
        state.SkipWithError("this machine has no such path");
        return;
    }
    const int width = (int)state.range(1);
    BYTES src = MakePixels(width, H, PATTERN_RANDOM), dst((size_t)width * H, 0);
    for (auto _ : state) {
        for (int y = 0; y < H; ++y)
            copy(dst.data() + (size_t)y * width, src.data() + (size_t)y * width, width);
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["time_per_row"] = benchmark::Counter(
        (double)state.iterations() * H, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyedRowWidth)
    ->ArgNames({"path", "width"})
    ->ArgsProduct({{1, 2, 3, 4}, {16, 31, 64, 65, 100, 128, 130, 172, 640}});

// --- run-length sprites: 128 x 128, drawn 20 times a pass at spread places ---

constexpr int SW = 128, SH = 128, DRAWS = 20;

struct Sprite {
    BYTES pixels, rle;
    PICTURE pic;
    explicit Sprite(Pattern pattern) {
        pixels = MakePixels(SW, SH, pattern);
        IMAGE8 image;
        image.width = SW;
        image.height = SH;
        image.pixels = pixels;
        rle = BuildRleData(image);
        pic = Memory(rle.data(), SW, SH, PIC_RLE);
    }
};

int16_t PlaceX(int i, bool clipped) {
    return (int16_t)(clipped ? (i % 2 ? -40 : W - 80) : (i * 61) % (W - SW));
}
int16_t PlaceY(int i, bool clipped) {
    return (int16_t)(clipped ? (i % 3 ? -50 : H - 70) : (i * 37) % (H - SH));
}

// range(0): pattern; range(1): 1 = clipped at the screen's edges; range(2): blend level.
void BM_Rle_Sprites(benchmark::State& state) {
    Sprite sprite((Pattern)state.range(0));
    sprite.pic.level = (uint16_t)state.range(2);
    std::vector<uint8_t> tables(2 * 65536);
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i] = (uint8_t)(i * 7 >> 8);
    SetBlitTables(nullptr, tables.data(), nullptr);
    Screen screen;
    bool clipped = state.range(1) != 0;
    for (auto _ : state) {
        for (int i = 0; i < DRAWS; ++i) {
            BLITRECT r = {0, 0, PlaceX(i, clipped), PlaceY(i, clipped), SW, SH};
            SoftBlit(&sprite.pic, &screen.pic, &r);
        }
        benchmark::DoNotOptimize(screen.pixels.data());
    }
    SetBlitTables(nullptr, nullptr, nullptr);
    state.SetBytesProcessed((int64_t)state.iterations() * DRAWS * SW * SH);
}
BENCHMARK(BM_Rle_Sprites)
    ->Args({PATTERN_LONG_RUNS, 0, 0})
    ->Args({PATTERN_SHORT_RUNS, 0, 0})
    ->Args({PATTERN_LONG_RUNS, 1, 0})
    ->Args({PATTERN_LONG_RUNS, 0, 1})
    ->Args({PATTERN_SHORT_RUNS, 0, 2});

void BM_Sdl_Sprites(benchmark::State& state) {
    BYTES px = MakePixels(SW, SH, (Pattern)state.range(0));
    SDL_Surface* s = SdlSurface(px, SW, SH, true);
    SDL_Surface* d = SdlSurface(BYTES((size_t)W * H), W, H, false);
    bool clipped = state.range(1) != 0;
    for (auto _ : state) {
        for (int i = 0; i < DRAWS; ++i) {
            SDL_Rect at = {PlaceX(i, clipped), PlaceY(i, clipped), SW, SH};
            SDL_BlitSurface(s, nullptr, d, &at);
        }
    }
    state.SetBytesProcessed((int64_t)state.iterations() * DRAWS * SW * SH);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
}
BENCHMARK(BM_Sdl_Sprites)
    ->Args({PATTERN_LONG_RUNS, 0, 0})
    ->Args({PATTERN_SHORT_RUNS, 0, 0})
    ->Args({PATTERN_LONG_RUNS, 1, 0});

void BM_Memcpy_Sprites(benchmark::State& state) {
    BYTES src((size_t)SW * SH, 3), dst((size_t)W * H);
    for (auto _ : state) {
        for (int i = 0; i < DRAWS; ++i)
            for (int y = 0; y < SH; ++y)
                memcpy(dst.data() + (size_t)(PlaceY(i, false) + y) * W + PlaceX(i, false),
                       src.data() + (size_t)y * SW, SW);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed((int64_t)state.iterations() * DRAWS * SW * SH);
}
BENCHMARK(BM_Memcpy_Sprites);

// --- a whole frame: a full-screen background and 40 sprites of 64 x 96 ---

constexpr int FW = 64, FH = 96, FRAME_SPRITES = 40;

void BM_Frame_SoftBlit(benchmark::State& state) {
    BYTES background = MakePixels(W, H, PATTERN_SOLID);
    PICTURE bg = Memory(background.data(), W, H, PIC_OPAQUE);
    IMAGE8 image;
    image.width = FW;
    image.height = FH;
    image.pixels = MakePixels(FW, FH, PATTERN_LONG_RUNS);
    BYTES rle = BuildRleData(image);
    PICTURE sprite = Memory(rle.data(), FW, FH, PIC_RLE);
    Screen screen;
    BLITRECT all = {0, 0, 0, 0, W, H};
    for (auto _ : state) {
        SoftBlit(&bg, &screen.pic, &all);
        for (int i = 0; i < FRAME_SPRITES; ++i) {
            BLITRECT r = {0, 0, (int16_t)((i * 97) % W - 20), (int16_t)((i * 53) % H - 30), FW, FH};
            SoftBlit(&sprite, &screen.pic, &r);
        }
        benchmark::DoNotOptimize(screen.pixels.data());
    }
}
BENCHMARK(BM_Frame_SoftBlit);

void BM_Frame_Sdl(benchmark::State& state) {
    SDL_Surface* bg = SdlSurface(MakePixels(W, H, PATTERN_SOLID), W, H, false);
    SDL_Surface* sprite = SdlSurface(MakePixels(FW, FH, PATTERN_LONG_RUNS), FW, FH, true);
    SDL_Surface* d = SdlSurface(BYTES((size_t)W * H), W, H, false);
    for (auto _ : state) {
        SDL_BlitSurface(bg, nullptr, d, nullptr);
        for (int i = 0; i < FRAME_SPRITES; ++i) {
            SDL_Rect at = {(i * 97) % W - 20, (i * 53) % H - 30, FW, FH};
            SDL_BlitSurface(sprite, nullptr, d, &at);
        }
    }
    SDL_FreeSurface(bg);
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(d);
}
BENCHMARK(BM_Frame_Sdl);

void BM_Frame_Memcpy(benchmark::State& state) {
    BYTES bg((size_t)W * H, 1), spr((size_t)FW * FH, 2), dst((size_t)W * H);
    for (auto _ : state) {
        memcpy(dst.data(), bg.data(), dst.size());
        for (int i = 0; i < FRAME_SPRITES; ++i) {
            int x = (i * 97) % (W - FW), y = (i * 53) % (H - FH);
            for (int row = 0; row < FH; ++row)
                memcpy(dst.data() + (size_t)(y + row) * W + x, spr.data() + (size_t)row * FW, FW);
        }
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_Frame_Memcpy);
} // namespace blit_bench
