// The default printer's "device" line: the three parts, or no printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/printer_context.h"

// Each row is parsed into a zeroed device, and name and port are compared only where the parse
// must succeed, so what a refused line leaves behind is not tested. The blank after a comma is no
// part of the port: " LPT1:" gives "LPT1:".
TEST(PrinterContext, DeviceLineNeedsNameDriverAndPort) {
    struct CASE {
        const char* line;
        int ok;
        const char* name;
        const char* port;
    };
    const CASE cases[] = {
        {"Office Laser,winspool,LPT1:", 1, "Office Laser", "LPT1:"},
        {"Office Laser,winspool, LPT1:", 1, "Office Laser", "LPT1:"},
        {"Office Laser,winspool", 0, "", ""},
        {"Office Laser", 0, "", ""},
        {"", 0, "", ""},
        {nullptr, 0, "", ""},
    };
    for (const CASE& c : cases) {
        PRINTERDEVICE device = {};
        EXPECT_EQ(ParsePrinterDevice(c.line, &device), c.ok) << (c.line ? c.line : "(null)");
        if (c.ok) {
            EXPECT_EQ(std::string(device.name), c.name);
            EXPECT_EQ(std::string(device.port), c.port);
        }
    }
}

TEST(PrinterContext, NoSpoolerGivesNoDefaultPrinter) {
    // CUPS reads its server from this variable, so a path where no socket exists hides a spooler
    // the machine may have.
    setenv("CUPS_SERVER", "/nonexistent/pelmutto-no-spooler.sock", 1);
    EXPECT_EQ(CreateDefaultPrinterContext(), -1);
}
