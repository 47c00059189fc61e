// Pack files: both table layouts, member reads at the edges, nested packs, the file handle's
// life with its streams, and packs whose count or offsets cannot be trusted.
#include "engine/pack_file.h"

#include "tests/engine/pack_fixture.h"

namespace {
// Writes v low byte first, the order in which a pack stores its offsets. It patches in place and
// grows nothing, so b must already hold at + 4 bytes.
void PutU32(BYTES* b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        (*b)[at + i] = (uint8_t)(v >> (8 * i));
}

// Sizes the buffer from the stream and then cuts it to what the read returned, so a short read
// shows up as a short result. A refused stream and an empty member both give an empty result; a
// test that must tell them apart has to look at the table or call PackStreamOpen itself.
BYTES ReadAll(PACKFILE* pack, int index) {
    PACKSTREAM* s = PackStreamOpen(index, pack);
    if (!s) return {};
    BYTES b(PackStreamSize(s));
    uint32_t got = PackStreamRead(s, b.data(), (uint32_t)b.size());
    b.resize(got);
    PackStreamClose(s);
    return b;
}
} // namespace

using PackFileTest = PackTest;

TEST_F(PackFileTest, TableFollowsTheCountOrTheHeader) {
    std::vector<BYTES> members = {Bytes("one"), Bytes("three"), Bytes("")};
    WritePack("plain.dat", members);
    WritePack("header.dat", members, {.header = true});
    for (const char* name : {"plain.dat", "header.dat"}) {
        SCOPED_TRACE(name);
        PACKFILE* pack = PackOpen(name);
        ASSERT_NE(pack, nullptr);
        // The plain pack has its table right after the 2-byte count; the other has a 100-byte
        // header in between, so 2 + 100 = 102. Three members need four offsets, the last marking
        // the end, which is 16 bytes. "one" therefore starts at 18 or 118, and "three" 3 bytes
        // later.
        uint32_t tableAt = name[0] == 'p' ? 2 : 102;
        EXPECT_EQ(pack->count, 3u);
        EXPECT_EQ(pack->table[0].offset, tableAt + 16);
        EXPECT_EQ(pack->table[1].offset, tableAt + 19);
        EXPECT_EQ(pack->table[1].size, 5u);
        EXPECT_EQ(pack->table[2].size, 0u);
        EXPECT_EQ(ReadAll(pack, 1), Bytes("three"));
        EXPECT_TRUE(ReadAll(pack, 2).empty());
        EXPECT_EQ(PackIsCompressed(pack), 0);
        PackClose(pack);
    }
    WritePack("lzw.dat", members, {.compressed = true});
    PACKFILE* lzw = PackOpen("LZW.DAT"); // names are matched without regard to case
    ASSERT_NE(lzw, nullptr);
    EXPECT_EQ(PackIsCompressed(lzw), 1);
    PackClose(lzw);
}

TEST_F(PackFileTest, ReadsStopAtTheMemberEnd) {
    // The second member lies directly behind the first, so a read that overran would return its
    // bytes instead of being stopped by the end of the file.
    WritePack("p.dat", {Pattern(95), Pattern(10, 9)});
    PACKFILE* pack = PackOpen("p.dat");
    ASSERT_NE(pack, nullptr);
    PACKSTREAM* s = PackStreamOpen(0, pack);
    ASSERT_NE(s, nullptr);
    uint8_t buf[100];
    // The last argument selects the origin: 0 the member's start, 1 the current position, 2 its
    // end. From 90 only 95 - 90 = 5 bytes remain, whatever the caller asks for.
    EXPECT_EQ(PackStreamSeek(s, 90, 0), 1);
    EXPECT_EQ(PackStreamRead(s, buf, 100), 5u);
    EXPECT_EQ(s->position, 95u);
    EXPECT_EQ(0, memcmp(buf, Pattern(95).data() + 90, 5));
    EXPECT_EQ(PackStreamRead(s, buf, 100), 0u);
    // 95 - 10 gives 85, and the relative seek below moves on from there to 88.
    PackStreamSeek(s, -10, 2);
    EXPECT_EQ(s->position, 85u);
    PackStreamSeek(s, 3, 1);
    EXPECT_EQ(s->position, 88u);
    PackStreamSeek(s, -100, 1); // not clamped: far past the end, reads nothing
    EXPECT_EQ(PackStreamRead(s, buf, 100), 0u);
    PackStreamClose(s);
    EXPECT_EQ(PackStreamSeek(nullptr, 0, 0), 0);
    EXPECT_EQ(PackStreamRead(nullptr, buf, 1), 0u);
    // Valid indexes run from 0 to count - 1, so 2 is the first one too many here.
    EXPECT_EQ(PackStreamOpen(2, pack), nullptr);
    EXPECT_EQ(PackStreamOpen(-1, pack), nullptr);
    EXPECT_EQ(PackStreamOpen(0, nullptr), nullptr);
    PackClose(pack);
    // Nothing is expected of this call but that it returns.
    PackClose(nullptr);
}

