// FreeType's calls looked up in the library, once. Compiled on its own (not in a unit with the
// sources that call them), as it names the calls themselves.
#define PELMUTTO_FREETYPE_CALLS_LOOKUP
#include "platform/freetype_calls.h"

#include "platform/library_calls.h"

namespace {
FREETYPECALLS s_Calls;

bool LookUp() {
    LIBRARYCALLS library("libfreetype.so.6");
#define PELMUTTO_FREETYPE_FIND(name) library.Find(#name, &s_Calls.name);
    PELMUTTO_FREETYPE_CALLS(PELMUTTO_FREETYPE_FIND)
#undef PELMUTTO_FREETYPE_FIND
    return library.AllFound("No TrueType text");
}
} // namespace

bool FreetypeLibraryOpen() {
    static const bool s_Open = LookUp();
    return s_Open;
}

const FREETYPECALLS& FreetypeCalls() {
    FreetypeLibraryOpen();
    return s_Calls;
}
