// The debt warning: a number in a small plate at the top centre of the screen that bobs up and
// down by a pixel, a sprite of a screen layer.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"

enum : int {
    CAPTION_PLATE_PICTURE = 698, // of the image bank
    CAPTION_WIDTH = 64,
    CAPTION_HEIGHT = 40,
    CAPTION_GLYPH_SET = 9, // of g_FontsPack
    CAPTION_BOB_FRAMES = 30,
};

class NUMBERCAPTION : public ANIMSEQ {
public:
    NUMBERCAPTION(RESPACK* imageBank, PICTURE* target);
    ~NUMBERCAPTION() override;

    // Prints n from the caption's top left corner; the caption is cleared first.
    void SetNumber(int32_t n);
    // The plate and then the caption, both raised or lowered by the bob; 1.
    int BuildFrame(uint32_t argument) override;
    // The next bob step; 1, a caption never ends.
    int Advance() override;

    int32_t GetBob(int i) const { return m_Bob[i % CAPTION_BOB_FRAMES]; }
    int GetBobIndex() const { return m_BobIndex; }
    int32_t GetNumber() const { return m_Number; }

private:
    PICTURE* m_Caption = nullptr;
    PICTURE* m_Plate = nullptr;
    int32_t m_Bob[CAPTION_BOB_FRAMES];
    int m_BobIndex = 0;
    int32_t m_Number = 0;
};
