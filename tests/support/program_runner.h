// Runs the real executable headless from a test: environment, script, exit code and output.
#pragma once
#include <string>
#include <vector>

struct PROGRAMRUN {
    int exitCode = -1; // the process's exit code, or 128 + signal
    std::string stderrText;
};

// A fresh folder `name`, emptied first, in the running test's own folder of the build's test area,
// so that tests running side by side share no files; used as user or data directory.
std::string MakeTestDir(const std::string& name);
void WriteTextFile(const std::string& path, const std::string& text);
// A script's text with every "%s" made `dir`, where its captures go.
std::string ScriptInDir(const std::string& text, const std::string& dir);

class ProgramRunner {
public:
    // A headless run with its own user directory `home`.
    explicit ProgramRunner(const std::string& home);
    void SetEnv(const std::string& name, const std::string& value);
    void SetScript(const std::string& scriptText); // written beside the user directory
    void AddArg(const std::string& arg) { args_.push_back(arg); }
    // Another program of the build in place of the game (the soak).
    void SetProgram(const std::string& path) { exe_ = path; }

    // Starts the program and returns its process id (for runs that go on while a test acts).
    int Start();
    // Waits for a started run to end.
    PROGRAMRUN Wait();
    PROGRAMRUN Run() {
        Start();
        return Wait();
    }

private:
    std::string home_;
    std::string exe_ = PELMUTTO_EXE;
    std::vector<std::string> env_;
    std::vector<std::string> args_;
    int pid_ = -1;
    std::string stderrPath_;
};
