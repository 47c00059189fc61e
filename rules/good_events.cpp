// The good kinds' constructors that work something out.
#include "rules/good_events.h"

#include <cstdio>

#include "engine/memory.h"
#include "engine/random.h"
#include "players/game_settings.h"
#include "rules/tool_obj.h"

namespace {
enum : int { GIFT_TOOL_IDS = 42 };
}

EVENT0::EVENT0() : EVENTKIND(0) {
    m_ToolId = Random(GIFT_TOOL_IDS);
    TOOLOBJ* tool = CreateTool(m_ToolId);
    if (!tool) fprintf(stderr, "Tool %d cannot be made for its name\n", (int)m_ToolId);
    char* name = tool ? tool->GetName() : nullptr;
    WriteDescription(0, name);
    MemFree(name);
    if (tool) tool->DeletingDtor(1);
}

EVENT8::EVENT8() : EVENTKIND(8) {
    WriteDescription((int32_t)(g_Inflation * 1000.0f), nullptr);
}

EVENT9::EVENT9() : EVENTKIND(9) {
    m_Step = (float)((Random(10) + 1) / 100.0);
}
