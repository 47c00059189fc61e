// The tile wipe: a step per Advance, the shown prefix of the order drawn by BuildFrame, and the
// end marker raised once in the step that completes the cover or the uncover.
#include "minigames/mg_transition.h"

#include "engine/picture.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "minigames/minigame_pictures.h"
#include "minigames/tile_order.h"

// Both constructors fix the pattern and the tile choice first, because BuildOrder and LoadTile
// read them, and SetMode puts the count at the end the wipe starts from. From then on Advance
// moves m_Shown and BuildFrame just reads it, so drawing a frame twice does not move the wipe.
// Calling SetMode later turns the wipe round without touching the order or the tile picture.
MGTRANSITION::MGTRANSITION(PICTURE* target, int32_t mode) {
    m_Pattern = Random(TILEORDER_PATTERNS);
    m_TileChoice = Random(2);
    m_Target = target;
    SetMode(mode);
    BuildOrder();
    LoadTile();
}

MGTRANSITION::MGTRANSITION(int32_t mode, int32_t pattern, int32_t tileChoice, PICTURE* target) {
    m_Pattern = pattern;
    m_TileChoice = tileChoice;
    m_Target = target;
    m_Shown = 0;
    SetMode(mode);
    BuildOrder();
    LoadTile();
}

MGTRANSITION::~MGTRANSITION() {
    FreeTile();
}

void MGTRANSITION::SetMode(int32_t mode) {
    m_WipeMode = mode;
    m_Total = MGT_TILES;
    m_Shown = mode == MGT_UNCOVER ? MGT_TILES : 0;
}

void MGTRANSITION::BuildOrder() {
    BuildTileOrder(m_Order, MGT_COLUMNS, MGT_ROWS, m_Pattern);
}

void MGTRANSITION::LoadTile() {
    FreeTile();
    RESPACK* pack = OpenMiniGameSprites();
    m_Tile =
        LoadMiniGamePicture(pack, m_TileChoice ? MG_PIC_TILE_ONE : MG_PIC_TILE_ZERO, PIC_COLORKEY);
    delete pack;
}

void MGTRANSITION::FreeTile() {
    FreePicture(m_Tile);
    m_Tile = nullptr;
}

// Tile 7 is row 1, column 2: x is 316 - 59 = 257 and y is 63 - 79 = -16, so edge tiles may start
// off the screen.
void MGTRANSITION::TilePosition(int t, int32_t* x, int32_t* y) {
    const int row = t / MGT_COLUMNS, column = t % MGT_COLUMNS;
    *x = MGT_STEP_X * column - MGT_ODD_ROW_SHIFT * (row % 2);
    *y = MGT_STEP_Y * row + MGT_TOP;
}

int MGTRANSITION::BuildFrame(uint32_t) {
    for (int k = 0; k < m_Shown; ++k) {
        int32_t x, y;
        TilePosition(m_Order[k], &x, &y);
        BlitPictureAt(m_Tile, m_Target, x, y);
    }
    return 0;
}

int MGTRANSITION::Advance() {
    const int before = m_Shown;
    // The counter starts at 0 and is cleared as soon as it reaches 1, so a step is taken on every
    // call.
    if (++m_StepCounter > 0) {
        m_StepCounter = 0;
        if (m_WipeMode == MGT_COVER) {
            if (m_Shown < m_Total) ++m_Shown;
        } else if (m_Shown > 0) {
            --m_Shown;
        }
    }
    // A call made after the wipe is complete leaves the count unchanged, which keeps CheckDone
    // from raising the marker again.
    m_Stepped = m_Shown != before;
    CheckDone();
    return 1;
}

int MGTRANSITION::CheckDone() {
    const int end = m_WipeMode == MGT_COVER ? m_Total : 0;
    if (!m_Stepped || m_Shown != end) return 0;
    m_Marker = ANIM_MARKER_PENDING | ANIM_MARKER_END;
    return 1;
}
