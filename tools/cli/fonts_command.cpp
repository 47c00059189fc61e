// pelmutto-data fonts: converts GNU Unifont into "sysfont.dat", "chifont.dat" and the glyph sets
// of "fonts.dat".
#include <cstdio>

#include "tools/cli/command_table.h"
#include "tools/font_writers.h"
#include "tools/glyph_set_writer.h"
#include "tools/pack_writer.h"

namespace fonts_command {
// Turns one Unifont hex file into three font files in a single output folder. Run sorts the
// arguments, loads the glyphs once and passes that same font to three builders, whose bytes go out
// through Write. Write names the path that failed, so Run only maps the outcome to an exit code: 2
// for wrong usage, 1 for a failed read or write, 0 for success.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (WriteBytesFile(path, bytes)) return true;
    fprintf(stderr, "fonts: cannot write %s\n", path.c_str());
    return false;
}

int Run(const std::vector<std::string>& args) {
    std::string hexPath = DefaultUnifontPath();
    std::vector<std::string> paths;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--unifont" && i + 1 < args.size())
            hexPath = args[++i];
        else
            paths.push_back(args[i]);
    }
    if (paths.size() != 1) {
        fprintf(stderr, "fonts: needs one output folder\n");
        return 2;
    }
    UNIFONT font;
    if (!LoadUnifontHex(hexPath, &font)) {
        fprintf(stderr, "fonts: cannot read Unifont glyphs from %s\n", hexPath.c_str());
        return 1;
    }
    const std::string& out = paths[0];
    PACKOPTIONS plain;
    // The && chain stops at the first failed write: later files are not even built, while those
    // already written stay in the folder.
    bool ok = Write(out + "/sysfont.dat", MakeSampleSysFont(font)) &&
              Write(out + "/chifont.dat", MakeSampleChiFont(font)) &&
              Write(out + "/fonts.dat", BuildPack(MakeSampleGlyphSets(font), plain));
    return ok ? 0 : 1;
}

COMMANDREGISTRAR s_Register({"fonts", "[--unifont FILE.hex] OUTDIR",
                             "writes sysfont.dat, chifont.dat and fonts.dat into OUTDIR, drawn "
                             "from GNU Unifont",
                             Run});
} // namespace fonts_command
