// The modal loop of the dialogs.
#include "engine/dialog/dialog_box.h"

#include <cstdio>
#include <vector>

#include "engine/blit/glyph_draw.h"
#include "engine/controller.h"
#include "engine/dialog/dialog_colours.h"
#include "engine/dialog/dialog_log.h"
#include "engine/dialog/dialog_screen.h"
#include "engine/dialog/dialog_window.h"
#include "engine/keyboard.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "platform/cursor.h"
#include "platform/keys.h"
#include "platform/pixel_block_move.h"
#include "platform/pump.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {
enum : uint32_t { DLG_FRAME_MS = 30, DLG_HOOK_FRAME_LIMIT = 10000 };

// A stack: an owner lies below the dialog it opened, and back() is the one that takes input.
// DialogBoxParam creates, pushes, pops and deletes each entry.
std::vector<DIALOG*> s_open;
DLGFRAMEHOOK s_hook = nullptr;
DLGOPENOBSERVER s_observer = nullptr;
uint8_t s_shown[SCREEN_WIDTH * SCREEN_HEIGHT]; // the screen as it was when the first opened
uint8_t s_frame[SCREEN_WIDTH * SCREEN_HEIGHT];
// The left button's state at the last look; TakeInput compares it with the current state to find
// presses and releases.
int s_mouseHeld = 0;

// The keys a dialog answers to.
const uint8_t s_keys[] = {PLAT_VK_TAB,   PLAT_VK_RETURN, PLAT_VK_ESCAPE, PLAT_VK_SPACE, PLAT_VK_UP,
                          PLAT_VK_DOWN,  PLAT_VK_LEFT,   PLAT_VK_RIGHT,  PLAT_VK_HOME,  PLAT_VK_END,
                          PLAT_VK_PRIOR, PLAT_VK_NEXT,   PLAT_VK_BACK,   PLAT_VK_DELETE};

// Nested dialogs run in nested calls of RunLoop. Marking them all at once lets each loop stop in
// turn as the calls return, top dialog first.
void CancelAll() {
    for (DIALOG* d : s_open)
        d->End(0);
}

// Typed characters go to the dialog; a quit or a closing window cancels every dialog and is
// left in the queue for the frame loop; other messages go to the window procedure.
void TakeMessages(DIALOG* top) {
    PLATMSG m;
    // Peeking leaves the message queued, which is what lets a quit stay there; PlatGetMessage
    // below then removes the ones handled here.
    while (PlatPeekMessage(&m)) {
        if (m.message == PLAT_WM_QUIT || m.message == PLAT_WM_DESTROY) {
            CancelAll();
            return;
        }
        PlatGetMessage(&m);
        if (m.message == PLAT_WM_CHAR)
            top->Char((char)(m.wParam & 0xFF));
        else
            PlatDispatchMessage(&m);
    }
}

void DropKeyboardPresses() {
    if (!g_KeyboardDevice) return;
    PLATKBDEVENT events[KEYBOARD_BUFFER_EVENTS];
    // Each read takes up to one buffer of events. An empty or failed read ends the loop, and the
    // limit of eight rounds stops a device that keeps delivering from holding it here.
    for (int guard = 0; guard < 8; ++guard) {
        uint32_t count = KEYBOARD_BUFFER_EVENTS;
        if (!PlatDiSucceeded(PlatKbdGetData(g_KeyboardDevice, events, &count)) || !count) return;
    }
}

// Reading a key clears its "pressed since the last read" bit, so calling this for every code
// discards old presses. The results are not needed.
void ForgetKeyPresses() {
    for (int vk = 0; vk < 256; ++vk)
        PlatGetAsyncKeyState(vk);
}

void TakeInput(DIALOG* top) {
    TakeMessages(top);
    if (top->Ended()) return;
    int shift = (PlatGetAsyncKeyState(PLAT_VK_SHIFT) & 0x8000) != 0;
    for (uint8_t vk : s_keys) {
        // The low bit reports a press since the last read, so a key tapped and released between
        // two frames still counts. Bit 0x8000, used for shift and the mouse, means held now.
        if (PlatGetAsyncKeyState(vk) & 1) top->Key(vk, shift);
        // A key may have ended the dialog, and the remaining keys and the mouse must then not
        // reach it.
        if (top->Ended()) return;
    }
    int32_t x, y;
    PlatGetCursorPos(&x, &y);
    uint16_t button = PlatGetAsyncKeyState(PLAT_VK_LBUTTON);
    // With the button up before, held 0 and went 1 give MouseDown and then MouseUp in the same
    // frame. With it down before and held 0, only MouseUp follows.
    int held = (button & 0x8000) != 0, went = (button & 1) != 0;
    // A press and release between two frames still counts as a click.
    if (!s_mouseHeld && (held || went)) top->MouseDown(x, y, PlatTimeMs());
    if ((s_mouseHeld || went) && !held) top->MouseUp(x, y);
    s_mouseHeld = held;
}

