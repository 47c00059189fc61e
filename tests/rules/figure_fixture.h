// Test fixture for the tools that put figures on the board: the tool fixture's board and packs,
// players that keep the message lines they were shown, and a tool used from its card to its end
// as a computer player's turn uses it.
#pragma once
#include <vector>

#include "board/map_walker.h"
#include "players/characters.h"
#include "rules/tool_kinds.h"
#include "rules/tool_record.h"
#include "tests/rules/tool_fixture.h"

// A player that keeps the lines of its message windows instead of showing them.
class LISTENER : public CHARACTERPLAYER {
public:
    LISTENER(uint32_t character, uint32_t control, uint32_t seat)
        : CHARACTERPLAYER(character, control, seat) {}
    void ShowMessage(uint32_t line, const char*, int32_t) override { lines.push_back(line); }
    std::vector<uint32_t> lines;
};

class FigureToolTest : public ToolTest {
protected:
    // A listening player on the road at (x, 8) facing right.
    LISTENER* Listener(uint32_t seat, uint32_t character, uint32_t control, uint32_t x) {
        LISTENER* p = new LISTENER(character, control, seat);
        const float at[2] = {(float)x, 8.0f};
        p->SetPosition(at);
        p->SetFacing(DIR_RIGHT);
        p->CreateWalker();
        g_Players[seat] = p;
        return p;
    }
    // The tool used by the user (aimed at the target when one is given) to its end; the tool
    // is left to the caller, whoever holds it.
    TOOLOBJ* Use(PLAYER* user, int32_t id, PLAYER* target = nullptr) {
        TOOLOBJ* tool = CreateTool(id);
        tool->SetUser(user);
        if (target) tool->SetTarget(target);
        tool->Start(TOOL_MODE_USE);
        EXPECT_GT(StepToEnd(tool), 0) << "tool " << id;
        return tool;
    }
    // The tool's record read back into a new tool of its id; the new tool (null when the
    // record was refused).
    static TOOLOBJ* Reload(const uint8_t* bytes) {
        TOOLRECORD record;
        if (!ReadToolRecord(bytes, TOOL_RECORD_SIZE, &record)) return nullptr;
        TOOLOBJ* tool = CreateTool(record.id);
        tool->Load(&record);
        return tool;
    }
    static int32_t Square(const MAPWALKER* w, int axis) {
        int32_t at[2];
        w->GetSquare(at);
        return at[axis];
    }
    // Runs the tool's end or counter sequence in place.
    static void RunSequence(TOOLOBJ* tool, uint32_t mode) {
        tool->Start(mode);
        tool->RunModal();
    }
};
