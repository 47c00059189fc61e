// The seat controllers and the combined controller, owned by the start-up sequence and
// controller assignment.
#include "engine/seat_controllers.h"

#include "engine/controller.h"

CONTROLLER* g_SlotControllers[SEAT_COUNT] = {};
MULTICONTROLLER* g_AnyController = nullptr;

void DeleteSeatControllers() {
    delete g_AnyController;
    g_AnyController = nullptr;
    for (CONTROLLER*& seat : g_SlotControllers) {
        delete seat;
        seat = nullptr;
    }
}
