// Test fixture for the tools that act on lots and figures: the turn fixture's packs over a board
// with every building picture a game uses, one road along row 8 with lots beside it, and a
// three-row block of road at x 12..15 where a player has no lot beside it, a lone road square
// at (LONE, LONE) with no way on, site 1 over x 0..1 and site 3 at x 11 of the road (its entry
// (11, 8) facing left); lots owned on demand.
#pragma once
#include "board/board_map.h"
#include "players/building_codes.h"
#include "rules/tool_shows.h"
#include "tests/players/turn_fixture.h"

class LotToolTest : public TurnTest {
protected:
public:
    enum : uint32_t { ROAD_Y = 8, BLOCK_X = 12, LONE = 2, SITE3_X = 11, BUILDING_PICTURES = 286 };

protected:
    void SetUp() override {
        TurnTest::SetUp();
        MAPWGRID grid = PlainGrid(16, 16);
        for (uint32_t x = 0; x < 16; ++x)
            grid.At(x, ROAD_Y, 0).flags = CELL_WALKWAY;
        for (uint32_t x = BLOCK_X; x < 16; ++x)
            for (uint32_t y : {ROAD_Y - 1, ROAD_Y + 1})
                grid.At(x, y, 0).flags = CELL_WALKWAY;
        grid.At(LONE, LONE, 0).flags = CELL_WALKWAY;
        MAPWHEADER header = PlainHeader(16, 16);
        header.regions[1] = {0, ROAD_Y, 0, 1, ROAD_Y, 0};
        header.regions[3] = {SITE3_X, ROAD_Y, 0, SITE3_X, ROAD_Y, 0};
        header.site3 = {SITE3_X, ROAD_Y, Site3Word()};
        MAPWELEMENTS elements = FixtureElements();
        while (elements.buildings.size() < BUILDING_PICTURES)
            elements.buildings.push_back(
                BuildImageEntry(FilledImage(80, 40, (uint8_t)(150 + elements.buildings.size() % 6)),
                                IMAGE_ENTRY_RLE));
        // The fixture's own map, from its folder; the sample set's data again after it.
        PlatSetDirs(dir_.c_str(), (dir_ + "/home").c_str());
        Load(grid, header, {}, elements);
        PlatSetDirs(PELMUTTO_BUILD_DIR "/data", (dir_ + "/home").c_str());
        g_Map = board;
    }
    // The third word of site 3's entry: the facing a carried figure takes there.
    virtual uint32_t Site3Word() const { return DIR_LEFT; }
    // The lot made the player's, of that kind and level, its picture drawn as a game draws it.
    OWNEDLOT* Own(PLAYER* p, uint32_t x, uint32_t y, uint32_t kind, uint32_t level) {
        LOTSTATE* lot = board->GetLot(x, y);
        *lot = {p, level, kind, lot->squareObject};
        OWNEDLOT* owned = p->AddOwnedLot(x, y, kind, level, board->PickDirection(x, y));
        PaintLot(x, y, owned->facing);
        return owned;
    }
    // The building picture code standing on the square, -1 for none.
    int32_t Code(uint32_t x, uint32_t y) const {
        const MAPCELL* cell = board->GetLayerCell(x, y, 0);
        if (!cell || (cell->flags & 7) != CELL_KIND_BUILDING) return -1;
        return cell->objectCode == MAP_OBJECT_REMOVED ? -1 : (int32_t)cell->objectCode;
    }
    int32_t OwnerCode(const PLAYER* p, uint32_t kind, uint32_t level, uint32_t facing) const {
        return (int32_t)BuildingPictureCode(p->GetIndex(), p->GetCharacterId(), kind, level,
                                            facing);
    }
    // The use started and stepped to its end, as the turn runs it; false when it did not end.
    bool Use(TOOLOBJ* tool, PLAYER* user) {
        tool->SetUser(user);
        tool->Start(TOOL_MODE_USE);
        return StepToEnd(tool, 3000) > 0;
    }
};
