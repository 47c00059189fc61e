// The soak's command line.
#include "tests/soak/soak_options.h"

#include <cstdlib>
#include <cstring>

namespace {
// Indexed by the SOAK_ variant values, so the order must follow that enum; parsing and printing
// share the table, which lets a replay command read back as the same variant.
const char* const kVariants[SOAK_VARIANTS] = {"fast", "normal", "poor", "human"};

// The whole text must be a number: "12x" leaves the end pointer on the x and is refused, as is an
// empty text. The output is written only on success, so a refused value leaves the default.
bool ReadNumber(const char* text, uint32_t* out) {
    char* end = nullptr;
    unsigned long value = strtoul(text, &end, 10);
    if (!*text || *end || value > 0xFFFFFFFFul) return false;
    *out = (uint32_t)value;
    return true;
}

bool ReadVariant(const char* text, uint32_t* out) {
    for (uint32_t v = 0; v < SOAK_VARIANTS; ++v)
        if (strcmp(text, kVariants[v]) == 0) {
            *out = v;
            return true;
        }
    return false;
}
} // namespace

bool ParseSoakOptions(int argc, char** argv, SOAKOPTIONS* out, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // These two take no value, so they are handled before the test for a following word and
        // may stand last.
        if (arg == "--no-draw" || arg == "--expect-winner") {
            (arg == "--no-draw" ? out->noDraw : out->expectWinner) = true;
            continue;
        }
        // An unknown option in last place also stops here, hence the double wording.
        if (i + 1 >= argc) {
            *error = "unknown option or missing value: " + arg;
            return false;
        }
        // The next word is taken as the value whatever it looks like: "--seed --no-draw" fails as
        // a bad seed.
        const char* value = argv[++i];
        bool ok = true;
        if (arg == "--seed")
            ok = ReadNumber(value, &out->seed);
        else if (arg == "--variant")
            ok = ReadVariant(value, &out->variant);
        else if (arg == "--turns")
            ok = ReadNumber(value, &out->turnLimit);
        else if (arg == "--plant")
            ok = ReadNumber(value, &out->plantAt);
        else if (arg == "--reload-every")
            ok = ReadNumber(value, &out->reloadEvery);
        else if (arg == "--reload-at")
            ok = ReadNumber(value, &out->reloadAt);
        else if (arg == "--reseed-at")
            ok = ReadNumber(value, &out->reseedAt);
        else if (arg == "--home")
            out->home = value;
        else if (arg == "--hash-log")
            out->hashLog = value;
        else
            ok = false;
        if (!ok) {
            *error = "bad option: " + arg + " " + value;
            return false;
        }
    }
    return true;
}

const char* SoakVariantName(uint32_t variant) {
    return variant < SOAK_VARIANTS ? kVariants[variant] : "?";
}

// The home directory and hash log are left out: they say where files go, not how the game plays.
std::string SoakReplayCommand(const char* program, const SOAKOPTIONS& options) {
    std::string line = std::string(program) + " --seed " + std::to_string(options.seed) +
                       " --variant " + SoakVariantName(options.variant);
    if (options.noDraw) line += " --no-draw";
    if (options.expectWinner) line += " --expect-winner";
    if (options.turnLimit) line += " --turns " + std::to_string(options.turnLimit);
    if (options.plantAt) line += " --plant " + std::to_string(options.plantAt);
    // Compared with the default and not with 0, because 0 is a real choice here: leaving out
    // "--reload-every 0" would bring back one in 40.
    if (options.reloadEvery != SOAKOPTIONS().reloadEvery)
        line += " --reload-every " + std::to_string(options.reloadEvery);
    if (options.reloadAt) line += " --reload-at " + std::to_string(options.reloadAt);
    if (options.reseedAt) line += " --reseed-at " + std::to_string(options.reseedAt);
    return line;
}
