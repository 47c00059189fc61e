// Faults of the mini-game frame: a game deleted in any of its states (the window closed) leaves
// nothing of its own on a screen layer and puts the frame period back; damaged frame packs make
// no game, with the file named, or a game that plays to its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/minigames/minigame_fixture.h"
#include "tools/sample_minigame_damage.h"

namespace {
const int32_t kFaultPrizes[SEAT_COUNT] = {10, 20, 30, 40};
const int32_t kNoBonus[SEAT_COUNT] = {};

class MiniGameFaults : public MiniGameTest {
protected:
    static std::vector<void*> Layers() {
        std::vector<void*> objects;
        for (int slot = 0; slot < g_Screen->LayerCount(); ++slot)
            objects.push_back(g_Screen->GetLayerObject(slot));
        return objects;
    }
};

TEST_F(MiniGameFaults, AGameDeletedInAnyStateLeavesNoLayerBehind) {
    HoldButtons(1);
    const std::vector<void*> before = Layers();
    for (uint8_t state : {0, 1, 2, 10, 11, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE((int)state);
        g_FramePeriod = 0;
        TESTMINIGAME* game = new TESTMINIGAME(0, kFaultPrizes, kNoBonus);
        game->Start();
        int n = 0;
        while (n < 6000 && game->IsRunning() && game->GetStateId() != state) {
            Frame(game);
            ++n;
        }
        ASSERT_EQ(game->GetStateId(), state);
        // Two frames into the state its wipe or animation is on its layer.
        for (int k = 0; k < 2 && game->IsRunning(); ++k)
            Frame(game);
        delete game;
        EXPECT_EQ(Layers(), before);
        EXPECT_EQ(g_FramePeriod, 0u);
        g_Screen->Present(); // a freed object on a layer would be drawn here
    }
}

TEST_F(MiniGameFaults, AGameDeletedWhileItsResultsWaitFreesTheirPictures) {
    HoldButtons(0);
    const int surfaces = PlatSurfaceCount();
    TESTMINIGAME* game = new TESTMINIGAME(0, kFaultPrizes, kNoBonus);
    game->Start();
    HoldButtons(1);
    for (int n = 0; n < 6000 && game->ResultStep() != 4; ++n) {
        if (game->GetStateId() == MG_STATE_RESULTS) HoldButtons(0);
        Frame(game);
    }
    ASSERT_EQ(game->ResultStep(), 4);
    delete game;
    EXPECT_EQ(PlatSurfaceCount(), surfaces);
}

TEST_F(MiniGameFaults, DamagedPacksMakeNoGameOrAGamePlayedToItsEnd) {
    const struct {
        MINIGAMEDAMAGE damage;
        bool made;
    } cases[] = {
        {MG_DAMAGE_NO_SPR, false},       {MG_DAMAGE_NO_DAT, false},
        {MG_DAMAGE_PANEL_NOT_PCX, true}, {MG_DAMAGE_PORTRAIT_GONE, true},
        {MG_DAMAGE_START_GONE, true},
    };
    HoldButtons(1);
    // The packs come from the test's own folder from now on.
    PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.damage);
        std::string error;
        ASSERT_TRUE(WriteDamagedMiniGamePacks(dir_, c.damage, &error)) << error;
        g_FramePeriod = 0;
        // A game of the frame's packs alone.
        TESTMINIGAME* game = new TESTMINIGAME(0, kFaultPrizes, kNoBonus);
        ASSERT_EQ(game->IsMade() != 0, c.made);
        if (!game->IsMade()) {
            EXPECT_NE(std::string(game->MissingPack()), "") << "the file is named";
            delete game;
            EXPECT_EQ(g_FramePeriod, 0u) << "a game not made leaves the frame period";
            continue;
        }
        game->Start();
        EXPECT_GT(RunToEnd(game), 0) << "played to its end";
        EXPECT_EQ(game->GetPrize(0), 10);
        delete game;
    }
}
} // namespace
