// The LZW decoder on hand-made code streams and on the data builder's encoder output: the
// worked example, the string being defined, a full table, and streams that must fail.
#include "engine/lzw_decoder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tools/lzw_encoder.h"

namespace {
using BYTES = std::vector<uint8_t>;

class LzwTest : public ::testing::Test {
protected:
    void SetUp() override { tables = LzwTablesCreate(); }
    void TearDown() override { LzwTablesFree(tables); }
    // Decodes into exactly `size` bytes; returns the result and fills `out`.
    int Decode(const BYTES& stream, uint32_t size, BYTES* out) {
        out->assign(size, 0xEE);
        return LzwDecode(tables, stream.data(), (uint32_t)stream.size(), out->data(), size);
    }
    void RoundTrip(const BYTES& data) {
        BYTES stream = LzwEncode(data.data(), data.size()), out;
        ASSERT_EQ(Decode(stream, (uint32_t)data.size(), &out), 1);
        EXPECT_EQ(out, data);
    }
    LZWTABLES* tables = nullptr;
};

BYTES Noise(size_t n, uint32_t seed) {
    BYTES b(n);
    for (auto& x : b) {
        seed = seed * 1103515245u + 12345u;
        x = (uint8_t)(seed >> 16);
    }
    return b;
}
} // namespace

TEST_F(LzwTest, WorkedExample) {
    BYTES stream = LzwPackCodes({65, 66, 256, 258, LZW_END_CODE}), out;
    ASSERT_EQ(Decode(stream, 7, &out), 1);
    EXPECT_EQ(std::string(out.begin(), out.end()), "ABABABA");
    // The encoder gives the same codes for the same bytes.
    BYTES text = {'A', 'B', 'A', 'B', 'A', 'B', 'A'};
    EXPECT_EQ(LzwEncode(text.data(), text.size()), stream);
}

TEST_F(LzwTest, RoundTrips) {
    RoundTrip({});
    RoundTrip({42});
    RoundTrip(BYTES(10000, 'a')); // KwKwK on every code: a, aa, aaa, ...
    std::string kwk = "abababababcbababcabcabcabcabcxxxxxxxxxxxxx";
    RoundTrip(BYTES(kwk.begin(), kwk.end()));
    BYTES text;
    for (int i = 0; i < 3000; ++i) {
        std::string line = "Lot " + std::to_string(i % 97) + " sold to player " +
                           std::to_string(i % 4) + " for " + std::to_string(i * 13 % 5000) + "\n";
        text.insert(text.end(), line.begin(), line.end());
    }
    RoundTrip(text);
}

// Noise defines a code for nearly every code written, so the table fills to its last code and
// decoding goes on with the full table.
TEST_F(LzwTest, TableFillsUpToItsLastCode) {
    BYTES data = Noise(40000, 7);
    BYTES tail(5000, 'z');
    data.insert(data.end(), tail.begin(), tail.end());
    RoundTrip(data);
    // A hand-made stream that defines codes up to 16382 and then uses the last one.
    std::vector<uint32_t> codes;
    for (uint32_t i = 0; i < LZW_END_CODE - LZW_FIRST_CODE + 1; ++i)
        codes.push_back(i % 256);
    uint32_t literals = (uint32_t)codes.size();
    // code 16382 = (literal 126, next byte 127): its string is the last two literals before it.
    codes.push_back(16382);
    codes.push_back(LZW_END_CODE);
    BYTES out;
    ASSERT_EQ(Decode(LzwPackCodes(codes), literals + 2, &out), 1);
    EXPECT_EQ(out[literals], (uint8_t)((literals - 2) % 256));
    EXPECT_EQ(out[literals + 1], (uint8_t)((literals - 1) % 256));
}

// Long runs stay within the decoder's string limit.
TEST_F(LzwTest, LongRunsStayWithinTheStringLimit) {
    RoundTrip(BYTES(9000000, 0));
}

TEST_F(LzwTest, BadStreamsFail) {
    BYTES out;
    struct CASE {
        const char* what;
        std::vector<uint32_t> codes;
        uint32_t size;
    } cases[] = {
        {"no end code", {65, 66, 67}, 3},
        {"more bytes than the size", {65, 66, 256, LZW_END_CODE}, 3},
        {"fewer bytes than the size", {65, 66, LZW_END_CODE}, 3},
        {"code not yet defined", {65, 66, 300, LZW_END_CODE}, 5},
        {"dictionary code first", {256, LZW_END_CODE}, 1},
        {"end code first", {LZW_END_CODE}, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decode(LzwPackCodes(c.codes), c.size, &out), 0);
    }
    // A stream cut before its end code: its padding bits must not be taken as codes.
    BYTES stream = LzwPackCodes({65, 66, 67, LZW_END_CODE});
    stream.resize(stream.size() - 2);
    EXPECT_EQ(Decode(stream, 3, &out), 0);
    EXPECT_EQ(Decode({}, 1, &out), 0);
    EXPECT_EQ(Decode({}, 0, &out), 1); // nothing to decode needs no codes
}

TEST_F(LzwTest, MaxDecodedSizeBoundsWhatCodesCanGive) {
    EXPECT_EQ(LzwMaxDecodedSize(0), 0u);
    EXPECT_EQ(LzwMaxDecodedSize(4), 1u); // two codes: one literal and the end
    EXPECT_EQ(LzwMaxDecodedSize(7), 6u); // four codes: 1 + 2 + 3
    BYTES data(100000, 'q');
    BYTES stream = LzwEncode(data.data(), data.size());
    EXPECT_GE(LzwMaxDecodedSize((uint32_t)stream.size()), data.size());
}
