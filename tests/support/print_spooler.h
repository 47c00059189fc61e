// The test run's own print spooler as whole-program tests reach it: its socket and page from
// the environment, the spooler held by one test at a time (the page is one file for the whole
// run), and the page read back through the PDF tools.
#pragma once
#include <string>

struct TESTSPOOLER {
    std::string server; // the CUPS_SERVER value for the program
    std::string page;   // where the spooler writes each job's PDF
};

// The spooler ./scripts/test started, or false when there is none.
bool FindTestSpooler(TESTSPOOLER* out);

// Holds the spooler while it lives, so that tests printing side by side never read each
// other's page; the page of the last holder is removed on taking it.
class SPOOLERLOCK {
public:
    explicit SPOOLERLOCK(const TESTSPOOLER& spooler);
    ~SPOOLERLOCK();
    SPOOLERLOCK(const SPOOLERLOCK&) = delete;
    SPOOLERLOCK& operator=(const SPOOLERLOCK&) = delete;

private:
    int fd_ = -1;
};

// What a shell command writes on its standard output.
std::string CommandOutput(const std::string& cmd);
// The spooler writes its page a little after the job is taken: waits for a whole PDF, bounded.
bool WaitForPdf(const std::string& path);
