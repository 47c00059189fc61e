// The map writer: records of the sizes the board reads, each field at its offset.
#include "tools/map_writer.h"

#include <gtest/gtest.h>

namespace {
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    // Little-endian; the top byte is widened to unsigned first, since shifting a byte of 0x80 or
    // more by 24 would reach the sign bit of an int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

TEST(MapWriterTest, ATinyTwoLayerGridHoldsItsHeaderAndCellsWhereTheBoardReadsThem) {
    MAPWGRID grid;
    grid.width = 3, grid.height = 2, grid.layers = 2;
    grid.originX = 5, grid.originY = -2;
    grid.cells.resize(12);
    grid.At(2, 1, 1) = {1, 0x1234, 0xBF, 7, 600, 15};
    std::vector<uint8_t> bytes = BuildMapGrid(grid);
    ASSERT_EQ(288u, bytes.size()); // 64 + 2 x (16 + 6 x 16)
    EXPECT_EQ(3u, U32At(bytes, 4));
    EXPECT_EQ(2u, U32At(bytes, 8));
    EXPECT_EQ(5u, U32At(bytes, 28));
    // The origin is signed, so -2 is stored in two's complement.
    EXPECT_EQ(0xFFFFFFFEu, U32At(bytes, 32));
    EXPECT_EQ(2u, U32At(bytes, 52));
    // Square 5 is y * width + x = 1 * 3 + 2. The 112 skips layer 0, its 16-byte header and six
    // cells, which puts this cell at 272, the last 16 bytes of the 288.
    const size_t cell = 64 + 112 + 16 + 5 * 16; // layer 1, after its header, square 5
    EXPECT_EQ(1, bytes[cell]);
    EXPECT_EQ(0x34, bytes[cell + 2]);
    EXPECT_EQ(0x12, bytes[cell + 3]);
    EXPECT_EQ(0xBF, bytes[cell + 4]);
    EXPECT_EQ(7, bytes[cell + 6]);
    EXPECT_EQ(600u, U32At(bytes, cell + 8));
    EXPECT_EQ(15, bytes[cell + 12]);
}

TEST(MapWriterTest, TheMapHeaderAndShopRecordsPutEachFieldAtItsOffset) {
    MAPWHEADER h;
    h.elementSet = 1;
    h.start[3] = {7, 8, 0};
    h.startFacing[2] = 1;
    h.site3 = {4, 5, 2};
    h.site1Exit = {9, 10, 0};
    h.regions[3] = {11, 12, 0, 13, 14, 0};
    h.moverOn = 1, h.mover[1] = 30;
    h.patrol.y1 = 26;
    h.shuttle[2] = 24;
    h.itemCount = 6;
    std::vector<uint8_t> header = BuildMapHeader(h);
    ASSERT_EQ(280u, header.size());
    // Offset 64 is startFacing[3], which the test leaves unset, so the 4 there is the default;
    // site3 begins at 68. A start takes 12 bytes from offset 4, hence 4 + 3 x 12 = 40 for
    // start[3].
    const std::pair<size_t, uint32_t> kFields[] = {
        {0, 1},   {40, 7},   {44, 8},   {60, 1},  {64, 4},   {68, 4},   {76, 2},   {92, 9},
        {96, 10}, {176, 11}, {192, 14}, {216, 1}, {224, 30}, {252, 26}, {272, 24}, {276, 6},
    };
    for (const auto& field : kFields)
        EXPECT_EQ(field.second, U32At(header, field.first)) << "offset " << field.first;

    std::vector<MAPWSHOP> shops(2);
    shops[1].x = 18, shops[1].y = 11, shops[1].buy[41] = 900, shops[1].sell[0] = 45;
    std::vector<uint8_t> records = BuildShopRecords(shops);
    ASSERT_EQ(4u + 2 * 348, records.size());
    EXPECT_EQ(2u, U32At(records, 0));
    EXPECT_EQ(18u, U32At(records, 352));
    EXPECT_EQ(11u, U32At(records, 356));
    // The second record starts at 4 + 348 = 352. Its 42 buy prices begin 12 bytes in and take 168
    // bytes, so the sell prices follow at 180 and end the record at 348.
    EXPECT_EQ(900u, U32At(records, 352 + 12 + 4 * 41));
    EXPECT_EQ(45u, U32At(records, 352 + 180));
}
} // namespace
