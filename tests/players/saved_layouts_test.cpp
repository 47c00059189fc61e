// The layouts of the saved records, which their writers, readers, load checks, the save fixtures
// and the soak all read: fields in rising order that never overlap and stay inside the record,
// bounds that hold a value, one name a field, and writers and readers that follow the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "board/map_save_block.h"
#include "engine/memory.h"
#include "engine/saved_field.h"
#include "platform/little_endian.h"
#include "players/player.h"
#include "players/player_record.h"
#include "players/save_file.h"
#include "rules/event_obj.h"
#include "rules/tool_record.h"
#include "tests/players/turn_fixture.h"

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

// One name a field: a refusal, save-info and the soak's byte names call a byte by it. A field is
// found by its start.
TEST(SavedLayoutsTest, EachFieldHasANameOfItsOwnAndIsFoundByItsStart) {
    for (const NAMEDLAYOUT& l : kLayouts) {
        std::set<std::string> names;
        for (uint32_t i = 0; i < l.layout->count; ++i) {
            const SAVEDFIELD& f = l.layout->fields[i];
            EXPECT_TRUE(names.insert(f.name).second) << l.name << " " << f.name << " twice";
            EXPECT_EQ(&SavedField(*l.layout, f.at), &f) << l.name << " " << f.name;
        }
    }
}

// Bytes of a record whose every field holds `fill` (the gaps between fields zeros).
std::vector<uint8_t> FieldsFilled(const SAVEDRECORD& layout, uint8_t fill) {
    std::vector<uint8_t> bytes(layout.size, 0);
    for (uint32_t i = 0; i < layout.count; ++i) {
        const SAVEDFIELD& f = layout.fields[i];
        memset(bytes.data() + f.at, fill, f.size * f.count);
    }
    return bytes;
}

// A record of every field's bytes 0x41 written by `write` gives the fields of its table and
// zeros between them, and `read` reads back what was written.
template <typename RECORD>
void ExpectWrittenByTable(const SAVEDRECORD& layout, void (*write)(const RECORD&, uint8_t*),
                          void (*read)(const uint8_t*, RECORD*)) {
    RECORD record, back;
    memset(&record, 0x41, sizeof record);
    std::vector<uint8_t> bytes(layout.size, 0);
    write(record, bytes.data());
    EXPECT_EQ(bytes, FieldsFilled(layout, 0x41));
    read(bytes.data(), &back);
    EXPECT_EQ(memcmp(&record, &back, sizeof back), 0);
}

// The globals' and the header's writers write the fields of their tables and nothing else, and
// their readers read back what was written.
TEST(SavedLayoutsTest, TheGlobalsAndTheHeaderAreWrittenAndReadByTheirTables) {
    ExpectWrittenByTable<SAVEGLOBALS>(kSaveGlobalsLayout, WriteSaveGlobals, ReadSaveGlobals);
    ExpectWrittenByTable<SAVEHEADER>(kSaveHeaderLayout, WriteSaveHeader, ReadSaveHeader);
}

class SavedLayoutsRecordTest : public TurnTest {};

// The player record's writer and reader follow its table: a record of a player who has left (no
// figure, no lists), every field filled and the gaps between them zeros, is read into a player of
// its character, control and seat and written again byte for byte.
TEST_F(SavedLayoutsRecordTest, ARecordReadIsWrittenBackByteForByte) {
    std::vector<uint8_t> in = FieldsFilled(kPlayerRecordLayout, 0x41);
    const struct {
        uint32_t at, value;
    } kWords[] = {
        {0, PLAYER_RECORD_FIXED - 4},
        {PLAYER_RECORD_AT_CHARACTER, 2},
        {PLAYER_RECORD_AT_CONTROL, CONTROL_COMPUTER},
        {PLAYER_RECORD_AT_SEAT, 1},
        {PLAYER_RECORD_AT_TOOLS, 0},
        {PLAYER_RECORD_AT_EVENTS, 0},
        {PLAYER_RECORD_AT_LOTS, 0},
        {PLAYER_RECORD_AT_FLAGS, 0x41414141u | PF_OUT_OF_GAME},
    };
    for (const auto& w : kWords)
        SetLE32(in.data() + w.at, w.value);
    PLAYER* player = CreatePlayer(2, CONTROL_COMPUTER, 1);
    ASSERT_EQ(player->LoadRecord(in.data(), (uint32_t)in.size()), 1);
    uint8_t* out = player->SaveRecord();
    ASSERT_NE(out, nullptr);
    for (uint32_t at = 0; at < PLAYER_RECORD_FIXED; ++at) {
        const SAVEDFIELD* f = SavedFieldHolding(kPlayerRecordLayout, at);
        EXPECT_EQ(out[at], in[at]) << at << " " << (f ? f->name : "between the fields");
    }
    MemFree(out);
    delete player;
}
} // namespace
