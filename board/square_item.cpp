// Square items: the pickup's animation, placed on its square behind any figure there and started
// at a random moment so that the items on the board do not bob in step.
#include "board/square_item.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "engine/random.h"
#include "engine/resource_globals.h"

namespace {
enum : uint32_t { ITEM_ANIMATION = 274 };
}

SQUAREITEM::SQUAREITEM(uint32_t x, uint32_t y, BOARDMAP* board) : m_Board(board) {
    m_Object = new MAPOBJ(g_ToolsPack, g_Sprite1Pack, ITEM_ANIMATION, g_Backdrop1, ANIM_FLAG_KEEP);
    if (!m_Object->IsActive()) {
        // Without its animation the item lies on its square unseen; listed, the board would
        // delete the empty object under it at the next frame.
        delete m_Object;
        m_Object = nullptr;
        return;
    }
    int32_t ox = 0, oy = 0;
    if (board) board->GetViewOrigin(&ox, &oy);
    m_Object->Place(x, y, 0, ox, oy);
    m_Object->SetDelay(10 + Random(20));
    m_Object->SetDepthBias(-5);
    if (board) board->AddObject(m_Object);
}

SQUAREITEM::~SQUAREITEM() {
    Remove();
}

void SQUAREITEM::Remove() {
    if (!m_Object) return;
    if (m_Board) m_Board->GetDisplayList().Remove(m_Object);
    delete m_Object;
    m_Object = nullptr;
}
