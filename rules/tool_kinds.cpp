// The tool table and the factory: every kind's constructor takes its row, CreateTool makes the
// kind of an id.
#include "rules/tool_kinds.h"

#include "rules/lasting_tools.h"
#include "rules/lot_tools.h"
#include "rules/move_tools.h"
#include "rules/trap_tools.h"

namespace {
// By id: uses (0 acts once), fan icon animation, use animation, denied actions, added
// statuses, flag-word bits.
const TOOLROW kToolRows[TOOL_KIND_COUNT] = {
    {0, 0, 55, 0, 0, 0},                            // 0
    {5, 36, 0, 0x20, 0, TOOLFLAG_FIGURE},           // 1
    {0, 37, 56, 0, 0, 0},                           // 2
    {5, 37, 25, 0, 0x400000, 0},                    // 3
    {3, 273, 34, 0, 0, TOOLFLAG_TRANSFORM},         // 4
    {5, 273, 57, 0, 0, 0},                          // 5
    {5, 269, 21, 0, 0, 0},                          // 6
    {10, 206, 33, 0, 0x2000, 0},                    // 7
    {5, 207, 90, 0, 0x1000, TOOLFLAG_FIGURE},       // 8
    {5, 38, 26, 0, 0x40000, 0},                     // 9
    {5, 208, 59, 0x420, 0, 0},                      // 10
    {8, 209, 60, 0x24, 0, 0},                       // 11
    {8, 210, 25, 0, 0, 0},                          // 12
    {0, 37, 25, 0, 0, 0},                           // 13
    {99, 211, 108, 0, 0, TOOLFLAG_FIGURE},          // 14
    {5, 212, 70, 0, 0, 0},                          // 15
    {5, 213, 71, 0, 0, 0},                          // 16
    {8, 214, 72, 0, 0x2000, 0},                     // 17
    {5, 215, 73, 0x20, 0, 0},                       // 18
    {5, 216, 74, 0x400, 0, 0},                      // 19
    {5, 217, 25, 0, 0x80000, 0},                    // 20
    {0, 37, 76, 0, 0, 0},                           // 21
    {5, 218, 77, 0x800, 0, 0},                      // 22
    {5, 219, 125, 0xC60, 0x80000, TOOLFLAG_FIGURE}, // 23
    {5, 220, 78, 0, 0, TOOLFLAG_FIGURE},            // 24
    {5, 221, 79, 0x4, 0, 0},                        // 25
    {5, 273, 25, 0, 0, TOOLFLAG_TRANSFORM},         // 26
    {5, 222, 82, 0, 0, 0},                          // 27
    {5, 223, 83, 0, 0x20000, 0},                    // 28
    {8, 224, 84, 0x24, 0, 0},                       // 29
    {0, 37, 85, 0, 0, 0},                           // 30
    {5, 225, 86, 0, 0x80000, 0},                    // 31
    {5, 39, 28, 0, 0, TOOLFLAG_FIGURE},             // 32
    {0, 37, 267, 0, 0, 0},                          // 33
    {8, 226, 87, 0, 0x100000, 0},                   // 34
    {8, 227, 148, 0, 0x18000, TOOLFLAG_FIGURE},     // 35
    {3, 273, 25, 0, 0, TOOLFLAG_TRANSFORM},         // 36
    {5, 37, 47, 0, 0, 0},                           // 37
    {5, 40, 41, 0xF8, 0x200000, 0},                 // 38
    {5, 272, 264, 0x141, 0, 0},                     // 39
    {10, 37, 33, 0, 0, 0},                          // 40
    {10, 37, 33, 0, 0, 0},                          // 41
    {5, 273, 25, 0, 0, TOOLFLAG_TRANSFORM},         // 42
    {5, 269, 25, 0x141, 0, 0},                      // 43
};
} // namespace

// The cast folds both range checks into one: -1 becomes 4294967295, fails the comparison and gets
// row 0, as does an id past the table. The caller therefore always has a row to read, but cannot
// tell an unknown id from tool 0 by it; CreateTool's null does tell them apart.
const TOOLROW& GetToolRow(int32_t id) {
    return kToolRows[(uint32_t)id < (uint32_t)TOOL_KIND_COUNT ? id : 0];
}

// An id outside the table gets the base bits alone, because row 0 adds none.
uint32_t ToolKindFlagWord(int32_t id) {
    return TOOLFLAG_BASE | GetToolRow(id).flagBits;
}

// These bits come from the id itself and not from the row, so ToolKindFlagWord does not look them
// up; a caller that needs both has to ask for both. Other ids, unknown ones included, give 0.
uint32_t ToolKindSwitchedFlags(int32_t id) {
    return id == TOOL_GAMBLE_ID     ? (uint32_t)TOOL12_GOOD
           : id == TOOL_STAND_IN_ID ? (uint32_t)STAND_IN_COUNTERED
                                    : 0u;
}

// The caller owns the new tool and deletes it, as FillToolItem does. A row in the table is not
// enough to make a kind: its id also needs a case here, written out or through a family list, or
// the result is null. The second argument is ignored.
TOOLOBJ* CreateTool(int32_t id, uint32_t) {
    switch (id) {
    case 0: return new TOOL0();
    case 2: return new TOOL2();
    case 21: return new TOOL21();
    case 13: return new TOOL13();
    case 30: return new TOOL30();
    case 33: return new TOOL33();
    case 40: return new TOOL40();
    case 41: return new TOOL41();
    case 12: return new TOOL12();
    case 20: return new TOOL20();
    case 38: return new TOOL38();
// The number is pasted into the class name, so 15 becomes "case 15: return new TOOL15();". A
// listed kind must therefore be named TOOL plus its id and have a constructor that takes no
// arguments.
#define STATUS_TOOL_CASE(n)                                                                        \
    case n: return new TOOL##n();
        // An id added to STATUS_TOOL_KINDS gets its case here without a change to this switch. An
        // id that stands in two lists, or in a list and among the cases above, stops the build as
        // a duplicate case.
        STATUS_TOOL_KINDS(STATUS_TOOL_CASE)
#undef STATUS_TOOL_CASE
#define FAMILY_CASE(n)                                                                             \
    case n: return new TOOL##n();
        COMPANION_TOOL_IDS(FAMILY_CASE)
        ROAD_TOOL_IDS(FAMILY_CASE)
        TRANSFORM_TOOL_IDS(FAMILY_CASE)
        CLONE_TOOL_IDS(FAMILY_CASE)
#undef FAMILY_CASE
    default: return nullptr;
    }
}
