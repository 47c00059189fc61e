// The winner scene's sample pictures and animations, and their rules.
#include "tools/sample_winner.h"

#include <algorithm>
#include <cmath>

#include "game/result_looks.h"
#include "tools/anim_writer.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_markers.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"
#include "tools/sample_rank_names.h"
#include "tools/sample_statement_pictures.h"

namespace sample_winner {
enum : int {
    GOLD_FIRST = 224, // the ramp the scene cycles
    GOLD_LAST = 231,
    NAME_LEFT = 47,
    NAME_TOP = 95,
    NAME_RIGHT = 471,
    NAME_BOTTOM = 131,
    PANEL_WIDTH = 640,
    PANEL_HEIGHT = 65,
    LEVEL_X = 48,
    LEVEL_PITCH = 84,
    LEVEL_Y = 4,
    LOTS_X = 89,
    FIGURE_Y = 18,
    FIGURE_GLYPHS = RESULT_FIGURE_GLYPHS,
    LOT_DIGITS = 3,
    RANK_X = 522,
    RANK_Y = 19,
    LABEL_GAP = 6, // clear pixels between a label and its figure, so that they read apart
    LEVEL_ICON = RESULT_LEVEL_ICON, // + 11 x seat + level; the top level's + character
    CURTAIN_FRAMES = 8,
    CONFETTI_FRAMES = 16,
    CONFETTI_PIECES = 14,
    RIBBON_FRAMES = 12,
    RIBBON_ACROSS = 6, // the frame the ribbon is across and the panel comes
    RIBBON_HEIGHT = 65,
    // The banner hangs above the portrait, which the scene puts at (191, 81).
    BANNER_X = 120,
    BANNER_Y = 8,
    BANNER_WIDTH = 400,
    BANNER_HEIGHT = 81 - 6 - BANNER_Y,
    BANNER_RIM = 6,
};

// Six ranks, best first: a rosette whose ring narrows with the rank, and the rank's name.
IMAGE8 RankPicture(int rank) {
    IMAGE8 image = NewImage(110, 40, COLOUR_KEY);
    const uint8_t ring = rank == 0 ? (uint8_t)GOLD_LAST : SampleColour(200, 200, 210);
    FillDisc(&image, 19, 20, 18, ring);
    FillDisc(&image, 19, 20, 12 - rank, SampleColour(200, 30, 20));
    DrawTextCentred(&image, 0, 0, 40, 40, std::to_string(rank + 1), COLOUR_WHITE, 1, COLOUR_BLACK);
    DrawText(&image, 42, 12, SampleRankName(rank), COLOUR_WHITE, 1, COLOUR_BLACK);
    return image;
}

// A card in the seat's colour with a pale writing strip across the name rectangle and a line
// under it; its words in black, which reads on every seat's colour (white does not on yellow
// and green).
IMAGE8 NameBox(int seat) {
    IMAGE8 box = NewImage(WINNER_NAME_BOX_WIDTH, WINNER_NAME_BOX_HEIGHT, SeatColour(seat));
    FrameRect(&box, 0, 0, box.width, box.height, COLOUR_BLACK, 3);
    DrawTextCentred(&box, 0, 30, box.width, 40, "Your name, please", COLOUR_BLACK, 2);
    FillRect(&box, NAME_LEFT, NAME_TOP, NAME_RIGHT - NAME_LEFT, NAME_BOTTOM - NAME_TOP,
             SampleColour(250, 248, 236));
    FillRect(&box, NAME_LEFT, NAME_BOTTOM - 3, NAME_RIGHT - NAME_LEFT, 2, COLOUR_DARK_GREY);
    DrawTextCentred(&box, 0, 160, box.width, 40, "Return when done", COLOUR_BLACK, 1);
    return box;
}

// A red curtain half, its folds dark and light.
IMAGE8 CurtainHalf() {
    IMAGE8 half = NewImage(320, 480, SampleColour(160, 20, 30));
    for (int x = 0; x < 320; x += 40)
        FillRect(&half, x + 28, 0, 8, 480, SampleColour(100, 10, 20));
    return half;
}

// The curtain's halves drawing apart, and gone on the last frame. Each half is four strips,
// since a run-length picture's row table reaches 64 KB only.
std::vector<uint8_t> Curtain(SPRITEBANK* bank) {
    const int strips = 4, stripHeight = 480 / strips;
    const IMAGE8 half = CurtainHalf();
    ANIMWRITEENTRY entry;
    entry.frameCount = CURTAIN_FRAMES;
    entry.mode = 0x8001;
    for (int k = 0; k < strips; ++k)
        entry.imageIds.push_back(bank->Add("winnercurtain" + std::to_string(k),
                                           CropImage(half, 0, k * stripHeight, 320, stripHeight), 0,
                                           0));
    for (int f = 0; f + 1 < CURTAIN_FRAMES; ++f) {
        const int16_t shift = (int16_t)(320 * f / (CURTAIN_FRAMES - 1));
        for (int k = 0; k < strips; ++k) {
            const int16_t y = (int16_t)(k * stripHeight);
            entry.records.push_back(AnimPart((uint16_t)f, (uint16_t)k, (int16_t)-shift, y));
            entry.records.push_back(AnimPart((uint16_t)f, (uint16_t)k, (int16_t)(320 + shift), y));
        }
    }
    return AnimWriteEntry(entry);
}

// A gold plate in a rim of the ramp the scene cycles: the rim shimmers while the plate, and the
// dark red letters on it, keep their colours in every step of the cycle.
IMAGE8 Banner() {
    IMAGE8 image = NewImage(BANNER_WIDTH, BANNER_HEIGHT, SampleColour(250, 200, 60));
    for (int k = 0; k < BANNER_RIM; ++k)
        FrameRect(&image, k, k, BANNER_WIDTH - 2 * k, BANNER_HEIGHT - 2 * k,
                  (uint8_t)(GOLD_FIRST + k % (GOLD_LAST - GOLD_FIRST + 1)));
    FrameRect(&image, BANNER_RIM, BANNER_RIM, BANNER_WIDTH - 2 * BANNER_RIM,
              BANNER_HEIGHT - 2 * BANNER_RIM, SampleColour(140, 60, 20), 2);
    DrawTextCentred(&image, 0, 0, BANNER_WIDTH, BANNER_HEIGHT, "WINNER!", SampleColour(160, 30, 20),
                    3, COLOUR_BLACK);
    return image;
}

// The banner unrolling from its top above the portrait, and held whole.
std::vector<uint8_t> BannerUnrolling(SPRITEBANK* bank) {
    const IMAGE8 face = Banner();
    const int frames = 6;
    ANIMWRITEENTRY entry;
    entry.frameCount = frames;
    entry.mode = 0x8001;
    for (int f = 0; f < frames; ++f) {
        const int h = face.height * (f + 1) / frames;
        entry.imageIds.push_back(bank->Add("winnerbanner" + std::to_string(f),
                                           CropImage(face, 0, 0, face.width, h), 0, 0));
        entry.records.push_back(AnimPart((uint16_t)f, (uint16_t)f, BANNER_X, BANNER_Y));
    }
    return AnimWriteEntry(entry);
}

// Pieces of confetti in six colours falling and drifting, round and round.
std::vector<uint8_t> Confetti(SPRITEBANK* bank) {
    const uint8_t colours[6] = {SampleColour(250, 60, 60),  SampleColour(60, 160, 250),
                                SampleColour(250, 220, 40), SampleColour(60, 220, 90),
                                SampleColour(200, 90, 250), COLOUR_WHITE};
    ANIMWRITEENTRY entry;
    entry.frameCount = CONFETTI_FRAMES;
    entry.mode = 0;
    for (int c = 0; c < 6; ++c)
        entry.imageIds.push_back(
            bank->Add("winnerconfetti" + std::to_string(c), NewImage(6, 6, colours[c]), 0, 0));
    for (int f = 0; f < CONFETTI_FRAMES; ++f)
        for (int k = 0; k < CONFETTI_PIECES; ++k) {
            const int x = (37 + 83 * k + 5 * (f % 4)) % 630;
            const int y = (11 * k * k + 30 * f) % 480;
            entry.records.push_back(
                AnimPart((uint16_t)f, (uint16_t)(k % 6), (int16_t)x, (int16_t)y));
        }
    return AnimWriteEntry(entry);
}

// The seat's ribbon sweeping in from the left, across when the panel comes (111), then
// rolling up to the right after the panels: a dark tint of the seat's colour in a rim of the
// colour itself, so that the panels' light figures and white writing read on it.
std::vector<uint8_t> Ribbon(SPRITEBANK* bank, int seat) {
    IMAGE8 ribbon = NewImage(640, RIBBON_HEIGHT, Shade(SeatColour(seat), 35));
    FrameRect(&ribbon, 0, 0, 640, RIBBON_HEIGHT, COLOUR_BLACK, 2);
    FrameRect(&ribbon, 2, 2, 636, RIBBON_HEIGHT - 4, SeatColour(seat), 2);
    ANIMWRITEENTRY entry;
    entry.frameCount = RIBBON_FRAMES;
    entry.mode = 0x8001;
    const std::string key = "winnerribbon" + std::to_string(seat);
    for (int f = 0; f < RIBBON_FRAMES; ++f) {
        const int w = f <= RIBBON_ACROSS
                          ? 640 * (f + 1) / (RIBBON_ACROSS + 1)
                          : 640 * (RIBBON_FRAMES - f) / (RIBBON_FRAMES - RIBBON_ACROSS);
        const int x = f <= RIBBON_ACROSS ? 0 : 640 - w;
        if (w <= 0) continue;
        entry.imageIds.push_back(bank->Add(key + "-" + std::to_string(w),
                                           CropImage(ribbon, 0, 0, w, RIBBON_HEIGHT), 0, 0));
        entry.records.push_back(
            AnimPart((uint16_t)f, (uint16_t)(entry.imageIds.size() - 1), (int16_t)x, 0));
    }
    entry.records.push_back(AnimMarker(RIBBON_ACROSS, MARKER_HIT));
    return AnimWriteEntry(entry);
}

bool FitsPanel(const PICTURESIZE& p, int x, int y) {
    return x + p.width <= PANEL_WIDTH && y + p.height <= PANEL_HEIGHT;
}
} // namespace sample_winner

