// The sample logo movie: a few seconds of full-screen frames (a banner with the maker's name
// sweeping in, "presents" beneath it, a sun rising over striped hills) with a PCM jingle, in an
// encoding the game's player decodes. The words are drawn with the sample font (g_SampleFont);
// without one the frames have none.
#pragma once
#include "tools/avi_writer.h"

enum : int {
    SAMPLE_LOGO_WIDTH = 640,
    SAMPLE_LOGO_HEIGHT = 480,
    SAMPLE_LOGO_FRAMES = 45, // three seconds at 15 frames per second
};

// The movie as the writer takes it; frame f of `movie.frames` is what the player must show.
AVIWRITEMOVIE SampleLogoMovie();
