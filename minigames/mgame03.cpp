// Mini-game 3's states: the field and its palette at set-up, the counting of alternating
// presses in play, the prizes at its end, and the palette and blend tables put back.
#include "minigames/mgame03.h"

#include <cstring>

#include "engine/blend_tables.h"
#include "engine/blit_table_hooks.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "minigames/mg03_sprite.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"
#include "players/game_settings.h"

namespace {
// Set-up saves the palette and blend tables in force and replaces them with the field's, then
// makes two sprites per seat taking part. In play, an accepted button steps the seat's progress
// sprite, whose count gives the score and the unscaled prize, and the last play step turns the
// prizes into money. The palette goes back at the wind-up, while the blend tables stay changed
// until the destructor, so both saved copies must live that long.
enum : int32_t { PRIZE_RATE = 7 };

} // namespace

MGAME03::MGAME03(int32_t fromScenes) : MINIGAME(fromScenes) {
    m_GameIndex = 3;
    m_Background = nullptr;
    m_FieldPack = OpenGamePack(MGAME03_FIELD_PACK, MGAME03_FIELD_POOL);
    m_PicturePack = OpenGamePack(MGAME03_SPRITE_PACK, MGAME03_SPRITE_POOL);
    m_AnimPack = OpenGamePack(MGAME03_ANIM_PACK, MGAME03_ANIM_POOL);
}

MGAME03::~MGAME03() {
    // A game closed before its wind-up still has its sprites in the list and its palette on the
    // screen.
    DropSeatSprites();
    // Does nothing when the wind-up has already put the palette back.
    RestorePalette();
    // A saved copy exists only if the tables were rebuilt. It must be copied back and handed to
    // the blitter before it is freed below.
    if (m_SavedTables && g_BlendTables) {
        memcpy(g_BlendTables, m_SavedTables, BLEND_TABLES_SIZE);
        HandTablesToBlitter();
    }
    MemFree(m_SavedTables);
    MemFree(m_SavedPalette);
    FreePicture(m_Field);
}

int MGAME03::Run() {
    if ((m_DrawMode & 2) && m_Field && m_Field->width > 0 && g_Backdrop1) {
        const int32_t rows =
            m_Field->height < (int32_t)MG_PLAY_HEIGHT ? m_Field->height : (int32_t)MG_PLAY_HEIGHT;
        BLITRECT field = {0, 0, 0, 0, (int16_t)m_Field->width, (int16_t)rows};
        BlitPicture(m_Field, g_Backdrop1, &field);
    }
    return MINIGAME::Run();
}

// Takes over the palette buffer and frees it once copied, so the caller must not use it
// afterwards. The palette in force has to be read before the field's is set, or the saved copy
// would hold the field's own colours.
void MGAME03::ApplyFieldPalette(uint8_t* palette) {
    m_SavedPalette = (PALETTE*)MemAlloc(sizeof(PALETTE));
    if (m_SavedPalette) {
        memset(m_SavedPalette, 0, sizeof(PALETTE));
        PalGetPalette(m_SavedPalette);
    }
    if (!palette) return; // no field, and the palette in force stays
    PALETTE field;
    memcpy(field.v, palette, sizeof field.v);
    MemFree(palette);
    PalSetPalette(&field);
    // Set only when a copy was kept, so RestorePalette never works from a null palette.
    m_PaletteInForce = m_SavedPalette != nullptr;
    if (!g_BlendTables) return;
    m_SavedTables = (uint8_t*)MemAlloc(BLEND_TABLES_SIZE);
    if (!m_SavedTables) return; // tables that cannot be kept are not rebuilt either
    // The copy has to be taken before the rebuild, which replaces the tables with ones for the
    // field's palette.
    memcpy(m_SavedTables, g_BlendTables, BLEND_TABLES_SIZE);
    BuildBlendTables(&field);
}

void MGAME03::RestorePalette() {
    if (!m_PaletteInForce) return;
    PalSetPalette(m_SavedPalette);
    // Clearing the flag limits the restore to one time, though both the wind-up and the destructor
    // call it.
    m_PaletteInForce = 0;
}

