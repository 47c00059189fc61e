// The slider: its steps under a held direction and its track and knob drawn into the item.
#include "game/slider.h"

#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/picture.h"

namespace {
// The panel's callback is a plain function with a void pointer, so this turns the pointer back
// into the slider and calls the member.
int ForwardToSlider(void* slider, BUTTONEVENT* event) {
    return slider && event ? static_cast<SLIDER*>(slider)->OnItemEvent(event) : 0;
}
} // namespace

SLIDER::SLIDER(uint32_t id, RESPACK* imageBank, uint32_t focusedTrack, uint32_t normalTrack,
               uint32_t knob, int32_t trackStartX, uint32_t maximum, uint32_t value, uint32_t step)
    : m_Id(id), m_Value(value), m_Maximum(maximum), m_Step(step) {
    m_NormalTrack = LoadPackPicture(imageBank, normalTrack);
    m_FocusedTrack = LoadPackPicture(imageBank, focusedTrack);
    m_Knob = LoadPackPicture(imageBank, knob);
    // The work picture takes its size from the focused track. Without that track there is no work
    // picture, and Draw then only notifies.
    if (m_FocusedTrack) {
        m_Work = CreatePictureLike(m_FocusedTrack, 255);
        if (m_Work) m_Work->kind = PIC_COLORKEY;
    }
    // Half the knob's width is taken off so that its middle, not its left edge, marks the value.
    // With trackStartX 20 and a knob 9 wide the offset is 16.
    m_KnobOffset = trackStartX - (m_Knob ? m_Knob->width / 2 : 0);
}

SLIDER::~SLIDER() {
    FreePicture(m_Work);
    FreePicture(m_Knob);
    FreePicture(m_FocusedTrack);
    FreePicture(m_NormalTrack);
}

// The panel is given a bare pointer to this slider, and the destructor does not withdraw it, so
// the slider has to outlive the item's events.
void SLIDER::AttachToItem(BUTTONBASE* panel, int item) {
    if (panel) panel->SetItemCallback(item, ForwardToSlider, this);
}

void SLIDER::SetChangeCallback(SLIDERCALLBACK callback, void* argument) {
    m_Callback = callback;
    m_Argument = argument;
}

void SLIDER::Notify(uint32_t code) {
    if (m_Callback) m_Callback(m_Id, code, m_Argument);
}

int SLIDER::OnItemEvent(BUTTONEVENT* event) {
    switch (event->code) {
    case BUTTON_EV_DIRECTION: {
        // Up and down are not the slider's: the 1 lets the panel move the focus. Left and right
        // return 0 even when the value cannot move, so the focus stays here.
        if (!(event->directions & (PAD_LEFT | PAD_RIGHT))) return 1;
        const uint32_t before = m_Value;
        if (event->directions & PAD_LEFT) {
            // The value is unsigned, so it is compared before subtracting. A remainder smaller
            // than a step is kept, not cut to 0: value 3 with step 5 stays 3.
            if (m_Value >= m_Step) m_Value -= m_Step;
        } else if (m_Step <= m_Maximum && m_Value < m_Maximum - m_Step) {
            // A step above the maximum never steps: the difference would wrap.
            m_Value += m_Step;
        }
        if (m_Value != before) Notify(SLIDER_CHANGED);
        return 0;
    }
    case BUTTON_EV_DRAWN_NORMAL: Draw(event, false); return 0;
    case BUTTON_EV_DRAWN_FOCUSED: Draw(event, true); return 0;
    default: return 0;
    }
}

void SLIDER::Draw(const BUTTONEVENT* event, bool focused) {
    // First, so that the owner can mark the slider's label whether the value moved or not.
    Notify(focused ? SLIDER_DRAWN_FOCUSED : SLIDER_DRAWN_NORMAL);
    if (!m_Work || !event->target) return;
    // Wiped on every drawing, so nothing of the track drawn last time shows where the new one has
    // no pixels.
    FillPicture(m_Work, 255);
    BlitPictureAt(focused ? m_FocusedTrack : m_NormalTrack, m_Work, 0, 0);
    BlitPictureAt(m_Work, event->target, (int16_t)event->x, (int16_t)event->y);
    if (!m_Knob) return;
    // One unit of value is one pixel: with the item at x 100, an offset of 16 and value 30, the
    // knob is drawn at 146.
    const int16_t x = (int16_t)(event->x + m_KnobOffset + (int32_t)m_Value);
    const int16_t y = (int16_t)(event->y + (m_Work->height - m_Knob->height) / 2);
    BlitPictureAt(m_Knob, event->target, x, y);
}
