// The challenge's sample pictures and its question.
#include "tools/sample_challenge.h"

#include <string>

#include "tools/anim_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_picker.h"
#include "tools/sprite_bank.h"

namespace {
enum : int {
    OPTION_WIDTH = 66, // the options stand 71 apart
    OPTION_HEIGHT = 36,
    OPTION_LITS = 8,
    LABEL_HEIGHT = 24,
    LABEL_TEXT_HEIGHT = 16, // one line of the font
    QUESTION_WIDTH = 160,
    QUESTION_HEIGHT = 40,    // from y 363: down to the options at 404
    QUESTION_CLEAR_TOP = 10, // the board's last row ends at 372
    QUESTION_FRAMES = 8,
};

// What each game counts, and the keys it takes besides button 1: button 2's, or the
// directions' where the game steers with them (a mouse steers with its two buttons).
const char* const kKeys[8] = {"Left and right: catch what falls",
                              "Left and right: copy the leader's arms",
                              "Buttons 1 and 2 in turn, as fast as you can",
                              "Buttons 1 and 2 in turn",
                              "Tap button 1 to run, hold button 2 to guard",
                              "Button 2 picks a shape, button 1 throws it",
                              "Left or right: the tile with the box's symbol",
                              "Button 1 on the springboard, button 2 grabs a ring"};
const char* const kButton2 = "Button 2: PageDown, E, O or right click";
const char* const kDirections = "Left, right: arrows, A D, J L or the mouse's buttons";
const bool kTakesButton2[8] = {false, false, true, true, true, true, false, true};

uint8_t Brown() {
    return SampleColour(110, 60, 20);
}

// The card doubled in both directions.
IMAGE8 Doubled(const IMAGE8& image) {
    IMAGE8 big = NewImage(image.width * 2, image.height * 2, COLOUR_KEY);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            big.pixels[(size_t)y * big.width + x] =
                image.pixels[(size_t)(y / 2) * image.width + x / 2];
    return big;
}

IMAGE8 Title(int game) {
    IMAGE8 image = NewImage(640, 480, 0);
    for (int y = 0; y < 480; ++y)
        FillRect(&image, 0, y, 640, 1, SampleColour(30 + y / 8, 40 + y / 6, 120 + y / 5));
    for (int x = 0; x < 640; ++x) { // the scenes' cycling colours along both edges
        const uint8_t c = (uint8_t)(COLOUR_CYCLE_FIRST + (x / 8) % 11);
        FillRect(&image, x, 0, 1, 6, c);
        FillRect(&image, x, 474, 1, 6, c);
    }
    DrawTextCentred(&image, 0, 24, 640, 60, "Game " + std::to_string(game + 1) + " of 8",
                    SampleColour(250, 200, 60), 3, COLOUR_BLACK);
    DrawTextCentred(&image, 0, 86, 640, 44, SampleGameName(game), COLOUR_WHITE, 2, COLOUR_BLACK);
    const IMAGE8 card = Doubled(PickerCard(game));
    DrawImage(&image, card, (640 - card.width) / 2, 144, false);
    FillRect(&image, 40, 340, 560, 128, SampleColour(250, 245, 220));
    FrameRect(&image, 40, 340, 560, 128, Brown(), 3);
    DrawTextCentred(&image, 40, 344, 560, 40, kKeys[game], COLOUR_BLACK, 1);
    DrawTextCentred(&image, 40, 384, 560, 40, "Button 1: Delete, Q, U or click", Brown(), 1);
    DrawTextCentred(&image, 40, 422, 560, 40, kTakesButton2[game] ? kButton2 : kDirections, Brown(),
                    1);
    return image;
}

IMAGE8 Heading() {
    IMAGE8 image = NewImage(310, 80, COLOUR_KEY);
    FillRect(&image, 0, 8, 310, 64, SampleColour(160, 30, 20));
    FrameRect(&image, 0, 8, 310, 64, SampleColour(250, 200, 60), 3);
    DrawTextCentred(&image, 0, 8, 310, 64, "Challenge", COLOUR_WHITE, 3, COLOUR_BLACK);
    return image;
}

// Cream, as the rows' numbers: the labels stand on the rows' dark ground. The words stand at
// the label's top, the nearest they come to the figures beside them, which the board writes
// from 12 rows higher up.
IMAGE8 Label(const std::string& text, int width) {
    IMAGE8 image = NewImage(width, LABEL_HEIGHT, COLOUR_KEY);
    DrawTextCentred(&image, 0, 0, width, LABEL_TEXT_HEIGHT, text, SampleColour(250, 245, 220), 1);
    return image;
}

IMAGE8 Option(const std::string& text, int lit) {
    const uint8_t rim[4] = {SampleColour(252, 148, 0), SampleColour(252, 200, 0),
                            SampleColour(252, 252, 0), SampleColour(252, 252, 188)};
    const bool on = lit >= 0;
    IMAGE8 image = NewImage(OPTION_WIDTH, OPTION_HEIGHT,
                            on ? SampleColour(255, 230, 120) : SampleColour(200, 200, 220));
    const int level = on ? (lit < 4 ? lit : 7 - lit) : 0;
    FrameRect(&image, 0, 0, OPTION_WIDTH, OPTION_HEIGHT,
              on ? rim[level] : (uint8_t)COLOUR_DARK_GREY, on ? 4 : 2);
    DrawTextCentred(&image, 0, 0, OPTION_WIDTH, OPTION_HEIGHT, text,
                    on ? (uint8_t)COLOUR_BLACK : (uint8_t)COLOUR_DARK_GREY, 1);
    return image;
}

// Its top rows clear, so that the board's last row shows above it.
IMAGE8 Question() {
    const int top = QUESTION_CLEAR_TOP, height = QUESTION_HEIGHT - QUESTION_CLEAR_TOP;
    IMAGE8 image = NewImage(QUESTION_WIDTH, QUESTION_HEIGHT, COLOUR_KEY);
    FillRect(&image, 0, top, QUESTION_WIDTH, height, SampleColour(250, 245, 220));
    FrameRect(&image, 0, top, QUESTION_WIDTH, height, Brown(), 3);
    DrawTextCentred(&image, 0, top, QUESTION_WIDTH, height, "Go on?", COLOUR_BLACK, 1);
    return image;
}

// The question unrolls from the left and holds whole.
std::vector<uint8_t> QuestionAnimation(SPRITEBANK* bank) {
    const IMAGE8 whole = Question();
    BANKEDENTRY entry(bank, QUESTION_FRAMES, 0x8001);
    for (int f = 0; f < QUESTION_FRAMES; ++f) {
        const int width = whole.width * (f + 1) / QUESTION_FRAMES;
        const uint16_t image = entry.Image("challenge question " + std::to_string(f),
                                           CropImage(whole, 0, 0, width, whole.height), 0, 0);
        entry.Add(AnimPart((uint16_t)f, image, 0, 0));
    }
    return entry.Bytes();
}
} // namespace

