// The default printer's device context that start-up makes, from the "device" line of the
// system's printer settings ("name,driver,port").
#pragma once

struct PRINTERDEVICE {
    char name[64];
    char port[64];
};

// The device context of the default printer, or null when none is named.
extern void* g_PrinterDC;

// Splits a "device" line: the name up to ",", then the driver and the port with the separators
// ", ". 1 only when all three parts exist.
int ParsePrinterDevice(const char* line, PRINTERDEVICE* out);
// Start-up: the context for the default printer, or null. Shut-down: DeletePrinterContext.
void* CreateDefaultPrinterContext();
void DeletePrinterContext();
