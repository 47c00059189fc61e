// Block lists: the layouts that creation and building give, the saved game's build pattern,
// insertion and deletion, and walks that never pass the total length.
#include "engine/block_list.h"

#include <gtest/gtest.h>
#include <vector>

#include "engine/memory.h"

namespace {
using BYTES = std::vector<uint8_t>;

BYTES Whole(const uint8_t* list) {
    return BYTES(list, list + 4 + BlockLength(list));
}

BYTES ListBlock(const char* text, uint32_t n) {
    BYTES b(4 + n, 0);
    b[0] = (uint8_t)n;
    for (uint32_t i = 0; i < n; ++i)
        b[4 + i] = (uint8_t)text[i];
    return b;
}
} // namespace

TEST(BlockListTest, CreateAndBuild) {
    uint8_t* list = BlockListCreate(3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Whole(list), (BYTES{12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(BlockListCount(list), 3u);
    MemFree(list);

    BYTES ab = ListBlock("ab", 2), empty = ListBlock("", 0);
    const uint8_t* pointers[2] = {nullptr, empty.data()};
    uint8_t* built = BlockListBuild(ab.data(), pointers, 0, 2);
    EXPECT_EQ(pointers[0], ab.data());
    EXPECT_EQ(Whole(built), (BYTES{10, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0}));
    MemFree(built);
}

// How the saved game assembles its chunks: index the current list, build with the new chunk.
TEST(BlockListTest, ChunksReplacedOneByOne) {
    uint8_t* list = BlockListCreate(3);
    BYTES chunks[3] = {ListBlock("first", 5), ListBlock("", 0), ListBlock("xyz", 3)};
    for (uint32_t i : {2u, 0u, 1u}) {
        const uint8_t** index = BlockListIndex(list, 3);
        uint8_t* next = BlockListBuild(chunks[i].data(), index, i, 3);
        MemFree(index);
        MemFree(list);
        list = next;
    }
    EXPECT_EQ(BlockLength(list), 4u * 3 + 5 + 3);
    EXPECT_EQ(BlockListValid(list, 4 + BlockLength(list)), 1);
    const uint8_t** index = BlockListIndex(list, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(BYTES(index[i], index[i] + 4 + BlockLength(index[i])), chunks[i]);

    uint8_t* inserted = BlockListInsert(chunks[2].data(), index, 1, 3);
    EXPECT_EQ(BlockListCount(inserted), 4u);
    const uint8_t** index4 = BlockListIndex(inserted, 4);
    EXPECT_EQ(BlockLength(index4[1]), 3u);
    EXPECT_EQ(BlockLength(index4[2]), 0u);
    uint8_t* deleted = BlockListDelete(index4, 1, 4);
    EXPECT_EQ(Whole(deleted), Whole(list));
    for (void* p : {(void*)index, (void*)index4, (void*)inserted, (void*)deleted, (void*)list})
        MemFree(p);
}

// A list from a file whose lengths do not add up is never walked past its total length.
TEST(BlockListTest, BrokenLengthsStopTheWalk) {
    BYTES broken = {12, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 9, 0, 0, 0, 0, 0};
    EXPECT_EQ(BlockListCount(broken.data()), 1u);
    EXPECT_EQ(BlockListValid(broken.data(), (uint32_t)broken.size()), 0);
    const uint8_t** index = BlockListIndex(broken.data(), 3);
    EXPECT_EQ(index[0], broken.data() + 4);
    EXPECT_EQ(index[1], nullptr);
    EXPECT_EQ(index[2], nullptr);
    MemFree(index);
    BYTES longTotal = {200, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(BlockListValid(longTotal.data(), (uint32_t)longTotal.size()), 0);
    EXPECT_EQ(BlockListDelete(nullptr, 0, 0), nullptr);
}
