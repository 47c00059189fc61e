// The voice file writer: a pack of character groups, each a pack of category banks, each a pack
// of RIFF/WAVE voices; all three levels uncompressed, as nested packs must be.
#pragma once
#include <cstdint>
#include <vector>

using VOICEBANK = std::vector<std::vector<uint8_t>>;

// banks[group][category] holds that bank's voices; empty when a level cannot be written.
std::vector<uint8_t> BuildVoiceFile(const std::vector<std::vector<VOICEBANK>>& banks);