bool IsWinnerSprite(int id) {
    return (id >= WINNER_RANK_FIRST && id <= WINNER_RANK_LAST) ||
           (id >= WINNER_NAME_BOX && id <= WINNER_NAME_BOX_LAST);
}

IMAGE8 WinnerSprite(int id) {
    using namespace sample_winner;
    if (id >= WINNER_NAME_BOX) return NameBox(id - WINNER_NAME_BOX);
    return RankPicture(id - WINNER_RANK_FIRST);
}

// Rays of the gold ramp round the portrait's place, so that the cycle sets them shimmering: each
// ray a sector of the same angle from the portrait's middle, every other one gold, so that the
// pattern runs on unbroken round the whole screen.
IMAGE8 WinnerBackground() {
    using namespace sample_winner;
    IMAGE8 image = NewImage(640, 480, SampleColour(40, 20, 60));
    const double cx = 239.5, cy = 129.5;               // the portrait's middle
    const int rays = 4 * (GOLD_LAST - GOLD_FIRST + 1); // the ramp goes round four times
    for (int y = 0; y < WINNER_PANEL_Y; ++y)
        for (int x = 0; x < 640; ++x) {
            // Half a ray on, so that no ray's edge runs along a column or a row.
            const double turn = std::atan2(y - cy, x - cx) / (2 * kPi) + 1.0 + 0.25 / rays;
            const int ray = (int)(turn * 2 * rays) % (2 * rays);
            if (ray % 2 == 0) FillRect(&image, x, y, 1, 1, (uint8_t)(GOLD_FIRST + ray / 2 % 8));
        }
    FillRect(&image, 0, WINNER_PANEL_Y, 640, 480 - WINNER_PANEL_Y, SampleColour(30, 10, 40));
    return image;
}

