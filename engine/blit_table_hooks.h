// Hands the colour, blend and shade tables to the low-level blitter after any of them changes.
#pragma once

void HandTablesToBlitter();
