// The counts every layer of the game shares: the seats at the table, the characters, the tool
// kinds a player carries and the levels of a lot.
#pragma once
#include <cstdint>

// Signed, so that a loop counter of either signedness compares with them without a cast.
inline constexpr int32_t SEAT_COUNT = 4;
// A seat number brought into the seats' range, so that a number from outside indexes no seat
// array out of bounds; a negative one wraps as its unsigned value does.
constexpr int32_t SeatIndex(uint32_t seat) {
    return (int32_t)(seat % SEAT_COUNT);
}
inline constexpr int32_t CHARACTER_COUNT = 7;
// Tool ids 0..41 are sold, carried and used; 42 and 43 are status items no player carries.
inline constexpr int32_t TOOL_KIND_COUNT = 44;
inline constexpr int32_t CARRIED_TOOL_KINDS = 42;
// A lot stands at level 0 (bare ground) up to its top level.
inline constexpr int32_t LOT_LEVEL_COUNT = 5;
inline constexpr int32_t LOT_TOP_LEVEL = LOT_LEVEL_COUNT - 1;
