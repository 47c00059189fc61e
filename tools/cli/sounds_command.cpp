// pelmutto-data sounds: writes the sample sound effects, voices and CD tracks into a data folder.
#include <cstdio>
#include <cstdlib>

#include "tools/cli/command_table.h"
#include "tools/sample_sounds.h"

namespace sounds_command {
// Checks the arguments and hands the folder and track length to WriteSampleSounds; a usage error
// returns 2, a failed write 1 with the writer's own message.
int Run(const std::vector<std::string>& args) {
    uint32_t seconds = 20;
    if (args.size() == 3 && args[1] == "--track-seconds") {
        char* end = nullptr;
        unsigned long v = strtoul(args[2].c_str(), &end, 10);
        // Trailing characters stop at *end, an empty argument parses as 0, and -5 wraps to a huge
        // value, so the range test refuses both.
        if (*end || v < 1 || v > 600) {
            fprintf(stderr, "sounds: --track-seconds takes 1..600\n");
            return 2;
        }
        seconds = (uint32_t)v;
    } else if (args.size() != 1) {
        fprintf(stderr, "sounds: needs a data folder\n");
        return 2;
    }
    std::string error;
    // The limit of 600 gives 600,000 here, well inside 32 bits.
    if (!WriteSampleSounds(args[0], seconds * 1000, &error)) {
        fprintf(stderr, "sounds: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

COMMANDREGISTRAR s_Register({"sounds", "FOLDER [--track-seconds N]",
                             "writes sfx.dat (128 effects), voice.dat (6 x 4 voice banks) and the "
                             "CD tracks music/track02.wav..track11.wav (20 s each) into FOLDER",
                             Run});
} // namespace sounds_command
