// The print pictures' rules, over the BMP entries as the printer reads them.
#include "tools/sample_print_checker.h"

#include <cmath>
#include <cstdio>

#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_palette.h"
#include "tools/sample_print_pages.h"

namespace {
typedef std::vector<std::string> FAULTS;

enum : int {
    STAMP_GUTTER = 2, // paper kept between a stamp's frame and its lettering
};

struct POINT {
    double x = 0, y = 0;
    int count = 0;
    void Add(int px, int py) { x += px, y += py, ++count; }
};

std::string Entry(int id) {
    return "bitmaps.dat entry " + std::to_string(id) + ": ";
}

uint8_t At(const IMAGE8& image, int x, int y) {
    return image.pixels[(size_t)y * image.width + x];
}

// The colour most pixels have: the paper.
uint8_t PaperOf(const IMAGE8& image) {
    // A plain pointer: the sanitized test build leaves a vector's iterator steps as calls.
    size_t counts[256] = {};
    const uint8_t* pixels = image.pixels.data();
    for (size_t i = 0, n = image.pixels.size(); i < n; ++i)
        ++counts[pixels[i]];
    size_t best = 0;
    for (size_t c = 1; c < 256; ++c)
        if (counts[c] > counts[best]) best = c;
    return (uint8_t)best;
}

// The portrait: the drawn pixels joined (across sides) to the sample's skin colour.
std::vector<uint8_t> PortraitOf(const IMAGE8& image, uint8_t paper) {
    const uint8_t skin = SampleColour(250, 210, 170);
    std::vector<uint8_t> portrait(image.pixels.size(), 0);
    std::vector<size_t> stack;
    for (size_t i = 0; i < image.pixels.size(); ++i)
        if (image.pixels[i] == skin) portrait[i] = 1, stack.push_back(i);
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        const int x = (int)(i % (size_t)image.width), y = (int)(i / (size_t)image.width);
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= image.width || n[1] >= image.height) continue;
            const size_t j = (size_t)n[1] * image.width + n[0];
            if (portrait[j] || image.pixels[j] == paper) continue;
            portrait[j] = 1;
            stack.push_back(j);
        }
    }
    return portrait;
}

// The face's chin points from its eyes (black) to its mouth: toward the page's left edge on a
// page whose texts run down it.
void CheckPortrait(int id, const IMAGE8& image, const std::vector<uint8_t>& portrait,
                   FAULTS* faults) {
    POINT eyes, mouth;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (!portrait[(size_t)y * image.width + x]) continue;
            if (At(image, x, y) == COLOUR_BLACK) eyes.Add(x, y);
            if (At(image, x, y) == COLOUR_PRICE) mouth.Add(x, y);
        }
    if (!eyes.count || !mouth.count) {
        faults->push_back(Entry(id) + "a print page without a portrait's eyes and mouth");
        return;
    }
    const double dx = mouth.x / mouth.count - eyes.x / eyes.count;
    const double dy = mouth.y / mouth.count - eyes.y / eyes.count;
    if (dx < 0 && std::fabs(dx) > std::fabs(dy)) return;
    const char* way = std::fabs(dy) >= std::fabs(dx) ? (dy > 0 ? "down the page" : "up the page")
                                                     : "to the page's right edge";
    faults->push_back(Entry(id) + "the portrait's chin points " + way +
                      ", not to its left edge: on the sheet turned to read the printed texts "
                      "the face does not stand upright");
}

// Every colour drawn outside the portrait reads on white paper.
void CheckInks(int id, const DECODEDPICTURE& picture, uint8_t paper,
               const std::vector<uint8_t>& portrait, FAULTS* faults) {
    const IMAGE8& image = picture.image;
    const size_t none = image.pixels.size();
    std::vector<size_t> firstAt(256, none);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint8_t c = image.pixels[i];
        if (c != paper && !portrait[i] && firstAt[c] == none) firstAt[c] = i;
    }
    for (int colour = 0; colour < 256; ++colour) {
        const size_t at = firstAt[(size_t)colour];
        if (at == none) continue;
        const PLATRGB& rgb = picture.palette[colour];
        const double contrast = ContrastOnWhite(rgb.r, rgb.g, rgb.b);
        if (contrast >= READABLE_CONTRAST) continue;
        char text[160];
        snprintf(text, sizeof text,
                 "colour %d (%d, %d, %d) at (%d, %d) stands %.1f : 1 against white, below "
                 "%.1f: it does not read in print",
                 colour, rgb.r, rgb.g, rgb.b, (int)(at % (size_t)image.width),
                 (int)(at / (size_t)image.width), contrast, READABLE_CONTRAST);
        faults->push_back(Entry(id) + text);
    }
}

// The frame is the first drawn run along the middle row from the left, the same all round;
// inside it a gutter of paper keeps the lettering off it.
void CheckStampLettering(int id, const IMAGE8& image, uint8_t paper, FAULTS* faults) {
    const int mid = image.height / 2;
    int x = 0;
    while (x < image.width && At(image, x, mid) == paper)
        ++x;
    while (x < image.width && At(image, x, mid) != paper)
        ++x;
    const int left = x, right = image.width - x, top = x, bottom = image.height - x;
    if (right - left <= 2 * STAMP_GUTTER || bottom - top <= 2 * STAMP_GUTTER) {
        faults->push_back(Entry(id) + "a rank stamp without room inside its frame");
        return;
    }
    for (int y = top; y < bottom; ++y)
        for (int x1 = left; x1 < right; ++x1) {
            const bool edge = x1 < left + STAMP_GUTTER || x1 >= right - STAMP_GUTTER ||
                              y < top + STAMP_GUTTER || y >= bottom - STAMP_GUTTER;
            if (!edge || At(image, x1, y) == paper) continue;
            faults->push_back(Entry(id) + "the rank stamp's lettering touches its frame at (" +
                              std::to_string(x1) + ", " + std::to_string(y) + ")");
            return;
        }
}

bool Decoded(const std::vector<SAMPLEFILE>& files, int id, DECODEDPICTURE* picture) {
    std::vector<uint8_t> bytes;
    std::string error;
    // The pack rules report an entry that is missing or does not decode.
    return SampleFileMember(files, "bitmaps.dat", id, &bytes) &&
           DecodePicture(bytes, picture, &error) && picture->hasPalette &&
           picture->image.width > 0 && picture->image.height > 0;
}
} // namespace

std::vector<std::string> CheckPrintPictures(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    for (int id = PRINT_SAMPLE_PAGE_FIRST; id <= PRINT_SAMPLE_STAMP_BEST; ++id) {
        DECODEDPICTURE picture;
        if (!Decoded(files, id, &picture)) continue;
        const IMAGE8& image = picture.image;
        const uint8_t paper = PaperOf(image);
        const bool page = id <= PRINT_SAMPLE_PAGE_LAST;
        const std::vector<uint8_t> portrait =
            page ? PortraitOf(image, paper) : std::vector<uint8_t>(image.pixels.size(), 0);
        if (page)
            CheckPortrait(id, image, portrait, &faults);
        else
            CheckStampLettering(id, image, paper, &faults);
        CheckInks(id, picture, paper, portrait, &faults);
    }
    return faults;
}
