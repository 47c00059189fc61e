// pelmutto-data: the data builder's command-line program; runs one command of the table.
#include <cstdio>
#include <cstring>

#include "tools/cli/command_table.h"

namespace {
// Finds the command named by the first argument in DataCommands and returns that command's result
// as the exit code. Asking for help prints the usage to stdout with 0; a missing or unknown
// command prints it to stderr with 2.
void Usage(FILE* out) {
    fprintf(out, "usage: pelmutto-data COMMAND ARGS...\n\ncommands:\n");
    for (const DATACOMMAND& c : DataCommands())
        fprintf(out, "  %s %s\n      %s\n", c.name, c.usage, c.summary);
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !strcmp(argv[1], "help") || !strcmp(argv[1], "--help")) {
        Usage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    for (const DATACOMMAND& c : DataCommands()) {
        if (strcmp(c.name, argv[1]) != 0) continue;
        // The command's own name is left out, so args[0] is its first argument; a bare command
        // name gives an empty vector.
        std::vector<std::string> args(argv + 2, argv + argc);
        return c.run(args);
    }
    fprintf(stderr, "pelmutto-data: unknown command %s\n", argv[1]);
    Usage(stderr);
    return 2;
}
