// The 44 tool kinds: one class per id on its base (the plain tool, the status tools, the placed
// tools), each built from its row of the tool table. Their own behaviour comes with each family;
// until then a kind runs its base's states. The families with classes of their own (companions,
// road objects, transformations, clones) name their ids in their own headers.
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

// Every kind with its base; the status tools have classes of their own (status_tools.h).
#define TOOL_KINDS(X)                                                                              \
    X(0, TOOLOBJ)                                                                                  \
    X(2, TOOLOBJ)                                                                                  \
    X(12, TOOLOBJ)                                                                                 \
    X(13, TOOLOBJ)                                                                                 \
    X(20, TOOLOBJ)                                                                                 \
    X(21, TOOLOBJ)                                                                                 \
    X(30, TOOLOBJ)                                                                                 \
    X(33, TOOLOBJ)                                                                                 \
    X(38, TOOLOBJ)                                                                                 \
    X(40, TOOLOBJ)                                                                                 \
    X(41, TOOLOBJ)

#define TOOL_KIND(n, BASE)                                                                         \
    class TOOL##n : public BASE {                                                                  \
    public:                                                                                        \
        TOOL##n();                                                                                 \
    };
TOOL_KINDS(TOOL_KIND)
#undef TOOL_KIND
