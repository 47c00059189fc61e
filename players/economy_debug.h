// The tester's overlay of the economy settings: eleven lines of values in the top-left corner of
// the screen, drawn while the debugging switch is on and Escape is held.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"

enum : int {
    ECONOMY_LINE_COUNT = 11,
    ECONOMY_TEXT_SIZE = 4096, // bytes of the text buffer
    ECONOMY_LINE_STEP = 16,   // pixels from one line to the next
};
enum : uint32_t { ECONOMY_SHOW_KEY = 1 }; // the scan code of Escape

// A sprite that draws itself into its target: the screen keeps it on a layer without stepping it
// and sets the screen picture as its target before each drawing.
class ECONOMYDEBUG : public ANIMSEQ {
public:
    ECONOMYDEBUG();
    ~ECONOMYDEBUG() override;

    // Draws the lines into the target while shown; the argument is not read. Returns 1.
    int BuildFrame(uint32_t argument) override;
    // The overlay never ends.
    int Advance() override { return 1; }

    // Formats line n (0..10) into the text buffer and returns it; null for any other n or when
    // the buffer could not be had.
    const char* FormatLine(int line);

private:
    void DrawLines(PICTURE* target);

    char* m_Text = nullptr;
};

// Made at start-up and put on screen layer 38 as a sprite drawn without advancing.
extern ECONOMYDEBUG* g_EconomyDebug;
