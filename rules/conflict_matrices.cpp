// The conflict tables, written row by row as lists of the items each held item is displaced by
// and refuses, and spread into their CONFLICT_ITEMS x CONFLICT_ITEMS bytes when the program is
// built.
#include "rules/conflict_matrices.h"

#include <cstddef>

namespace {
// Turns two hand-written rule lists into square byte tables, with a row for the held item and a
// column for the incoming one. The lists name items as inclusive ranges. Spread starts from a
// table of zeros and calls Mark twice for a row, first for the items that displace the held one,
// then for those it refuses. The work is constexpr, so the finished tables are plain constant
// data. The two directions of a pair may differ: a held tool 1 is displaced by tool 35, while a
// held tool 35 refuses tool 1.
struct ITEMRANGE {
    uint8_t first, last;
};

// The longest list, what displaces tool 23, uses ten ranges. Raise this before a list grows past
// twelve, since the compiler rejects surplus entries.
enum : int { MAX_RANGES = 12 };

// One held item with its two lists. Ranges a row leaves out are zero-filled by the initializer,
// and Mark relies on that to recognise them.
struct CONFLICTROW {
    uint8_t held;
    ITEMRANGE displaced[MAX_RANGES];
    ITEMRANGE refuses[MAX_RANGES];
};

constexpr uint8_t T(int tool) {
    return (uint8_t)tool;
}
// Events follow the tools in one numbering, so E(0) is CONFLICT_FIRST_EVENT and not 0. The sum is
// cut to a byte, so an item number must stay below 256.
constexpr uint8_t E(int kind) {
    return (uint8_t)(CONFLICT_FIRST_EVENT + kind);
}
constexpr ITEMRANGE One(uint8_t item) {
    return {item, item};
}
// Both ends are included: Span(T(8), T(14)) covers the seven tools 8 to 14.
constexpr ITEMRANGE Span(uint8_t first, uint8_t last) {
    return {first, last};
}

// Rows not listed are all 0 (every instant event kind among them: it is never held). A list is
// padded with {0, 0}, which marks nothing: no list names tool 0 on its own.

// clang-format off
constexpr CONFLICTROW kItemRows[] = {
    {T(1),  {One(T(1)), Span(T(8), T(14)), One(T(18)), Span(T(23), T(24)), Span(T(29), T(30)), Span(T(32), T(33)), One(T(35)), One(T(38)), One(E(22))},
            {One(E(6)), One(E(24))}},
    {T(3),  {}, {One(T(3))}},
    {T(4),  {}, {Span(T(0), T(41)), Span(E(0), E(9)), Span(E(11), E(34))}},
    {T(8),  {One(T(1)), One(T(8)), Span(T(13), T(14)), Span(T(23), T(24)), One(T(30)), Span(T(32), T(33)), One(T(35)), One(T(38)), One(E(22))},
            {}},
    {T(9),  {One(T(1)), One(T(9))}, {}},
    {T(10), {Span(T(10), T(11)), Span(T(18), T(19)), One(T(23)), One(T(27)), One(T(29))}, {Span(E(6), E(7))}},
    {T(11), {One(T(1)), Span(T(10), T(11)), One(T(18)), One(T(29))}, {One(E(6)), One(E(16))}},
    {T(12), {One(T(12)), One(T(28))}, {}},
    {T(14), {One(T(1)), One(T(8)), Span(T(13), T(14)), Span(T(23), T(24)), One(T(30)), Span(T(32), T(33)), One(T(35)), One(T(38)), One(E(22))},
            {}},
    {T(15), {One(T(15))}, {}},
    {T(16), {}, {One(T(16))}},
    {T(17), {One(T(17))}, {}},
    {T(18), {One(T(1)), Span(T(10), T(11)), One(T(18)), One(T(29))}, {One(E(6))}},
    {T(19), {One(T(10)), One(T(19)), One(T(23)), One(T(27))}, {One(E(7))}},
    {T(20), {One(T(20)), One(T(31))}, {}},
    {T(22), {Span(T(22), T(23))}, {Span(E(0), E(34))}},
    {T(23), {One(T(1)), One(T(8)), Span(T(10), T(11)), Span(T(13), T(14)), Span(T(18), T(19)), Span(T(22), T(24)), Span(T(29), T(30)), Span(T(32), T(33)), One(T(35)), One(T(38))},
            {Span(E(0), E(34))}},
    {T(24), {One(T(1)), One(T(8)), Span(T(13), T(14)), Span(T(23), T(24)), One(T(30)), Span(T(32), T(33)), One(T(38)), One(E(22))},
            {}},
    {T(25), {}, {One(T(11)), One(T(29)), One(E(16))}},
    {T(26), {}, {Span(T(0), T(41)), Span(E(0), E(9)), Span(E(11), E(34))}},
    {T(28), {One(T(12)), One(T(28))}, {Span(E(14), E(32))}},
    {T(29), {One(T(1)), Span(T(10), T(11)), One(T(18)), One(T(29))}, {One(E(6)), One(E(16))}},
    {T(31), {One(T(20)), One(T(31))}, {}},
    {T(32), {One(T(1)), One(T(8)), Span(T(13), T(14)), Span(T(23), T(24)), One(T(30)), Span(T(32), T(33)), One(T(38)), One(E(22))},
            {}},
    {T(34), {One(T(34))}, {}},
    {T(35), {One(E(22))},
            {One(T(1)), One(T(8)), Span(T(12), T(14)), Span(T(23), T(24)), One(T(28)), One(T(30)), Span(T(32), T(33)), Span(E(0), E(13))}},
    {T(36), {}, {Span(T(0), T(41)), Span(E(0), E(9)), Span(E(11), E(34))}},
    {T(38), {One(T(1)), Span(T(10), T(11)), One(T(18)), One(T(23)), One(T(29)), One(T(38))}, {One(E(6))}},
    {T(39), {}, {Span(T(0), T(7)), Span(T(9), T(41)), One(E(22))}},
    {E(1),  {One(E(14))}, {One(E(1))}},
    {E(2),  {One(E(16))}, {One(T(12)), One(E(2)), One(E(5))}},
    {E(5),  {}, {One(T(12)), One(E(2)), One(E(5)), Span(E(14), E(34))}},
    {E(6),  {}, {One(T(1)), Span(T(10), T(11)), One(T(18)), One(T(23)), One(T(29)), One(E(6))}},
    {E(7),  {}, {One(T(10)), One(T(19)), One(T(23)), One(T(27)), One(E(7))}},
    {E(14), {}, {One(E(14))}},
    {E(15), {}, {One(E(1)), One(E(15))}},
    {E(16), {}, {One(T(11)), One(T(30)), One(E(2)), One(E(16))}},
    {E(17), {}, {One(E(17))}},
    {E(18), {}, {One(E(18))}},
    {E(19), {}, {One(T(23)), One(E(19))}},
    {E(20), {}, {One(E(11)), One(E(20))}},
    {E(21), {}, {Span(E(0), E(9)), Span(E(11), E(30)), Span(E(33), E(34))}},
    {E(22), {}, {One(E(22))}},
    {E(23), {}, {One(T(12)), One(T(28)), Span(E(0), E(13)), Span(E(23), E(24))}},
    {E(24), {}, {One(T(12)), One(E(6)), Span(E(23), E(24))}},
};

// Here the incoming items are tools only, but held events still have rows: a held event 16 refuses
// tool 25, while a held tool 11 is displaced by it.
constexpr CONFLICTROW kTargetRows[] = {
    {T(1),  {One(T(30)), One(T(33)), One(T(35)), One(T(39))}, {}},
    {T(3),  {}, {One(T(3))}},
    {T(4),  {}, {Span(T(3), T(4))}},
    {T(8),  {One(T(33)), One(T(35)), One(T(39))}, {}},
    {T(11), {One(T(25))}, {}},
    {T(12), {One(T(35))}, {}},
    {T(14), {One(T(30)), One(T(33)), One(T(35)), One(T(39))}, {}},
    {T(15), {One(T(15))}, {}},
    {T(17), {One(T(17))}, {}},
    {T(23), {One(T(30)), One(T(33)), One(T(35)), One(T(39))}, {}},
    {T(24), {One(T(30)), One(T(33)), One(T(35)), One(T(39))}, {}},
    {T(25), {One(T(25))}, {}},
    {T(28), {One(T(35))}, {}},
    {T(29), {One(T(25))}, {}},
    {T(32), {One(T(30)), One(T(33)), One(T(35)), One(T(39))}, {}},
    {T(35), {One(T(30)), One(T(35)), One(T(39))}, {}},
    {T(36), {One(T(33))}, {}},
    {T(39), {One(T(35)), One(T(39))}, {}},
    {E(5),  {}, {One(T(35))}},
    {E(16), {}, {One(T(25))}},
    {E(22), {}, {One(T(35)), One(T(39))}},
    {E(23), {}, {One(T(35))}},
};
// clang-format on

constexpr void Mark(CONFLICTMATRIX* m, uint8_t row, const ITEMRANGE (&ranges)[MAX_RANGES],
                    uint8_t value) {
    for (const ITEMRANGE& r : ranges) {
        // Testing the last item is enough, because Span(T(0), T(41)) starts at 0 but ends at 41.
        // Without this test the padding would mark the column of tool 0.
        if (r.last == 0) continue; // padding
        // The counter is wider than the byte bounds, so a range ending at 255 would still
        // terminate.
        for (int item = r.first; item <= r.last; ++item)
            (*m)[(size_t)row * CONFLICT_ITEMS + (size_t)item] = value;
    }
}

template <size_t N>
constexpr CONFLICTMATRIX Spread(const CONFLICTROW (&rows)[N]) {
    // Zero is CONFLICT_CELL_NONE, so a pair that no list names coexists.
    CONFLICTMATRIX m{};
    for (const CONFLICTROW& row : rows) {
        // The order matters only for an item named in both lists of a row: the refusal is written
        // second and would win.
        Mark(&m, row.held, row.displaced, CONFLICT_CELL_DISPLACED);
        Mark(&m, row.held, row.refuses, CONFLICT_CELL_REFUSES);
    }
    return m;
}
} // namespace

// The extern declaration in the header gives these const tables external linkage; without it they
// would be visible in this file only.
const CONFLICTMATRIX g_ItemConflictMatrix = Spread(kItemRows);
const CONFLICTMATRIX g_TargetConflictMatrix = Spread(kTargetRows);
