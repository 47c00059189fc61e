// The ambient train: five cars drawn from four animations (the middle one twice), three squares
// apart, that run along a row from the start column toward the end column, rest unseen, and run
// again; a looping sound follows each run, louder and panned by where the train is on the screen.
#pragma once
#include <cstdint>

#include "board/map_obj.h"

enum : uint32_t {
    TRAIN_SOUND_EFFECT = 71,
};

class AMBIENTMOVER : public MAPOBJ {
public:
    // Runs over columns startX .. endX - 1 of row rowY.
    AMBIENTMOVER(RESPACK* animPack, RESPACK* imageBank, PICTURE* target, uint32_t startX,
                 uint32_t endX, uint32_t rowY);
    // Stops the train's sound and gives its channel back.
    ~AMBIENTMOVER() override;

    int BuildFrame(uint32_t argument) override;
    int Advance() override; // always 1: the figure lives as long as the board

    // 1 when the four animations are there.
    int IsLoaded() const;
    uint32_t GetWait() const { return m_Wait; }
    // The channel of the running sound, -1 for none.
    int32_t GetChannel() const { return m_Channel; }

    // The sound's volume (85..100) and pan (-10000, 0 or 10000) for a train at screen point
    // (sx, sy): full within 320 pixels of the screen's centre, centred within 360 pixels of its
    // middle column, else fully to the side it is on.
    static void SoundLevel(int32_t sx, int32_t sy, int32_t* volume, int32_t* pan);

private:
    enum : uint32_t { ANIM_COUNT = 4, CAR_COUNT = 5 };
    void StartSound();
    void StopSound();
    // At the end of a walking cycle: the sound follows the train, which moves on or rests.
    void EndCycle();

    ANIMSEQ* m_Anims[ANIM_COUNT] = {};
    ANIMSEQ* m_Cars[CAR_COUNT] = {}; // the animations, engine first
    uint32_t m_StartX, m_EndX, m_RowY;
    uint32_t m_Wait = 0;
    int32_t m_Channel = -1;
};
