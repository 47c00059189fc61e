// A picture moved onto a target picture with a timed transition: sliding in from a side, rising
// or dropping in and going back, fading in, or shown for a while; optionally waving as it moves.
// Nothing in the game uses it.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;

enum : uint32_t {
    TRANSITION_TYPE_MASK = 7,
    TRANSITION_PAUSE_MIDDLE = 0x08, // types 0 and 1 wait at the middle
    TRANSITION_TWO_WAY_WAVE = 0x10, // the two-way wave instead of the plain one (with bit 5)
    TRANSITION_WAVE = 0x20,
    TRANSITION_SLIDE_RIGHT = 0, // in from the left, out to the right
    TRANSITION_SLIDE_LEFT = 1,
    TRANSITION_RISE = 2, // up from the bottom, pause, back down
    TRANSITION_DROP = 3, // down from the top, pause, back up
    TRANSITION_FADE = 4, // shaded in over the background
    TRANSITION_SHOW = 5,
};

class PICTRANSITION {
public:
    PICTRANSITION();
    virtual ~PICTRANSITION();
    PICTRANSITION(const PICTRANSITION&) = delete;
    PICTRANSITION& operator=(const PICTRANSITION&) = delete;

    void SetTarget(PICTURE* target) { m_Target = target; }
    // Decodes a PCX member into the image; 1, or 0 when the member cannot be read.
    int Load(RESPACK* pack, int member);
    // Takes over a picture as the image (instead of Load); 1, or 0 for none.
    int SetImage(PICTURE* image);
    // Starts (needs a target and an image): type = word & 7 and its start position. 1 or 0.
    int Start(uint32_t word, uint32_t pauseTicks, uint32_t stepTicks);
    // Sets the start and current x and y, except a coordinate the type moves; 1 while running.
    int SetPosition(int x, int y);
    void SetWave(int count, int amplitude, int angleStep);
    void CentreX();
    void CentreY();
    // One step when the step interval has passed; 0 once the transition has ended, else 1.
    int Step();
    // Draws the working picture onto the target at the current position.
    void Draw();
    int IsRunning() const { return m_Running; }
    int X() const { return m_X; }
    int Y() const { return m_Y; }
    int Level() const { return m_Level; }
    int Phase() const { return m_Phase; }

private:
    void RebuildWorking();
    void CaptureBackground();
    void DrawShaded();
    bool PauseOver();
    void StepSlide(int direction, int endOk);
    void StepRiseDrop(int direction);
    void StepFade();

    PICTURE* m_Image = nullptr;
    PICTURE* m_Target = nullptr;
    PICTURE* m_Working = nullptr;
    PICTURE* m_Background = nullptr;
    BLITRECT m_Rect = {};
    BLITRECT m_BackRect = {};
    uint32_t m_Word = 0;
    int m_Type = 0;
    int m_Angle = 0;
    uint32_t m_PauseTicks = 0;
    uint32_t m_PauseDeadline = 0;
    int m_Pausing = 0;
    int m_Paused = 0; // the one pause of the transition has been taken
    uint32_t m_NextStep = 0;
    int m_Phase = 0;
    int m_StartX = 0, m_StartY = 0;
    int m_X = 0, m_Y = 0;
    int m_FixX = 0, m_FixY = 0;
    int m_MiddleX = 0;
    int m_TurnY = 0;
    int m_WaveCount = 10;
    int m_WaveAmplitude = 4;
    int m_AngleStep = 1;
    uint32_t m_StepTicks = 0;
    int m_Running = 1;
    int m_Level = 0;
    uint32_t m_Count = 0;         // steps counted by the fade's tail and the show
    uint8_t* m_Nearest = nullptr; // 15-bit colour to palette index, for the fade
};
