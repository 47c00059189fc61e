// The resource cache: round trips through the builder, hits, eviction order, the pool's first
// fit, splitting and merging, pool sizing, and entries that cannot or must not load.
#include "engine/res_pack.h"

#include <cstdio>

#include "engine/memory.h"
#include "tests/engine/pack_fixture.h"
#include "tools/lzw_encoder.h"

namespace {
BYTES Take(RESPACK& cache, int index) {
    uint8_t* p = cache.Get(index);
    if (!p) return {0xDE, 0xAD};
    BYTES b(p, p + cache.GetSize(index));
    MemFree(p);
    return b;
}
} // namespace

using ResPackTest = PackTest;

TEST_F(ResPackTest, RoundTripsPlainCompressedAndNested) {
    std::vector<BYTES> members = {Bytes("alpha"), {}, Pattern(70000), Bytes("omega\n")};
    struct FORM {
        const char* what;
        PACKOPTIONS options;
    } forms[] = {{"plain", {}}, {"header", {.header = true}}, {"lzw", {.compressed = true}}};
    for (const FORM& f : forms) {
        SCOPED_TRACE(f.what);
        WritePack("p.dat", members, f.options);
        RESPACK cache;
        ASSERT_EQ(cache.Open("p.dat", 1024, 0), 1);
        ASSERT_EQ(cache.GetCount(), members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            EXPECT_EQ(cache.GetSize((int)i), members[i].size());
            EXPECT_EQ(Take(cache, (int)i), members[i]);
        }
        BYTES into(members[3].size());
        EXPECT_EQ(cache.GetInto(into.data(), 3), 1);
        EXPECT_EQ(into, members[3]);
    }
    // Nested: a compressed bank inside a plain outer pack.
    BYTES bank = BuildPack({Bytes("line 1"), Bytes("line 22")}, {.compressed = true});
    WritePack("outer.dat", {Bytes("x"), bank});
    PACKFILE* outer = PackOpen("outer.dat");
    ASSERT_NE(outer, nullptr);
    RESPACK nested;
    ASSERT_EQ(nested.Attach(PackOpenMember(outer, 1), 1024, RESPACK_FLAG_NO_SCAN), 1);
    PackClose(outer);
    EXPECT_EQ(Take(nested, 1), Bytes("line 22"));
    EXPECT_EQ(Take(nested, 0), Bytes("line 1"));
}

