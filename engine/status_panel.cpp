// The status page: one column of 160 pixels per seat, an empty seat left blank.
#include "engine/status_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/controller.h"
#include "engine/game_counts.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/status_source.h"
#include "engine/text/text_picture.h"
#include "engine/whole_number.h"

namespace {
// Draws the whole page into one picture when it is opened and does not redraw it afterwards, so
// the figures are those of that moment. Open loads the picture, puts it on its layer and calls
// DrawColumn for each seat, which asks the source for the seat's data and passes it on to
// DrawSprite and DrawNumber. The X constants are offsets within a seat's column, the Y constants
// are rows of the page.
enum : int {
    PORTRAIT_X = 7,
    PORTRAIT_Y = 294,
    PLATE_X = 54,
    PLATE_Y = 19,
    LOTS_X = 82,
    LOTS_Y = 121,
    LOTS_STEP = 47,
    POINTS_Y = 353,
    MONEY_X = 48,
    DEPOSIT_Y = 394,
    CASH_Y = 427,
};
} // namespace

STATUSPANEL::STATUSPANEL(STATUSSOURCE* source) : m_Source(source) {}

int STATUSPANEL::Open(PLAYER* owner, CONTROLLER* controller) {
    POPUPPANEL::Open(owner, controller);
    TakeDown(); // a second Open builds the page anew
    m_Picture = LoadPcxPicture(g_BitmapsPack, STATUS_PANEL_PICTURE);
    if (!m_Picture) return 0;
    if (g_Screen) g_Screen->SetLayer(STATUS_PANEL_LAYER, m_Picture, 0);
    m_Picture->x = (int16_t)((SCREEN_WIDTH - m_Picture->width) / 2);
    // The page starts just below the visible screen, from where it rises.
    m_Picture->y = SCREEN_HEIGHT;
    m_Picture->kind = PIC_COLORKEY;
    PrepareRise();
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        DrawColumn(seat);
    UpdatePictureBackup(m_Picture);
    return 1;
}

int STATUSPANEL::Process() {
    return HeldButtons() ? 1 : 0;
}

void STATUSPANEL::DrawColumn(int seat) {
    SEATSTATUS s{};
    if (!m_Source || !m_Source->GetSeat(seat, &s)) return;
    // Seat 2 starts at 320, so its portrait lands at x 327.
    const int x0 = seat * STATUS_COLUMN_WIDTH;
    DrawSprite(SeatPortraitPicture((uint32_t)seat, s.characterId), x0 + PORTRAIT_X, PORTRAIT_Y);
    DrawSprite((s.inGame ? STATUS_PLATE_PICTURE : STATUS_OUT_PLATE_PICTURE) + s.characterId,
               x0 + PLATE_X, PLATE_Y);
    if (!s.inGame) return; // portrait and plate only
    // Counts are capped at INT32_MAX because a larger unsigned value would turn negative in the
    // cast. Level 4 is drawn at y 121 + 47 x 4 = 309.
    for (int level = 0; level < LOT_LEVEL_COUNT; ++level)
        DrawNumber("%04d", (int32_t)std::min<uint32_t>(s.lots[level], INT32_MAX), x0 + LOTS_X,
                   LOTS_Y + LOTS_STEP * level, STATUS_GLYPH_SET);
    DrawNumber("%04d", TruncateToInt(s.points), x0 + LOTS_X, POINTS_Y, STATUS_GLYPH_SET);
    DrawNumber("%06d", TruncateToInt(s.deposit), x0 + MONEY_X, DEPOSIT_Y, STATUS_GLYPH_SET);
    // A debt is told by its glyph set, not by a minus sign: -250 is drawn as 000250 in the debt
    // set.
    const bool debt = !(s.cash >= 0.0f); // NaN counts as a debt of 0
    DrawNumber("%06d", TruncateToInt(std::fabs(s.cash)), x0 + MONEY_X, CASH_Y,
               debt ? STATUS_DEBT_GLYPH_SET : STATUS_GLYPH_SET);
}

void STATUSPANEL::DrawSprite(uint32_t id, int x, int y) {
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, id);
    BlitPictureAt(p, m_Picture, x, y);
    FreePicture(p);
}

void STATUSPANEL::DrawNumber(const char* format, int32_t value, int x, int y, int set) {
    // The longest 32-bit value takes 11 characters with its sign, so 16 bytes hold either format.
    char text[16];
    snprintf(text, sizeof text, format, value);
    BLITRECT r = {0, 0, (int16_t)x, (int16_t)y, SCREEN_WIDTH, SCREEN_HEIGHT};
    DrawGlyphString(text, m_Picture, &r, g_FontsPack, set);
}
