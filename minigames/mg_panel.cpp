// The score panel: four elements that start below their places by the sum of their rise steps
// and come up together, each slowing to a pixel a step; drawn with the score's last two digits.
#include "minigames/mg_panel.h"

#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "minigames/minigame_pictures.h"

namespace {
// Where each element rests (x from the seat's column) and how many steps it stops before the
// first one: element e rises c - 2e pixels in each step while that is above 0.
const int32_t kRestX[MGPANEL_ELEMENTS] = {151, 179, 207, 226};
const int32_t kRestY[MGPANEL_ELEMENTS] = {433, 446, 444, 444};
enum : int32_t { RISE_BASE = 16, RISE_PER_SEAT = 6, LAST_SEAT = 3, SCORE_MAX_DIGITS = 10 };
} // namespace

MGPANEL::MGPANEL(int seat, RESPACK* picturePack, PICTURE** digitPictures)
    : m_RiseCounter((uint8_t)((LAST_SEAT - seat) * RISE_PER_SEAT + RISE_BASE)),
      m_Target(g_Backdrop1), m_Digits(digitPictures), m_Pack(picturePack) {
    const int32_t c = m_RiseCounter;
    for (int e = 0; e < MGPANEL_ELEMENTS; ++e) {
        // The sum (c - 2e) + (c - 2e - 1) + ... + 1 that the element rises.
        const int32_t first = c - 2 * e;
        m_Element[e] = {MG_SEAT_COLUMN * seat + kRestX[e], kRestY[e] + (first + 1) * (first / 2)};
    }
    m_Label = LoadMiniGamePicture(picturePack, MG_PIC_PANEL_LABEL, PIC_COLORKEY);
}

MGPANEL::~MGPANEL() {
    FreePicture(m_GamePicture);
    FreePicture(m_Label);
}

void MGPANEL::SetGamePicture(int32_t gameIndex) {
    FreePicture(m_GamePicture);
    m_GamePicture = nullptr;
    // Past the eight game pictures lie the clock's corner and the results' pieces.
    if (gameIndex >= 0 && gameIndex < MG_GAMES)
        m_GamePicture = LoadMiniGamePicture(m_Pack, MG_PIC_GAME_PICTURES + gameIndex, PIC_COLORKEY);
}

void MGPANEL::SetDigitCount(int32_t n) {
    m_DigitCount = n < 1 ? 1 : n > SCORE_MAX_DIGITS ? SCORE_MAX_DIGITS : n;
}

void MGPANEL::SetElementPosition(int element, int32_t x, int32_t y) {
    if (element < 0 || element >= MGPANEL_ELEMENTS) return;
    m_Element[element] = {x, y};
}

void MGPANEL::GetElementPosition(int element, int32_t* x, int32_t* y) const {
    const ELEMENT& e = m_Element[element < 0 ? 0 : element % MGPANEL_ELEMENTS];
    *x = e.x;
    *y = e.y;
}

void MGPANEL::RiseStep() {
    const int32_t c = m_RiseCounter;
    if (!c) return;
    for (int e = 0; e < MGPANEL_ELEMENTS; ++e)
        if (c > 2 * e) m_Element[e].y -= c - 2 * e;
    --m_RiseCounter;
}

void MGPANEL::Draw() {
    if (m_State == MGPANEL_SHOWN) DrawNow();
}

void MGPANEL::DrawNow() {
    BlitPictureAt(m_GamePicture, m_Target, m_Element[0].x, m_Element[0].y);
    BlitPictureAt(m_Label, m_Target, m_Element[1].x, m_Element[1].y);
    if (!m_Digits) return;
    for (int e = 2; e < MGPANEL_ELEMENTS; ++e) {
        const int digit = MiniGameDigit(m_Score, m_DigitCount - 1 - (e - 2));
        BlitPictureAt(m_Digits[digit], m_Target, m_Element[e].x, m_Element[e].y);
    }
}