TEST_F(ResPackTest, SecondGetIsAHitAndReadsNothing) {
    WritePack("p.dat", {Bytes("cached"), Bytes("other")});
    RESPACK cache;
    ASSERT_EQ(cache.Open("p.dat", 1024, 0), 1);
    uint8_t* a = cache.Get(0);
    ASSERT_EQ(remove((dir_ + "/p.dat").c_str()), 0); // a hit must not need the file
    uint8_t* b = cache.Get(0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(0, memcmp(a, b, 6));
    EXPECT_EQ(cache.GetHits(), 1u);
    EXPECT_EQ(cache.GetHitRate(), 50u);
    EXPECT_EQ(cache.Get(1), nullptr); // a load needs it
    EXPECT_EQ(cache.GetError(), RESPACK_ERR_OPEN);
    MemFree(a);
    MemFree(b);
}

TEST_F(ResPackTest, EvictsTheLeastRecentlyUsed) {
    // The pool holds two 100-byte entries: 12 + (12 + 100) x 2 + room for a header.
    WritePack("p.dat", {Pattern(100, 1), Pattern(100, 2), Pattern(100, 3)});
    RESPACK cache;
    ASSERT_EQ(cache.Open("p.dat", 12 + 224 + 20, RESPACK_FLAG_NO_SCAN), 1);
    for (int i : {0, 1, 0, 2})
        EXPECT_EQ(Take(cache, i), Pattern(100, (uint8_t)(i + 1)));
    EXPECT_TRUE(cache.IsCached(0));
    EXPECT_FALSE(cache.IsCached(1));
    EXPECT_TRUE(cache.IsCached(2));
    EXPECT_EQ(cache.GetHits(), 1u);
}

// Entries loaded without a successful Get keep stamp 0; among equals the lowest index goes.
TEST_F(ResPackTest, EqualStampsEvictTheLowestIndex) {
    WritePack("p.dat", {Pattern(100, 1), Pattern(100, 2), Pattern(100, 3)});
    RESPACK cache;
    ASSERT_EQ(cache.Open("p.dat", 12 + 224 + 20, RESPACK_FLAG_NO_SCAN), 1);
    EXPECT_EQ(cache.Preload(2), 1);
    EXPECT_EQ(cache.Preload(1), 1);
    EXPECT_EQ(cache.GetHits(), 0u);
    EXPECT_EQ(Take(cache, 0), Pattern(100, 1));
    EXPECT_FALSE(cache.IsCached(1));
    EXPECT_TRUE(cache.IsCached(2));
}

TEST_F(ResPackTest, PoolFirstFitSplitsAndMerges) {
    WritePack("p.dat", {Bytes("x")});
    RESPACK cache;
    ASSERT_EQ(cache.Open("p.dat", 1012, RESPACK_FLAG_NO_SCAN), 1);
    ASSERT_EQ(cache.PoolBlockCount(), 1u);
    EXPECT_EQ(cache.PoolBlockWord(0), 1000u);
    EXPECT_EQ(cache.PoolLargestFree(), 988u);
    uint8_t* a = cache.PoolAlloc(100);
    uint8_t* b = cache.PoolAlloc(50);
    uint8_t* c = cache.PoolAlloc(200);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(b, a + 112);
    EXPECT_EQ(c, b + 62);
    EXPECT_EQ(cache.PoolBlockCount(), 4u);
    EXPECT_EQ(cache.PoolBlockWord(1), 50u | RESPACK_BLOCK_USED);
    EXPECT_EQ(cache.PoolBlockWord(3), 1000u - 112 - 62 - 212);

    cache.PoolFree(b); // a free block of 50 bytes between two used ones
    EXPECT_EQ(cache.PoolBlockWord(1), 50u);
    // 39 .. 50 bytes pass it over (the rest needs a header); 38 takes it.
    uint8_t* d = cache.PoolAlloc(39);
    EXPECT_NE(d, b);
    cache.PoolFree(d);
    uint8_t* e = cache.PoolAlloc(38);
    EXPECT_EQ(e, b);
    EXPECT_EQ(cache.PoolBlockWord(2), 0u); // the rest: a header with no data
    cache.PoolFree(e);
    EXPECT_EQ(cache.PoolBlockWord(1), 50u); // merged with its empty rest again

    // Freeing between two free blocks leaves one block covering all three with their headers.
    cache.PoolFree(a);
    EXPECT_EQ(cache.PoolBlockWord(0), 100u + 12 + 50);
    cache.PoolFree(c);
    EXPECT_EQ(cache.PoolBlockCount(), 1u);
    EXPECT_EQ(cache.PoolBlockWord(0), 1000u);
}

TEST_F(ResPackTest, PoolSizing) {
    WritePack("p.dat", {Pattern(10), Pattern(500), Pattern(20)});
    RESPACK scanned;
    ASSERT_EQ(scanned.Open("p.dat", 100, 0), 1);
    EXPECT_EQ(scanned.GetPoolSize(), 2u * 500 + 12);
    RESPACK kept;
    ASSERT_EQ(kept.Open("p.dat", 100, RESPACK_FLAG_NO_SCAN), 1);
    EXPECT_EQ(kept.GetPoolSize(), 100u);
    EXPECT_EQ(Take(kept, 0), Pattern(10));
    EXPECT_EQ(kept.Get(1), nullptr); // larger than the pool's largest block
    EXPECT_EQ(kept.GetError(), RESPACK_ERR_NOMEM);
    EXPECT_FALSE(kept.IsCached(0)); // everything else was evicted first
    RESPACK none;
    ASSERT_EQ(none.Open("p.dat", 0, RESPACK_FLAG_NO_SCAN), 1);
    EXPECT_EQ(none.Get(0), nullptr);
    EXPECT_EQ(none.GetError(), RESPACK_ERR_NOMEM);
}

// The largest entry a pool of P bytes holds is P - 24: its own header and the rest's.
TEST_F(ResPackTest, EntryOfExactlyThePoolsFreeSize) {
    const uint32_t pool = 4096;
    WritePack("p.dat", {Pattern(pool - 24), Pattern(pool - 23), Pattern(5)});
    RESPACK cache;
    ASSERT_EQ(cache.Open("p.dat", pool, RESPACK_FLAG_NO_SCAN), 1);
    EXPECT_EQ(Take(cache, 2), Pattern(5));
    EXPECT_EQ(Take(cache, 0), Pattern(pool - 24));
    EXPECT_FALSE(cache.IsCached(2));
    EXPECT_EQ(cache.Get(1), nullptr);
    EXPECT_EQ(cache.GetError(), RESPACK_ERR_NOMEM);
    EXPECT_EQ(Take(cache, 0), Pattern(pool - 24)); // the cache is still sound
}

TEST_F(ResPackTest, ErrorCodes) {
    WritePack("p.dat", {Bytes("a")});
    RESPACK cache;
    EXPECT_EQ(cache.Get(0), nullptr);
    EXPECT_EQ(cache.GetError(), RESPACK_ERR_NOPACK);
    EXPECT_EQ(cache.Open("missing.dat", 100, 0), 0);
    EXPECT_EQ(cache.GetError(), RESPACK_ERR_OPEN);
    EXPECT_EQ(cache.Get(0), nullptr);
    EXPECT_EQ(cache.GetError(), RESPACK_ERR_NOPACK);
    EXPECT_EQ(cache.Attach(nullptr, 100, 0), 0);
    EXPECT_EQ(cache.GetError(), RESPACK_ERR_OPEN);
    ASSERT_EQ(cache.Open("p.dat", 100, 0), 1);
    for (int bad : {-1, 1}) {
        EXPECT_EQ(cache.Get(bad), nullptr);
        EXPECT_EQ(cache.GetError(), RESPACK_ERR_INDEX);
        EXPECT_EQ(cache.GetSize(bad), 0u);
    }
    EXPECT_EQ(cache.GetHitRate(), 0u);
}

// Compressed entries that cannot give their decoded size fail cleanly and leave the cache
// usable.
TEST_F(ResPackTest, BadCompressedEntriesFail) {
    BYTES good = LzwEncodeEntry(Bytes("fine"));
    BYTES noEnd = {3, 0, 0, 0};
    BYTES codes = LzwPackCodes({65, 66, 67});
    noEnd.insert(noEnd.end(), codes.begin(), codes.end());
    BYTES tooBig = LzwEncodeEntry(Bytes("abc"));
    tooBig[0] = 9; // claims 9 bytes, gives 3
    BYTES huge = LzwEncodeEntry(Bytes("abc"));
    huge[3] = 0x7F; // claims far more than its codes can give
    BYTES tooSmall = LzwEncodeEntry(Bytes("abcdef"));
    tooSmall[0] = 2;
    BYTES cut = {1, 0};
    // Write the stored forms as they are: a header pack with the compressed flag set.
    std::vector<BYTES> stored = {good, noEnd, tooBig, huge, tooSmall, cut};
    BYTES pack = BuildPack(stored, {.header = true});
    pack[2 + PACK_HEADER_FLAG_AT] = 1;
    Write("p.dat", pack);
    RESPACK cache;
    ASSERT_EQ(cache.Open("p.dat", 4096, 0), 1);
    for (int i = 1; i < (int)stored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cache.Get(i), nullptr);
        EXPECT_EQ(cache.GetError(), RESPACK_ERR_DATA);
        BYTES into(64);
        EXPECT_EQ(cache.GetInto(into.data(), i), 0);
    }
    EXPECT_EQ(cache.GetSize(5), 0u);
    EXPECT_EQ(Take(cache, 0), Bytes("fine"));
}

TEST_F(ResPackTest, TruncatedPackFileFailsToOpen) {
    BYTES pack = BuildPack({Pattern(300), Pattern(300)}, {.compressed = true});
    pack.resize(pack.size() - 1);
    Write("p.dat", pack);
    RESPACK cache;
    EXPECT_EQ(cache.Open("p.dat", 1024, 0), 0);
    EXPECT_EQ(cache.GetError(), RESPACK_ERR_OPEN);
}
