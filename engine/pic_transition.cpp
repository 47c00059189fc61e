// Picture transitions. A step is taken when g_Tick has passed the next-step tick; each step
// rebuilds the working picture from the image, waved when asked.
#include "engine/pic_transition.h"

#include <cstring>

#include "engine/blend_tables.h"
#include "engine/color_tables.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/picture_effects.h"
#include "engine/tick_timer.h"

namespace {
// v + (d - v) x level / 64 per channel, with the shift rounding down as the shade table does.
int Mix(int v, int d, int level) {
    // Negative products are rounded away from zero by hand, since C++ division would cut towards
    // it. With v 10, d 5 and level 32 the product is -160, (160 + 63) / 64 is 3, and the result is
    // 7, not 8.
    int product = (d - v) * level;
    return v + (product >= 0 ? product / 64 : -((-product + 63) / 64));
}
} // namespace

PICTRANSITION::PICTRANSITION() {}

// The target is not freed here; it stays the caller's and must outlive the steps and draws that
// use it.
PICTRANSITION::~PICTRANSITION() {
    FreePicture(m_Image);
    FreePicture(m_Working);
    FreePicture(m_Background);
    MemFree(m_Nearest);
}

int PICTRANSITION::Load(RESPACK* pack, int member) {
    if (!pack) return 0;
    PICTURE* image = NewPictureRecord();
    // The member is decoded into a fresh record, so a failed load leaves the current image as it
    // was.
    uint8_t* palette = image ? LoadPcxPack(pack, member, image, 0, 0, 0) : nullptr;
    if (!palette) {
        FreePicture(image);
        return 0;
    }
    MemFree(palette);
    return SetImage(image);
}

// Ownership passes to this object, which frees the picture when it is replaced or at destruction.
// The working picture shows the new image only after the next rebuild, in Start or Step.
int PICTRANSITION::SetImage(PICTURE* image) {
    if (!image) return 0;
    FreePicture(m_Image);
    m_Image = image;
    m_Rect = {0, 0, 0, 0, image->width, image->height};
    m_BackRect = m_Rect;
    return 1;
}

int PICTRANSITION::Start(uint32_t word, uint32_t pauseTicks, uint32_t stepTicks) {
    if (!m_Target || !m_Image) return 0;
    m_Word = word;
    m_Type = (int)(word & TRANSITION_TYPE_MASK);
    m_PauseTicks = pauseTicks;
    m_StepTicks = stepTicks;
    m_NextStep = g_Tick.load();
    m_Phase = 0;
    m_Pausing = m_Paused = 0;
    m_Count = 0;
    m_Angle = 0;
    m_Running = 1;
    m_FixX = m_FixY = 0;
    int tw = m_Target->width, th = m_Target->height;
    int iw = m_Image->width, ih = m_Image->height;
    // For a target 320 wide and an image 100 wide the middle is 110; a slide to the right starts
    // at -100, one to the left at 320.
    m_MiddleX = (tw - iw) / 2;
    switch (m_Type) {
    case TRANSITION_SLIDE_RIGHT: m_X = -iw, m_FixX = 1; break;
    case TRANSITION_SLIDE_LEFT: m_X = tw, m_FixX = 1; break;
    // In a target 200 high, an image 50 high starts at 200 and turns at 150, where it is just
    // wholly visible.
    case TRANSITION_RISE: m_Y = th, m_TurnY = th - ih, m_FixY = 1; break;
    case TRANSITION_DROP: m_Y = -ih, m_TurnY = 0, m_FixY = 1; break;
    case TRANSITION_FADE: m_Level = 63; break;
    default: break;
    }
    m_StartX = m_X;
    m_StartY = m_Y;
    // The background has to be taken before the first Draw, or the fade would mix the image with
    // its own earlier output.
    if (m_Type == TRANSITION_FADE) CaptureBackground();
    RebuildWorking();
    return 1;
}

int PICTRANSITION::SetPosition(int x, int y) {
    if (!m_FixX) m_StartX = m_X = x;
    if (!m_FixY) m_StartY = m_Y = y;
    if (m_Type == TRANSITION_FADE && m_Running) CaptureBackground();
    return m_Running;
}

