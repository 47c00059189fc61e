// The switch that turns pixel writes off for bulk runs.
#include "platform/no_draw.h"

int g_NoDraw = 0;
