// SDL's calls looked up in the library, once. Compiled on its own (not in a unit with the
// sources that call SDL), as it names the calls themselves.
#define PELMUTTO_SDL_CALLS_LOOKUP
#include "platform/sdl_calls.h"

#include "platform/library_calls.h"

namespace {
SDLCALLS s_Calls;
bool s_Looked = false;

bool LookUp() {
    LIBRARYCALLS library("libSDL2-2.0.so.0");
#define PELMUTTO_SDL_FIND(name) library.Find(#name, &s_Calls.name);
    PELMUTTO_SDL_CALLS(PELMUTTO_SDL_FIND)
#undef PELMUTTO_SDL_FIND
    s_Looked = true;
    return library.AllFound("No window, sound or controllers");
}
} // namespace

bool SdlLibraryOpen() {
    static const bool s_Open = LookUp();
    return s_Open;
}

const SDLCALLS& SdlCalls() {
    SdlLibraryOpen();
    return s_Calls;
}

bool SdlLibraryIsOpen() {
    return s_Looked && SdlLibraryOpen();
}
