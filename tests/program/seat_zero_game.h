// The script lines that lead a whole run from the title into a new board game in which seat 0
// (the arrow keys, Delete as button 1) plays and the computer takes the other seats, for one
// year on the first map, up to the play scene's first frame.
#pragma once

#define SEAT_ZERO_GAME_LINES                                                                       \
    "80 press Delete\n"  /* the title prompt */                                                    \
    "220 press Delete\n" /* Board game */                                                          \
    "0 await 110\n"                                                                                \
    "120 press Delete\n" /* New game */                                                            \
    "0 await 220\n"                                                                                \
    "30 press Delete\n"  /* seat 0 joins */                                                        \
    "70 press Delete\n"  /* confirms */                                                            \
    "100 press Delete\n" /* accepts; the computer takes the rest */                                \
    "0 await 240\n"                                                                                \
    "150 press Delete\n" /* this map */                                                            \
    "230 press Delete\n" /* one year */                                                            \
    "0 await 260\n"

// From the title through the board-game menu's Load game (seat 0's Delete as button 1) to the
// load slots' first frame.
#define LOAD_SLOTS_LINES                                                                           \
    "80 press Delete\n"  /* the title prompt */                                                    \
    "220 press Delete\n" /* Board game */                                                          \
    "0 await 110\n"                                                                                \
    "120 press Down\n"                                                                             \
    "140 press Delete\n" /* Load game */                                                           \
    "0 await 210\n"

// The set-up dialog at start ("-setup") up to "Debugging mode on" ticked in a window.
#define DEBUG_MODE_LINES                                                                           \
    "0 await MODESEL\n"                                                                            \
    "5 press Tab\n"                                                                                \
    "10 press Down\n" /* windowed */                                                               \
    "15 press Tab\n"                                                                               \
    "20 press Tab\n"                                                                               \
    "25 press Space\n" /* debugging on */

// The set-up dialog at start ("-setup"): a window, "Debugging mode on" and "Event selection on";
// then the title.
#define DEBUG_EVENT_SELECTION_SETUP_LINES                                                          \
    DEBUG_MODE_LINES                                                                               \
    "28 press Tab\n"                                                                               \
    "31 press Space\n" /* event selection on */                                                    \
    "36 press Return\n"                                                                            \
    "0 await 100\n"

// The hidden set-up dialog at start ("-setup") answered with a window and debugging on, up to
// the title.
#define DEBUG_SETUP_LINES                                                                          \
    DEBUG_MODE_LINES                                                                               \
    "30 press Return\n"                                                                            \
    "0 await 100\n"
