// The copy-the-leader game's sample packs: a stage with the leader's balcony and four trapdoors
// in its floor; stick figures in the seats' colours with their numbers and the leader in black
// with a crown, each raising or lowering one arm over nine frames (the leader's turns marked
// where the arm is half raised), bowing, falling with the arms flung up; the trapdoors opening
// and the stage's front edge; and the damages for the checker's tests.
#include "tools/sample_mgame01.h"

#include <cmath>
#include <string>

#include "engine/game_counts.h"
#include "tools/image_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace sample_mgame01 {
typedef std::vector<std::vector<uint8_t>> MEMBERS;

enum : int {
    FIGURE_W = 100,
    FIGURE_H = 116,
    ARM_STEPS = MG01_SAMPLE_TURN_FRAMES - 1,
    ARM_LENGTH = 30,
    SHOULDER_Y = 40,
    TRAPDOOR_W = 80,
    TRAPDOOR_H = 14,
    FRONT_Y = 326,
    FRONT_H = 10,
    FLOOR_Y = 282,
    BOW_FRAMES = 7,
    FALL_FRAMES = 4,
};

const int kTrapdoorX[SEAT_COUNT] = {41, 195, 352, 483}; // where the game shows the trapdoors

// The pose's arm, 0 the left and 1 the right, and the pose bit it stands for.
int ArmBit(int arm) {
    return 1 << arm;
}

// A figure with its arms raised by `left` and `right` steps of ARM_STEPS (0 down, all up).
IMAGE8 Figure(int k, int left, int right) {
    IMAGE8 image = NewImage(FIGURE_W, FIGURE_H, COLOUR_KEY);
    const uint8_t skin = SampleColour(240, 200, 160), dark = COLOUR_DARK_GREY;
    const uint8_t body = k == MG01_SAMPLE_LEADER ? (uint8_t)COLOUR_BLACK : SeatColour(k);
    DrawLine(&image, 44, 76, 38, 112, 6, dark);
    DrawLine(&image, 56, 76, 62, 112, 6, dark);
    const int steps[2] = {left, right}, shoulderX[2] = {38, 62}, side[2] = {-1, 1};
    for (int arm = 0; arm < 2; ++arm) {
        const double a = steps[arm] * M_PI / (double)ARM_STEPS;
        int hx = shoulderX[arm] + side[arm] * (int)std::lround(std::sin(a) * (double)ARM_LENGTH);
        int hy = SHOULDER_Y + (int)std::lround(std::cos(a) * (double)ARM_LENGTH);
        DrawLine(&image, shoulderX[arm], SHOULDER_Y, hx, hy, 6, body);
        FillDisc(&image, hx, hy, 4, skin);
    }
    FillRect(&image, 36, 32, 28, 46, body);
    FrameRect(&image, 36, 32, 28, 46, k == MG01_SAMPLE_LEADER ? COLOUR_WHITE : COLOUR_BLACK);
    FillDisc(&image, 50, 20, 12, skin);
    if (k == MG01_SAMPLE_LEADER) {
        const uint8_t gold = SampleColour(250, 210, 40);
        FillRect(&image, 38, 2, 25, 6, gold);
        for (int p = 0; p < 3; ++p)
            DrawLine(&image, 40 + 10 * p, 6, 40 + 10 * p, 0, 3, gold);
    } else {
        DrawTextCentred(&image, 36, 32, 28, 46, std::to_string(k + 1), COLOUR_WHITE);
    }
    return image;
}

uint16_t FigureImage(BANKEDENTRY* entry, int k, int left, int right) {
    return entry->Image("mg01 figure " + std::to_string(k) + " " + std::to_string(left) + " " +
                            std::to_string(right),
                        Figure(k, left, right), 0, 0);
}

// The arm steps of a pose.
int Steps(int pose, int arm) {
    return pose & ArmBit(arm) ? ARM_STEPS : 0;
}