TEST_F(PackFileTest, StreamsOpenTheFileOnDemand) {
    WritePack("p.dat", {Bytes("ab"), Bytes("cd")});
    PACKFILE* pack = PackOpen("p.dat");
    ASSERT_NE(pack, nullptr);
    // PackOpen has read the table by now but holds no open file. The first stream opens it,
    // openStreams counts the users, and the close that brings the count to zero gives the handle
    // up again.
    EXPECT_EQ(pack->handle, nullptr);
    PACKSTREAM* a = PackStreamOpen(0, pack);
    PACKSTREAM* b = PackStreamOpen(1, pack);
    EXPECT_NE(pack->handle, nullptr);
    EXPECT_EQ(pack->openStreams, 2u);
    uint8_t x[2], y[2];
    // Both streams go through the one handle, so a stream must return to its own position before
    // it reads. Here b takes 'c', a takes "ab", and b must still go on with 'd'.
    EXPECT_EQ(PackStreamRead(b, y, 1), 1u); // interleaved reads do not disturb each other
    EXPECT_EQ(PackStreamRead(a, x, 2), 2u);
    EXPECT_EQ(PackStreamRead(b, y + 1, 1), 1u);
    EXPECT_EQ(0, memcmp(x, "ab", 2));
    EXPECT_EQ(0, memcmp(y, "cd", 2));
    PackStreamClose(a);
    EXPECT_NE(pack->handle, nullptr);
    PackStreamClose(b);
    EXPECT_EQ(pack->handle, nullptr);
    EXPECT_EQ(ReadAll(pack, 1), Bytes("cd")); // reopens
    PackClose(pack);
}

TEST_F(PackFileTest, NestedPacksReadInPlace) {
    BYTES inner = BuildPack({Bytes("first"), Bytes("second")}, {.compressed = true});
    BYTES plainInner = BuildPack({Bytes("x"), Bytes("yz")}, {});
    WritePack("outer.dat", {Bytes("lead"), inner, plainInner});
    PACKFILE* outer = PackOpen("outer.dat");
    ASSERT_NE(outer, nullptr);
    PACKFILE* nested = PackOpenMember(outer, 2);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->base, outer->table[2].offset);
    // Offsets of a nested pack count from the start of the outer file, not of the member: 2 bytes
    // of count, three offsets of 4 bytes, then the single byte of "x".
    EXPECT_EQ(nested->table[1].offset, outer->table[2].offset + 2 + 12 + 1);
    // A nested pack keeps the outer file's name because its bytes are read from that file.
    EXPECT_STREQ(nested->name, "outer.dat");
    PACKFILE* compressed = PackOpenMember(outer, 1);
    ASSERT_NE(compressed, nullptr);
    EXPECT_EQ(PackIsCompressed(compressed), 1);
    EXPECT_EQ(PackIsCompressed(nested), 0);
    EXPECT_EQ(PackOpenMember(outer, 3), nullptr);
    PackClose(outer); // the nested packs are independent of it
    EXPECT_EQ(ReadAll(nested, 1), Bytes("yz"));
    PackClose(nested);
    PackClose(compressed);
}

