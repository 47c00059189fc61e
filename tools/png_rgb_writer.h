// Writing 24-bit colour PNG files, for pictures that have no palette (decoded movie frames).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// `rgb` holds width x height x 3 bytes, top row first. False when the file cannot be written.
bool WritePngRgb(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
