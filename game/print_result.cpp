// The printed result: the page layout in the background picture's own pixels, mapped to the
// printer by one scale factor.
#include "game/print_result.h"

#include <cstdio>
#include <cstring>

#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "game/print_bitmap.h"
#include "platform/message_box.h"
#include "platform/printer.h"

namespace {
// Lays out and prints one result page: background picture, rank stamp, then ten texts. PrintResult
// picks the printer or the PDF printer and turns the outcome into true or false; PrintResultOn
// opens the document, derives a PAGEMAP from the background's size and uses it for the stamp and
// the texts. Positions are therefore kept in background pixels and reach printer pixels only
// through that map.
const char* const RESULT_DOCUMENT_NAME = "Pelmutto result";
const char* const SANS = "Arial";
const char* const SERIF = "Times New Roman";

enum : int {
    DOWNWARDS = 2700,
    SANS_HEIGHT = 80, // x k, k = LOGPIXELSX / 180
    SERIF_HEIGHT = 60,
    STAMP_AT = 102,
    TEXT_FIELDS = 10,
};

struct TEXTFIELD {
    int x, y;
    const char* face;
};

// name, lots at levels 0..4, days, total assets, "No:", the code number
const TEXTFIELD kFields[TEXT_FIELDS] = {
    {502, 166, SANS}, {353, 181, SANS}, {353, 272, SANS}, {353, 353, SANS}, {353, 434, SANS},
    {353, 515, SANS}, {301, 235, SANS}, {453, 203, SANS}, {790, 80, SERIF}, {790, 150, SERIF},
};

// A background point x, y lands at x * s + x0, y * s on the page; there is no vertical offset
// because the picture fills the height.
struct PAGEMAP {
    double s;
    int x0;
};

void DrawPicture(PLATPRINTDOC* doc, const PRINTBITMAP& b, int x, int y, int w, int h) {
    PlatPrintStretch(doc, x, y, w, h, b.rows.data(), b.width, b.height, b.width, b.palette);
}

// texts[i] belongs to kFields[i], so the two must keep the same order; texts[0] stays unset
// because the name is drawn straight from the record.
void DrawTexts(PLATPRINTDOC* doc, const PLATPRINTER& p, const PAGEMAP& map, const RESULTRECORD& r) {
    char texts[TEXT_FIELDS][24];
    for (uint32_t i = 0; i < LOT_LEVEL_COUNT; ++i)
        snprintf(texts[1 + i], sizeof texts[0], "%02d", (int)r.result.lots[i]);
    snprintf(texts[6], sizeof texts[0], "%d", (int)r.days);
    snprintf(texts[7], sizeof texts[0], "%d", (int)ResultAssetsShown(r.result.totalAssets));
    snprintf(texts[8], sizeof texts[0], "No:");
    FormatResultCode(r, texts[9], sizeof texts[0]);
    const int k = p.logPixelsX / 180;
    for (int i = 0; i < TEXT_FIELDS; ++i) {
        const TEXTFIELD& f = kFields[i];
        // The face is compared by pointer, which works because the table is filled from these same
        // SANS and SERIF constants.
        const int height = k * (f.face == SERIF ? SERIF_HEIGHT : SANS_HEIGHT);
        const int x = (int)(f.x * map.s) + map.x0, y = (int)(f.y * map.s);
        if (i == 0)
            PlatPrintText(doc, x, y, f.face, height, DOWNWARDS, (const char*)r.name,
                          (int)(r.nameLength < RESULT_NAME_MAX ? r.nameLength : RESULT_NAME_MAX));
        else
            PlatPrintText(doc, x, y, f.face, height, DOWNWARDS, texts[i], (int)strlen(texts[i]));
    }
}
} // namespace

int PrintStampEntry(const RESULTRECORD& record) {
    const int r = ResultRankIndex(record);
    // Rank 3 gives 167. Rank 0 cannot use the base, since 164 is the page of character 5 in seat 3
    // (141 + 4 * 5 + 3).
    return r == 0 ? PRINT_STAMP_BEST : PRINT_STAMP_BASE + r;
}

int32_t PrintResultOn(const PLATPRINTER* printer, const RESULTRECORD& record,
                      std::string* keptPath) {
    if (record.result.characterId >= PRINT_PAGE_CHARACTERS) {
        // Character 6's page entries would be the rank stamps' (only a hand-made file holds
        // such a record; the winner's screen never makes one).
        fprintf(stderr, "Print: a record of character %u has no page; it is not printed\n",
                (unsigned)record.result.characterId);
        return PLATPRINT_FAILED;
    }
    char keepAs[32] = "result-";
    // The code is written over the terminator that follows the seven characters of the prefix.
    FormatResultCode(record, keepAs + 7, sizeof keepAs - 7);
    PLATPRINTDOC* doc = PlatPrintStartDoc(printer, RESULT_DOCUMENT_NAME, keepAs);
    if (!doc) {
        fprintf(stderr, "Print: the printer cannot start a document\n");
        return PLATPRINT_FAILED;
    }
    PlatPrintStartPage(doc);
    const PLATPRINTER& p = *printer;
    // Used as it stands when the background does not load: stamp and texts are then still drawn,
    // unscaled.
    PAGEMAP map = {1.0, 0};
    PRINTBITMAP page;
    const int pageEntry =
        PRINT_PAGE_FIRST + 4 * (int)record.result.characterId + (int)record.result.seat;
    if (LoadPrintBitmap(g_BitmapsPack, pageEntry, "the result page", &page)) {
        // With equal resolutions this is vertRes / height: 800 rows on 6400 printer lines give 8,
        // and a picture 600 wide on 5000 columns then gets w = 4800 and x0 = 100.
        map.s = ((double)p.vertRes * p.logPixelsY) / ((double)page.height * p.logPixelsX);
        const int w = (int)(page.width * map.s);
        map.x0 = (p.horzRes - w) / 2;
        DrawPicture(doc, page, map.x0, 0, w, p.vertRes);
    }
    PRINTBITMAP stamp;
    if (LoadPrintBitmap(g_BitmapsPack, PrintStampEntry(record), "the rank stamp", &stamp)) {
        const int at = (int)((int)STAMP_AT * map.s);
        DrawPicture(doc, stamp, at + map.x0, at, (int)(stamp.width * map.s),
                    (int)(stamp.height * map.s));
    }
    DrawTexts(doc, p, map, record);
    PlatPrintEndPage(doc);
    return PlatPrintEndDoc(doc, keptPath);
}

bool PrintResult(const RESULTRECORD& record) {
    const PLATPRINTER* printer = PlatPrinterAt(g_PrinterDC);
    std::string kept;
    const int32_t outcome = PrintResultOn(printer ? printer : PlatPdfFilePrinter(), record, &kept);
    // Only a kept file needs the notice; a failure returns false without one.
    if (outcome != PLATPRINT_KEPT) return outcome == PLATPRINT_DONE;
    const std::string notice = "The result was not printed. It is kept as\n" + kept;
    if (g_Screen) g_Screen->FlipToGDI();
    PlatMessageBox(notice.c_str(), "Print", PLAT_MB_OK | PLAT_MB_ICONINFORMATION);
    return false;
}
