// The picker's pictures. The overlay is keyed: outside its heading and cards player select's
// backdrop shows through. Each card is an emblem over a name plate; the cursor's frame goes round
// the plate from the cursor's place, as it goes round a name plate of the player chooser.
#include "tools/sample_picker.h"

#include <string>

#include "tools/anim_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace sample_picker {
enum : int {
    FRAME_RIM = 3,
    FRAME_MARGIN = FRAME_RIM + 1, // from the plate's edge: a line of the plate's own shows
    FRAME_WIDTH = FRAMED_PLATE_WIDTH + 2 * FRAME_MARGIN,
    FRAME_HEIGHT = FRAMED_PLATE_HEIGHT + 2 * FRAME_MARGIN,
    FRAME_X = -FRAME_MARGIN, // from the cursor's place
    FRAME_Y = FRAMED_PLATE_DY - FRAME_MARGIN,
    CURSOR_FRAMES = 8, // lit for four, dim for four
    CONFIRM_FRAMES = 6,
    EMBLEM_HEIGHT = 70,
    EMBLEM_GAP = 8, // between the emblem and the plate's frame
};

// Each game's one name, on its picker plate, its card and the challenge's title card; short
// enough to wrap onto a plate's two lines.
const char* const kNames[PICKER_CARDS] = {"Coin catch",    "Copy the leader", "Mashing race",
                                          "Press in turn", "Race the flyer",  "Symbol duel",
                                          "Symbol ladder", "High bounce"};

// A small emblem of each game over the card's field.
void Emblem(IMAGE8* card, int game) {
    const int cx = PICKER_CARD_WIDTH / 2, cy = 38;
    const uint8_t gold = SampleColour(250, 200, 40), dark = SampleColour(60, 40, 20);
    switch (game) {
    case 0: // a coin over a basket
        FillDisc(card, cx, cy - 12, 10, gold);
        FillRect(card, cx - 22, cy + 4, 44, 14, SampleColour(170, 110, 50));
        FrameRect(card, cx - 22, cy + 4, 44, 14, dark);
        break;
    case 1: // a leader and two followers
        for (int i = 0; i < 3; ++i)
            FillDisc(card, cx - 30 + 30 * i, cy, i == 0 ? 12 : 8, SeatColour(i));
        break;
    case 2: // a finish flag
        for (int i = 0; i < 4; ++i)
            FillRect(card, cx - 20 + 10 * i, cy - 16 + 8 * (i % 2), 10, 8, COLOUR_BLACK);
        FillRect(card, cx - 22, cy - 18, 2, 40, dark);
        break;
    case 3: // two buttons in turn
        FillDisc(card, cx - 18, cy, 12, SampleColour(220, 40, 40));
        FillDisc(card, cx + 18, cy, 12, SampleColour(40, 90, 220));
        break;
    case 4: // the flyer over a track
        FillEllipse(card, cx, cy - 8, 24, 8, SampleColour(120, 120, 140));
        FillRect(card, 10, cy + 14, PICKER_CARD_WIDTH - 20, 4, dark);
        break;
    case 5: // two symbols face to face
        FillDisc(card, cx - 22, cy, 11, SampleColour(200, 40, 160));
        FillRect(card, cx + 11, cy - 11, 22, 22, SampleColour(40, 160, 80));
        break;
    case 6: // a ladder
        FillRect(card, cx - 16, cy - 20, 3, 40, dark);
        FillRect(card, cx + 13, cy - 20, 3, 40, dark);
        for (int y = cy - 16; y < cy + 20; y += 9)
            FillRect(card, cx - 13, y, 26, 3, dark);
        break;
    default: // a ball high over a spring
        FillDisc(card, cx, cy - 14, 9, SampleColour(230, 90, 30));
        for (int i = 0; i < 4; ++i)
            FillRect(card, cx - 12 + (i % 2) * 4, cy + 2 + 4 * i, 20, 2, dark);
        break;
    }
}

// The emblem on its field; the challenge's card has the name beneath.
IMAGE8 EmblemCard(int game, int height) {
    IMAGE8 card = NewImage(PICKER_CARD_WIDTH, height, SampleColour(245, 240, 220));
    FrameRect(&card, 0, 0, PICKER_CARD_WIDTH, height, PickerCardBrown(), 2);
    FillRect(&card, 6, 6, PICKER_CARD_WIDTH - 12, EMBLEM_HEIGHT - 12, SampleColour(150, 200, 240));
    Emblem(&card, game);
    return card;
}

// The words of `text` on as few lines as fit `width`.
std::string Wrapped(const std::string& text, int width) {
    std::string out, line, word;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ') {
            word += text[i];
            continue;
        }
        if (!line.empty() && TextWidth(line + " " + word) > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    }
    return out + line;
}

// The game's name plate, the size of the player chooser's plates.
IMAGE8 NamePlate(int game) {
    IMAGE8 plate = NewImage(FRAMED_PLATE_WIDTH, FRAMED_PLATE_HEIGHT, SampleColour(245, 240, 220));
    FrameRect(&plate, 0, 0, FRAMED_PLATE_WIDTH, FRAMED_PLATE_HEIGHT, PickerCardBrown(), 2);
    DrawTextCentred(&plate, 0, 0, FRAMED_PLATE_WIDTH, FRAMED_PLATE_HEIGHT,
                    Wrapped(kNames[game], FRAMED_PLATE_WIDTH - 6), COLOUR_BLACK, 1);
    return plate;
}

IMAGE8 Card(int game) {
    IMAGE8 card = EmblemCard(game, PICKER_CARD_HEIGHT);
    DrawTextCentred(&card, 0, EMBLEM_HEIGHT - 2, PICKER_CARD_WIDTH, 20, kNames[game], COLOUR_BLACK,
                    1);
    return card;
}

