// The lasting tools: tool 12's gamble by its draw, tool 20 on the fine square, tool 38's pose
// and its end (also while tool 14's figure stands in for its holder), and the records of the
// three.
#include <gtest/gtest.h>

#include <vector>

#include "board/map_walker.h"
#include "engine/frame_wait.h"
#include "engine/memory.h"
#include "engine/random.h"
#include "engine/state_machine.h"
#include "platform/little_endian.h"
#include "players/character_frames.h"
#include "rules/lasting_tools.h"
#include "rules/tool_record.h"
#include "tests/players/lot_fixture.h"

namespace {
using LastingToolsTest = LotToolTest;

std::vector<uint8_t> Record(const PLAYER* p) {
    uint8_t* r = p->SaveRecord();
    std::vector<uint8_t> bytes(r, r + GetLE32(r) + 4);
    MemFree(r);
    return bytes;
}

std::vector<uint32_t> Shown(const PLAYER* p) {
    uint32_t ids[4];
    p->GetWalker()->GetAnimationIds(ids);
    return {ids, ids + 4};
}

// A seed whose first draw of Random (1000) is r.
uint32_t SeedDrawing(int r) {
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (Random(1000) == r) return seed;
    }
}

TEST_F(LastingToolsTest, TheGambleIsBadUpTo750AndGoodFrom751) {
    struct CASE {
        int draw;
        uint32_t status;
        bool good;
    } cases[] = {{750, TOOL12_BAD_STATUS, false}, {751, TOOL12_GOOD_STATUS, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.draw);
        PLAYER* user = Place(0, 2, CONTROL_COMPUTER, 4);
        TOOLOBJ* tool = CreateTool(12);
        tool->SetUser(user);
        tool->Start(TOOL_MODE_USE);
        // Frames of the game's pace: the computer stops the wheel once its voice is quiet. The
        // seed comes before every step, so the step that stops the wheel draws first from it.
        const uint32_t seed = SeedDrawing(c.draw);
        int done = 0;
        for (int frame = 0; frame < 3000 && !done; ++frame) {
            WaitNextFrame();
            SeedRandom(seed);
            done = tool->Step();
            g_Map->Update(0);
            g_Screen->Present();
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(user->GetToolEffect(12), tool) << "the user holds the outcome";
        EXPECT_EQ(tool->GetStatusFlags(), c.status);
        EXPECT_EQ(tool->HasFlag(TOOL12_GOOD), c.good);
        EXPECT_EQ(tool->GetUses(), 8u);
        delete user;
        g_Players[0] = nullptr;
    }
}

// The three held and written out, read into fresh tools of fresh players, written again.
TEST_F(LastingToolsTest, HeldLastingToolsComeBackFromTheirRecordsByteForByte) {
    struct CASE {
        int32_t id;
        uint32_t flagWord; // what the use left
    } cases[] = {{12, (uint32_t)TOOLFLAG_BASE | (uint32_t)TOOL12_GOOD},
                 {12, TOOLFLAG_BASE},
                 {20, TOOLFLAG_BASE},
                 {38, TOOLFLAG_BASE}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.id);
        PLAYER* holder = Place(1, 4, CONTROL_COMPUTER, 4);
        TOOLOBJ* tool = CreateTool(c.id);
        tool->SetUser(holder);
        TOOLRECORD made{};
        uint8_t* bytes = tool->Save();
        ASSERT_EQ(ReadToolRecord(bytes, TOOL_RECORD_SIZE, &made), 1);
        made.uses = 3;
        made.flagWord = c.flagWord;
        WriteToolRecord(&made, bytes);
        tool->DeletingDtor(1);
        delete holder;
        g_Players[1] = Place(1, 4, CONTROL_COMPUTER, 6);
        TOOLRECORD record{};
        ASSERT_EQ(ReadToolRecord(bytes, TOOL_RECORD_SIZE, &record), 1);
        TOOLOBJ* loaded = CreateTool(record.id);
        loaded->Load(&record);
        EXPECT_EQ(loaded->GetUser(), g_Players[1]);
        EXPECT_EQ(loaded->GetUses(), 3u);
        if (c.id == 12) {
            const bool good = c.flagWord & TOOL12_GOOD;
            EXPECT_EQ(loaded->GetStatusFlags(), good ? TOOL12_GOOD_STATUS : TOOL12_BAD_STATUS);
            EXPECT_EQ(loaded->TestMask(0x20000) != 0, good);
        }
        uint8_t* again = loaded->Save();
        EXPECT_EQ(memcmp(bytes, again, TOOL_RECORD_SIZE), 0);
        MemFree(bytes);
        MemFree(again);
        loaded->DeletingDtor(1);
        delete g_Players[1];
        g_Players[1] = nullptr;
    }
}

