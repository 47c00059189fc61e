// Mini-game 3, alternating presses: for 450 frames every seat alternates its two buttons, each
// alternation counting one, a point per four counts (99 at most), its figure a rung further up
// the ladder every 20; played under the palette of its own field, with the blend tables rebuilt
// for it, both put back afterwards.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "minigames/minigame.h"

class MG03PROGRESS;
class MG03PULSE;
struct PALETTE;

#define MGAME03_FIELD_PACK "MGAME03.BG"
#define MGAME03_SPRITE_PACK "MGAME03.SPR"
#define MGAME03_ANIM_PACK "MGAME03.DAT"

enum : int32_t {
    MGAME03_TIME = 450,
    MGAME03_FIELD_POOL = 0x40000,
    MGAME03_SPRITE_POOL = 0x200000,
    MGAME03_ANIM_POOL = 0x4000,
};

class MGAME03 : public MINIGAME {
public:
    explicit MGAME03(int32_t fromScenes);
    ~MGAME03() override;
    int Run() override;
    void SetTimeLimit(int32_t frames) { m_TimeLimit = frames; }

    int32_t GetPlayStep() const { return m_PlayStep; }
    MG03PROGRESS* GetProgress(uint32_t seat) const {
        return seat < SEAT_COUNT ? m_Progress[seat] : nullptr;
    }
    MG03PULSE* GetPulse(uint32_t seat) const {
        return seat < SEAT_COUNT ? m_Pulses[seat] : nullptr;
    }
    const NODELIST& Objects() const { return m_Objects; }

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;

private:
    // The field's `palette` (freed; null when the field did not decode) made the screen's, the
    // blend tables rebuilt for it; what was in force before is kept.
    void ApplyFieldPalette(uint8_t* palette);
    // The palette kept at set-up made the screen's again (once).
    void RestorePalette();
    void MakeSeatSprites();
    void DropSeatSprites();
    // One frame of counting: the pulses, the scores, the presses.
    void PlayStep();
    void WritePrizes();

    PICTURE* m_Field = nullptr;
    int32_t m_PlayStep = 0;
    int32_t m_TimeLimit = MGAME03_TIME;
    uint8_t* m_SavedTables = nullptr;
    PALETTE* m_SavedPalette = nullptr;
    int m_PaletteInForce = 0; // the field's palette is the screen's
    // The game's own packs, kept and deleted by the frame.
    RESPACK* m_FieldPack = nullptr;
    RESPACK* m_AnimPack = nullptr;
    RESPACK* m_PicturePack = nullptr;
    MG03PROGRESS* m_Progress[SEAT_COUNT] = {};
    MG03PULSE* m_Pulses[SEAT_COUNT] = {};
};
