// The test spooler: found from the environment, held with a file lock beside its page.
#include "tests/support/print_spooler.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

bool FindTestSpooler(TESTSPOOLER* out) {
    const char* server = getenv("PELMUTTO_TEST_CUPS_SERVER");
    const char* page = getenv("PELMUTTO_TEST_PRINT_OUT");
    // A variable that is set but empty counts as missing, and *out stays as it was.
    if (!server || !*server || !page || !*page) return false;
    *out = {server, page};
    return true;
}

SPOOLERLOCK::SPOOLERLOCK(const TESTSPOOLER& spooler) {
    // The lock sits on a file of its own because the page itself is deleted and written anew.
    // flock waits until the present holder closes its descriptor, and only then is the old page
    // removed; removed sooner, it could vanish while that holder still reads it.
    fd_ = open((spooler.page + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
    if (fd_ >= 0) flock(fd_, LOCK_EX);
    remove(spooler.page.c_str());
}

SPOOLERLOCK::~SPOOLERLOCK() {
    if (fd_ >= 0) close(fd_); // closing lets the lock go
}

std::string CommandOutput(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;)
        out.append(buffer, n);
    pclose(p);
    return out;
}

bool WaitForPdf(const std::string& path) {
    // Up to 200 tries with 50 ms between them: about 10 seconds of sleep, plus the time pdfinfo
    // takes.
    for (int i = 0; i < 200; ++i) {
        if (CommandOutput("pdfinfo '" + path + "' 2>/dev/null").find("Pages:") != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