// Under a plate at (x, y): a mount in its rim's colour as large as the cursor's frame, so that
// the frame lies on the plate's edge and not on the backdrop.
void PlateMount(IMAGE8* image, int x, int y) {
    FillRect(image, x - FRAME_MARGIN, y - FRAME_MARGIN, FRAME_WIDTH, FRAME_HEIGHT,
             PickerCardBrown());
}

// Over the plate at (x, y), so that its corner covers none of it: the gold disc with the game's
// number, where the cursor's frame leaves the corner open.
void NumberDisc(IMAGE8* image, int game, int x, int y) {
    const int cx = x + PICKER_BADGE_MIDDLE, cy = y + PICKER_BADGE_MIDDLE, r = PICKER_BADGE_RADIUS;
    FillDisc(image, cx, cy, r, PickerBadgeGold());
    DrawTextCentred(image, cx - r, cy - r, 2 * r + 1, 2 * r + 1, std::to_string(game + 1),
                    PickerCardBrown());
}

IMAGE8 Overlay() {
    IMAGE8 image = NewImage(640, 480, COLOUR_KEY);
    FillRect(&image, 170, 24, 300, 52, SampleColour(160, 30, 20));
    FrameRect(&image, 170, 24, 300, 52, SampleColour(250, 200, 60), 3);
    DrawTextCentred(&image, 170, 24, 300, 52, "Free play", COLOUR_WHITE, 2, COLOUR_BLACK);
    for (int game = 0; game < PICKER_CARDS; ++game) {
        int x, y;
        PickerCell(game, &x, &y);
        PlateMount(&image, x, y);
        DrawImage(&image, NamePlate(game), x, y, false);
        NumberDisc(&image, game, x, y);
        DrawImage(&image, EmblemCard(game, EMBLEM_HEIGHT),
                  x + (FRAMED_PLATE_WIDTH - PICKER_CARD_WIDTH) / 2,
                  y - FRAME_MARGIN - EMBLEM_GAP - EMBLEM_HEIGHT, false);
    }
    return image;
}

// The frame, open round the number disc on the plate's corner, where the player chooser's seat
// badge lies too, so that the cursor leaves either whole.
IMAGE8 Frame(uint8_t colour) {
    IMAGE8 image = NewImage(FRAME_WIDTH, FRAME_HEIGHT, COLOUR_KEY);
    FrameRect(&image, 0, 0, FRAME_WIDTH, FRAME_HEIGHT, colour, FRAME_RIM);
    const int middle = (int)FRAME_MARGIN + (int)PICKER_BADGE_MIDDLE, cx = middle, cy = middle,
              r = PICKER_BADGE_RADIUS + PICKER_BADGE_CLEARANCE;
    for (int y = 0; y < FRAME_HEIGHT; ++y)
        for (int x = 0; x < FRAME_WIDTH; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                image.pixels[(size_t)y * FRAME_WIDTH + x] = COLOUR_KEY;
    return image;
}

// The frame blinks gold and white around the plate.
std::vector<uint8_t> CursorAnimation(SPRITEBANK* bank) {
    BANKEDENTRY entry(bank, CURSOR_FRAMES, 0);
    const uint16_t lit = entry.Image("picker frame lit", Frame(COLOUR_WHITE), 0, 0);
    const uint16_t dim = entry.Image("picker frame", Frame(PickerBadgeGold()), 0, 0);
    for (int f = 0; f < CURSOR_FRAMES; ++f)
        entry.Add(AnimPart((uint16_t)f, f < CURSOR_FRAMES / 2 ? lit : dim, FRAME_X, FRAME_Y));
    return entry.Bytes();
}

// The frame flashes red and white round the plate once and holds red: it has no room to grow,
// the neighbouring plates of the player chooser stand 3 pixels beyond it.
std::vector<uint8_t> ConfirmAnimation(SPRITEBANK* bank) {
    BANKEDENTRY entry(bank, CONFIRM_FRAMES, 1);
    const uint16_t red = entry.Image("picker confirm", Frame(SampleColour(230, 40, 30)), 0, 0);
    const uint16_t white = entry.Image("picker confirm lit", Frame(COLOUR_WHITE), 0, 0);
    for (int f = 0; f < CONFIRM_FRAMES; ++f)
        entry.Add(AnimPart((uint16_t)f, f % 2 || f + 1 == CONFIRM_FRAMES ? red : white, FRAME_X,
                           FRAME_Y));
    return entry.Bytes();
}
} // namespace sample_picker

uint8_t PickerBadgeGold() {
    return SampleColour(250, 200, 40);
}

uint8_t PickerCardBrown() {
    return SampleColour(140, 60, 20);
}

const char* SampleGameName(int game) {
    using namespace sample_picker;
    return kNames[game];
}

IMAGE8 PickerCard(int game) {
    using namespace sample_picker;
    return Card(game);
}

void PickerCell(int index, int* x, int* y) {
    *x = 51 + 145 * (index % 4);
    *y = 222 + 162 * (index / 4) + FRAMED_PLATE_DY;
}

bool IsPickerBitmap(int id) {
    return id == PICKER_SAMPLE_OVERLAY;
}

IMAGE8 PickerBitmap(int) {
    using namespace sample_picker;
    return Overlay();
}

bool IsPickerAnimation(int id) {
    return id == PICKER_SAMPLE_CONFIRM || id == PICKER_SAMPLE_CURSOR;
}

std::vector<uint8_t> PickerAnimation(SPRITEBANK* bank, int id) {
    using namespace sample_picker;
    return id == PICKER_SAMPLE_CONFIRM ? ConfirmAnimation(bank) : CursorAnimation(bank);
}
