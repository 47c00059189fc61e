// The registry record: the default record, the scramble and its checksum, round trips, and the
// stored values that must be replaced or refused.
#include "engine/reg_record.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/random.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "tests/support/program_runner.h"

namespace {
// Saves and loads the high score record through the platform's registry value "Data" and checks
// both the returned record and the stored bytes. SetUp gives each test its own directory, so a
// value left by one cannot reach another. Stored and Store go round the record code to read or
// plant raw bytes, which lets a test damage a value between a save and a load. The unlock marker
// tests need no registry and use plain TEST.
class RegRecord : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        root = MakeTestDir(std::string("regrecord-") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        PlatSetDirs((root + "/data").c_str(), (root + "/user").c_str());
    }
    std::vector<uint8_t> Stored() {
        std::vector<uint8_t> bytes(1024);
        // The buffer is larger than the longest value planted here, 300 bytes, so a value of the
        // wrong size shows its real length. A negative result becomes an empty vector.
        int32_t n = PlatRegReadValue("Data", bytes.data(), (uint32_t)bytes.size());
        bytes.resize(n < 0 ? 0 : (size_t)n);
        return bytes;
    }
    void Store(const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(PlatRegWriteValue("Data", bytes.data(), (uint32_t)bytes.size()));
    }
    std::string root;
};

void ExpectDefault(const REGRECORD& r) {
    EXPECT_EQ(r.recordSize, 228u);
    EXPECT_EQ(r.topTen[0].score, 50000u);
    // The name is compared by length, as its three letters fill bytes with no terminator to rely
    // on.
    EXPECT_EQ(std::string((const char*)r.topTen[0].name, 3), "RVX");
    EXPECT_EQ(r.topTen[0].seat, 0u);
    EXPECT_EQ(r.topTen[0].character, 0u);
    EXPECT_EQ(r.topTen[9].score, 5000u);
    EXPECT_EQ(r.topTen[9].seat, 1u);
    EXPECT_EQ(r.topTen[9].character, 3u);
    EXPECT_EQ(r.topTen[6].character, 0u);
    EXPECT_EQ(r.layoutSaved, 0u);
    for (uint32_t w : r.unlockMarker)
        EXPECT_EQ(w, 0u);
}
} // namespace

TEST_F(RegRecord, MissingValueGivesAndStoresTheDefault) {
    REGRECORD r = {};
    // A missing value still counts as success: the default is returned and also written back.
    ASSERT_EQ(LoadRegRecord(&r), 1);
    ExpectDefault(r);
    std::vector<uint8_t> stored = Stored();
    ASSERT_EQ(stored.size(), 228u);
    EXPECT_EQ(stored[0], 228); // the size word is stored plain
    REGRECORD again = {};
    ASSERT_EQ(LoadRegRecord(&again), 1);
    ExpectDefault(again);
    EXPECT_EQ(Stored(), stored); // a valid record is not rewritten
}

TEST_F(RegRecord, SaveAndLoadRoundTripByteForByte) {
    REGRECORD r;
    BuildDefaultRegRecord(&r);
    r.layoutSaved = 1;
    r.layout[2] = {1, 3};
    r.topTen[4].score = 123456;
    memcpy(r.topTen[4].name, "ABC", 3);
    MakeUnlockMarker(r.unlockMarker);
    ASSERT_EQ(SaveRegRecord(&r), 1);
    REGRECORD back = {};
    ASSERT_EQ(LoadRegRecord(&back), 1);
    uint8_t a[REGRECORD_SIZE], b[REGRECORD_SIZE];
    RegRecordToBytes(&r, a);
    RegRecordToBytes(&back, b);
    // The comparison stops at 224 because the last four bytes are the checksum. That is checked
    // next, against the stored bytes read lowest first.
    EXPECT_EQ(memcmp(a, b, 224), 0);
    EXPECT_EQ(back.checksum, Stored()[224] | Stored()[225] << 8 | Stored()[226] << 16 |
                                 (uint32_t)Stored()[227] << 24);
    EXPECT_TRUE(UnlockMarkerPasses(back.unlockMarker));
}

