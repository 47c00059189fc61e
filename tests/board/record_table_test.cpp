// The record table: its capacity, adding to a full table, the resumable search, removing a free
// slot, and the saved block with the checks of its reader.
#include "board/record_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/memory.h"
#include "platform/little_endian.h"

namespace {
std::vector<uint8_t> RecordOf(uint32_t key, uint8_t fill) {
    std::vector<uint8_t> r(RECORD_TABLE_RECORD, fill);
    SetLE32(r.data(), 7); // any first word: the table marks the slot itself
    SetLE32(r.data() + 4, key);
    return r;
}

TEST(RecordTableTest, AddSearchAndRemove) {
    RECORDTABLE table;
    table.Init(100);
    EXPECT_EQ(table.GetCapacity(), 2u);
    table.Init(120);
    for (uint32_t key : {5u, 7u, 5u, 9u})
        table.Add(RecordOf(key, (uint8_t)key).data());
    EXPECT_EQ(table.GetUsed(), 3u) << "adding to a full table changes nothing";
    uint32_t cursor = 0;
    EXPECT_NE(table.FindNext(5, &cursor), nullptr);
    EXPECT_EQ(cursor, 1u);
    EXPECT_NE(table.FindNext(5, &cursor), nullptr);
    EXPECT_EQ(cursor, 0x20003u);
    EXPECT_EQ(table.FindNext(5, &cursor), nullptr);
    table.Remove(1);
    table.Remove(1); // a free slot stays free and the count stays true
    EXPECT_EQ(table.GetUsed(), 2u);
    cursor = 0;
    EXPECT_NE(table.FindNext(5, &cursor), nullptr);
    EXPECT_NE(table.FindNext(5, &cursor), nullptr) << "the search still meets the last record";
}

TEST(RecordTableTest, SavedBlockAndItsChecks) {
    RECORDTABLE table;
    table.Init(120);
    table.Add(RecordOf(5, 1).data());
    table.Add(RecordOf(6, 2).data());
    uint8_t* block = table.Save();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GetLE32(block), 132u);
    std::vector<uint8_t> good(block, block + 136);
    MemFree(block);
    RECORDTABLE copy;
    ASSERT_EQ(copy.Load(good.data(), (uint32_t)good.size()), 1);
    EXPECT_EQ(copy.GetUsed(), 2u);
    const struct {
        const char* what;
        uint32_t at, value;
    } kDamage[] = {{"length", 0, 133},
                   {"capacity", 4, 4},
                   {"used past capacity", 8, 4},
                   {"used not marked", 8, 1},
                   {"a slot's marker", 16, 3}};
    for (const auto& d : kDamage) {
        std::vector<uint8_t> bad = good;
        SetLE32(&bad[d.at], d.value);
        EXPECT_EQ(copy.Load(bad.data(), (uint32_t)bad.size()), 0) << d.what;
        EXPECT_EQ(copy.GetUsed(), 2u) << d.what << ": the table stays as it was";
    }
    EXPECT_EQ(copy.Load(good.data(), 135), 0) << "a block cut short";
}
} // namespace
