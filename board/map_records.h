// The board's records: grid, layer and cell records of the map file, the map header with its
// points and regions, tool-shop price records, and the per-square lot and slot tables; with the
// board directions, cell kinds and square kinds.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "engine/node_list.h"

class PLAYER;
class MAPOBJ;
class SQUAREITEM;

enum : uint32_t {
    DIR_UP = 0,    // y - 1
    DIR_DOWN = 1,  // y + 1
    DIR_LEFT = 2,  // x - 1
    DIR_RIGHT = 3, // x + 1
    DIR_NONE = 4,
};

// The square behind a figure facing each direction, one step against its facing: {dx, dy}.
inline constexpr int32_t kSquareBehind[DIR_NONE][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

enum : int32_t {
    MAP_TILE_W = 80, // a square's diamond
    MAP_TILE_H = 40,
    MAP_CELL_H = 60, // the drawing cell around it
    MAP_LAYER_LIFT = 20,
};

enum : uint8_t {
    CELL_KIND_MASK = 0x07,
    CELL_KIND_FLAT_BUILDING = 5, // painted into the terrain, never over figures
    CELL_KIND_ANIMATED = 6,      // the loader stands a map object on the square
    CELL_KIND_BUILDING = 7,      // painted, and again over figures behind it
    CELL_OVERLAY_SHIFT = 3,
    CELL_OVERLAY_MASK = 0x38,
    CELL_OVERLAY_NONE = 7,
    CELL_NO_OVERLAY = CELL_OVERLAY_NONE << CELL_OVERLAY_SHIFT, // the flags' bits of no overlay
    CELL_BLOCKED = 0x40,
    CELL_WALKWAY = 0x80,
};

enum : uint8_t {
    SQUARE_PLAIN = 0,
    SQUARE_PLAIN_NODROP = 1,
    SQUARE_MINIGAME = 4,
    SQUARE_TOOLSHOP = 5,
    SQUARE_BANK = 6,
    SQUARE_ROLL_AGAIN = 7,
    SQUARE_WARP_RANDOM = 8,
    SQUARE_WARP_SITE3 = 9,
    SQUARE_BONUS = 10,
    SQUARE_FINE = 11,
    SQUARE_FINE_JACKPOT = 12,
    SQUARE_RENT_JACKPOT = 13,
    SQUARE_EVENT = 14,
    SQUARE_ANIMATION = 15,
};

// Sizes of the records as the files hold them.
enum : uint32_t {
    GRIDHEADER_FILE_SIZE = 64,
    LAYERHEADER_FILE_SIZE = 16,
    MAPCELL_FILE_SIZE = 16,
    MAPHEADER_FILE_SIZE = 280,
    SHOPRECORD_FILE_SIZE = 348,
    MAP_PALETTE_SIZE = 768,
    MAP_OBJECT_REMOVED = 0xFFFF, // object code of a cell whose building was taken away
};

// The map pack's members: the grid, a preview picture (member 1), the map header and the
// tool-shop records.
enum : uint32_t {
    MAP_MEMBER_GRID = 0,
    MAP_MEMBER_HEADER = 2,
    MAP_MEMBER_SHOPS = 3,
};

// The map file's layout, the one its reader, the data builder's writer and the sample map
// checker all follow: where each field of a record stands, in little-endian words but for the
// cell's bytes and halves.
enum : uint32_t {
    GRIDHEADER_AT_WIDTH = 4,
    GRIDHEADER_AT_HEIGHT = 8,
    GRIDHEADER_AT_VIEW_X = 28,
    GRIDHEADER_AT_VIEW_Y = 32,
    GRIDHEADER_AT_LAYERS = 52,

    MAPCELL_AT_TOP_LAYER = 0, // a byte
    MAPCELL_AT_OBJECT = 2,    // a half
    MAPCELL_AT_FLAGS = 4,     // a byte
    MAPCELL_AT_TILE = 6,      // a half
    MAPCELL_AT_PRICE = 8,
    MAPCELL_AT_SQUARE_KIND = 12, // a byte

    MAP_POINT_SIZE = 12,                  // x, y, layer
    MAP_REGION_SIZE = 2 * MAP_POINT_SIZE, // its corners x0, y0, layer0 and x1, y1, layer1
    MAP_REGION_COUNT = 4,
    MAP_MOVER_WORDS = 3, // each moving figure's words after its switch

    MAPHEADER_AT_ELEMENT_SET = 0,
    MAPHEADER_AT_START = 4,                                                       // a point a seat
    MAPHEADER_AT_START_FACING = MAPHEADER_AT_START + MAP_POINT_SIZE * SEAT_COUNT, // a word a seat
    MAPHEADER_AT_SITE3 = MAPHEADER_AT_START_FACING + 4 * SEAT_COUNT,
    MAPHEADER_AT_SITE1_ENTRY = MAPHEADER_AT_SITE3 + MAP_POINT_SIZE,
    MAPHEADER_AT_SITE1_EXIT = MAPHEADER_AT_SITE1_ENTRY + MAP_POINT_SIZE,
    MAPHEADER_AT_REGIONS = MAPHEADER_AT_SITE1_EXIT + MAP_POINT_SIZE,
    MAPHEADER_AT_RUNNER =
        MAPHEADER_AT_REGIONS + MAP_REGION_SIZE * MAP_REGION_COUNT, // switch, words
    MAPHEADER_AT_MOVER = MAPHEADER_AT_RUNNER + 4 + 4 * MAP_MOVER_WORDS,
    MAPHEADER_AT_PATROL = MAPHEADER_AT_MOVER + 4 + 4 * MAP_MOVER_WORDS, // switch, region
    MAPHEADER_AT_SHUTTLE = MAPHEADER_AT_PATROL + 4 + MAP_REGION_SIZE,
    MAPHEADER_AT_ITEM_COUNT = MAPHEADER_AT_SHUTTLE + 4 + 4 * MAP_MOVER_WORDS,

    SHOPRECORD_AT_X = 0,
    SHOPRECORD_AT_Y = 4,
    SHOPRECORD_AT_RESERVED = 8,
    SHOPRECORD_AT_BUY = 12, // a word a carried tool kind
    SHOPRECORD_AT_SELL = SHOPRECORD_AT_BUY + 4 * CARRIED_TOOL_KINDS,
};
static_assert(MAPHEADER_AT_ITEM_COUNT + 4 == MAPHEADER_FILE_SIZE);
static_assert(SHOPRECORD_AT_SELL + 4 * CARRIED_TOOL_KINDS == SHOPRECORD_FILE_SIZE);

struct MAPCELL {
    uint8_t topLayer; // in a layer-0 cell: the layer whose cell describes the square
    uint8_t reserved1;
    uint16_t objectCode; // building picture (kinds 5, 7) or cell animation (kind 6)
    uint8_t flags;       // cell kind, overlay index, blocked, walkway
    uint8_t reserved5;
    uint16_t tile;
    int32_t landPrice; // 0 for squares that are no lot
    uint8_t squareKind;
    uint8_t reserved13[3];
};

struct LAYERHEADER {
    uint32_t reserved0;
    MAPCELL* cells;
    uint32_t reserved2;
    LAYERHEADER* next;
};

// The grid as the board holds it: the file's header with the in-memory links in place of its
// reserved words.
struct GRIDHEADER {
    uint32_t width, height;
    LAYERHEADER* firstLayer;
    LAYERHEADER** layerTable;
    int32_t viewX, viewY; // the view origin, live while the board is shown
    uint32_t tileCount;
    uint32_t layerCount;
};

struct MAPPOINT {
    uint32_t x, y, layer; // the site-3 point's third word is a facing
};

struct MAPREGION {
    uint32_t x0, y0, layer0, x1, y1, layer1; // inclusive; the layers are not used
};

struct MAPHEADER {
    uint32_t elementSet;
    MAPPOINT start[SEAT_COUNT];
    uint32_t startFacing[SEAT_COUNT];
    MAPPOINT site3, site1Entry, site1Exit;
    MAPREGION regions[MAP_REGION_COUNT]; // 0 play area, 1 site 1, 2 unused, 3 site 3
    uint32_t runnerOn, runner[MAP_MOVER_WORDS];
    uint32_t moverOn, mover[MAP_MOVER_WORDS];
    uint32_t patrolOn;
    MAPREGION patrol;
    uint32_t shuttleOn, shuttle[MAP_MOVER_WORDS];
    uint32_t itemCount;
};

struct SHOPRECORD {
    uint32_t x, y;
    uint32_t reserved;
    uint32_t buy[CARRIED_TOOL_KINDS];  // 0: not sold here
    uint32_t sell[CARRIED_TOOL_KINDS]; // what the shop pays
};

struct LOTSTATE {
    PLAYER* owner;        // null while the lot is free
    uint32_t level;       // 0..4
    uint32_t development; // 0 nothing, 1 the owner's building, 2 and 3 a tool's structure
    MAPOBJ* squareObject; // the cell animation of a bank or animation square
};

struct SQUARESLOTS {
    PLAYER* players[SEAT_COUNT];
    void* occupants[8];
    SQUAREITEM* item;
};

struct BUILDINGREC : NODELINK {
    uint32_t x, y, layer;
    uint32_t code;
};

// Reads the records from their file bytes (exactly their file sizes), field by field.
void ReadMapHeader(const uint8_t* bytes, MAPHEADER* out);
void ReadShopRecord(const uint8_t* bytes, SHOPRECORD* out);
void ReadMapCell(const uint8_t* bytes, MAPCELL* out);
// The grid header's width, height, view origin and layer count; the links stay null.
void ReadGridHeader(const uint8_t* bytes, GRIDHEADER* out);
