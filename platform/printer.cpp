// The printer list and documents: recording printers keep their pages in memory; the others
// draw a PDF, which goes to the spooler or, when it cannot, into the user directory.
#include "platform/printer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/printer_internal.h"
#include "platform/window_device.h"

// PlatPrinterAt answers null for -1, so starting a document on this index before a printer is
// chosen gives null too.
int g_PrinterDC = -1;

namespace {
enum : int {
    SUBMIT_TIMEOUT_MS = 5000,
    MAX_KEPT_COPIES = 10000,
};

// A printer's index is its place in this list. Adding or removing printers can move the entries,
// so a pointer from PlatPrinterAt holds only until the list changes; a document keeps its own
// copy.
std::vector<PLATPRINTER> s_printers;
std::vector<PLATPRINTEDPAGE> s_pages;
std::string s_lastPdf;

// A4 in points and its size at `dpi`, the whole sheet printable.
PLATPRINTER A4Page(const char* name, int32_t kind, int32_t dpi) {
    // The casts round down, so the pixels never reach past the sheet: at 300 dpi, 2480.3 by 3507.9
    // becomes 2480 by 3507.
    const double w = 595.2756, h = 841.8898;
    return {name, (int32_t)(w * dpi / 72.0), (int32_t)(h * dpi / 72.0), dpi, dpi, kind, w, h, 0, 0};
}

// Hashes the palette indices of the first `width` bytes of each row. Padding does not count, and
// pictures that differ only in their palettes hash alike.
uint32_t HashRows(const uint8_t* pixels, int width, int height, int pitch) {
    uint32_t hash = 2166136261u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            hash = (hash ^ pixels[(size_t)y * (size_t)pitch + (size_t)x]) * 16777619u;
    return hash;
}

void RecordStretch(PLATPRINTEDPAGE& page, int dx, int dy, int dw, int dh, const uint8_t* pixels,
                   int width, int height, int pitch, const PLATRGB* palette) {
    page.pictures.push_back(
        {dx, dy, dw, dh, width, height, HashRows(pixels, width, height, pitch)});
    // Clipping moves only the start and end of the loops; the source row is still reckoned from
    // the unclipped `dy`. With dy = -30, dh = 300 and height = 100, page row 0 takes picture row
    // 30 * 100 / 300 = 10. The 64-bit product cannot overflow, and the largest y - dy is dh - 1,
    // so `sy` stays below `height`.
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
}

// Writes the PDF as NAME.pdf, else NAME-2.pdf, NAME-3.pdf... in the user directory, never over
// a file that is there. 1 and the path on success.
int KeepPdf(const std::string& name, const std::string& pdf, std::string* path) {
    for (int n = 1; n <= MAX_KEPT_COPIES; ++n) {
        std::string file = std::string(PlatUserDir()) + "/" + name +
                           (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
        // O_EXCL makes the test for an existing file and its creation one step, so a file that
        // appears in between is not overwritten. Only EEXIST leads to the next name; other errors
        // end the search.
        int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        bool ok = write(fd, pdf.data(), pdf.size()) == (ssize_t)pdf.size();
        // close comes first in the expression so that it runs even after a failed write. A short
        // write or a failed close removes the partial file.
        ok = close(fd) == 0 && ok;
        if (!ok) {
            unlink(file.c_str());
            break;
        }
        *path = file;
        return 1;
    }
    fprintf(stderr, "Printing: the page cannot be kept as %s.pdf in %s\n", name.c_str(),
            PlatUserDir());
    return 0;
}

int32_t FinishPdf(PLATPRINTDOC* doc, std::string* keptPath) {
    std::string pdf = PdfFinish(doc->pdf);
    doc->pdf = nullptr;
    if (pdf.empty()) {
        fprintf(stderr, "Printing: the page could not be drawn\n");
        return PLATPRINT_FAILED;
    }
    if (doc->printer.kind == PLATPRINTER_PDF_MEMORY) {
        s_lastPdf = std::move(pdf);
        return PLATPRINT_DONE;
    }
    // A job the spooler refuses falls through to KeepPdf, the same way a PDF file printer goes, so
    // the page is not lost.
    if (doc->printer.kind == PLATPRINTER_SPOOLER &&
        SpoolerSubmit(doc->printer.name, doc->name, pdf, SUBMIT_TIMEOUT_MS))
        return PLATPRINT_DONE;
    std::string path;
    if (!KeepPdf(doc->keepAs.empty() ? "print" : doc->keepAs, pdf, &path)) return PLATPRINT_FAILED;
    fprintf(stderr, "Printing: the page is kept as %s\n", path.c_str());
    if (keptPath) *keptPath = path;
    return PLATPRINT_KEPT;
}
} // namespace

int PlatPrinterCount() {
    return (int)s_printers.size();
}

const PLATPRINTER* PlatPrinterAt(int index) {
    return index >= 0 && index < (int)s_printers.size() ? &s_printers[(size_t)index] : nullptr;
}

void PlatAddPrinter(const PLATPRINTER& printer) {
    s_printers.push_back(printer);
}

// s_lastPdf is not cleared: PlatLastPdf still gives the last PDF drawn before the reset.
void PlatResetPrinters() {
    s_printers.clear();
    s_pages.clear();
}

int PlatPrinterConnect(int timeoutMs) {
    // Old destinations go first, so that connecting again does not list them twice; printers of
    // other kinds stay. The walk runs from the back because erasing shifts the later entries down.
    // This happens even when the window device then forbids spooling.
    for (size_t i = s_printers.size(); i-- > 0;)
        if (s_printers[i].kind == PLATPRINTER_SPOOLER)
            s_printers.erase(s_printers.begin() + (long)i);
    if (!g_PlatWindow->MaySpool()) return -1;
    int defaultIndex = -1;
    std::vector<PLATPRINTER> found = SpoolerDestinations(timeoutMs, &defaultIndex);
    const int first = (int)s_printers.size();
    s_printers.insert(s_printers.end(), found.begin(), found.end());
    // `defaultIndex` counts within `found`, so it is shifted past the printers kept: with two kept
    // and default 1, the answer is 3.
    return defaultIndex < 0 ? -1 : first + defaultIndex;
}

const PLATPRINTER* PlatPdfFilePrinter() {
    static const PLATPRINTER s_file = A4Page("PDF file", PLATPRINTER_PDF_FILE, 300);
    return &s_file;
}

PLATPRINTER PlatPdfMemoryPrinter(int32_t dpi) {
    return A4Page("PDF in memory", PLATPRINTER_PDF_MEMORY, dpi);
}

PLATPRINTDOC* PlatPrintStartDoc(const PLATPRINTER* printer, const char* documentName,
                                const char* keepAs) {
    // The area is multiplied in 64 bits and limited to 67108864 pixels, which bounds a recorded
    // page, at three bytes a pixel, to 192 MiB. A4 at 300 dpi needs about 8.7 million pixels.
    if (!printer || printer->horzRes <= 0 || printer->vertRes <= 0 || printer->logPixelsX <= 0 ||
        printer->logPixelsY <= 0 ||
        (int64_t)printer->horzRes * printer->vertRes > 64ll * 1024 * 1024)
        return nullptr;
    PLATPRINTDOC* doc = new PLATPRINTDOC();
    doc->printer = *printer;
    doc->name = documentName ? documentName : "";
    doc->keepAs = keepAs ? keepAs : "";
    // A recording printer gets no PDF, and every later call tests `doc->pdf` to choose between
    // drawing and recording.
    if (printer->kind != PLATPRINTER_RECORDING) doc->pdf = PdfStart(*printer);
    return doc;
}

PLATPRINTDOC* PlatPrintStartDoc(int index, const char* documentName) {
    return PlatPrintStartDoc(PlatPrinterAt(index), documentName, nullptr);
}

int PlatPrintStartPage(PLATPRINTDOC* doc) {
    if (!doc) return 0;
    doc->pageOpen = 1;
    if (doc->pdf) return 1;
    doc->page = {doc->name, doc->printer.name, doc->printer.horzRes, doc->printer.vertRes, {}, {},
                 {}};
    // Filling all three colour bytes with 0xFF makes the sheet white.
    doc->page.rgb.assign((size_t)doc->printer.horzRes * (size_t)doc->printer.vertRes * 3, 0xFF);
    return 1;
}

int PlatPrintStretch(PLATPRINTDOC* doc, int dx, int dy, int dw, int dh, const uint8_t* pixels,
                     int width, int height, int pitch, const PLATRGB* palette) {
    // RecordStretch divides by `dw` and `dh`, so zero sizes must stop here; a pitch below the
    // width would make rows overlap.
    if (!doc || !doc->pageOpen || !pixels || !palette || width <= 0 || height <= 0 || dw <= 0 ||
        dh <= 0 || pitch < width)
        return 0;
    if (doc->pdf)
        PdfStretch(doc->pdf, dx, dy, dw, dh, pixels, width, height, pitch, palette);
    else
        RecordStretch(doc->page, dx, dy, dw, dh, pixels, width, height, pitch, palette);
    return 1;
}

int PlatPrintText(PLATPRINTDOC* doc, int x, int y, const char* face, int height, int escapement,
                  const char* text, int length) {
    if (!doc || !doc->pageOpen || !text || length < 0) return 0;
    if (doc->pdf)
        PdfText(doc->pdf, x, y, face ? face : "", height, escapement, text, length);
    else
        doc->page.texts.push_back(
            {x, y, face ? face : "", height, escapement, std::string(text, (size_t)length)});
    return 1;
}

int PlatPrintEndPage(PLATPRINTDOC* doc) {
    if (!doc || !doc->pageOpen) return 0;
    doc->pageOpen = 0;
    if (doc->pdf) {
        PdfEndPage(doc->pdf);
        return 1;
    }
    // The page is moved out, not copied; PlatPrintStartPage sets every field anew for the next
    // one. A recorded page reaches s_pages only here, so one left open when the document ends is
    // dropped.
    s_pages.push_back(std::move(doc->page));
    return 1;
}

// `doc` is deleted whatever the outcome and must not be used afterwards. `*keptPath` is written
// only when the answer is PLATPRINT_KEPT.
int32_t PlatPrintEndDoc(PLATPRINTDOC* doc, std::string* keptPath) {
    if (!doc) return PLATPRINT_FAILED;
    int32_t outcome = doc->pdf ? FinishPdf(doc, keptPath) : PLATPRINT_DONE;
    delete doc;
    return outcome;
}

const std::vector<PLATPRINTEDPAGE>& PlatPrintedPages() {
    return s_pages;
}

const std::string& PlatLastPdf() {
    return s_lastPdf;
}
