// The master palette of the sample data: every PCX picture carries it, so that the screens, the
// blend tables and the board agree; named colours for the pictures the builder draws.
#pragma once
#include <cstdint>

enum : uint8_t {
    COLOUR_BLACK = 0, // also the default text ink
    COLOUR_WHITE = 1,
    COLOUR_OTHER = 2, // overview map: anything but road and lots
    COLOUR_DARK_GREY = 3,
    COLOUR_GREY = 4,
    COLOUR_SHADOW = 5,  // text shadow
    COLOUR_WALKWAY = 6, // overview map: road
    COLOUR_TIP_INK = 7,
    COLOUR_CHARACTER = 8, // 8..14: the seven characters' colours
    COLOUR_TIP_PAPER = 15,
    COLOUR_FREE_LOT = 47,     // overview map: a lot nobody owns
    COLOUR_PRICE = 50,        // prices and message text; also seat 0's lots
    COLOUR_CYCLE_FIRST = 240, // the ramp the title and loading pictures cycle
    COLOUR_GLOW_LAST = 250,   // 240..250: the title's cycle, a gold glow dark to bright to dark
    COLOUR_GLOW_PEAK = 245,
    COLOUR_CYCLE_LAST = 252,
    COLOUR_KEY = 255, // transparent in keyed and run-length pictures
};

// 256 x {r, g, b}, 6-bit values.
const uint8_t* SamplePalette();
// The static colour (0..207) nearest to an 8-bit colour.
uint8_t SampleColour(int r, int g, int b);
// Seat colours (lots, dots, badges) and character colours.
uint8_t SeatColour(int seat);
uint8_t CharacterColour(int character);
// How a colour of 8-bit components stands against white paper: the ratio of their relative
// luminances (each plus 0.05), 1 for white itself up to 21 for black. Text reads from 4.5 up.
double ContrastOnWhite(int r, int g, int b);
constexpr double READABLE_CONTRAST = 4.5;
// The least such ratio the checkers let text or a marking stand on its background with.
constexpr double LEAST_CONTRAST = 3.0;
// The relative luminance of palette colour `colour`, from its 6-bit components.
double SampleLuminance(uint8_t colour);
// The static colour of the hue of `colour`, darkened until it reads on white paper: the ink
// that a print page draws a seat's or a character's colour with.
uint8_t InkOnWhite(uint8_t colour);
