// Building the board from its map pack and element pack, freeing it, and the accessors of its
// grid, header and per-square tables.
#include "board/board_map.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>

#include "board/board_squares.h"
#include "board/map_obj.h"
#include "engine/memory.h"
#include "engine/pack_file.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "platform/little_endian.h"

// Turns a map pack and the element pack it names into a playable board, and takes it down again.
// Build runs the loaders in a fixed order, header and shops first, then pictures, palette and
// grid, and afterwards makes the per-square tables and scans the cells for buildings and
// animations. m_Grid doubles as the success flag: a refused map leaves it null, and the accessors
// then answer null or 0. The same path runs in a check-only mode that CanBuild and ReadSquares use
// on a temporary board.
BOARDMAP* g_Map = nullptr;

namespace {
// Member numbers inside an element pack. The constructor that takes a member number reads sets
// with a different layout and shares only the tile and palette numbers.
enum : uint32_t {
    ELEMENT_TILES = 0,
    ELEMENT_OVERLAYS = 1,
    ELEMENT_BUILDINGS = 2,
    ELEMENT_IMAGES = 3,
    ELEMENT_ANIMS = 4,
    ELEMENT_PALETTE = 5,
    // A side longer than this is no board of this game; it also keeps every projected
    // position and depth key inside 32 bits.
    MAP_MAX_SIDE = 4096,
};

// How far off the grid the first view's top corner may lie: a view spans fewer squares than
// this either way, so one further out would show nothing of the board.
enum : int32_t { MAP_VIEW_REACH = 32 };

// Reads exactly n bytes of a member from its start; 0 when the member is missing or shorter.
int ReadMember(PACKFILE* pack, int member, void* out, uint32_t n, uint32_t* size = nullptr) {
    PACKSTREAM* s = PackStreamOpen(member, pack);
    if (!s) return 0;
    // Filled before the read, so a short member still reports its size; a missing one leaves it
    // untouched.
    if (size) *size = PackStreamSize(s);
    uint32_t got = PackStreamRead(s, out, n);
    PackStreamClose(s);
    return got == n;
}

// A member's bytes from `offset` on, into a new MemAlloc block of n bytes; null when short.
uint8_t* ReadMemberBlock(PACKFILE* pack, int member, uint32_t offset, uint64_t n) {
    PACKSTREAM* s = PackStreamOpen(member, pack);
    if (!s) return nullptr;
    uint8_t* block = nullptr;
    // The sum is 64-bit and cannot wrap. Testing it before allocating keeps a false count from
    // asking for a huge block, and it also means n fits the 32-bit read below.
    if ((uint64_t)offset + n <= PackStreamSize(s)) {
        // An empty range still gets a one-byte block, so null means failure and not "nothing to
        // read". The caller releases the block with MemFree.
        block = (uint8_t*)MemAlloc(n ? (size_t)n : 1);
        PackStreamSeek(s, (int32_t)offset, 0);
        if (block && PackStreamRead(s, block, (uint32_t)n) != n) {
            MemFree(block);
            block = nullptr;
        }
    }
    PackStreamClose(s);
    return block;
}

// Every picture of a pack member, each marked with `kind`; the array has `*count` entries,
// null for entries that could not be loaded.
PICTURE** LoadMemberPictures(PACKFILE* pack, int member, uint32_t pool, uint16_t kind,
                             uint32_t* count) {
    *count = 0;
    RESPACK bank;
    PACKFILE* sub = pack ? PackOpenMember(pack, member) : nullptr;
    // The count is still 0 here, so callers may treat the null array as an empty one.
    if (!sub || !bank.Attach(sub, pool, 0)) return nullptr;
    uint32_t n = bank.GetCount();
    PICTURE** pictures = (PICTURE**)MemAlloc(sizeof(PICTURE*) * (n ? n : 1));
    if (!pictures) return nullptr;
    // Entries start out null, which is what a picture that fails to load leaves for the drawing
    // code to test.
    memset(pictures, 0, sizeof(PICTURE*) * (n ? n : 1));
    for (uint32_t i = 0; i < n; ++i) {
        pictures[i] = LoadPackPicture(&bank, i);
        if (pictures[i]) pictures[i]->kind = kind;
    }
    *count = n;
    return pictures;
}

void FreePictures(PICTURE** pictures, uint32_t count) {
    for (uint32_t i = 0; pictures && i < count; ++i)
        FreePicture(pictures[i]);
    MemFree(pictures);
}

// Returns a bank even when the member is missing; it is then simply not attached. The board owns
// it and deletes it in its destructor.
RESPACK* AttachMember(PACKFILE* pack, int member, uint32_t pool) {
    RESPACK* bank = new RESPACK();
    PACKFILE* sub = pack ? PackOpenMember(pack, member) : nullptr;
    if (sub) bank->Attach(sub, pool, 0);
    return bank;
}

// Building records in ascending key x * 10000 + layer * 100 + y; equal keys keep their order.
uint32_t BuildingKey(const BUILDINGREC* r) {
    // Column 3, layer 1, row 7 gives 30000 + 100 + 7 = 30107.
    return r->y + r->layer * 100 + r->x * 10000;
}

int CompareBuildings(NODELINK* existing, NODELINK* item, void*) {
    return BuildingKey((BUILDINGREC*)existing) > BuildingKey((BUILDINGREC*)item) ? 1 : -1;
}
} // namespace