TEST_F(LastingToolsTest, TheGuardLetsItsHolderOffTheFineAndKeepsItsUses) {
    PLAYER* holder = Place(0, 3, CONTROL_COMPUTER, 6);
    board->GetCell(6, ROAD_Y, 0)->squareKind = SQUARE_FINE;
    TOOLOBJ* guard = CreateTool(20);
    ASSERT_TRUE(Use(guard, holder));
    ASSERT_EQ(holder->GetToolEffect(20), guard);
    const uint32_t uses = guard->GetUses();
    MONEYREC before, after;
    holder->GetMoney(&before);
    PlatHeadlessClearAudioEvents();
    STATEMACHINE machine(4);
    SmSetArgWord(&machine, 0, SQUARE_FINE);
    machine.phase = SM_PHASE_ENTER;
    holder->SpecialSquare(&machine);
    machine.phase = SM_PHASE_UPDATE;
    for (int frame = 0; frame < 2000 && !machine.request; ++frame)
        holder->SpecialSquare(&machine);
    machine.phase = SM_PHASE_EXIT;
    holder->SpecialSquare(&machine);
    holder->GetMoney(&after);
    EXPECT_EQ(after.cash, before.cash) << "no fine is paid";
    EXPECT_GT(VoiceCount(3, 0, 67), 0) << "the holder's message 68";
    EXPECT_EQ(guard->GetUses(), uses);
    EXPECT_EQ(holder->GetToolEffect(20), guard);
}

TEST_F(LastingToolsTest, ThePoseKeepsItsHolderFromLotsAndShopsAndEndsInTheOrdinaryPose) {
    PLAYER* holder = Place(0, 1, CONTROL_COMPUTER, 4);
    TOOLOBJ* pose = CreateTool(38);
    ASSERT_TRUE(Use(pose, holder));
    ASSERT_EQ(holder->GetToolEffect(38), pose);
    const uint32_t word = holder->GetPermissions();
    EXPECT_TRUE(word & STATUS_PASS_THROUGH) << "special squares do not act on it";
    for (uint32_t denied : {(uint32_t)PERM_BUY_LOT, (uint32_t)PERM_OWN_LOT, (uint32_t)PERM_PAY_RENT,
                            (uint32_t)PERM_TOOL_SHOP, (uint32_t)ACTION_TOOL_SQUARE})
        EXPECT_FALSE(word & denied) << denied;
    EXPECT_TRUE(pose->TestMask(PERM_PAY_RENT)) << "the rent refusal sets the pose off";
    EXPECT_EQ(holder->GetAction(), 2u);
    holder->ResetAction();
    EXPECT_EQ(holder->GetAction(), 2u) << "the pose is the holder's idle";
    holder->GetToolEffects().Remove(pose);
    pose->Start(TOOL_MODE_END);
    pose->RunModal();
    pose->DeletingDtor(1);
    EXPECT_EQ(holder->GetAction(), 3u);
    EXPECT_EQ(holder->GetWalkingRow(), 0u);
}
// Tool 14's figure walks for the holder, out of action, when tool 38's pose ends: the figure
// keeps the stand-in's own rows (its pack holds no character's frames, and some of their ids
// name other pictures there), a reload gives the same bytes, and the holder's own figure shows
// the character's own idle frames once it is back.
TEST_F(LastingToolsTest, ThePoseEndingWhileToolFourteenStandsInGivesEachCharacterItsOwnFrames) {
    for (uint32_t character = 0; character < CHARACTER_COUNT; ++character) {
        SCOPED_TRACE(character);
        PLAYER* holder = Place(0, character, CONTROL_COMPUTER, 6);
        TOOLOBJ* pose = CreateTool(38);
        ASSERT_TRUE(Use(pose, holder));
        ASSERT_TRUE(Use(CreateTool(14), holder));
        holder->SetDisabled();
        ASSERT_NE(holder->GetFlags() & PF_TRANSFORMED, 0u);
        const std::vector<uint32_t> standing = Shown(holder);
        testing::internal::CaptureStderr();
        holder->GetToolEffects().Remove(pose);
        pose->Start(TOOL_MODE_END);
        pose->RunModal();
        pose->DeletingDtor(1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Shown(holder), standing) << "the stand-in's own standing frames";
        EXPECT_EQ(holder->GetWalkingRow(), 11u) << "the stand-in's own walk";
        const std::vector<uint8_t> saved = Record(holder);
        delete holder;
        g_Players[0] = holder = CreatePlayer(character, CONTROL_COMPUTER, 0);
        ASSERT_EQ(holder->LoadRecord(saved.data(), (uint32_t)saved.size()), 1);
        EXPECT_TRUE(Record(holder) == saved) << "saved again after loading";
        holder->ClearDisabled();
        uint32_t frames[FRAME_SET_COUNT][FRAME_ROW_COUNT][FRAME_FACING_COUNT] = {};
        FillCharacterFrames(character, frames);
        const uint32_t* idle = frames[FRAME_SET_NORMAL][3];
        EXPECT_EQ(Shown(holder), std::vector<uint32_t>(idle, idle + 4));
        EXPECT_EQ(holder->GetAction(), 3u);
        EXPECT_EQ(holder->GetWalkingRow(), 0u);
        delete holder;
        g_Players[0] = nullptr;
    }
}
} // namespace
