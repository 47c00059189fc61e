// The road objects: tools set down on a straight stretch of road, where they stand for five
// game days whoever walks by. Tool 6 is a size gate (a figure walking in at its open end
// shrinks, a small one walking out grows back, anyone else turns back); tool 37 is a
// transporter that carries a figure walking onto it to a random road square elsewhere. Their
// direction (0 up, 1 down, 2 left, 3 right) is the value, their square the first two data words.
#pragma once
#include <cstdint>

#include "rules/tool_obj.h"

#define ROAD_TOOL_IDS(X) X(6) X(37)

enum : uint32_t {
    ROAD_WAYS_HORIZONTAL = 0xC, // left and right: the road runs along x
    ROAD_WAYS_VERTICAL = 0x3,   // up and down: along y
};

class ROADTOOL : public TOOLOBJ {
public:
    explicit ROADTOOL(int32_t id);
    ~ROADTOOL() override;

    int CanUse(PLAYER*) override { return 1; }
    int AcceptSquare(int32_t x, int32_t y) override;
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateEnd(STATEMACHINE* machine) override;
    // The record, then the standing picture on the saved square again.
    void Load(const TOOLRECORD* record) override;

    void GetSquare(int32_t out[2]) const;
    MAPOBJ* GetBoardObject() const { return m_BoardObject; }

protected:
    // The pictures by direction.
    virtual int32_t StandingPicture(uint32_t r) const = 0;
    virtual int32_t EndPicture(uint32_t r) const = 0;
    // The standing picture of the object's direction, held on its last frame, on its square.
    void StandUp();
    // Works out the fits of the square and leaves {horizontal, vertical, x, y} for the next state.
    void PutChoice(STATEMACHINE* machine, int32_t x, int32_t y);

    MAPOBJ* m_BoardObject = nullptr;
    MAPOBJ* m_Placing = nullptr;
    MAPOBJ* m_EndObject = nullptr;
    int32_t m_KeptView[2] = {0, 0};
    bool m_NoFit = false;
};

class TOOL6 : public ROADTOOL {
public:
    TOOL6();

protected:
    int32_t StandingPicture(uint32_t r) const override { return 21 + (int32_t)r; }
    int32_t EndPicture(uint32_t r) const override { return 29 + (int32_t)r; }
};

class TOOL37 : public ROADTOOL {
public:
    TOOL37();
    ~TOOL37() override;

    // The transporter turns to face a figure coming with heading d.
    void FaceDirection(uint32_t d);
    // Draws the drop square and facing; 0 when no square is found (the figure stays put).
    int PickNewSquare();
    // Back to its standing picture.
    void PlayReaction();
    // Carries the target player to the drop square, frames run in place.
    void StartMove();
    // Sends the transporter away from the drop square after `delay` frames; the board keeps
    // the departing picture until it has played.
    void LaunchMove(int32_t delay);
    void GetDrop(int32_t* x, int32_t* y, uint32_t* facing) const;

protected:
    int32_t StandingPicture(uint32_t r) const override { return 47 + (int32_t)(r / 2); }
    int32_t EndPicture(uint32_t r) const override { return 53 + (int32_t)(r / 2); }

private:
    // Frames in place until the moving object's end marker, or until its wait runs out.
    void RunUntilEnd();
    static void DepartStep(MAPOBJ* object, uintptr_t facing);

    uint32_t m_DropFacing = 0;
    int32_t m_DropX = -1, m_DropY = -1;
    MAPOBJ* m_Moving = nullptr;
};

// The fits of a square for a road object: horizontal (the road runs along x, with both side
// squares free) and vertical.
void RoadFits(int32_t x, int32_t y, int* horizontal, int* vertical);
