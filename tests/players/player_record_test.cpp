// The player's save record: its size and the order of its parts, a player rebuilt from it, the
// check that refuses a damaged record, and a record saved while tool 14's figure stood in.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/load_note.h"
#include "engine/memory.h"
#include "platform/little_endian.h"
#include "players/player_record.h"
#include "rules/event_kind_table.h"
#include "rules/event_obj.h"
#include "rules/placed_tool.h"
#include "rules/tool_record.h"
#include "tests/players/turn_fixture.h"

namespace {
enum : uint32_t { LOTS_AT = PLAYER_RECORD_FIXED };

std::vector<uint8_t> Record(const PLAYER* p) {
    uint8_t* r = p->SaveRecord();
    std::vector<uint8_t> bytes(r, r + GetLE32(r) + 4);
    MemFree(r);
    return bytes;
}

uint32_t LastingEvent() {
    for (uint32_t kind = 0; kind < 35; ++kind)
        if (const EVENTKINDROW* row = GetEventKindRow(kind); row && row->duration) return kind;
    return 0;
}

enum : int32_t { HELD_TOOL = 20 };

class PlayerRecordTest : public TurnTest {
protected:
    // Two lots, one held tool and one held event, money, points and the computer's data.
    PLAYER* Furnished() {
        PLAYER* p = Place(1, 2, CONTROL_COMPUTER, 4);
        p->AddOwnedLot(3, 3, 0, 0, 1);
        p->AddOwnedLot(5, 3, 1, 4, 2);
        TOOLOBJ* held = CreateTool(HELD_TOOL); // a lasting tool on its user
        held->SetUser(p);
        p->GetToolEffects().AddTail(held);
        p->AddEvent(CreateEvent(LastingEvent()));
        const MONEYREC money = {1234.5f, 77.25f, 0.0f, 3.5f};
        p->SetMoney(&money);
        p->AddPoints(42.0f);
        p->GetToolCounts()[7] = 2;
        p->GetParameters()[127] = -9;
        p->GetAttitudes()[6] = 5;
        p->SetFlags(PF_GREETED | PF_HAS_PLAYED);
        return p;
    }
};

TEST_F(PlayerRecordTest, SizeAndOrderOfTheParts) {
    PLAYER* p = Place(0, 0, CONTROL_HUMAN, 4);
    EXPECT_EQ(Record(p).size(), 0x13F0u);
    EXPECT_EQ(GetLE32(Record(p).data()), 0x13ECu);
    p = Furnished();
    const std::vector<uint8_t> r = Record(p);
    ASSERT_EQ(r.size(), 0x13F0u + 560 + 324 + 272);
    EXPECT_EQ(GetLE32(&r[PLAYER_RECORD_AT_LOTS]), 2u);
    EXPECT_EQ(GetLE32(&r[PLAYER_RECORD_AT_TOOLS]), 1u);
    EXPECT_EQ(GetLE32(&r[PLAYER_RECORD_AT_EVENTS]), 1u);
    EXPECT_EQ(GetLE32(&r[PLAYER_RECORD_AT_SEAT]), 1u);
    EXPECT_EQ(GetLE32(&r[PLAYER_RECORD_AT_CHARACTER]), 2u);
    EXPECT_EQ(GetLE32(&r[LOTS_AT + 280 + 12]), 1u) << "the second lot's kind";
    EXPECT_EQ(GetLE32(&r[LOTS_AT + 560]), (uint32_t)HELD_TOOL) << "the tool block follows the lots";
    EXPECT_EQ(GetLE32(&r[LOTS_AT + 560 + 324]), LastingEvent()) << "then the event block";
    for (size_t i = 0x400; i < 0x13F0; ++i)
        ASSERT_EQ(r[i], 0) << "reserved byte " << i;
}

TEST_F(PlayerRecordTest, AFreshPlayerRebuiltFromTheRecord) {
    PLAYER* old = Furnished();
    const std::vector<uint8_t> saved = Record(old);
    old->LeaveGame(); // its lots are free again
    delete old;
    PLAYER* p = CreatePlayer(2, CONTROL_COMPUTER, 1);
    g_Players[1] = p;
    ASSERT_EQ(p->LoadRecord(saved.data(), (uint32_t)saved.size()), 1);
    std::vector<uint8_t> again = Record(p);
    for (uint32_t i = 0; i < 8; ++i) // rebuilt from the figure's position
        again[PLAYER_RECORD_AT_BOARD_POSITION + i] = saved[PLAYER_RECORD_AT_BOARD_POSITION + i];
    EXPECT_EQ(again, saved);
    MONEYREC money;
    p->GetMoney(&money);
    EXPECT_EQ(money.cash, 1234.5f);
    EXPECT_EQ(money.interest, 3.5f);
    EXPECT_NE(p->GetWalker(), nullptr);
    const LOTSTATE* house = g_Map->GetLot(5, 3);
    EXPECT_EQ(house->owner, p);
    EXPECT_EQ(house->level, 4u);
    EXPECT_EQ(house->development, 1u);
    EXPECT_EQ(g_Map->GetLot(3, 3)->development, 0u);
    EXPECT_EQ(p->GetEventEffects().Count(), 1u);
    EXPECT_EQ(static_cast<EVENTOBJ*>(p->GetEventEffects().First())->GetTarget(), p);
}

TEST_F(PlayerRecordTest, ADamagedRecordIsRefused) {
    const std::vector<uint8_t> good = Record(Furnished());
    const RECORDBOARD board = {16, 16};
    ASSERT_EQ(CheckPlayerRecord(good.data(), (uint32_t)good.size(), 1, board, nullptr), 1);
    const struct {
        const char* what;
        uint32_t at, value;
    } kDamage[] = {
        {"length word", 0, 0x13EC + 560 + 324 + 272 + 1},
        {"lot count", PLAYER_RECORD_AT_LOTS, 3},
        {"tool count", PLAYER_RECORD_AT_TOOLS, 0},
        {"event count", PLAYER_RECORD_AT_EVENTS, 0xFFFFFFFF},
        {"character", PLAYER_RECORD_AT_CHARACTER, 7},
        {"control type", PLAYER_RECORD_AT_CONTROL, 2},
        {"own seat", PLAYER_RECORD_AT_SEAT, 2},
        {"lot x", LOTS_AT, 16},
        {"lot y", LOTS_AT + 4, 99},
        {"lot kind", LOTS_AT + 12, 4},
        {"lot level", LOTS_AT + 16, 5},
        {"lot facing", LOTS_AT + 20, 4},
        {"tool id", LOTS_AT + 560, 44},
        {"tool user seat", LOTS_AT + 560 + 4, 4},
        {"event kind", LOTS_AT + 560 + 324, 99},
    };
    for (const auto& d : kDamage) {
        std::vector<uint8_t> bad = good;
        SetLE32(&bad[d.at], d.value);
        LOADNOTE note = {};
        EXPECT_EQ(CheckPlayerRecord(bad.data(), (uint32_t)bad.size(), 1, board, &note), 0)
            << d.what;
        EXPECT_NE(note.text[0], 0) << d.what;
    }
    EXPECT_EQ(CheckPlayerRecord(good.data(), (uint32_t)good.size() - 1, 1, board, nullptr), 0)
        << "a record cut short";
}

// Flags no save holds: a mini-game running, or tool 14's stand-in bits without the tool's effect
// or one without the other. With tool 14 held, the two together are what its figure standing in
// leaves.
TEST_F(PlayerRecordTest, StatusFlagsNoSaveHoldsAreRefused) {
    const RECORDBOARD board = {16, 16};
    const std::vector<uint8_t> plain = Record(Furnished());
    PLAYER* holder = Place(0, 0, CONTROL_HUMAN, 4);
    TOOLOBJ* standIn = CreateTool(14);
    standIn->SetUser(holder);
    holder->GetToolEffects().AddTail(standIn);
    const std::vector<uint8_t> withStandIn = Record(holder);
    const struct {
        const char* what;
        const std::vector<uint8_t>* record;
        uint32_t seat, added;
        const char* named; // null: accepted
    } kCases[] = {
        {"in a mini-game", &plain, 1, PF_IN_MINI_GAME, "(in a mini-game)"},
        {"stood in for without tool 14", &plain, 1, PF_TRANSFORMED | PF_ACTION_LOCKED,
         "without tool 14's effect"},
        {"action locked alone", &plain, 1, PF_ACTION_LOCKED, "stand-in bits"},
        {"stood in for by tool 14", &withStandIn, 0, PF_TRANSFORMED | PF_ACTION_LOCKED, nullptr},
        {"transformed alone with tool 14", &withStandIn, 0, PF_TRANSFORMED, "stand-in bits"},
        {"in a mini-game with tool 14", &withStandIn, 0, PF_IN_MINI_GAME, "(in a mini-game)"},
    };
    for (const auto& c : kCases) {
        std::vector<uint8_t> r = *c.record;
        SetLE32(&r[PLAYER_RECORD_AT_FLAGS], GetLE32(&r[PLAYER_RECORD_AT_FLAGS]) | c.added);
        LOADNOTE note = {};
        EXPECT_EQ(CheckPlayerRecord(r.data(), (uint32_t)r.size(), c.seat, board, &note),
                  c.named ? 0 : 1)
            << c.what << ": " << note.text;
        if (c.named) {
            EXPECT_NE(strstr(note.text, c.named), nullptr) << c.what << ": " << note.text;
        }
    }
}

// Tool 14's figure, built when its holder is put on the board, takes the player's place again:
// the player comes back as it was saved, its stand-in walking for it.
TEST_F(PlayerRecordTest, ARecordSavedWhileToolFourteenStoodIn) {
    PLAYER* p = Place(0, 0, CONTROL_HUMAN, 4);
    TOOLOBJ* standIn = CreateTool(14);
    standIn->SetUser(p);
    p->GetToolEffects().AddTail(standIn);
    std::vector<uint8_t> saved = Record(p);
    SetLE32(&saved[0x014], 12); // the action of the figure standing in
    delete p;
    g_Players[0] = p = CreatePlayer(0, CONTROL_HUMAN, 0);
    ASSERT_EQ(p->LoadRecord(saved.data(), (uint32_t)saved.size()), 1);
    EXPECT_EQ(p->IsDisabled(), 0u);
    EXPECT_EQ(p->GetAction(), 12u);
    EXPECT_EQ(p->GetWalkingRow(), 11u);
    EXPECT_NE(p->GetWalker(), nullptr);
    EXPECT_TRUE(p->HasToolEffect(14));
}

// A stand-in record with tool 24's clones listed after tool 14, which a save never holds: the
// check refuses it, and a load that goes round the check swaps no clone with the player (the
// first figure behind the player is a clone, not tool 14's): it takes tool 14 off, leaves the
// player out of action as a save may hold it, no loop in the figures following the player, and
// nothing calling into a tool that has gone.
TEST_F(PlayerRecordTest, OnlyToolFourteensOwnFigureEverStandsIn) {
    PLAYER* p = Place(0, 0, CONTROL_HUMAN, 4);
    for (int32_t id : {14, 24}) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(p);
        p->GetToolEffects().AddTail(tool);
    }
    p->SetFlags(PF_TRANSFORMED | PF_ACTION_LOCKED);
    std::vector<uint8_t> saved = Record(p);
    SetLE32(&saved[PLAYER_RECORD_AT_ACTION], 12);
    LOADNOTE note = {};
    const RECORDBOARD board = {16, 16};
    EXPECT_EQ(CheckPlayerRecord(saved.data(), (uint32_t)saved.size(), 0, board, &note), 0);
    EXPECT_NE(strstr(note.text, "is tool 24, whose figure follows the player"), nullptr)
        << note.text;
    delete p;
    g_Players[0] = p = CreatePlayer(0, CONTROL_HUMAN, 0);
    testing::internal::CaptureStderr();
    ASSERT_EQ(p->LoadRecord(saved.data(), (uint32_t)saved.size()), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the tool is taken off"),
              std::string::npos);
    EXPECT_FALSE(p->HasToolEffect(14)) << "tool 14 and its figure are gone";
    EXPECT_TRUE(p->HasToolEffect(24));
    EXPECT_EQ(p->IsDisabled(), 1u) << "out of action, as without the tool";
    EXPECT_EQ(p->GetWalker()->GetFollower()->GetLeader(), p->GetWalker()) << "no clone stands in";
    EXPECT_EQ(p->GetFlags() & (PF_TRANSFORMED | PF_ACTION_LOCKED), 0u);
    int chain = 0;
    for (const MAPWALKER* f = p->GetWalker(); f && chain < 10; f = f->GetFollower())
        ++chain;
    EXPECT_EQ(chain, 4) << "the player and three clones, in a line";
    std::vector<uint8_t> again = Record(p);
    EXPECT_EQ(CheckPlayerRecord(again.data(), (uint32_t)again.size(), 0, board, &note), 1)
        << note.text;
    for (int frame = 0; frame < 30; ++frame)
        g_Map->Update(0);
    p->ResetAction();
    p->LeaveGame();
    for (int frame = 0; frame < 30; ++frame)
        g_Map->Update(0);
    delete p;
    g_Players[0] = nullptr;
}

