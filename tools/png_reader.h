// Reading indexed PNG sources for the picture writers: the indices and the palette.
#pragma once
#include <string>

#include "tools/image_writer.h"

// Reads a palette PNG (any bit depth up to 8) as 8-bit indices and its palette as 768 6-bit
// values (entries the file lacks are 0). Colour index 255 stays the transparent key.
bool ReadIndexedPng(const std::string& path, IMAGE8* image, std::vector<uint8_t>* palette6,
                    std::string* error);
