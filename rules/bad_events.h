// The bad event kinds 14..34: what each one sets up when it is made, the data it keeps, when it
// may reach a player and what it does; kinds 14..24 last, kinds 25..34 act at once.
#pragma once
#include <cstdint>

#include "rules/event_kinds.h"

class EVENT14 : public BADEVENTKIND {
public:
    EVENT14() : BADEVENTKIND(14) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT15 : public BADEVENTKIND {
public:
    EVENT15() : BADEVENTKIND(15) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT16 : public BADEVENTKIND {
public:
    EVENT16() : BADEVENTKIND(16) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT17 : public BADEVENTKIND {
public:
    EVENT17() : BADEVENTKIND(17) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT18 : public BADEVENTKIND {
public:
    EVENT18() : BADEVENTKIND(18) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT19 : public BADEVENTKIND {
public:
    EVENT19() : BADEVENTKIND(19) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT20 : public BADEVENTKIND {
public:
    EVENT20() : BADEVENTKIND(20) {}
    int Apply(PLAYER* drawer) override;
};

// Puts the holder out of action while it lasts.
class EVENT21 : public BADEVENTKIND {
public:
    EVENT21() : BADEVENTKIND(21) {}
    int Apply(PLAYER* drawer) override;
    int DayPassed() override;
};

// Shrinks the holder while it lasts.
class EVENT22 : public BADEVENTKIND {
public:
    EVENT22() : BADEVENTKIND(22) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
    int DayPassed() override;
};

class EVENT23 : public BADEVENTKIND {
public:
    EVENT23() : BADEVENTKIND(23) {}
    int Apply(PLAYER* drawer) override;
};

class EVENT24 : public BADEVENTKIND {
public:
    EVENT24() : BADEVENTKIND(24) {}
    int Apply(PLAYER* drawer) override;
};

// Takes 500 at the current inflation from the drawer or from everyone, named in the text.
class EVENT25 : public BADEVENTKIND {
public:
    EVENT25();
    int Apply(PLAYER* drawer) override;
};

// Takes a tool from the drawer or from everyone.
class EVENT26 : public BADEVENTKIND {
public:
    EVENT26() : BADEVENTKIND(26) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
};

// Flattens a group of built lots; its visit map lives only while the event is applied.
class EVENT27 : public BADEVENTKIND {
public:
    EVENT27() : BADEVENTKIND(27) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
    ~EVENT27() override;

protected:
    uint8_t* m_VisitMap = nullptr;
};

// Cuts the bank interest by 20 to 39 percent of the rate at the moment it is made.
class EVENT28 : public BADEVENTKIND {
public:
    EVENT28();
    int Apply(PLAYER* drawer) override;
    float GetCut() const { return m_Cut; }

protected:
    float m_Cut;
};

// Taxes the buildings of kind 3; the text names the tax of one at the current inflation.
class EVENT29 : public BADEVENTKIND {
public:
    EVENT29();
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;

protected:
    // The tax of one player, whose share sets the price a tool-34 holder is paid.
    static void Tax(EVENTOBJ* event, PLAYER* player);
};

// Sends figures to site 3.
class EVENT30 : public BADEVENTKIND {
public:
    EVENT30() : BADEVENTKIND(30) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
};

// Closes the bank for ten days.
enum : uint32_t { BANK_CLOSED_DAYS = 10 };
class EVENT31 : public BADEVENTKIND {
public:
    EVENT31() : BADEVENTKIND(31) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
};

// Taxes every player's property.
class EVENT32 : public BADEVENTKIND {
public:
    EVENT32() : BADEVENTKIND(32) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;

protected:
    static void Tax(EVENTOBJ* event, PLAYER* player);
};

// Sends the game back to its oldest autosave, whose slot the reach test finds (-1: none).
class EVENT33 : public BADEVENTKIND {
public:
    EVENT33() : BADEVENTKIND(33) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
    int32_t GetSlot() const { return m_Slot; }

protected:
    int32_t m_Slot = -1;
};

// Shares all cash out evenly.
class EVENT34 : public BADEVENTKIND {
public:
    EVENT34() : BADEVENTKIND(34) {}
    int CanApply(PLAYER* player) override;
    int Apply(PLAYER* drawer) override;
};
