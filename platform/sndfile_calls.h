// libsndfile's calls, looked up in the library when the CD music first reads a track or the data
// builder writes one (see library_calls.h). A source that calls them includes this after the
// library's own header: each call's name then stands for the one looked up.
#pragma once
#include <sndfile.h>

#define PELMUTTO_SNDFILE_CALLS(X)                                                                  \
    X(sf_close)                                                                                    \
    X(sf_open)                                                                                     \
    X(sf_readf_float)                                                                              \
    X(sf_writef_short)

struct SNDFILECALLS {
#define PELMUTTO_SNDFILE_CALL(name) decltype(&::name) name;
    PELMUTTO_SNDFILE_CALLS(PELMUTTO_SNDFILE_CALL)
#undef PELMUTTO_SNDFILE_CALL
};

// The calls, looked up on the first use: when the library or a call is missing, the first use
// says so on standard error, SndfileLibraryOpen() is false and no call may be made.
const SNDFILECALLS& SndfileCalls();
bool SndfileLibraryOpen();

#ifndef PELMUTTO_SNDFILE_CALLS_LOOKUP
#define sf_close (SndfileCalls().sf_close)
#define sf_open (SndfileCalls().sf_open)
#define sf_readf_float (SndfileCalls().sf_readf_float)
#define sf_writef_short (SndfileCalls().sf_writef_short)
#endif
