// Writing a user file so that a failure never loses the old one: a temporary file beside it,
// every write, the flush and the close checked, then a rename over the old file.
#pragma once
#include <cstdint>

// Writes `size` bytes as the user file `name`; an existing file of any case is replaced, never
// doubled. 1 on success; 0 when anything failed, with the old file untouched and the temporary
// file removed.
int PlatWriteUserFile(const char* name, const void* data, uint32_t size);

// Faults for tests: writes fail once `failAfterBytes` bytes of a file have gone out (a full
// disk; -1 for none), and renames fail while `failRename` is set.
void PlatInjectWriteFaults(int64_t failAfterBytes, int failRename);
