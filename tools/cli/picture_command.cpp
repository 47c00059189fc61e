// pelmutto-data picture: an indexed PNG written as an image-bank entry (plain, keyed or
// run-length, with an optional hot spot), a PCX or a BMP.
#include <cstdio>
#include <cstdlib>

#include "tools/cli/command_table.h"
#include "tools/image_writer.h"
#include "tools/pack_writer.h"
#include "tools/png_reader.h"

namespace picture_command {
// Reads an indexed PNG and rewrites it in the form named by the first argument. Run first takes
// the hot spot out of the arguments, then loads the pixels and palette, picks one builder by the
// form and writes its bytes. The image-bank forms use the pixels alone, while pcx and bmp also
// take the palette.
int Run(const std::vector<std::string>& all) {
    std::vector<std::string> args;
    bool hot = false;
    int hotX = 0, hotY = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // Both values must follow the option. In "rle in.png out.img --hot 3" the test fails, all
        // five words stay in args and the count check below ends the run.
        if (all[i] == "--hot" && i + 2 < all.size()) {
            hot = true;
            hotX = atoi(all[i + 1].c_str());
            hotY = atoi(all[i + 2].c_str());
            // Skips the two values; the loop's own step then passes the option itself. Because
            // they are taken by position, negative values such as "--hot -12 -40" are not mistaken
            // for anything else.
            i += 2;
        } else {
            args.push_back(all[i]);
        }
    }
    if (args.size() != 3) {
        fprintf(stderr, "picture: needs a form, an indexed PNG and an output file\n");
        return 2;
    }
    IMAGE8 image;
    std::vector<uint8_t> palette;
    std::string error;
    if (!ReadIndexedPng(args[1], &image, &palette, &error)) {
        fprintf(stderr, "picture: %s\n", error.c_str());
        return 1;
    }
    const std::string& form = args[0];
    std::vector<uint8_t> out;
    // The hot test belongs to the condition, so "plain" with a hot spot matches no branch and ends
    // in the usage error.
    if (form == "plain" && !hot)
        out = BuildImageEntry(image, IMAGE_ENTRY_PLAIN);
    else if (form == "keyed")
        out = BuildImageEntry(image, IMAGE_ENTRY_KEYED, hot, (int16_t)hotX, (int16_t)hotY);
    else if (form == "rle")
        out = BuildImageEntry(image, IMAGE_ENTRY_RLE, hot, (int16_t)hotX, (int16_t)hotY);
    else if (form == "pcx")
        out = BuildPcx(image, palette.data());
    else if (form == "bmp")
        out = BuildBmp8(image, palette.data());
    else {
        fprintf(stderr, "picture: the form is plain, keyed, rle, pcx or bmp (a hot spot only "
                        "with keyed and rle)\n");
        return 2;
    }
    // An empty result from a builder counts as a failure, and no empty file is created for it.
    if (out.empty() || !WriteBytesFile(args[2], out)) {
        fprintf(stderr, "picture: cannot write %s\n", args[2].c_str());
        return 1;
    }
    return 0;
}

COMMANDREGISTRAR s_Register({"picture", "plain|keyed|rle|pcx|bmp IN.png OUT [--hot X Y]",
                             "writes an indexed PNG as an image-bank entry, a PCX or a BMP; "
                             "index 255 is transparent",
                             Run});
} // namespace picture_command
