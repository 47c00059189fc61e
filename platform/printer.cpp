// The recording printer backend.
#include "platform/printer.h"

namespace {
std::vector<PLATPRINTER> s_printers;
std::vector<PLATPRINTEDPAGE> s_pages;
} // namespace

struct PLATPRINTDOC {
    PLATPRINTER printer;
    std::string name;
    PLATPRINTEDPAGE page;
    int pageOpen = 0;
};

int PlatPrinterCount() {
    return (int)s_printers.size();
}

const PLATPRINTER* PlatPrinterAt(int index) {
    return index >= 0 && index < (int)s_printers.size() ? &s_printers[(size_t)index] : nullptr;
}

void PlatAddPrinter(const PLATPRINTER& printer) {
    s_printers.push_back(printer);
}

void PlatResetPrinters() {
    s_printers.clear();
    s_pages.clear();
}

PLATPRINTDOC* PlatPrintStartDoc(int index, const char* documentName) {
    const PLATPRINTER* printer = PlatPrinterAt(index);
    if (!printer || printer->horzRes <= 0 || printer->vertRes <= 0 ||
        (int64_t)printer->horzRes * printer->vertRes > 64ll * 1024 * 1024)
        return nullptr;
    PLATPRINTDOC* doc = new PLATPRINTDOC();
    doc->printer = *printer;
    doc->name = documentName ? documentName : "";
    return doc;
}

int PlatPrintStartPage(PLATPRINTDOC* doc) {
    if (!doc) return 0;
    doc->page = {doc->name, doc->printer.name, doc->printer.horzRes, doc->printer.vertRes, {}};
    doc->page.rgb.assign((size_t)doc->printer.horzRes * (size_t)doc->printer.vertRes * 3, 0xFF);
    doc->pageOpen = 1;
    return 1;
}

int PlatPrintStretch(PLATPRINTDOC* doc, int dx, int dy, int dw, int dh, const uint8_t* pixels,
                     int width, int height, int pitch, const PLATRGB* palette) {
    if (!doc || !doc->pageOpen || !pixels || !palette || width <= 0 || height <= 0 || dw <= 0 ||
        dh <= 0)
        return 0;
    PLATPRINTEDPAGE& page = doc->page;
    for (int y = dy < 0 ? 0 : dy; y < dy + dh && y < page.height; ++y) {
        int sy = (int)((int64_t)(y - dy) * height / dh);
        for (int x = dx < 0 ? 0 : dx; x < dx + dw && x < page.width; ++x) {
            int sx = (int)((int64_t)(x - dx) * width / dw);
            const PLATRGB& c = palette[pixels[(size_t)sy * (size_t)pitch + (size_t)sx]];
            uint8_t* out = &page.rgb[((size_t)y * (size_t)page.width + (size_t)x) * 3];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
        }
    }
    return 1;
}

int PlatPrintEndPage(PLATPRINTDOC* doc) {
    if (!doc || !doc->pageOpen) return 0;
    s_pages.push_back(std::move(doc->page));
    doc->pageOpen = 0;
    return 1;
}

void PlatPrintEndDoc(PLATPRINTDOC* doc) {
    delete doc;
}

const std::vector<PLATPRINTEDPAGE>& PlatPrintedPages() {
    return s_pages;
}
