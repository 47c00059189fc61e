// The seven character classes: each fixes its id, profile, frame ids, portrait, starting money,
// marks, die and tools, two of them give tools on the first day of each month, every one greets
// on its first turn and one rests on its weekday.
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
    // The greeting, then the weekday action on the character's weekday, else the base root.
    uint32_t HumanRoot(STATEMACHINE* machine) override;
    uint32_t ComputerRoot(STATEMACHINE* machine) override;

private:
    void GiveStartingTools();
    // The opening line's frame; true when it took the place of the base root's.
    bool Greet(STATEMACHINE* machine, int human);
    bool RestsToday() const;
    uint32_t WeekdayAction(STATEMACHINE* machine, int human);
    void PlayRest(int human);
    void WaitRestCycles();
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
