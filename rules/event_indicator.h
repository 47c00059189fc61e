// The days-left badge of a lasting event: its icon with a one-digit count of the days left,
// gently bobbing, with three one-shot animations for coming in, drawing attention and a plain
// state. The holder's event column places, plays and draws it.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"

class RESPACK;

enum : uint32_t {
    INDICATOR_ANIM_APPEAR = 11,
    INDICATOR_ANIM_NORMAL = 12,
    INDICATOR_ANIM_ALERT = 13,
    INDICATOR_DIGIT_WIDTH = 56,
    INDICATOR_DIGIT_HEIGHT = 23,
    INDICATOR_DIGIT_GLYPHS = 48, // picture 48 + n of the fonts pack shows digit n
    INDICATOR_BAD_DIGIT_X = 34,  // a bad event's digit stands this far right
    BOB_STEPS = 30,
};

// The gentle bob shared by the badges and the column's caps: entry i is 2 sin(i pi / 15)
// truncated toward zero.
void FillBobTable(int32_t table[BOB_STEPS]);
// An animation of the events pack (flags ANIM_FLAG_KEEP, no target) in the mode; an empty one
// without the pack, so that badges and columns made before the packs are open draw nothing.
ANIMSEQ* MakeEventsAnimation(RESPACK* pack, RESPACK* images, uint32_t index, uint32_t mode);

class EVENTINDICATOR : public ANIMSEQ {
public:
    EVENTINDICATOR(RESPACK* eventsPack, RESPACK* imageBank, RESPACK* iconBank, uint32_t iconId,
                   uint32_t group);
    ~EVENTINDICATOR() override;

    int BuildFrame(uint32_t argument) override;
    int Advance() override;

    // Days 0..9 show their digit; 10 and more leave it empty.
    void SetDays(uint32_t n);
    void ShowAppear() { Play(m_Appear); }
    void ShowAlert() { Play(m_Alert); }
    void ShowNormal() { Play(m_Normal); }
    void SetHighlight(uint32_t on) { m_IconVisible = on; }
    void SetRowY(int32_t y) { m_RowY = y; }

    int32_t GetRowY() const { return m_RowY; }
    uint32_t IsHighlighted() const { return m_IconVisible; }
    const ANIMSEQ* GetCurrent() const { return m_Current; }
    PICTURE* GetDigit() const { return m_Digit; }

private:
    void Play(ANIMSEQ* animation);

    ANIMSEQ* m_Current = nullptr;
    ANIMSEQ* m_Appear;
    ANIMSEQ* m_Alert;
    ANIMSEQ* m_Normal;
    PICTURE* m_IconPicture;
    PICTURE* m_Digit;
    uint32_t m_Group;
    int32_t m_Bob[BOB_STEPS];
    uint32_t m_BobIndex = 0;
    uint32_t m_IconVisible = 0;
    int32_t m_RowY = 0;
};
