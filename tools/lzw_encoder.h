// The LZW encoder that writes what the engine's decoder reads: greedy matching, 14-bit codes
// most significant bit first, no string longer than the decoder allows, always the end code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The code stream alone. An empty input still gives one literal before the end code, as the
// decoder always reads a first code.
std::vector<uint8_t> LzwEncode(const uint8_t* data, size_t size);
// A stored entry of a compressed pack: the u32 decoded size, then the code stream.
std::vector<uint8_t> LzwEncodeEntry(const std::vector<uint8_t>& data);
// Packs the given codes into a stream exactly as the encoder does (for hand-made test streams).
std::vector<uint8_t> LzwPackCodes(const std::vector<uint32_t>& codes);
