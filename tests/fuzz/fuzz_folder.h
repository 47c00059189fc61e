// A folder of the fuzzing process's own in the temporary folder, removed with all it holds when
// the process ends, and the input written as a file there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Makes "pelmutto-fuzz-TAG-XXXXXX" in $TMPDIR (else /tmp) and returns its path; the process
// ends on failure, as nothing could be fuzzed.
std::string MakeFuzzFolder(const char* tag);
// Writes the input as the file at `path`; false when it cannot be written.
bool WriteFuzzInput(const std::string& path, const uint8_t* data, size_t size);
