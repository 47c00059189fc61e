// The headless script: each line "FRAME VERB ARGS" runs right after frame FRAME is presented, so
// a key pressed at frame F is seen by the scene when it builds frame F + 1.
#include "platform/script.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/cp1252.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace {
struct Verb {
    std::string name;
    PLATSCRIPTVERB handler;
};
std::vector<Verb>& Verbs();

struct Line {
    std::string verb;
    std::string args;
    int number; // line number in the script, for diagnostics
};
std::multimap<uint32_t, Line> s_lines;
uint32_t s_currentFrame = 0;
// The lines after each "await" line, held until the wait is released; their frames count from
// the release. s_loading collects the lines of the segment being read.
struct HeldLine {
    uint32_t frame;
    Line line;
};
std::vector<std::vector<HeldLine>> s_held;
bool s_loadingHeld = false;
bool s_waiting = false; // an await line has run and its segment is not yet released

bool IsAwait(const std::string& verb) {
    return strcasecmp(verb.c_str(), "await") == 0;
}

void AddLine(uint32_t frame, const Line& line) {
    if (s_loadingHeld)
        s_held.back().push_back({frame, line});
    else
        s_lines.insert({frame, line});
    // The lines after an await line wait for its release.
    if (IsAwait(line.verb)) {
        s_held.emplace_back();
        s_loadingHeld = true;
    }
}

PLATSCRIPTVERB FindVerb(const std::string& name) {
    for (const Verb& v : Verbs())
        if (strcasecmp(v.name.c_str(), name.c_str()) == 0) return v.handler;
    return nullptr;
}

int VerbDown(const char* args) {
    const PLATKEY* key = PlatFindKey(args);
    if (!key) return 0;
    PlatFeedKey(key, 1);
    return 1;
}

int VerbUp(const char* args) {
    const PLATKEY* key = PlatFindKey(args);
    if (!key) return 0;
    PlatFeedKey(key, 0);
    return 1;
}

int VerbPress(const char* args) {
    if (!VerbDown(args)) return 0;
    PlatScriptAddLater(2, "up", args);
    return 1;
}

// A script is UTF-8 text; the game's characters are Windows-1252 bytes, as from the window.
int VerbText(const char* args) {
    for (char c : PlatCp1252FromUtf8(args))
        PlatPostMessage(PLAT_WM_CHAR, (uint8_t)c, 0);
    return 1;
}

int VerbCapture(const char* args) {
    if (!*args || PlatHeadlessFramesPresented() == 0) return 0;
    const std::vector<uint8_t>& frame = PlatHeadlessLastFrame();
    int written = PlatHeadlessLastFrameIs16()
                      ? PlatWritePngRgb565(args, PlatHeadlessLastFrame16().data(),
                                           PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT)
                      : PlatWritePng8(args, frame.data(), PLAT_SCREEN_WIDTH, PLAT_SCREEN_HEIGHT,
                                      PLAT_SCREEN_WIDTH, PlatHeadlessLastPalette());
    if (!written) {
        fprintf(stderr, "script: cannot write capture %s\n", args);
        return 0;
    }
    return 1;
}

int VerbQuit(const char*) {
    PlatPostMessage(PLAT_WM_DESTROY, 0, 0);
    return 1;
}

std::vector<Verb>& Verbs() {
    static std::vector<Verb> verbs = {
        {"press", VerbPress}, {"down", VerbDown},       {"up", VerbUp},
        {"text", VerbText},   {"capture", VerbCapture}, {"quit", VerbQuit},
    };
    return verbs;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

int ParseLine(const std::string& raw, int number) {
    std::string text = Trim(raw);
    if (text.empty() || text[0] == '#') return 1;
    std::istringstream in(text);
    std::string frameText, verb;
    in >> frameText >> verb;
    bool digits = !frameText.empty() && frameText.size() <= 9 &&
                  frameText.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || verb.empty()) {
        fprintf(stderr, "script line %d: expected FRAME VERB ARGS: %s\n", number, text.c_str());
        return 0;
    }
    std::string args;
    std::getline(in, args);
    // The text verb keeps its characters as written; the others take trimmed arguments.
    if (strcasecmp(verb.c_str(), "text") == 0)
        args = args.empty() ? "" : args.substr(1);
    else
        args = Trim(args);
    AddLine((uint32_t)strtoul(frameText.c_str(), nullptr, 10), {verb, args, number});
    return 1;
}
} // namespace

int PlatScriptLoadText(const char* text) {
    std::istringstream in(text ? text : "");
    std::string line;
    int number = 0;
    while (std::getline(in, line))
        if (!ParseLine(line, ++number)) return 0;
    return 1;
}

int PlatScriptLoadFile(const char* path) {
    std::ifstream in(path);
    if (!in) {
        fprintf(stderr, "script: cannot read %s\n", path);
        return 0;
    }
    std::stringstream all;
    all << in.rdbuf();
    return PlatScriptLoadText(all.str().c_str());
}

void PlatScriptClear() {
    s_lines.clear();
    s_held.clear();
    s_loadingHeld = s_waiting = false;
    s_currentFrame = 0;
}

int PlatScriptWaiting() {
    return s_waiting;
}

void PlatScriptRelease(uint32_t firstFrame) {
    if (!s_waiting || s_held.empty()) return;
    s_waiting = false;
    for (const HeldLine& held : s_held.front())
        s_lines.insert({firstFrame + held.frame, held.line});
    s_held.erase(s_held.begin());
}

void PlatScriptAddLater(uint32_t frames, const char* verb, const char* args) {
    s_lines.insert({s_currentFrame + frames, {verb, args, 0}});
}

void PlatScriptAddVerb(const char* name, PLATSCRIPTVERB handler) {
    Verbs().push_back({name, handler});
}

void PlatScriptRunFrame(uint32_t frameIndex) {
    s_currentFrame = frameIndex;
    while (!s_lines.empty() && s_lines.begin()->first <= frameIndex) {
        Line line = s_lines.begin()->second;
        s_lines.erase(s_lines.begin());
        PLATSCRIPTVERB handler = FindVerb(line.verb);
        if (IsAwait(line.verb)) s_waiting = true;
        if (!handler || !handler(line.args.c_str())) {
            fprintf(stderr, "script line %d: cannot run \"%s %s\"\n", line.number,
                    line.verb.c_str(), line.args.c_str());
            PlatExitNow(2, "script failed");
        }
    }
}
