// The lead seat's controller; player select sets it.
#include "players/lead_controller.h"

CONTROLLER* g_LeadController = nullptr;
