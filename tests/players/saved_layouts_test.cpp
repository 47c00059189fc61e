// The layouts of the saved records, which their writers, readers, load checks, the save fixtures
// and the soak all read: fields in rising order that never overlap and stay inside the record,
// bounds that hold a value, and a field at every offset the writers name.
#include <gtest/gtest.h>

#include <string>

#include "board/map_save_block.h"
#include "engine/saved_field.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "rules/event_obj.h"
#include "rules/tool_record.h"

namespace {
struct NAMEDLAYOUT {
    const char* name;
    const SAVEDRECORD* layout;
};
const NAMEDLAYOUT kLayouts[] = {
    {"header", &kSaveHeaderLayout},
    {"date", &kSaveDateLayout},
    {"globals", &kSaveGlobalsLayout},
    {"player record", &kPlayerRecordLayout},
    {"lot", &kPlayerLotLayout},
    {"tool record", &kToolRecordLayout},
    {"event record", &kEventRecordLayout},
    {"board block", &kMapBlockLayout},
    {"board tool", &kMapBlockToolLayout},
    {"board item", &kMapBlockItemLayout},
};

TEST(SavedLayoutsTest, FieldsRiseWithoutOverlapInsideTheRecordAndBoundsHoldAValue) {
    for (const NAMEDLAYOUT& l : kLayouts) {
        const SAVEDRECORD& r = *l.layout;
        ASSERT_GT(r.count, 0u) << l.name;
        uint32_t end = 0;
        for (uint32_t i = 0; i < r.count; ++i) {
            const SAVEDFIELD& f = r.fields[i];
            const std::string where = std::string(l.name) + " " + f.name;
            EXPECT_GE(f.at, end) << where;
            EXPECT_GT(f.size * f.count, 0u) << where;
            end = f.at + f.size * f.count;
            EXPECT_LE(end, r.size) << where;
            if (f.ranged) {
                EXPECT_LE(f.low, f.high) << where;
            }
        }
    }
}

// Every offset the writers and readers use has its field in the layout.
TEST(SavedLayoutsTest, EveryNamedOffsetStartsAField) {
    const struct {
        const SAVEDRECORD* layout;
        std::initializer_list<uint32_t> offsets;
    } kNamed[] = {
        {&kSaveHeaderLayout,
         {SAVE_HEADER_AT_LENGTH, SAVE_HEADER_AT_TAG, SAVE_HEADER_AT_VERSION, SAVE_HEADER_AT_DATE,
          SAVE_HEADER_AT_MAP, SAVE_HEADER_AT_CHARACTERS}},
        {&kSaveDateLayout,
         {SAVE_DATE_AT_MONTH, SAVE_DATE_AT_DAY, SAVE_DATE_AT_YEAR, SAVE_DATE_AT_WEEKDAY,
          SAVE_DATE_AT_DAYS_ELAPSED}},
        {&kSaveGlobalsLayout,
         {SAVE_GLOBALS_AT_LIVE_DATE,
          SAVE_GLOBALS_AT_START_DATE,
          SAVE_GLOBALS_AT_CURRENT_SEAT,
          SAVE_GLOBALS_AT_MAP,
          SAVE_GLOBALS_AT_ROUNDS_A_DAY,
          SAVE_GLOBALS_AT_ROUNDS_DONE,
          SAVE_GLOBALS_AT_ROUND_DAYS,
          SAVE_GLOBALS_AT_INFLATION,
          SAVE_GLOBALS_AT_BANK_INTEREST,
          SAVE_GLOBALS_AT_RESERVED,
          SAVE_GLOBALS_AT_GAME_LENGTH,
          SAVE_GLOBALS_AT_LAYOUT_ROW,
          SAVE_GLOBALS_AT_GENERAL_FLAG,
          SAVE_GLOBALS_AT_GENERAL_DATA,
          SAVE_GLOBALS_AT_PAID_RENT,
          SAVE_GLOBALS_AT_FINE_TOTAL,
          SAVE_GLOBALS_AT_BONUS,
          SAVE_GLOBALS_AT_DISCOUNT,
          SAVE_GLOBALS_AT_DISCOUNT_DAYS,
          SAVE_GLOBALS_AT_BANK_CLOSED_DAYS,
          SAVE_GLOBALS_AT_CONTROLLER_KINDS,
          SAVE_GLOBALS_AT_CONTROLLER_DEVICES,
          SAVE_GLOBALS_AT_LEAD_SEAT,
          SAVE_GLOBALS_AT_COMPUTERS}},
        {&kPlayerLotLayout,
         {PLAYER_LOT_AT_X, PLAYER_LOT_AT_Y, PLAYER_LOT_AT_WORD, PLAYER_LOT_AT_KIND,
          PLAYER_LOT_AT_LEVEL, PLAYER_LOT_AT_FACING}},
        {&kToolRecordLayout,
         {TOOL_RECORD_AT_ID, TOOL_RECORD_AT_USER, TOOL_RECORD_AT_TARGET, TOOL_RECORD_AT_USES,
          TOOL_RECORD_AT_DATA, TOOL_RECORD_AT_SQUARES, TOOL_RECORD_AT_VALUE, TOOL_RECORD_AT_FACINGS,
          TOOL_RECORD_AT_FLAGS}},
        {&kEventRecordLayout,
         {EVENT_RECORD_AT_KIND, EVENT_RECORD_AT_SEAT, EVENT_RECORD_AT_DAYS_LEFT,
          EVENT_RECORD_AT_GROUP}},
        {&kMapBlockLayout, {MAP_BLOCK_AT_TOOLS, MAP_BLOCK_AT_ITEMS}},
        {&kMapBlockToolLayout,
         {MAP_BLOCK_ENTRY_AT_X, MAP_BLOCK_ENTRY_AT_Y, MAP_BLOCK_TOOL_AT_RECORD}},
        {&kMapBlockItemLayout,
         {MAP_BLOCK_ENTRY_AT_X, MAP_BLOCK_ENTRY_AT_Y, MAP_BLOCK_ITEM_AT_MARKER}},
    };
    for (const auto& n : kNamed)
        for (const uint32_t at : n.offsets)
            EXPECT_STRNE(SavedField(*n.layout, at).name, "unknown field") << at;
}
} // namespace