// What the loader needs for its diagnostics and its early stops.
struct BOARDMAP::LOADER {
    // Both packs are null for a board built from a member of another pack; LoadPalette uses that
    // to choose which file name to report.
    PACKFILE* map;
    PACKFILE* elements;
    char elementName[32];
    bool checkOnly; // every check runs, but no picture, animation or figure is made

    // Names the file and the fault on the standard error stream; the board keeps no grid.
    int Fail(const char* file, const char* fault) {
        fprintf(stderr, "%s: %s\n", file ? file : "map", fault);
        // The 0 lets a loader report and fail in one return statement. Dropping a grid that
        // already exists is left to the loader.
        return 0;
    }
};

void BOARDMAP::Clear() {
    m_Terrain = CreatePicture(640, 480, 0);
    m_Spare = CreatePicture(640, 480, 0);
    ClearLists();
}

// Needed by check-only boards as well, because the destructor walks these lists whatever was
// loaded.
void BOARDMAP::ClearLists() {
    m_Display.Init();
    m_CellObjects.Init();
    m_Owned.Init();
    m_Buildings.Init();
    m_PlacedTools.Init();
    m_Items.Init();
    m_Busy = 0;
    m_ScrollX = m_ScrollY = 0;
    m_Enabled = 1;
}

// A failed build still yields an object. GetSize returning 0 tells that it has no grid.
BOARDMAP::BOARDMAP(PACKFILE* mapPack) {
    Clear();
    Build(mapPack, false);
}

BOARDMAP::BOARDMAP(CHECKONLY) {
    ClearLists();
}

// The probe frees all it loaded on return. It never makes the per-square tables, so a shortage of
// memory for those is not foreseen here.
int BOARDMAP::CanBuild(PACKFILE* mapPack) {
    BOARDMAP probe(CHECKONLY{});
    probe.Build(mapPack, true);
    return probe.m_Grid != nullptr;
}

int BOARDMAP::ReadSquares(PACKFILE* mapPack, BOARDSQUARES* out) {
    BOARDMAP probe(CHECKONLY{});
    probe.Build(mapPack, true);
    // Called after a failed build as well, with a probe that has no grid.
    return GetBoardSquares(probe, out);
}

