// The starting-tool kinds and the tool categories.
#include "players/tool_tables.h"

#include <iterator>

#include "engine/game_counts.h"

namespace {

// The tool ids of each category.
// clang-format off
constexpr uint32_t kCategory1[] = {0, 2, 4, 7, 15, 17, 26, 30, 36, 39, 40, 41};
constexpr uint32_t kCategory2[] = {1, 8, 9, 10, 11, 14, 18, 19, 20, 23, 25, 27, 28, 29, 35, 38};
constexpr uint32_t kCategory3[] = {3, 5, 6, 12, 13, 16, 21, 22, 24, 31, 32, 33, 34, 37};
// clang-format on

constexpr std::array<int8_t, TOOL_KIND_COUNT> Categories() {
    std::array<int8_t, TOOL_KIND_COUNT> byTool{};
    for (uint32_t t : kCategory1)
        byTool[t] = 1;
    for (uint32_t t : kCategory2)
        byTool[t] = 2;
    for (uint32_t t : kCategory3)
        byTool[t] = 3;
    return byTool;
}

// Every tool held in stock (0..41) is in exactly one category.
static_assert(std::size(kCategory1) + std::size(kCategory2) + std::size(kCategory3) ==
              CARRIED_TOOL_KINDS);
static_assert([] {
    for (uint32_t t = 0; t < CARRIED_TOOL_KINDS; ++t)
        if (Categories()[t] == 0) return false;
    return true;
}());

} // namespace

// clang-format off
constexpr uint32_t g_StartToolKinds[START_TOOL_KIND_COUNT] = {0, 1, 3, 4, 6, 9, 11, 12, 14, 16, 17, 19, 22, 25, 26, 27, 28, 30, 31, 32, 34, 36, 37, 38, 41};
// clang-format on

constexpr std::array<int8_t, TOOL_KIND_COUNT> g_ToolCategory = Categories();
