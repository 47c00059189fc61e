// The good event kinds 0..13: what each one sets up when it is made, the data it keeps, when it
// may reach a player and what it does to the players, the board and the economy.
#pragma once
#include <cstdint>

#include "rules/event_kinds.h"

// Gives a tool of a drawn id 0..41, named in its description.
class EVENT0 : public EVENTKIND {
public:
    EVENT0();
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
    int32_t GetToolId() const { return m_ToolId; }

protected:
    int32_t m_ToolId;
};

class EVENT1 : public EVENTKIND {
public:
    EVENT1() : EVENTKIND(1) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
};

class EVENT2 : public EVENTKIND {
public:
    EVENT2() : EVENTKIND(2) {}
    int Apply(PLAYER* drawer) override;
};

// A free lot: its square is chosen by the reach test.
class EVENT3 : public EVENTKIND {
public:
    EVENT3() : EVENTKIND(3) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;

protected:
    uint32_t m_X = 0, m_Y = 0;
};

// A free upgrade of an owned lot, chosen by the reach test.
class EVENT4 : public EVENTKIND {
public:
    EVENT4() : EVENTKIND(4) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;

protected:
    uint32_t m_X = 0, m_Y = 0;
};

class EVENT5 : public EVENTKIND {
public:
    EVENT5() : EVENTKIND(5) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT6 : public EVENTKIND {
public:
    EVENT6() : EVENTKIND(6) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT7 : public EVENTKIND {
public:
    EVENT7() : EVENTKIND(7) {}
    int Apply(PLAYER* drawer) override;
};

// Cash for the drawer or for everyone: 1000 at the current inflation, named in the text.
class EVENT8 : public EVENTKIND {
public:
    EVENT8();
    int Apply(PLAYER* drawer) override;
};

// A rise of the bank interest by a drawn step of 0.01 .. 0.10.
class EVENT9 : public EVENTKIND {
public:
    EVENT9();
    int Apply(PLAYER* drawer) override;
    float GetStep() const { return m_Step; }

protected:
    float m_Step;
};

class EVENT10 : public EVENTKIND {
public:
    EVENT10() : EVENTKIND(10) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
};

class EVENT11 : public EVENTKIND {
public:
    EVENT11() : EVENTKIND(11) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
};

// Income per built lot; the reach test counts them.
class EVENT12 : public EVENTKIND {
public:
    EVENT12() : EVENTKIND(12) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;

protected:
    uint32_t m_LotCount = 0;
};

// The tool shop's sale: cheaper tools for ten days.
enum : uint32_t { SALE_DISCOUNT_DAYS = 10 };
class EVENT13 : public EVENTKIND {
public:
    EVENT13() : EVENTKIND(13) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
};
