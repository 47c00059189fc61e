// "mapper.idx" for the data builder: exactly the tables the program would build itself.
#include "tools/mapper_writer.h"

#include "engine/blend_tables.h"

std::vector<uint8_t> WriteMapperIdx(const uint8_t* palette) {
    std::vector<uint8_t> out(BLEND_TABLES_SIZE);
    FillBlendTables(palette, out.data());
    return out;
}
