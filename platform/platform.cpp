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
// ReadNumbers fills these at each PlatInitBackend. The two flags tell a set value from an absent
// one, so a seed of 0 counts as set; s_maxFrames has no flag, and 0 there means no setting.
int s_haveSeed = 0;
uint32_t s_seed = 0;
uint32_t s_maxFrames = 0;
int s_haveDate = 0;
int64_t s_dateSeconds = 0;

// The whole text must be a decimal number that fits 32 bits: "42x" stops at the x and is refused,
// and a number too big for strtoull comes back as its largest value, which the range test refuses.
// On failure `*out` keeps its old value.
int ParseUnsigned(const char* text, uint32_t* out) {
    if (!text || !*text) return 0;
    char* end = nullptr;
    unsigned long long v = strtoull(text, &end, 10);
    if (*end != 0 || v > 0xFFFFFFFFull) return 0;
    *out = (uint32_t)v;
    return 1;
}

void ReadDate() {
    const char* text = getenv("PELMUTTO_DATE");
    s_haveDate = 0;
    if (!text || !*text) return;
    if (!PlatParseDate(text, &s_dateSeconds)) {
        fprintf(stderr, "PELMUTTO_DATE=%s is not a date YYYY-MM-DD; the clock's date is used\n",
                text);
        return;
    }
    s_haveDate = 1;
}

void ReadNumbers() {
    ReadDate();
    s_haveSeed = ParseUnsigned(getenv("PELMUTTO_SEED"), &s_seed);
    // ParseUnsigned leaves its target alone on failure, so the 0 is written here; otherwise a
    // second start would keep the limit of the first.
    if (!ParseUnsigned(getenv("PELMUTTO_MAX_FRAMES"), &s_maxFrames)) s_maxFrames = 0;
}
} // namespace

int PlatInitBackend(PLATBACKEND backend) {
    PlatChooseDevices(backend);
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

int PlatGetSeed(uint32_t* seed) {
    if (s_haveSeed) *seed = s_seed;
    return s_haveSeed;
}

uint32_t PlatGetMaxFrames() {
    return s_maxFrames;
}

void PlatExitNow(int code, const char* why) {
    if (why) fprintf(stderr, "%s\n", why);
    // _exit runs no exit handlers and flushes no stdio buffers, so output still held there would
    // be lost without these two calls.
    fflush(stdout);
    fflush(stderr);
    _exit(code);
}

const char* PlatGetSetting(const char* name) {
    std::string var = std::string("PELMUTTO_") + name;
    const char* value = getenv(var.c_str());
    // The pointer leads into the environment, not into `var`, so it outlives this call.
    return value && *value ? value : nullptr;
}

int PlatParseDate(const char* text, int64_t* seconds) {
    int year = 0, month = 0, day = 0, used = 0;
    // The widths are only upper limits, so "2024-1-5" passes sscanf; the length test refuses it.
    if (sscanf(text, "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3 || text[used] != 0 ||
        strlen(text) != 10 || year < 1970 || month < 1 || month > 12 || day < 1 || day > 31)
        return 0;
    struct tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12; // noon: no change of summer time moves it to another day
    local.tm_isdst = -1;
    // mktime carries excess days over: 2023-02-30 becomes 2 March, which the comparison below
    // notices.
    time_t t = mktime(&local);
    // A day past the month's end comes back as another date.
    if (t == (time_t)-1 || local.tm_mday != day || local.tm_mon != month - 1) return 0;
    *seconds = (int64_t)t;
    return 1;
}

int64_t PlatWallClockSeconds() {
    if (s_haveDate) return s_dateSeconds;
    return (int64_t)time(nullptr);
}
