// The dialog layer's test fixture.
#include "tests/engine/dialog/dialog_fixture.h"

#include "engine/dialog/dialog_face.h"
#include "engine/text/font.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/program_runner.h"

// Static because RecordProc is a plain function pointer to the dialog and has no fixture object to
// write to.
std::vector<DLGCOMMAND> DialogTest::s_Commands;
bool DialogTest::s_EndOnButtons = false;

void DialogTest::SetUp() {
    ASSERT_EQ(StartDialogPlatform("Dialog"), 1) << "the sample set is missing";
    s_Commands.clear();
    s_EndOnButtons = false;
}

void DialogTest::TearDown() {
    // The hook is global and may still be set if a test stopped early, so it is removed before the
    // fonts and the platform go.
    SetDialogFrameHook(nullptr);
    FreeFonts();
    PlatShutdown();
}

intptr_t DialogTest::RecordProc(DIALOG* d, uint32_t message, uintptr_t w, intptr_t) {
    if (message != WM_COMMAND) return 0;
    s_Commands.push_back({CommandId(w), CommandCode(w)});
    if (s_EndOnButtons && (CommandId(w) == IDOK || CommandId(w) == IDCANCEL)) {
        EndDialog(d, CommandId(w));
        return 1;
    }
    // 0 leaves the message unhandled, so the command is recorded but the dialog stays open.
    return 0;
}

intptr_t DialogTest::RunModal(const char* name, DLGPROC proc, std::vector<Step> steps) {
    intptr_t result = 0;
    DriveDialogs(std::move(steps), [&] { result = DialogBoxParam(name, nullptr, proc, 0); });
    return result;
}

void DialogTest::Centre(DIALOG* d, int32_t id, int* x, int* y) {
    DLGCONTROL* c = d->Item(id);
    ASSERT_NE(c, nullptr);
    DLGRECT w = d->WindowRect();
    // A combo is clicked in its closed field, whose height is fixed, rather than in the middle of
    // its whole rectangle.
    int h = c->kind == DLGK_COMBO ? DLG_COMBO_HEIGHT : c->rect.h;
    *x = w.x + DLG_FRAME + c->rect.x + c->rect.w / 2;
    *y = w.y + DLG_FRAME + DLG_CAPTION + c->rect.y + h / 2;
}
