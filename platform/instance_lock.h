// The single-instance test: an exclusive lock on a file in the user directory.
#pragma once

// Takes the lock and holds it for the life of the process. 0 when another copy holds it; 1 also
// when the lock file cannot be made or locked, after a line on standard error naming it and why.
int PlatAcquireSingleInstance();
void PlatReleaseSingleInstance();
