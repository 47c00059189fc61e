// The board viewer's seats: up to four characters' players standing on the map's start squares,
// and the status page that shows them.
#pragma once
#include <vector>

class BOARDMAP;
class CONTROLLER;
class STATUSPANEL;

struct BOARDSEATS {
    int count = 0;
    STATUSPANEL* panel = nullptr; // while the status page is up
};

// Seats characters[i] at seat i on start square i, facing the map's start facing; 0 (with a
// diagnostic) for a character outside 0..6 or more than four. `center` centres the view on
// seat 0.
int StartBoardSeats(BOARDSEATS* seats, BOARDMAP* board, const std::vector<int>& characters,
                    int center);
// One frame: `open` brings up the status page; while it is up it runs until it has left.
// 1 while the page is up.
int StepBoardSeats(BOARDSEATS* seats, CONTROLLER* controller, int open);
void EndBoardSeats(BOARDSEATS* seats);
