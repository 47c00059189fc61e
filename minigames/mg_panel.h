// A taking-part seat's score panel in the bottom panel: the game's picture, a label and two
// score digits, which rise into place before play and show the running score during it.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;

enum : uint8_t {
    MGPANEL_HIDDEN = 0,
    MGPANEL_RISING = 1, // drawn only by the frame's own calls
    MGPANEL_SHOWN = 2,
};

enum : int { MGPANEL_ELEMENTS = 4 };

class MGPANEL {
public:
    // The digit pictures are shared and stay the caller's.
    MGPANEL(int seat, RESPACK* picturePack, PICTURE** digitPictures);
    ~MGPANEL();
    MGPANEL(const MGPANEL&) = delete;
    MGPANEL& operator=(const MGPANEL&) = delete;

    void SetGamePicture(int32_t gameIndex);
    void SetScore(int32_t value) { m_Score = value; }
    // One more point.
    void AddScore() { ++m_Score; }
    int32_t GetScore() const { return m_Score; }
    void SetState(uint8_t state) { m_State = state; }
    uint8_t GetState() const { return m_State; }
    int HasRisen() const { return m_RiseCounter == 0; }
    void SetDigitCount(int32_t n);
    void SetTarget(PICTURE* picture) { m_Target = picture; }
    void SetElementPosition(int element, int32_t x, int32_t y);
    void GetElementPosition(int element, int32_t* x, int32_t* y) const;
    void RiseStep();
    // DrawNow while shown.
    void Draw();
    void DrawNow();

private:
    struct ELEMENT {
        int32_t x, y;
    };
    ELEMENT m_Element[MGPANEL_ELEMENTS];
    int32_t m_Score = 0;
    int32_t m_DigitCount = 2;
    uint8_t m_State = MGPANEL_RISING;
    uint8_t m_RiseCounter;
    PICTURE* m_GamePicture = nullptr;
    PICTURE* m_Label = nullptr;
    PICTURE* m_Target;
    PICTURE** m_Digits;
    RESPACK* m_Pack;
};
