// The bad kinds' constructors that work something out, and what kind 27 frees.
#include "rules/bad_events.h"

#include "engine/memory.h"
#include "engine/random.h"
#include "players/game_settings.h"

EVENT25::EVENT25() : BADEVENTKIND(25) {
    WriteDescription((int32_t)(500.0f * g_Inflation), nullptr);
}

EVENT27::~EVENT27() {
    MemFree(m_VisitMap);
}

EVENT28::EVENT28() : BADEVENTKIND(28) {
    m_Cut = (float)(Random(20) + 20) * g_BankInterest / 100.0f;
}

EVENT29::EVENT29() : BADEVENTKIND(29) {
    WriteDescription((int32_t)(g_Inflation * 100.0f), nullptr);
}