// The grid is the last thing loaded, so each earlier stop leaves m_Grid null without any clean-up.
// CheckHeaderSquares, which needs the grid, frees it again when it refuses the map.
void BOARDMAP::Build(PACKFILE* mapPack, bool checkOnly) {
    LOADER loader = {mapPack, nullptr, {}, checkOnly};
    if (!mapPack) {
        loader.Fail(nullptr, "the map file cannot be opened");
        return;
    }
    // The grid, header and shop members are read as plain streams.
    if (PackIsCompressed(mapPack)) {
        loader.Fail(mapPack->name, "the map file is stored compressed");
        return;
    }
    // The element pack is not open yet, so a plain return is enough. From its opening on, failures
    // travel through ok to reach the PackClose below.
    if (!LoadHeader(&loader) || !LoadShops(&loader)) return;
    // The remainder keeps the number to four digits: set 12 gives mapElem0012.dat and set 12345
    // gives mapElem2345.dat.
    snprintf(loader.elementName, sizeof loader.elementName, "mapElem%04u.dat",
             m_Header.elementSet % 10000);
    loader.elements = PackOpen(loader.elementName);
    int ok = loader.elements ? 1 : loader.Fail(loader.elementName, "the element file is missing");
    if (ok && PackIsCompressed(loader.elements))
        ok = loader.Fail(loader.elementName, "the element file is stored compressed");
    ok = ok && LoadElementPictures(&loader);
    if (ok) {
        if (!checkOnly) {
            // Both banks must exist before ScanCells, which makes the cell animations from them.
            m_ImageBank = AttachMember(loader.elements, ELEMENT_IMAGES, 102400);
            m_AnimPack = AttachMember(loader.elements, ELEMENT_ANIMS, 20480);
        }
        ok = LoadPalette(&loader, loader.elements, ELEMENT_PALETTE) &&
             LoadGrid(&loader, mapPack, MAP_MEMBER_GRID) && CheckHeaderSquares(&loader);
    }
    if (ok && !checkOnly) {
        // Must precede ScanCells, because MakeCellObject writes into m_Lots. If the tables cannot
        // be made the grid is dropped, and the scan then does nothing.
        MakeTables();
        ScanCells();
    }
    m_Busy = 0;
    PackClose(loader.elements); // on every stop, early or not
    if (ok && !checkOnly) CreateAmbientFigures();
}

// Builds a board from one member that is itself a pack: tiles in 0, buildings in 1, grid in 4,
// palette in 5. There is no header, no shop table and no cell scan, so building cells get no
// records and animated cells no figures.
BOARDMAP::BOARDMAP(PACKFILE* pack, int member) {
    Clear();
    LOADER loader = {nullptr, nullptr, {}, false};
    PACKFILE* set = pack ? PackOpenMember(pack, member) : nullptr;
    if (!set) {
        loader.Fail(pack ? pack->name : nullptr, "the board member cannot be opened");
        return;
    }
    // Loaded before the grid, because LoadGrid copies m_TileCount into the grid header.
    m_Tiles = LoadMemberPictures(set, 0, 20480, PIC_RLE, &m_TileCount);
    PACKFILE* overlays = PackOpen("sysblk.dat");
    RESPACK overlayBank;
    if (overlays && overlayBank.Attach(overlays, 10240, 0)) {
        m_OverlayCount = overlayBank.GetCount();
        m_Overlays = (PICTURE**)MemAlloc(sizeof(PICTURE*) * (m_OverlayCount ? m_OverlayCount : 1));
        for (uint32_t i = 0; m_Overlays && i < m_OverlayCount; ++i) {
            m_Overlays[i] = LoadPackPicture(&overlayBank, i);
            if (m_Overlays[i]) m_Overlays[i]->kind = PIC_COLORKEY;
        }
        // The count has to match the missing array, since PaintCell tests only the count before it
        // indexes the overlays.
        if (!m_Overlays) m_OverlayCount = 0;
    }
    m_BuildingPictures = LoadMemberPictures(set, 1, 20480, PIC_RLE, &m_BuildingCount);
    // A missing palette also keeps the grid from loading, so the board then counts as not built.
    if (LoadPalette(&loader, set, ELEMENT_PALETTE) && LoadGrid(&loader, set, 4)) MakeTables();
    PackClose(set);
}

// The header is read as raw bytes and converted by ReadMapHeader, so the file's layout need not
// match the structure in memory.
int BOARDMAP::LoadHeader(LOADER* loader) {
    uint8_t bytes[MAPHEADER_FILE_SIZE];
    if (!ReadMember(loader->map, MAP_MEMBER_HEADER, bytes, sizeof bytes))
        return loader->Fail(loader->map->name, "the map header is missing or short");
    ReadMapHeader(bytes, &m_Header);
    SetActiveRegion(0);
    return 1;
}

