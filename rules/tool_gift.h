// The random tool gift of a square item: a tool id drawn from a weighted table of 18 kinds.
#pragma once
#include <cstdint>

enum : uint32_t { TOOL_GIFT_ROWS = 18, TOOL_GIFT_RANGE = 1000 };

// The tool a draw of 0..999 selects; -1 when no row takes it (a draw of 1000 or more).
int32_t ToolIdForDraw(uint32_t draw);
// A tool id drawn with Random (1000).
int32_t PickRandomToolId();
