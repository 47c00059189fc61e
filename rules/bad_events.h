// The bad event kinds 14..34: what each one sets up when it is made and the data it keeps.
//
// Stand-in: the kinds' own reach tests, effects, reactions and countdowns are still to come;
// until then every kind reaches a player as the base test says and its Apply does nothing (0).
#pragma once
#include <cstdint>

#include "rules/event_kinds.h"

class EVENT14 : public BADEVENTKIND {
public:
    EVENT14() : BADEVENTKIND(14) {}
};

class EVENT15 : public BADEVENTKIND {
public:
    EVENT15() : BADEVENTKIND(15) {}
};

class EVENT16 : public BADEVENTKIND {
public:
    EVENT16() : BADEVENTKIND(16) {}
};

class EVENT17 : public BADEVENTKIND {
public:
    EVENT17() : BADEVENTKIND(17) {}
};

class EVENT18 : public BADEVENTKIND {
public:
    EVENT18() : BADEVENTKIND(18) {}
};

class EVENT19 : public BADEVENTKIND {
public:
    EVENT19() : BADEVENTKIND(19) {}
};

class EVENT20 : public BADEVENTKIND {
public:
    EVENT20() : BADEVENTKIND(20) {}
};

// Puts the holder out of action while it lasts.
class EVENT21 : public BADEVENTKIND {
public:
    EVENT21() : BADEVENTKIND(21) {}
};

// Shrinks the holder while it lasts.
class EVENT22 : public BADEVENTKIND {
public:
    EVENT22() : BADEVENTKIND(22) {}
};

class EVENT23 : public BADEVENTKIND {
public:
    EVENT23() : BADEVENTKIND(23) {}
};

class EVENT24 : public BADEVENTKIND {
public:
    EVENT24() : BADEVENTKIND(24) {}
};

// Takes 500 at the current inflation from the drawer or from everyone, named in the text.
class EVENT25 : public BADEVENTKIND {
public:
    EVENT25();
};

// Takes a tool from the drawer or from everyone.
class EVENT26 : public BADEVENTKIND {
public:
    EVENT26() : BADEVENTKIND(26) {}
};

// Flattens a group of built lots; its visit map lives only while the event is applied.
class EVENT27 : public BADEVENTKIND {
public:
    EVENT27() : BADEVENTKIND(27) {}
    ~EVENT27() override;

protected:
    uint8_t* m_VisitMap = nullptr;
};

// Cuts the bank interest by 20 to 39 percent of the rate at the moment it is made.
class EVENT28 : public BADEVENTKIND {
public:
    EVENT28();
    float GetCut() const { return m_Cut; }

protected:
    float m_Cut;
};

// Taxes the buildings of kind 3; the text names the tax of one at the current inflation.
class EVENT29 : public BADEVENTKIND {
public:
    EVENT29();
};

// Sends figures to site 3.
class EVENT30 : public BADEVENTKIND {
public:
    EVENT30() : BADEVENTKIND(30) {}
};

// Closes the bank for ten days.
class EVENT31 : public BADEVENTKIND {
public:
    EVENT31() : BADEVENTKIND(31) {}
};

// Taxes every player's property.
class EVENT32 : public BADEVENTKIND {
public:
    EVENT32() : BADEVENTKIND(32) {}
};

// Sends the game back to its oldest autosave, whose slot the reach test finds (-1: none).
class EVENT33 : public BADEVENTKIND {
public:
    EVENT33() : BADEVENTKIND(33) {}

protected:
    int32_t m_Slot = -1;
};

// Shares all cash out evenly.
class EVENT34 : public BADEVENTKIND {
public:
    EVENT34() : BADEVENTKIND(34) {}
};
