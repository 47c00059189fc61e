// The stand-in mini-game: its caption on the screen between the opening and the closing, the
// finish callback at both, and the prizes of its table times the inflation once it has ended.
#include "minigames/minigame_stand_in.h"

#include <cstdio>

#include "engine/picture.h"
#include "engine/screen.h"
#include "engine/text_picture.h"
#include "players/game_settings.h"

namespace {
enum : uint32_t { OPENING_FRAMES = 10, CAPTION_COLOUR = 0xFF0F };
const int32_t kDefaultPrizes[4] = {300, 200, 100, 50};
int32_t s_Prizes[4] = {300, 200, 100, 50};
} // namespace

void SetStandInPrizes(const int32_t* prizes) {
    for (int i = 0; i < 4; ++i)
        s_Prizes[i] = prizes ? prizes[i] : kDefaultPrizes[i];
}

MINIGAMESTANDIN::MINIGAMESTANDIN(uint32_t index, uint32_t) : m_Index(index) {}

MINIGAMESTANDIN::~MINIGAMESTANDIN() {
    ShowCaption(0);
}

void MINIGAMESTANDIN::Start() {
    m_Frame = 0;
    m_Ended = 0;
}

void MINIGAMESTANDIN::SetFinishCallback(MINIGAMEFINISH callback, PLAYER* player) {
    m_Callback = callback;
    m_Player = player;
}

void MINIGAMESTANDIN::ShowCaption(int on) {
    if (!on) {
        if (m_Caption && g_Screen) g_Screen->RemoveObject(m_Caption);
        FreePicture(m_Caption);
        m_Caption = nullptr;
        return;
    }
    char text[32];
    snprintf(text, sizeof text, "Mini-game %u", m_Index);
    m_Caption = NewPictureRecord();
    if (!m_Caption) return;
    m_Caption->kind = PIC_COLORKEY;
    if (!MakeTextPicture(m_Caption, text, 0, CAPTION_COLOUR)) {
        FreePicture(m_Caption);
        m_Caption = nullptr;
        return;
    }
    m_Caption->x = (SCREEN_WIDTH - m_Caption->width) / 2;
    m_Caption->y = (SCREEN_HEIGHT - m_Caption->height) / 2;
    if (g_Screen) g_Screen->SetLayer(-1, m_Caption, 0);
}

int MINIGAMESTANDIN::Run() {
    if (m_Ended) return 1;
    ++m_Frame;
    // The opening covers the screen: the board's HUD goes.
    if (m_Frame == OPENING_FRAMES) {
        if (m_Callback) m_Callback(0, m_Player);
        ShowCaption(1);
    }
    if (m_Frame < MINIGAME_STAND_IN_FRAMES) return 0;
    // The closing covers it again: the HUD comes back.
    ShowCaption(0);
    if (m_Callback) m_Callback(1, m_Player);
    m_Ended = 1;
    return 1;
}

int32_t MINIGAMESTANDIN::GetPrize(uint32_t seat) const {
    if (seat >= 4) return 0;
    if (!m_Ended) return -1;
    if (s_Prizes[seat] < 0) return 0;
    return (int32_t)((float)s_Prizes[seat] * g_Inflation);
}

MINIGAMELINK* MakeBoardMiniGame(uint32_t index) {
    switch (index) {
    case 0: return new MGAME00(0);
    case 1: return new MGAME01(0);
    case 2: return new MGAME02(0);
    case 3: return new MGAME03(0);
    case 4: return new MGAME04(0);
    case 5: return new MGAME05(0);
    case 6: return new MGAME06(0);
    case 7: return new MGAME07(0);
    default: return nullptr;
    }
}