int BOARDMAP::LoadShops(LOADER* loader) {
    uint8_t countBytes[4];
    uint32_t size = 0;
    if (!ReadMember(loader->map, MAP_MEMBER_SHOPS, countBytes, 4, &size))
        return loader->Fail(loader->map->name, "the shop records are missing");
    uint32_t count = GetLE32(countBytes);
    // Widened to 64 bits so that a huge count from the file cannot wrap round to a small size.
    uint64_t bytes = (uint64_t)count * SHOPRECORD_FILE_SIZE;
    // The count itself was read in full, so size is at least 4 and the subtraction cannot go below
    // zero.
    if (bytes > size - 4)
        return loader->Fail(loader->map->name, "the shop count is larger than its member");
    uint8_t* block = ReadMemberBlock(loader->map, MAP_MEMBER_SHOPS, 4, bytes);
    // Room for one record even when there are none, so that null means only a failed allocation.
    m_Shops = (SHOPRECORD*)MemAlloc(sizeof(SHOPRECORD) * (count ? count : 1));
    if (!block || !m_Shops) {
        MemFree(block);
        return loader->Fail(loader->map->name, "the shop records cannot be read");
    }
    for (uint32_t i = 0; i < count; ++i)
        ReadShopRecord(block + (size_t)i * SHOPRECORD_FILE_SIZE, &m_Shops[i]);
    MemFree(block);
    // Set last: until the records are filled in, FindShop sees an empty table.
    m_ShopCount = count;
    return 1;
}

// Only missing overlays refuse the map. Tiles or buildings that cannot be loaded leave a null
// array with count 0, and the drawing code passes over them.
int BOARDMAP::LoadElementPictures(LOADER* loader) {
    if (!loader->checkOnly)
        m_Tiles = LoadMemberPictures(loader->elements, ELEMENT_TILES, 20480, PIC_RLE, &m_TileCount);
    // Opened just to learn whether the member exists, then closed; LoadMemberPictures opens it
    // again. A check-only run thus applies the same test without making a picture.
    PACKFILE* overlays = PackOpenMember(loader->elements, ELEMENT_OVERLAYS);
    // Without overlays the loading stops after the tiles.
    if (!overlays) return loader->Fail(loader->elementName, "the overlay pictures are missing");
    PackClose(overlays);
    if (loader->checkOnly) return 1;
    m_Overlays = LoadMemberPictures(loader->elements, ELEMENT_OVERLAYS, 10240, PIC_COLORKEY,
                                    &m_OverlayCount);
    m_BuildingPictures =
        LoadMemberPictures(loader->elements, ELEMENT_BUILDINGS, 20480, PIC_RLE, &m_BuildingCount);
    return 1;
}

int BOARDMAP::LoadPalette(LOADER* loader, PACKFILE* pack, int member) {
    m_Palette = (uint8_t*)MemAlloc(MAP_PALETTE_SIZE);
    if (m_Palette && ReadMember(pack, member, m_Palette, MAP_PALETTE_SIZE)) return 1;
    MemFree(m_Palette);
    // Cleared because the destructor frees m_Palette again and ApplyPalette takes a non-null
    // pointer as a complete palette.
    m_Palette = nullptr;
    return loader->Fail(loader->elements ? loader->elementName : pack->name,
                        "the palette is missing or short");
}

