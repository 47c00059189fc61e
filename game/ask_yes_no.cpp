// STAND-IN for the yes/no prompt until its message window is built: no window is shown; the
// question goes to stderr and the answering controller's button 1 says yes, button 2 no.
#include "game/ask_yes_no.h"

#include <cstdio>

#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/frame_wait.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"

int AskYesNo(uint32_t textNumber, uint32_t character, uint32_t seat) {
    CONTROLLER* c = seat < 4 ? g_SlotControllers[seat] : g_AnyController;
    fprintf(stderr, "ask yes/no (stand-in): text %u of character %u, seat %u\n",
            (unsigned)textNumber, (unsigned)character, (unsigned)seat);
    if (!c) return 0;
    c->Poll(); // a button held on the way here is not an answer
    for (;;) {
        WaitNextFrame();
        c->Poll();
        uint32_t pressed = 0;
        c->GetButtonsEx(&pressed);
        if (pressed & (PAD_BUTTON1 | PAD_BUTTON2)) {
            const int yes = (pressed & PAD_BUTTON1) != 0;
            fprintf(stderr, "ask yes/no (stand-in): %s\n", yes ? "yes" : "no");
            return yes;
        }
        if (g_Screen) g_Screen->Present();
        g_FullRedraw = 0;
    }
}
