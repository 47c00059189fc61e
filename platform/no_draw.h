// Bulk runs without pictures: while set, the blits and the presents skip their pixel writes, as
// do the board's terrain and buildings and the movies' frames, which are only blitted; everything
// else (objects advancing, sounds, markers, the presented-frame count) runs.
#pragma once

extern int g_NoDraw;
