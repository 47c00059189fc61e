// A text that jumps up over a board square in three shrinking arches, 70 frames in all, and then
// hides itself so that the board removes it: money gained or lost, event results.
#pragma once
#include <cstdint>

#include "board/map_obj.h"

enum : int { LABEL_FRAMES = 70 };

class FLOATLABEL : public MAPOBJ {
public:
    // One glyph picture per character (id = glyph set x 128 + code) side by side; a glyph the
    // bank lacks leaves a gap as wide as the widest glyph there is. With drift the label wanders
    // up to 2 pixels a frame sideways and 1 up or down.
    FLOATLABEL(RESPACK* imageBank, const char* text, PICTURE* target, uint32_t unused, int glyphSet,
               int drift);
    // The text rendered in the colour word, ringed in ink 0.
    FLOATLABEL(const char* text, uint16_t colour, PICTURE* target, uint32_t unused, int drift);
    ~FLOATLABEL() override;

    int BuildFrame(uint32_t argument) override;
    int Advance() override;

    // The height the label is raised by in a frame 0..LABEL_FRAMES - 1.
    static int32_t JumpHeight(int frame);
    PICTURE* GetLabel() const { return m_Label; }
    int GetFrameIndex() const { return m_FrameIndex; }

private:
    void BuildFromGlyphs(RESPACK* imageBank, const char* text, int glyphSet);
    void StartDrift(int drift);

    PICTURE* m_Label = nullptr;
    PICTURE* m_Outline = nullptr;
    int m_FrameIndex = 0;
    float m_DriftX = 0.0f, m_VelocityX = 0.0f;
    float m_DriftY = 0.0f, m_VelocityY = 0.0f;
    uint32_t m_Drifting = 0;
};
