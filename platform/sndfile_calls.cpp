// libsndfile's calls looked up in the library, once. Compiled on its own (not in a unit with the
// sources that call them), as it names the calls themselves.
#define PELMUTTO_SNDFILE_CALLS_LOOKUP
#include "platform/sndfile_calls.h"

#include "platform/library_calls.h"

namespace {
SNDFILECALLS s_Calls;

bool LookUp() {
    LIBRARYCALLS library("libsndfile.so.1");
#define PELMUTTO_SNDFILE_FIND(name) library.Find(#name, &s_Calls.name);
    PELMUTTO_SNDFILE_CALLS(PELMUTTO_SNDFILE_FIND)
#undef PELMUTTO_SNDFILE_FIND
    return library.AllFound("No CD music");
}
} // namespace

bool SndfileLibraryOpen() {
    static const bool s_Open = LookUp();
    return s_Open;
}

const SNDFILECALLS& SndfileCalls() {
    SndfileLibraryOpen();
    return s_Calls;
}
