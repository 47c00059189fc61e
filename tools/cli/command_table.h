// The data builder's command table: each command lives in its own file and registers itself
// with a static COMMANDREGISTRAR, so that a new command is one new file.
#pragma once
#include <string>
#include <vector>

struct DATACOMMAND {
    const char* name;
    const char* usage;   // the arguments, for the help text
    const char* summary; // one line
    // Runs with the arguments after the command's name; returns the exit code.
    int (*run)(const std::vector<std::string>& args);
};

// Every registered command, in name order.
std::vector<DATACOMMAND>& DataCommands();

struct COMMANDREGISTRAR {
    explicit COMMANDREGISTRAR(const DATACOMMAND& command);
};

// Shared by the commands that read packs.
struct PACKFILE;
class RESPACK;
// Opens the pack file at `path` (in any folder) and follows `nested` ({2, 0}: member 2, inside
// it member 0) through nested packs; null, with a message, when any step fails.
PACKFILE* OpenPackPath(const std::string& path, const std::vector<int>& nested);
// Parses "2/0/5" into indexes; false for anything that is not a list of numbers.
bool ParseMemberPath(const std::string& text, std::vector<int>* indexes);
// Takes "`option` VALUE" out of `all` into `value` (left as it is when absent); the other
// arguments, in order.
std::vector<std::string> TakeOption(const std::vector<std::string>& all, const std::string& option,
                                    std::string* value);
// Attaches a cache whose pool holds the pack's largest member.
bool AttachCache(RESPACK* cache, PACKFILE* pack);
