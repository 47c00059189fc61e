// A square item: a pickup lying on a road square, its animation standing on the square.
#pragma once
#include <cstdint>

#include "engine/node_list.h"

class BOARDMAP;
class MAPOBJ;

class SQUAREITEM : public NODEOBJ {
public:
    SQUAREITEM(uint32_t x, uint32_t y, BOARDMAP* board);
    ~SQUAREITEM() override;
    // Takes the item's animation off the board and deletes it.
    void Remove();
    MAPOBJ* GetObject() const { return m_Object; }

private:
    MAPOBJ* m_Object = nullptr;
    BOARDMAP* m_Board;
};
