// What the printer parts share: the document record, the PDF drawing and the spooler's calls.
#pragma once
#include <string>
#include <vector>

#include "platform/printer.h"

struct PDFDRAWING;

struct PLATPRINTDOC {
    PLATPRINTER printer;
    std::string name;
    std::string keepAs;
    PLATPRINTEDPAGE page; // recording printers
    int pageOpen = 0;
    PDFDRAWING* pdf = nullptr; // the other kinds
};

// A PDF of the printer's sheet, drawn in its device pixels with (0, 0) at the printable corner.
PDFDRAWING* PdfStart(const PLATPRINTER& printer);
void PdfStretch(PDFDRAWING* pdf, int dx, int dy, int dw, int dh, const uint8_t* pixels, int width,
                int height, int pitch, const PLATRGB* palette);
void PdfText(PDFDRAWING* pdf, int x, int y, const char* face, int height, int escapement,
             const char* text, int length);
void PdfEndPage(PDFDRAWING* pdf);
// Ends the drawing and frees it; the PDF's bytes, or empty when cairo failed.
std::string PdfFinish(PDFDRAWING* pdf);

// The spooler's destinations as printers, and the index of the default one (-1: none).
std::vector<PLATPRINTER> SpoolerDestinations(int timeoutMs, int* defaultIndex);
// Sends a PDF to a destination as one job; 1 when the spooler took it, else 0 with a line saying
// why on stderr.
int SpoolerSubmit(const std::string& destination, const std::string& title, const std::string& pdf,
                  int timeoutMs);
