// Start and end of the platform layer and the settings it reads from the environment.
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/script.h"

namespace {
PLATBACKEND s_backend = PLAT_BACKEND_SDL;
int s_haveSeed = 0;
uint32_t s_seed = 0;
uint32_t s_maxFrames = 0;

int ParseUnsigned(const char* text, uint32_t* out) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    unsigned long long v = strtoull(text, &end, 10);
    if (*end != 0 || v > 0xFFFFFFFFull) return 0;
    *out = (uint32_t)v;
    return 1;
}

void ReadNumbers() {
    s_haveSeed = ParseUnsigned(getenv("PELMUTTO_SEED"), &s_seed);
    if (!ParseUnsigned(getenv("PELMUTTO_MAX_FRAMES"), &s_maxFrames)) s_maxFrames = 0;
}
} // namespace

int PlatInitBackend(PLATBACKEND backend) {
    s_backend = backend;
    ReadNumbers();
    PlatSetDirs(nullptr, nullptr);
    PlatBackendReset();
    if (backend == PLAT_BACKEND_HEADLESS) {
        const char* script = getenv("PELMUTTO_SCRIPT");
        if (script && *script && !PlatScriptLoadFile(script)) return 0;
    }
    return 1;
}

int PlatInit() {
    const char* video = getenv("PELMUTTO_VIDEO");
    bool headless = video && strcmp(video, "headless") == 0;
    return PlatInitBackend(headless ? PLAT_BACKEND_HEADLESS : PLAT_BACKEND_SDL);
}

void PlatShutdown() {
    PlatBackendShutdown();
}

PLATBACKEND PlatGetBackend() {
    return s_backend;
}

int PlatGetSeed(uint32_t* seed) {
    if (s_haveSeed) *seed = s_seed;
    return s_haveSeed;
}

uint32_t PlatGetMaxFrames() {
    return s_maxFrames;
}

void PlatExitNow(int code, const char* why) {
    if (why) fprintf(stderr, "%s\n", why);
    fflush(stdout);
    fflush(stderr);
    _exit(code);
}

const char* PlatGetSetting(const char* name) {
    std::string var = std::string("PELMUTTO_") + name;
    const char* value = getenv(var.c_str());
    return value && *value ? value : nullptr;
}

int64_t PlatWallClockSeconds() {
    return (int64_t)time(nullptr);
}
