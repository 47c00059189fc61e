// The one game board (g_Map): the isometric grid loaded from a map pack and its element pack,
// the terrain painted from it, the display list of the figures standing on it with the frame
// step that advances and draws them, and the view with its scrolling and regions.
#pragma once
#include <cstdint>

#include "board/map_records.h"
#include "engine/blit/picture_record.h"
#include "engine/node_list.h"

class CONTROLLER;
struct BOARDSQUARES;
class RESPACK;
class MAPOBJ;
class SQUAREITEM;
class TOOLOBJ;
struct PACKFILE;

// Whether a square may be chosen: non-zero to accept it.
typedef int (*SQUAREACCEPT)(int32_t x, int32_t y, uintptr_t user);

class BOARDMAP {
public:
    // Builds the board from an open map pack (the caller closes it). A pack that cannot be
    // read leaves a board without a grid, which draws nothing; a diagnostic line says why.
    explicit BOARDMAP(PACKFILE* mapPack);
    // 1 when the constructor would build a board with a grid from the pack: every check of the
    // files runs (with its diagnostic line), but no picture is decoded and nothing is made.
    static int CanBuild(PACKFILE* mapPack);
    // The square table of the board the pack would build (its lot, open, item and follower
    // squares, board/board_squares.h), read by the same checks as CanBuild; 0 when it builds
    // none.
    static int ReadSquares(PACKFILE* mapPack, BOARDSQUARES* out);
    // The board of a combined pack's member: tiles in its member 0, buildings in 1, palette in
    // 5 and grid in 4, overlays from "sysblk.dat"; no header, shops or cell animations.
    BOARDMAP(PACKFILE* pack, int member);
    ~BOARDMAP();
    BOARDMAP(const BOARDMAP&) = delete;
    BOARDMAP& operator=(const BOARDMAP&) = delete;

    int ApplyPalette();
    // The map's 768-byte palette (6-bit values), or null when the board could not be read.
    const uint8_t* GetPalette() const { return m_Palette; }

    // Grid, cells and tables.
    int GetSize(uint32_t* width, uint32_t* height) const;
    uint32_t GetLayerCount() const { return m_Grid ? m_Grid->layerCount : 0; }
    MAPCELL* GetCell(uint32_t x, uint32_t y, uint32_t layer) const;
    // The cell of that layer as stored, without following its top-layer byte.
    MAPCELL* GetLayerCell(uint32_t x, uint32_t y, uint32_t layer) const;
    LOTSTATE* GetLot(uint32_t x, uint32_t y) const;
    SQUARESLOTS* GetSquareSlots(uint32_t x, uint32_t y) const;
    const SHOPRECORD* FindShop(uint32_t x, uint32_t y) const;
    // The top cell when figures may stand on it (walkway, not blocked); null otherwise.
    MAPCELL* GetOpenSquare(uint32_t x, uint32_t y, uint32_t layer) const;
    // Whether the square is one that items are scattered on: a plain open square strictly
    // inside the play area, in neither site area; whether one takes an item now also asks that
    // nothing stands on it.
    bool IsItemSquare(uint32_t x, uint32_t y) const;
    int32_t GetLandPrice(uint32_t x, uint32_t y) const;
    // The layer-0 cell's building code when its kind is odd, else -1.
    int32_t GetSquareCode(uint32_t x, uint32_t y) const;
    void SetOverlay(uint32_t x, uint32_t y, uint32_t layer, uint32_t overlay);
    void ClearOverlays();
    void* GetFirstOccupant(uint32_t x, uint32_t y) const;
    // The ways on (bit 1 << DIR) for a figure on (x, y) heading h; never the way back.
    uint32_t GetExits(uint32_t h, uint32_t x, uint32_t y) const;
    uint32_t PickDirection(uint32_t x, uint32_t y) const;
    int FindAdjacentLot(uint32_t x, uint32_t y, uint32_t* outX, uint32_t* outY, int any) const;
    // Visit maps: a byte per square, row first in the arguments.
    uint8_t* NewVisitMap() const;
    void MarkVisited(uint8_t* map, uint32_t y, uint32_t x) const;
    int IsUnvisited(const uint8_t* map, uint32_t y, uint32_t x) const;
    uint32_t GetShopCount() const { return m_ShopCount; }
    const MAPHEADER& GetHeader() const { return m_Header; }
    OBJLIST& GetBuildingList() { return m_Buildings; }
    NODELIST& GetDisplayList() { return m_Display; }
    PICTURE* GetTerrain() const { return m_Terrain; }
    uint32_t GetTileCount() const { return m_TileCount; }
    uint32_t GetBuildingCount() const { return m_BuildingCount; }
    uint32_t GetOverlayCount() const { return m_OverlayCount; }

