// A horizontal value control living inside one item of a button panel: held left or right steps
// its value, and each drawing of the item shows a track with a knob value pixels right of the
// track's start. A change callback hears of every step and every drawing.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class BUTTONBASE;
class RESPACK;
struct BUTTONEVENT;

enum : uint32_t {
    SLIDER_CHANGED = 0,
    SLIDER_DRAWN_FOCUSED = 1,
    SLIDER_DRAWN_NORMAL = 2,
};

typedef void (*SLIDERCALLBACK)(uint32_t id, uint32_t code, void* argument);

class SLIDER {
public:
    // The tracks and the knob come from the image bank; the value is taken as given.
    SLIDER(uint32_t id, RESPACK* imageBank, uint32_t focusedTrack, uint32_t normalTrack,
           uint32_t knob, int32_t trackStartX, uint32_t maximum, uint32_t value, uint32_t step);
    ~SLIDER();
    SLIDER(const SLIDER&) = delete;
    SLIDER& operator=(const SLIDER&) = delete;

    // The item's events come to this slider from here on.
    void AttachToItem(BUTTONBASE* panel, int item);
    void SetChangeCallback(SLIDERCALLBACK callback, void* argument);
    uint32_t GetValue() const { return m_Value; }
    // The item callback's answer: non-zero lets the panel move the focus.
    int OnItemEvent(BUTTONEVENT* event);

private:
    void Notify(uint32_t code);
    void Draw(const BUTTONEVENT* event, bool focused);

    PICTURE* m_FocusedTrack = nullptr;
    PICTURE* m_NormalTrack = nullptr;
    PICTURE* m_Knob = nullptr;
    PICTURE* m_Work = nullptr;
    uint32_t m_Id;
    uint32_t m_Value;
    uint32_t m_Maximum;
    uint32_t m_Step;
    int32_t m_KnobOffset = 0;
    SLIDERCALLBACK m_Callback = nullptr;
    void* m_Argument = nullptr;
};
