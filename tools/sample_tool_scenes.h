// Tool shows of "Tools.dat" drawn as scenes of what happens: the demolisher's wrecking ball
// swinging over the lot it knocks a floor off (55); the eviction's sign driven into the lot it
// takes (56); the lot swap's arrows turning over each of its two lots (75); the lucky wheel with
// its "GOOD" and "BAD" halves: its opening (67), its spin in each seat's colour (63..66) and its
// stops on either half (61 bad, 62 good); the fine guard's shield coming down on its user (146) and
// tearing up the fine on the fine square (147).
#pragma once
#include <cstdint>
#include <vector>

class SPRITEBANK;

enum : int {
    SAMPLE_WRECKING_BALL = 55,
    SAMPLE_EVICTION_SIGN = 56,
    SAMPLE_LOT_SWAP = 75,
    SAMPLE_WHEEL_BAD = 61,
    SAMPLE_WHEEL_GOOD = 62,
    SAMPLE_WHEEL_SPIN = 63, // + the seat
    SAMPLE_WHEEL_OPENING = 67,
    SAMPLE_GUARD_ARRIVING = 146,
    SAMPLE_GUARD_TEARING = 147,
};

bool IsToolScene(int id);
// `hit`: marker 111 where the show's effect lands (the ball's blow, the sign's landing, the
// swap, the wheel's stop, the shield's landing, the fine torn).
std::vector<uint8_t> ToolScene(SPRITEBANK* bank, int id, bool hit);
