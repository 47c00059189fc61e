// The copy-the-leader game's draws from a script, for its tests: the leader's real or feint
// and arm by pose, its waits, and the other draws (the computer seats') from a queue, a cycle
// or one value; every n the computer seats asked for is kept.
#pragma once
#include <deque>
#include <vector>

// The script the game's draws come from.
struct MG01DRAWSCRIPT {
    std::deque<int> real;   // Random(3) of each pose: 0 a feint
    std::deque<int> arm;    // Random(2): 0 the left arm
    std::deque<int> waits;  // Random(20): the next wait's extra
    std::deque<int> others; // the computer seats' draws, then the cycle, then otherAfter
    std::vector<int> cycle;
    size_t cycled = 0;
    int realAfter = 0, armAfter = 0, waitAfter = 0, otherAfter = 1;
    std::vector<int> asked; // every n the computer seats asked for
    int poses = 0;
};
inline MG01DRAWSCRIPT g_Mg01Script;

inline int Mg01Next(std::deque<int>* q, int after) {
    if (q->empty()) return after;
    const int v = q->front();
    q->pop_front();
    return v;
}

inline int Mg01ScriptedLeaderDraw(int n) {
    MG01DRAWSCRIPT& s = g_Mg01Script;
    if (n == 3) return ++s.poses, Mg01Next(&s.real, s.realAfter);
    if (n == 2) return Mg01Next(&s.arm, s.armAfter);
    return Mg01Next(&s.waits, s.waitAfter) % n;
}

inline int Mg01ScriptedComputerDraw(int n) {
    MG01DRAWSCRIPT& s = g_Mg01Script;
    s.asked.push_back(n);
    int v = s.otherAfter;
    if (!s.others.empty())
        v = Mg01Next(&s.others, 0);
    else if (!s.cycle.empty())
        v = s.cycle[s.cycled++ % s.cycle.size()];
    return v < n ? v : n - 1;
}
