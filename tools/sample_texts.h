// The sample texts of "strings.dat": bank 0 host lines and tips, bank 1 tool texts, bank 2 event
// descriptions, banks 3..8 the lines of characters 0..5; every entry ends with its NUL.
#pragma once
#include <cstdint>
#include <vector>

enum : int { SAMPLE_TEXT_BANKS = 9 };

// Entries per bank.
extern const int kSampleTextCounts[SAMPLE_TEXT_BANKS];

std::vector<std::vector<std::vector<uint8_t>>> BuildSampleTextBanks();