bool IsChallengeBitmap(int id) {
    return id >= CHALLENGE_SAMPLE_TITLE && id <= CHALLENGE_SAMPLE_TITLE_LAST;
}

IMAGE8 ChallengeBitmap(int id) {
    return Title(id - CHALLENGE_SAMPLE_TITLE);
}

bool IsChallengeSprite(int id) {
    return id == CHALLENGE_SAMPLE_HEADING || id == CHALLENGE_SAMPLE_GAME_LABEL ||
           id == CHALLENGE_SAMPLE_TOTAL_LABEL ||
           (id >= CHALLENGE_SAMPLE_GO_ON && id <= CHALLENGE_SAMPLE_OPTION_LAST);
}

IMAGE8 ChallengeSprite(int id) {
    switch (id) {
    case CHALLENGE_SAMPLE_HEADING: return Heading();
    case CHALLENGE_SAMPLE_GAME_LABEL: return Label("This game", 88);
    case CHALLENGE_SAMPLE_TOTAL_LABEL: return Label("Total", 88);
    default: break;
    }
    if (id < CHALLENGE_SAMPLE_LEAVE) return Option("Go on", id - CHALLENGE_SAMPLE_GO_ON - 1);
    return Option("Leave", id - CHALLENGE_SAMPLE_LEAVE - 1);
}

bool IsChallengeAnimation(int id) {
    return id == CHALLENGE_SAMPLE_QUESTION;
}

std::vector<uint8_t> ChallengeAnimation(SPRITEBANK* bank, int) {
    return QuestionAnimation(bank);
}
