// The ambient train: its runs along the row, its rests, and its looping sound.
#include "board/ambient_mover.h"

#include "board/ambient_parts.h"
#include "engine/random.h"
#include "engine/sound.h"

namespace {
const uint32_t kTrainFirstAnim = 632; // 632 .. 635
const uint32_t kCarAnims[5] = {0, 1, 1, 2, 3};
// Car k is drawn (-120 k, -60 k) from the engine: position and extra offset each move half.
const int32_t kCarStepX = -60, kCarStepY = -30;
} // namespace

AMBIENTMOVER::AMBIENTMOVER(RESPACK* animPack, RESPACK* imageBank, PICTURE* target, uint32_t startX,
                           uint32_t endX, uint32_t rowY)
    : m_StartX(startX), m_EndX(endX), m_RowY(rowY) {
    SetTarget(target);
    for (uint32_t i = 0; i < ANIM_COUNT; ++i)
        m_Anims[i] = NewAmbientPart(animPack, imageBank, kTrainFirstAnim + i, target);
    for (uint32_t k = 0; k < CAR_COUNT; ++k)
        m_Cars[k] = m_Anims[kCarAnims[k]];
    m_Wait = (uint32_t)Random(20);
    SetSquare(startX, rowY, 0, 1);
}

AMBIENTMOVER::~AMBIENTMOVER() {
    StopSound();
    for (ANIMSEQ* anim : m_Anims)
        delete anim;
}

int AMBIENTMOVER::IsLoaded() const {
    return AmbientPartsLoaded(m_Anims, sizeof m_Anims / sizeof *m_Anims);
}

void AMBIENTMOVER::SoundLevel(int32_t sx, int32_t sy, int32_t* volume, int32_t* pan) {
    int32_t ax = 320 - sx, ay = 240 - sy;
    int64_t d2 = (int64_t)ax * ax + (int64_t)ay * ay;
    *volume = d2 < 102400 ? 100 : (int32_t)(102400.0 / (double)d2 * 15.0) + 85;
    if ((int64_t)ax * ax <= 129600)
        *pan = 0;
    else
        *pan = ax < 0 ? 10000 : -10000;
}

void AMBIENTMOVER::StartSound() {
    // Without a free channel the run is silent.
    if (!g_Sound) return;
    m_Channel = g_Sound->AllocChannel();
    if (m_Channel < 0) return;
    g_Sound->SetVolume(m_Channel, 0);
    g_Sound->Play(m_Channel, TRAIN_SOUND_EFFECT, 1);
}

void AMBIENTMOVER::StopSound() {
    if (m_Channel < 0) return;
    if (g_Sound) {
        g_Sound->Stop(m_Channel);
        g_Sound->FreeChannel(m_Channel);
    }
    m_Channel = -1;
}

int AMBIENTMOVER::Advance() {
    if (!m_Wait) {
        for (ANIMSEQ* anim : m_Anims)
            anim->Advance();
        return 1;
    }
    // A train whose first rest is 0 makes its first run without sound.
    if (--m_Wait == 0) StartSound();
    return 1;
}

int AMBIENTMOVER::BuildFrame(uint32_t) {
    if (m_Wait) return 0; // unseen while it rests
    for (int32_t k = CAR_COUNT - 1; k >= 0; --k)
        DrawAmbientPart(m_Cars[k], m_X + kCarStepX * k, m_Y + kCarStepY * k,
                        m_OffsetX + kCarStepX * k, m_OffsetY + kCarStepY * k);
    if (TakeEndMarker(m_Anims[0])) EndCycle();
    return 1;
}

void AMBIENTMOVER::EndCycle() {
    for (ANIMSEQ* anim : m_Anims)
        anim->ResetFrame(0);
    // The train's place on the screen without the board's pixel scroll.
    int32_t volume, pan;
    SoundLevel(m_X, m_Y, &volume, &pan);
    if (g_Sound) {
        g_Sound->SetPan(m_Channel, pan);
        g_Sound->SetVolume(m_Channel, volume);
    }
    SetVolume((uint32_t)volume);
    uint32_t x = m_SquareX + 1;
    if (x < m_EndX) {
        SetSquare(x, m_SquareY, m_Layer, 1);
        SetDepthKey(MAP_DEPTH_TOP);
        return;
    }
    SetSquare(m_StartX, m_RowY, m_Layer, 1);
    m_Wait = 200 + (uint32_t)Random(200);
    StopSound();
}
