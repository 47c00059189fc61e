// The sample maps' sources (tools/map_source.h says how they read): maps 0..2 written by hand,
// one file each, and the building gallery, map 99, laid out by code.
#pragma once
#include <cstdint>
#include <string>

extern const char* const kSampleMap0000;
extern const char* const kSampleMap0001;
extern const char* const kSampleMap0002;

enum : uint32_t { SAMPLE_GALLERY_MAP = 99 };

// Every building picture on a lot of its own along roads from a spine, every cell animation
// beside them, and a small site 1 and site 3 so that the map is whole.
std::string SampleGalleryMapText();
