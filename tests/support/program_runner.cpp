// Starting the executable with posix_spawn, its standard error kept in a file for the test.
#include "tests/support/program_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
// The folder of the test running now, "Suite.Test" ('/' of parametrized names made '-'); in a
// suite's set-up, the suite's name and the process's id, as CTest runs each test of a suite in a
// process of its own; outside any test, the process's id.
std::string OwnFolder() {
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    std::string folder;
    if (const ::testing::TestInfo* test = unit->current_test_info())
        folder = std::string(test->test_suite_name()) + "." + test->name();
    else if (const ::testing::TestSuite* suite = unit->current_test_suite())
        folder = std::string(suite->name()) + ".pid" + std::to_string(getpid());
    else
        folder = "pid" + std::to_string(getpid());
    std::replace(folder.begin(), folder.end(), '/', '-');
    return folder;
}
} // namespace

std::string MakeTestDir(const std::string& name) {
    // The literals join at compile time and the rest is appended: GCC 12 warns falsely of a copy
    // out of bounds where a moved temporary string is concatenated again, once inlined into a unit
    // of several sources.
    std::string dir = PELMUTTO_BUILD_DIR "/test-area/";
    dir += OwnFolder() + "/" + name;
    std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
    if (system(cmd.c_str()) != 0) return "";
    return dir;
}

void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string ScriptInDir(const std::string& text, const std::string& dir) {
    std::string script = text;
    for (size_t at; (at = script.find("%s")) != std::string::npos;)
        script.replace(at, 2, dir);
    return script;
}

ProgramRunner::ProgramRunner(const std::string& home) : home_(home) {
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("PELMUTTO_", 0) != 0) env_.push_back(v);
    }
    SetEnv("PELMUTTO_VIDEO", "headless");
    SetEnv("PELMUTTO_AUDIO", "headless");
    SetEnv("PELMUTTO_HOME", home);
    SetEnv("PELMUTTO_DATA", PELMUTTO_BUILD_DIR "/data");
    SetEnv("PELMUTTO_SEED", "1");
    SetEnv("PELMUTTO_MAX_FRAMES", "2000");
    // No run reaches the machine's print spooler; a test that prints names the run's own.
    SetEnv("CUPS_SERVER", "/nonexistent/pelmutto-no-print-server.sock");
    stderrPath_ = home + ".stderr";
}

void ProgramRunner::SetEnv(const std::string& name, const std::string& value) {
    std::string prefix = name + "=";
    for (std::string& v : env_) {
        if (v.rfind(prefix, 0) == 0) {
            v = prefix + value;
            return;
        }
    }
    env_.push_back(prefix + value);
}

void ProgramRunner::SetScript(const std::string& scriptText) {
    std::string path = home_ + ".script";
    WriteTextFile(path, scriptText);
    SetEnv("PELMUTTO_SCRIPT", path);
}

int ProgramRunner::Start() {
    std::vector<char*> argv, envp;
    std::string exe = exe_;
    argv.push_back(exe.data());
    for (std::string& a : args_)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env_)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    pid_ = pid;
    return pid;
}

PROGRAMRUN ProgramRunner::Wait() {
    PROGRAMRUN run;
    if (pid_ <= 0) return run;
    int status = 0;
    if (waitpid(pid_, &status, 0) == pid_) {
        if (WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            run.exitCode = 128 + WTERMSIG(status);
    }
    pid_ = -1;
    std::ifstream in(stderrPath_);
    std::stringstream all;
    all << in.rdbuf();
    run.stderrText = all.str();
    return run;
}