    // The display list and the frame step.
    int AddObject(MAPOBJ* object);
    int RemoveObject(MAPOBJ* object);
    void SortObjects();
    static int CompareDepth(NODEOBJ* a, NODEOBJ* b, void* context);
    int Update(int force);
    int RedrawTerrain(int present);
    void DrawTerrain(uint32_t firstLayer, uint32_t endLayer);
    void Refresh(int full);
    void DrawObjects();
    void AdvanceObjects();
    void DrawObject(MAPOBJ* object);
    void AdvanceObject(MAPOBJ* object);
    void RedrawBuildingsInFront(PICTURE* target, const BLITRECT* part, uint32_t x, uint32_t y);
    void DrawPictureOnSquare(PICTURE* picture, uint32_t x, uint32_t y, uint32_t layer);
    int AdoptObject(NODEOBJ* object);
    void AddBusy(int32_t n) { m_Busy += n; }
    int32_t GetBusy() const { return m_Busy; }
    void SetEnabled(uint32_t on) { m_Enabled = on; }

    // Changes during a game. A building code of -1 removes the square's building.
    int SetBuilding(uint32_t code, uint32_t x, uint32_t y);
    void AddPlacedTool(TOOLOBJ* tool);
    void RemovePlacedTool(TOOLOBJ* tool);
    int HasPlacedTool(const TOOLOBJ* tool) const;
    // A use off every tool standing on the board; the used-up ones end and are deleted.
    void ExpirePlacedTools();
    void AddItem(SQUAREITEM* item);
    // One new item, or the header's count of them, on random plain road squares.
    void ScatterItems(int one);
    void RemoveItem(uint32_t x, uint32_t y);
    // The board's save block (board/map_save_block.h): a new block of the tools standing on the
    // board and the square items (MemAlloc; the caller frees it), and the restore of a checked
    // block on a board just built from the same map (1).
    uint8_t* SaveState() const;
    int LoadState(const uint8_t* block, uint32_t size);
    // A new picture of the play area, four pixels a square; the caller frees it.
    PICTURE* BuildOverviewPicture(int withPlayers);

    // The square chooser: flags 1 begins, 2 ends, 0 runs a frame; 1 when a square was confirmed
    // (into x, y) or, after the end, when the cursor has closed.
    int ChooseSquare(CONTROLLER* controller, int32_t* x, int32_t* y, uint32_t flags,
                     SQUAREACCEPT accept, uintptr_t user);
    // The square and the highest walkway layer under a screen point; 0 when none is walkway.
    int PickSquareAt(int32_t* x, int32_t* y, int32_t* layer, int32_t px, int32_t py) const;
    // For tests: the chooser's cursor point, its square offsets and its cursor object.
    static void GetChooserState(int32_t* cx, int32_t* cy, int32_t* fx, int32_t* fy);
    static MAPOBJ* GetChooserCursor();
    // A new game's chooser: a cursor and g_Map's markers that an earlier game left on the
    // screen are taken down.
    static void ResetChooser();

