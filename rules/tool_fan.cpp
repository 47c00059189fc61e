// The fan of held tools: each tool's icon on three quarters of a circle beside the portrait,
// bobbing, with its uses badge, and the hit that replays it.
#include <cmath>

#include "board/map_obj.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "rules/tool_obj.h"

namespace {
enum : int32_t {
    FAN_FIRST_LAYER = 20,
    FAN_LAST_LAYER = 37, // above it lie the overlays the fan must never take
    HIT_SOUND = 19,
};
const float kFanRadius = 68.0f, kFanCentreX = 557.0f, kFanCentreY = 358.0f + 10.0f;
} // namespace

void TOOLOBJ::ShowInFan(uint32_t index, uint32_t count, uint32_t show) {
    if (!show) {
        if (m_FanIcon && g_Screen) g_Screen->RemoveObject(m_FanIcon);
        return;
    }
    // Single precision, as the layout was measured.
    float angle = (float)(index + 1) * (4.712385f / (float)(count + 1)) + 1.0471967f;
    float x = cosf(angle) * kFanRadius + kFanCentreX;
    float y = sinf(angle) * kFanRadius + kFanCentreY;
    if (!m_FanIcon) {
        m_FanIcon = new MAPOBJ(g_ToolsPack, g_Sprite1Pack, (uint32_t)m_FanAnimation, nullptr, 0);
        m_FanIcon->SetCallback(FanIconStep, (uintptr_t)this);
        // It stands still on its last frame until a hit replays it.
        m_FanIcon->ResetFrame(1);
        m_FanIcon->SetMode(ANIM_MODE_HOLD);
        DrawBadge();
    }
    m_FanX = (int32_t)x;
    m_FanY = (int32_t)y;
    m_FanIcon->SetPosition(m_FanX - 40, m_FanY - 10);
    if (!g_Screen) return;
    g_Screen->RemoveObject(m_FanIcon);
    int32_t layer = FAN_FIRST_LAYER + (int32_t)index;
    // An icon past the fan's layers is not shown at all.
    if (layer <= FAN_LAST_LAYER)
        g_Screen->SetLayer(layer, m_FanIcon, LAYER_SPRITE | LAYER_ADVANCE_AFTER);
}

void TOOLOBJ::FanIconStep(MAPOBJ* object, uintptr_t user) {
    TOOLOBJ* tool = (TOOLOBJ*)user;
    if (!tool) return;
    object->SetPosition(tool->m_FanX - 40, tool->m_FanY - 20 + tool->m_Bob[tool->m_BobIndex]);
    tool->m_BobIndex = (tool->m_BobIndex + 1) % TOOL_BOB_STEPS;
    if (tool->m_Badge && object->GetTarget())
        BlitPictureAt(tool->m_Badge, object->GetTarget(), tool->m_FanX + 16, tool->m_FanY - 32);
}

void TOOLOBJ::OnHit() {
    if (!m_FanIcon) return;
    PlaySoundEffect(HIT_SOUND);
    m_FanIcon->ResetFrame(0);
}
