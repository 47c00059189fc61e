// Mini-game 0, the catching game: a catcher per taking-part seat walks along the ground under
// eight falling coins and bombs for 1350 frames; a coin caught is a point, a bomb stuns, and
// every point pays 22 times the inflation.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "minigames/mg00_catcher.h"
#include "minigames/mg00_item.h"
#include "minigames/minigame.h"

#define MG00_BG_NAME "MGame00.BG"
#define MG00_SPR_NAME "MGame00.SPR"
#define MG00_DAT_NAME "MGame00.DAT"

enum : int32_t {
    MG00_POOL = 98304,
    MG00_CLOCK = 1350,
    MG00_TIME_UP = 5,
};

constexpr double MG00_PRIZE_PER_POINT = 22.0;

class MGAME00 : public MINIGAME {
public:
    // 0 from a board square, 1 from the mini-game scenes.
    explicit MGAME00(int32_t fromScenes);
    ~MGAME00() override;
    int Run() override;
    void SetClockLength(int32_t frames) { m_ClockLength = frames; }

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;

    // The steps of a play frame.
    void StepItems();
    void StepCatchers();
    void ShowPoints();
    void EndPlay();
    void DeleteItems();
    void DeleteCatchers();

    uint8_t m_PlayerCount = 0;
    uint8_t m_TimeUp = 0;
    int32_t m_ClockLength = MG00_CLOCK;
    PICTURE* m_Backdrop = nullptr;
    // The game's own packs, kept and deleted by the frame.
    RESPACK* m_BgPack = nullptr;
    RESPACK* m_DatPack00 = nullptr;
    RESPACK* m_SprPack00 = nullptr;
    MG00CATCHER* m_Catchers[SEAT_COUNT] = {};
    MG00ITEM* m_Items[MG00_ITEMS] = {};
    MG00ITEMPOS m_ItemTable[MG00_ITEMS] = {};
};
