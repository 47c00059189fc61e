// The default printer's device context. This platform names no default printer yet, so the
// context stays null and nothing prints; the parse of the device line is kept for when it does.
#include "app/printer_context.h"

#include <cstring>

void* g_PrinterDC = nullptr;

namespace {
// Like strtok: skips leading separators, then takes the run up to the next separator.
const char* NextToken(const char* text, const char* separators, char* out, size_t size) {
    text += strspn(text, separators);
    size_t n = strcspn(text, separators);
    if (n == 0) return nullptr;
    size_t copy = n < size - 1 ? n : size - 1;
    memcpy(out, text, copy);
    out[copy] = 0;
    return text + n;
}

// The "device" line of the system's printer settings, read into 64 bytes; empty here.
void ReadDeviceLine(char line[64]) {
    line[0] = 0;
}
} // namespace

int ParsePrinterDevice(const char* line, PRINTERDEVICE* out) {
    char line64[64];
    strncpy(line64, line ? line : "", sizeof line64 - 1);
    line64[sizeof line64 - 1] = 0;
    char driver[64];
    const char* rest = NextToken(line64, ",", out->name, sizeof out->name);
    if (rest) rest = NextToken(rest, ", ", driver, sizeof driver);
    if (rest) rest = NextToken(rest, ", ", out->port, sizeof out->port);
    return rest != nullptr;
}

void* CreateDefaultPrinterContext() {
    char line[64];
    ReadDeviceLine(line);
    PRINTERDEVICE device;
    ParsePrinterDevice(line, &device); // names no printer: no device can be opened here yet
    return nullptr;
}

void DeletePrinterContext() {
    g_PrinterDC = nullptr;
}
