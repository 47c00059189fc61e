// The version text in the bottom right corner of the menu backdrop.
#pragma once

// Draws "Version 1.21T" into the upper full-screen picture in the selected font, ending 10
// pixels from the right edge.
void DrawVersionStamp();
