// The seven character classes: each fixes its id, profile, frame ids, portrait, starting money,
// marks, die and tools, and two of them give tools on the first day of each month.
#pragma once
#include <cstdint>

#include "players/player.h"

// What every character class does at construction, by character id.
class CHARACTERPLAYER : public PLAYER {
public:
    CHARACTERPLAYER(uint32_t character, uint32_t controlType, uint32_t seat);
    uint32_t GetCharacterId() const override { return m_Character; }
    void LoadProfile() override;
    void MonthlyGift() override;

private:
    void GiveStartingTools();
    uint32_t m_Character;
};

class PLAYER_PELMUTTO : public CHARACTERPLAYER {
public:
    PLAYER_PELMUTTO(uint32_t controlType, uint32_t seat) : CHARACTERPLAYER(0, controlType, seat) {}
    void BeginTurn() override { PLAYER::BeginTurn(); }
};

#define PLAYER_CHARACTER_CLASS(name, id)                                                           \
    class name : public CHARACTERPLAYER {                                                          \
    public:                                                                                        \
        name(uint32_t controlType, uint32_t seat) : CHARACTERPLAYER(id, controlType, seat) {}      \
    };
PLAYER_CHARACTER_CLASS(PLAYER_KELVAR, 1)
PLAYER_CHARACTER_CLASS(PLAYER_PIRALI, 2)
PLAYER_CHARACTER_CLASS(PLAYER_MARVELA, 3)
PLAYER_CHARACTER_CLASS(PLAYER_TOBIK, 4)
PLAYER_CHARACTER_CLASS(PLAYER_BROM, 5)
PLAYER_CHARACTER_CLASS(PLAYER_YELLOWPELMUTTO, 6)
#undef PLAYER_CHARACTER_CLASS
