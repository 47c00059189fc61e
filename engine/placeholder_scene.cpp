// The stand-in scene: every screen that is not built yet runs it, so that the scene graph can be
// walked and the program ended before the real screens exist.
#include "engine/placeholder_scene.h"

#include "engine/app_state.h"
#include "platform/keys.h"

uint32_t RunPlaceholderScene(STATEMACHINE* machine, int quitOnEscape) {
    switch (machine->phase & 7) {
    case SM_PHASE_ENTER:
    case SM_PHASE_RESUME:
        PlatGetAsyncKeyState(PLAT_VK_ESCAPE); // forget a press that led here
        return 1;
    case SM_PHASE_UPDATE:
        machine->request = 0;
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
