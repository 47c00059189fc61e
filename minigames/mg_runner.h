// What the runners of both races are made of, game 2's MG02RUNNER and game 4's MG04RUNNER: a
// lane, a place on the course and on the screen, a speed that a push raises and every moving
// frame lowers by one, the pace of its extra animation steps, a wobble in its lane, its face on
// the view's bottom edge while it is below the view, and the seat's player whose pad it reads.
// What each does with its buttons (game 2's two buttons in turn, game 4's push, guard and stun)
// is its own.
#pragma once
#include <cstdint>

#include "minigames/mg_race.h"

class ANIMSEQ;
class PLAYER;
class RESPACK;

enum : int32_t {
    MG_RUNNER_FACES = 16,      // picture of character c's face: 16 + c
    MG_RUNNER_FACE_FROM = 320, // the face shows while the runner is below this screen y
    MG_RUNNER_FAST = 16,       // from this speed on a push adds 2, below it 8
};

class MGRUNNER : public MGRACER {
public:
    // The lane of the seat, the course y at the start below the scroll position, the seat's
    // player and its character's face. `packName` names the picture pack in the line of a face
    // that does not decode.
    MGRUNNER(uint8_t seat, RESPACK* pictures, RESPACK* animations, int32_t scroll,
             const char* packName);
    ~MGRUNNER() override;
    MGRUNNER(const MGRUNNER&) = delete;
    MGRUNNER& operator=(const MGRUNNER&) = delete;

    // The animation drawn (and stepped when `advance` is set), and the face of a runner below
    // the view.
    void Draw(int32_t advance);
    // The lane x and screen y, where an item hits the runner.
    void GetPosition(int32_t* x, int32_t* y) const;
    void SetPosition(int32_t x, int32_t y);

    int32_t GetPoints() const override { return m_Points; }
    int32_t GetCourseY() const override { return m_CourseY; }
    int32_t GetScreenY() const override { return m_ScreenY; }
    // The animation's sounds off while `flag` is set.
    void SetSoundOff(int32_t flag) override;

    int32_t GetSpeed() const { return m_Speed; }
    int32_t GetWobble() const { return m_Wobble; }
    int32_t GetPressCount() const { return m_PressCount; }
    int32_t GetAnimState() const { return m_AnimState; }
    int32_t GetPace() const { return m_Pace; }
    int32_t IsFinished() const { return m_Finished; }
    const ANIMSEQ* GetAnimation() const { return m_Animation; }
    const PICTURE* GetFace() const { return m_Face; }

protected:
    // A new animation of `entry` in place of the old one, in playback `mode` (0 loops), placed
    // and stepped once.
    void NewAnimation(int entry, uint32_t mode = 0);
    // One push: a press counted, the speed raised (by 8 below MG_RUNNER_FAST, else by 2).
    void Push();
    // One frame's run: up the course by the speed, the speed down one, the pace's extra
    // animation step and the wobble.
    void Move(int32_t scroll);
    // The screen y from the course y, and the animation placed there.
    void Place(int32_t scroll);
    // 1 for a person's seat (its pad is read), 0 for the computer's (which makes up its input).
    int IsPerson() const;
    // The held buttons of the person's pad.
    uint32_t HeldButtons() const;
    // The points of the pushes so far (a point for every four), kept once the runner has
    // finished; 1 in the frame it crosses the line.
    int CountAndCross();

    int32_t m_LaneX;
    int32_t m_ScreenY = MG_RACE_START_Y;
    int32_t m_Wobble = 0;
    int32_t m_Points = 0;
    int32_t m_PaceCounter = 0;
    int32_t m_Speed = 0;
    int32_t m_Pace = 0;
    uint16_t m_PressCount = 0;
    uint8_t m_Seat;
    uint8_t m_AnimState = 4; // none yet: the first SetAnimState always makes an animation
    int32_t m_CourseY;
    int32_t m_Finished = 0;
    PICTURE* m_Face = nullptr;
    ANIMSEQ* m_Animation = nullptr;
    PLAYER* m_Player;
    RESPACK* m_Pictures;
    RESPACK* m_Animations;
};