    // The view.
    int SetViewOrigin(int32_t x, int32_t y);
    void GetViewOrigin(int32_t* x, int32_t* y) const;
    void GetPixelScroll(int32_t* dx, int32_t* dy) const;
    void ScrollPixels(int32_t* dx, int32_t* dy);
    int ScrollUp();
    int ScrollDown();
    int ScrollLeft();
    int ScrollRight();
    void SetActiveRegion(uint32_t index);
    int GetRegion(uint32_t index, MAPREGION* out) const;
    int GetStartPoint(uint32_t player, MAPPOINT* out) const;
    int GetStartFacing(uint32_t player, uint32_t* facing) const;
    int GetSitePoint(uint32_t site, MAPPOINT* out) const;
    int GetSiteExitPoint(uint32_t site, MAPPOINT* out) const;
    void SwapTerrain();
    void RepositionObject(MAPOBJ* object);

private:
    struct LOADER;
    struct CHECKONLY {};
    explicit BOARDMAP(CHECKONLY); // a board without pictures, for CanBuild and ReadSquares
    void Clear();
    void ClearLists();
    void Build(PACKFILE* mapPack, bool checkOnly);
    int CheckHeaderSquares(LOADER* loader);
    int LoadHeader(LOADER* loader);
    int LoadShops(LOADER* loader);
    int LoadElementPictures(LOADER* loader);
    int LoadPalette(LOADER* loader, PACKFILE* pack, int member);
    int LoadGrid(LOADER* loader, PACKFILE* pack, int member);
    void MakeTables();
    void ScanCells();
    void AddBuildingRecord(uint32_t x, uint32_t y, uint32_t layer, uint32_t code);
    void MakeCellObject(uint32_t x, uint32_t y, uint32_t layer, const MAPCELL& cell);
    void CreateAmbientFigures();
    void FreeGrid();
    void FreeLists();
    void DeleteListed(OBJLIST* list);
    // The top-left corner of a square's drawing cell in the terrain.
    void CellCorner(uint32_t x, uint32_t y, uint32_t layer, int32_t* cx, int32_t* cy) const;
    void PaintCell(uint32_t x, uint32_t y, uint32_t layer, const BLITRECT& tileSize);
    void PaintBuilding(PICTURE* target, uint32_t code, int32_t cx, int32_t cy);
    int ScrollBy(int32_t shiftX, int32_t shiftY, const PICCLIP& band, int32_t originDX,
                 int32_t originDY);
    void ShiftTerrain(int32_t sx, int32_t sy);
    void RepositionAll();
    bool IsOpenAt(int32_t x, int32_t y) const;
    void ClearOccupant(const void* object);
    PICTURE* ChooserMarker(int refused) const;
    void PlaceChooserMarkers(SQUAREACCEPT accept, uintptr_t user);
    int BeginChoosing(CONTROLLER* controller, SQUAREACCEPT accept, uintptr_t user);
    int EndChoosing(CONTROLLER* controller);
    int StepChooserAnimation();
    void MovePointer(CONTROLLER* controller);
    int MovePad(uint32_t directions);
    void UpdateChooserSquare(SQUAREACCEPT accept, uintptr_t user);
    int ChooserButtons(uint32_t directions, uint32_t buttons, uint32_t newButtons, int32_t* x,
                       int32_t* y, SQUAREACCEPT accept, uintptr_t user);
    // An item square that holds no item and no occupant, where a scattered item can go now.
    bool IsFreeForItem(uint32_t x, uint32_t y) const;
    uint8_t OverviewColour(uint32_t x, uint32_t y) const;
    int32_t ClosedRun(uint32_t x, uint32_t y, uint32_t d) const;

    RESPACK* m_AnimPack = nullptr;
    RESPACK* m_ImageBank = nullptr;
    PICTURE** m_Tiles = nullptr;
    PICTURE** m_Overlays = nullptr;
    uint32_t m_OverlayCount = 0;
    PICTURE** m_BuildingPictures = nullptr;
    uint32_t m_TileCount = 0; // also kept in the grid header
    PICTURE* m_Terrain = nullptr;
    PICTURE* m_Spare = nullptr;
    GRIDHEADER* m_Grid = nullptr;
    NODELIST m_Display;
    OBJLIST m_CellObjects; // OBJNODEs of the cell animations the loader made
    OBJLIST m_Owned;       // OBJNODEs of the adopted objects
    OBJLIST m_Buildings;   // BUILDINGRECs
    uint32_t m_BuildingCount = 0;
    PICCLIP m_SavedClip = {};
    uint8_t* m_Palette = nullptr;
    int32_t m_Busy = 0;
    int32_t m_ScrollX = 0, m_ScrollY = 0;
    MAPHEADER m_Header = {};
    OBJLIST m_PlacedTools; // OBJNODEs of the tools standing on the board
    OBJLIST m_Items;       // OBJNODEs of the square items
    LOTSTATE* m_Lots = nullptr;
    SQUARESLOTS* m_Slots = nullptr;
    uint32_t m_RegionIndex = 0;
    MAPREGION m_Region = {};
    int32_t m_S0 = 0, m_S1 = 0, m_D0 = 0, m_D1 = 0;
    uint32_t m_Enabled = 1;
    uint32_t m_ShopCount = 0;
    SHOPRECORD* m_Shops = nullptr;
};

extern BOARDMAP* g_Map;
