// What the sample set's checkers read in memory: packs as the program lays them out (count or
// header, offset table, nested packs in place), members decoded with the program's LZW decoder,
// the markers an animation entry carries and the system font's glyphs.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A pack in memory: its stored members (views into the file's bytes).
struct PACKVIEW {
    bool compressed = false;
    std::vector<std::pair<const uint8_t*, uint32_t>> members;
};

bool ReadPack(const uint8_t* data, uint32_t size, PACKVIEW* view);
// A member's bytes as the program reads them; false when a compressed member does not decode.
bool DecodeMember(const std::pair<const uint8_t*, uint32_t>& member, bool compressed,
                  std::vector<uint8_t>* out);

struct SAMPLEFILE;
// The decoded member `id` of the pack named `pack` among `files`; false when there is none.
bool SampleFileMember(const std::vector<SAMPLEFILE>& files, const std::string& pack, int id,
                      std::vector<uint8_t>* bytes);

// A glyph's pixels, 255 where it is clear.
struct GLYPH {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// A glyph of the system font's table 0 (its background 0xFF), or an empty one.
GLYPH SysGlyph(const std::vector<uint8_t>* font, uint8_t code);

struct IMAGE8;
// Member `id` of the pack named `pack` among `files` decoded as a picture (PCX, BMP or image
// entry); false when it is missing or does not decode, which the pack rules report.
bool SampleFilePicture(const std::vector<SAMPLEFILE>& files, const char* pack, int id,
                       IMAGE8* image);

// The markers an animation carries, whether one lies on its first or last frame, whether it
// holds a pause, and how many image parts its frames draw.
struct MARKERS {
    std::vector<uint16_t> codes;
    bool onFirstFrame = false, onLastFrame = false, pause = false;
    uint32_t parts = 0;
};

// Frame codes other than the sounds and the pause.
bool IsDataMarker(uint16_t code);
// False, with the reason, for an entry that is not an animation or names an image beyond the
// `imageBankCount` images of its bank.
bool ReadMarkers(const std::vector<uint8_t>& bytes, uint32_t imageBankCount, MARKERS* markers,
                 uint32_t* frames, std::string* error);
// The view scroll of an animation's last frame, read from the frame's first record as a walker
// reads it; false for an entry that is not an animation or has no records on that frame.
bool ReadLastScroll(const std::vector<uint8_t>& bytes, int* x, int* y);
// A bank image's offset from its part's place (its hot spot, which the program takes as the
// picture's place); 0, 0 for an image without one.
void ImageEntryOffset(const std::vector<uint8_t>& bytes, int* x, int* y);
