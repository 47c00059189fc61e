// The script's wait for a scene.
#include "app/scene_await.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "engine/dialog/dialog_box.h"
#include "engine/state_machine.h"
#include "platform/headless.h"
#include "platform/script.h"

namespace {
enum : uint32_t { AWAIT_MAX_SCENES = 8, AWAIT_MAX_ID = 0xFFFF, AWAIT_NAME_BYTES = 32 };

// Only the first s_awaitedSceneCount entries count; those beyond may be left from an earlier,
// longer list.
uint32_t s_awaitedScenes[AWAIT_MAX_SCENES];
uint32_t s_awaitedSceneCount = 0;
const STATEREC* s_lastState = nullptr;
char s_dialog[AWAIT_NAME_BYTES] = ""; // a dialog template waited for instead of scenes

// "await NAME": one template name of letters, digits and "_".
int ParseDialogAwait(const char* p) {
    size_t n = 0;
    while (p[n] && p[n] != ' ' && p[n] != '\t') {
        if (!isalnum((unsigned char)p[n]) && p[n] != '_') return 0;
        ++n;
    }
    const char* rest = p + n;
    while (*rest == ' ' || *rest == '\t')
        ++rest;
    // A second word, an empty name or one of 32 characters or more is refused; 31 is the longest
    // that leaves room for the terminating zero. Nothing has been stored yet, so a refused line
    // keeps the earlier wait.
    if (*rest || n == 0 || n >= AWAIT_NAME_BYTES) return 0;
    memcpy(s_dialog, p, n);
    s_dialog[n] = 0;
    // Scenes and a dialog are never waited for together: each successful parse clears the other
    // kind.
    s_awaitedSceneCount = 0;
    return 1;
}

int VerbAwait(const char* args) {
    return ParseSceneAwait(args);
}
} // namespace

int ParseSceneAwait(const char* args) {
    // The numbers collect in a local array and are copied only once the whole line has parsed, so
    // a bad entry leaves the earlier wait as it was.
    uint32_t ids[AWAIT_MAX_SCENES], count = 0;
    const char* p = args ? args : "";
    while (*p == ' ' || *p == '\t')
        ++p;
    // A leading letter selects the dialog form. A name starting with a digit or "_" goes on to the
    // number loop and is refused there.
    if (isalpha((unsigned char)*p)) return ParseDialogAwait(p);
    for (;;) {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (!*p) break;
        char* end = nullptr;
        unsigned long id = strtoul(p, &end, 10);
        // Each number must end at a blank or the end of the line: "12 7" gives 12 and 7, while
        // "12x" fails at the "x". A number above 65535 or a ninth number refuses the whole line.
        if (end == p || (*end && *end != ' ' && *end != '\t') || id > AWAIT_MAX_ID ||
            count == AWAIT_MAX_SCENES)
            return 0;
        ids[count++] = (uint32_t)id;
        p = end;
    }
    if (!count) return 0;
    for (uint32_t i = 0; i < count; ++i)
        s_awaitedScenes[i] = ids[i];
    s_awaitedSceneCount = count;
    s_dialog[0] = 0;
    return 1;
}

int SceneAwaited(uint32_t id) {
    for (uint32_t i = 0; i < s_awaitedSceneCount; ++i)
        if (s_awaitedScenes[i] == id) return 1;
    return 0;
}

int DialogAwaited(const char* name) {
    return s_dialog[0] && name && strcasecmp(s_dialog, name) == 0;
}

void NoteDialogOpened(const char* name) {
    // The dialog's first frame is the next one presented.
    if (PlatScriptWaiting() && DialogAwaited(name))
        PlatScriptRelease(PlatHeadlessFramesPresented());
}

void AddSceneAwaitVerb() {
    PlatScriptAddVerb("await", VerbAwait);
    SetDialogOpenObserver(NoteDialogOpened);
}

void NoteSceneEntry(const STATEMACHINE* scenes) {
    const STATEREC* now = scenes ? scenes->current : nullptr;
    // This runs after every scene frame, so an unchanged record means no entry. The record is
    // remembered even when the script is not waiting; a wait that begins while its scene is
    // already current is therefore not released until a later change enters an awaited scene.
    if (now == s_lastState) return;
    s_lastState = now;
    // The scene's first frame is the next one presented.
    if (now && PlatScriptWaiting() && SceneAwaited(now->id))
        PlatScriptRelease(PlatHeadlessFramesPresented());
}
