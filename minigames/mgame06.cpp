// The symbol ladder's game: its packs, symbol pictures and lanes, the set-up of its play field
// and clock, the frames of play that step every lane, the prizes, and the drawing of the lanes
// into the top rows of the screen picture.
#include "minigames/mgame06.h"

#include <cstdio>

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/state_machine.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"
#include "players/game_settings.h"

// Runs a game in which every seat plays its own lane and the game only steps the lanes, collects
// their results and pays them out. The lanes are made here, once the packs are open, and all of
// them are handed the same array of symbol pictures, which the game owns. Each play update steps a
// lane and copies its score and bonus into the inherited m_Prize and m_Bonus. When the clock runs
// out PayPoints turns the points into money. Seats that sit out have a null lane, which each loop
// over the lanes allows for.
MGAME06::MGAME06(int32_t fromScenes) : MINIGAME(fromScenes) {
    m_GameSprPack = OpenGamePack(MG06_SPRITE_PACK_NAME, MG06_SPRITE_POOL);
    m_GameDatPack = OpenGamePack(MG06_ANIM_PACK_NAME, MG06_ANIM_POOL);
    for (int i = 0; i < MG06_SYMBOL_PICTURES; ++i)
        m_SymbolPictures[i] = LoadMg06Picture(m_GameSprPack, MG06_PIC_SYMBOLS + i);
    m_Background = nullptr;
    m_GameIndex = MG06_GAME_INDEX;
    m_ClockLength = MG06_CLOCK_LENGTH;
    if (!IsMade()) return;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat]) continue;
        m_Lanes[seat] = new MG06LANE(seat, m_GameSprPack, m_GameDatPack);
        m_Lanes[seat]->SetSymbolPictures(m_SymbolPictures);
    }
}

MGAME06::~MGAME06() {
    FreePicture(m_Background);
    m_Background = nullptr;
    // The lanes go before the symbol pictures, which they were given by SetSymbolPictures and do
    // not own.
    for (MG06LANE*& lane : m_Lanes) {
        delete lane;
        lane = nullptr;
    }
    FreeMiniGamePictures(m_SymbolPictures, MG06_SYMBOL_PICTURES);
}

int MGAME06::Run() {
    // The corner is redrawn in every mode but MG_DRAW_NONE, and before the lanes, so it cannot
    // cover them.
    if (m_DrawMode != MG_DRAW_NONE)
        RedrawFieldCorner(m_Background, MG06_CORNER_Y, MG06_CORNER_WIDTH);
    if ((m_DrawMode & 2) && g_Backdrop1) {
        // The ladders run past the play field: they are clipped to its rows.
        const int16_t saved = g_Backdrop1->clip.height;
        g_Backdrop1->clip.height = (int16_t)MG_PLAY_HEIGHT;
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            if (m_Lanes[seat]) m_Lanes[seat]->Draw(MG06_LANE_X + MG06_LANE_STEP * (int32_t)seat);
        g_Backdrop1->clip.height = saved;
    }
    return MINIGAME::Run();
}

uint32_t MGAME06::OnSetup(STATEMACHINE* machine) {
    return SetUpKeptField(machine, m_GameSprPack, MG06_SPRITE_PACK_NAME, MG06_PIC_FIELD,
                          m_ClockLength);
}

uint32_t MGAME06::OnPlay(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        for (MG06LANE* lane : m_Lanes)
            if (lane) lane->SetState(LANE_READY);
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MG06LANE* lane = m_TakesPart[seat] ? m_Lanes[seat] : nullptr;
        if (!lane) continue;
        lane->Step();
        // Read after Step, so the panel shows the points of this very frame. m_Prize counts points
        // until PayPoints runs.
        m_Prize[seat] = lane->GetScore();
        m_Bonus[seat] = lane->GetBonus();
        if (m_Panels[seat]) m_Panels[seat]->SetScore(m_Prize[seat]);
    }
    // The clock ticks after the lanes have stepped, so the frame in which time runs out still
    // counts.
    m_Clock->Tick();
    if (!m_Clock->IsTimeUp()) return 1;
    PayPoints();
    NextState(machine);
    return 1;
}

void MGAME06::PayPoints() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat] || !m_Lanes[seat]) {
            m_Prize[seat] = 0;
            continue;
        }
        // The prize is scaled in place, so a second call would multiply it again. With an
        // inflation of 2, 12 points pay 12 * 25 * 2 = 600, any fraction being dropped. The bonus
        // is left as the lane gave it.
        m_Prize[seat] =
            (int32_t)((double)m_Prize[seat] * ((double)MG06_PRIZE_RATE * (double)g_Inflation));
        m_Lanes[seat]->SetSoundOff(1);
    }
}

uint32_t MGAME06::OnWindup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_DrawMode = MG_DRAW_NONE;
        return 1;
    }
    // Leaving waits for an update, so entering the state only switches the drawing off.
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    NextState(machine);
    return 1;
}
