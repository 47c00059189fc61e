// The headless audio: a silent recorder of every start, stop and change, with failures that tests
// inject; PELMUTTO_AUDIO_LOG, read at each reset, names a file that receives one line per
// recorded event.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/audio_internal.h"
#include "platform/timer.h"

namespace {
std::vector<PLATAUDIOEVENT> s_events;
uint32_t s_fail[PLAT_AUDIO_FAIL_COUNT] = {};
int s_liveBuffers = 0;
std::string s_logPath; // empty: no log

const char* KindName(PLATAUDIOEVENTKIND kind) {
    // In the order of PLATAUDIOEVENTKIND, which indexes it: a new kind needs its name at the same
    // place.
    static const char* names[] = {"open",     "close",   "create",  "release",         "play",
                                  "stop",     "pan",     "volume",  "wave-out-volume", "cd-open",
                                  "cd-close", "cd-play", "cd-stop", "cd-volume"};
    return kind < sizeof names / sizeof names[0] ? names[kind] : "?";
}

void AppendToLog(const PLATAUDIOEVENT& e) {
    if (s_logPath.empty()) return;
    // Opened and closed for each event, so earlier lines survive a crash. A log that cannot be
    // opened is skipped without an error.
    FILE* f = fopen(s_logPath.c_str(), "a");
    if (!f) return;
    // A looped play of buffer 3 at 1,500 ms gives "1500 play 3 1 0" and then the hash in eight
    // digits.
    fprintf(f, "%llu %s %u %lld %lld %08x\n", (unsigned long long)e.timeMs, KindName(e.kind),
            e.buffer, (long long)e.value, (long long)e.value2, e.hash);
    fclose(f);
}
} // namespace

void HeadlessAudioRecord(PLATAUDIOEVENTKIND kind, uint32_t buffer, int64_t value, int64_t value2,
                         uint32_t hash, const PLATWAVEFORMAT* format) {
    PLATAUDIOEVENT e = {};
    e.kind = kind;
    e.timeMs = PlatTimeMs();
    e.buffer = buffer;
    e.value = value;
    e.value2 = value2;
    e.hash = hash;
    if (format) e.format = *format;
    s_events.push_back(e);
    AppendToLog(e);
}

int HeadlessAudioShouldFail(PLATAUDIOFAIL what) {
    // The range test comes first, as `what` indexes the array. After an injection of 2, two calls
    // return 1 and the third returns 0.
    if (what >= PLAT_AUDIO_FAIL_COUNT || !s_fail[what]) return 0;
    --s_fail[what];
    return 1;
}

void HeadlessAudioCountBuffer(int delta) {
    s_liveBuffers += delta;
}

void HeadlessAudioReset() {
    s_events.clear();
    for (uint32_t& f : s_fail)
        f = 0;
    // Buffers still alive are not freed, only no longer counted.
    s_liveBuffers = 0;
    const char* path = getenv("PELMUTTO_AUDIO_LOG");
    s_logPath = path ? path : "";
    AudioResetOpenCount();
    HeadlessCdReset();
}

const std::vector<PLATAUDIOEVENT>& PlatHeadlessAudioEvents() {
    // The live list, not a copy: recording another event may move its elements.
    return s_events;
}

void PlatHeadlessClearAudioEvents() {
    s_events.clear();
}

void PlatHeadlessFailAudio(PLATAUDIOFAIL what, uint32_t count) {
    // Replaces what was left of an earlier injection rather than adding to it.
    if (what < PLAT_AUDIO_FAIL_COUNT) s_fail[what] = count;
}

uint32_t PlatHeadlessLiveSoundBuffers() {
    // A buffer made before a reset and released after it takes the count to -1, reported as 0.
    return s_liveBuffers < 0 ? 0 : (uint32_t)s_liveBuffers;
}
