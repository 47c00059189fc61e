// The 44 tool kinds: one class per id on its base (the plain tool, the status tools, the placed
// tools), each built from its row of the tool table. Their own behaviour comes with each family;
// until then a kind runs its base's states.
#pragma once
#include "rules/placed_tool.h"
#include "rules/status_tool.h"
#include "rules/status_tools.h"
#include "rules/tool_obj.h"

// The kind's row: uses, fan icon and use animations, masks and flag-word bits.
const TOOLROW& GetToolRow(int32_t id);

// Every kind with its base; the status tools have classes of their own (status_tools.h).
#define TOOL_KINDS(X)                                                                              \
    X(0, TOOLOBJ)                                                                                  \
    X(1, PLACEDTOOL)                                                                               \
    X(2, TOOLOBJ)                                                                                  \
    X(4, TOOLOBJ)                                                                                  \
    X(6, TOOLOBJ)                                                                                  \
    X(8, PLACEDTOOL)                                                                               \
    X(12, TOOLOBJ)                                                                                 \
    X(13, TOOLOBJ)                                                                                 \
    X(14, PLACEDTOOL)                                                                              \
    X(20, TOOLOBJ)                                                                                 \
    X(21, TOOLOBJ)                                                                                 \
    X(23, PLACEDTOOL)                                                                              \
    X(24, STATUSTOOL)                                                                              \
    X(26, TOOLOBJ)                                                                                 \
    X(30, TOOLOBJ)                                                                                 \
    X(32, STATUSTOOL)                                                                              \
    X(33, TOOLOBJ)                                                                                 \
    X(35, PLACEDTOOL)                                                                              \
    X(36, TOOLOBJ)                                                                                 \
    X(37, TOOLOBJ)                                                                                 \
    X(38, TOOLOBJ)                                                                                 \
    X(39, TOOLOBJ)                                                                                 \
    X(40, TOOLOBJ)                                                                                 \
    X(41, TOOLOBJ)                                                                                 \
    X(42, TOOLOBJ)                                                                                 \
    X(43, TOOLOBJ)

#define TOOL_KIND(n, BASE)                                                                         \
    class TOOL##n : public BASE {                                                                  \
    public:                                                                                        \
        TOOL##n();                                                                                 \
    };
TOOL_KINDS(TOOL_KIND)
#undef TOOL_KIND
