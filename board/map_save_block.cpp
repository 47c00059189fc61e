// The board's save block written and read field by field, little-endian: the tools standing in
// the first occupant slot of their square, then the square items, each kind in square order.
// Everything else of the board comes back from the map files and the players' records.
#include "board/map_save_block.h"

#include <cstring>
#include <vector>

#include "board/board_map.h"
#include "board/board_squares.h"
#include "board/square_item.h"
#include "engine/load_note.h"
#include "engine/memory.h"
#include "platform/little_endian.h"
#include "rules/tool_obj.h"
#include "rules/tool_record.h"

namespace {
// Writes, checks and reads back the board's save block. SaveState walks the squares once and
// writes a length word, two counts, the tool entries and then the item entries. CheckMapSaveBlock
// demands that same shape and order, and LoadState runs it before placing anything, so a refused
// block adds no tool or item to the board. The item entries have no offset of their own: they are
// found by stepping over as many tool entries as the count says.
enum : uint32_t { ITEM_MARKER = 1 }; // every item's
} // namespace

const SAVEDFIELD kMapBlockFields[] = {{0, 4, 1, "length", false, 0, 0},
                                      {MAP_BLOCK_AT_TOOLS, 4, 1, "tool count", false, 0, 0},
                                      {MAP_BLOCK_AT_ITEMS, 4, 1, "item count", false, 0, 0}};
const SAVEDFIELD kMapBlockToolFields[] = {
    {MAP_BLOCK_ENTRY_AT_X, 4, 1, "x", false, 0, 0},
    {MAP_BLOCK_ENTRY_AT_Y, 4, 1, "y", false, 0, 0},
    {MAP_BLOCK_TOOL_AT_RECORD, TOOL_RECORD_SIZE, 1, "record", false, 0, 0}};
const SAVEDFIELD kMapBlockItemFields[] = {
    {MAP_BLOCK_ENTRY_AT_X, 4, 1, "x", false, 0, 0},
    {MAP_BLOCK_ENTRY_AT_Y, 4, 1, "y", false, 0, 0},
    {MAP_BLOCK_ITEM_AT_MARKER, 4, 1, "marker", true, ITEM_MARKER, ITEM_MARKER}};
// The 3 in each layout is the number of rows in its field table and has to change with it.
const SAVEDRECORD kMapBlockLayout = {kMapBlockFields, 3, MAP_BLOCK_FIXED};
const SAVEDRECORD kMapBlockToolLayout = {kMapBlockToolFields, 3, MAP_BLOCK_TOOL};
const SAVEDRECORD kMapBlockItemLayout = {kMapBlockItemFields, 3, MAP_BLOCK_ITEM};

namespace {

// The size of everything after the length word, hence the - 4. It is worked out in 64 bits so that
// huge counts from a damaged block cannot wrap round to a size that seems to fit.
uint64_t BlockRest(uint64_t tools, uint64_t items) {
    return MAP_BLOCK_FIXED - 4 + MAP_BLOCK_TOOL * tools + MAP_BLOCK_ITEM * items;
}

// Entries of one kind: on the board and in strictly rising square order.
int CheckSquares(const uint8_t* at, uint32_t count, uint32_t stride, uint32_t width,
                 uint32_t height, const char* kind, LOADNOTE* note) {
    uint64_t last = 0;
    for (uint32_t i = 0; i < count; ++i, at += stride) {
        const uint32_t x = GetLE32(at), y = GetLE32(at + MAP_BLOCK_ENTRY_AT_Y);
        // This has to come before the index: on a board 10 wide, x = 13 in row 1 would otherwise
        // pass for square (3, 2).
        if (x >= width || y >= height)
            return LoadRefuse(note,
                              "board block: %s %u on (%u, %u), a square of the board of %u x %u "
                              "expected",
                              kind, i, x, y, width, height);
        // The + 1 keeps 0 free as the start value, so an entry on (0, 0), index 1, still counts as
        // rising. On a board 10 wide, (3, 2) has index 24.
        const uint64_t index = (uint64_t)y * width + x + 1;
        // An equal index is refused too, so no square can appear twice among the entries of one
        // kind.
        if (index <= last)
            return LoadRefuse(note,
                              "board block: %s %u on (%u, %u), a square after the one before "
                              "expected",
                              kind, i, x, y);
        last = index;
    }
    return 1;
}
} // namespace

