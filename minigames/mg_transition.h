// The tile wipe that opens and closes every mini-game: 45 tiles on a staggered grid of 5 x 9
// come one per frame until the screen is covered, and go again in the reverse order.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"

enum : int32_t {
    MGT_UNCOVER = 0, // tiles are taken away
    MGT_COVER = 1,   // tiles are added
};

enum : int {
    MGT_COLUMNS = 5,
    MGT_ROWS = 9,
    MGT_TILES = 45,
    MGT_STEP_X = 158,
    MGT_STEP_Y = 63,
    MGT_ODD_ROW_SHIFT = 59, // odd rows start this far left
    MGT_TOP = -79,          // row 0's top
};

class MGTRANSITION : public ANIMSEQ {
public:
    // A random order pattern and tile choice; the target is where the tiles are drawn.
    MGTRANSITION(PICTURE* target, int32_t mode);
    MGTRANSITION(int32_t mode, int32_t pattern, int32_t tileChoice, PICTURE* target);
    ~MGTRANSITION() override;

    // Draws the shown tiles into the target; 0.
    int BuildFrame(uint32_t flag) override;
    // One tile more (cover) or less (uncover); 1.
    int Advance() override;

    // Starts the mode over: 45 shown for uncovering, 0 for covering.
    void SetMode(int32_t mode);
    void BuildOrder();
    void LoadTile();
    // 1, with the end marker raised, when the step just taken completed the wipe.
    int CheckDone();
    void FreeTile();

    int32_t GetWipeMode() const { return m_WipeMode; }
    int32_t GetPattern() const { return m_Pattern; }
    int32_t GetTileChoice() const { return m_TileChoice; }
    int GetShown() const { return m_Shown; }
    const uint8_t* GetOrder() const { return m_Order; }
    PICTURE* GetTile() const { return m_Tile; }
    // Where tile t (row x 5 + column) lies on the screen.
    static void TilePosition(int t, int32_t* x, int32_t* y);

private:
    int32_t m_WipeMode = MGT_COVER;
    int32_t m_Pattern = 0;
    int32_t m_TileChoice = 0;
    int32_t m_StepCounter = 0;
    int8_t m_Shown = 0;
    uint8_t m_Total = MGT_TILES;
    uint8_t m_Order[MGT_TILES] = {};
    PICTURE* m_Tile = nullptr;
    int m_Stepped = 0; // the last Advance changed the number shown
};