int BOARDMAP::LoadGrid(LOADER* loader, PACKFILE* pack, int member) {
    const char* file = pack->name;
    uint8_t head[GRIDHEADER_FILE_SIZE];
    uint32_t size = 0;
    if (!ReadMember(pack, member, head, sizeof head, &size))
        return loader->Fail(file, "the grid is missing or short");
    GRIDHEADER h;
    ReadGridHeader(head, &h);
    // Zero sizes are refused along with large ones, so later code can count on at least one cell
    // and one layer.
    if (!h.width || !h.height || !h.layerCount || h.width > MAP_MAX_SIDE ||
        h.height > MAP_MAX_SIDE || h.layerCount > 255)
        return loader->Fail(file, "the grid's size is out of range");
    // 64-bit because the largest grid has 4096 x 4096 = 16777216 cells per layer; 255 such layers
    // at a few bytes per cell exceed 32 bits.
    uint64_t cells = (uint64_t)h.width * h.height;
    uint64_t layerBytes = LAYERHEADER_FILE_SIZE + cells * MAPCELL_FILE_SIZE;
    // Only a member that is too short is refused; bytes beyond the last layer are ignored.
    if (GRIDHEADER_FILE_SIZE + layerBytes * h.layerCount > size)
        return loader->Fail(file, "the grid is shorter than its size");
    uint8_t* block = ReadMemberBlock(pack, member, GRIDHEADER_FILE_SIZE, layerBytes * h.layerCount);
    m_Grid = (GRIDHEADER*)MemAlloc(sizeof(GRIDHEADER));
    if (!block || !m_Grid) {
        MemFree(block);
        FreeGrid();
        return loader->Fail(file, "the grid cannot be read");
    }
    *m_Grid = h;
    // The file's own tile count is replaced by the number of pictures loaded, which is 0 in a
    // check-only run.
    m_Grid->tileCount = m_TileCount;
    m_Grid->layerTable = (LAYERHEADER**)MemAlloc(sizeof(LAYERHEADER*) * h.layerCount);
    int ok = m_Grid->layerTable != nullptr;
    // Null entries let FreeGrid pass over layers that were not reached when the loop stops early.
    if (ok) memset(m_Grid->layerTable, 0, sizeof(LAYERHEADER*) * h.layerCount);
    LAYERHEADER* previous = nullptr;
    for (uint32_t l = 0; ok && l < h.layerCount; ++l) {
        LAYERHEADER* layer = (LAYERHEADER*)MemAlloc(sizeof(LAYERHEADER));
        MAPCELL* cellArray = (MAPCELL*)MemAlloc(sizeof(MAPCELL) * (size_t)cells);
        if (!layer || !cellArray) {
            // This layer is not in the table yet, so FreeGrid would not find it and it has to be
            // released here.
            MemFree(layer);
            MemFree(cellArray);
            ok = 0;
            break;
        }
        // Leaves next null, which ends the chain at the last layer.
        memset(layer, 0, sizeof *layer);
        layer->cells = cellArray;
        // Skips the layer's own header in the file; nothing from it is taken over.
        const uint8_t* at = block + l * layerBytes + LAYERHEADER_FILE_SIZE;
        for (uint64_t i = 0; i < cells; ++i) {
            ReadMapCell(at + i * MAPCELL_FILE_SIZE, &cellArray[i]);
            // Overlays are set at run time: whatever the file says, none shows at first.
            cellArray[i].flags |= CELL_NO_OVERLAY;
            // GetCell follows topLayer to another layer, so each value must be below the layer
            // count: with 3 layers, 0 to 2. The loop runs on after a bad cell so that the layer
            // still enters the table and FreeGrid can release it.
            if (cellArray[i].topLayer >= h.layerCount) ok = 0;
        }
        m_Grid->layerTable[l] = layer;
        if (previous)
            previous->next = layer;
        else
            m_Grid->firstLayer = layer;
        // Layers are reachable in two ways, by index through layerTable and in order through
        // firstLayer and next.
        previous = layer;
    }
    MemFree(block);
    if (!ok) {
        FreeGrid();
        return loader->Fail(file, "a cell names a layer the grid does not have");
    }
    return 1;
}

// The squares of the map header and the grid that the game stands figures on or draws from
// must lie where the grid can show them; a map that names others is refused.
int BOARDMAP::CheckHeaderSquares(LOADER* loader) {
    const int32_t w = (int32_t)m_Grid->width, h = (int32_t)m_Grid->height;
    char fault[96] = "";
    // Stops at the first bad seat, so one fault is reported even when several squares are wrong.
    for (uint32_t seat = 0; seat < SEAT_COUNT && !fault[0]; ++seat) {
        const MAPPOINT& p = m_Header.start[seat];
        if (p.x >= m_Grid->width || p.y >= m_Grid->height)
            snprintf(fault, sizeof fault, "the start square of seat %u (%u, %u) is off the grid",
                     seat, p.x, p.y);
    }
    // The origin may lie off the grid by up to 32 squares on each side, both ends included: for a
    // width of 100, from -32 to 132.
    const int32_t ox = m_Grid->viewX, oy = m_Grid->viewY;
    if (!fault[0] && (ox < -MAP_VIEW_REACH || ox > w + MAP_VIEW_REACH || oy < -MAP_VIEW_REACH ||
                      oy > h + MAP_VIEW_REACH))
        snprintf(fault, sizeof fault, "the view origin (%d, %d) is too far off the grid", ox, oy);
    if (!fault[0]) return 1;
    // Dropping the grid is what makes the refusal visible to CanBuild and to the accessors.
    FreeGrid();
    return loader->Fail(loader->map->name, fault);
}