// Stops at the first thing that does not fit. The note may be null, as LoadState passes it.
int CheckMapSaveBlock(const uint8_t* block, uint32_t size, const BOARDSQUARES& squares,
                      LOADNOTE* note) {
    // The counts are read next, so the fixed part must be there; it also keeps size - 4 from
    // wrapping below.
    if (!block || size < MAP_BLOCK_FIXED)
        return LoadRefuse(note, "board block: %u bytes, at least %u expected", size,
                          (unsigned)MAP_BLOCK_FIXED);
    const uint32_t tools = GetLE32(block + MAP_BLOCK_AT_TOOLS);
    const uint32_t items = GetLE32(block + MAP_BLOCK_AT_ITEMS);
    const uint64_t rest = BlockRest(tools, items);
    // The length word, the counts and the real size must all agree. Everything below walks the
    // entries by the counts alone, so this test is what keeps those reads inside the block.
    if (GetLE32(block) != rest || rest != (uint64_t)size - 4)
        return LoadRefuse(note,
                          "board block: length word %u, %llu expected for %u tools and %u items, "
                          "in a chunk of %u bytes",
                          GetLE32(block), (unsigned long long)rest, tools, items, size - 4);
    const uint32_t width = squares.width, height = squares.height;
    const uint8_t* at = block + MAP_BLOCK_FIXED;
    if (!CheckSquares(at, tools, MAP_BLOCK_TOOL, width, height, "tool", note)) return 0;
    const TOOLBOARD board = {width, height};
    for (uint32_t i = 0; i < tools; ++i) {
        const uint8_t* entry = at + MAP_BLOCK_TOOL * i;
        // The record check writes its reason here, so that the refusal can put the tool's number
        // in front of it.
        LOADNOTE why = {};
        TOOLRECORD r;
        if (!CheckToolRecordOn(entry + MAP_BLOCK_TOOL_AT_RECORD, TOOL_RECORD_SIZE, 0xF, board, &r,
                               &why))
            return LoadRefuse(note, "board block: tool %u: %s", i, why.text);
        // Only these stand on the board by themselves; any other held nowhere would outlive
        // the players it names when the game is taken down.
        if (!ToolStandsOnBoard(r.id))
            return LoadRefuse(note,
                              "board block: tool %u is tool %d, a road object (6, 37) or a "
                              "structure (40, 41) expected",
                              i, (int)r.id);
        // Each stands in the first slot of the square it keeps.
        if (GetLE32(r.data) != GetLE32(entry) ||
            GetLE32(r.data + 4) != GetLE32(entry + MAP_BLOCK_ENTRY_AT_Y))
            return LoadRefuse(note,
                              "board block: tool %u (tool %d) keeps the square (%u, %u), its "
                              "entry's (%u, %u) expected",
                              i, (int)r.id, GetLE32(r.data), GetLE32(r.data + 4), GetLE32(entry),
                              GetLE32(entry + MAP_BLOCK_ENTRY_AT_Y));
    }
    // The loop above indexed from the first tool without moving the pointer, so one jump leads to
    // the first item.
    at += (size_t)MAP_BLOCK_TOOL * tools;
    if (!CheckSquares(at, items, MAP_BLOCK_ITEM, width, height, "item", note)) return 0;
    for (uint32_t i = 0; i < items; ++i, at += MAP_BLOCK_ITEM) {
        if (GetLE32(at + MAP_BLOCK_ITEM_AT_MARKER) != ITEM_MARKER)
            return LoadRefuse(note, "board block: item %u's marker %u, %u expected", i,
                              GetLE32(at + MAP_BLOCK_ITEM_AT_MARKER), (unsigned)ITEM_MARKER);
        // The caller's squares decide this, so the block is checked against the board it is to be
        // loaded into.
        if (!squares.IsItemSquare(GetLE32(at), GetLE32(at + MAP_BLOCK_ENTRY_AT_Y)))
            return LoadRefuse(note,
                              "board block: item %u on (%u, %u), a plain road square of the play "
                              "area (where items are scattered) expected",
                              i, GetLE32(at), GetLE32(at + MAP_BLOCK_ENTRY_AT_Y));
    }
    return 1;
}

