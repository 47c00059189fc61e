// Drawing the sample logo movie's frames and its jingle.
#include "tools/sample_logo_movie.h"

#include <algorithm>
#include <cmath>

#include "tools/sample_canvas.h"

namespace {
enum : uint8_t {
    kSkyFirst = 16, // 16..47: the sky ramp
    kHillA = 60,
    kHillB = 61,
    kSun = 70,
    kSunRim = 71,
    kBanner = 80,
    kBannerEdge = 81,
    kWords = 90,
    kWordsShadow = 91,
};

// The banner, and the line that appears beneath it once the banner is in.
const int kBannerLeft = 80, kBannerRight = 560, kBannerTop = 60, kBannerBottom = 124;
const int kLineTop = 150, kBannerFrames = 15, kLineFrame = 20;

void Palette(PLATRGB* p) {
    for (int i = 0; i < 256; ++i)
        p[i] = {(uint8_t)i, (uint8_t)i, (uint8_t)i};
    for (int i = 0; i < 32; ++i)
        p[kSkyFirst + i] = {(uint8_t)(40 + i * 6), (uint8_t)(60 + i * 4), (uint8_t)(160 + i * 2)};
    p[kHillA] = {40, 120, 48};
    p[kHillB] = {32, 96, 40};
    p[kSun] = {248, 208, 64};
    p[kSunRim] = {248, 144, 32};
    p[kBanner] = {200, 32, 48};
    p[kBannerEdge] = {248, 248, 248};
    p[kWords] = {255, 255, 255};
    p[kWordsShadow] = {24, 16, 40};
}

// The words of the movie on a picture of the screen's size: kWords with a kWordsShadow shadow,
// 0 elsewhere.
IMAGE8 Words(const char* text, int top, int scale) {
    IMAGE8 words = NewImage(SAMPLE_LOGO_WIDTH, SAMPLE_LOGO_HEIGHT, 0);
    int left = (SAMPLE_LOGO_WIDTH - TextWidth(text, scale)) / 2;
    DrawText(&words, left + scale, top + scale, text, kWordsShadow, scale);
    DrawText(&words, left, top, text, kWords, scale);
    return words;
}

uint8_t Pixel(int f, int x, int y) {
    const int w = SAMPLE_LOGO_WIDTH, h = SAMPLE_LOGO_HEIGHT;
    // Hills: a sine horizon, striped, that the sun rises behind; it stops below the words.
    int horizon = h * 2 / 3 + (int)(20 * std::sin(x * 0.02));
    if (y >= horizon) return ((x + y / 2) / 24) % 2 ? kHillA : kHillB;
    int sunY = std::max(h * 2 / 3 + 40 - f * 5, 280), sunX = w / 2;
    int d2 = (x - sunX) * (x - sunX) + (y - sunY) * (y - sunY);
    if (d2 < 68 * 68) return d2 < 60 * 60 ? kSun : kSunRim;
    // The banner sweeps in from the left over the first second and stays.
    int right = f >= kBannerFrames ? kBannerRight
                                   : kBannerLeft + (kBannerRight - kBannerLeft) * f / kBannerFrames;
    if (y >= kBannerTop && y < kBannerBottom && x >= kBannerLeft && x < right)
        return (y < kBannerTop + 4 || y >= kBannerBottom - 4) ? kBannerEdge : kBanner;
    return (uint8_t)(kSkyFirst + y * 32 / h);
}

// C, E, G and the C above, each a plucked note, then silence: 22,050 Hz, 8-bit mono.
std::vector<uint8_t> Jingle(uint32_t rate, uint32_t samples) {
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    std::vector<uint8_t> pcm(samples, 0x80);
    const uint32_t noteLen = rate * 2 / 5;
    for (uint32_t i = 0; i < samples; ++i) {
        uint32_t n = i / noteLen;
        if (n >= 4) break;
        double t = (double)(i % noteLen) / rate;
        double v = std::sin(2 * M_PI * notes[n] * t) * std::exp(-t * 6.0);
        pcm[i] = (uint8_t)(128 + (int)(v * 90));
    }
    return pcm;
}
} // namespace

AVIWRITEMOVIE SampleLogoMovie() {
    AVIWRITEMOVIE m;
    m.width = SAMPLE_LOGO_WIDTH;
    m.height = SAMPLE_LOGO_HEIGHT;
    m.scale = 1;
    m.rate = 15;
    m.encoding = AVI_WRITE_RLE8;
    Palette(m.palette);
    const IMAGE8 name = Words("SORVANE", kBannerTop + 8, 3);
    const IMAGE8 line = Words("presents", kLineTop, 2);
    for (int f = 0; f < SAMPLE_LOGO_FRAMES; ++f) {
        std::vector<uint8_t> px((size_t)m.width * m.height);
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x) {
                uint8_t& p = px[(size_t)y * m.width + x];
                p = Pixel(f, x, y);
                uint8_t word = name.pixels[(size_t)y * m.width + x];
                if (word && p == kBanner) p = word; // the name shows where the banner has come
                word = line.pixels[(size_t)y * m.width + x];
                if (word && f >= kLineFrame) p = word;
            }
        m.frames.push_back(std::move(px));
    }
    m.channels = 1;
    m.bitsPerSample = 8;
    m.samplesPerSecond = 22050;
    m.pcm = Jingle(22050, 22050 * SAMPLE_LOGO_FRAMES / 15);
    return m;
}
