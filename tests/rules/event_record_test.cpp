// The saved form of a held event: saved, read back, loaded into a fresh event and saved again
// gives the same bytes, and a record that names nothing the game has is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/memory.h"
#include "players/player.h"
#include "rules/event_indicator.h"
#include "rules/event_obj.h"
#include "tests/rules/event_fixture.h"

namespace {
// Takes held events through their saved form and back: an event is made, given a target and aged,
// saved to bytes, read into an EVENTRECORD, and loaded into a new event of the recorded kind.
// Reading comes before loading because it does the checking, and the kind it yields decides which
// event to create. The fixture seats a single player, in seat 2, which gives records a valid
// target and leaves seat 3 as an empty one to refuse.
class EventRecordTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        g_Players[2] = new PLAYER(CONTROL_HUMAN, 2);
    }
    // The slot is cleared as well as deleted, so that later tests don't find a dangling player in
    // it.
    void TearDown() override {
        delete g_Players[2];
        g_Players[2] = nullptr;
        EventTest::TearDown();
    }
    // Save hands over a buffer that the caller must release with MemFree, so the bytes are copied
    // out before it is freed.
    static BYTES Saved(const EVENTOBJ& e) {
        uint8_t* record = e.Save();
        BYTES bytes(record, record + EVENT_RECORD_SIZE);
        MemFree(record);
        return bytes;
    }
    // Lays out four 32-bit words, low byte first, in the order kind, seat, days, group: days of 6
    // puts 6 in byte 8 and zeros in bytes 9 to 11. Anything after byte 15 stays zero.
    static BYTES Record(uint32_t kind, uint32_t seat, uint32_t days, uint32_t group) {
        BYTES b(EVENT_RECORD_SIZE, 0);
        const uint32_t words[4] = {kind, seat, days, group};
        for (int w = 0; w < 4; ++w)
            for (int i = 0; i < 4; ++i)
                b[4 * w + i] = (uint8_t)(words[w] >> (8 * i));
        return b;
    }
};

TEST_F(EventRecordTest, ARecordLoadsIntoAFreshEventAndSavesToTheSameBytes) {
    const struct {
        uint32_t kind;
        PLAYER* target;
        uint32_t extraDays;
    } cases[] = {// the day more of an event held from between its holder's turns
                 {1, g_Players[2], EVENT_LATE_ARRIVAL_DAYS},
                 {21, nullptr, 0},
                 {16, g_Players[2], 0}};
    for (const auto& c : cases) {
        std::unique_ptr<EVENTOBJ> held(CreateEvent(c.kind));
        held->SetTarget(c.target);
        held->AddDaysLeft(c.extraDays);
        // Moves the count off the value a new event starts with, so a Load that ignored the days
        // would show: kind 21 goes from 4 to 3, and kind 16 from 5 to 4.
        held->DayPassed();
        BYTES first = Saved(*held);
        EVENTRECORD record;
        ASSERT_EQ(1, ReadEventRecord(first.data(), (uint32_t)first.size(), &record)) << c.kind;
        std::unique_ptr<EVENTOBJ> loaded(CreateEvent(record.kind));
        loaded->Load(&record);
        EXPECT_EQ(c.target, loaded->GetTarget());
        EXPECT_EQ(held->GetDaysLeft(), loaded->GetDaysLeft());
        // Saving the loaded event again also catches a field that Load drops but no getter here
        // reads.
        EXPECT_EQ(first, Saved(*loaded)) << c.kind;
        // The badge shows the loaded days.
        BYTES digit = Pixels(loaded->GetIndicator()->GetDigit());
        // The first pixel carries the digit's colour, 60 plus the days, so 4 days left gives 64.
        EXPECT_EQ(eventfixture::DigitColour(loaded->GetDaysLeft()), digit[0]) << c.kind;
    }
}

