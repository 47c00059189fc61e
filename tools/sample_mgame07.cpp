// The high bounce's sample packs: the play field with its four shafts and the buttons' hint, the
// lane segments (the ground with the springboard's tower, the open sky, the clouds, the stars),
// a gold ring for the marks, the heights as large labels, and each seat's jumper in its colours
// rising with its arms up, turning at the top, falling, grabbing with its arms out, and pressing
// the springboard down (lowest at frames 10 and 11) with a boing as it springs back.
#include "tools/sample_mgame07.h"

#include <string>

#include "engine/game_counts.h"
#include "engine/screen.h"
#include "minigames/mg07_jumper.h"
#include "minigames/minigame.h"
#include "tools/iso_canvas.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace sample_mgame07 {
enum : int {
    SHAFT_X = 65,
    SHAFT_STEP = 128,
    W = MG07_SAMPLE_SEGMENT_WIDTH,
    H = MG07_SAMPLE_SEGMENT_HEIGHT,
    BOARD_Y = H - 200, // the springboard's top in the ground segment
    JUMPER_W = 30,
    JUMPER_H = 44,
    JUMPER_X = (W - JUMPER_W) / 2,
    JUMPER_Y = 16 - JUMPER_H, // from the body's place: its feet 16 below, at the board
    BOARD_W = 64,
    BOARD_H = 14,
    BOARD_X = (W - BOARD_W) / 2,
    MARK_W = W, // the ring in the middle of its lane
    RING_RX = 22,
    MARK_H = 26,
    LABEL_H = 34,
    LABEL_STEP = 20, // the levels painted, 20 apart
    RISE_FRAMES = 4,
    APEX_FRAMES = 8,
    ACTION_FRAMES = 12,
    STAND_FRAMES = 20,
};

enum POSE { POSE_UP, POSE_TURN, POSE_DOWN, POSE_REACH, POSE_GRAB, POSE_STAND, POSES };

// The springboard's press by landing frame: at rest in frames 0 and 1 (frame 1 stands while the
// jumper flies), lowest at frames 10 and 11, springing back after.
const int kPress[MG07_SAMPLE_LANDING_FRAMES] = {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 6, 2, 0, 0};

// The jumper: body in the seat's colour, arms up, out or down as the pose has them.
IMAGE8 Jumper(int seat, POSE pose) {
    IMAGE8 image = NewImage(JUMPER_W, JUMPER_H, COLOUR_KEY);
    // The body in a deep shade of the seat's colour: the blue seat's would melt into the sky.
    const uint8_t body = Shade(SeatColour(seat), 70), skin = SampleColour(240, 200, 160);
    const int lean = pose == POSE_TURN ? 3 : 0;
    FillEllipse(&image, 15 + lean, 25, 8, 11, COLOUR_BLACK);
    FillEllipse(&image, 15 + lean, 25, 7, 10, body);
    FillDisc(&image, 15 + lean, 9, 7, COLOUR_BLACK);
    FillDisc(&image, 15 + lean, 9, 6, skin);
    switch (pose) {
    case POSE_UP:
    case POSE_REACH:
        DrawLine(&image, 9, 19, 5, pose == POSE_REACH ? 1 : 6, 2, COLOUR_BLACK);
        DrawLine(&image, 21, 19, 25, pose == POSE_REACH ? 1 : 6, 2, COLOUR_BLACK);
        break;
    case POSE_GRAB:
        DrawLine(&image, 8, 20, 0, 16, 2, COLOUR_BLACK);
        DrawLine(&image, 22, 20, 29, 16, 2, COLOUR_BLACK);
        FillDisc(&image, 1, 16, 2, skin);
        FillDisc(&image, 28, 16, 2, skin);
        break;
    case POSE_TURN:
        DrawLine(&image, 10, 20, 3, 26, 2, COLOUR_BLACK);
        DrawLine(&image, 24, 20, 29, 12, 2, COLOUR_BLACK);
        break;
    default:
        DrawLine(&image, 8, 20, 5, 31, 2, COLOUR_BLACK);
        DrawLine(&image, 22, 20, 25, 31, 2, COLOUR_BLACK);
        break;
    }
    const int spread = pose == POSE_DOWN ? 4 : 0;
    DrawLine(&image, 12 + lean, 34, 10 - spread, 43, 2, COLOUR_BLACK);
    DrawLine(&image, 18 + lean, 34, 20 + spread, 43, 2, COLOUR_BLACK);
    return image;
}

// The springboard pressed down by `press`: the plank over a spring of zigzags.
IMAGE8 Springboard(int press) {
    IMAGE8 image = NewImage(BOARD_W, BOARD_H + 10, COLOUR_KEY);
    const uint8_t wood = SampleColour(170, 110, 50), steel = SampleColour(150, 150, 160);
    const int top = press, bottom = BOARD_H + 9;
    for (int k = 0; k < 4; ++k) {
        const int y0 = top + 4 + (bottom - top - 4) * k / 4;
        const int y1 = top + 4 + (bottom - top - 4) * (k + 1) / 4;
        DrawLine(&image, k % 2 ? 44 : 20, y0, k % 2 ? 20 : 44, y1, 2, steel);
    }
    FillRect(&image, 0, top, BOARD_W, 5, COLOUR_BLACK);
    FillRect(&image, 1, top + 1, BOARD_W - 2, 3, wood);
    FillRect(&image, 14, bottom - 2, 36, 3, COLOUR_BLACK);
    return image;
}