// One entry per square, shared by all layers and stored row by row like the cells. Zeroed memory
// stands for no owner, no occupants and no item.
void BOARDMAP::MakeTables() {
    size_t cells = (size_t)m_Grid->width * m_Grid->height;
    m_Lots = (LOTSTATE*)MemAlloc(sizeof(LOTSTATE) * cells);
    m_Slots = (SQUARESLOTS*)MemAlloc(sizeof(SQUARESLOTS) * cells);
    if (!m_Lots || !m_Slots) {
        MemFree(m_Lots);
        MemFree(m_Slots);
        // Cleared as well as freed, because the destructor frees both pointers again.
        m_Lots = nullptr;
        m_Slots = nullptr;
        FreeGrid(); // a board without its tables cannot be played: it has no grid
        return;
    }
    memset(m_Lots, 0, sizeof(LOTSTATE) * cells);
    memset(m_Slots, 0, sizeof(SQUARESLOTS) * cells);
}

// The loops run by column, then layer, then row, the same order of weight as in BuildingKey. Flat
// buildings get no record here; PaintCell draws them straight from the cell.
void BOARDMAP::ScanCells() {
    if (!m_Grid) return;
    for (uint32_t x = 0; x < m_Grid->width; ++x)
        for (uint32_t l = 0; l < m_Grid->layerCount; ++l)
            for (uint32_t y = 0; y < m_Grid->height; ++y) {
                const MAPCELL& c = *GetLayerCell(x, y, l);
                uint32_t kind = c.flags & CELL_KIND_MASK;
                if (kind == CELL_KIND_BUILDING) {
                    if (c.objectCode < m_BuildingCount)
                        AddBuildingRecord(x, y, l, c.objectCode);
                    else
                        printf("Error in draw building at%d %d %d with code %d\n", x, y, l,
                               c.objectCode);
                } else if (kind == CELL_KIND_ANIMATED) {
                    MakeCellObject(x, y, l, c);
                }
            }
}

void BOARDMAP::AddBuildingRecord(uint32_t x, uint32_t y, uint32_t layer, uint32_t code) {
    BUILDINGREC* r = (BUILDINGREC*)MemAlloc(sizeof(BUILDINGREC));
    if (!r) return;
    // The record lives in MemAlloc memory, so its constructor is run by hand and it must be
    // released with MemFree, never with delete.
    new (r) BUILDINGREC();
    r->x = x;
    r->y = y;
    r->layer = layer;
    r->code = code;
    m_Buildings.InsertSorted(r, CompareBuildings, nullptr);
}

void BOARDMAP::MakeCellObject(uint32_t x, uint32_t y, uint32_t layer, const MAPCELL& c) {
    MAPOBJ* object = new MAPOBJ(m_AnimPack, m_ImageBank, c.objectCode, g_Backdrop1, ANIM_FLAG_KEEP);
    if (!object->IsActive()) {
        // An animation the element file does not have stands nothing on the square.
        fprintf(stderr, "Cell animation %u at %u %u %u is missing\n", c.objectCode, x, y, layer);
        // It has not entered any list yet, so deleting it is all the clean-up needed.
        delete object;
        return;
    }
    // The square is set before AddObject, which sorts the object into the display list by its
    // depth key.
    object->Place(x, y, layer, 0, 0);
    AddObject(object);
    if (c.squareKind == SQUARE_BANK || c.squareKind == SQUARE_ANIMATION) {
        // The vault and the animated squares wait on their last frame until a player comes.
        object->ResetFrame(1);
        object->SetMode(ANIM_MODE_HOLD);
        // A second pointer to the object, not an owner. AdvanceObject clears it when the animation
        // ends and the object is deleted.
        m_Lots[(size_t)y * m_Grid->width + x].squareObject = object;
    }
    // This list owns the object; the display list only orders it for drawing.
    m_CellObjects.Append(new OBJNODE(object));
}

// Copes with a partly built grid: a missing table or a missing layer is passed over. The lot and
// slot tables are not freed here.
void BOARDMAP::FreeGrid() {
    if (!m_Grid) return;
    for (uint32_t l = 0; m_Grid->layerTable && l < m_Grid->layerCount; ++l) {
        if (!m_Grid->layerTable[l]) continue;
        MemFree(m_Grid->layerTable[l]->cells);
        MemFree(m_Grid->layerTable[l]);
    }
    MemFree(m_Grid->layerTable);
    MemFree(m_Grid);
    m_Grid = nullptr;
}

