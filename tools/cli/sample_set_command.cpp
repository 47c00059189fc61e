// pelmutto-data sample-set: builds the whole sample data set, checks it and writes it into a
// data folder (nothing is written when the check fails).
#include <cstdio>
#include <cstdlib>

#include "tools/cli/command_table.h"
#include "tools/sample_set.h"

namespace sample_set_command {
// Builds the sample data set from a Unifont file and a track length and writes it into one folder.
// Run settles the options, loads the font, and then chains BuildSampleSet, LayOutSampleSet and
// WriteSampleSet, the last of which fills the error text printed on failure. Wrong usage returns
// 2, an unreadable font or an unwritten set returns 1.
int Run(const std::vector<std::string>& args) {
    std::string hexPath = DefaultUnifontPath();
    uint32_t seconds = 20;
    std::vector<std::string> paths;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--unifont" && i + 1 < args.size()) {
            hexPath = args[++i];
        } else if (args[i] == "--track-seconds" && i + 1 < args.size()) {
            char* end = nullptr;
            unsigned long v = strtoul(args[++i].c_str(), &end, 10);
            // The whole text has to be a number in range. "20s" stops at the s and is refused, an
            // empty value parses as 0 and falls below 1, and "-5" wraps to a huge unsigned value
            // above 600.
            if (*end || v < 1 || v > 600) {
                fprintf(stderr, "sample-set: --track-seconds takes 1..600\n");
                return 2;
            }
            seconds = (uint32_t)v;
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() != 1) {
        fprintf(stderr, "sample-set: needs one output folder\n");
        return 2;
    }
    UNIFONT font;
    if (!LoadUnifontHex(hexPath, &font)) {
        fprintf(stderr, "sample-set: cannot read Unifont glyphs from %s\n", hexPath.c_str());
        return 1;
    }
    std::string error;
    // The builder takes the length in thousandths of a second; the largest accepted value, 600,
    // gives 600000, which fits in 32 bits.
    if (!WriteSampleSet(paths[0], LayOutSampleSet(BuildSampleSet(font, seconds * 1000)), &error)) {
        fprintf(stderr, "sample-set: the set was not written:\n%s", error.c_str());
        return 1;
    }
    return 0;
}

COMMANDREGISTRAR s_Register({"sample-set", "[--unifont FILE.hex] [--track-seconds N] OUTDIR",
                             "builds, checks and writes the whole sample data set (every pack "
                             "start-up opens, fonts, sounds, logo movie, CD tracks) into OUTDIR",
                             Run});
} // namespace sample_set_command
