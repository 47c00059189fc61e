// The companions' figures: the helper (tool 1), the guard dog (8), the stand-in (14), the
// bodyguard (23) and the jinx (35), each set a figure row of the companion's own look.
#include "tools/sample_companions.h"

#include "tools/iso_canvas.h"
#include "tools/sample_figure_rows.h"
#include "tools/sample_figures.h"
#include "tools/sample_palette.h"

namespace {
enum COMPANION { HELPER, DOG, STAND_IN, BODYGUARD, JINX };

// A set: four entries from `first`, one per facing, or `step` apart (tool 1's reactions
// interleave their two sets).
struct COMPANIONSET {
    int first, step;
    COMPANION who;
    FIGUREROW row;
};

const COMPANIONSET kSets[] = {
    {1, 1, HELPER, ROW_WARP_DEPARTURE},
    {5, 2, HELPER, ROW_GLAD},
    {6, 2, HELPER, ROW_FIDGET},
    {13, 1, HELPER, ROW_WALK},
    {17, 1, HELPER, ROW_IDLE},
    {92, 1, DOG, ROW_WARP_DEPARTURE},
    {96, 1, DOG, ROW_IDLE},
    {100, 1, DOG, ROW_WALK},
    {104, 1, DOG, ROW_GLAD},
    {109, 1, STAND_IN, ROW_WARP_DEPARTURE},
    {113, 1, STAND_IN, ROW_IDLE},
    {117, 1, STAND_IN, ROW_WALK},
    {121, 1, STAND_IN, ROW_GLAD},
    {126, 1, BODYGUARD, ROW_WARP_DEPARTURE},
    {130, 1, BODYGUARD, ROW_IDLE},
    {134, 1, BODYGUARD, ROW_WALK},
    {138, 1, BODYGUARD, ROW_GLAD},
    {142, 1, BODYGUARD, ROW_FIDGET},
    {275, 1, JINX, ROW_IDLE},
    {279, 1, JINX, ROW_WALK},
};

// Colours and heads that no character shares with the same head: white, brown, black, grey.
FIGURELOOK Look(COMPANION who) {
    if (who == STAND_IN) return StandInLook();
    static const struct {
        int r, g, b;
        FIGUREHEAD head;
        char initial;
    } kLooks[] = {{235, 235, 220, HEAD_CAP, 'H'},
                  {150, 100, 50, HEAD_SPIKES, 'D'},
                  {0, 0, 0, HEAD_DUMMY, 'S'},
                  {40, 40, 50, HEAD_BOWLER, 'B'},
                  {110, 110, 120, HEAD_SPIKES, 'J'}};
    FIGURELOOK look;
    look.body = SampleColour(kLooks[who].r, kLooks[who].g, kLooks[who].b);
    look.hair = look.hat = Shade(look.body, 70);
    look.head = kLooks[who].head;
    look.initial = kLooks[who].initial;
    return look;
}

const COMPANIONSET* SetOf(int id, int* facing) {
    for (const COMPANIONSET& s : kSets)
        for (int d = 0; d < 4; ++d)
            if (id == s.first + d * s.step) {
                *facing = d;
                return &s;
            }
    return nullptr;
}
} // namespace

bool IsCompanionAnimation(int id) {
    int facing;
    return SetOf(id, &facing) != nullptr;
}

std::vector<uint8_t> CompanionAnimation(SPRITEBANK* bank, int id) {
    int facing = 0;
    const COMPANIONSET* s = SetOf(id, &facing);
    return FigureRowEntry(bank, Look(s->who), s->row, facing);
}

bool CompanionWalkingRow(int id, int* facing) {
    const COMPANIONSET* s = SetOf(id, facing);
    return s && s->row == ROW_WALK;
}
