// The default printer: the print spooler's default destination, asked for with a connection
// timeout of about a second.
#include "app/printer_context.h"

#include <cstring>

#include "platform/printer.h"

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

enum : int { CONNECT_TIMEOUT_MS = 1000 };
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

int CreateDefaultPrinterContext() {
    return PlatPrinterConnect(CONNECT_TIMEOUT_MS);
}

void DeletePrinterContext() {
    g_PrinterDC = -1;
}