// The entry's index of the seat's jumper in `pose`, stored in the bank once.
uint16_t JumperImage(BANKEDENTRY* entry, int seat, POSE pose) {
    return entry->Image("jumper " + std::to_string(seat) + " " + std::to_string((int)pose),
                        Jumper(seat, pose), 0, 0);
}

std::vector<uint8_t> Loop(SPRITEBANK* bank, int seat, POSE pose, int frames, bool bob) {
    BANKEDENTRY entry(bank, frames);
    const uint16_t image = JumperImage(&entry, seat, pose);
    for (int f = 0; f < frames; ++f)
        entry.Add(
            AnimPart((uint16_t)f, image, JUMPER_X, (int16_t)(JUMPER_Y + (bob && f % 2 ? 1 : 0))));
    return entry.Bytes();
}

// The grab: arms reaching up, out wide at frames 6..10, down again on the last frame it holds.
std::vector<uint8_t> Action(SPRITEBANK* bank, int seat) {
    BANKEDENTRY entry(bank, ACTION_FRAMES);
    const uint16_t reach = JumperImage(&entry, seat, POSE_REACH);
    const uint16_t grab = JumperImage(&entry, seat, POSE_GRAB);
    const uint16_t down = JumperImage(&entry, seat, POSE_DOWN);
    for (int f = 0; f < ACTION_FRAMES; ++f) {
        const uint16_t image = f < 6 ? reach : (f <= 10 ? grab : down);
        entry.Add(AnimPart((uint16_t)f, image, JUMPER_X, JUMPER_Y));
    }
    return entry.Bytes();
}

// The jumper on its springboard, at the board's place (200 above the lane's foot). A landing
// presses it down and sounds as it springs back; its first two frames show the board alone,
// since the game draws the flying body over frame 1 all through the flight. Standing before
// play, with no body drawn, the jumper rests on it.
std::vector<uint8_t> OnBoard(SPRITEBANK* bank, int seat, bool landing) {
    const int frames = landing ? (int)MG07_SAMPLE_LANDING_FRAMES : (int)STAND_FRAMES;
    BANKEDENTRY entry(bank, frames);
    const uint16_t stand = JumperImage(&entry, seat, POSE_STAND);
    for (int f = 0; f < frames; ++f) {
        const int press = landing ? kPress[f] : 0;
        const uint16_t board =
            entry.Image("springboard " + std::to_string(press), Springboard(press), 0, 0);
        entry.Add(AnimPart((uint16_t)f, board, BOARD_X, 0));
        if (!landing || f > MG07_SAMPLE_FLIGHT_FRAME)
            entry.Add(AnimPart((uint16_t)f, stand, JUMPER_X, (int16_t)(press - JUMPER_H)));
    }
    if (landing) entry.Add(AnimSound(12, MG07_SAMPLE_BOING_EFFECT, 0));
    return entry.Bytes();
}

void Stars(IMAGE8* image, int count, uint8_t colour, uint32_t seed) {
    for (int k = 0; k < count; ++k) {
        seed = seed * 1103515245u + 12345u;
        const int x = (int)(seed >> 8) % W, y = (int)(seed >> 20) % H;
        FillRect(image, x, y, 1 + k % 2, 1 + k % 2, colour);
    }
}

void Cloud(IMAGE8* image, int cx, int cy) {
    for (int k = -2; k <= 2; ++k)
        FillEllipse(image, cx + 9 * k, cy - (k == 0 ? 6 : 0), 12, 8, COLOUR_WHITE);
}

// Segment 0: the ground with the springboard's tower, 1: open sky, 2: clouds, 3: stars.
IMAGE8 Segment(int kind) {
    const uint8_t sky = SampleColour(110, 170, 235);
    IMAGE8 image = NewImage(W, H, sky);
    switch (kind) {
    case 0: {
        FillRect(&image, 0, H - 40, W, 40, SampleColour(60, 150, 60));
        FillRect(&image, 0, H - 40, W, 3, SampleColour(40, 110, 40));
        const uint8_t tower = SampleColour(120, 90, 60);
        FillRect(&image, BOARD_X + 18, BOARD_Y + BOARD_H + 10, 28, H - 40 - BOARD_Y - 24, tower);
        FrameRect(&image, BOARD_X + 18, BOARD_Y + BOARD_H + 10, 28, H - 40 - BOARD_Y - 24,
                  COLOUR_BLACK);
        break;
    }
    case 1: Stars(&image, 6, SampleColour(240, 240, 255), 7); break;
    case 2:
        FillRect(&image, 0, 0, W, H, SampleColour(80, 130, 210));
        Cloud(&image, 30, 60);
        Cloud(&image, 85, 170);
        Cloud(&image, 40, 280);
        break;
    default:
        FillRect(&image, 0, 0, W, H, SampleColour(16, 16, 48));
        Stars(&image, 40, COLOUR_WHITE, 11);
        break;
    }
    FillRect(&image, 0, 0, 1, H, COLOUR_BLACK);
    FillRect(&image, W - 1, 0, 1, H, COLOUR_BLACK);
    return image;
}

