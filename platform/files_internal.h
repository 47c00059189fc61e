// What the platform's file writers share and nothing above the platform needs.
#pragma once
#include <string>

// Keeps the reason of a failed write or removal of a user file (an errno value) for
// PlatUserFileFailure.
void NoteUserFileFailure(int error);

// PlatRenameUserFile, with the full path the file now has in `renamed`.
int RenameUserFileTo(const char* from, const char* to, std::string* renamed);