BOARDMAP::~BOARDMAP() {
    FreePicture(m_Terrain);
    FreePicture(m_Spare);
    FreePictures(m_Tiles, m_TileCount);
    FreePictures(m_Overlays, m_OverlayCount);
    FreePictures(m_BuildingPictures, m_BuildingCount);
    // The pointers inside these two tables are borrowed. Figures, tools and items are deleted
    // through the lists in FreeLists.
    MemFree(m_Lots);
    MemFree(m_Slots);
    FreeGrid();
    delete m_AnimPack;
    delete m_ImageBank;
    MemFree(m_Palette);
    FreeLists();
    MemFree(m_Shops);
}

// Deletes every object a list of nodes holds, taking each out of the display list first.
void BOARDMAP::DeleteListed(OBJLIST* list) {
    // The first node is fetched afresh each round because the previous one is gone. An object may
    // be in only one of the lists passed here, or it would be deleted twice.
    while (OBJNODE* node = (OBJNODE*)list->First()) {
        list->Remove(node);
        NODEOBJ* object = (NODEOBJ*)node->item;
        // Must happen before the delete, as the display list links the objects themselves and
        // would keep a dangling link.
        m_Display.Remove(object);
        delete object;
        delete node;
    }
}

void BOARDMAP::FreeLists() {
    DeleteListed(&m_Owned);
    while (BUILDINGREC* r = (BUILDINGREC*)m_Buildings.First()) {
        m_Buildings.Remove(r);
        MemFree(r);
    }
    DeleteListed(&m_CellObjects);
    // Placed tools and square items are deleted with the board (their virtual destructors).
    DeleteListed(&m_PlacedTools);
    DeleteListed(&m_Items);
}

// Returns 1 even when the board has no palette and nothing was set.
int BOARDMAP::ApplyPalette() {
    if (m_Palette) PalSetPalette((const PALETTE*)m_Palette);
    return 1;
}

// When it returns 0 the two outputs are left as they were.
int BOARDMAP::GetSize(uint32_t* width, uint32_t* height) const {
    if (!m_Grid) return 0;
    *width = m_Grid->width;
    *height = m_Grid->height;
    return 1;
}

MAPCELL* BOARDMAP::GetLayerCell(uint32_t x, uint32_t y, uint32_t layer) const {
    // The coordinates are unsigned, so a caller's -1 arrives as 4294967295 and fails the same test
    // as a square past the far edge.
    if (!m_Grid || x >= m_Grid->width || y >= m_Grid->height || layer >= m_Grid->layerCount)
        return nullptr;
    // Cells lie row by row: on a grid 20 wide, (3, 2) is entry 2 * 20 + 3 = 43.
    return &m_Grid->layerTable[layer]->cells[(size_t)y * m_Grid->width + x];
}

MAPCELL* BOARDMAP::GetCell(uint32_t x, uint32_t y, uint32_t layer) const {
    MAPCELL* named = GetLayerCell(x, y, layer);
    // Two lookups: the cell on the asked layer names the layer to use, and the cell there is
    // returned. LoadGrid has checked that number, so null means the square or the asked layer is
    // off the grid.
    return named ? GetLayerCell(x, y, named->topLayer) : nullptr;
}

LOTSTATE* BOARDMAP::GetLot(uint32_t x, uint32_t y) const {
    // Both are tested because a check-only board has a grid but no tables.
    if (!m_Grid || !m_Lots || x >= m_Grid->width || y >= m_Grid->height) return nullptr;
    return &m_Lots[(size_t)y * m_Grid->width + x];
}

SQUARESLOTS* BOARDMAP::GetSquareSlots(uint32_t x, uint32_t y) const {
    if (!m_Grid || !m_Slots || x >= m_Grid->width || y >= m_Grid->height) return nullptr;
    return &m_Slots[(size_t)y * m_Grid->width + x];
}

// A plain search from the start, so the first of two records for one square wins; null when the
// square has no shop.
const SHOPRECORD* BOARDMAP::FindShop(uint32_t x, uint32_t y) const {
    for (uint32_t i = 0; i < m_ShopCount; ++i)
        if (m_Shops[i].x == x && m_Shops[i].y == y) return &m_Shops[i];
    return nullptr;
}
