// The seat marker: the bob is a sine of the marker's angle, ten degrees a frame, drawn by the
// marker itself; the blinking animation is drawn with the game's objects.
#include "minigames/mg_marker.h"

#include <cmath>

#include "engine/anim_seq.h"
#include "engine/node_list.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "minigames/minigame_pictures.h"

namespace {
enum : int32_t {
    BOB_X = 154,
    BOB_Y = 452,
    BOB_ANGLE_APART = 40,
    BOB_ANGLE_STEP = 10,
    ANIMATION_X = 188,
    ANIMATION_Y = 397,
    ANIMATION_DEPTH = 8, // + seat
};
constexpr double kBobAmplitude = 5.0;
} // namespace

MGMARKER::MGMARKER(RESPACK* animPack, RESPACK* picturePack, int seat)
    : m_X(MG_SEAT_COLUMN * seat + BOB_X), m_Y(BOB_Y), m_Angle(BOB_ANGLE_APART * seat),
      m_Target(g_Backdrop1) {
    m_Bob = LoadMiniGamePicture(picturePack, MG_PIC_MARKER_BOBS + seat, PIC_COLORKEY);
    m_Animation =
        new ANIMSEQ(animPack, picturePack, MG_ANIM_MARKERS + seat, g_Backdrop1, ANIM_FLAG_LAZY);
    m_Animation->SetDepthKey((uint32_t)(seat + ANIMATION_DEPTH));
    m_Animation->SetPosition(MG_SEAT_COLUMN * seat + ANIMATION_X, ANIMATION_Y);
    m_Animation->Advance();
}

MGMARKER::~MGMARKER() {
    FreePicture(m_Bob);
    Unlink(m_List);
    delete m_Animation;
}

void MGMARKER::Show(NODELIST* list) {
    // A second append would link the animation into the list twice.
    if (m_Animation && list && !m_Listed) {
        m_List = list;
        list->AddTail(m_Animation);
        m_Listed = 1;
    }
    m_Shown = 1;
}

void MGMARKER::Hide() {
    if (!m_Shown) return;
    if (m_Animation) m_Animation->SetVisible(0);
    m_Shown = 0;
}

int32_t MGMARKER::BobOffset(int32_t angle) {
    return (int32_t)(std::sin(MiniGameRadians(angle)) * kBobAmplitude);
}

void MGMARKER::Draw() {
    if (!m_Shown) return;
    m_Angle += BOB_ANGLE_STEP;
    if (m_Angle >= 360) m_Angle = 0;
    m_Offset = BobOffset(m_Angle);
    BlitPictureAt(m_Bob, m_Target, m_X, m_Y + m_Offset);
}

void MGMARKER::SetPosition(int32_t x, int32_t y) {
    m_X = x;
    m_Y = y;
}

void MGMARKER::Unlink(NODELIST* list) {
    if (list && m_Animation && list->Remove(m_Animation)) m_Listed = 0;
}
