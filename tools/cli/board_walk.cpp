// The viewer's walking figure: the walking protocol of the game's walk, without the turn rules.
#include "tools/cli/board_walk.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_walker.h"
#include "engine/game_counts.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "players/character_frames.h"

namespace {
// Walks a figure along the roads by answering the markers of its own animation, and lets a square
// chooser interrupt the walk. Starting places the leader and a chain of followers; each step then
// either runs the chooser or applies the turn, takes the markers, moves the figure and picks its
// next way. The choosing field decides which of the two a frame does, so the figure stands still
// while a square is picked.
MAPWALKER* MakeWalker(BOARDMAP* board, int character, int small) {
    // Row 0 is the walking row.
    uint32_t frames[FRAME_SET_COUNT][FRAME_ROW_COUNT][FRAME_FACING_COUNT];
    FillCharacterFrames((uint32_t)character, frames);
    const uint32_t* ids = frames[small ? FRAME_SET_SMALL : FRAME_SET_NORMAL][0];
    MAPWALKER* w = new MAPWALKER(g_AnimePack, g_Sprite1Pack, ids, board, g_Backdrop1);
    w->SetSpeed(small ? 0.5f : 1.0f, 1);
    return w;
}

// Also serves as the chooser's filter, which is why the board arrives as an integer. Negative
// coordinates are refused before the casts make them large unsigned ones.
int OpenSquare(int32_t x, int32_t y, uintptr_t board) {
    return x >= 0 && y >= 0 && ((BOARDMAP*)board)->GetOpenSquare((uint32_t)x, (uint32_t)y, 0);
}

// A random way on from the walker's square; the way back only at a dead end.
uint32_t NextDirection(BOARDMAP* board, MAPWALKER* w) {
    int32_t sq[2];
    w->GetSquare(sq);
    uint32_t heading = w->GetFacing();
    uint32_t mask = board->GetExits(heading, (uint32_t)sq[0], (uint32_t)sq[1]);
    // A dead end two squares short of another road offers the way across the gap; a figure
    // walks only onto road.
    static const int32_t kStep[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    // Bit d of the mask stands for direction d, in the order of kStep. With exits 0b1010 (1 and 3)
    // and no open square to the right, bit 3 is cleared and only 1, downwards, remains.
    for (uint32_t d = 0; d < 4; ++d)
        if (!OpenSquare(sq[0] + kStep[d][0], sq[1] + kStep[d][1], (uintptr_t)board))
            mask &= ~(1u << d);
    // Directions come in opposite pairs, 0 with 1 and 2 with 3, so flipping the lowest bit turns
    // the figure round.
    if (!mask) return heading ^ 1;
    // Drawing until an allowed direction comes up gives the remaining ways equal chances. The
    // limit keeps the loop finite.
    for (int draws = 0; draws < 10000; ++draws) {
        uint32_t d = (uint32_t)Random(4);
        if (mask & 1u << d) return d;
    }
    return heading ^ 1;
}

void Jump(BOARDWALK* walk, BOARDMAP* board) {
    const int32_t sq[2] = {walk->chosenX, walk->chosenY};
    walk->walker->SetSquare(sq);
    // The square must be set first, because NextDirection reads it back from the walker.
    walk->walker->SetFacing(NextDirection(board, walk->walker));
    walk->walker->CenterViewOnSquare();
    board->RedrawTerrain(1);
}

void StepChooser(BOARDWALK* walk, BOARDMAP* board, CONTROLLER* controller) {
    int32_t x = 0, y = 0;
    int done = board->ChooseSquare(controller, &x, &y, 0, OpenSquare, (uintptr_t)board);
    // The chooser reports done twice: once for the pick, and again when its closing has finished.
    // The square is kept in the walk meanwhile, since x and y start at 0 again each frame, and the
    // jump waits for the second report.
    if (walk->choosing == 1 && done) {
        walk->chosenX = x;
        walk->chosenY = y;
        walk->haveChoice = 1;
        board->ChooseSquare(controller, &x, &y, 2, OpenSquare, (uintptr_t)board);
        walk->choosing = 2;
    } else if (walk->choosing == 2 && done) {
        walk->choosing = 0;
        if (walk->haveChoice) Jump(walk, board);
        walk->haveChoice = 0;
    }
}
} // namespace

int StartBoardWalk(BOARDWALK* walk, BOARDMAP* board, int character, int small, int followers) {
    if (character < 0 || character >= CHARACTER_COUNT) {
        fprintf(stderr, "board-view: characters are 0 to %d\n", (int)CHARACTER_COUNT - 1);
        return 0;
    }
    MAPPOINT start{};
    uint32_t facing = DIR_RIGHT;
    board->GetStartPoint(0, &start);
    board->GetStartFacing(0, &facing);
    walk->walker = MakeWalker(board, character, small);
    const int32_t sq[2] = {(int32_t)start.x, (int32_t)start.y};
    walk->walker->SetSquare(sq);
    if (!walk->walker->SetFacing(facing)) return 0;
    MAPWALKER* last = walk->walker;
    // Each follower is placed from the one before it, and the line ends early when no square is
    // found. With seven characters, a leader of character 5 is followed by 6, 0 and 1.
    for (int i = 0; i < followers && i < 8; ++i) {
        float p[2];
        uint32_t f;
        if (!last->FindFollowerSquare(p, &f)) break;
        MAPWALKER* next = MakeWalker(board, (character + 1 + i) % CHARACTER_COUNT, small);
        next->SetPosition(p);
        next->SetFacing(f);
        last->SetFollower(next);
        walk->followers[walk->followerCount++] = next;
        last = next;
    }
    // The random way is chosen only now, so that the followers line up behind the start facing.
    walk->walker->SetFacing(NextDirection(board, walk->walker));
    walk->walker->SetViewFollow(1);
    walk->walker->CenterViewOnSquare();
    board->RedrawTerrain(1);
    return 1;
}

void StepBoardWalk(BOARDWALK* walk, BOARDMAP* board, CONTROLLER* controller, int tab) {
    if (!walk->walker) return;
    if (walk->choosing) {
        StepChooser(walk, board, controller);
        return;
    }
    if (tab && controller) {
        int32_t x, y;
        board->ChooseSquare(controller, &x, &y, 1, OpenSquare, (uintptr_t)board);
        walk->choosing = 1;
        return;
    }
    if (!walk->walker->ApplyTurn()) return;
    MAPWALKER* who = nullptr;
    // Takes the markers until none is left; those of other figures are dropped.
    for (int32_t marker; (marker = walk->walker->TakeMarker(&who)) >= 0;) {
        if (who != walk->walker) continue;
        if (marker != ANIM_MARKER_END && marker != ANIM_MARKER_HALFSTEP) continue;
        walk->walker->Move(marker == ANIM_MARKER_END);
        // Both markers move the figure, but only the end marker brings a new direction and a
        // redraw.
        if (marker != ANIM_MARKER_END) continue;
        walk->walker->CenterViewOnSquare();
        board->RedrawTerrain(1);
        walk->walker->SetFacing(NextDirection(board, walk->walker));
    }
}

void EndBoardWalk(BOARDWALK* walk) {
    // Deleted from the tail forwards, so that each figure goes before the one it was attached to.
    for (int i = walk->followerCount - 1; i >= 0; --i)
        delete walk->followers[i];
    delete walk->walker;
    *walk = BOARDWALK{};
}
