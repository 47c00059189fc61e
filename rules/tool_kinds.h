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
#include "rules/tool_obj.h"
#include "rules/transform_tools.h"

// The kind's row: uses, fan icon and use animations, masks and flag-word bits.
const TOOLROW& GetToolRow(int32_t id);

// Every kind with its base.
#define TOOL_KINDS(X)                                                                              \
    X(0, TOOLOBJ)                                                                                  \
    X(2, TOOLOBJ)                                                                                  \
    X(3, STATUSTOOL)                                                                               \
    X(5, STATUSTOOL)                                                                               \
    X(7, STATUSTOOL)                                                                               \
    X(9, STATUSTOOL)                                                                               \
    X(10, STATUSTOOL)                                                                              \
    X(11, STATUSTOOL)                                                                              \
    X(12, TOOLOBJ)                                                                                 \
    X(13, TOOLOBJ)                                                                                 \
    X(15, STATUSTOOL)                                                                              \
    X(16, STATUSTOOL)                                                                              \
    X(17, STATUSTOOL)                                                                              \
    X(18, STATUSTOOL)                                                                              \
    X(19, STATUSTOOL)                                                                              \
    X(20, TOOLOBJ)                                                                                 \
    X(21, TOOLOBJ)                                                                                 \
    X(22, STATUSTOOL)                                                                              \
    X(25, STATUSTOOL)                                                                              \
    X(27, STATUSTOOL)                                                                              \
    X(28, STATUSTOOL)                                                                              \
    X(29, STATUSTOOL)                                                                              \
    X(30, TOOLOBJ)                                                                                 \
    X(31, STATUSTOOL)                                                                              \
    X(33, TOOLOBJ)                                                                                 \
    X(34, STATUSTOOL)                                                                              \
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
