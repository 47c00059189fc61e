// Printers: the print spooler's destinations with their page and resolution, a document of pages
// drawn as a PDF (pictures stretched by nearest pixel, text in a TrueType family) and sent to the
// spooler as one job, or kept as a file in the user directory when it cannot go. Printers that
// tests add record their pages instead. Only this part of the program talks to the spooler and
// draws PDFs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video.h"

enum PLATPRINTERKIND : int32_t {
    PLATPRINTER_RECORDING = 0,  // pages kept in memory as pixels and text calls (tests)
    PLATPRINTER_SPOOLER = 1,    // a destination of the print spooler
    PLATPRINTER_PDF_FILE = 2,   // the page kept as a PDF in the user directory
    PLATPRINTER_PDF_MEMORY = 3, // the PDF drawn and kept in memory (PlatLastPdf)
};

struct PLATPRINTER {
    std::string name;
    int32_t horzRes, vertRes;                 // the printable area in device pixels
    int32_t logPixelsX, logPixelsY;           // device pixels per inch
    int32_t kind = PLATPRINTER_RECORDING;     // PLATPRINTERKIND
    double pageWidthPt = 0, pageHeightPt = 0; // the whole sheet in points (PDF kinds)
    double leftPt = 0, topPt = 0;             // the printable area's corner on the sheet
};

// A text call as a recording printer keeps it.
struct PLATPRINTEDTEXT {
    int32_t x, y;
    std::string family;
    int32_t height, escapement;
    std::string text; // the bytes as given (Windows-1252)
};

// A picture call as a recording printer keeps it: the target rectangle, the picture's size and
// a hash of its pixel rows (top first) for telling pictures apart.
struct PLATPRINTEDPICTURE {
    int32_t x, y, w, h;
    int32_t width, height;
    uint32_t pixelHash;
};

// A recorded page: its size, its pixels as 8-bit red, green, blue triples and its calls.
struct PLATPRINTEDPAGE {
    std::string document;
    std::string printer;
    int32_t width, height;
    std::vector<uint8_t> rgb;
    std::vector<PLATPRINTEDTEXT> texts;
    std::vector<PLATPRINTEDPICTURE> pictures;
};

// What became of a document.
enum PLATPRINTOUTCOME : int32_t {
    PLATPRINT_FAILED = 0,
    PLATPRINT_DONE = 1, // sent to the spooler, recorded, or drawn into memory
    PLATPRINT_KEPT = 2, // written as a PDF into the user directory
};

// The default destination that start-up found: its index in the printer list, or -1 for none.
extern int g_PrinterDC;

// The printers there are: the spooler's destinations (PlatPrinterConnect) and those tests add.
int PlatPrinterCount();
const PLATPRINTER* PlatPrinterAt(int index);
void PlatAddPrinter(const PLATPRINTER& printer);
// No printers and no recorded pages (backend reset).
void PlatResetPrinters();
// Asks the spooler (CUPS_SERVER, else the system's) for its destinations, waiting at most
// `timeoutMs` to connect, and lists them; the index of the default one, or -1. Headless, the
// spooler is asked only when CUPS_SERVER names it.
int PlatPrinterConnect(int timeoutMs);
// The page of a document that has no destination: A4 at 300 dpi, kept as a PDF file.
const PLATPRINTER* PlatPdfFilePrinter();
// A page in memory of the same kind at `dpi` (benchmarks, checks of the drawing).
PLATPRINTER PlatPdfMemoryPrinter(int32_t dpi);
// The family fontconfig finds for a face name ("Arial": Liberation Sans, "Times New Roman":
// Liberation Serif); empty when it finds none.
std::string PlatPrintFontFamily(const char* face);

struct PLATPRINTDOC;
// Starts a document on `printer`; `keepAs` names the PDF a page that cannot go to the spooler
// is kept as ("result-00000003" gives "result-00000003.pdf", "-2", "-3", never over a file).
// Null for a printer without a page.
PLATPRINTDOC* PlatPrintStartDoc(const PLATPRINTER* printer, const char* documentName,
                                const char* keepAs = nullptr);
PLATPRINTDOC* PlatPrintStartDoc(int index, const char* documentName);
// A new white page; 0 when there is no document.
int PlatPrintStartPage(PLATPRINTDOC* doc);
// Draws an 8-bit picture with its palette into the page's rectangle (dx, dy, dw, dh), each
// page pixel taking the nearest picture pixel; the part off the page is left out. The picture's
// rows are `pitch` bytes apart, the first row at the top. 0 without a page.
int PlatPrintStretch(PLATPRINTDOC* doc, int dx, int dy, int dw, int dh, const uint8_t* pixels,
                     int width, int height, int pitch, const PLATRGB* palette);
// Draws `length` bytes in black, the top left of their cell at (x, y), in `face` at a cell height
// (ascent plus descent) of `height` device pixels (0: 12 points); escapement 2700 runs the
// baseline down the page with the glyphs left of the point. Not clipped. 0 without a page.
int PlatPrintText(PLATPRINTDOC* doc, int x, int y, const char* face, int height, int escapement,
                  const char* text, int length);
int PlatPrintEndPage(PLATPRINTDOC* doc);
// Ends the document: a spooler's goes as one job, or is kept as a file when the spooler refuses
// it; frees it. `keptPath` gets the kept file's path.
int32_t PlatPrintEndDoc(PLATPRINTDOC* doc, std::string* keptPath = nullptr);
// Every page recorded since the reset, in order.
const std::vector<PLATPRINTEDPAGE>& PlatPrintedPages();
// The last PDF drawn for a printer of kind PLATPRINTER_PDF_MEMORY.
const std::string& PlatLastPdf();
