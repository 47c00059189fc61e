// Mini-game 3's own palette: the field's palette is the screen's during play and the one before
// it after the wind-up; the blend tables are rebuilt for it and byte-equal to the old ones once
// the game is deleted, or left alone when there are none; "mapper.idx" is not written; and a
// game deleted in any state before its end (the window closed) puts both back and leaves
// nothing of its own behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "engine/blend_tables.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/res_pack.h"
#include "tests/minigames/mgame03_fixture.h"
#include "tools/sample_palette.h"

namespace {
class Mgame03Palette : public Mgame03Test {
protected:
    void SetUp() override {
        Mgame03Test::SetUp();
        ASSERT_EQ(PalStart(), 1);
        PalSetFixedRange(0, 255, 0);
        memcpy(master_.v, SamplePalette(), sizeof master_.v);
        PalSetPalette(&master_);
        BuildBlendTables(&master_);
        ASSERT_NE(g_BlendTables, nullptr);
        tables_.assign(g_BlendTables, g_BlendTables + BLEND_TABLES_SIZE);
        // The field's palette as its file holds it.
        RESPACK pack;
        ASSERT_EQ(pack.Open(MGAME03_FIELD_PACK, MGAME03_FIELD_POOL, 0), 1);
        PICTURE* picture = NewPictureRecord();
        uint8_t* palette = LoadPcxPack(&pack, 0, picture, 0, 0, 0);
        ASSERT_NE(palette, nullptr);
        memcpy(field_.v, palette, sizeof field_.v);
        MemFree(palette);
        FreePicture(picture);
        ASSERT_NE(memcmp(field_.v, master_.v, sizeof field_.v), 0);
    }
    void TearDown() override {
        FreeBlendTables();
        PalStop();
        Mgame03Test::TearDown();
    }
    static PALETTE Screen() {
        PALETTE p;
        PalGetPalette(&p);
        return p;
    }
    static bool Same(const PALETTE& a, const PALETTE& b) { return memcmp(a.v, b.v, 768) == 0; }
    bool TablesAsBefore() const {
        return g_BlendTables && memcmp(g_BlendTables, tables_.data(), BLEND_TABLES_SIZE) == 0;
    }
    bool MapperWritten() const {
        struct stat info;
        return stat((dir_ + "/home/mapper.idx").c_str(), &info) == 0;
    }

    PALETTE master_, field_;
    std::vector<uint8_t> tables_;
};

TEST_F(Mgame03Palette, TheFieldsPaletteDuringPlayAndTheOldOneAfter) {
    for (bool withTables : {true, false}) {
        SCOPED_TRACE(withTables);
        if (!withTables) FreeBlendTables();
        MGAME03* game = new MGAME03(0);
        game->Start();
        ASSERT_TRUE(RunToPlay(game));
        Frame(game);
        EXPECT_TRUE(Same(Screen(), field_));
        if (withTables) {
            EXPECT_FALSE(TablesAsBefore()) << "rebuilt for the field";
            std::vector<uint8_t> rebuilt(BLEND_TABLES_SIZE);
            FillBlendTables(field_.v, rebuilt.data());
            EXPECT_EQ(memcmp(g_BlendTables, rebuilt.data(), BLEND_TABLES_SIZE), 0);
        } else {
            EXPECT_EQ(g_BlendTables, nullptr) << "no tables are made";
        }
        for (int n = 0; n < 6000 && game->GetStateId() != MG_STATE_REOPEN; ++n) {
            HoldButtons(n % 2); // the persons end the results
            Frame(game);
        }
        ASSERT_EQ(game->GetStateId(), MG_STATE_REOPEN);
        EXPECT_TRUE(Same(Screen(), master_)) << "back after the wind-up";
        EXPECT_GT(RunToEnd(game), 0);
        delete game;
        EXPECT_TRUE(Same(Screen(), master_));
        EXPECT_TRUE(!withTables || TablesAsBefore());
        EXPECT_EQ(g_BlendTables == nullptr, !withTables);
        EXPECT_FALSE(MapperWritten());
    }
}

TEST_F(Mgame03Palette, AGameDeletedBeforeItsEndPutsBothBack) {
    HoldButtons(1);
    for (uint8_t state : {1, 2, 10, 11, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE((int)state);
        MGAME03* game = new MGAME03(0);
        const uint32_t listed = game->Objects().Count();
        game->Start();
        for (int n = 0; n < 6000 && game->IsRunning() && game->GetStateId() != state; ++n) {
            if (game->GetStateId() == MG_STATE_WAIT_READY) HoldButtons(0);
            if (game->GetStateId() == MG_STATE_RESULTS) HoldButtons(n % 2);
            Frame(game);
        }
        ASSERT_EQ(game->GetStateId(), state);
        for (int k = 0; k < 2; ++k)
            Frame(game);
        if (state != MG_STATE_WINDUP) {
            EXPECT_GT(game->Objects().Count(), listed + 4) << "figures and pulses are listed";
        }
        delete game; // leaks of what was left are the sanitizer's to find
        EXPECT_TRUE(Same(Screen(), master_));
        EXPECT_TRUE(TablesAsBefore());
        HoldButtons(1);
    }
}
} // namespace
