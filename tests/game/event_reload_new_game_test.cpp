// The autosave reload (event kind 33) across a new game in the same run: a game with its six
// autosaves may go back to the oldest; the new game's reset takes the ring away, so the kind is
// refused until the new game has six autosaves of its own.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/autosave_ring.h"
#include "game/new_game_reset.h"
#include "platform/files.h"
#include "rules/bad_events.h"
#include "tests/rules/event_act_fixture.h"

namespace {
using EventReloadNewGameTest = EventActTest;

void WriteRingEntry(uint32_t entry) {
    char name[32];
    AutoSaveFileName(entry, name, sizeof name);
    FILE* file = PlatOpenWrite(name);
    ASSERT_NE(file, nullptr) << name;
    fclose(file);
}

// Whether a fresh kind-33 event may be drawn, and the slot it names (-1 when refused).
int32_t ReloadSlot(PLAYER* drawer) {
    EVENT33 reload;
    return reload.CanApply(drawer) ? reload.GetSlot() : -1;
}

TEST_F(EventReloadNewGameTest, ANewGameRefusesTheReloadUntilItHasSixAutosavesOfItsOwn) {
    PLAYER* drawer = Computer(0, 0, 2);
    // The first game: six autosaves, the ring's next entry (the oldest) is entry 3.
    for (uint32_t entry = 0; entry < SAVE_RING_SLOTS; ++entry)
        WriteRingEntry(entry);
    g_AutoSaveIndex = 3;
    EXPECT_EQ(ReloadSlot(drawer), 13);

    ResetForNewGame();
    EXPECT_EQ(ReloadSlot(drawer), -1) << "the first game's autosaves are gone";
    // The new game's round ends: each writes the entry the index names, then moves it on.
    for (uint32_t entry = 0; entry < SAVE_RING_SLOTS; ++entry) {
        WriteRingEntry(entry);
        g_AutoSaveIndex = (entry + 1) % SAVE_RING_SLOTS;
        EXPECT_EQ(ReloadSlot(drawer), entry + 1 < SAVE_RING_SLOTS ? -1 : 10)
            << entry + 1 << " autosaves";
    }
    DeleteAutoSaveRing();
}
} // namespace
