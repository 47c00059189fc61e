// Keeps the ALSA library's own error lines off standard error while SDL opens its sound device.
#pragma once

// While one lives, the ALSA library (when the process can load it) hands its error lines to a
// handler that drops them; at its end the library's own printing is back. Where no sound device
// is found the library prints a line for every configuration step it fails, before SDL's one
// reason, which the game names in its own line.
class ALSAQUIET {
public:
    ALSAQUIET();
    ~ALSAQUIET();
    ALSAQUIET(const ALSAQUIET&) = delete;
    ALSAQUIET& operator=(const ALSAQUIET&) = delete;

private:
    void* m_Library = nullptr;
};
