// Printing a won game's record: one page of the winner's character in the seat's colours
// stretched to the page height, the rank stamp and ten texts, on the default printer, or kept as
// a PDF in the user directory when there is no printer or the spooler refuses the job.
#pragma once
#include <cstdint>
#include <string>

#include "game/result_file.h"

struct PLATPRINTER;

enum : int {
    PRINT_PAGE_FIRST = 141,    // + 4 x character + seat, of "bitmaps.dat"
    PRINT_PAGE_CHARACTERS = 6, // characters 0..5 have a page; 6's entries are the stamps'
    PRINT_STAMP_BEST = 170,    // rank 0
    PRINT_STAMP_BASE = 164,    // + rank for ranks 1..5
};

// The rank stamp's entry for a record.
int PrintStampEntry(const RESULTRECORD& record);
// Draws the page on `printer` and ends the document; its outcome (PLATPRINTOUTCOME) and the
// kept file's path. A record of character 6 is not printed (a line says so).
int32_t PrintResultOn(const PLATPRINTER* printer, const RESULTRECORD& record,
                      std::string* keptPath);
// The page on g_PrinterDC, else as a PDF in the user directory; a kept page is named to the
// player in a notice. True when the page went to a printer.
bool PrintResult(const RESULTRECORD& record);
