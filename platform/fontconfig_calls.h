// fontconfig's calls, looked up in the library when a face is first matched (see
// library_calls.h). A source that calls them includes this after fontconfig's own header: each
// call's name then stands for the one looked up.
#pragma once
#include <fontconfig/fontconfig.h>

#define PELMUTTO_FONTCONFIG_CALLS(X)                                                               \
    X(FcConfigSubstitute)                                                                          \
    X(FcDefaultSubstitute)                                                                         \
    X(FcFontMatch)                                                                                 \
    X(FcPatternAddString)                                                                          \
    X(FcPatternCreate)                                                                             \
    X(FcPatternDestroy)                                                                            \
    X(FcPatternGetBool)                                                                            \
    X(FcPatternGetString)

struct FONTCONFIGCALLS {
#define PELMUTTO_FONTCONFIG_CALL(name) decltype(&::name) name;
    PELMUTTO_FONTCONFIG_CALLS(PELMUTTO_FONTCONFIG_CALL)
#undef PELMUTTO_FONTCONFIG_CALL
};

// The calls, looked up on the first use: when the library or a call is missing, the first use
// says so on standard error, FontconfigLibraryOpen() is false and no call may be made.
const FONTCONFIGCALLS& FontconfigCalls();
bool FontconfigLibraryOpen();

#ifndef PELMUTTO_FONTCONFIG_CALLS_LOOKUP
#define FcConfigSubstitute (FontconfigCalls().FcConfigSubstitute)
#define FcDefaultSubstitute (FontconfigCalls().FcDefaultSubstitute)
#define FcFontMatch (FontconfigCalls().FcFontMatch)
#define FcPatternAddString (FontconfigCalls().FcPatternAddString)
#define FcPatternCreate (FontconfigCalls().FcPatternCreate)
#define FcPatternDestroy (FontconfigCalls().FcPatternDestroy)
#define FcPatternGetBool (FontconfigCalls().FcPatternGetBool)
#define FcPatternGetString (FontconfigCalls().FcPatternGetString)
#endif
