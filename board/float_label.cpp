// Floating labels: the label picture made of glyph pictures or rendered text, the three arches
// of the jump, the drift and the end after the last frame.
#include "board/float_label.h"

#include <algorithm>
#include <vector>

#include "engine/picture.h"
#include "engine/random.h"
#include "engine/text/text_picture.h"
#include "engine/whole_number.h"

namespace {
// Three arches of 24, 12 and 6 pixels.
const int8_t kJump[LABEL_FRAMES] = {
    0,  2,  5,  7, 9, 11, 13, 15, 17, 19, 20, 21, 22, 23, 24, 24, 24, 24, 23, 22, 21, 20, 19, 17,
    15, 13, 11, 9, 7, 5,  2,  0,  0,  2,  4,  5,  7,  8,  9,  10, 11, 12, 12, 12, 12, 12, 12, 11,
    10, 9,  8,  7, 5, 4,  2,  0,  0,  1,  3,  4,  5,  5,  6,  6,  5,  5,  4,  3,  1,  0};

enum : uint16_t { OUTLINE_COLOUR = 0xFF00 }; // ink 0 on key-colour paper
} // namespace

int32_t FLOATLABEL::JumpHeight(int frame) {
    return frame >= 0 && frame < LABEL_FRAMES ? kJump[frame] : 0;
}

FLOATLABEL::FLOATLABEL(RESPACK* imageBank, const char* text, PICTURE* target, uint32_t,
                       int glyphSet, int drift) {
    SetTarget(target);
    BuildFromGlyphs(imageBank, text, glyphSet);
    StartDrift(drift);
}

FLOATLABEL::FLOATLABEL(const char* text, uint16_t colour, PICTURE* target, uint32_t, int drift) {
    SetTarget(target);
    m_Label = NewPictureRecord();
    m_Outline = NewPictureRecord();
    if (m_Label) m_Label->kind = PIC_COLORKEY;
    if (m_Outline) m_Outline->kind = PIC_COLORKEY;
    // A text that renders to nothing leaves no label (and no outline) to draw.
    if (!m_Label || !m_Outline || !MakeTextPicture(m_Label, text, 0, colour) ||
        !MakeTextPicture(m_Outline, text, 0, OUTLINE_COLOUR)) {
        FreePicture(m_Label);
        FreePicture(m_Outline);
        m_Label = m_Outline = nullptr;
    }
    StartDrift(drift);
}

FLOATLABEL::~FLOATLABEL() {
    FreePicture(m_Label);
    FreePicture(m_Outline);
}

void FLOATLABEL::BuildFromGlyphs(RESPACK* imageBank, const char* text, int glyphSet) {
    std::vector<PICTURE*> glyphs;
    int widest = 0, height = 0;
    for (const char* p = text ? text : ""; *p; ++p) {
        const uint8_t c = (uint8_t)*p;
        // Only single-byte codes have glyph pictures.
        PICTURE* g = c < 128 && glyphSet >= 0
                         ? LoadPackPicture(imageBank, (uint32_t)glyphSet * 128u + c)
                         : nullptr;
        glyphs.push_back(g);
        if (!g) continue;
        widest = std::max(widest, (int)g->width);
        if (!height) height = g->height; // as high as the first glyph
    }
    int width = 0;
    for (PICTURE* g : glyphs)
        width += g ? g->width : widest;
    if (width > 0 && height > 0) m_Label = CreatePicture(width, height, PIC_TRANSPARENT);
    if (m_Label) {
        m_Label->kind = PIC_COLORKEY;
        int x = 0;
        for (PICTURE* g : glyphs) {
            BlitPictureAt(g, m_Label, x, 0);
            x += g ? g->width : widest;
        }
        UpdatePictureBackup(m_Label);
    }
    for (PICTURE* g : glyphs)
        FreePicture(g);
}

void FLOATLABEL::StartDrift(int drift) {
    if (!drift) return;
    m_Drifting = 1;
    m_VelocityX = (float)((Random(200) - 100) / 35);
    m_VelocityY = (float)((Random(100) - 50) / 35);
}

int FLOATLABEL::BuildFrame(uint32_t) {
    if (!m_Active || !m_Label) return 0;
    const int32_t x =
        m_X - m_Label->width / 2 + TruncateToInt(m_DriftX) + m_OffsetX + m_DrawOffsetX;
    const int32_t y =
        m_Y - JumpHeight(m_FrameIndex) + TruncateToInt(m_DriftY) + m_OffsetY + m_DrawOffsetY;
    m_DriftX += m_VelocityX;
    m_DriftY += m_VelocityY;
    BLITRECT r = {0, 0, (int16_t)x, (int16_t)y, m_Label->width, m_Label->height};
    if (m_Outline) {
        BlitOutline(m_Outline, m_Target, &r, 1);
        --r.dx;
        --r.dy;
    }
    // No draw parts are kept: the board redraws no building over a label, which floats above
    // them all.
    BlitPicture(m_Label, m_Target, &r);
    return 1;
}

int FLOATLABEL::Advance() {
    if (m_Delay) {
        if (m_Delay < ANIM_DELAY_HOLD) --m_Delay;
        return 1;
    }
    if (++m_FrameIndex >= LABEL_FRAMES) {
        m_FrameIndex = LABEL_FRAMES - 1;
        m_Active = 0; // no longer drawn; the board removes it
    }
    return (int)m_Active;
}
