// cairo's calls looked up in the library, once. Compiled on its own (not in a unit with the
// sources that call them), as it names the calls themselves.
#define PELMUTTO_CAIRO_CALLS_LOOKUP
#include "platform/cairo_calls.h"

#include "platform/library_calls.h"

namespace {
CAIROCALLS s_Calls;

bool LookUp() {
    LIBRARYCALLS library("libcairo.so.2");
#define PELMUTTO_CAIRO_FIND(name) library.Find(#name, &s_Calls.name);
    PELMUTTO_CAIRO_CALLS(PELMUTTO_CAIRO_FIND)
#undef PELMUTTO_CAIRO_FIND
    return library.AllFound("Printing");
}
} // namespace

bool CairoLibraryOpen() {
    static const bool s_Open = LookUp();
    return s_Open;
}

const CAIROCALLS& CairoCalls() {
    CairoLibraryOpen();
    return s_Calls;
}