// Figure k from pose `from` to pose `to` (one bit apart): the arm of that bit moves a step a
// frame; the leader's turn carries the marker where a feint turns back.
std::vector<uint8_t> Turn(SPRITEBANK* bank, int k, int from, int to) {
    BANKEDENTRY entry(bank, MG01_SAMPLE_TURN_FRAMES);
    const int arm = (from ^ to) == ArmBit(0) ? 0 : 1;
    for (int f = 0; f < MG01_SAMPLE_TURN_FRAMES; ++f) {
        int step = to & ArmBit(arm) ? f : ARM_STEPS - f;
        int left = arm == 0 ? step : Steps(from, 0), right = arm == 1 ? step : Steps(from, 1);
        entry.Add(AnimPart((uint16_t)f, FigureImage(&entry, k, left, right), 0, 0));
    }
    if (k == MG01_SAMPLE_LEADER)
        entry.Add(AnimMarker(MG01_SAMPLE_FEINT_FRAME, MG01_SAMPLE_FEINT_MARKER));
    return entry.Bytes();
}

std::vector<uint8_t> Rest(SPRITEBANK* bank, int k) {
    BANKEDENTRY entry(bank, 2);
    for (int f = 0; f < 2; ++f)
        entry.Add(AnimPart((uint16_t)f, FigureImage(&entry, k, 0, 0), 0, 0));
    return entry.Bytes();
}

// A bow: down and up again, back in pose 0.
std::vector<uint8_t> Bow(SPRITEBANK* bank, int k) {
    const int dip[BOW_FRAMES] = {0, 4, 8, 12, 8, 4, 0};
    BANKEDENTRY entry(bank, BOW_FRAMES);
    for (int f = 0; f < BOW_FRAMES; ++f)
        entry.Add(AnimPart((uint16_t)f, FigureImage(&entry, k, 0, 0), 0, (int16_t)dip[f]));
    return entry.Bytes();
}

// A fall: the arms flung up, flapping.
std::vector<uint8_t> Fall(SPRITEBANK* bank, int seat) {
    BANKEDENTRY entry(bank, FALL_FRAMES);
    for (int f = 0; f < FALL_FRAMES; ++f) {
        int s = f % 2 ? ARM_STEPS : ARM_STEPS - 1;
        entry.Add(AnimPart((uint16_t)f, FigureImage(&entry, seat, s, s), 0, 0));
    }
    return entry.Bytes();
}

// A trapdoor swinging down over its dark hole, from shut to open.
std::vector<uint8_t> Trapdoor(SPRITEBANK* bank, int frames) {
    BANKEDENTRY entry(bank, frames);
    const uint8_t wood = SampleColour(150, 100, 50), seam = SampleColour(90, 55, 25);
    for (int f = 0; f < frames; ++f) {
        IMAGE8 image = NewImage(TRAPDOOR_W, TRAPDOOR_H, COLOUR_BLACK);
        int h = TRAPDOOR_H * (frames - 1 - f) / (frames - 1);
        FillRect(&image, 0, 0, TRAPDOOR_W, h, wood);
        if (h) FrameRect(&image, 0, 0, TRAPDOOR_W, h, seam);
        std::string key = "mg01 trapdoor " + std::to_string(f) + "/" + std::to_string(frames);
        entry.Add(AnimPart((uint16_t)f, entry.Image(key, image, 0, 0), 0, 0));
    }
    return entry.Bytes();
}

std::vector<uint8_t> Front(SPRITEBANK* bank) {
    BANKEDENTRY entry(bank, 1);
    IMAGE8 image = NewImage(640, FRONT_H, SampleColour(120, 70, 30));
    FillRect(&image, 0, 0, 640, 2, SampleColour(230, 190, 90));
    entry.Add(AnimPart(0, entry.Image("mg01 front", image, 0, 0), 0, 0));
    return entry.Bytes();
}