// The text goes into the trace, so that a failure inside the loop names its case.
struct BADPACK {
    const char* what;
    BYTES bytes;
};

// Packs whose count, header or table cannot be trusted are refused whole.
TEST_F(PackFileTest, UnsoundPacksAreRefused) {
    // This pack is 19 bytes long: the count, three offsets (14, 17 and 19), then "abc" and "de".
    // The variants below change one value each, so that only one rule is broken at a time.
    BYTES good = BuildPack({Bytes("abc"), Bytes("de")}, {});
    BYTES past = good, backwards = good, firstPast = good, bigCount = good, negative = good;
    PutU32(&past, 2 + 8, 200);    // the end offset lies past the file
    PutU32(&backwards, 2 + 4, 1); // entry 1 starts before entry 0
    PutU32(&firstPast, 2, 999);   // entry 0 starts past the end
    // 100 members would need 101 offsets, or 404 bytes of table, in a file of 19.
    bigCount[0] = 100;            // more offsets than the file holds
    negative[1] = 0x80;           // count -32766
    BYTES header = BuildPack({Bytes("abc")}, {.header = true});
    BYTES headerCount = header;
    // With a header, the count that matters lies 64 bytes into it, after the 2 bytes at the front
    // of the file.
    headerCount[2 + 64] = 0xFF; // header count 32767
    headerCount[2 + 65] = 0x7F;
    std::vector<BADPACK> cases = {
        {"empty file", {}},
        {"one byte", {3}},
        {"cut in the table", BYTES(good.begin(), good.begin() + 9)},
        {"cut in the header", BYTES(header.begin(), header.begin() + 60)},
        {"offset past the end", past},
        {"offset backwards", backwards},
        {"first offset past the end", firstPast},
        {"count larger than the file", bigCount},
        {"negative count", negative},
        {"header count larger than the file", headerCount},
    };
    for (const BADPACK& c : cases) {
        SCOPED_TRACE(c.what);
        Write("bad.dat", c.bytes);
        EXPECT_EQ(PackOpen("bad.dat"), nullptr);
    }
    EXPECT_EQ(PackOpen("missing.dat"), nullptr);
    EXPECT_EQ(PackOpen(nullptr), nullptr);
}

// A nested pack whose table points outside its member is refused, even when the bytes it
// points at lie inside the outer file.
TEST_F(PackFileTest, NestedMemberMustStayInsideItsParent) {
    BYTES inner = BuildPack({Bytes("abc")}, {});
    // The inner pack is 13 bytes long, and its end offset becomes 17. The 4 extra bytes exist in
    // the outer file, as the 64-byte member follows, so a check against the file's size alone
    // would let this through.
    PutU32(&inner, 2 + 4, (uint32_t)inner.size() + 4);
    WritePack("outer.dat", {inner, Pattern(64)});
    PACKFILE* outer = PackOpen("outer.dat");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(PackOpenMember(outer, 0), nullptr);
    // The pattern starts with the bytes 1 and 8, which read as a count of 0x0801 = 2049. A table
    // of 2050 offsets cannot fit in 64 bytes.
    EXPECT_EQ(PackOpenMember(outer, 1), nullptr); // not a pack: its count is too large
    // A refused nested open must give back what it took from the outer pack; a stream left counted
    // would keep the outer file open.
    EXPECT_EQ(outer->openStreams, 0u);
    PackClose(outer);
}

TEST_F(PackFileTest, PacksWithoutMembersHaveTheHeader) {
    BYTES empty = BuildPack({}, {});
    // The smallest pack: a count of 2 bytes, the 100-byte header and one offset, since the table
    // has an end offset even with no members.
    ASSERT_EQ(empty.size(), 2u + 100 + 4);
    EXPECT_EQ(empty[0], 0);
    Write("empty.dat", empty);
    PACKFILE* pack = PackOpen("empty.dat");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->count, 0u);
    EXPECT_EQ(PackStreamOpen(0, pack), nullptr);
    PackClose(pack);
}
