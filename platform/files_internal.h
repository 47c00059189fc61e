// What the platform's file writers share and nothing above the platform needs.
#pragma once

// Keeps the reason of a failed write or removal of a user file (an errno value) for
// PlatUserFileFailure.
void NoteUserFileFailure(int error);
