// SDL's calls, looked up in the library when the window, the sound or the controllers first
// need it (see library_calls.h). A source that calls SDL includes this after SDL's own headers:
// each call's name then stands for the one looked up, so that the sources call SDL as usual.
#pragma once
#include <SDL.h>

// The one call of SDL_syswm.h, declared as that header declares it, which would bring Xlib's
// macros into every source that calls SDL.
struct SDL_SysWMinfo;
// SDLCALLS below takes the type of this function with decltype, so the name must be declared
// first; a pointer parameter needs no more than the incomplete struct. The declaration has to
// agree with SDL's own, since a source that includes both headers sees the function declared
// twice. It also has to stand above the macros at the end, which would otherwise rewrite the name
// being declared.
extern "C" DECLSPEC SDL_bool SDLCALL SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info);

// The single list of calls, expanded once here for the fields of SDLCALLS and once in
// sdl_calls.cpp for the lookups, so that a field and its lookup cannot drift apart. A new call
// needs a line here and a #define below. With only the line, sources would still refer to SDL's
// own symbol; with only the #define, a use would not compile, as the struct has no such member.
// Every entry is required: one that the installed library lacks makes SdlLibraryOpen() false for
// all of SDL, not just for that call.
#define PELMUTTO_SDL_CALLS(X)                                                                      \
    X(SDL_CloseAudioDevice)                                                                        \
    X(SDL_CreateRGBSurfaceWithFormatFrom)                                                          \
    X(SDL_CreateRenderer)                                                                          \
    X(SDL_CreateTexture)                                                                           \
    X(SDL_CreateWindow)                                                                            \
    X(SDL_Delay)                                                                                   \
    X(SDL_DestroyRenderer)                                                                         \
    X(SDL_DestroyTexture)                                                                          \
    X(SDL_DestroyWindow)                                                                           \
    X(SDL_FreeSurface)                                                                             \
    X(SDL_GL_GetCurrentContext)                                                                    \
    X(SDL_GL_GetProcAddress)                                                                       \
    X(SDL_GameControllerClose)                                                                     \
    X(SDL_GameControllerGetAttached)                                                               \
    X(SDL_GameControllerGetAxis)                                                                   \
    X(SDL_GameControllerGetButton)                                                                 \
    X(SDL_GameControllerOpen)                                                                      \
    X(SDL_GetAudioDriver)                                                                          \
    X(SDL_GetCurrentVideoDriver)                                                                   \
    X(SDL_GetDisplayUsableBounds)                                                                  \
    X(SDL_GetError)                                                                                \
    X(SDL_GetHint)                                                                                 \
    X(SDL_GetNumAudioDrivers)                                                                      \
    X(SDL_GetRendererInfo)                                                                         \
    X(SDL_GetRendererOutputSize)                                                                   \
    X(SDL_GetScancodeFromName)                                                                     \
    X(SDL_GetWindowFlags)                                                                          \
    X(SDL_GetWindowFromID)                                                                         \
    X(SDL_GetWindowID)                                                                             \
    X(SDL_GetWindowPixelFormat)                                                                    \
    X(SDL_GetWindowSize)                                                                           \
    X(SDL_GetWindowSurface)                                                                        \
    X(SDL_GetWindowWMInfo)                                                                         \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_IsGameController)                                                                        \
    X(SDL_JoystickClose)                                                                           \
    X(SDL_JoystickGetAttached)                                                                     \
    X(SDL_JoystickGetAxis)                                                                         \
    X(SDL_JoystickGetButton)                                                                       \
    X(SDL_JoystickGetHat)                                                                          \
    X(SDL_JoystickNumAxes)                                                                         \
    X(SDL_JoystickNumButtons)                                                                      \
    X(SDL_JoystickNumHats)                                                                         \
    X(SDL_JoystickOpen)                                                                            \
    X(SDL_LoadFunction)                                                                            \
    X(SDL_LoadObject)                                                                              \
    X(SDL_LockAudioDevice)                                                                         \
    X(SDL_LockSurface)                                                                             \
    X(SDL_LockTexture)                                                                             \
    X(SDL_NumJoysticks)                                                                            \
    X(SDL_OpenAudioDevice)                                                                         \
    X(SDL_PauseAudioDevice)                                                                        \
    X(SDL_PeepEvents)                                                                              \
    X(SDL_PumpEvents)                                                                              \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_RaiseWindow)                                                                             \
    X(SDL_RenderClear)                                                                             \
    X(SDL_RenderCopy)                                                                              \
    X(SDL_RenderLogicalToWindow)                                                                   \
    X(SDL_RenderPresent)                                                                           \
    X(SDL_RenderSetIntegerScale)                                                                   \
    X(SDL_RenderSetLogicalSize)                                                                    \
    X(SDL_SetHint)                                                                                 \
    X(SDL_SetRenderDrawColor)                                                                      \
    X(SDL_SetTextureBlendMode)                                                                     \
    X(SDL_SetWindowFullscreen)                                                                     \
    X(SDL_SetWindowIcon)                                                                           \
    X(SDL_SetWindowInputFocus)                                                                     \
    X(SDL_SetWindowMouseGrab)                                                                      \
    X(SDL_SetWindowPosition)                                                                       \
    X(SDL_SetWindowResizable)                                                                      \
    X(SDL_SetWindowSize)                                                                           \
    X(SDL_ShowCursor)                                                                              \
    X(SDL_ShowSimpleMessageBox)                                                                    \
    X(SDL_StartTextInput)                                                                          \
    X(SDL_UnlockAudioDevice)                                                                       \
    X(SDL_UnlockSurface)                                                                           \
    X(SDL_UnlockTexture)                                                                           \
    X(SDL_UpdateTexture)                                                                           \
    X(SDL_UpdateWindowSurfaceRects)                                                                \
    X(SDL_WaitEventTimeout)                                                                        \
    X(SDL_WarpMouseInWindow)                                                                       \
    X(SDL_WasInit)

