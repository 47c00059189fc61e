// The script's wait for a scene.
#include "app/scene_await.h"

#include <cstdlib>

#include "engine/state_machine.h"
#include "platform/headless.h"
#include "platform/script.h"

namespace {
enum : uint32_t { AWAIT_MAX_SCENES = 8, AWAIT_MAX_ID = 0xFFFF };

uint32_t s_scenes[AWAIT_MAX_SCENES];
uint32_t s_sceneCount = 0;
const STATEREC* s_lastState = nullptr;

int VerbAwait(const char* args) {
    return ParseSceneAwait(args);
}
} // namespace

int ParseSceneAwait(const char* args) {
    uint32_t ids[AWAIT_MAX_SCENES], count = 0;
    const char* p = args ? args : "";
    for (;;) {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (!*p) break;
        char* end = nullptr;
        unsigned long id = strtoul(p, &end, 10);
        if (end == p || (*end && *end != ' ' && *end != '\t') || id > AWAIT_MAX_ID ||
            count == AWAIT_MAX_SCENES)
            return 0;
        ids[count++] = (uint32_t)id;
        p = end;
    }
    if (!count) return 0;
    for (uint32_t i = 0; i < count; ++i)
        s_scenes[i] = ids[i];
    s_sceneCount = count;
    return 1;
}

int SceneAwaited(uint32_t id) {
    for (uint32_t i = 0; i < s_sceneCount; ++i)
        if (s_scenes[i] == id) return 1;
    return 0;
}

void AddSceneAwaitVerb() {
    PlatScriptAddVerb("await", VerbAwait);
}

void NoteSceneEntry(const STATEMACHINE* scenes) {
    const STATEREC* now = scenes ? scenes->current : nullptr;
    if (now == s_lastState) return;
    s_lastState = now;
    // The scene's first frame is the next one presented.
    if (now && PlatScriptWaiting() && SceneAwaited(now->id))
        PlatScriptRelease(PlatHeadlessFramesPresented());
}
