// Two small helpers of the entry function that nothing in the game calls.
#pragma once

// A new 512-byte buffer from MemAlloc holding "./Temp/" and the name; 0 without memory.
char* MakeTempPath(const char* name);
// Writes the text to the standard output and ends the process with exit code 0.
[[noreturn]] void ExitWithMessage(const char* text);
