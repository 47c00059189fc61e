// The companions: tools whose figure walks behind a player for as long as the tool is held.
// Tool 1 pays its holder's rent for it, tool 23 its rent, fines and events, tool 8 strikes back
// at an owner its holder pays rent to, tool 14 stands in for its holder while the holder is out
// of action, and tool 35 is set on another player whom it follows.
#pragma once
#include <cstdint>

#include "rules/placed_tool.h"

// The companion kinds' ids, for the tool factory.
#define COMPANION_TOOL_IDS(X) X(1) X(8) X(14) X(23) X(35)

enum : uint32_t {
    STAND_IN_COUNTERED = 0x4, // flag-word bit: tool 14's first counter sequence has run
    STAND_IN_LATER_MASK = 0xFFFFF2BEu,
    STAND_IN_LATER_STATUS = 0x200000,
};

class TOOL1 : public PLACEDTOOL {
public:
    TOOL1();
    uint32_t StateCountered(STATEMACHINE* machine) override;
};

class TOOL8 : public PLACEDTOOL {
public:
    TOOL8();
    ~TOOL8() override;
    // Strikes at the owner of the lot beside its holder: that owner gets a tool 42 and is put
    // out of action. A tool that struck (or whose victim has left the game) is spent: it has
    // no use left, so its holder ends it.
    uint32_t StateCountered(STATEMACHINE* machine) override;
    int32_t IsSpent() const { return m_Spent; }

private:
    void Arm();
    void DropBoardAnimation();
    int32_t m_Spent = 0;
    int32_t m_Armed = 0;
    int32_t m_Step = 0;
    PLAYER* m_Victim = nullptr;
    MAPOBJ* m_BoardAnimation = nullptr;
};

class TOOL14 : public PLACEDTOOL {
public:
    TOOL14();
    // The first counter sequence takes the holder's tools, shops, mini-games, aims and events
    // away for good; later ones only flash the fan icon.
    uint32_t StateCountered(STATEMACHINE* machine) override;
    // The companion's square and heading are kept with the record.
    uint8_t* Save() const override;
    void Load(const TOOLRECORD* record) override;
};

class TOOL23 : public PLACEDTOOL {
public:
    TOOL23();
    uint32_t StateCountered(STATEMACHINE* machine) override;
};

class TOOL35 : public PLACEDTOOL {
public:
    TOOL35();
    int CanUse(PLAYER* user) override;
    int CanTarget(PLAYER* player) override;
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;
    // The companion vanishes in its own end animation.
    uint32_t StateEnd(STATEMACHINE* machine) override;

private:
    void DropEndAnimation();
    MAPOBJ* m_EndAnimation = nullptr;
};