// One function pointer for each entry of the list, named exactly as the call it holds, which is
// what lets the macros below lead from a plain name to a member. The table handed out by
// SdlCalls() has static storage, so its pointers are null until the lookup fills them. Nothing
// depends on the order of the fields.
struct SDLCALLS {
// X(SDL_Delay), for example, becomes a field SDL_Delay of type void (*)(Uint32). The type comes
// from SDL's declaration, so a call through the table has its arguments checked like a direct one.
// The leading :: names the global function rather than the member of the same name being declared.
// decltype does not evaluate its operand, so this makes no reference that the linker would have to
// resolve against SDL.
#define PELMUTTO_SDL_CALL(name) decltype(&::name) name;
    // No semicolon here, as the helper macro supplies one after each field. This expansion has to
    // come before the #defines below: once those exist, the name inside decltype would turn into
    // an expression on SdlCalls().
    PELMUTTO_SDL_CALLS(PELMUTTO_SDL_CALL)
#undef PELMUTTO_SDL_CALL
};

// The calls, looked up on the first use: when the library or a call is missing, the first use
// says so on standard error, SdlLibraryOpen() is false and no call may be made.
const SDLCALLS& SdlCalls();
// The first call does the lookup and a function-local static keeps the answer, so a failed lookup
// is not tried again in the same run. SdlCalls() returns the table without telling the outcome, so
// code that may be the first to need SDL asks here before it names any call, as OpenPads in
// sdl_input.cpp does.
bool SdlLibraryOpen();
// Whether an earlier use opened it (asks nothing of the system).
bool SdlLibraryIsOpen();

