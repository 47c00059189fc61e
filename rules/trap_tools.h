// The structures a player builds on its own bare lot beside it: tool 40's trap catches another
// player who stops beside it, tool 41's launcher lets its owner send a chosen player; either
// carries its victim to site 3's entry. The tool then stands on the lot for good, in the square's
// first object slot and the board's placed-tool list, until the lot is lowered or taken.
#pragma once
#include "rules/tool_obj.h"

struct TOOLRECORD;

class STRUCTURETOOL : public TOOLOBJ {
public:
    explicit STRUCTURETOOL(int32_t id);
    ~STRUCTURETOOL() override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateCountered(STATEMACHINE* machine) override;
    int CanUse(PLAYER* user) override;
    void Load(const TOOLRECORD* record) override;
    // The lot square and the facing the structure was built with.
    void GetLot(int32_t* x, int32_t* y) const;
    uint32_t GetFacing() const { return (uint32_t)m_Value; }

protected:
    // The lot kind and the pictures by the owner's seat s and the facing d.
    virtual uint32_t LotKind() const = 0;
    virtual uint32_t BuildingCode(uint32_t s, uint32_t d) const = 0;
    virtual int32_t SetOffAnimation(uint32_t s, uint32_t d) const = 0;
    // The set-off's phases after its entry; the shared ones are below. Non-zero once the
    // set-off is over.
    virtual uint32_t SetOffStep(STATEMACHINE* machine) = 0;
    // Builds on the lot at the use animation's hit marker.
    void Build();
    void Carry(bool redraw);
    // The caught player's flag set, the flash on its new square, its action reset.
    void Land();
    // The flash's end: the structure's picture stands again and the set-off is over (1).
    uint32_t Finish(STATEMACHINE* machine);
    uint32_t OwnerSeat() const;
    MAPOBJ* m_Show = nullptr;     // the building's use animation on the lot
    MAPOBJ* m_Building = nullptr; // the structure's own animation while it is set off
    MAPOBJ* m_Flash = nullptr;
    MAPOBJ* m_Extra = nullptr;
};

class TOOL40 : public STRUCTURETOOL {
public:
    TOOL40();

protected:
    uint32_t LotKind() const override { return 3; }
    uint32_t BuildingCode(uint32_t s, uint32_t d) const override;
    int32_t SetOffAnimation(uint32_t s, uint32_t d) const override;
    uint32_t SetOffStep(STATEMACHINE* machine) override;
};

class TOOL41 : public STRUCTURETOOL {
public:
    TOOL41();

protected:
    uint32_t LotKind() const override { return 2; }
    uint32_t BuildingCode(uint32_t s, uint32_t d) const override;
    int32_t SetOffAnimation(uint32_t s, uint32_t d) const override;
    uint32_t SetOffStep(STATEMACHINE* machine) override;
};

// Whether a structure's record fits the players already loaded: its lot on the board and its
// user's lot of its kind, a facing of 0..3, a user seat that holds a player. 0 with a diagnostic
// line otherwise; 1 for every other tool.
int CheckStructureRecord(const TOOLRECORD* record);
// The loaded structure stood on its lot again: the square's first object slot and the board's
// placed-tool list. 0 (with a diagnostic) when the slot is taken.
int StandStructure(TOOLOBJ* tool);
