// The flyer's waves, its crossing, the items' fall and their drawing.
#include "minigames/mg04_flyer.h"

#include "engine/picture.h"
#include "engine/random.h"
#include "minigames/mg04_runner.h"
#include "minigames/minigame.h"
#include "minigames/minigame_pictures.h"

namespace {
enum : int32_t { HIT_LEFT = 24, HIT_RIGHT = 48, HIT_BELOW = 36 };
} // namespace

MG04FLYER::MG04FLYER(RESPACK* pictures) {
    m_Flyer = LoadGamePicture(pictures, MG04_SPRITE_PACK_NAME, MG04_PIC_FLYER, PIC_OPAQUE);
    if (m_Flyer) m_Flyer->kind = PIC_COLORKEY;
    m_Bad = LoadGamePicture(pictures, MG04_SPRITE_PACK_NAME, MG04_PIC_BAD_ITEM, PIC_COLORKEY);
    m_Good = LoadGamePicture(pictures, MG04_SPRITE_PACK_NAME, MG04_PIC_GOOD_ITEM, PIC_COLORKEY);
    NewWave();
}

MG04FLYER::~MG04FLYER() {
    FreePicture(m_Flyer);
    FreePicture(m_Bad);
    FreePicture(m_Good);
}

void MG04FLYER::NewWave() {
    const int32_t kinds[4] = {MG04_ITEM_GOOD, MG04_ITEM_BAD, MG04_ITEM_GOOD, MG04_ITEM_BAD};
    for (int lane = 0; lane < 4; ++lane)
        m_Kind[lane] = kinds[lane];
    // Swaps of neighbours keep two of each.
    for (int k = 0; k < 3; ++k)
        if (Random(2) == 0) {
            const int32_t kind = m_Kind[k];
            m_Kind[k] = m_Kind[k + 1];
            m_Kind[k + 1] = kind;
        }
    for (int lane = 0; lane < 4; ++lane) {
        m_ItemY[lane] = MG04_ITEM_START_Y;
        m_FallSpeed[lane] = Random(8) + 14;
    }
    m_X = MG04_FLYER_START_X;
    m_Speed = Random(32) * 4 + 8;
    m_Delay = Random(6) * 30 + 1;
}

void MG04FLYER::Update() {
    switch (m_State) {
    case MG04_FLYER_WAITING:
        if (m_Delay-- < 0) m_State = MG04_FLYER_FLYING;
        break;
    case MG04_FLYER_FLYING:
        m_X -= m_Speed;
        if (m_X < -(m_Flyer ? m_Flyer->width : 0)) m_State = MG04_FLYER_DROPPING;
        break;
    case MG04_FLYER_NEW_WAVE:
        NewWave();
        m_State = MG04_FLYER_WAITING;
        break;
    case MG04_FLYER_DROPPING: {
        // Whether any item is still falling is judged after this frame's fall, so that the drop
        // ends in the frame the last item leaves the field and no item below it hits a runner.
        int falling = 0;
        for (int lane = 0; lane < 4; ++lane) {
            if (m_ItemY[lane] < MG_PLAY_HEIGHT) m_ItemY[lane] += m_FallSpeed[lane];
            falling |= m_ItemY[lane] < MG_PLAY_HEIGHT;
        }
        if (!falling) m_State = MG04_FLYER_NEW_WAVE;
        break;
    }
    default: break;
    }
}

void MG04FLYER::Draw(PICTURE* target) const {
    if (m_State == MG04_FLYER_FLYING && m_Flyer) BlitPictureAt(m_Flyer, target, m_X, MG04_FLYER_Y);
    if (m_State != MG04_FLYER_DROPPING || !m_Bad) return;
    for (int lane = 0; lane < 4; ++lane) {
        PICTURE* item = m_Kind[lane] == MG04_ITEM_GOOD ? m_Good : m_Bad;
        if (!item) continue;
        // Both kinds are blitted with the bad item's size.
        BLITRECT r = {0,
                      0,
                      (int16_t)(MG04_ITEM_X * (lane + 1)),
                      (int16_t)m_ItemY[lane],
                      m_Bad->width,
                      m_Bad->height};
        BlitPicture(item, target, &r);
    }
}

void MG04FLYER::GetItemPosition(uint32_t lane, int32_t* x, int32_t* y) const {
    *x = MG04_ITEM_X * (int32_t)((lane & 3) + 1);
    *y = m_ItemY[lane & 3];
}

int MG04ItemHits(int32_t px, int32_t py, int32_t ix, int32_t iy) {
    return ix - HIT_LEFT < px && px < ix + HIT_RIGHT && iy - HIT_BELOW < py && py < iy &&
           py < MG_PLAY_HEIGHT;
}
