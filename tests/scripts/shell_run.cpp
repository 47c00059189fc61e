// Running a shell command from a script test and writing its stand-in commands.
#include "tests/scripts/shell_run.h"

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

#include "tests/support/program_runner.h"

// Runs a command through the shell, reading its merged output to the end before collecting its
// status, and writes files that such a command can execute.
SHELLRUN RunShell(const std::string& command) {
    SHELLRUN run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        run.out += buffer;
    int status = pclose(pipe);
    // pclose returns a wait status, not an exit code: exit 3 arrives as 0x300.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void WriteExecutable(const std::string& path, const std::string& text) {
    WriteTextFile(path, text);
    // Replaces the mode outright with 0750, after the write because the file must exist.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec);
}