TEST_F(RegRecord, DamagedOrWrongSizedValuesAreReplaced) {
    REGRECORD saved;
    BuildDefaultRegRecord(&saved);
    // The default has 0 here, so this 1 tells a record that was kept from one that was replaced.
    saved.layoutSaved = 1;
    SaveRegRecord(&saved);
    std::vector<uint8_t> good = Stored();
    struct Case {
        const char* name;
        size_t offset; // byte flipped; SIZE_MAX for none
        size_t size;   // stored size
        // Changing the size word from 228 to 164 does not cost the record: neither a size test nor
        // the checksum rejects it.
        bool keepsRecord;
    } cases[] = {
        {"size word changed", 0, 228, true}, {"first scrambled byte", 4, 228, false},
        {"layout word", 164, 228, false},    {"checksum", 227, 228, false},
        {"four bytes", SIZE_MAX, 4, false},  {"short", SIZE_MAX, 100, false},
        {"long", SIZE_MAX, 300, false},      {"empty", SIZE_MAX, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        // Resizing comes before the flip. It cuts the good bytes or pads them with zeros, and the
        // cases with an offset keep the full 228 bytes, so the index stays in range.
        bytes.resize(c.size, 0);
        if (c.offset != SIZE_MAX) bytes[c.offset] ^= 0x40;
        Store(bytes);
        REGRECORD r = {};
        ASSERT_EQ(LoadRegRecord(&r), 1);
        EXPECT_EQ(r.layoutSaved, c.keepsRecord ? 1u : 0u);
        if (!c.keepsRecord) {
            ExpectDefault(r);
            EXPECT_EQ(Stored().size(), 228u);
        }
    }
}

TEST_F(RegRecord, KeyIndexRunsOnAcrossWords) {
    uint8_t zero[REGRECORD_SCRAMBLED_LENGTH] = {};
    ScrambleRegRecord(zero, sizeof zero);
    // Scrambled zeros are the key itself, repeating every ten bytes.
    EXPECT_EQ(zero[0], zero[10]);
    // Bytes 3 and 13 sit at different places in their four-byte words, so they match through the
    // ten-byte period and not through a key restarted at each word.
    EXPECT_EQ(zero[3], zero[13]);
    // If ten neighbouring bytes were all equal, the two checks above would hold for any key index.
    EXPECT_NE(memcmp(zero, zero + 1, 9), 0);
    uint8_t plain[8] = {1, 2, 3, 4, 5, 6, 7, 8}, copy[8];
    memcpy(copy, plain, 8);
    uint32_t s = ScrambleRegRecord(copy, 8);
    // Both directions return the same sum, which is what lets a load compare its result with the
    // stored checksum.
    EXPECT_EQ(UnscrambleRegRecord(copy, 8), s);
    EXPECT_EQ(memcmp(copy, plain, 8), 0);
}

TEST_F(RegRecord, WithoutTheKeyNothingChanges) {
    // The headless registry keeps its values in this folder, so removing it makes both opening for
    // a save and for a load fail.
    std::string cmd = "rm -rf '" + root + "/user/registry'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    REGRECORD r;
    // A recognisable fill in every byte shows a write to any part of the record, padding included.
    memset(&r, 0x5A, sizeof r);
    REGRECORD before = r;
    EXPECT_EQ(SaveRegRecord(&r), 0);
    EXPECT_EQ(LoadRegRecord(&r), 0);
    EXPECT_EQ(memcmp(&r, &before, sizeof r), 0);
}

TEST_F(RegRecord, AWriteThatFailsIsReportedAndKeepsTheOldValue) {
    REGRECORD r;
    // This load stores the default first, so there is an old value for the failed save to leave
    // alone.
    ASSERT_EQ(LoadRegRecord(&r), 1);
    const std::vector<uint8_t> before = Stored();
    // A folder where the temporary file would go: the write cannot be made.
    ASSERT_EQ(mkdir((root + "/user/registry/Data.tmp").c_str(), 0755), 0);
    // The new score makes the record differ from the stored one; otherwise equal bytes afterwards
    // would prove nothing.
    r.topTen[0].score = 99999;
    EXPECT_EQ(SaveRegRecord(&r), 0);
    EXPECT_EQ(Stored(), before);
}

TEST(UnlockMarker, AllZeroFailsAndAMadeMarkerPasses) {
    uint32_t zero[6] = {};
    EXPECT_FALSE(UnlockMarkerPasses(zero));
    uint32_t words[6];
    MakeUnlockMarker(words);
    EXPECT_TRUE(UnlockMarkerPasses(words));
    words[2] ^= 1;
    EXPECT_FALSE(UnlockMarkerPasses(words));
}

// The first five words are the next five draws of Random(100); the sixth makes them pass.
TEST(UnlockMarker, FiveDrawsBelowAHundredAndAPassingSixth) {
    for (uint32_t seed : {1u, 77u, 20261216u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        uint32_t drawn[5];
        for (uint32_t& d : drawn)
            d = (uint32_t)Random(100);
        // Seeding again rewinds the sequence, so MakeUnlockMarker meets the same five draws that
        // were just noted.
        SeedRandom(seed);
        uint32_t words[6];
        MakeUnlockMarker(words);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(words[i], drawn[i]) << i;
        EXPECT_TRUE(UnlockMarkerPasses(words));
    }
}
