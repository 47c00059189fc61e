// The sample logo movie: a few seconds of drawn frames (a rising sun over striped hills and a
// sweeping banner) with a PCM jingle, in an encoding the game's player decodes.
#pragma once
#include "tools/avi_writer.h"

enum : int {
    SAMPLE_LOGO_WIDTH = 320,
    SAMPLE_LOGO_HEIGHT = 240,
    SAMPLE_LOGO_FRAMES = 45, // three seconds at 15 frames per second
};

// The movie as the writer takes it; frame f of `movie.frames` is what the player must show.
AVIWRITEMOVIE SampleLogoMovie();
