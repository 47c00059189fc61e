// The default printer that start-up asks the print spooler for, and the parse of the "device"
// line of the Windows printer settings ("name,driver,port") that once named it.
#pragma once

struct PRINTERDEVICE {
    char name[64];
    char port[64];
};

// Splits a "device" line: the name up to ",", then the driver and the port with the separators
// ", ". 1 only when all three parts exist.
int ParsePrinterDevice(const char* line, PRINTERDEVICE* out);
// Start-up: the spooler's default destination as an index of the printer list (g_PrinterDC),
// or -1. Shut-down: DeletePrinterContext.
int CreateDefaultPrinterContext();
void DeletePrinterContext();
