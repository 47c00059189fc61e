// The command line: each switch works only as the whole line; the hidden trigger's sum.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/scene_table.h"
#include "engine/app_state.h"
#include "engine/scene_ids.h"

// A line the game does not know is named once, with what the game starts with.
TEST(CommandLine, SwitchesAreComparedWhole) {
    struct Case {
        const char* line;
        uint32_t fullScreen, single;
        bool known;
    } cases[] = {
        {"", 1, 0, true},       {"-w", 0, 0, true},         {"-s", 1, 1, true},
        {"-setup", 1, 0, true}, {"-w -s", 1, 0, false},     {"-W", 1, 0, false},
        {"-w ", 1, 0, false},   {"-w -setup", 1, 0, false},
    };
    for (const Case& c : cases) {
        g_SingleController = 0;
        testing::internal::CaptureStderr();
        ApplyCommandLine(c.line);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_FullScreen, c.fullScreen) << '"' << c.line << '"';
        EXPECT_EQ(g_SingleController, c.single) << '"' << c.line << '"';
        EXPECT_EQ(said, c.known ? ""
                                : "The command line \"" + std::string(c.line) +
                                      "\" is not one the game knows (\"-w\" or \"-s\", each "
                                      "alone): it starts full screen, as with no command "
                                      "line\n")
            << '"' << c.line << '"';
    }
    g_FullScreen = 1;
    g_SingleController = 0;
}

TEST(CommandLine, HiddenTriggerNeedsItsSum) {
    for (const char* line : {"", "-w", "-s", "-w -s"})
        EXPECT_FALSE(IsModeSelTrigger(line));
    EXPECT_EQ(CommandLineSum(""), MODESEL_SUM_SEED);
    EXPECT_TRUE(IsModeSelTrigger("-setup"));
}

TEST(SceneTable, TwentyFiveScenesInOrderWithTheirParents) {
    STATEMACHINE m(SCENE_MACHINE_CAPACITY);
    RegisterScenes(&m);
    const SCENEENTRY* t = SceneTable();
    EXPECT_EQ(t[0].id, (uint32_t)SCENE_TITLE);
    EXPECT_EQ(t[24].id, (uint32_t)SCENE_NAME_ENTRY);
    for (uint32_t i = 0; i < SCENE_COUNT; ++i) {
        EXPECT_EQ(m.table[i + 1].id, t[i].id);
        EXPECT_EQ(m.table[i + 1].parentId, t[i].parentId);
    }
    EXPECT_EQ(m.FreeSlot(), 26u);
    EXPECT_EQ(m.table[m.FindState(SCENE_ENDING)].parentId, (uint32_t)SCENE_WINNER);
    EXPECT_EQ(m.table[m.FindState(SCENE_LOAD_GAME)].parentId, 0u);
}
