// A folder of the fuzzing process's own in the temporary folder, removed with all it holds when
// the process ends.
#pragma once
#include <string>

// Makes "pelmutto-fuzz-TAG-XXXXXX" in $TMPDIR (else /tmp) and returns its path; the process
// ends on failure, as nothing could be fuzzed.
std::string MakeFuzzFolder(const char* tag);
