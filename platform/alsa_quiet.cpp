// The ALSA library's error handler set to one that drops the lines, through the library's own
// public call, looked up at run time: the game links no ALSA of its own, and SDL, which loads the
// same library by the same name, shares its handler.
#include "platform/alsa_quiet.h"

#include <dlfcn.h>

namespace {
typedef void (*ALSAERRORHANDLER)(const char* file, int line, const char* function, int err,
                                 const char* format, ...);
typedef int (*ALSASETHANDLER)(ALSAERRORHANDLER handler);

const char* const kAlsaLibrary = "libasound.so.2";

void DropLine(const char*, int, const char*, int, const char*, ...) {}

ALSASETHANDLER SetHandler(void* library) {
    return library ? (ALSASETHANDLER)dlsym(library, "snd_lib_error_set_handler") : nullptr;
}
} // namespace

ALSAQUIET::ALSAQUIET() : m_Library(dlopen(kAlsaLibrary, RTLD_LAZY | RTLD_LOCAL)) {
    if (ALSASETHANDLER set = SetHandler(m_Library)) set(DropLine);
}

ALSAQUIET::~ALSAQUIET() {
    if (!m_Library) return;
    // A null handler is the library's own printing again.
    if (ALSASETHANDLER set = SetHandler(m_Library)) set(nullptr);
    dlclose(m_Library);
}
