// Saved-game fixtures: a small saved game assembled by the game's own writers, and damaged
// copies of a saved game's file, one per field that a loader must check: every length too small
// and too large, the file cut at each chunk's start, each index out of range, a record in
// another seat's chunk and a map that is not there; and values that fit the structure but not
// the game: floats (NaN, infinity, out of range), squares off the board, a structure off its
// lot, a player who left with lots, dates no calendar has, a current seat that has left, tools
// and events past what their kinds hold, status flags no save holds, a lot on no lot square, a
// map relabelled or one map select never offers. Tests and the fuzz corpus use them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SAVEDAMAGE {
    std::string name;
    std::vector<uint8_t> bytes; // a whole file, scrambled as stored
    // For a value that passes the file's structure but would break the game: the words of the
    // field that a refusal must name; empty for the structural damage.
    std::string field;
};

// A saved game of sample map 0 by the game's writers, without a board: four players (lots on
// lot squares of map 0 that are none of sample map 1, a held tool, a held event), an empty board
// block, seat 2 current; empty when the sample maps' sources do not compile.
std::vector<uint8_t> MakeSampleSave();
// The same game with seat 0 (a person's) to play, holding the status tools `tools` in order.
std::vector<uint8_t> MakeHeldToolsSave(const std::vector<int>& tools);

// The damaged copies of `file` (a file as SaveGame writes it); empty when the file itself does
// not read as a saved game.
std::vector<SAVEDAMAGE> MakeDamagedSaves(const std::vector<uint8_t>& file);
// Copies of `file` in states that look odd but that the game itself writes, which a load must
// take: every seat on the mouse (the single controller option), seat 0 in debt, and seat 0's
// first house at level 0 (the debug keys' rewrite of a lot).
std::vector<SAVEDAMAGE> MakeWritableSaves(const std::vector<uint8_t>& file);
// Copies of `file` at the edges of what the check takes, which a load must take and play on
// from: every value that grows in play at the top of its range (money, the totals, inflation,
// the bank interest, the straight run, tool stocks, preferences, attitudes) and, in a second
// copy, at its bottom (preferences, attitudes; seat 1's cash); and the calendars at the end of
// the room the check leaves (the live date on the last day of the last year, the days elapsed at
// their last).
std::vector<SAVEDAMAGE> MakeBoundSaves(const std::vector<uint8_t>& file);
// Copies of `file` whose held tools the check takes or refuses, each of which a load must refuse
// or play on from to saves the check takes: the first tool effect of the first seat holding two
// made each kind held as an effect with every user and target seat (nobody, each seat); tool
// 14's companion and tool 24's clones beside their holder facing each way, and the clones two
// squares apart in a line; tool 14 standing in with its companion beside its holder, with and
// without its countered bit; and every two tools with figures held together, in each order.
std::vector<SAVEDAMAGE> MakeHeldToolSaves(const std::vector<uint8_t>& file);
