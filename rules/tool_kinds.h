// The 44 tool kinds: one class per id on its base (the plain tool, the status tools, the placed
// tools), each built from its row of the tool table. Their own behaviour comes with each family;
// until then a kind runs its base's states.
#pragma once
#include "rules/placed_tool.h"
#include "rules/status_tool.h"
#include "rules/tool_obj.h"

// The kind's row: uses, fan icon and use animations, masks and flag-word bits.
const TOOLROW& GetToolRow(int32_t id);

// Every kind with its base.
#define TOOL_KINDS(X)                                                                              \
    X(1, PLACEDTOOL)                                                                               \
    X(3, STATUSTOOL)                                                                               \
    X(4, TOOLOBJ)                                                                                  \
    X(5, STATUSTOOL)                                                                               \
    X(6, TOOLOBJ)                                                                                  \
    X(7, STATUSTOOL)                                                                               \
    X(8, PLACEDTOOL)                                                                               \
    X(9, STATUSTOOL)                                                                               \
    X(10, STATUSTOOL)                                                                              \
    X(11, STATUSTOOL)                                                                              \
    X(14, PLACEDTOOL)                                                                              \
    X(15, STATUSTOOL)                                                                              \
    X(16, STATUSTOOL)                                                                              \
    X(17, STATUSTOOL)                                                                              \
    X(18, STATUSTOOL)                                                                              \
    X(19, STATUSTOOL)                                                                              \
    X(22, STATUSTOOL)                                                                              \
    X(23, PLACEDTOOL)                                                                              \
    X(24, STATUSTOOL)                                                                              \
    X(25, STATUSTOOL)                                                                              \
    X(26, TOOLOBJ)                                                                                 \
    X(27, STATUSTOOL)                                                                              \
    X(28, STATUSTOOL)                                                                              \
    X(29, STATUSTOOL)                                                                              \
    X(31, STATUSTOOL)                                                                              \
    X(32, STATUSTOOL)                                                                              \
    X(34, STATUSTOOL)                                                                              \
    X(35, PLACEDTOOL)                                                                              \
    X(36, TOOLOBJ)                                                                                 \
    X(37, TOOLOBJ)                                                                                 \
    X(39, TOOLOBJ)                                                                                 \
    X(42, TOOLOBJ)                                                                                 \
    X(43, TOOLOBJ)

#define TOOL_KIND(n, BASE)                                                                         \
    class TOOL##n : public BASE {                                                                  \
    public:                                                                                        \
        TOOL##n();                                                                                 \
    };
TOOL_KINDS(TOOL_KIND)
#undef TOOL_KIND
