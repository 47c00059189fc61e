// Bulk runs without pictures: while set, the blits and the presents skip their pixel writes
// and everything else (objects advancing, sounds, markers, the presented-frame count) runs.
#pragma once

extern int g_NoDraw;
