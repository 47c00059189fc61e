// A game's own packs kept by the frame: the first that did not open is named and leaves the game
// unmade, as does one asked for past the frame's room; the frame deletes them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res_pack.h"
#include "minigames/minigame_pictures.h"
#include "tests/minigames/minigame_fixture.h"

namespace {
const int32_t kNoPrizes[SEAT_COUNT] = {};

// The test game with the packs it is given opened as its own.
class PACKGAME : public TESTMINIGAME {
public:
    explicit PACKGAME(const std::vector<const char*>& names)
        : TESTMINIGAME(0, kNoPrizes, kNoPrizes) {
        for (const char* name : names)
            opened.push_back(OpenGamePack(name, MG_ANIM_POOL));
    }
    std::vector<RESPACK*> opened;
};

class MiniGameGamePacks : public MiniGameTest {};

TEST_F(MiniGameGamePacks, TheFirstPackNotOpenedIsNamed) {
    const char* const present = MG_ANIM_PACK_NAME;
    const struct {
        std::vector<const char*> names;
        std::string missing;
        size_t open; // the packs handed back open
    } cases[] = {
        {{}, "", 0},
        {{present, present, present, present}, "", 4},
        {{present, "First.Gone", present, "Second.Gone"}, "First.Gone", 2},
        {{"First.Gone", "Second.Gone"}, "First.Gone", 0},
        {{present, present, present, present, "Fifth.Pack"}, "Fifth.Pack", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing + " of " + std::to_string(c.names.size()));
        testing::internal::CaptureStderr();
        PACKGAME game(c.names);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.IsMade(), c.missing.empty());
        EXPECT_EQ(std::string(game.MissingPack()), c.missing);
        size_t open = 0;
        for (RESPACK* pack : game.opened)
            open += pack != nullptr;
        EXPECT_EQ(open, c.open);
        if (!c.missing.empty()) {
            EXPECT_NE(err.find(c.missing), std::string::npos) << err;
        }
    }
}
} // namespace