TEST_F(EventRecordTest, EveryLastingKindComesBackWithItsTargetDaysGroupAndDigit) {
    // These are the kinds with a nonzero duration; an instant kind would fail the ASSERT below and
    // has no badge to read a digit from.
    const uint32_t kLasting[] = {1, 2, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    for (uint32_t kind : kLasting) {
        SCOPED_TRACE(kind);
        std::unique_ptr<EVENTOBJ> held(CreateEvent(kind));
        ASSERT_NE(held->GetDuration(), 0u);
        held->SetTarget(g_Players[2]);
        held->DayPassed();
        BYTES bytes = Saved(*held);
        EVENTRECORD record;
        ASSERT_EQ(1, ReadEventRecord(bytes.data(), (uint32_t)bytes.size(), &record));
        std::unique_ptr<EVENTOBJ> loaded(CreateEvent(record.kind));
        loaded->Load(&record);
        EXPECT_EQ(loaded->GetKind(), kind);
        EXPECT_EQ(loaded->GetTarget(), g_Players[2]);
        // A new event starts at its full duration, so one day less can only have come from the
        // record.
        EXPECT_EQ(loaded->GetDaysLeft(), held->GetDuration() - 1);
        EXPECT_EQ(loaded->GetGroup(), kind < 14 ? 1u : 0u);
        BYTES digit = Pixels(loaded->GetIndicator()->GetDigit());
        EXPECT_EQ(eventfixture::DigitColour(loaded->GetDaysLeft()), digit[0]);
    }
}

TEST_F(EventRecordTest, RecordsThatNameNothingHeldAreRefused) {
    // Most refused rows differ from the first accepted one in a single value, so the refusal can
    // be put down to that value. Days may exceed the kind's own by one: kind 1 lasts 5, so 6 is
    // accepted and 7 refused; kind 21 lasts 4, so 5 is accepted and 6 refused.
    const struct {
        const char* why;
        BYTES bytes;
        uint32_t size;
    } cases[] = {
        {"accepted", Record(1, 2, 5, 1), EVENT_RECORD_SIZE},
        {"accepted without target", Record(14, EVENT_NO_SEAT, 1, 0), EVENT_RECORD_SIZE},
        {"short", Record(1, 2, 5, 1), EVENT_RECORD_SIZE - 1},
        {"no such kind", Record(35, 2, 5, 1), EVENT_RECORD_SIZE},
        {"instant kind", Record(0, 2, 5, 1), EVENT_RECORD_SIZE},
        {"seat 4", Record(1, 4, 5, 1), EVENT_RECORD_SIZE},
        {"empty seat", Record(1, 3, 5, 1), EVENT_RECORD_SIZE},
        {"wrong group", Record(1, 2, 5, 0), EVENT_RECORD_SIZE},
        {"no days", Record(1, 2, 0, 1), EVENT_RECORD_SIZE},
        {"accepted a day late", Record(1, 2, 6, 1), EVENT_RECORD_SIZE}, // kind 1 lasts 5
        {"accepted kind 21's days", Record(21, 2, 5, 0), EVENT_RECORD_SIZE},
        {"days past kind 1's", Record(1, 2, 7, 1), EVENT_RECORD_SIZE},
        {"days past kind 21's", Record(21, 2, 6, 0), EVENT_RECORD_SIZE},
        {"days at the word's top", Record(1, 2, 0xFFFFFFFFu, 1), EVENT_RECORD_SIZE},
    };
    for (const auto& c : cases) {
        EVENTRECORD record = {};
        // The label doubles as the expected result: any text beginning with the 8 letters of
        // "accepted" must be read, and the others refused.
        const int accepted = strncmp(c.why, "accepted", 8) == 0;
        EXPECT_EQ(accepted, ReadEventRecord(c.bytes.data(), c.size, &record)) << c.why;
    }
    // The size is valid here, so the null data has to be refused on its own account, before either
    // pointer is used.
    EXPECT_EQ(0, ReadEventRecord(nullptr, EVENT_RECORD_SIZE, nullptr));
}
} // namespace
