// The picture print of the main window.
#include "game/print_picture.h"

#include <cstdio>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_calls.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "game/print_bitmap.h"
#include "platform/cursor.h"
#include "platform/printer.h"

// Lets the player pick a printer in a dialog and prints one picture from the bitmap pack across
// the page width. PrintPicture runs the dialog, PrintDlgProc leaves the chosen index in this
// global and ends with 1 or 0, and only on 1 does PrintOn open the document, draw the page and
// close it. The dialog lists the printers in index order, so the position picked in the list
// serves as the printer's index.
int32_t g_PrintChoice = -1;

namespace {
const char* const PICTURE_DOCUMENT_NAME = "Print by Dunel";

void PrintOn(int printer) {
    const PLATPRINTER* caps = PlatPrinterAt(printer);
    PLATPRINTDOC* doc = PlatPrintStartDoc(printer, PICTURE_DOCUMENT_NAME);
    if (!caps || !doc) {
        fprintf(stderr, "Print: the printer cannot start a document\n");
        return;
    }
    PlatPrintStartPage(doc);
    PRINTBITMAP bmp;
    if (LoadPrintBitmap(g_BitmapsPack, PRINT_PICTURE_ENTRY, "the picture", &bmp)) {
        int32_t h = PrintedHeight(bmp.width, bmp.height, caps->horzRes, caps->logPixelsX,
                                  caps->logPixelsY);
        PlatPrintStretch(doc, 0, 0, caps->horzRes, h, bmp.rows.data(), bmp.width, bmp.height,
                         bmp.width, bmp.palette);
    }
    PlatPrintEndPage(doc);
    PlatPrintEndDoc(doc);
}
} // namespace

intptr_t PrintDlgProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        for (int i = 0; i < PlatPrinterCount(); ++i)
            SendDlgItemMessage(d, 1001, CB_ADDSTRING, 0, (intptr_t)PlatPrinterAt(i)->name.c_str());
        SendDlgItemMessage(d, 1001, CB_SETCURSEL, 0, 0);
        CentreDialog(d);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    if (CommandId(w) == IDOK) {
        g_PrintChoice = (int32_t)SendDlgItemMessage(d, 1001, CB_GETCURSEL, 0, 0);
        EndDialog(d, g_PrintChoice >= 0 ? 1 : 0); // no printer: nothing was chosen
        return 1;
    }
    if (CommandId(w) == IDCANCEL) {
        EndDialog(d, 0);
        return 1;
    }
    return 0;
}

int32_t PrintedHeight(int32_t w, int32_t h, int32_t horzRes, int32_t logPixelsX,
                      int32_t logPixelsY) {
    if (w <= 0 || h <= 0 || horzRes <= 0 || logPixelsX <= 0 || logPixelsY <= 0) return 0;
    // A 640 x 480 picture on a page 4800 pixels wide gives 3600 at 600 x 600 pixels per inch and
    // 1800 at 600 x 300.
    double height = (double)h * horzRes * logPixelsY / ((double)w * logPixelsX);
    return height > 1e9 ? (int32_t)1e9 : (int32_t)height;
}

void PrintPicture() {
    if (g_Screen) g_Screen->FlipToGDI();
    PlatShowCursor(1);
    // Cleared so that no choice of an earlier dialog stays behind when this one is cancelled.
    g_PrintChoice = -1;
    if (DialogBoxParam("PRINT", nullptr, PrintDlgProc, 0) == 1) PrintOn(g_PrintChoice);
    PlatShowCursor(0);
}
