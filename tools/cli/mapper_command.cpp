// pelmutto-data mapper: writes the blend-table cache "mapper.idx" for a palette.
#include <cstdio>
#include <string>

#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "tools/cli/command_table.h"
#include "tools/mapper_writer.h"
#include "tools/pack_writer.h"

namespace mapper_command {
// A palette from a raw 768-byte file of 6-bit values, or from the palette of a PCX file; what
// is wrong in `why` when there is none.
bool ReadPalette(const std::string& path, std::vector<uint8_t>* palette, std::string* why) {
    std::vector<uint8_t> bytes;
    if (!ReadBytesFile(path, &bytes)) {
        *why = "it cannot be read";
        return false;
    }
    if (bytes.size() == 768) {
        *palette = bytes;
        return true;
    }
    PICTURE* picture = NewPictureRecord();
    if (!picture) {
        *why = "no memory";
        return false;
    }
    char refusal[PCX_REFUSAL_SIZE];
    uint8_t* found =
        DecodePcxMemory(bytes.data(), picture, 0, 0, 0, (uint32_t)bytes.size(), refusal);
    FreePictureData(picture);
    MemFree(picture);
    if (!found) {
        *why = std::string("not 768 bytes, and PCX: ") + refusal;
        return false;
    }
    palette->assign(found, found + 768);
    MemFree(found);
    return true;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        fprintf(stderr, "mapper: needs a palette (768 bytes or a PCX file) and an output file\n");
        return 2;
    }
    std::vector<uint8_t> palette;
    std::string why;
    if (!ReadPalette(args[0], &palette, &why)) {
        fprintf(stderr, "mapper: no palette in %s: %s\n", args[0].c_str(), why.c_str());
        return 1;
    }
    if (!WriteBytesFile(args[1], WriteMapperIdx(palette.data()))) {
        fprintf(stderr, "mapper: cannot write %s\n", args[1].c_str());
        return 1;
    }
    return 0;
}

COMMANDREGISTRAR s_Register({"mapper", "PALETTE OUT",
                             "writes the blend tables for PALETTE (768 bytes of 6-bit values, "
                             "or a PCX file) as mapper.idx",
                             Run});
} // namespace mapper_command
