// Printers, shaped after what printing one picture needs: the printers there are with their
// capabilities, a document of pages, and a picture stretched onto a page by nearest pixels.
// This platform has one backend, which records the pages instead of printing them; a test
// (or a later printing backend) adds the printers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video.h"

struct PLATPRINTER {
    std::string name;
    int32_t horzRes, vertRes;       // the page in device pixels
    int32_t logPixelsX, logPixelsY; // device pixels per inch
};

// A page as it was printed: its size and its pixels as 8-bit red, green, blue triples.
struct PLATPRINTEDPAGE {
    std::string document;
    std::string printer;
    int32_t width, height;
    std::vector<uint8_t> rgb;
};

int PlatPrinterCount();
const PLATPRINTER* PlatPrinterAt(int index);
void PlatAddPrinter(const PLATPRINTER& printer);
// No printers and no recorded pages (backend reset).
void PlatResetPrinters();

struct PLATPRINTDOC;
// Starts a document on printer `index`; null when there is no such printer.
PLATPRINTDOC* PlatPrintStartDoc(int index, const char* documentName);
// A new white page; 0 when there is no document.
int PlatPrintStartPage(PLATPRINTDOC* doc);
// Draws an 8-bit picture with its palette into the page's rectangle (dx, dy, dw, dh), each
// page pixel taking the nearest picture pixel; the part off the page is left out. The picture's
// rows are `pitch` bytes apart, the first row at the top. 0 without a page.
int PlatPrintStretch(PLATPRINTDOC* doc, int dx, int dy, int dw, int dh, const uint8_t* pixels,
                     int width, int height, int pitch, const PLATRGB* palette);
int PlatPrintEndPage(PLATPRINTDOC* doc);
// Ends and frees the document.
void PlatPrintEndDoc(PLATPRINTDOC* doc);
// Every page printed since the reset, in order.
const std::vector<PLATPRINTEDPAGE>& PlatPrintedPages();