// Each frame starts again from the captured screen, so a moved or hidden dialog leaves no trace.
// Drawing runs from the bottom of the stack up, which puts the newest dialog over its owners.
void DrawAll() {
    PixelBlockMove(s_frame, s_shown, sizeof s_frame);
    GLYPHTARGET t{s_frame, SCREEN_WIDTH, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    DLGCOLOURS colours;
    DialogScreenColours(&colours);
    for (DIALOG* d : s_open)
        d->Draw(&t, &colours);
    ShowDialogFrame(s_frame);
}

// The deadline moves on by a fixed step, so small delays do not add up: due at 1000 and reached at
// 1010, the next is 1030. Reached at 1050, it restarts from now at 1080 instead of rushing through
// missed frames.
void WaitFrame(uint64_t* deadline) {
    while (PlatTimeMs() < *deadline)
        PlatPump();
    *deadline += DLG_FRAME_MS;
    uint64_t now = PlatTimeMs();
    if (*deadline < now) *deadline = now + DLG_FRAME_MS;
}

// The controllers take the keys held now as seen, so that the key that closed the dialog does
// not act again in the game; the keyboard's buffered presses are dropped.
void HandInputBack() {
    // Empty slots hold null.
    for (CONTROLLER* c : g_SlotControllers)
        if (c) c->TakeHeldAsSeen();
    if (g_AnyController) g_AnyController->TakeHeldAsSeen();
    ForgetKeyPresses();
    DropKeyboardPresses();
}

// With a hook set, the loop neither draws nor waits and reads no keys or mouse, but it still takes
// messages, so a quit ends the dialog there too. A handler may open another dialog, whose own loop
// then runs inside this one until it ends.
void RunLoop(DIALOG* d) {
    uint64_t deadline = PlatTimeMs() + DLG_FRAME_MS;
    uint32_t frames = 0;
    while (!d->Ended()) {
        if (s_hook) {
            TakeMessages(d);
            if (d->Ended()) break;
            s_hook(d);
            if (++frames >= DLG_HOOK_FRAME_LIMIT) {
                fprintf(stderr, "Dialog %s: no end after %u frames; cancelled\n", d->Name(),
                        (unsigned)frames);
                // This ends the owners as well, since their loops would otherwise go on behind the
                // stuck dialog.
                CancelAll();
            }
            continue;
        }
        TakeInput(d);
        // An ended dialog is not drawn again, nor is a frame waited for.
        if (d->Ended()) break;
        DrawAll();
        WaitFrame(&deadline);
    }
}
} // namespace

intptr_t DialogBoxParam(const char* templateName, DIALOG* owner, DLGPROC proc, intptr_t param) {
    const DLGTEMPLATE* tpl = FindDialogTemplate(templateName);
    if (!tpl) {
        fprintf(stderr, "Dialog template %s does not exist\n", templateName ? templateName : "");
        return -1;
    }
    if (!s_hook && !DialogScreenReady()) {
        fprintf(stderr, "Dialog %s: there is no screen to show it on\n", tpl->name);
        return -1;
    }
    // Only the first dialog captures the screen; a nested one would capture its owner's picture
    // too. A button already down at this point counts as held, so it does not start a click in the
    // new dialog.
    if (s_open.empty()) {
        if (!s_hook) CaptureShownScreen(s_shown);
        ForgetKeyPresses();
        s_mouseHeld = (PlatGetAsyncKeyState(PLAT_VK_LBUTTON) & 0x8000) != 0;
    }
    DIALOG* d = new DIALOG(tpl, owner, proc, param);
    // The push comes before Init, so that the dialog is already on top while its procedure handles
    // the start, and anything it opens there is stacked above it.
    s_open.push_back(d);
    d->Init();
    LogDialog(d, "open");
    if (s_observer) s_observer(tpl->name);
    RunLoop(d);
    LogDialog(d, "close");
    // The result must be read before the dialog is deleted.
    intptr_t result = d->Result();
    s_open.pop_back();
    delete d;
    if (s_open.empty())
        HandInputBack();
    else if (!s_hook)
        DrawAll(); // the owner shows again at once
    return result;
}

int EndDialog(DIALOG* dialog, intptr_t result) {
    if (!dialog) return 0;
    dialog->End(result);
    return 1;
}

// The cursor calls stay paired even when the dialog cannot open and -1 comes back. The procedure's
// parameter is 0 on this path.
intptr_t OpenGameDialog(const char* templateName, DIALOG* owner, DLGPROC proc) {
    PlatShowCursor(1);
    if (g_Screen) g_Screen->FlipToGDI();
    intptr_t result = DialogBoxParam(templateName, owner, proc, 0);
    PlatShowCursor(0);
    return result;
}

DIALOG* TopDialog() {
    return s_open.empty() ? nullptr : s_open.back();
}

int OpenDialogCount() {
    return (int)s_open.size();
}

void SetDialogFrameHook(DLGFRAMEHOOK hook) {
    s_hook = hook;
}

void SetDialogOpenObserver(DLGOPENOBSERVER observer) {
    s_observer = observer;
}

int DialogControlCentre(const char* templateName, int32_t id, int* x, int* y) {
    const DLGTEMPLATE* tpl = FindDialogTemplate(templateName);
    if (!tpl) return 0;
    // A temporary dialog that is not pushed, initialised or run; it serves only to lay out the
    // controls and is gone on return.
    DIALOG d(tpl, nullptr, nullptr, 0);
    DLGCONTROL* c = d.Item(id);
    if (!c) return 0;
    DLGRECT w = d.WindowRect();
    // A combo's rectangle includes the room for its dropped list, so the closed box's height is
    // used and the point falls on the part that can be clicked.
    int h = c->kind == DLGK_COMBO ? DLG_COMBO_HEIGHT : c->rect.h;
    *x = w.x + DLG_FRAME + c->rect.x + c->rect.w / 2;
    *y = w.y + DLG_FRAME + DLG_CAPTION + c->rect.y + h / 2;
    return 1;
}
