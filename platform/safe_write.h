// Writing a user file so that a failure never loses the old one: a temporary file beside it,
// every write, the flush, the sync to the disk and the close checked, then a rename over the old
// file and a sync of its folder.
#pragma once
#include <cstdint>

// Writes `size` bytes as the user file `name`; an existing file of any case is replaced, never
// doubled. 1 on success; 0 when anything failed, with the old file untouched and the temporary
// file removed.
int PlatWriteUserFile(const char* name, const void* data, uint32_t size);

// Faults for tests: writes fail once `failAfterBytes` bytes of a file have gone out (a full
// disk; -1 for none), renames fail while `failRename` is set, the sync of the temporary file to
// the disk fails (EIO) while `failSync` is set, and the sync of the folder after the rename
// fails (EIO) while `failFolderSync` is set.
void PlatInjectWriteFaults(int64_t failAfterBytes, int failRename, int failSync = 0,
                           int failFolderSync = 0);
