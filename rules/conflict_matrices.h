// The two fixed tables that decide, for a held tool or lasting event and an incoming one,
// whether they coexist, the held one is displaced, or it refuses the newcomer.
#pragma once
#include <array>
#include <cstdint>

#include "engine/game_counts.h"
#include "rules/event_obj.h"

enum : uint32_t {
    // Tool t is item t, event kind k is item CONFLICT_FIRST_EVENT + k.
    CONFLICT_FIRST_EVENT = TOOL_KIND_COUNT,
    CONFLICT_ITEMS = CONFLICT_FIRST_EVENT + EVENT_KIND_COUNT,
};

// The byte at row (held item) x CONFLICT_ITEMS + column (incoming item).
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