// Two loops, so that all progress sprites are constructed with the object list before the first
// pulse sprite is.
void MGAME03::MakeSeatSprites() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat]) continue;
        m_Progress[seat] = new MG03PROGRESS((int32_t)seat, m_PicturePack, m_AnimPack, &m_Objects);
        m_Progress[seat]->Reset();
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat]) continue;
        m_Pulses[seat] = new MG03PULSE((int32_t)seat, m_PicturePack, m_AnimPack, &m_Objects);
        m_Pulses[seat]->SetState(MG03_PULSE_REST);
    }
}

void MGAME03::DropSeatSprites() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        delete m_Progress[seat];
        m_Progress[seat] = nullptr;
        delete m_Pulses[seat];
        m_Pulses[seat] = nullptr;
    }
}

uint32_t MGAME03::OnSetup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        BeginSetup();
        uint8_t* palette = nullptr;
        // The loader also hands out the field's palette through the last argument; it stays null
        // when there is none, which ApplyFieldPalette accepts.
        m_Field = LoadGameField(m_FieldPack, MGAME03_FIELD_PACK, MG_FIELD_ENTRY, m_Field, &palette);
        ApplyFieldPalette(palette);
        KeepSetupScreen(m_TimeLimit);
        m_DrawMode = MG_DRAW_NONE;
        MakeSeatSprites();
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    NextState(machine);
    return 1;
}

// Finished presses go back to rest first, then the scores are copied, and input comes last. A
// pulse started by this update's button is thus not tested for its end before the next update, and
// a change of the count shows in the score then too.
void MGAME03::PlayStep() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_Pulses[seat] && m_Pulses[seat]->GetState() == MG03_PULSE_PRESS &&
            m_Pulses[seat]->IsPressOver())
            m_Pulses[seat]->SetState(MG03_PULSE_REST);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MG03PROGRESS* figure = m_Progress[seat];
        if (!figure) continue;
        figure->CheckDone();
        figure->HoldFrame();
        // Four counts make a point and the remainder is dropped: a count of 11 scores 2.
        if (m_Panels[seat]) m_Panels[seat]->SetScore(figure->GetCount() / 4);
        m_Prize[seat] = figure->GetCount() / 4;
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MG03PROGRESS* figure = m_Progress[seat];
        // A seat that is done takes no more input but keeps its score, since the loop above still
        // copies it.
        if (!figure || figure->GetState() == MG03_DONE) continue;
        uint32_t button = figure->IsComputer() ? figure->ComputerInput() : figure->HumanInput();
        // A button that is not accepted neither starts the pulse nor steps the figure.
        if (!figure->Accept(button)) continue;
        if (m_Pulses[seat]) m_Pulses[seat]->SetState(MG03_PULSE_PRESS);
        figure->Step();
    }
}

void MGAME03::WritePrizes() {
    // A count of 38 gave 9 points; at an inflation of 2 the rate is 14 and the prize 126, with any
    // fraction cut off. The prizes are overwritten in place, so this may run only once a game.
    const double rate = (double)PRIZE_RATE * (double)g_Inflation;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        m_Prize[seat] =
            m_TakesPart[seat] && m_Prize[seat] > 0 ? (int32_t)((double)m_Prize[seat] * rate) : 0;
        m_Bonus[seat] = 0;
    }
}

uint32_t MGAME03::OnPlay(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        m_PlayStep = 0;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    m_Clock->Tick();
    switch (m_PlayStep) {
    case 0:
    case 1: ++m_PlayStep; break; // two frames pass before input counts
    case 2:
        PlayStep();
        // Tested after the step, so the update on which the time runs out is still played, and the
        // prizes are written on the next one.
        if (m_Clock->IsTimeUp()) m_PlayStep = 3;
        break;
    default:
        WritePrizes();
        NextState(machine);
        break;
    }
    return 1;
}

uint32_t MGAME03::OnWindup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_DrawMode = MG_DRAW_NONE;
        // The old palette returns as soon as the wind-up is entered, while the seat sprites stay
        // until its first update.
        RestorePalette();
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    DropSeatSprites();
    NextState(machine);
    return 1;
}
