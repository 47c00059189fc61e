// The data directory (read only) and the user directory (everything the program writes), with
// names matched without regard to case.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

const char* PlatDataDir();
const char* PlatUserDir();
// Sets both directories (tests); a null argument keeps that one. The user directory and its
// registry folder are created when missing.
void PlatSetDirs(const char* dataDir, const char* userDir);

// Finds an existing file or folder `name` (relative, '/' separated) under `base`, matching each
// part without regard to case. 1 and the full path on success.
int PlatResolvePath(const char* base, const char* name, std::string* out);

// Opens for reading: the user directory first, then the data directory.
FILE* PlatOpenRead(const char* name);
// Opens for reading from the data directory only.
FILE* PlatOpenDataRead(const char* name);
// Opens for writing in the user directory (an existing file of any case is replaced).
FILE* PlatOpenWrite(const char* name);
int PlatFileExists(const char* name);
// The last-write time of a file of the user directory, in seconds since the epoch: 1 and the
// time, or 0 when the user directory holds no such file.
int PlatUserFileTime(const char* name, int64_t* seconds);
int PlatDeleteUserFile(const char* name);
// Why the last write (PlatWriteUserFile) or removal of a user file that failed did so, in the
// system's words ("Permission denied"); empty before any failed.
const char* PlatUserFileFailure();
// The local hour (0..23) and minute of a user file's last write; 1 when the file exists.
int PlatUserFileLocalTime(const char* name, int* hour, int* minute);
// Renames within the user directory, replacing the target.
int PlatRenameUserFile(const char* from, const char* to);
