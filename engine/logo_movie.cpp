// The logo movie at start-up: the screen's 16-bit mode, the movie drawn and presented as fast as
// the loop runs (its own timer paces the frames), then back to 8-bit colour.
#include "engine/logo_movie.h"

#include "engine/avi_movie.h"
#include "engine/screen.h"
#include "platform/pump.h"

int PlayLogoMovie(const char* fileName) {
    if (!g_Screen) return 0;
    g_Screen->SetVideoMode(1);
    g_Screen->EnableRender(0);
    AVIMOVIE* movie = new AVIMOVIE(fileName, 0);
    int played = 0;
    if (movie->IsOpen()) {
        movie->Start();
        const PLATRECT whole = {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
        while (movie->IsPlaying()) {
            movie->DrawStretched(&whole, g_Screen->GetBackSurface());
            g_Screen->Present();
            PlatPump(); // the busy loop lets time pass and keeps the window alive
        }
        played = 1;
    }
    delete movie;
    g_Screen->SetVideoMode(0);
    g_Screen->EnableRender(1);
    return played;
}
