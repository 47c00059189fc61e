// The viewer's seated players speaking and choosing: seat 0's player says a reaction in its
// message window, and picks another seat with the player chooser.
#pragma once
#include <cstdint>

class CONTROLLER;
struct PACKFILE;

struct BOARDSPEECH {
    int opened = 0;   // the fonts, text banks, voices and the clock are up
    int choosing = 0; // 1 while the chooser runs
    PACKFILE* strings = nullptr;
};

// What speaking needs beside the viewer's packs: 0 (with a diagnostic) when it cannot be read.
int OpenBoardSpeech(BOARDSPEECH* speech);
void CloseBoardSpeech(BOARDSPEECH* speech);
// Seat 0's player says the reaction, as a human: its window waits for the controller's button.
void SpeakBoardSeat(CONTROLLER* controller, uint32_t reaction);
// One frame of the chooser of seat 0: `open` opens it; once a seat is confirmed it says which
// and closes. 1 while it runs.
int StepSeatChooser(BOARDSPEECH* speech, CONTROLLER* controller, int open);
