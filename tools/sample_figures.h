// The board figures of the sample set: the seven characters and the stand-in, each in its colour
// with its hat or hair and its initial on the chest, drawn in four facings and two sizes,
// striding or posing.
#pragma once
#include <cstdint>
#include <string>

#include "tools/image_writer.h"

enum FIGUREHEAD {
    HEAD_TOP_HAT,
    HEAD_CAP,
    HEAD_LONG_HAIR,
    HEAD_BUN,
    HEAD_SPIKES,
    HEAD_BOWLER,
    HEAD_DUMMY
};

struct FIGURELOOK {
    uint8_t body, hair, hat; // palette colours
    FIGUREHEAD head;
    char initial;       // 0 for none
    bool small = false; // the half-size figure of a shrunk player
};

// The look of character 0..6 (the colours of its face and landmark, the initial of its name).
FIGURELOOK CharacterLook(int character, bool small);
// The wooden dummy that stands in for a player.
FIGURELOOK StandInLook();

// ARMS_HOLD: the arm on the side the figure looks to held up (a kite's string), the other
// swinging.
enum FIGUREARMS { ARMS_SWING, ARMS_DOWN, ARMS_UP, ARMS_WAVE, ARMS_HOLD };

struct FIGUREPOSE {
    int facing = 1;       // DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT
    double phase = 0;     // of the stride, in turns: legs apart at 0.25 and 0.75
    bool walking = false; // legs and arms follow the phase; else the figure stands
    FIGUREARMS arms = ARMS_SWING;
    int lift = 0; // pixels above the ground (the shadow stays)
    bool eyesShut = false, bowed = false, boots = false, grey = false;
    bool shadow = true; // false: drawn apart, for a figure high in the air
};

// Every figure of a size shares one canvas and hot spot: drawn at a board cell, its feet stand
// on the centre (40, 20) of the square's diamond.
void FigureHotSpot(bool small, int* x, int* y);
IMAGE8 DrawFigure(const FIGURELOOK& look, const FIGUREPOSE& pose);
// Where the held-up hand of ARMS_HOLD lies in the drawing cell.
void FigureRaisedHand(const FIGURELOOK& look, const FIGUREPOSE& pose, int* x, int* y);
// Where a tear leaves the eye nearer the screen's left, when the face shows (false when the
// figure looks away), in the drawing cell.
bool FigureTearPoint(const FIGURELOOK& look, const FIGUREPOSE& pose, int* x, int* y);
// The shadow alone, on the same canvas.
IMAGE8 DrawFigureShadow(bool small);
// A name for the picture, the same for the same look and pose.
std::string FigureKey(const FIGURELOOK& look, const FIGUREPOSE& pose);
