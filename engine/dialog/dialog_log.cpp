// The dialog log of whole-program runs.
#include "engine/dialog/dialog_log.h"

#include <cstdio>

#include "engine/dialog/dialog_window.h"
#include "platform/platform.h"

namespace {
// Builds a one-line description of a dialog and its controls and appends it to the file named by
// the DIALOG_LOG setting. LogDialog writes the event, name and result, and DescribeDialogControls
// adds the control states, using AddQuoted for texts and AddList for items.
void AddQuoted(std::string* out, const std::string& text) {
    *out += '"';
    *out += text;
    *out += '"';
}

// Items A and B with the second selected give " sel 1 [A|B]".
void AddList(std::string* out, const DLGCONTROL& c) {
    *out += " sel " + std::to_string(c.selection) + " [";
    for (size_t i = 0; i < c.items.size(); ++i) {
        if (i) *out += '|';
        *out += c.items[i];
    }
    *out += ']';
}
} // namespace

std::string DescribeDialogControls(DIALOG* dialog) {
    std::string out;
    for (const DLGCONTROL& c : dialog->Controls()) {
        // Buttons carry no state worth a field, and controls without an id could not be told
        // apart.
        if (c.id == DLG_NO_ID || c.kind == DLGK_BUTTON) continue;
        out += " | " + std::to_string(c.id);
        switch (c.kind) {
        case DLGK_STATIC: out += " static ", AddQuoted(&out, c.text); break;
        case DLGK_CHECK: out += " check " + std::to_string(c.checked); break;
        case DLGK_EDIT: out += " edit ", AddQuoted(&out, c.text); break;
        case DLGK_LIST: out += " list", AddList(&out, c); break;
        case DLGK_COMBO: out += " combo", AddList(&out, c); break;
        default: break;
        }
    }
    return out;
}

void LogDialog(DIALOG* dialog, const char* what) {
    const char* path = PlatGetSetting("DIALOG_LOG");
    if (!path || !*path) return;
    FILE* f = fopen(path, "a");
    if (!f) return;
    std::string line = std::string(what) + " " + dialog->Name();
    // The result appears only once End has run, so a closing line must be logged after it.
    if (dialog->Ended()) line += " result " + std::to_string((long long)dialog->Result());
    line += DescribeDialogControls(dialog);
    fprintf(f, "%s\n", line.c_str());
    fclose(f);
}