bool IsWinnerAnimation(int id) {
    return id >= WINNER_FIRST_ANIMATION && id <= WINNER_LAST_ANIMATION;
}

std::vector<uint8_t> WinnerAnimation(SPRITEBANK* bank, int id) {
    using namespace sample_winner;
    switch (id) {
    case 50: return Curtain(bank);
    case 51: return Confetti(bank);
    case 52: return BannerUnrolling(bank);
    default: return Ribbon(bank, id - 53);
    }
}

void CheckWinnerSprites(const std::vector<PICTURESIZE>& s, std::vector<std::string>* faults) {
    using namespace sample_winner;
    if ((int)s.size() <= WINNER_NAME_BOX_LAST) return; // the ids rule reports it
    for (int id = WINNER_NAME_BOX; id <= WINNER_NAME_BOX_LAST; ++id)
        if (s[id].present && (s[id].width < NAME_RIGHT || s[id].height < NAME_BOTTOM))
            faults->push_back(PackPictureWhere("sprite2.dat", id) + "a name box of " +
                              PictureSizeText(s[id]) +
                              " does not hold the name rectangle (47, 95)-(471, 131)");
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        for (int k = 0; k < 11; ++k) {
            const int id = LEVEL_ICON + 11 * seat + k, level = k < 4 ? k : 4;
            const int x = LEVEL_X + LEVEL_PITCH * level;
            if (s[id].present &&
                (!FitsPanel(s[id], x, LEVEL_Y) || x + s[id].width > LOTS_X + LEVEL_PITCH * level))
                faults->push_back(PackPictureWhere("sprite2.dat", id) + "a level icon of " +
                                  PictureSizeText(s[id]) + " at (" + std::to_string(x) +
                                  ", 4) does not fit the winner's panel left of its lots");
        }
    const struct {
        int id, x, y;
        const char* what;
    } kLabels[2] = {
        {RESULT_ASSETS_LABEL, RESULT_PANEL_ASSETS_LABEL_X, RESULT_PANEL_ASSETS_LABEL_Y,
         "an assets label"},
        {RESULT_DAYS_LABEL, RESULT_PANEL_DAYS_LABEL_X, RESULT_PANEL_DAYS_LABEL_Y, "a days label"}};
    for (const auto& l : kLabels) {
        const PICTURESIZE& label = s[l.id];
        if (label.present &&
            (label.width + LABEL_GAP > RESULT_FIGURE_AFTER_LABEL || !FitsPanel(label, l.x, l.y)))
            faults->push_back(
                PackPictureWhere("sprite2.dat", l.id) + l.what + " of " + PictureSizeText(label) +
                " at (" + std::to_string(l.x) + ", " + std::to_string(l.y) + ") does not end " +
                std::to_string((int)LABEL_GAP) + " pixels short of its figure, written " +
                std::to_string((int)RESULT_FIGURE_AFTER_LABEL) + " pixels on from its left");
    }
    for (int id = WINNER_RANK_FIRST; id <= WINNER_RANK_LAST; ++id)
        if (s[id].present && !FitsPanel(s[id], RANK_X, RANK_Y))
            faults->push_back(PackPictureWhere("sprite2.dat", id) + "a rank picture of " +
                              PictureSizeText(s[id]) +
                              " at (522, 19) does not fit the 640 x 65 panel");
}

void CheckWinnerGlyphs(const std::vector<PICTURESIZE>& g, std::vector<std::string>* faults) {
    using namespace sample_winner;
    for (char c = '0'; c <= '9'; ++c) {
        const size_t id = (size_t)FIGURE_GLYPHS * 128 + (size_t)c;
        if (id >= g.size() || !g[id].present) continue;
        const int across = LOT_DIGITS * g[id].width;
        if (FIGURE_Y + g[id].height > PANEL_HEIGHT || LOTS_X + across > LEVEL_X + LEVEL_PITCH)
            faults->push_back(std::string("fonts.dat entry ") + std::to_string(id) +
                              ": picture: a digit of " + PictureSizeText(g[id]) +
                              " from y 18 does not fit the winner's panel, three of it "
                              "clear of the next level icon");
    }
}
