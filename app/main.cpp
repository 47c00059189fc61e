// The program's entry on Linux: the arguments become the command line, joined by single spaces.
#include <string>

#include "app/win_main.h"
#include "platform/message_box.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    // Only the headless script fails here: a script that cannot run exits 2, as one that
    // fails on a line does.
    if (!PlatInit()) {
        PlatMessageBox("The headless script cannot be read.", "Error", PLAT_MB_OK);
        return 2;
    }
    int code = WinMain(line.c_str());
    PlatShutdown();
    return code;
}