IMAGE8 Mark() {
    IMAGE8 image = NewImage(MARK_W, MARK_H, COLOUR_KEY);
    FillEllipse(&image, MARK_W / 2, MARK_H / 2, RING_RX, MARK_H / 2 - 1, COLOUR_BLACK);
    FillEllipse(&image, MARK_W / 2, MARK_H / 2, RING_RX - 1, MARK_H / 2 - 2,
                SampleColour(250, 200, 40));
    FillEllipse(&image, MARK_W / 2, MARK_H / 2, RING_RX - 7, MARK_H / 2 - 7, COLOUR_KEY);
    return image;
}

// Label k is drawn over segment 2 k + 1, whose top is the height (2 k + 2) H: its mark stands
// lower, at the round level 20 (k + 1) (a level is 33 pixels of height), so that the painted
// levels step evenly by 20.
IMAGE8 Label(int k) {
    const int level = LABEL_STEP * (k + 1), drop = (2 * k + 2) * H - level * MG07_LEVEL_STEP;
    IMAGE8 image = NewImage(W, drop + LABEL_H, COLOUR_KEY);
    DrawText(&image, 6, drop + 1, std::to_string(level), COLOUR_WHITE, 2, COLOUR_BLACK);
    FillRect(&image, 0, drop, 12, 2, COLOUR_WHITE);
    return image;
}

IMAGE8 Field() {
    IMAGE8 field = NewImage(SCREEN_WIDTH, MG_PLAY_HEIGHT, SampleColour(30, 40, 80));
    for (int s = 0; s < SEAT_COUNT; ++s) {
        const int x = SHAFT_X + SHAFT_STEP * s;
        FrameRect(&field, x - 2, 0, W + 4, MG_PLAY_HEIGHT, SeatColour(s), 2);
    }
    // The buttons' hint in the margin left of the first shaft: each button's number, large,
    // over what it does.
    const char* const hint[4] = {"1", "bounce", "2", "grab"};
    for (int k = 0; k < 4; ++k)
        DrawTextCentred(&field, 0, 196 + 36 * k, SHAFT_X - 2, k % 2 ? 18 : 34, hint[k],
                        COLOUR_WHITE, k % 2 ? 1 : 2, COLOUR_BLACK);
    return field;
}

// Where the animations' images go: the free ids below the field, in the order they are stored.
std::vector<std::vector<uint8_t>> BuildImagesAndAnimations(std::vector<std::vector<uint8_t>>* dat) {
    std::vector<std::vector<uint8_t>> images;
    SPRITEBANK bank(&images);
    dat->resize(MG07_DAT_COUNT);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        (*dat)[0 + seat] = Loop(&bank, seat, POSE_UP, RISE_FRAMES, true);
        (*dat)[4 + seat] = Loop(&bank, seat, POSE_TURN, APEX_FRAMES, false);
        (*dat)[8 + seat] = Loop(&bank, seat, POSE_DOWN, RISE_FRAMES, true);
        (*dat)[12 + seat] = Action(&bank, seat);
        (*dat)[16 + seat] = OnBoard(&bank, seat, true);
        (*dat)[20 + seat] = OnBoard(&bank, seat, false);
    }
    return images;
}
} // namespace sample_mgame07

MGAME07PACKS BuildSampleMGame07Packs() {
    using namespace sample_mgame07;
    MGAME07PACKS packs;
    packs.spr = BuildImagesAndAnimations(&packs.dat);
    // Ids the game does not read between the images and the pictures hold a blank image.
    const std::vector<uint8_t> blank = BuildImageEntry(NewImage(1, 1, COLOUR_KEY), IMAGE_ENTRY_RLE);
    packs.spr.resize(MG07_SPR_COUNT, blank);
    const uint8_t* palette = SamplePalette();
    packs.spr[MG07_SPR_FIELD] = BuildPcx(Field(), palette);
    for (int k = 0; k < 4; ++k)
        packs.spr[MG07_SPR_SEGMENT + k] = BuildPcx(Segment(k), palette);
    packs.spr[MG07_SPR_MARK] = BuildPcx(Mark(), palette);
    for (int k = 0; k < 14; ++k)
        packs.spr[MG07_SPR_LABEL + k] = BuildPcx(Label(k), palette);
    return packs;
}

void AddSampleMGame07Packs(std::vector<SAMPLEPACK>* packs) {
    MGAME07PACKS built = BuildSampleMGame07Packs();
    packs->push_back({"MGame07.SPR", true, std::move(built.spr), {}});
    packs->push_back({"MGame07.DAT", true, std::move(built.dat), {}});
}
