// The names of the six ranks, best first: the one set that the winner's rank pictures and the
// printed page's rank stamps carry. Six letters at most, so that a stamp holds its name whole.
#pragma once

enum : int { SAMPLE_RANKS = 6 };

inline const char* SampleRankName(int rank) {
    static const char* const kNames[SAMPLE_RANKS] = {"Tycoon", "Mogul",  "Baron",
                                                     "Owner",  "Trader", "Novice"};
    return rank >= 0 && rank < SAMPLE_RANKS ? kNames[rank] : "";
}