void PICTRANSITION::SetWave(int count, int amplitude, int angleStep) {
    m_WaveCount = count;
    m_WaveAmplitude = amplitude;
    m_AngleStep = angleStep;
}

void PICTRANSITION::CentreX() {
    if (m_Target && m_Image) SetPosition((m_Target->width - m_Image->width) / 2, m_Y);
}

void PICTRANSITION::CentreY() {
    if (m_Target && m_Image) SetPosition(m_X, (m_Target->height - m_Image->height) / 2);
}

void PICTRANSITION::RebuildWorking() {
    FreePicture(m_Working);
    // Each rebuild starts from the untouched image, so waves do not pile up from step to step.
    m_Working = DuplicatePicture(m_Image);
    if (!m_Working || !(m_Word & TRANSITION_WAVE)) return;
    // The duplicate's backup holds its pixels, rows of its own width.
    PICTURE view = *m_Working;
    view.pixels = m_Working->backup;
    PICTURE* waved = (m_Word & TRANSITION_TWO_WAY_WAVE)
                         ? TwoWayWavePicture(&view, m_WaveCount, m_WaveAmplitude, m_Angle)
                         : WavePicture(&view, m_WaveCount, m_WaveAmplitude, m_Angle);
    // When no waved picture comes back, the plain duplicate stays in use.
    if (waved) {
        FreePicture(m_Working);
        m_Working = waved;
    }
    m_Angle += m_AngleStep;
    // The angle restarts at 0 and drops the excess: with a step of 7, 357 is followed by 0, not 4.
    if (m_Angle >= 360) m_Angle = 0;
}

// Called again on each step of the wait: the first call sets the deadline, later ones test it. A
// pause of 0 ticks is over at once.
bool PICTRANSITION::PauseOver() {
    if (!m_Pausing) {
        m_Pausing = 1;
        m_PauseDeadline = g_Tick.load() + m_PauseTicks;
    }
    if (!TickAfter(g_Tick.load(), m_PauseDeadline) && m_PauseTicks) return false;
    m_Pausing = 0;
    m_Paused = 1;
    return true;
}

void PICTRANSITION::StepSlide(int direction, int endOk) {
    // The equality test works because x changes by exactly one pixel a step and so cannot jump
    // over the middle.
    bool atMiddle = (m_Word & TRANSITION_PAUSE_MIDDLE) && !m_Paused && m_X == m_MiddleX;
    if (atMiddle && !PauseOver()) return;
    m_X += direction;
    if (endOk) m_Running = 0;
}

void PICTRANSITION::StepRiseDrop(int direction) {
    // direction: -1 rises first (type 2), +1 drops first (type 3).
    if (m_Phase == 0) {
        if (m_Y != m_TurnY) {
            m_Y += direction;
            return;
        }
        if (!PauseOver()) return;
        m_Phase = 1;
    }
    // Phase 1 runs back the way it came, beginning in the same step that ends the pause. A rise
    // into a target 200 high ends when y reaches 201.
    m_Y -= direction;
    // Type 3 has an end of its own here too: once it is wholly above the target again.
    if (direction < 0 ? m_Y > m_Target->height : m_Y < -m_Image->height) m_Running = 0;
}

void PICTRANSITION::StepFade() {
    if (m_Level > 0) {
        // From 63 the level falls through the odd numbers to 1, where taking off 2 would give -1;
        // so it goes to 0, reached after 32 steps.
        m_Level = m_Level == 1 ? 0 : m_Level - 2;
        return;
    }
    // Here the pause value counts steps, not ticks.
    if (++m_Count >= m_PauseTicks) m_Running = 0;
}

