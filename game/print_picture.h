// Printing one picture: entry 52 of "bitmaps.dat" on a printer chosen in the print chooser
// ("PRINT"), across the whole page width with its proportions kept.
#pragma once
#include <cstdint>

class DIALOG;

enum : int { PRINT_PICTURE_ENTRY = 52 };

// The chooser: the printers by name; OK ends with 1 and the chosen printer in g_PrintChoice.
intptr_t PrintDlgProc(DIALOG* dialog, uint32_t message, uintptr_t w, intptr_t l);
extern int32_t g_PrintChoice;
// The height on the page of a picture w x h stretched to the page width `horzRes`, for a
// printer of `logPixelsX` x `logPixelsY` pixels per inch (computed in floating point,
// truncated); 0 for a picture or printer without size.
int32_t PrintedHeight(int32_t w, int32_t h, int32_t horzRes, int32_t logPixelsX,
                      int32_t logPixelsY);
void PrintPicture();
