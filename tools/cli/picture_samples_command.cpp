// pelmutto-data picture-samples: a few small pictures in every picture format (image-bank
// entries, PCX, BMP), the seed corpus of the reader fuzz targets and examples for a person.
#include <cstdio>
#include <filesystem>

#include "platform/little_endian.h"
#include "tools/cli/command_table.h"
#include "tools/image_writer.h"
#include "tools/pack_writer.h"

namespace picture_samples_command {
// A gradient with a transparent disc: every form has runs, skips and a value from 0xC0 up.
IMAGE8 Sample(int width, int height) {
    IMAGE8 image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int dx = x - width / 2, dy = y - height / 2;
            bool hole = dx * dx + dy * dy < (height * height) / 9;
            image.pixels.push_back(hole ? 255 : (uint8_t)((x / 3 + y * 8) % 255));
        }
    return image;
}

std::vector<uint8_t> Palette() {
    std::vector<uint8_t> p(768);
    for (int i = 0; i < 256; ++i) {
        p[i * 3] = (uint8_t)(i % 64);
        p[i * 3 + 1] = (uint8_t)((i / 4) % 64);
        p[i * 3 + 2] = (uint8_t)(63 - i % 64);
    }
    return p;
}

// A 256-colour BMP of BuildBmp8 with the older 12-byte header in place of its own: 16-bit
// sides, planes and bits, then the table in 3-byte entries and the same rows.
std::vector<uint8_t> WithCoreHeader(const std::vector<uint8_t>& bmp) {
    const size_t table = 14 + 40, rows = table + 256 * 4;
    std::vector<uint8_t> out;
    if (bmp.size() < rows) return out;
    const uint32_t at = 14 + 12 + 256 * 3;
    PutLE16(out, 0x4D42);
    PutLE32(out, at + (uint32_t)(bmp.size() - rows));
    PutLE32(out, 0);
    PutLE32(out, at);
    PutLE32(out, 12);
    PutLE16(out, GetLE32(bmp.data() + 18));
    PutLE16(out, GetLE32(bmp.data() + 22));
    PutLE16(out, 1);
    PutLE16(out, 8);
    for (size_t i = 0; i < 256; ++i)
        out.insert(out.end(), bmp.begin() + table + 4 * i, bmp.begin() + table + 4 * i + 3);
    out.insert(out.end(), bmp.begin() + rows, bmp.end());
    return out;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        fprintf(stderr, "picture-samples: needs an output folder\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(args[0], ec);
    IMAGE8 image = Sample(21, 13), wide = Sample(70, 3);
    std::vector<uint8_t> pal = Palette(), table(32768);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = (uint8_t)(i % 251);
    std::vector<uint8_t> rgb((size_t)5 * 4 * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = (uint8_t)(i * 11);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } files[] = {
        {"plain.img", BuildImageEntry(image, IMAGE_ENTRY_PLAIN)},
        {"keyed.img", BuildImageEntry(image, IMAGE_ENTRY_KEYED)},
        {"keyed-hotspot.img", BuildImageEntry(image, IMAGE_ENTRY_KEYED, true, -12, -40)},
        {"rle.img", BuildImageEntry(image, IMAGE_ENTRY_RLE)},
        {"rle-hotspot.img", BuildImageEntry(wide, IMAGE_ENTRY_RLE, true, 3, 4)},
        {"v5.pcx", BuildPcx(image, pal.data())},
        {"wide.pcx", BuildPcx(wide, pal.data())},
        {"v6.pcx", BuildPcx(image, pal.data(), table.data())},
        {"table.bmp", BuildBmp8(image, pal.data())},
        {"small-table.bmp", BuildBmp8(image, pal.data(), 16)},
        {"core-header.bmp", WithCoreHeader(BuildBmp8(image, pal.data()))},
        {"rgb.bmp", BuildBmp24(5, 4, rgb)},
    };
    for (const auto& f : files) {
        std::string path = args[0] + "/" + f.name;
        if (f.bytes.empty() || !WriteBytesFile(path, f.bytes)) {
            fprintf(stderr, "picture-samples: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

COMMANDREGISTRAR s_Register({"picture-samples", "DIR",
                             "writes small sample pictures in every picture format into DIR", Run});
} // namespace picture_samples_command
