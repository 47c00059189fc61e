// pelmutto-data anim-strip: one animation entry's frames side by side in a PNG file, labelled with
// their frame codes, drawn through the game's animation sequence; or a sheet of several entries,
// a row each (a companion's sets, say).
#include <cstdio>
#include <cstring>

#include "engine/res_pack.h"
#include "tools/anim_strip.h"
#include "tools/cli/command_table.h"
#include "tools/pack_writer.h"
#include "tools/picture_decode.h"

namespace anim_strip_command {
// The palette of a PCX or BMP file for the strip's pictures; the labels and the cell lines keep
// the strip's own white, so that they stay readable on the file's colour 0.
bool TakePalette(const std::string& file, PLATRGB* palette) {
    std::vector<uint8_t> bytes;
    DECODEDPICTURE source;
    std::string error;
    if (!ReadBytesFile(file, &bytes) || !DecodePicture(bytes, &source, &error) ||
        !source.hasPalette)
        return false;
    PLATRGB own[256];
    // A second copy of the strip's palette, because the copy below overwrites the label's entry
    // along with the rest.
    AnimStripPalette(own);
    memcpy(palette, source.palette, sizeof source.palette);
    palette[ANIMSTRIP_LABEL] = own[ANIMSTRIP_LABEL];
    return true;
}

// "FIRST-LAST" of --frames and --entries.
bool ParseRange(const std::string& text, int* first, int* last) {
    int a = 0, b = 0;
    char tail = 0;
    // The %c catches anything after the second number: "3-7" converts two items and passes, "3-7x"
    // converts three and "3" only one, so both are refused. "7-3" fails on b < a, while "3-3" is a
    // range of one.
    if (sscanf(text.c_str(), "%d-%d%c", &a, &b, &tail) != 2 || a < 0 || b < a) return false;
    *first = a;
    *last = b;
    return true;
}

bool ParseEntry(const std::string& text, long* index) {
    char* end = nullptr;
    *index = strtol(text.c_str(), &end, 10);
    // Empty text has to be refused on its own, since strtol then stops at the terminator just as
    // it does after a whole number. "12a" stops at the a and fails.
    return *text.c_str() && !*end && *index >= 0 && *index <= 32767;
}

// Returns 2 for arguments it cannot use, 1 when a pack, the drawing, the palette or the output
// fails, and 0 once the PNG is written.
int Run(const std::vector<std::string>& all) {
    std::string paletteFile, framesText, entriesText;
    std::vector<std::string> args =
        TakeOption(TakeOption(TakeOption(all, "--palette", &paletteFile), "--frames", &framesText),
                   "--entries", &entriesText);
    // Without --frames the range stays 0 to -1, which stands for every frame.
    int first = 0, last = -1, firstEntry = 0, lastEntry = 0;
    if (!framesText.empty() && !ParseRange(framesText, &first, &last)) {
        fprintf(stderr, "anim-strip: --frames wants FIRST-LAST, not %s\n", framesText.c_str());
        return 2;
    }
    const bool sheet = !entriesText.empty();
    // ParseRange ensures that the first is not above the last, so testing the last entry alone
    // keeps both within the limit ParseEntry sets.
    if (sheet && (!ParseRange(entriesText, &firstEntry, &lastEntry) || lastEntry > 32767)) {
        fprintf(stderr, "anim-strip: --entries wants FIRST-LAST, not %s\n", entriesText.c_str());
        return 2;
    }
    if (sheet && !framesText.empty()) {
        fprintf(stderr, "anim-strip: a sheet of --entries shows every frame; drop --frames\n");
        return 2;
    }
    // What is left once the options are taken out: a sheet has no entry number, so it wants one
    // argument fewer.
    if (args.size() != (sheet ? 3u : 4u)) {
        fprintf(stderr, sheet ? "anim-strip: with --entries, needs an animation pack, an image "
                                "bank and an output file\n"
                              : "anim-strip: needs an animation pack, an entry number, an image "
                                "bank and an output file\n");
        return 2;
    }
    long index = 0;
    if (!sheet && !ParseEntry(args[1], &index)) {
        fprintf(stderr, "anim-strip: %s is not an entry number\n", args[1].c_str());
        return 2;
    }
    // With the entry number gone both forms line up: args[0] is the animation pack, args[1] the
    // image bank and args[2] the output file. It must follow ParseEntry, which still reads the
    // number from args[1].
    if (!sheet) args.erase(args.begin() + 1);
    PACKFILE* animPack = OpenPackPath(args[0], {});
    PACKFILE* imagePack = OpenPackPath(args[1], {});
    RESPACK anims, bank;
    // Each pack is tested for null before a cache is attached to it, and both must be ready before
    // anything is drawn.
    if (!animPack || !AttachCache(&anims, animPack) || !imagePack ||
        !AttachCache(&bank, imagePack)) {
        fprintf(stderr, "anim-strip: cannot open the packs\n");
        return 1;
    }
    IMAGE8 strip;
    std::string error;
    // A sheet takes the entry range and a strip the frame range; the cast to int loses nothing, as
    // ParseEntry stops at 32767.
    bool drawn = sheet ? RenderAnimSheet(&anims, &bank, firstEntry, lastEntry, &strip, &error)
                       : RenderAnimStrip(&anims, &bank, (int)index, &strip, &error, first, last);
    if (!drawn) {
        fprintf(stderr, "anim-strip: %s\n", error.c_str());
        return 1;
    }
    PLATRGB palette[256];
    AnimStripPalette(palette);
    // The strip's own palette goes in first and serves when no file is given. The pixels are
    // palette indices already drawn, so a file's palette changes only their colours.
    if (!paletteFile.empty() && !TakePalette(paletteFile, palette)) {
        fprintf(stderr, "anim-strip: %s holds no palette\n", paletteFile.c_str());
        return 1;
    }
    if (!PlatWritePng8(args[2].c_str(), strip.pixels.data(), strip.width, strip.height, strip.width,
                       palette)) {
        fprintf(stderr, "anim-strip: cannot write %s\n", args[2].c_str());
        return 1;
    }
    return 0;
}

// A static object, so the command is registered during start-up without any call from here; Run is
// handed over as its handler.
COMMANDREGISTRAR s_Register({"anim-strip",
                             "ANIMPACK ENTRY IMAGEBANK OUT.png [--palette FILE] "
                             "[--frames FIRST-LAST] | ANIMPACK IMAGEBANK OUT.png --entries A-B "
                             "[--palette FILE]",
                             "draws every frame of animation ENTRY (images from IMAGEBANK), or "
                             "the frames FIRST to LAST, side by side into OUT.png, each labelled "
                             "with its number and frame codes, in FILE's palette (a PCX or BMP) "
                             "when given; with --entries, the animations A to B one row each on "
                             "one sheet, each row headed by its entry number",
                             Run});
} // namespace anim_strip_command
