// The stand-in mini-game's play: a plain field with its label, the clock run down, and the
// prizes of its table times the inflation for the seats that take part.
#include "minigames/minigame_stand_in.h"

#include <cstdio>

#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "engine/text_picture.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_indicator.h"
#include "minigames/mg_marker.h"
#include "minigames/mg_number.h"
#include "minigames/mg_panel.h"
#include "minigames/mgame00.h"
#include "minigames/mgame01.h"
#include "minigames/mgame02.h"
#include "minigames/mgame03.h"
#include "minigames/mgame04.h"
#include "minigames/mgame05.h"
#include "minigames/mgame06.h"
#include "minigames/mgame07.h"
#include "players/game_settings.h"

namespace {
// Plays a placeholder game inside the common frame and also makes the mini-games by index. Setup
// draws the labelled field into the screen picture and keeps a copy as the background, from which
// Run restores the field before the frame's own work. Play only ticks the clock, and when time is
// up it turns the prize table into the seats' prizes and hands on. The table is shared by the
// whole file and outlives a single game.
enum : uint16_t { FIELD_COLOUR = 0x10, LABEL_COLOUR = 0xFF0F };
const int32_t kDefaultPrizes[4] = {300, 200, 100, 50};
// The games that are built; a board square plays game 0 in the place of the others.
const bool kBuiltGame[MINIGAME_KINDS] = {
    true,  // 0
    true,  // 1
    true,  // 2
    true,  // 3
    true,  // 4
    true,  // 5
    true,  // 6
    true,  // 7
};
// Indexed by seat, not by rank; values set here stay for later games until SetStandInPrizes is
// called again.
int32_t s_Prizes[4] = {300, 200, 100, 50};

uint32_t Phase(const STATEMACHINE* machine) {
    return machine->phase & 7;
}
} // namespace

// Takes a copy of four values, so the caller's array must hold four but need not live on. OnPlay
// reads the table when the clock runs out, so a change during play still counts.
void SetStandInPrizes(const int32_t* prizes) {
    for (int i = 0; i < 4; ++i)
        s_Prizes[i] = prizes ? prizes[i] : kDefaultPrizes[i];
}

MINIGAMESTANDIN::MINIGAMESTANDIN(uint32_t index, int32_t fromScenes) : MINIGAME(fromScenes) {
    AddGameStates();
    m_GameIndex = (int32_t)index;
    m_Background = nullptr;
}

void MINIGAMESTANDIN::DrawField() {
    if (!g_Backdrop1) return;
    BLITRECT field = {0, 0, 0, 0, (int16_t)SCREEN_WIDTH, (int16_t)MG_PLAY_HEIGHT};
    PICTURE* plain = CreatePicture(SCREEN_WIDTH, MG_PLAY_HEIGHT, (uint8_t)FIELD_COLOUR);
    if (plain) BlitPicture(plain, g_Backdrop1, &field);
    FreePicture(plain);
    // The longest int takes 11 characters, so with the 10 before it and the terminator at most 22
    // of the 32 are used.
    char text[32];
    snprintf(text, sizeof text, "Mini-game %d", (int)m_GameIndex);
    PICTURE* label = NewPictureRecord();
    if (!label) return;
    label->kind = PIC_COLORKEY;
    // When the text cannot be made, the field stays without a label and the record is still freed
    // below.
    if (MakeTextPicture(label, text, 0, LABEL_COLOUR))
        BlitPictureAt(label, g_Backdrop1, (SCREEN_WIDTH - label->width) / 2,
                      (MG_PLAY_HEIGHT - label->height) / 2);
    FreePicture(label);
}

// The field is put back before MINIGAME::Run, so that whatever the frame draws there lands on top
// of it.
int MINIGAMESTANDIN::Run() {
    // The play field is the top rows of the background, which holds the field and its label.
    if ((m_DrawMode & 2) && m_Background && g_Backdrop1) {
        BLITRECT field = {0, 0, 0, 0, (int16_t)SCREEN_WIDTH, (int16_t)MG_PLAY_HEIGHT};
        BlitPicture(m_Background, g_Backdrop1, &field);
    }
    return MINIGAME::Run();
}

uint32_t MINIGAMESTANDIN::OnSetup(STATEMACHINE* machine) {
    if (Phase(machine) == SM_PHASE_ENTER) {
        BeginSetup();
        // The field must be drawn before the copy below, because the background is taken from the
        // screen picture.
        DrawField();
        FreePicture(m_Background);
        m_Background = g_Backdrop1 ? CreatePictureLike(g_Backdrop1, 0) : nullptr;
        if (m_Background) CopyPicture(m_Background, g_Backdrop1);
        m_Clock->SetTime(MINIGAME_STAND_IN_TIME);
        for (MGPANEL* panel : m_Panels)
            if (panel) panel->SetGamePicture(m_GameIndex);
        m_DrawMode = MG_DRAW_NONE;
        return 1;
    }
    return HandOn(machine);
}

uint32_t MINIGAMESTANDIN::OnPlay(STATEMACHINE* machine) {
    if (Phase(machine) == SM_PHASE_ENTER) {
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        return 1;
    }
    if (Phase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    m_Clock->Tick();
    if (!m_Clock->IsTimeUp()) return 1;
    for (uint32_t seat = 0; seat < 4; ++seat) {
        // A negative table value counts as 0, and the cast cuts a fraction of the product. With
        // inflation 2 the default table gives 600, 400, 200 and 100; a seat that takes no part
        // gets 0.
        int32_t table = s_Prizes[seat] > 0 ? s_Prizes[seat] : 0;
        m_Prize[seat] = m_TakesPart[seat] ? (int32_t)((double)table * (double)g_Inflation) : 0;
        m_Bonus[seat] = 0;
    }
    NextState(machine);
    return 1;
}

uint32_t MINIGAMESTANDIN::OnWindup(STATEMACHINE* machine) {
    if (Phase(machine) == SM_PHASE_ENTER) m_DrawMode = MG_DRAW_NONE;
    return HandOn(machine);
}

MINIGAME* MakeMiniGame(uint32_t index, int32_t fromScenes) {
    MINIGAME* game = nullptr;
    switch (index) {
    case 0: game = new MGAME00(fromScenes); break;
    case 1: game = new MGAME01(fromScenes); break;
    case 2: game = new MGAME02(fromScenes); break;
    case 3: game = new MGAME03(fromScenes); break;
    case 4: game = new MGAME04(fromScenes); break;
    case 5: game = new MGAME05(fromScenes); break;
    case 6: game = new MGAME06(fromScenes); break;
    case 7: game = new MGAME07(fromScenes); break;
    default: return nullptr;
    }
    // A constructor cannot return a failure, so the new game is asked afterwards. MissingPack is
    // read before the delete because it is asked of the game itself. On success the caller gets
    // the new object and has to delete it.
    if (game->IsMade()) return game;
    fprintf(stderr, "Mini-game %u is not made: %s does not open\n", index, game->MissingPack());
    delete game;
    return nullptr;
}

// The range test comes first, so the table is not read past its end. Index 5 gives 5, and 9 stays
// 9, for which MakeMiniGame returns null.
uint32_t BoardMiniGameIndex(uint32_t index) {
    // An index past the games stays as it is: no game is made for it.
    return index >= MINIGAME_KINDS || kBuiltGame[index] ? index : 0;
}

MINIGAMELINK* MakeBoardMiniGame(uint32_t index) {
    return MakeMiniGame(BoardMiniGameIndex(index), 0);
}
