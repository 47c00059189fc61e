// The headless script's input verbs: "mouse X Y" (game coordinates), "click left|right" (down,
// and up again two frames later), "joy N x|y VALUE", "joybutton N B down|up" and "joyunplug N".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/cursor.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/input_headless.h"
#include "platform/keys.h"
#include "platform/script.h"

namespace {
// Reads a whole number; 0 when the text does not start with one.
int ReadLong(const char** p, long* out) {
    char* end = nullptr;
    long v = strtol(*p, &end, 10);
    if (end == *p) return 0;
    *p = end;
    *out = v;
    return 1;
}

const char* SkipSpaces(const char* p) {
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

int VerbMouse(const char* args) {
    long x = 0, y = 0;
    const char* p = args;
    if (!ReadLong(&p, &x) || !ReadLong(&p, &y) || *SkipSpaces(p)) return 0;
    // Far-off values only need to stay far off; the cursor clamps them to the screen.
    auto narrow = [](long v) {
        return (int32_t)(v < -100000 ? -100000 : (v > 100000 ? 100000 : v));
    };
    PlatCursorMoved(narrow(x), narrow(y));
    return 1;
}

int VerbClick(const char* args) {
    const char* name = strcasecmp(args, "left") == 0    ? "Left Button"
                       : strcasecmp(args, "right") == 0 ? "Right Button"
                                                        : nullptr;
    if (!name) return 0;
    PlatFeedKey(PlatFindKey(name), 1);
    // The button goes up after frame F + 2, as a pressed key does; the line is added as it
    // stands, so that an await the script has passed never holds it.
    PlatScriptAddLater(2, "up", name);
    return 1;
}

int VerbJoy(const char* args) {
    long id = 0, value = 0;
    const char* p = args;
    if (!ReadLong(&p, &id)) return 0;
    p = SkipSpaces(p);
    char axis = *p;
    if (axis) ++p;
    if ((*p != ' ' && *p != '\t') || !ReadLong(&p, &value) || *SkipSpaces(p)) return 0;
    if (id < 0 || value < 0 || value > 0xFFFF) return 0;
    return PlatHeadlessJoySetAxis((uint32_t)id, axis, (uint32_t)value);
}

int VerbJoyButton(const char* args) {
    long id = 0, button = 0;
    const char* p = args;
    if (!ReadLong(&p, &id) || !ReadLong(&p, &button)) return 0;
    p = SkipSpaces(p);
    int down = strcasecmp(p, "down") == 0 ? 1 : (strcasecmp(p, "up") == 0 ? 0 : -1);
    if (id < 0 || button < 1 || down < 0) return 0;
    return PlatHeadlessJoySetButton((uint32_t)id, (uint32_t)button, down);
}

int VerbJoyUnplug(const char* args) {
    long id = 0;
    const char* p = args;
    if (!ReadLong(&p, &id) || *SkipSpaces(p) || id < 0 || id >= PLAT_JOY_MAX) return 0;
    PlatHeadlessJoyUnplug((uint32_t)id);
    return 1;
}
} // namespace

void PlatInputAddScriptVerbs() {
    PlatScriptAddVerb("mouse", VerbMouse);
    PlatScriptAddVerb("click", VerbClick);
    PlatScriptAddVerb("joy", VerbJoy);
    PlatScriptAddVerb("joybutton", VerbJoyButton);
    PlatScriptAddVerb("joyunplug", VerbJoyUnplug);
}
