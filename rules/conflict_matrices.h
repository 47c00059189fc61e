// The two fixed tables that decide, for a held tool or lasting event and an incoming one,
// whether they coexist, the held one is displaced, or it refuses the newcomer.
#pragma once
#include <array>
#include <cstdint>

enum : uint32_t {
    CONFLICT_ITEMS = 79, // tool t is item t (0..43), event kind k is item 44 + k
    CONFLICT_FIRST_EVENT = 44,
};

// The byte at row (held item) x 79 + column (incoming item).
enum : uint8_t {
    CONFLICT_CELL_NONE = 0,
    CONFLICT_CELL_DISPLACED = 1,
    CONFLICT_CELL_REFUSES = 2,
};

using CONFLICTMATRIX = std::array<uint8_t, CONFLICT_ITEMS * CONFLICT_ITEMS>;

// Read for every incoming event and for an incoming tool under table 0.
extern const CONFLICTMATRIX g_ItemConflictMatrix;
// Read for a tool aimed at another player (a non-zero table word); only tool columns matter.
extern const CONFLICTMATRIX g_TargetConflictMatrix;
