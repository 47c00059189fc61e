// The patrol figure: a figure that walks round the edge of a rectangle of squares for ever, one
// square per walking cycle, starting along its bottom edge (y1) toward x0 and turning at each
// corner.
#pragma once
#include <cstdint>

#include "board/map_obj.h"
#include "board/map_records.h"

class PATROLFIGURE : public MAPOBJ {
public:
    // The route's layers are not used; it needs x0 < x1 and y0 < y1 to come round.
    PATROLFIGURE(RESPACK* animPack, RESPACK* imageBank, PICTURE* target, const MAPREGION* route);
    ~PATROLFIGURE() override;

    int BuildFrame(uint32_t argument) override;
    int Advance() override; // always 1: the figure lives as long as the board

    // 1 when the four walking animations are there.
    int IsLoaded() const;
    uint32_t GetHeading() const { return m_Heading; }
    const ANIMSEQ* GetCurrent() const { return m_Current; }

private:
    // The heading after arriving on (x, y): the next edge's at a corner, else the same.
    uint32_t HeadingAt(uint32_t x, uint32_t y) const;
    void Step();
    // The walking animation's first part becomes the figure's own, which the board marks.
    void KeepFirstPart();

    ANIMSEQ* m_Anims[4] = {}; // by DIR_UP .. DIR_RIGHT
    ANIMSEQ* m_Current = nullptr;
    uint32_t m_Heading = DIR_LEFT;
    MAPREGION m_Route;
};