uint8_t* BOARDMAP::SaveState() const {
    struct NOTED {
        uint32_t x, y;
        const TOOLOBJ* tool;
    };
    std::vector<NOTED> tools, items;
    uint32_t width = 0, height = 0;
    // Without a size or slots both lists stay empty, and the block is just its fixed part with
    // counts of 0.
    if (GetSize(&width, &height) && m_Slots)
        for (uint32_t i = 0; i < width * height; ++i) {
            const SQUARESLOTS& s = m_Slots[i];
            // The slot is an untyped pointer, so the tool is not used as one until HasPlacedTool
            // has confirmed it.
            const TOOLOBJ* tool = (const TOOLOBJ*)s.occupants[0];
            // Only the first slot is kept, and only a tool the board lists as standing on it.
            if (tool && HasPlacedTool(tool)) tools.push_back({i % width, i / width, tool});
            // On a board 10 wide, i = 23 gives (3, 2). Since i only rises, the entries come out in
            // the order CheckSquares asks for. A square with both a tool and an item gets an entry
            // in each list.
            if (s.item) items.push_back({i % width, i / width, nullptr});
        }
    const uint64_t rest = BlockRest(tools.size(), items.size());
    // The + 4 adds the length word that BlockRest leaves out.
    uint8_t* block = (uint8_t*)MemAlloc((size_t)rest + 4);
    if (!block) return nullptr;
    // Bytes not written below, such as the record of a tool whose Save gives null, are then zero
    // rather than leftover memory.
    memset(block, 0, (size_t)rest + 4);
    SetLE32(block, (uint32_t)rest);
    SetLE32(block + MAP_BLOCK_AT_TOOLS, (uint32_t)tools.size());
    SetLE32(block + MAP_BLOCK_AT_ITEMS, (uint32_t)items.size());
    uint8_t* at = block + MAP_BLOCK_FIXED;
    for (const NOTED& t : tools) {
        SetLE32(at, t.x);
        SetLE32(at + MAP_BLOCK_ENTRY_AT_Y, t.y);
        uint8_t* record = t.tool->Save();
        if (record) memcpy(at + MAP_BLOCK_TOOL_AT_RECORD, record, TOOL_RECORD_SIZE);
        // Save hands over a buffer that belongs to the caller, so it is freed once its bytes are
        // copied.
        MemFree(record);
        at += MAP_BLOCK_TOOL;
    }
    for (const NOTED& item : items) {
        SetLE32(at, item.x);
        SetLE32(at + MAP_BLOCK_ENTRY_AT_Y, item.y);
        SetLE32(at + MAP_BLOCK_ITEM_AT_MARKER, ITEM_MARKER);
        at += MAP_BLOCK_ITEM;
    }
    return block;
}

int BOARDMAP::LoadState(const uint8_t* block, uint32_t size) {
    BOARDSQUARES squares;
    // The check comes before any change to the board, and it is what lets the loops below read
    // entries by count without testing the size again.
    if (!GetBoardSquares(*this, &squares) || !CheckMapSaveBlock(block, size, squares, nullptr))
        return 0;
    const uint32_t tools = GetLE32(block + MAP_BLOCK_AT_TOOLS);
    const uint32_t items = GetLE32(block + MAP_BLOCK_AT_ITEMS);
    const uint8_t* at = block + MAP_BLOCK_FIXED;
    // The pointer moves in the loop head, so an entry dropped by continue is still stepped over.
    for (uint32_t i = 0; i < tools; ++i, at += MAP_BLOCK_TOOL) {
        TOOLRECORD record;
        TOOLOBJ* tool = ReadToolRecord(at + MAP_BLOCK_TOOL_AT_RECORD, TOOL_RECORD_SIZE, &record)
                            ? CreateTool(record.id)
                            : nullptr;
        SQUARESLOTS* slots = GetSquareSlots(GetLE32(at), GetLE32(at + MAP_BLOCK_ENTRY_AT_Y));
        if (!tool || !slots || slots->occupants[0]) {
            // A square a player's structure already holds keeps it; the entry is dropped.
            if (tool) tool->DeletingDtor(1);
            continue;
        }
        // The tool gets its state before the slot and the list can lead anyone to it.
        tool->Load(&record);
        slots->occupants[0] = tool;
        // The tool needs both the slot and the list: SaveState writes only a tool it finds in the
        // first slot and in the list.
        AddPlacedTool(tool);
    }
    for (uint32_t i = 0; i < items; ++i, at += MAP_BLOCK_ITEM) {
        const uint32_t x = GetLE32(at), y = GetLE32(at + MAP_BLOCK_ENTRY_AT_Y);
        SQUARESLOTS* slots = GetSquareSlots(x, y);
        // A square that already has an item keeps it, and the entry is passed over.
        if (!slots || slots->item) continue;
        SQUAREITEM* item = new SQUAREITEM(x, y, this);
        slots->item = item;
        AddItem(item);
    }
    // Dropped entries do not count as a failure; 0 comes back only when the block was refused or
    // the squares could not be had.
    return 1;
}
