// A frame's worth of animation sequences (40 sprites of 5 run-length parts each built into a
// 640x480 picture), and one frame of the logo movie decoded and stretched to the 640x480 screen.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "engine/anim_seq.h"
#include "engine/avi_movie.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tools/anim_writer.h"
#include "tools/image_writer.h"
#include "tools/pack_writer.h"
#include "tools/sample_logo_movie.h"

namespace anim_movie_bench {
// Puts the headless backend into a fresh state before any picture, file or sound is made. It only
// names the folder: the callers create it, together with its home subfolder, through mkdir -p.
std::string BenchDir() {
    std::string dir = "/tmp/pelmutto-bench-anim";
    PlatInitBackend(PLAT_BACKEND_HEADLESS);
    PlatHeadlessReset();
    PlatSetDirs(dir.c_str(), (dir + "/home").c_str());
    return dir;
}

// A 40 x 40 sprite: a disc with a transparent surround, so its rows have runs of both kinds.
std::vector<uint8_t> SpriteEntry(int i) {
    IMAGE8 im;
    im.width = im.height = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The limit 380 gives a radius of about 19.5, so the disc fills columns 1 to 39 and
            // leaves column 0 clear. The colours stay between 20 and 56 for sprites 0 to 4, so a
            // disc pixel cannot take the transparent value 255.
            int dx = x - 20, dy = y - 20;
            im.pixels.push_back(dx * dx + dy * dy < 380 ? (uint8_t)(20 + i * 8 + (x + y) % 5)
                                                        : 255);
        }
    return BuildImageEntry(im, IMAGE_ENTRY_RLE, true, -20, -20);
}

void BM_FortySpritesOfFiveParts(benchmark::State& state) {
    std::string dir = BenchDir();
    system(("mkdir -p '" + dir + "/home'").c_str());
    std::vector<std::vector<uint8_t>> images;
    for (int i = 0; i < 5; ++i)
        images.push_back(SpriteEntry(i));
    ANIMWRITEENTRY e;
    e.frameCount = 4;
    e.imageIds = {0, 1, 2, 3, 4};
    // One record for each part of each frame, 20 in all. Part 4 of frame 3 lies at x = 4 * 14 - 28
    // = 28 and y = 3 * 2 - 4 * 6 = -18, so the parts form a slanting row that moves 2 pixels a
    // frame.
    for (uint16_t f = 0; f < 4; ++f)
        for (uint16_t p = 0; p < 5; ++p)
            e.records.push_back(AnimPart(f, p, (int16_t)(p * 14 - 28), (int16_t)(f * 2 - p * 6)));
    WriteBytesFile(dir + "/images.dat", BuildPack(images, {}));
    WriteBytesFile(dir + "/anim.dat", BuildPack({AnimWriteEntry(e)}, {}));
    RESPACK anims, bank;
    anims.Open("anim.dat", 65536, 0);
    bank.Open("images.dat", 1 << 20, 0);
    PICTURE* target = CreatePicture(640, 480, 0);
    std::vector<ANIMSEQ*> sprites;
    for (int i = 0; i < 40; ++i) {
        ANIMSEQ* s = new ANIMSEQ(&anims, &bank, 0, target, 0);
        // Eight columns by five rows: sprite 39 stands at x = 20 + 7 * 80 = 580, y = 40 + 4 * 95 =
        // 420.
        s->SetPosition(20 + (i % 8) * 80, 40 + (i / 8) * 95);
        sprites.push_back(s);
    }
    for (auto _ : state) {
        for (ANIMSEQ* s : sprites) {
            s->Advance();
            benchmark::DoNotOptimize(s->BuildFrame(1));
        }
    }
    // A pass builds 40 sprites, and kIsRate divides the total by the elapsed time.
    state.counters["sprites/s"] =
        benchmark::Counter(40.0 * (double)state.iterations(), benchmark::Counter::kIsRate);
    // The sprites were given pointers to the target and the packs, so they go first; the packs are
    // locals and last until the function returns.
    for (ANIMSEQ* s : sprites)
        delete s;
    FreePicture(target);
}
BENCHMARK(BM_FortySpritesOfFiveParts)->Unit(benchmark::kMicrosecond);

// Gives the benchmark the frame number, which the timer owns in a playing movie.
class BenchMovie : public AVIMOVIE {
public:
    using AVIMOVIE::AVIMOVIE;
    void Show(int32_t frame) { m_Frame = frame; }
};

void BM_LogoFrameDecodedAndStretched(benchmark::State& state) {
    std::string dir = BenchDir();
    system(("mkdir -p '" + dir + "/home'").c_str());
    // The movie file must be written before the movie object below is constructed from its name.
    WriteBytesFile(dir + "/svlogo.avi", AviWriteMovie(SampleLogoMovie()));
    PlatAudioOpen();
    BenchMovie movie("svlogo.avi", 0);
    PLATSURFACE* screen = PlatSurfaceCreate(640, 480, 16);
    // IsOpen is tested first, so Start runs only on a movie that opened.
    if (!movie.IsOpen() || !movie.Start() || !screen) {
        state.SkipWithError("the sample movie does not play");
        return;
    }
    const PLATRECT whole = {0, 0, 640, 480};
    int32_t frame = 0;
    for (auto _ : state) {
        movie.Show(frame);
        // The remainder wraps after the last frame: a movie of 3 frames runs 0, 1, 2, 0.
        frame = (frame + 1) % movie.GetFrameCount(); // a new frame every time
        benchmark::DoNotOptimize(movie.DrawStretched(&whole, screen));
    }
    movie.Stop();
    PlatSurfaceRelease(screen);
}
BENCHMARK(BM_LogoFrameDecodedAndStretched)->Unit(benchmark::kMicrosecond);
} // namespace anim_movie_bench