int PICTRANSITION::Step() {
    if (!m_Running) return 0;
    uint32_t now = g_Tick.load();
    if (!TickAfter(now, m_NextStep) && m_StepTicks) return 1;
    // The next step is timed from now, not from the missed tick, so a late call is not followed by
    // a burst of catching up.
    m_NextStep = now + m_StepTicks;
    switch (m_Type) {
    // The end test is worked out before the move, so the slide stops one pixel beyond the edge: at
    // 321 for a width of 320.
    case TRANSITION_SLIDE_RIGHT: StepSlide(1, m_X + 1 > m_Target->width); break;
    case TRANSITION_SLIDE_LEFT: StepSlide(-1, m_X - 1 < -m_Image->width); break;
    case TRANSITION_RISE: StepRiseDrop(-1); break;
    case TRANSITION_DROP: StepRiseDrop(1); break;
    case TRANSITION_FADE: StepFade(); break;
    default:
        if (++m_Count >= m_PauseTicks) m_Running = 0;
        break;
    }
    // This also runs while a pause holds the position, so a wave keeps moving.
    RebuildWorking();
    return m_Running;
}

void PICTRANSITION::CaptureBackground() {
    FreePicture(m_Background);
    // FreePicture leaves this pointer unchanged, so it is cleared before the early returns below.
    m_Background = nullptr;
    if (!m_Target || !m_Image) return;
    m_Background = CreatePicture(m_Image->width, m_Image->height, 0);
    if (!m_Background) return;
    m_BackRect = {(int16_t)m_X, (int16_t)m_Y, 0, 0, m_Image->width, m_Image->height};
    BlitPicture(m_Target, m_Background, &m_BackRect);
    // DrawShaded reads the memory copy, while the blit may have written only to the surface.
    UpdatePictureBackup(m_Background);
    if (!m_Nearest) {
        // The game builds no shading tables, so the fade makes its own from the shown palette.
        m_Nearest = (uint8_t*)MemAlloc(COLOR15_TABLE_SIZE);
        if (!m_Nearest) return;
        PALETTE shown;
        GetShownPalette(&shown);
        // The index holds five bits a channel, red highest; doubling brings them to the palette's
        // 6-bit scale. Entry 31744 (31 << 10) looks up 62, 0, 0.
        for (int i = 0; i < COLOR15_TABLE_SIZE; ++i)
            m_Nearest[i] = (uint8_t)NearestColour(shown.v, 256, (i >> 10) * 2, ((i >> 5) & 31) * 2,
                                                  (i & 31) * 2);
    }
}

void PICTRANSITION::DrawShaded() {
    if (!m_Working || !m_Background || !m_Nearest) return;
    PALETTE pal;
    GetShownPalette(&pal);
    // Filled with the transparent index, so pixels the loop skips stay see-through in the final
    // blit.
    PICTURE* shaded = CreatePicture(m_Working->width, m_Working->height, PIC_TRANSPARENT);
    if (!shaded) return;
    const uint8_t* image = m_Working->backup;
    const uint8_t* back = m_Background->backup;
    uint8_t* out = shaded->backup;
    size_t n = (size_t)m_Working->width * m_Working->height;
    for (size_t i = 0; image && back && i < n; ++i) {
        uint8_t v = image[i], d = back[i];
        if (v == PIC_TRANSPARENT) continue;
        int r = Mix(pal.v[v * 3], pal.v[d * 3], m_Level);
        int g = Mix(pal.v[v * 3 + 1], pal.v[d * 3 + 1], m_Level);
        int b = Mix(pal.v[v * 3 + 2], pal.v[d * 3 + 2], m_Level);
        out[i] = m_Nearest[Colour15Index(r, g, b)];
    }
    // The mixed pixels are so far only in the memory copy; a picture with a surface needs them
    // there before the blit.
    RestorePictureFromBackup(shaded);
    shaded->kind = PIC_COLORKEY;
    BLITRECT r = {0, 0, (int16_t)m_X, (int16_t)m_Y, shaded->width, shaded->height};
    BlitPicture(shaded, m_Target, &r);
    FreePicture(shaded);
}

// Nothing is erased at the previous position, so the caller has to redraw the target between
// moves.
void PICTRANSITION::Draw() {
    if (!m_Target || !m_Working) return;
    if (m_Type == TRANSITION_FADE) {
        DrawShaded();
        return;
    }
    BLITRECT r = {0, 0, (int16_t)m_X, (int16_t)m_Y, m_Working->width, m_Working->height};
    BlitPicture(m_Working, m_Target, &r);
    if (m_Type == TRANSITION_SHOW) m_Running = 0; // shown once
}
