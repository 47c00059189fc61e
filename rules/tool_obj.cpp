// The tool object's base behaviour: uses, the start of its sequences and the modal run over the
// board.
#include "rules/tool_obj.h"

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/bank_text.h"
#include "engine/frame_wait.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "players/player_bits.h"

TOOLOBJ::TOOLOBJ(int32_t id, uint32_t uses) : m_Id(id), m_InitialUses(uses), m_Uses(uses) {}

TOOLOBJ* TOOLOBJ::DeletingDtor(uint32_t flags) {
    if (flags & 1) {
        delete this;
        return nullptr;
    }
    this->~TOOLOBJ();
    return this;
}

void TOOLOBJ::SetUser(PLAYER* player) {
    m_User = m_Target = m_ActedOn = player;
}

int TOOLOBJ::Start(uint32_t mode) {
    if (mode > TOOL_MODE_COUNTERED) return 0;
    m_Mode = mode;
    return 1;
}

int TOOLOBJ::ConsumeUse() {
    if (m_Uses >= (uint32_t)TOOL_USES_UNLIMITED) return 1;
    if (m_Uses) --m_Uses;
    return m_Uses ? 1 : 0;
}

int TOOLOBJ::Step() {
    return 1;
}

int TOOLOBJ::RunModal() {
    if (g_Map) g_Map->SetEnabled(1);
    for (int frame = 0; frame < TOOL_MODAL_FRAMES; ++frame) {
        WaitNextFrame();
        int done = Step();
        if (g_Map) g_Map->Update(0);
        if (g_Screen) g_Screen->Present();
        g_FullRedraw = 0;
        if (done) break;
    }
    return 1;
}

void TOOLOBJ::ApplyMasks(uint32_t* word) const {
    *word &= m_ActionMask | ~(uint32_t)ACTION_MASK;
    *word |= m_StatusFlags;
}

int TOOLOBJ::TestMask(uint32_t bit) const {
    if (bit > ACTION_MASK) return (m_StatusFlags & bit) != 0;
    return (bit & ~m_ActionMask) != 0;
}

char* TOOLOBJ::GetText() const {
    return CopyBankText(g_StringBanks[1], m_Id);
}

char* TOOLOBJ::GetName() const {
    char* name = GetText();
    CutAtMarkup(name);
    return name;
}
