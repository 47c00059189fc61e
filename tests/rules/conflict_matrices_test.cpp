// The conflict tables: their counts, a cell of every kind of row, and the rules they encode
// (transformed figures, the good and bad blocks, lasting events never stacked).
#include <gtest/gtest.h>

#include "rules/conflict_matrices.h"

namespace {
// Checks the two conflict tables as plain data, with no player or event made. Tools and events
// share one index space, tools first, and the small helpers turn a held and an incoming item into
// a place in a flat table. Totals catch a stray edit anywhere in the counted cells, samples pin
// single cells, and the last two tests walk whole rows for the rules they must follow. A cell of 2
// refuses the incoming item, and 0 means no conflict.
int Tool(int t) {
    return t;
}
int Event(int k) {
    return (int)CONFLICT_FIRST_EVENT + k;
}
// Rows belong to the held item and columns to the incoming one, so swapping the arguments reads a
// different cell: held 1 with incoming 15 is entry CONFLICT_ITEMS + 15.
int Cell(const CONFLICTMATRIX& m, int held, int incoming) {
    return m[(size_t)held * CONFLICT_ITEMS + (size_t)incoming];
}

TEST(ConflictMatrices, CountsOfEachTable) {
    // The cell value is itself the index into these arrays, so the tables may hold nothing above
    // 2.
    int item[3] = {}, target[3] = {};
    for (uint32_t r = 0; r < CONFLICT_ITEMS; ++r)
        for (uint32_t c = 0; c < CONFLICT_ITEMS; ++c) {
            ++item[g_ItemConflictMatrix[r * CONFLICT_ITEMS + c]];
            // Event columns of the target table are left out of the expected 8 and 36.
            if (c < CONFLICT_FIRST_EVENT) ++target[g_TargetConflictMatrix[r * CONFLICT_ITEMS + c]];
        }
    EXPECT_EQ(item[CONFLICT_CELL_REFUSES], 508);
    EXPECT_EQ(item[CONFLICT_CELL_DISPLACED], 132);
    EXPECT_EQ(target[CONFLICT_CELL_REFUSES], 8);
    EXPECT_EQ(target[CONFLICT_CELL_DISPLACED], 36);
}

TEST(ConflictMatrices, SampledCells) {
    // A case names its table because the same pair can differ: tool 1 against tool 1 is 1 in the
    // item table and 0 in the target table.
    const struct {
        const CONFLICTMATRIX* table;
        int held, incoming, cell;
    } cases[] = {
        {&g_ItemConflictMatrix, Tool(1), Tool(1), 1},
        {&g_ItemConflictMatrix, Tool(1), Tool(15), 0},
        {&g_ItemConflictMatrix, Tool(1), Event(22), 1},
        {&g_ItemConflictMatrix, Tool(1), Event(24), 2},
        {&g_ItemConflictMatrix, Tool(10), Tool(27), 1},
        {&g_ItemConflictMatrix, Tool(22), Event(0), 2},
        {&g_ItemConflictMatrix, Tool(23), Tool(22), 1},
        {&g_ItemConflictMatrix, Tool(28), Event(33), 0},
        {&g_ItemConflictMatrix, Tool(35), Tool(28), 2},
        {&g_ItemConflictMatrix, Tool(35), Event(14), 0},
        {&g_ItemConflictMatrix, Tool(39), Tool(8), 0},
        {&g_ItemConflictMatrix, Tool(39), Tool(41), 2},
        {&g_ItemConflictMatrix, Event(1), Event(14), 1},
        {&g_ItemConflictMatrix, Event(2), Tool(12), 2},
        {&g_ItemConflictMatrix, Event(21), Event(31), 0},
        {&g_ItemConflictMatrix, Event(21), Event(33), 2},
        {&g_ItemConflictMatrix, Event(23), Tool(28), 2},
        {&g_ItemConflictMatrix, Event(3), Event(3), 0},
        {&g_TargetConflictMatrix, Tool(1), Tool(39), 1},
        {&g_TargetConflictMatrix, Tool(1), Tool(1), 0},
        {&g_TargetConflictMatrix, Tool(28), Tool(35), 1},
        {&g_TargetConflictMatrix, Tool(36), Tool(33), 1},
        {&g_TargetConflictMatrix, Event(22), Tool(36), 0},
        {&g_TargetConflictMatrix, Event(22), Tool(39), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(*c.table, c.held, c.incoming), c.cell)
            << c.held << " holding, " << c.incoming;
}

TEST(ConflictMatrices, TransformedFiguresRefuseEveryEventButTheOneThatFreesThem) {
    for (int held : {4, 26, 36}) {
        SCOPED_TRACE(held);
        for (int k = 0; k < 35; ++k)
            EXPECT_EQ(Cell(g_ItemConflictMatrix, Tool(held), Event(k)), k == 10 ? 0 : 2) << k;
        for (int t = 0; t < 44; ++t) {
            EXPECT_EQ(Cell(g_ItemConflictMatrix, Tool(held), Tool(t)), t <= 41 ? 2 : 0) << t;
            // Aimed, only row tool 4 refuses anything (tools 3 and 4).
            bool refused = held == 4 && (t == 3 || t == 4);
            // Tested against 2 because a cell may also be 1: held 36 with aimed 33 is 1 in the
            // samples above, which is no refusal.
            EXPECT_EQ(Cell(g_TargetConflictMatrix, Tool(held), Tool(t)) == 2, refused) << t;
        }
    }
    // A player under event 5 is reached by no bad event and refuses an aimed tool 35.
    for (int k = 14; k < 35; ++k)
        EXPECT_EQ(Cell(g_ItemConflictMatrix, Event(5), Event(k)), 2) << k;
    EXPECT_EQ(Cell(g_TargetConflictMatrix, Event(5), Tool(35)), 2);
}

TEST(ConflictMatrices, EveryHeldLastingEventRefusesItsOwnKind) {
    for (int k = 0; k < 35; ++k) {
        // Whether a row counts as held is read from the table itself: one nonzero cell of either
        // sort is enough. Event 3 has 0 against itself, so its row must be zero throughout to
        // pass.
        bool held = false;
        for (uint32_t c = 0; c < CONFLICT_ITEMS; ++c)
            held |= Cell(g_ItemConflictMatrix, Event(k), (int)c) != 0;
        if (held) {
            EXPECT_EQ(Cell(g_ItemConflictMatrix, Event(k), Event(k)), 2) << k;
        }
    }
}
} // namespace
