// The tools that put a lasting effect on their user: tool 12's gamble between a good and a bad
// state, tool 20's guard against the fine square, tool 38's pose under which special squares do
// not act and the holder neither buys, builds, pays rent nor shops.
#pragma once
#include "rules/tool_obj.h"

struct TOOLRECORD;

enum : uint32_t {
    TOOL12_GOOD = 8, // the flag-word bit of the good outcome, kept in the record
    TOOL12_BAD_STATUS = 0x18000,
    TOOL12_GOOD_STATUS = 0x24000,
    TOOL12_BAD_TOP = 750, // draws of 0..750 in 1000 give the bad outcome
};

class TOOL12 : public TOOLOBJ {
public:
    TOOL12();
    ~TOOL12() override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    void Load(const TOOLRECORD* record) override;

private:
    bool Stopped() const;
    void Decide();
    MAPOBJ* m_Loop = nullptr;
};

class TOOL20 : public TOOLOBJ {
public:
    TOOL20();
    ~TOOL20() override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateCountered(STATEMACHINE* machine) override;

private:
    MAPOBJ* m_Reaction = nullptr;
    MAPOBJ* m_Guard = nullptr; // the guard's show on the fine square, on the board
};

class TOOL38 : public TOOLOBJ {
public:
    TOOL38();
    ~TOOL38() override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateEnd(STATEMACHINE* machine) override;

private:
    MAPOBJ* m_Ending = nullptr;
};
