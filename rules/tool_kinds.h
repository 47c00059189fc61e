// The 44 tool kinds: one class per id on its base (the plain tool, the status tools, the placed
// tools), each built from its row of the tool table. Each family (status tools, companions,
// road objects, transformations, clones, lot, trap, movement and lasting tools) declares its
// classes and names its ids in a header of its own.
#pragma once
#include "rules/clone_tools.h"
#include "rules/companion_tools.h"
#include "rules/placed_tool.h"
#include "rules/road_objects.h"
#include "rules/status_tool.h"
#include "rules/status_tools.h"
#include "rules/tool_obj.h"
#include "rules/transform_tools.h"

// The kind's row: uses, fan icon and use animations, masks and flag-word bits.
const TOOLROW& GetToolRow(int32_t id);
// The flag word the kind's constructor sets (the base bit and the row's bits), and the bits its
// use may switch on or off later: tool 12's outcome, tool 14's first counter.
uint32_t ToolKindFlagWord(int32_t id);
uint32_t ToolKindSwitchedFlags(int32_t id);