// The stage: a curtain wall, the leader's balcony, the floor with the trapdoors' outlines, the
// keys' line; the panel below the play field is the frame's.
IMAGE8 Stage() {
    IMAGE8 image = NewImage(640, 480, SampleColour(40, 30, 60));
    const uint8_t curtain = SampleColour(140, 20, 40), fold = SampleColour(100, 10, 30);
    FillRect(&image, 0, 0, 640, FLOOR_Y, curtain);
    for (int x = 0; x < 640; x += 32)
        FillRect(&image, x, 0, 6, FLOOR_Y, fold);
    const uint8_t stone = SampleColour(180, 170, 150);
    FillRect(&image, 225, 160, 150, 22, stone);
    FrameRect(&image, 225, 160, 150, 22, COLOUR_DARK_GREY, 2);
    for (int x = 235; x < 370; x += 15)
        FillRect(&image, x, 150, 5, 10, stone);
    FillRect(&image, 0, FLOOR_Y, 640, 336 - FLOOR_Y, SampleColour(170, 120, 60));
    for (int x : kTrapdoorX)
        FrameRect(&image, x - 1, FLOOR_Y - 2, TRAPDOOR_W + 2, TRAPDOOR_H + 2, COLOUR_BLACK);
    FillRect(&image, 6, 6, TextWidth("Left: left arm  Right: right arm") + 8, 20, COLOUR_BLACK);
    DrawText(&image, 10, 8, "Left: left arm  Right: right arm", COLOUR_WHITE);
    return image;
}
} // namespace sample_mgame01

void AddSampleMGame01Packs(std::vector<SAMPLEPACK>* packs) {
    using namespace sample_mgame01;
    MEMBERS spr, dat(MG01_SAMPLE_ANIMATIONS);
    SPRITEBANK bank(&spr);
    // The turns by their first number, as the game names them: from pose, to pose.
    const int turns[8][3] = {{10, 2, 0}, {15, 2, 3}, {20, 0, 2}, {25, 0, 1},
                             {30, 1, 0}, {35, 1, 3}, {40, 3, 2}, {45, 3, 1}};
    for (int k = 0; k <= MG01_SAMPLE_LEADER; ++k) {
        dat[(size_t)k] = Rest(&bank, k);
        dat[(size_t)k + 5] = Bow(&bank, k);
        for (const auto& t : turns)
            dat[(size_t)(t[0] + k)] = Turn(&bank, k, t[1], t[2]);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        dat[(size_t)(50 + seat)] = Fall(&bank, seat);
        dat[(size_t)(54 + seat)] = Trapdoor(&bank, MG01_SAMPLE_TRAPDOOR_FRAMES);
    }
    dat[58] = Front(&bank);
    packs->push_back({"MGAME01.bg", true, {BuildPcx(Stage(), SamplePalette())}, {}});
    packs->push_back({"MGAME01.SPR", true, std::move(spr), {}});
    packs->push_back({"MGAME01.DAT", false, std::move(dat), {}});
}

namespace sample_mgame01 {
SAMPLEPACK* Pack(std::vector<SAMPLEPACK>* packs, const char* name) {
    for (SAMPLEPACK& p : *packs)
        if (p.name == name) return &p;
    return nullptr;
}
} // namespace sample_mgame01

void DamageMGame01Packs(std::vector<SAMPLEPACK>* packs, MGAME01DAMAGE damage) {
    using namespace sample_mgame01;
    SAMPLEPACK* bg = Pack(packs, "MGAME01.bg");
    SAMPLEPACK* spr = Pack(packs, "MGAME01.SPR");
    SAMPLEPACK* dat = Pack(packs, "MGAME01.DAT");
    if (!bg || !spr || !dat) return;
    switch (damage) {
    case MG01_DAMAGE_NONE: break;
    case MG01_DAMAGE_OVER_POOL: dat->members[3].resize(40000, 0); break;
    case MG01_DAMAGE_NO_FEINT_MARKER: {
        SPRITEBANK bank(&spr->members);
        dat->members[29] = Turn(&bank, 0, 0, 1); // the seat's turn has no marker
        break;
    }
    case MG01_DAMAGE_SHORT_TRAPDOOR: {
        SPRITEBANK bank(&spr->members);
        dat->members[57] = Trapdoor(&bank, 3);
        break;
    }
    case MG01_DAMAGE_OTHER_PALETTE: {
        uint8_t palette[768];
        for (int i = 0; i < 768; ++i)
            palette[i] = (uint8_t)(SamplePalette()[i] / 2);
        bg->members[0] = BuildPcx(Stage(), palette);
        break;
    }
    case MG01_DAMAGE_CYCLING_COLOUR:
        spr->members[0] = BuildImageEntry(NewImage(8, 8, 230), IMAGE_ENTRY_RLE, true, 0, 0);
        break;
    case MG01_DAMAGE_PCX_IMAGE:
        spr->members[1] = BuildPcx(NewImage(8, 8, COLOUR_WHITE), SamplePalette());
        break;
    }
}
