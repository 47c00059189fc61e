// The stand-in scene: every screen that is not built yet runs it, so that the scene graph can be
// walked and the program ended before the real screens exist.
#include "engine/placeholder_scene.h"

#include <cstdio>

#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/seat_controllers.h"
#include "platform/keys.h"

namespace {
// Reports each newly pressed bit of the menus' combined controller, so that input can be
// followed through a whole run while the real screens are missing.
void PollSeatControllers() {
    if (!g_AnyController) return;
    g_AnyController->Poll();
    uint32_t newDirections = 0, newButtons = 0;
    g_AnyController->GetDirectionsEx(&newDirections);
    g_AnyController->GetButtonsEx(&newButtons);
    if (newDirections | newButtons)
        fprintf(stderr, "placeholder: newly pressed directions 0x%x buttons 0x%x\n", newDirections,
                newButtons);
}
} // namespace

uint32_t RunPlaceholderScene(STATEMACHINE* machine, int quitOnEscape) {
    switch (machine->phase & 7) {
    case SM_PHASE_ENTER:
    case SM_PHASE_RESUME:
        PlatGetAsyncKeyState(PLAT_VK_ESCAPE); // forget a press that led here
        return 1;
    case SM_PHASE_UPDATE:
        machine->request = 0;
        PollSeatControllers();
        if (PlatGetAsyncKeyState(PLAT_VK_ESCAPE) & 1) {
            if (quitOnEscape) {
                g_QuitRequested = 1;
                machine->request = SM_REQ_STOP;
            } else {
                machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
            }
        }
        return 1;
    default: return 0;
    }
}
