// The result file: whole records read, appended, rewritten and removed, faults that keep the old
// file, records left out of the list, and the values shown from a record.
#include "game/result_file.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/safe_write.h"
#include "tests/support/program_runner.h"

namespace {
// Checks the result file by writing raw bytes to it, calling the read, append and delete
// functions, and comparing the bytes left on disk. Sample makes records that can be reproduced,
// Bytes lays them out as a file, and Days reduces a list to the day counts that identify its
// records. The tests of ResultRecord need no file: they check the layout of the 84 bytes and the
// code, rank and assets derived from a record. Injected write faults outlast a test, so they are
// cleared both before and after each one.
class ResultFile : public ::testing::Test {
protected:
    void SetUp() override {
        PlatInitBackend(PLAT_BACKEND_HEADLESS);
        root = MakeTestDir("result-file");
        PlatSetDirs((root + "/data").c_str(), (root + "/user").c_str());
        PlatInjectWriteFaults(-1, 0);
    }
    void TearDown() override { PlatInjectWriteFaults(-1, 0); }
    std::string Path() const { return root + "/user/result.dat"; }
    std::vector<uint8_t> FileBytes() const {
        std::ifstream in(Path(), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void WriteBytes(const std::vector<uint8_t>& bytes) const {
        // Opening truncates the old content but creates no directory, so the user directory must
        // exist by now.
        std::ofstream out(Path(), std::ios::binary);
        out.write((const char*)bytes.data(), (std::streamsize)bytes.size());
    }
    std::string root;
};

// Record k: character k % 7, seat k % 4, assets 1000 k, its name "Pk", code bytes k, k, k.
RESULTRECORD Sample(int k) {
    PLAYERRESULT result = {(uint32_t)(k % CHARACTER_COUNT),
                           (uint32_t)(k % SEAT_COUNT),
                           1000.0f * (float)k,
                           {(uint32_t)k, 1, 2, 3, 4}};
    std::string name = "P" + std::to_string(k);
    // The day count 100 + k is what Days tells the records apart by.
    RESULTRECORD r = MakeResultRecord(result, 100u + (uint32_t)k, (const uint8_t*)name.data(),
                                      (uint32_t)name.size());
    // A new record gets code bytes that differ from run to run. Fixed ones make two calls with the
    // same k equal byte for byte, which the file comparisons need.
    r.random[0] = r.random[1] = r.random[2] = (uint8_t)k;
    // Must follow the code bytes it is computed from: k = 2 gives 2 + 6 + 14 = 22.
    r.check = ResultCheckByte(r.random);
    return r;
}

// Extra bytes after the last whole record stand for one that was cut short; an extra of 16 is
// below the 84 of a full record.
std::vector<uint8_t> Bytes(const std::vector<RESULTRECORD>& records, size_t extra) {
    std::vector<uint8_t> bytes(records.size() * RESULT_RECORD_SIZE + extra, 0xEE);
    for (size_t i = 0; i < records.size(); ++i)
        EncodeResultRecord(records[i], &bytes[i * RESULT_RECORD_SIZE]);
    return bytes;
}

std::vector<uint32_t> Days(const std::vector<RESULTRECORD>& records) {
    std::vector<uint32_t> days;
    for (const RESULTRECORD& r : records)
        days.push_back(r.days);
    return days;
}
} // namespace

TEST_F(ResultFile, WholeRecordsAreReadAndDeletesKeepTheOrder) {
    struct CASE {
        size_t records, extra;
        int deleteIndex;  // -1: none
        size_t fileAfter; // bytes; SIZE_MAX: the file is gone
        std::vector<uint32_t> daysAfter;
    };
    // Reading leaves a partial tail alone: 84 + 16 stays 100 bytes. A delete rewrites whole
    // records only, so two records and a tail become 84 bytes, and deleting the sole record
    // removes the file, tail included.
    const CASE cases[] = {
        {0, 0, -1, 0, {}},        {1, 16, -1, 100, {100}}, {2, 16, -1, 184, {100, 101}},
        {1, 16, 0, SIZE_MAX, {}}, {2, 16, 1, 84, {100}},   {3, 0, 0, 168, {101, 102}},
    };
    for (const CASE& c : cases) {
        std::vector<RESULTRECORD> made;
        for (size_t k = 0; k < c.records; ++k)
            made.push_back(Sample((int)k));
        WriteBytes(Bytes(made, c.extra));
        std::vector<RESULTRECORD> read = ReadResultFile();
        // Stops the test on a wrong count, since the delete below needs a valid index.
        ASSERT_EQ(read.size(), c.records) << c.records << " + " << c.extra;
        if (c.deleteIndex >= 0) {
            EXPECT_TRUE(DeleteResultRecord(&read, (size_t)c.deleteIndex));
        }
        EXPECT_EQ(Days(read), c.daysAfter);
        if (c.fileAfter == SIZE_MAX) {
            EXPECT_FALSE(PlatFileExists("result.dat"));
            // Reading again would create the file anew, as the next test shows.
            continue;
        }
        EXPECT_EQ(FileBytes().size(), c.fileAfter);
        EXPECT_EQ(Days(ReadResultFile()), c.daysAfter);
    }
}

TEST_F(ResultFile, AMissingFileIsCreatedEmpty) {
    // The read has to come first: creating the file is its side effect.
    EXPECT_TRUE(ReadResultFile().empty());
    EXPECT_TRUE(PlatFileExists("result.dat"));
    EXPECT_TRUE(FileBytes().empty());
}

TEST_F(ResultFile, AnAppendAfterAPartialRecordKeepsBothWhole) {
    WriteBytes(Bytes({Sample(1)}, 16));
    ASSERT_TRUE(AppendResultRecord(Sample(2)));
    // The new record starts at byte 84, in place of the 16 stray bytes. Placed after them, at byte
    // 100, it would be read out of step with the 84-byte records.
    EXPECT_EQ(FileBytes(), Bytes({Sample(1), Sample(2)}, 0));
    EXPECT_EQ(Days(ReadResultFile()), (std::vector<uint32_t>{101, 102}));
}

TEST_F(ResultFile, AWriteFailingPartWayKeepsTheOldFile) {
    const std::vector<uint8_t> old = Bytes({Sample(1), Sample(2), Sample(3)}, 0);
    WriteBytes(old);
    std::vector<RESULTRECORD> read = ReadResultFile();
    // Set once, the fault makes both the delete and the append below fail. It comes after the file
    // and the list are in place.
    PlatInjectWriteFaults(50, 0);
    std::string refusal;
    EXPECT_FALSE(DeleteResultRecord(&read, 0, &refusal));
    EXPECT_EQ(refusal, "result.dat cannot be written (No space left on device)");
    EXPECT_EQ(Days(read), (std::vector<uint32_t>{101, 102, 103})) << "the list keeps it too";
    EXPECT_FALSE(AppendResultRecord(Sample(4)));
    EXPECT_EQ(FileBytes(), old);
}

TEST_F(ResultFile, ARecordNoLongerInTheFileStaysInTheListAndTheFile) {
    WriteBytes(Bytes({Sample(1), Sample(2)}, 0));
    std::vector<RESULTRECORD> read = ReadResultFile();
    // The size and the second record stay the same; only the record at index 0 differs. A delete
    // that went by position alone would remove Sample(3), which the list never held.
    const std::vector<uint8_t> changed = Bytes({Sample(3), Sample(2)}, 0);
    WriteBytes(changed); // another program wrote the file meanwhile
    EXPECT_FALSE(DeleteResultRecord(&read, 0));
    EXPECT_EQ(Days(read), (std::vector<uint32_t>{101, 102}));
    EXPECT_EQ(FileBytes(), changed);
}

TEST_F(ResultFile, UnusableRecordsAreLeftOutAndKeptByTheRewrite) {
    RESULTRECORD badCharacter = Sample(1), badSeat = Sample(2), longName = Sample(3);
    // Each of the three is one past its limit: characters run from 0 to 6, seats from 0 to 3, and
    // a name has at most 40 bytes.
    badCharacter.result.characterId = 7;
    badSeat.result.seat = 4;
    longName.nameLength = 41;
    RESULTRECORD fullName = Sample(4);
    // Exactly at the limit, so this record must be listed.
    fullName.nameLength = 40;
    WriteBytes(Bytes({Sample(0), badCharacter, badSeat, longName, fullName, Sample(5)}, 0));
    std::vector<RESULTRECORD> read = ReadResultFile();
    EXPECT_EQ(Days(read), (std::vector<uint32_t>{100, 104, 105}));
    // The index counts listed records, not places in the file: 1 is the record with 104 days,
    // which is fifth in the file.
    ASSERT_TRUE(DeleteResultRecord(&read, 1));
    EXPECT_EQ(FileBytes(), Bytes({Sample(0), badCharacter, badSeat, longName, Sample(5)}, 0));
    ASSERT_TRUE(DeleteResultRecord(&read, 0));
    EXPECT_EQ(FileBytes(), Bytes({badCharacter, badSeat, longName, Sample(5)}, 0));
    // The last usable record goes; the file stays with the records left out.
    ASSERT_TRUE(DeleteResultRecord(&read, 0));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(FileBytes(), Bytes({badCharacter, badSeat, longName}, 0));
}

TEST(ResultRecord, FieldsSitWhereTheFileKeepsThem) {
    const uint8_t name[] = {'A', 'n', 'n', 'a'};
    PLAYERRESULT result = {5, 2, 1234.5f, {1, 2, 3, 4, 5}};
    RESULTRECORD r = MakeResultRecord(result, 77, name, 4);
    uint8_t raw[RESULT_RECORD_SIZE];
    EncodeResultRecord(r, raw);
    // Small values found in the first byte of each four-byte field show that the low byte comes
    // first.
    EXPECT_EQ(raw[0], 5);
    EXPECT_EQ(raw[4], 2);
    EXPECT_EQ(raw[28], 5);
    EXPECT_EQ(raw[32], 77);
    EXPECT_EQ(raw[36], 4);
    // The explicit length of 5 takes in the zero byte after the name. The field runs from 40 to
    // 79, so a name of 40 bytes has no terminator.
    EXPECT_EQ(std::string((const char*)raw + 40, 5), std::string("Anna\0", 5));
    EXPECT_EQ(raw[79], 0);
    // The code bytes are random, so only their range and their relation to the check byte can be
    // tested: 5, 7 and 9 would need 5 + 21 + 63 = 89.
    for (int i = 80; i < 83; ++i)
        EXPECT_LT(raw[i], 100);
    EXPECT_EQ(raw[83], (raw[80] + 3 * raw[81] + 7 * raw[82]) % 100);
    RESULTRECORD back = DecodeResultRecord(raw);
    uint8_t again[RESULT_RECORD_SIZE];
    EncodeResultRecord(back, again);
    // Comparing the encoded bytes covers every field, the spare name bytes included.
    EXPECT_EQ(std::vector<uint8_t>(raw, raw + 84), std::vector<uint8_t>(again, again + 84));
}

TEST(ResultRecord, CodeNumbersFromTheLastFourBytes) {
    struct CASE {
        uint8_t bytes[4];
        const char* shown;
    };
    // The bytes count as signed, with weights 1000000, 10000, 100 and 1, and the sum is padded
    // with zeros to eight places, sign included. So 0xFF last is -1, shown as -0000001, and 0x80
    // first is -128 million, which takes ten places.
    const CASE cases[] = {
        {{5, 7, 9, 12}, "05070912"},    {{0, 0, 0, 3}, "00000003"},
        {{0, 0, 0, 0xFF}, "-0000001"},  {{0x80, 0, 0, 0}, "-128000000"},
        {{99, 99, 99, 99}, "99999999"},
    };
    for (const CASE& c : cases) {
        RESULTRECORD r{};
        memcpy(r.random, c.bytes, 3);
        r.check = c.bytes[3];
        char shown[16];
        FormatResultCode(r, shown, sizeof shown);
        EXPECT_STREQ(shown, c.shown);
    }
}

TEST(ResultRecord, RankByAssetsPerDay) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct CASE {
        float assets;
        uint32_t days;
        int rank;
    };
    // The lower bounds are 900, 600, 500, 400 and 300 a day, each belonging to the better rank:
    // 499.9 is rank 3. Zero days follow float division: 10 / 0 is infinite and ranks 0, while 0 /
    // 0 is not a number and ranks 5.
    const CASE cases[] = {
        {90000.0f, 100, 0}, {89999.0f, 100, 1}, {60000.0f, 100, 1}, {50000.0f, 100, 2},
        {49990.0f, 100, 3}, {40000.0f, 100, 3}, {30000.0f, 100, 4}, {29999.0f, 100, 5},
        {10.0f, 0, 0},      {0.0f, 0, 5},       {-10.0f, 0, 5},     {nan, 100, 5},
    };
    for (const CASE& c : cases) {
        RESULTRECORD r{};
        r.result.totalAssets = c.assets;
        r.days = c.days;
        EXPECT_EQ(ResultRankIndex(r), c.rank) << c.assets << " over " << c.days;
    }
}

TEST(ResultRecord, AssetsShownAsWholeNumbersWithinThirtyTwoBits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct CASE {
        float assets;
        int32_t shown;
    };
    // The fraction is cut towards zero. Converting a float beyond 32 bits, or one that is not a
    // number, to an integer is undefined in C++, so these values must be caught before the cast.
    const CASE cases[] = {{-1234.9f, -1234}, {1234.9f, 1234},    {nan, 0},
                          {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}, {inf, INT32_MAX}};
    for (const CASE& c : cases)
        EXPECT_EQ(ResultAssetsShown(c.assets), c.shown) << c.assets;
}
