// Runs the data builder's program from a test: its exit code and everything it printed.
#pragma once
#include <string>

struct BUILDERRUN {
    int code = -1;
    std::string out; // standard output and standard error together
};

// `args` is a shell-quoted argument string; the user directory is `home`; `env` holds further
// NAME='value' settings for the run.
BUILDERRUN RunBuilderTool(const std::string& home, const std::string& args,
                          const std::string& env = "");
