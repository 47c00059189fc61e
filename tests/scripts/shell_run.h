// Runs a shell command from a test of the project's scripts: its exit code and its output, and
// the small stand-in commands such a test puts on the PATH in place of the machine's.
#pragma once
#include <string>

struct SHELLRUN {
    int code = -1;   // the exit code, or -1 when the command did not exit
    std::string out; // standard output and standard error together
};

SHELLRUN RunShell(const std::string& command);
// Writes an executable file `path` with `text`.
void WriteExecutable(const std::string& path, const std::string& text);
