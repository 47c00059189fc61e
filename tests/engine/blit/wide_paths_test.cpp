// The wide keyed and run-length paths against a plain per-pixel copy: the same bytes for every
// pattern of transparency, row length, start address and clipping edge, and never a byte
// written outside what the copy covers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/blit/soft_blit.h"
#include "platform/pixel_rows.h"
#include "platform/surface.h"
#include "tests/engine/blit/blit_pictures.h"

namespace {
using BYTES = std::vector<uint8_t>;

// Transparency patterns: -1 none, 0 all, 1 every other pixel, N alternating runs of N pixels
// (opaque first), RANDOM about half at random, SPARSE one pixel in nine at random.
enum : int { PATTERN_RANDOM = -2, PATTERN_SPARSE = -3, PATTERN_NONE = -1, PATTERN_ALL = 0 };
const struct {
    const char* name;
    int runs;
} kPatterns[] = {
    {"all transparent", PATTERN_ALL},
    {"all opaque", PATTERN_NONE},
    {"alternating", 1},
    {"runs of 15", 15},
    {"runs of 16", 16},
    {"runs of 17", 17},
    {"runs of 31", 31},
    {"runs of 32", 32},
    {"runs of 33", 33},
    {"runs of 640", 640},
    {"random keys", PATTERN_RANDOM},
    {"sparse keys", PATTERN_SPARSE},
};

uint32_t s_seed = 99;
int Next(int n) {
    s_seed = s_seed * 214013u + 2531011u;
    return (int)((s_seed >> 16) & 0x7FFF) % n;
}

// `width` x `height` pixels of the pattern, every row shifted by 7 so that the runs start at
// every offset against the 16- and 32-byte blocks; opaque pixels hold 0..254.
BYTES Pixels(int runs, int width, int height) {
    BYTES px((size_t)width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int at = x + 7 * y;
            bool clear = runs == PATTERN_ALL || (runs > 0 && (at / runs) % 2 == 1) ||
                         (runs == PATTERN_RANDOM && Next(2) == 0) ||
                         (runs == PATTERN_SPARSE && Next(9) == 0);
            px[(size_t)y * width + x] = clear ? 255 : (uint8_t)Next(255);
        }
    return px;
}

typedef void (*ROWCOPY)(uint8_t* dst, const uint8_t* src, int n);
void Dispatched(uint8_t* dst, const uint8_t* src, int n) {
    PixelRowCopyKeyed(dst, src, n, 255, 255);
}

struct RowPath {
    const char* name;
    ROWCOPY copy;
};
// Every path this machine can run.
std::vector<RowPath> RowPaths() {
    std::vector<RowPath> paths = {{"dispatched", Dispatched}, {"words", PixelRowCopyKey255Words}};
#if defined(PIXEL_ROWS_SSE2)
    paths.push_back({"sse2", PixelRowCopyKey255Sse2});
#endif
#if defined(PIXEL_ROWS_AVX2)
    if (PixelRowsHaveAvx2()) paths.push_back({"avx2", PixelRowCopyKey255Avx2});
#endif
#if defined(PIXEL_ROWS_AVX512)
    if (PixelRowsHaveAvx512()) paths.push_back({"avx512", PixelRowCopyKey255Avx512});
#endif
    return paths;
}

TEST(KeyedRows, EveryPathCopiesWhatThePlainCopyCopies) {
    const int lengths[] = {1, 7, 15, 16, 17, 31, 32, 33, 63, 64, 65, 96, 127, 129, 200, 640};
    constexpr int GUARD = 40;
    for (const auto& pattern : kPatterns)
        for (int n : lengths) {
            BYTES src = Pixels(pattern.runs, n + 8, 1);
            for (int from = 0; from < 4; ++from)
                for (int to = 0; to < 4; ++to) {
                    BYTES want(GUARD + n + GUARD + 4);
                    for (size_t i = 0; i < want.size(); ++i)
                        want[i] = (uint8_t)(i * 13 + 1);
                    const BYTES before = want;
                    PixelRowCopyKeyedPlain(&want[GUARD + to], &src[from], n, 255, 255);
                    for (const RowPath& path : RowPaths()) {
                        BYTES got = before;
                        path.copy(&got[GUARD + to], &src[from], n);
                        ASSERT_EQ(got, want) << path.name << ", " << pattern.name << ", " << n
                                             << " pixels from +" << from << " to +" << to;
                    }
                }
        }
}

TEST(KeyedRows, OtherKeyRangesLeaveOutTheirWholeRange) {
    const BYTES src = {0, 9, 10, 11, 12, 13, 254, 255};
    BYTES dst(8, 1);
    PixelRowCopyKeyed(dst.data(), src.data(), 8, 10, 12);
    EXPECT_EQ(dst, (BYTES{0, 9, 1, 1, 1, 13, 254, 255}));
}

using blit_pictures::Memory;

// A picture drawn at (dx, dy) into a destination whose clip window is `window`.
struct Placement {
    const char* name;
    int dx, dy;
    PICCLIP window;
};
constexpr int SW = 661, SH = 6, DW = 640, DH = 10;
const Placement kPlacements[] = {
    {"inside an odd window", -9, 2, {3, 1, 637, 9}},
    {"cut at the left", -37, 1, {0, 0, DW, DH}},
    {"cut at the right", 21, 1, {0, 0, DW, DH}},
    {"cut at the top", -5, -3, {0, 0, DW, DH}},
    {"cut at the bottom", -11, 7, {0, 0, DW, DH}},
    {"cut on every side", -13, -2, {17, 1, 590, 5}},
    {"inside, narrow", 5, 2, {0, 0, DW, DH}},
};

// The per-pixel reference: each opaque source pixel whose place lies in the window, through
// `blend` (s * 256 + d) when there is one.
BYTES Reference(const BYTES& src, int width, const Placement& at, const BYTES& under,
                const uint8_t* blend) {
    BYTES want = under;
    const PICCLIP& w = at.window;
    for (int y = 0; y < SH; ++y)
        for (int x = 0; x < width; ++x) {
            int X = at.dx + x, Y = at.dy + y;
            uint8_t s = src[(size_t)y * width + x];
            if (s == 255 || X < w.x || X >= w.x + w.width || Y < w.y || Y >= w.y + w.height)
                continue;
            uint8_t& d = want[(size_t)Y * DW + X];
            d = blend ? blend[s * 256 + d] : s;
        }
    return want;
}

BYTES Under() {
    BYTES under((size_t)DW * DH);
    for (size_t i = 0; i < under.size(); ++i)
        under[i] = (uint8_t)(i * 5 + 3);
    return under;
}

TEST(KeyedRows, SoftBlitOfKeyedAndRunLengthPicturesMatchesThePerPixelCopy) {
    // Level 1 draws through a table that tells source and destination apart.
    std::vector<uint8_t> tables(2 * 65536);
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i] = (uint8_t)((i >> 8) * 3 + (i & 0xFF));
    SetBlitTables(nullptr, tables.data(), nullptr);
    const struct {
        const char* name;
        uint16_t kind, level;
    } kinds[] = {{"keyed", PIC_COLORKEY, 0},
                 {"run-length", PIC_RLE, 0},
                 {"run-length, translucent", PIC_RLE, 1}};
    for (const auto& pattern : kPatterns)
        for (int width : {SW, 64, 33}) {
            BYTES px = Pixels(pattern.runs, width, SH);
            BYTES rle = blit_pictures::RleOf(px, width, SH);
            for (const auto& kind : kinds)
                for (const Placement& at : kPlacements) {
                    BYTES got = Under();
                    PICTURE s = kind.kind == PIC_RLE ? Memory(&rle, width, SH, PIC_RLE)
                                                     : Memory(&px, width, SH, PIC_COLORKEY);
                    s.level = kind.level;
                    PICTURE d = Memory(&got, DW, DH, PIC_OPAQUE);
                    d.clip = at.window;
                    BLITRECT r = {0, 0, (int16_t)at.dx, (int16_t)at.dy, (int16_t)width, SH};
                    SoftBlit(&s, &d, &r);
                    BYTES want =
                        Reference(px, width, at, Under(), kind.level ? tables.data() : nullptr);
                    ASSERT_EQ(got, want) << kind.name << ", " << pattern.name << ", " << width
                                         << " wide, " << at.name;
                }
        }
    SetBlitTables(nullptr, nullptr, nullptr);
}

