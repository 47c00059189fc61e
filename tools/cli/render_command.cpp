// pelmutto-data render: a picture entry of a pack, or a PCX or BMP file, drawn through the
// program's own readers into a PNG, so that a person can look at the data.
#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "engine/res_pack.h"
#include "tools/cli/command_table.h"
#include "tools/pack_writer.h"
#include "tools/picture_decode.h"

namespace render_command {
// The bytes of a file, or of the member at `memberPath` of the pack file.
bool ReadInput(const std::string& file, const std::string& memberPath, std::vector<uint8_t>* out) {
    // An empty member path means that the input is the file itself, not a pack.
    if (memberPath.empty()) return ReadBytesFile(file, out);
    std::vector<int> path;
    if (!ParseMemberPath(memberPath, &path)) return false;
    // The last number names the member and the ones before it lead to the pack that holds it. For
    // "2/1" the member is 1 and path keeps {2}; for "5" path becomes empty and the member is
    // looked up in the pack file itself.
    int member = path.back();
    path.pop_back();
    PACKFILE* pack = OpenPackPath(file, path);
    RESPACK cache;
    // The order matters: AttachCache is reached only with a pack that was opened.
    if (!pack || !AttachCache(&cache, pack)) return false;
    uint32_t size = cache.GetSize(member);
    uint8_t* bytes = cache.Get(member);
    if (!bytes) return false;
    // Get hands over a block that the caller frees with MemFree, so the bytes are copied into the
    // vector first.
    out->assign(bytes, bytes + size);
    MemFree(bytes);
    return true;
}

int Run(const std::vector<std::string>& all) {
    std::string paletteFile;
    // The option and its value are taken out first, so the count below sees only the input, an
    // optional member path and the PNG.
    std::vector<std::string> args = TakeOption(all, "--palette", &paletteFile);
    if (args.size() != 2 && args.size() != 3) {
        fprintf(stderr, "render: needs an input (a file, or a pack and a member) and a PNG\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    // With three arguments the middle one is the member path; with two, the empty string makes
    // ReadInput load the plain file.
    if (!ReadInput(args[0], args.size() == 3 ? args[1] : "", &bytes)) {
        fprintf(stderr, "render: cannot read %s %s\n", args[0].c_str(),
                args.size() == 3 ? args[1].c_str() : "");
        return 1;
    }
    DECODEDPICTURE picture;
    std::string error;
    if (!DecodePicture(bytes, &picture, &error)) {
        fprintf(stderr, "render: %s\n", error.c_str());
        return 1;
    }
    // The palette file goes through the same DecodePicture as the input, and one that decodes but
    // has no palette of its own is refused. Its colours replace the whole palette in picture; the
    // pixel indices stay unchanged.
    if (!paletteFile.empty()) {
        std::vector<uint8_t> other;
        DECODEDPICTURE source;
        if (!ReadBytesFile(paletteFile, &other) || !DecodePicture(other, &source, &error) ||
            !source.hasPalette) {
            fprintf(stderr, "render: %s holds no palette\n", paletteFile.c_str());
            return 1;
        }
        memcpy(picture.palette, source.palette, sizeof picture.palette);
    }
    // The output is the last argument whether or not a member path was given.
    const std::string& png = args.back();
    if (!PlatWritePng8(png.c_str(), picture.image.pixels.data(), picture.image.width,
                       picture.image.height, picture.image.width, picture.palette)) {
        fprintf(stderr, "render: cannot write %s\n", png.c_str());
        return 1;
    }
    printf("%s %d x %d -> %s\n", picture.form.c_str(), picture.image.width, picture.image.height,
           png.c_str());
    return 0;
}

COMMANDREGISTRAR s_Register({"render", "INPUT [MEMBER[/MEMBER...]] OUT.png [--palette FILE]",
                             "draws a picture entry of a pack, or a PCX or BMP file, into a PNG; "
                             "pictures without a palette take FILE's (a PCX or BMP) or a grey ramp",
                             Run});
} // namespace render_command
