// Test fixture for the die roll, the walk and the warps: a small board with walking animations
// of a few frames (the normal figure's turn point in the middle of its cycle, the small figure's
// half step), the warp animations of the tool pack, the timer, and players whose figures use
// them and whose turn-over word a test can read.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "board/map_walker.h"
#include "engine/app_state.h"
#include "engine/key_sequence.h"
#include "engine/random.h"
#include "engine/tick_timer.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "tests/board/board_fixture.h"
#include "tools/anim_writer.h"

enum : uint32_t {
    WALK_ANIM_NORMAL = FIX_ANIMS,    // 6 frames, marker 103 on frame 2
    WALK_ANIM_SMALL = FIX_ANIMS + 1, // 8 frames, marker 102 on frame 3
    WALK_TOOL_ANIMS = 70,            // the tool pack: 68 the swirl (111 on frame 1), 69 the flash
};

// A player whose character and marks a test chooses.
class WALKPLAYER : public PLAYER {
public:
    explicit WALKPLAYER(uint32_t seat) : PLAYER(CONTROL_COMPUTER, seat) {}
    uint32_t GetCharacterId() const override { return character; }
    uint32_t TurnOver() const { return m_TurnOver; }
    void Mark(uint32_t marks) { AddMarks(marks); }
    void GiveCash(float cash) { SetCash(cash, 0); }
    uint32_t character = PLAYER_NO_CHARACTER;
};

inline BYTES WalkAnimation(uint16_t frames, uint16_t markerFrame, uint16_t marker) {
    ANIMWRITEENTRY a;
    a.frameCount = frames;
    a.imageIds = {0};
    for (uint16_t f = 0; f < frames; ++f)
        a.records.push_back(AnimPart(f, 0, 32, 20));
    if (marker) a.records.push_back(AnimMarker(markerFrame, marker));
    return AnimWriteEntry(a);
}

class WalkTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        ASSERT_EQ(TimerStart(), 1);
        OpenAnimPacks(
            {}, {WalkAnimation(6, 2, ANIM_MARKER_TURN), WalkAnimation(8, 3, ANIM_MARKER_HALFSTEP)});
        std::vector<BYTES> tools;
        for (uint16_t i = 0; i < WALK_TOOL_ANIMS; ++i)
            tools.push_back(WalkAnimation(3, 1, i == 68 ? ANIM_MARKER_HIT : 0));
        WritePack("tools.dat", tools);
        toolPack = new RESPACK();
        ASSERT_NE(toolPack->Open("tools.dat", 65536, 0), 0);
        g_AnimePack = anims;
        g_Sprite1Pack = images;
        g_ToolsPack = toolPack;
        g_GeneralFlag = GENFLAG_NORMAL_SPEED;
        g_Inflation = 1.0f;
        g_Weekday = 3;
        g_BankClosedDays = 0;
        g_KeySeqDone = 0;
        g_DebugMode = 0;
        SeedRandom(1);
    }
    void TearDown() override {
        DropAll();
        g_Map = nullptr;
        g_AnimePack = g_Sprite1Pack = g_ToolsPack = nullptr;
        delete toolPack;
        TimerStop();
        g_GeneralFlag = GENFLAG_NORMAL_SPEED;
        g_Weekday = 0;
        BoardTest::TearDown();
    }
    // The board from the grid; every test loads one before it places players.
    void LoadBoard(const MAPWGRID& grid, const MAPWHEADER& header) {
        Load(grid, header);
        g_Map = board;
    }
    // A player standing on (x, y), its figure made; small with the small set and speed.
    WALKPLAYER* Place(float x, float y, uint32_t facing, bool small = false) {
        WALKPLAYER* p = new WALKPLAYER((uint32_t)players.size() % SEAT_COUNT);
        for (uint32_t r = 0; r < PLAYER_FRAME_ROWS; ++r)
            for (uint32_t d = 0; d < 4; ++d) {
                p->GetFrameIds()[0][r][d] = WALK_ANIM_NORMAL;
                p->GetFrameIds()[1][r][d] = WALK_ANIM_SMALL;
            }
        const float at[2] = {x, y};
        p->SetPosition(at);
        p->SetFacing(facing);
        p->CreateWalker();
        if (small) p->SetSmall(1);
        players.push_back(p);
        return p;
    }
    // Deletes the player, out of every square's slots first.
    void Drop(WALKPLAYER* p) {
        uint32_t w = 0, h = 0;
        if (board) board->GetSize(&w, &h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                for (PLAYER*& slot : board->GetSquareSlots(x, y)->players)
                    if (slot == p) slot = nullptr;
        for (size_t i = 0; i < players.size(); ++i)
            if (players[i] == p) players.erase(players.begin() + (long)i);
        delete p;
    }
    void DropAll() {
        while (!players.empty())
            Drop(players.back());
    }
    RESPACK* toolPack = nullptr;
    std::vector<WALKPLAYER*> players;
};
