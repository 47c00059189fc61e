// Stand-in for the tool kinds until they are built: CreateTool makes a plain tool of the id with
// the kind's initial uses and flag-word bits, whose sequences finish at once.
#include "rules/placed_tool.h"
#include "rules/tool_obj.h"

namespace {
// Initial uses of tools 0..43 (0: acts once).
const uint8_t kUses[TOOL_KIND_COUNT] = {0, 5, 0, 5, 3, 5, 5, 10, 5, 5, 5,  8,  8, 0, 99,
                                        5, 5, 8, 5, 5, 5, 0, 5,  5, 5, 5,  5,  5, 5, 8,
                                        0, 5, 5, 0, 8, 5, 3, 5,  5, 5, 10, 10, 5, 5};

// Actions each tool denies and statuses it adds while held.
const uint16_t kDenies[TOOL_KIND_COUNT] = {
    0, 0x20, 0, 0,    0,     0, 0, 0,     0,     0,     0x420, 0x24, 0, 0,    0,
    0, 0,    0, 0x20, 0x400, 0, 0, 0x800, 0xC60, 0,     0x4,   0,    0, 0,    0x24,
    0, 0,    0, 0,    0,     0, 0, 0,     0xF8,  0x141, 0,     0,    0, 0x141};
const uint32_t kAdds[TOOL_KIND_COUNT] = {
    0, 0,        0,       0x400000, 0, 0,        0,       0x2000, 0x1000, 0x40000, 0,
    0, 0,        0,       0,        0, 0,        0x2000,  0,      0,      0x80000, 0,
    0, 0x80000,  0,       0,        0, 0,        0x20000, 0,      0,      0x80000, 0,
    0, 0x100000, 0x18000, 0,        0, 0x200000, 0,       0,      0,      0,       0};

class STANDINTOOL : public TOOLOBJ {
public:
    STANDINTOOL(int32_t id, uint32_t uses, uint32_t flags) : TOOLOBJ(id, uses) {
        m_FlagWord |= flags;
    }
};

uint32_t FlagBits(int32_t id) {
    switch (id) {
    case 1:
    case 8:
    case 14:
    case 23:
    case 24:
    case 32:
    case 35: return TOOLFLAG_FIGURE;
    case 4:
    case 26:
    case 36:
    case 42: return TOOLFLAG_TRANSFORM;
    default: return 0;
    }
}
} // namespace

TOOLOBJ* CreateTool(int32_t id, uint32_t) {
    if (id < 0 || id >= TOOL_KIND_COUNT) return nullptr;
    // The tools that walk beside their holder are placed tools.
    if (id == 1 || id == 8 || id == 14 || id == 23 || id == 35) {
        PLACEDTOOL* tool = new PLACEDTOOL(id, kUses[id]);
        tool->AddFlags(FlagBits(id));
        tool->SetMasks(~(uint32_t)kDenies[id], kAdds[id]);
        return tool;
    }
    TOOLOBJ* tool = new STANDINTOOL(id, kUses[id], FlagBits(id));
    tool->SetMasks(~(uint32_t)kDenies[id], kAdds[id]);
    return tool;
}
