// The debt warning's plate and number, and the one-pixel bob of period 30 frames.
#include "engine/number_caption.h"

#include <cmath>
#include <cstdio>

#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/text/text_picture.h"

namespace {
// Shows a number over a plate, both moved by one table of vertical offsets. The constructor makes
// the pictures and the table, SetNumber redraws only the caption picture, Advance steps the table
// index, and BuildFrame blits plate and caption with the same offset so they move as one.
enum : int { CAPTION_X = 34, CAPTION_Y = 11, CAPTION_TOP = 4 };
} // namespace

NUMBERCAPTION::NUMBERCAPTION(RESPACK* imageBank, PICTURE* target) {
    SetTarget(target);
    m_Caption = CreatePicture(CAPTION_WIDTH, CAPTION_HEIGHT, PIC_TRANSPARENT);
    if (m_Caption) m_Caption->kind = PIC_COLORKEY;
    m_Plate = LoadPackPicture(imageBank, CAPTION_PLATE_PICTURE);
    // The cast cuts 2·sin toward zero, so the offset is 1 for steps 3 to 12, -1 for 18 to 27 and 0
    // elsewhere; no step falls on the exact peak that would give 2.
    for (int i = 0; i < CAPTION_BOB_FRAMES; ++i)
        m_Bob[i] = (int32_t)(2.0 * std::sin(i * 3.14159 / 15.0));
    // Without its plate the caption stands where a plate of no width would.
    const int plateWidth = m_Plate ? m_Plate->width : 0;
    SetPosition((SCREEN_WIDTH - plateWidth) / 2, CAPTION_TOP);
}

NUMBERCAPTION::~NUMBERCAPTION() {
    FreePicture(m_Caption);
    FreePicture(m_Plate);
}

void NUMBERCAPTION::SetNumber(int32_t n) {
    m_Number = n;
    if (!m_Caption) return;
    FillPicture(m_Caption, PIC_TRANSPARENT);
    // The longest text, "-2147483648", takes 12 bytes with its terminator.
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    BLITRECT r = {0, 0, 0, 0, CAPTION_WIDTH, CAPTION_HEIGHT};
    DrawGlyphString(text, m_Caption, &r, g_FontsPack, CAPTION_GLYPH_SET);
    UpdatePictureBackup(m_Caption);
}

int NUMBERCAPTION::BuildFrame(uint32_t) {
    const int32_t y = m_Y + m_Bob[m_BobIndex];
    BlitPictureAt(m_Plate, m_Target, m_X, y);
    BlitPictureAt(m_Caption, m_Target, m_X + CAPTION_X, y + CAPTION_Y);
    return 1;
}

int NUMBERCAPTION::Advance() {
    m_BobIndex = (m_BobIndex + 1) % CAPTION_BOB_FRAMES;
    return 1;
}