// Pixels into a surface row by row (its pitch is its own) and back out.
void Fill(PLATSURFACE* s, const BYTES& px, int width) {
    void* p;
    int pitch;
    ASSERT_EQ(PlatSurfaceLock(s, &p, &pitch), PLAT_VIDEO_OK);
    for (int y = 0; y < PlatSurfaceHeight(s); ++y)
        memcpy((uint8_t*)p + (size_t)y * pitch, &px[(size_t)y * width], (size_t)width);
    PlatSurfaceUnlock(s);
}
BYTES Read(PLATSURFACE* s) {
    int w = PlatSurfaceWidth(s), h = PlatSurfaceHeight(s);
    BYTES out((size_t)w * h);
    void* p;
    int pitch;
    if (PlatSurfaceLock(s, &p, &pitch) != PLAT_VIDEO_OK) return out;
    for (int y = 0; y < h; ++y)
        memcpy(&out[(size_t)y * w], (uint8_t*)p + (size_t)y * pitch, (size_t)w);
    PlatSurfaceUnlock(s);
    return out;
}

TEST(KeyedRows, PlatformBlitMatchesThePerPixelCopy) {
    // Source rectangles from odd columns, drawn at odd places, and one blit of a surface onto
    // itself that moves its pixels right (each row read whole before it is written).
    const struct {
        int left, top, right, bottom, x, y;
        bool self;
    } cases[] = {{0, 0, 640, 6, 0, 2, false},
                 {3, 1, 600, 6, 37, 0, false},
                 {1, 0, 18, 5, 601, 4, false},
                 {0, 0, 630, 6, 5, 0, true}};
    for (const auto& pattern : kPatterns)
        for (const auto& c : cases) {
            BYTES px = Pixels(pattern.runs, DW, DH);
            PLATSURFACE* src = PlatSurfaceCreate(DW, DH, 8);
            PLATSURFACE* dst = c.self ? src : PlatSurfaceCreate(DW, DH, 8);
            Fill(src, px, DW);
            BYTES under = c.self ? px : Under();
            if (!c.self) Fill(dst, under, DW);
            PlatSurfaceSetColorKey(src, 255, 255);
            PLATRECT r = {c.left, c.top, c.right, c.bottom};
            ASSERT_EQ(PlatSurfaceBlit(dst, c.x, c.y, src, &r, 1), PLAT_VIDEO_OK);
            BYTES want = under;
            for (int y = c.top; y < c.bottom; ++y)
                for (int x = c.left; x < c.right; ++x) {
                    uint8_t s = px[(size_t)y * DW + x];
                    if (s != 255) want[(size_t)(c.y + y - c.top) * DW + c.x + x - c.left] = s;
                }
            EXPECT_EQ(Read(dst), want) << pattern.name << ", from " << c.left << "," << c.top
                                       << (c.self ? ", onto itself" : "");
            if (!c.self) PlatSurfaceRelease(dst);
            PlatSurfaceRelease(src);
        }
}
} // namespace
