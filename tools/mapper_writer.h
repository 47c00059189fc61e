// The blend-table cache "mapper.idx", written from a palette with the engine's own algorithm.
#pragma once
#include <cstdint>
#include <vector>

// 131,072 bytes for a palette of 256 x {r, g, b} 6-bit values.
std::vector<uint8_t> WriteMapperIdx(const uint8_t* palette);
