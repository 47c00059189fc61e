// fontconfig's calls looked up in the library, once. Compiled on its own (not in a unit with the
// sources that call them), as it names the calls themselves.
#define PELMUTTO_FONTCONFIG_CALLS_LOOKUP
#include "platform/fontconfig_calls.h"

#include "platform/library_calls.h"

namespace {
FONTCONFIGCALLS s_Calls;

bool LookUp() {
    LIBRARYCALLS library("libfontconfig.so.1");
#define PELMUTTO_FONTCONFIG_FIND(name) library.Find(#name, &s_Calls.name);
    PELMUTTO_FONTCONFIG_CALLS(PELMUTTO_FONTCONFIG_FIND)
#undef PELMUTTO_FONTCONFIG_FIND
    return library.AllFound("No TrueType faces");
}
} // namespace

bool FontconfigLibraryOpen() {
    static const bool s_Open = LookUp();
    return s_Open;
}

const FONTCONFIGCALLS& FontconfigCalls() {
    FontconfigLibraryOpen();
    return s_Calls;
}
