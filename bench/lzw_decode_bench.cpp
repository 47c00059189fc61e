// LZW decoding of a picture-sized entry and a text-like entry, in bytes of output per second,
// beside zlib's inflate of the same bytes and a plain memcpy.
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

#include "engine/lzw_decoder.h"
#include "tools/lzw_encoder.h"

namespace lzw_decode_bench {
using BYTES = std::vector<uint8_t>;

// A fixed start value makes the sample bytes the same in every process. Both samples draw from
// this one sequence.
uint32_t s_Seed = 12345;
// Steps the seed with unsigned 32-bit wraparound and returns 15 of its upper bits, 0 to 32767. The
// first call gives 7584.
uint32_t Next() {
    s_Seed = s_Seed * 214013u + 2531011u;
    return (s_Seed >> 16) & 0x7FFF;
}

// A 640x480 8-bit picture: a sky gradient, hills, blocks of buildings with windows, some
// dithered shading, the kind of picture the game's packs hold.
BYTES Picture() {
    BYTES p(640 * 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            uint8_t c = (uint8_t)(16 + y / 16);
            // The hill line swings between rows 260 and 340.
            int hill = 300 + (int)(40 * __builtin_sin(x / 50.0));
            // The (x + y) & 1 term alternates two neighbouring values like a checkerboard, so flat
            // runs stay short.
            if (y > hill) c = (uint8_t)(96 + ((x + y) & 1) + (y - hill) / 24);
            int bx = x % 80, by = y - 200;
            // One block per 80 columns, in columns 11 to 69 of each and rows 201 to 319. It is
            // drawn after the hills and so covers them.
            if (by > 0 && by < 120 && bx > 10 && bx < 70) {
                c = (uint8_t)(160 + x / 80);
                if ((bx / 8) % 2 && (by / 10) % 2) c = 250;
            }
            // Raises about one pixel in 64 by one, which breaks up repeats. The highest value,
            // 250, becomes 251, so the byte cannot wrap.
            if (Next() % 64 == 0) c = (uint8_t)(c + 1);
            p[(size_t)y * 640 + x] = c;
        }
    }
    return p;
}

// About 256 KB of text lines from a small vocabulary, like the game's text banks.
BYTES Text() {
    static const char* words[] = {"the",  "player", "buys",  "lot",    "bank", "rent", "tool",
                                  "shop", "event",  "day",   "month",  "pays", "cash", "money",
                                  "road", "square", "to",    "of",     "and",  "a",    "build",
                                  "sell", "house",  "hotel", "points", "card", "turn", "dice"};
    std::string s;
    // The size is tested only between lines, so the text ends on a whole line, a little over 256
    // KB.
    while (s.size() < 256 * 1024) {
        int n = 4 + (int)(Next() % 9);
        for (int i = 0; i < n; ++i) {
            s += words[Next() % (sizeof words / sizeof *words)];
            s += i + 1 < n ? ' ' : '\n';
        }
        if (Next() % 5 == 0) s += std::to_string(Next() % 10000) + " Kelvar\n";
    }
    return BYTES(s.begin(), s.end());
}

// Builds both samples on the first call, picture first. Swapping them would change the bytes of
// both, as the text continues the random sequence where the picture stopped.
const BYTES& Data(int which) {
    static BYTES picture = Picture(), text = Text();
    return which == 0 ? picture : text;
}

// Throughput counts the unpacked size, not the stored one, so the decoders and the plain copy
// compare directly.
void SetLabel(benchmark::State& state, size_t stored, size_t size) {
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)size);
    state.SetLabel(std::string(state.range(0) == 0 ? "picture" : "text") + ", stored " +
                   std::to_string(stored) + " of " + std::to_string(size));
}

void BM_LzwDecode(benchmark::State& state) {
    const BYTES& data = Data((int)state.range(0));
    // Encoding and table creation stay outside the loop; each pass decodes with the same tables.
    BYTES codes = LzwEncode(data.data(), data.size());
    BYTES out(data.size());
    LZWTABLES* tables = LzwTablesCreate();
    for (auto _ : state) {
        int ok = LzwDecode(tables, codes.data(), (uint32_t)codes.size(), out.data(),
                           (uint32_t)out.size());
        benchmark::DoNotOptimize(ok);
        benchmark::ClobberMemory();
    }
    LzwTablesFree(tables);
    // Every pass writes the same buffer, so one comparison after the loop checks the last output
    // without being timed.
    if (out != data) state.SkipWithError("decoded bytes differ");
    SetLabel(state, codes.size(), data.size());
}

void BM_ZlibInflate(benchmark::State& state) {
    const BYTES& data = Data((int)state.range(0));
    // Goes in as the worst-case capacity and comes back from compress2 as the real length. The
    // vector keeps its larger size, so later code uses packedSize.
    uLongf packedSize = compressBound((uLong)data.size());
    BYTES packed(packedSize);
    compress2(packed.data(), &packedSize, data.data(), (uLong)data.size(), Z_DEFAULT_COMPRESSION);
    BYTES out(data.size());
    for (auto _ : state) {
        // Set again on each pass because uncompress reads it as capacity and overwrites it with
        // the length produced.
        uLongf outSize = (uLongf)out.size();
        int r = uncompress(out.data(), &outSize, packed.data(), packedSize);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    if (out != data) state.SkipWithError("inflated bytes differ");
    SetLabel(state, packedSize, data.size());
}

void BM_Memcpy(benchmark::State& state) {
    const BYTES& data = Data((int)state.range(0));
    BYTES out(data.size());
    for (auto _ : state) {
        memcpy(out.data(), data.data(), data.size());
        benchmark::ClobberMemory();
    }
    // Nothing is packed here, so stored and full size are equal.
    SetLabel(state, data.size(), data.size());
}

// Argument 0 selects the picture and 1 the text, in all three benchmarks.
BENCHMARK(BM_LzwDecode)->Arg(0)->Arg(1);
BENCHMARK(BM_ZlibInflate)->Arg(0)->Arg(1);
BENCHMARK(BM_Memcpy)->Arg(0)->Arg(1);
} // namespace lzw_decode_bench