// A stand-in is marked on the player's flags whatever row its action word holds (tool 38's pose
// keeps its own): the loaded player walks as tool 14's figure with the saved action, and is
// given back its own figure when it comes back into action, the stand-in gone for good.
TEST_F(PlayerRecordTest, AStandInIsToldByTheFlagWhateverTheActionWord) {
    const struct {
        const char* what;
        uint32_t action;
    } kCases[] = {{"standing in", 12}, {"in tool 38's pose", 2}};
    for (const auto& c : kCases) {
        PLAYER* p = Place(0, 0, CONTROL_HUMAN, 4);
        TOOLOBJ* standIn = CreateTool(14);
        standIn->SetUser(p);
        p->GetToolEffects().AddTail(standIn);
        p->SetFlags(PF_TRANSFORMED | PF_ACTION_LOCKED);
        std::vector<uint8_t> saved = Record(p);
        SetLE32(&saved[0x014], c.action);
        SetLE32(&saved[0x010], 0); // the walking row
        delete p;
        g_Players[0] = p = CreatePlayer(0, CONTROL_HUMAN, 0);
        ASSERT_EQ(p->LoadRecord(saved.data(), (uint32_t)saved.size()), 1) << c.what;
        EXPECT_EQ(p->IsDisabled(), 0u) << c.what;
        EXPECT_EQ(p->GetAction(), c.action) << c.what;
        EXPECT_EQ(p->GetWalkingRow(), 11u) << c.what << ": the stand-in's walk";
        const MAPWALKER* own = static_cast<PLACEDTOOL*>(p->FindToolEffect(14))->GetAttached();
        EXPECT_NE(own, p->GetWalker()) << c.what << ": the player walks as tool 14's figure";
        p->ClearDisabled();
        EXPECT_FALSE(p->HasToolEffect(14)) << c.what;
        EXPECT_EQ(p->GetWalker(), own) << c.what << ": its own figure back";
        EXPECT_EQ(p->GetFlags() & PF_TRANSFORMED, 0u) << c.what;
        for (int frame = 0; frame < 30; ++frame) // no figure calls the deleted stand-in
            g_Map->Update(0);
        delete p;
        g_Players[0] = nullptr;
    }
}
} // namespace
