// Fuzz target of the dialog layer: the first byte picks a template, the rest is a stream of
// keys, typed characters and clicks (three bytes each) into the dialog, whose procedure fills
// its lists; after each the controls' values must stay in range.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/dialog/dialog_box.h"
#include "engine/dialog/dialog_calls.h"
#include "engine/dialog/dialog_window.h"
#include "platform/keys.h"

namespace {
const uint8_t s_keys[] = {PLAT_VK_TAB,   PLAT_VK_RETURN, PLAT_VK_ESCAPE, PLAT_VK_SPACE, PLAT_VK_UP,
                          PLAT_VK_DOWN,  PLAT_VK_LEFT,   PLAT_VK_RIGHT,  PLAT_VK_HOME,  PLAT_VK_END,
                          PLAT_VK_PRIOR, PLAT_VK_NEXT,   PLAT_VK_BACK,   PLAT_VK_DELETE};

// Handles two messages: the initial one fills the lists, and a command carrying IDOK ends the
// dialog, which the input loop notices through Ended(). Other commands leave it open.
intptr_t FillProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message == WM_INITDIALOG) {
        char line[32];
        // The kind test sits in the loop condition, so a control that is neither list nor combo
        // gets no rows.
        for (DLGCONTROL& c : d->Controls())
            for (int i = 0; (c.kind == DLGK_LIST || c.kind == DLGK_COMBO) && i < 42; ++i) {
                snprintf(line, sizeof line, "Tool %d, Qty %d", i, i % 5);
                SendDlgItemMessage(d, c.id, LB_ADDSTRING, 0, (intptr_t)line);
            }
        CentreDialog(d);
        return 1;
    }
    if (message == WM_COMMAND && CommandId(w) == IDOK) EndDialog(d, 1);
    return 0;
}

void Check(DIALOG& d) {
    for (DLGCONTROL& c : d.Controls()) {
        if (c.selection < -1 || c.selection >= (int)c.items.size()) abort();
        // An empty list passes only with top at 0; with 42 rows, 0 to 41 pass.
        if (c.top < 0 || (c.top > 0 && c.top >= (int)c.items.size())) abort();
        if (c.text.size() > DLG_EDIT_LIMIT && c.kind == DLGK_EDIT) abort();
        // The caret may equal the text's size, which places it after the last character.
        if (c.caret < 0 || c.caret > (int)c.text.size()) abort();
        if (c.selAnchor < 0 || c.selAnchor > (int)c.text.size()) abort();
        if (c.scroll < 0 || c.scroll > c.caret) abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    DIALOG d(DialogTemplateAt(data[0] % DialogTemplateCount()), nullptr, FillProc, 0);
    d.Init();
    uint64_t ms = 0;
    // One or two leftover bytes are ignored: a 6-byte input gives one event, from bytes 1 to 3.
    for (size_t i = 1; i + 3 <= size && !d.Ended(); i += 3) {
        uint8_t kind = data[i] % 5, a = data[i + 1], b = data[i + 2];
        DLGRECT w = d.WindowRect();
        // Maps a byte onto the window plus a margin of 8, so clicks also land just outside. For a
        // width of 240, a = 0 gives w.x - 8 and a = 255 gives w.x + 247.
        int x = w.x - 8 + a * (w.w + 16) / 256, y = w.y - 8 + b * (w.h + 16) / 256;
        // The clock advances by 1 to 1009 per event, so times strictly increase and clicks come
        // both close together and far apart.
        ms += 1 + (b & 0x3F) * 16;
        switch (kind) {
        case 0: d.Key(s_keys[a % sizeof s_keys], b & 1); break;
        case 1: d.Char((char)a); break;
        case 2: d.MouseDown(x, y, ms); break;
        case 3: d.MouseUp(x, y); break;
        default:
            d.MouseDown(x, y, ms);
            d.MouseUp(x, y);
            break;
        }
        Check(d);
    }
    return 0;
}
