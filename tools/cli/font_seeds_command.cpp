// pelmutto-data font-seeds: the seed corpus of the font fuzz target (a u16 length, the
// single-byte font, then the double-byte font).
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/cli/command_table.h"
#include "tools/font_writers.h"
#include "tools/pack_writer.h"

namespace font_seeds_command {
std::vector<uint8_t> Seed(const std::vector<uint8_t>& sys, const std::vector<uint8_t>& chi) {
    // Sized first and copied in place (inserting after a two-byte start warns falsely in GCC 12).
    std::vector<uint8_t> out(2 + sys.size() + chi.size());
    out[0] = (uint8_t)sys.size();
    out[1] = (uint8_t)(sys.size() >> 8);
    std::copy(sys.begin(), sys.end(), out.begin() + 2);
    std::copy(chi.begin(), chi.end(), out.begin() + 2 + (long)sys.size());
    return out;
}

std::vector<uint8_t> SmallSysFont(int tables, int height) {
    std::vector<SYSGLYPH> glyphs;
    for (int i = 0; i < tables * 128; ++i) {
        SYSGLYPH g = BlankSysGlyph(3 + i % 6, height);
        for (size_t p = 0; p < g.pixels.size(); p += 3)
            g.pixels[p] = 1;
        glyphs.push_back(g);
    }
    return WriteSysFont(glyphs);
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        fprintf(stderr, "font-seeds: needs an output folder\n");
        return 2;
    }
    std::error_code ignored;
    std::filesystem::create_directories(args[0], ignored);
    std::vector<uint8_t> chi = NewChiFont(0x300);
    uint16_t rows[16];
    for (int y = 0; y < 16; ++y)
        rows[y] = (uint16_t)(0x8001 | y << 4);
    for (uint32_t i = 0; i < 0x300; i += 7)
        SetChiGlyph(&chi, i, rows);
    std::vector<uint8_t> two = SmallSysFont(2, 12);
    std::vector<uint8_t> cut(two.begin(), two.begin() + (long)two.size() / 2);
    std::vector<uint8_t> tall = SmallSysFont(1, 16);
    tall[2 + 4 * 128 + 1] = 0; // table 0's height byte is read from glyph 0's record
    std::vector<std::vector<uint8_t>> seeds = {
        Seed(two, chi), Seed(cut, chi), Seed(SmallSysFont(1, 16), {}),
        Seed(two, std::vector<uint8_t>(chi.begin(), chi.begin() + 100)), Seed(tall, chi)};
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::string path = args[0] + "/seed-" + std::to_string(i + 1);
        if (!WriteBytesFile(path, seeds[i])) {
            fprintf(stderr, "font-seeds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

COMMANDREGISTRAR s_Register({"font-seeds", "OUTDIR",
                             "writes the seed corpus of the font fuzz target into OUTDIR", Run});
} // namespace font_seeds_command
