// The characters' tool tables: the kinds characters 0 and 2 draw their starting tools from, and
// the category of each tool that the computer player chooses by.
#pragma once
#include <array>
#include <cstdint>

#include "engine/game_counts.h"

enum : uint32_t {
    START_TOOL_KIND_COUNT = 25, // entries of g_StartToolKinds
    START_TOOL_DRAWS = 22,      // distinct kinds a START_TOOLS_DRAWN character starts with
};

// Tool ids, in rising order.
extern const uint32_t g_StartToolKinds[START_TOOL_KIND_COUNT];

// By tool id: 1 attacks (they raise the target's grudge against the user), 2 tools the computer
// considers whatever category it picked, 3 the category it falls back to; 0 for tools 42 and
// 43, which are never held in stock.
extern const std::array<int8_t, TOOL_KIND_COUNT> g_ToolCategory;
