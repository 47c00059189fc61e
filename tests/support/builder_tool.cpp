// Running pelmutto-data through the shell and collecting its output.
#include "tests/support/builder_tool.h"

#include <cstdio>
#include <sys/wait.h>

// Runs the tool in a shell with its own home directory and gathers stdout and stderr in one text;
// args and env go in unquoted, so the shell splits them into words.
BUILDERRUN RunBuilderTool(const std::string& home, const std::string& args,
                          const std::string& env) {
    std::string cmd = "PELMUTTO_HOME='" + home + "' " + env +
                      " '" PELMUTTO_BUILD_DIR "/pelmutto-data' " + args + " 2>&1";
    BUILDERRUN r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    int status = pclose(p);
    // A tool ended by a signal has no exit code and gives -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
