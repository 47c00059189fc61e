// The root of the in-game panels: the panel's picture rises from below the screen to its place,
// bounces there with a landing sound, stands until the subclass is done, and leaves through the
// top edge. An owner calls Open (or SetInput), then Run once a frame until it answers non-zero,
// then Close, and deletes the panel.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/marker_wait.h"

class ANIMSEQ;
class CONTROLLER;
class PLAYER; // the game model's player: kept for the subclasses, never used here

enum : int32_t {
    POPUP_OPENING = 0,
    POPUP_RISING = 1,
    POPUP_BOUNCING = 2,
    POPUP_STANDING = 3,
    POPUP_LEAVING = 4,
    POPUP_CLOSING = 5,
};

enum : int {
    POPUP_BOUNCE_STEPS = 30,
    POPUP_RISE_FRAMES = 15,
    POPUP_LANDING_SOUND = 14,
};

class POPUPPANEL {
public:
    POPUPPANEL();
    virtual ~POPUPPANEL();
    POPUPPANEL(const POPUPPANEL&) = delete;
    POPUPPANEL& operator=(const POPUPPANEL&) = delete;

    // A panel without an owner. 1.
    virtual int SetInput(CONTROLLER* controller);
    // The owner and its controller (the player's own). Subclasses build their picture, call
    // this and then PrepareRise. 1.
    virtual int Open(PLAYER* owner, CONTROLLER* controller);
    // Takes the picture and the opening animation off the screen and frees them. 1.
    virtual int Close();
    // One frame of the motion; 1 once the panel has left (at once without a picture).
    virtual int Run();
    // Once, when the bounce has ended and no button is held.
    virtual void OnShown() {}
    // One frame of the panel's work while it stands; non-zero leaves. The base leaves at once.
    virtual int Process() { return 1; }

    // The landing place, the start below the screen and the bounce for the current picture.
    void PrepareRise();

    int32_t GetState() const { return m_State; }
    int32_t GetLandingY() const { return m_LandingY; }
    float GetSpeed() const { return m_Speed; }
    PICTURE* GetPicture() const { return m_Picture; }
    PLAYER* GetOwner() const { return m_Owner; }
    CONTROLLER* GetController() const { return m_Controller; }
    void SetLandingSound(int32_t effect) { m_LandingSound = effect; }
    void SetYOffset(int32_t offset) { m_YOffset = offset; }
    // The panel owns both from here on; one set before is taken down.
    void SetPicture(PICTURE* picture);
    void SetOpeningAnimation(ANIMSEQ* animation);

protected:
    uint32_t HeldButtons() const;
    // Frees the picture and deletes the opening animation, off the screen first.
    void TakeDown();
    void TakeDownPicture();
    void TakeDownAnimation();

    PLAYER* m_Owner = nullptr;
    CONTROLLER* m_Controller = nullptr;
    double m_Bounce[POPUP_BOUNCE_STEPS] = {};
    int32_t m_LandingSound = POPUP_LANDING_SOUND; // -1: lands silently
    int32_t m_YOffset = 0;
    int32_t m_State = POPUP_OPENING;
    ANIMSEQ* m_OpeningAnim = nullptr;
    PICTURE* m_Picture = nullptr;
    float m_CurrentY = 0.0f;
    float m_Speed = 0.0f;
    int32_t m_LandingY = 0;

private:
    void StepOpening();
    void StepRise();
    void StepBounce();
    int StepLeave();
    int StepClosing();
    // The opening animation's end: its marker, its stop, or the wait limit.
    bool OpeningAnimationEnded();

    int32_t m_BounceBaseY = 0;
    int m_BounceStep = 0;
    MARKERWAIT m_OpeningWait; // for the opening animation's end marker
};