#ifndef PELMUTTO_SDL_CALLS_LOOKUP
// SDL_CloseAudioDevice(id) becomes (SdlCalls().SDL_CloseAudioDevice)(id). A macro is not expanded
// again inside its own replacement, so the inner name stays the member. These macros take no
// parameters, so a name used without a call, as for a function pointer, is redirected too. An SDL
// header first included after this point would have its declarations rewritten and fail to
// compile. sdl_calls.cpp leaves the macros out because it needs the plain names for the fields it
// fills.
#define SDL_CloseAudioDevice (SdlCalls().SDL_CloseAudioDevice)
#define SDL_CreateRGBSurfaceWithFormatFrom (SdlCalls().SDL_CreateRGBSurfaceWithFormatFrom)
#define SDL_CreateRenderer (SdlCalls().SDL_CreateRenderer)
#define SDL_CreateTexture (SdlCalls().SDL_CreateTexture)
#define SDL_CreateWindow (SdlCalls().SDL_CreateWindow)
#define SDL_Delay (SdlCalls().SDL_Delay)
#define SDL_DestroyRenderer (SdlCalls().SDL_DestroyRenderer)
#define SDL_DestroyTexture (SdlCalls().SDL_DestroyTexture)
#define SDL_DestroyWindow (SdlCalls().SDL_DestroyWindow)
#define SDL_FreeSurface (SdlCalls().SDL_FreeSurface)
#define SDL_GL_GetCurrentContext (SdlCalls().SDL_GL_GetCurrentContext)
#define SDL_GL_GetProcAddress (SdlCalls().SDL_GL_GetProcAddress)
#define SDL_GameControllerClose (SdlCalls().SDL_GameControllerClose)
// A handle stays open after its pad is unplugged, so AttachedPad asks this at every read and
// reports a lost pad as PLAT_JOYERR_UNPLUGGED.
#define SDL_GameControllerGetAttached (SdlCalls().SDL_GameControllerGetAttached)
// Axes come as signed 16-bit values; AxisValue in sdl_input.cpp adds 32768, so -32768 becomes 0,
// the centre 0 becomes 32768 and 32767 becomes 65535.
#define SDL_GameControllerGetAxis (SdlCalls().SDL_GameControllerGetAxis)
#define SDL_GameControllerGetButton (SdlCalls().SDL_GameControllerGetButton)
#define SDL_GameControllerOpen (SdlCalls().SDL_GameControllerOpen)
#define SDL_GetAudioDriver (SdlCalls().SDL_GetAudioDriver)
#define SDL_GetCurrentVideoDriver (SdlCalls().SDL_GetCurrentVideoDriver)
#define SDL_GetDisplayUsableBounds (SdlCalls().SDL_GetDisplayUsableBounds)
// This goes through the table as well, so it cannot explain why the library failed to open; the
// lookup reports that itself on standard error.
#define SDL_GetError (SdlCalls().SDL_GetError)
#define SDL_GetHint (SdlCalls().SDL_GetHint)
#define SDL_GetNumAudioDrivers (SdlCalls().SDL_GetNumAudioDrivers)
#define SDL_GetRendererInfo (SdlCalls().SDL_GetRendererInfo)
#define SDL_GetRendererOutputSize (SdlCalls().SDL_GetRendererOutputSize)
#define SDL_GetScancodeFromName (SdlCalls().SDL_GetScancodeFromName)
#define SDL_GetWindowFlags (SdlCalls().SDL_GetWindowFlags)
// The result may be null when the window of a queued event is already gone, which HandleWindow
// checks before it grabs the mouse.
#define SDL_GetWindowFromID (SdlCalls().SDL_GetWindowFromID)
#define SDL_GetWindowID (SdlCalls().SDL_GetWindowID)
#define SDL_GetWindowPixelFormat (SdlCalls().SDL_GetWindowPixelFormat)
#define SDL_GetWindowSize (SdlCalls().SDL_GetWindowSize)
#define SDL_GetWindowSurface (SdlCalls().SDL_GetWindowSurface)
// The struct is incomplete in this header. A source that fills one in needs SDL_syswm.h, included
// before this header so that its declaration is read with the plain name.
#define SDL_GetWindowWMInfo (SdlCalls().SDL_GetWindowWMInfo)
// Returns 0 on success. OpenPads sets s_opened before it gets here, so after a failure it does not
// try again until SdlJoyClose has reset the flag.
#define SDL_InitSubSystem (SdlCalls().SDL_InitSubSystem)
// Takes a device index, not a slot of s_pads. The two differ once a device fails to open: if
// device 0 fails, device 1 takes slot 0.
#define SDL_IsGameController (SdlCalls().SDL_IsGameController)
#define SDL_JoystickClose (SdlCalls().SDL_JoystickClose)
#define SDL_JoystickGetAttached (SdlCalls().SDL_JoystickGetAttached)
#define SDL_JoystickGetAxis (SdlCalls().SDL_JoystickGetAxis)
#define SDL_JoystickGetButton (SdlCalls().SDL_JoystickGetButton)
// The result is a bit mask, so a diagonal sets two bits: up with right gives x at
// PLAT_JOY_AXIS_MAX and y at 0 in ApplyDirections.
#define SDL_JoystickGetHat (SdlCalls().SDL_JoystickGetHat)
#define SDL_JoystickNumAxes (SdlCalls().SDL_JoystickNumAxes)
// Can be negative on failure, which SdlJoyGetCaps turns into 0. It also caps the count at 32, the
// number of bits ReadJoystick can set in the button mask.
#define SDL_JoystickNumButtons (SdlCalls().SDL_JoystickNumButtons)
#define SDL_JoystickNumHats (SdlCalls().SDL_JoystickNumHats)
#define SDL_JoystickOpen (SdlCalls().SDL_JoystickOpen)
#define SDL_LoadFunction (SdlCalls().SDL_LoadFunction)
// Reached through the table like the rest, so it cannot serve to open SDL itself; LIBRARYCALLS
// does that.
#define SDL_LoadObject (SdlCalls().SDL_LoadObject)
#define SDL_LockAudioDevice (SdlCalls().SDL_LockAudioDevice)
#define SDL_LockSurface (SdlCalls().SDL_LockSurface)
#define SDL_LockTexture (SdlCalls().SDL_LockTexture)
// A negative count on failure just leaves the loop in OpenPads without a pass, so no pad is
// opened.
#define SDL_NumJoysticks (SdlCalls().SDL_NumJoysticks)
#define SDL_OpenAudioDevice (SdlCalls().SDL_OpenAudioDevice)
#define SDL_PauseAudioDevice (SdlCalls().SDL_PauseAudioDevice)
#define SDL_PeepEvents (SdlCalls().SDL_PeepEvents)
#define SDL_PumpEvents (SdlCalls().SDL_PumpEvents)
// SDL counts the starts of a subsystem, so each quit has to match one successful
// SDL_InitSubSystem. SdlJoyClose keeps to this through s_subsystem, and closes its handles first.
#define SDL_QuitSubSystem (SdlCalls().SDL_QuitSubSystem)
#define SDL_RaiseWindow (SdlCalls().SDL_RaiseWindow)
#define SDL_RenderClear (SdlCalls().SDL_RenderClear)
#define SDL_RenderCopy (SdlCalls().SDL_RenderCopy)
// With the 640x480 picture filling a 1280x960 window, game x 10 goes in as 10.5 and comes out as
// 21; halved on the way back, that is game pixel 10 again.
#define SDL_RenderLogicalToWindow (SdlCalls().SDL_RenderLogicalToWindow)
#define SDL_RenderPresent (SdlCalls().SDL_RenderPresent)
#define SDL_RenderSetIntegerScale (SdlCalls().SDL_RenderSetIntegerScale)
#define SDL_RenderSetLogicalSize (SdlCalls().SDL_RenderSetLogicalSize)
#define SDL_SetHint (SdlCalls().SDL_SetHint)
#define SDL_SetRenderDrawColor (SdlCalls().SDL_SetRenderDrawColor)
#define SDL_SetTextureBlendMode (SdlCalls().SDL_SetTextureBlendMode)
#define SDL_SetWindowFullscreen (SdlCalls().SDL_SetWindowFullscreen)
#define SDL_SetWindowIcon (SdlCalls().SDL_SetWindowIcon)
#define SDL_SetWindowInputFocus (SdlCalls().SDL_SetWindowInputFocus)
#define SDL_SetWindowMouseGrab (SdlCalls().SDL_SetWindowMouseGrab)
#define SDL_SetWindowPosition (SdlCalls().SDL_SetWindowPosition)
#define SDL_SetWindowResizable (SdlCalls().SDL_SetWindowResizable)
#define SDL_SetWindowSize (SdlCalls().SDL_SetWindowSize)
// SdlShowCursor gets here only when the library is already open and video is running, so changing
// the cursor never loads SDL by itself.
#define SDL_ShowCursor (SdlCalls().SDL_ShowCursor)
#define SDL_ShowSimpleMessageBox (SdlCalls().SDL_ShowSimpleMessageBox)
#define SDL_StartTextInput (SdlCalls().SDL_StartTextInput)
#define SDL_UnlockAudioDevice (SdlCalls().SDL_UnlockAudioDevice)
#define SDL_UnlockSurface (SdlCalls().SDL_UnlockSurface)
#define SDL_UnlockTexture (SdlCalls().SDL_UnlockTexture)
#define SDL_UpdateTexture (SdlCalls().SDL_UpdateTexture)
#define SDL_UpdateWindowSurfaceRects (SdlCalls().SDL_UpdateWindowSurfaceRects)
#define SDL_WaitEventTimeout (SdlCalls().SDL_WaitEventTimeout)
#define SDL_WarpMouseInWindow (SdlCalls().SDL_WarpMouseInWindow)
// Merely naming this starts the lookup, although the call itself starts no subsystem. That is why
// SdlShowCursor tests SdlLibraryIsOpen() first and relies on && to stop there.
#define SDL_WasInit (SdlCalls().SDL_WasInit)
#endif
