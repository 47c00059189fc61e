// The player select's and map select's sample pictures and animations.
#include "tools/sample_player_select.h"

#include <string>

#include "players/character_table.h"
#include "players/select_places.h"
#include "tools/anim_writer.h"
#include "tools/sample_animations.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_pictures.h"

namespace sample_player_select {
// The portraits' first ids by select place.
const int kPortraitBase[SELECT_PLACES] = {88, 100, 92, 104, 108, 112, 96};

// The rim colour of the controller signs, titles, map ring, prompt and length panel, so a change
// here recolours them together.
uint8_t Brown() {
    return SampleColour(140, 60, 20);
}
// The ground of the controller signs, the ready prompt, the portraits and the length panel.
uint8_t Paper() {
    return SampleColour(250, 245, 220);
}

// The base of most signs here: a filled rectangle, a rim two pixels thick, then the text centred
// over the whole area. Callers that place their own words pass an empty text and draw on the
// result.
IMAGE8 Plate(int width, int height, uint8_t fill, uint8_t rim, const std::string& text, uint8_t ink,
             int scale = 1) {
    IMAGE8 image = NewImage(width, height, fill);
    FrameRect(&image, 0, 0, width, height, rim, 2);
    DrawTextCentred(&image, 0, 0, width, height, text, ink, scale);
    return image;
}

// The sign of an open seat: the controller that joins it and the key that does.
IMAGE8 ControllerSign(int id) {
    static const char* const kNames[8] = {
        "Joystick 1\nbutton 1 joins", "Joystick 2\nbutton 1 joins", "Joystick 3\nbutton 1 joins",
        "Joystick 4\nbutton 1 joins", "Arrow keys\nDelete joins",   "W A S D\nQ joins",
        "I J K L\nU joins",           "Mouse\nclick joins"};
    // Ids 424 to 431 pick entries 0 to 7; the mask keeps the index inside the table for other ids
    // too.
    return Plate(120, 40, Paper(), Brown(), kNames[(id - 424) & 7], COLOUR_BLACK);
}

// A player's seat is filled with its seat colour and rimmed black; a computer's is grey with the
// seat colour as its rim, so both still show whose seat it is. Seats count from 0 but read from 1:
// seat 2 gives "P3" or "CPU 3".
IMAGE8 SeatSign(int seat, bool computer) {
    std::string text = std::string(computer ? "CPU " : "P") + std::to_string(seat + 1);
    uint8_t fill = computer ? (uint8_t)COLOUR_GREY : SeatColour(seat);
    IMAGE8 image = Plate(48, 28, fill, computer ? SeatColour(seat) : (uint8_t)COLOUR_BLACK, text,
                         COLOUR_WHITE);
    return image;
}

IMAGE8 SeatTag(int seat) {
    IMAGE8 image = NewImage(20, 12, SeatColour(seat));
    FrameRect(&image, 0, 0, 20, 12, COLOUR_BLACK);
    DrawTinyText(&image, 3, 4, "P" + std::to_string(seat + 1), COLOUR_WHITE);
    return image;
}

// The body is drawn after the shackle and covers its lower side: the shackle's frame spans rows 2
// to 21 and the body starts at row 16, so only an arch shows above it.
IMAGE8 Lock() {
    IMAGE8 image = NewImage(34, 40, COLOUR_KEY);
    uint8_t metal = SampleColour(120, 120, 130);
    FrameRect(&image, 7, 2, 20, 20, metal, 4);
    FillRect(&image, 0, 16, 34, 24, SampleColour(220, 170, 40));
    FrameRect(&image, 0, 16, 34, 24, COLOUR_BLACK);
    FillDisc(&image, 17, 26, 3, COLOUR_BLACK);
    FillRect(&image, 16, 27, 3, 8, COLOUR_BLACK);
    return image;
}

// The prompt's options: plain, then the lit look's pulse of eight pictures.
IMAGE8 PromptOption(const std::string& label, int step) {
    // A negative step asks for the plain look; SelectSprite passes -1 for the first id of each
    // option's run of nine.
    if (step < 0)
        return Plate(60, 28, SampleColour(200, 200, 220), COLOUR_DARK_GREY, label,
                     COLOUR_DARK_GREY);
    // The levels rise and fall with 0 at both ends, so the pulse repeats without a jump in colour.
    static const int kLevels[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    const uint8_t rim[4] = {SampleColour(252, 148, 0), SampleColour(252, 200, 0),
                            SampleColour(252, 252, 0), SampleColour(252, 252, 188)};
    IMAGE8 image =
        Plate(60, 28, SampleColour(255, 230, 120), rim[kLevels[step & 7]], label, COLOUR_BLACK);
    // A second frame just inside the plate's own two-pixel rim thickens the lit rim to four
    // pixels.
    FrameRect(&image, 2, 2, 56, 24, rim[kLevels[step & 7]], 2);
    return image;
}

// Plate is given no text because it cannot pass on the extra colour that the title's lettering
// uses; the words are drawn here at scale 2 instead.
IMAGE8 Title(const std::string& text, int width) {
    IMAGE8 image = Plate(width, 44, SampleColour(250, 200, 60), Brown(), "", COLOUR_BLACK);
    DrawTextCentred(&image, 0, 0, width, 44, text, SampleColour(160, 30, 20), 2, COLOUR_BLACK);
    return image;
}

// An arrow pointing left (way -1) or right, 16 pixels across and 59 high, in the gap beside
// its side card: the left one from x 167 (its picture at 162, the card ending at 164) and the
// right one from its picture's x 449 to 464, clear of the card at 467.
IMAGE8 Arrow(int way) {
    const int across = 16, inset = way < 0 ? 5 : 0;
    IMAGE8 image = NewImage(inset + across, 60, COLOUR_KEY);
    for (int x = 0; x < across; ++x) {
        // Column 0 is the tip with h 0, and column 15 gives h 29, which fills rows 1 to 59. In
        // between, x 7 gives 7 * 29 / 15 = 13, so rows 17 to 43.
        int h = x * 29 / (across - 1); // the arrow widens away from its tip
        // The left arrow's tip is at its left edge, after the inset; the right arrow mirrors the
        // columns, so its tip is at x 15.
        int px = way < 0 ? inset + x : across - 1 - x;
        FillRect(&image, px, 30 - h, 1, 2 * h + 1, SampleColour(250, 200, 60));
    }
    return image;
}

// Only the outer band's colour depends on the step. The inside stays in the key colour, and the
// brown line starts at 6, where the outer band ends.
IMAGE8 Ring(int step) {
    IMAGE8 image = NewImage(172, 269, COLOUR_KEY);
    FrameRect(&image, 0, 0, 172, 269,
              step ? SampleColour(252, 252, 188) : SampleColour(250, 200, 60), 6);
    FrameRect(&image, 6, 6, 160, 257, Brown(), 2);
    return image;
}

// Corner brackets closing in from 236 x 333 onto the preview frame.
IMAGE8 Brackets(int step, int steps) {
    IMAGE8 image = NewImage(236, 333, COLOUR_KEY);
    // steps must be at least 2, or this divides by zero. With six steps the inset is 0, 6, 12, 19,
    // 25 and 32, so l and t run from 32 down to 0 and the last picture's brackets touch the edges.
    int inset = 32 * step / (steps - 1);
    int l = 32 - inset, t = 32 - inset, r = 236 - l, b = 333 - t;
    uint8_t c = SampleColour(252, 252, 0);
    // The horizontal arms of the four corners, top pair then bottom pair; the next loop adds the
    // vertical arms.
    for (int k = 0; k < 2; ++k) {
        int y = k ? b - 4 : t;
        FillRect(&image, l, y, 30, 4, c);
        FillRect(&image, r - 30, y, 30, 4, c);
    }
    for (int k = 0; k < 2; ++k) {
        int x = k ? r - 4 : l;
        FillRect(&image, x, t, 4, 30, c);
        FillRect(&image, x, b - 30, 4, 30, c);
    }
    return image;
}

// Turns a list of pictures into an animation entry, one frame per picture. Each picture goes into
// the bank under the key plus its frame number, such as "mapring0", so every animation needs a key
// of its own. The mode is written as given.
std::vector<uint8_t> Frames(SPRITEBANK* bank, const std::string& key,
                            const std::vector<IMAGE8>& pictures, uint32_t mode) {
    ANIMWRITEENTRY entry;
    entry.frameCount = (uint32_t)pictures.size();
    entry.mode = mode;
    for (size_t f = 0; f < pictures.size(); ++f) {
        entry.imageIds.push_back(bank->Add(key + std::to_string(f), pictures[f], 0, 0));
        entry.records.push_back(AnimPart((uint16_t)f, (uint16_t)f, 0, 0));
    }
    return AnimWriteEntry(entry);
}

// The seat's ring around a figure's feet: pulsing while the seat chooses, closing and holding
// once it has chosen.
std::vector<uint8_t> SeatCursor(SPRITEBANK* bank, int seat, bool chosen) {
    std::vector<IMAGE8> pictures;
    for (int f = 0; f < 4; ++f) {
        IMAGE8 image = NewImage(90, 24, COLOUR_KEY);
        // A chosen seat's radius shrinks 40, 37, 34, 31; a choosing seat's alternates 34 and 38.
        int rx = chosen ? 40 - 3 * f : 34 + (f % 2) * 4;
        FillEllipse(&image, 45, 8, rx, 8, SeatColour(seat));
        // Filling a smaller ellipse with the key colour cuts the hole that makes the disc a ring,
        // so it must follow the coloured one.
        FillEllipse(&image, 45, 8, rx - 5, 5, COLOUR_KEY);
        // The seat's label appears only in the closing animation's last frame, below the ring.
        if (chosen && f == 3)
            DrawTinyText(&image, 38, 17, "P" + std::to_string(seat + 1), COLOUR_BLACK);
        pictures.push_back(image);
    }
    std::string key = std::string(chosen ? "seatchosen" : "seatchoosing") + std::to_string(seat);
    return Frames(bank, key, pictures, chosen ? 0x8001 : 0);
}

IMAGE8 PromptFace() {
    IMAGE8 image = Plate(156, 76, Paper(), Brown(), "", COLOUR_BLACK);
    // The question keeps to rows 4 to 33, leaving the lower part of the plate blank.
    DrawTextCentred(&image, 0, 4, 156, 30, "Ready to play?", COLOUR_BLACK);
    return image;
}

IMAGE8 IntroBanner(int step, int steps) {
    IMAGE8 image = NewImage(640, 480, COLOUR_KEY);
    IMAGE8 banner = Title("MAP SELECT", 320);
    // The banner slides in from the left and ends centred: with eight steps x goes from -260 by 60
    // a step to 160, which is (640 - 320) / 2. The first five positions are negative, so part of
    // the banner lies outside the picture.
    DrawImage(&image, banner, -320 + (480 * (step + 1)) / steps, 200, true);
    return image;
}

std::vector<uint8_t> LengthCursor(SPRITEBANK* bank) {
    std::vector<IMAGE8> pictures;
    for (int f = 0; f < 2; ++f) {
        IMAGE8 image = NewImage(LENGTH_CELL_WIDTH, LENGTH_CELL_HEIGHT, COLOUR_KEY);
        FrameRect(&image, 0, 0, LENGTH_CELL_WIDTH, LENGTH_CELL_HEIGHT,
                  f ? SampleColour(252, 148, 0) : SampleColour(252, 252, 0), 4);
        pictures.push_back(image);
    }
    // Each look stays for eight frames.
    std::vector<IMAGE8> slow;
    for (int f = 0; f < 16; ++f)
        slow.push_back(pictures[f / 8]);
    return Frames(bank, "lengthcursor", slow, 0);
}
} // namespace sample_player_select

// Must agree with SelectSprite, which draws each id accepted here; an id added only here would
// come out as a labelled box.
bool IsSelectSprite(int id) {
    return (id >= 424 && id <= 431) || (id >= 498 && id <= 502) || (id >= 507 && id <= 533) ||
           id == 344 || id == 345 || id == 348;
}

IMAGE8 SelectSprite(int id) {
    using namespace sample_player_select;
    if (id >= 424 && id <= 431) return ControllerSign(id);
    if (id >= 499 && id <= 502) return SeatTag(id - 499);
    if (id >= 508 && id <= 511) return SeatSign(id - 508, false);
    if (id >= 512 && id <= 515) return SeatSign(id - 512, true);
    // The first id is the plain look, step -1, and the next eight are steps 0 to 7 of the pulse;
    // "Back" follows the same pattern from 525.
    if (id >= 516 && id <= 524) return PromptOption("Start", id - 517);
    if (id >= 525 && id <= 533) return PromptOption("Back", id - 526);
    switch (id) {
    case 344: return Arrow(-1);
    case 345: return Arrow(1);
    case 348: return Title("Choose a map", 300);
    case 498: return Title("Choose your players", 330);
    case 507: return Lock();
    default: break;
    }
    return LabelledBox(64, 36, SampleColour(200, 200, 170), "sprite2\n" + std::to_string(id));
}

// Seven places with four seats each make 28 ids, 88 to 115, without gaps.
bool IsSelectPortrait(int id) {
    return id >= 88 && id <= 115;
}

IMAGE8 SelectPortrait(int id) {
    using namespace sample_player_select;
    int place = 0;
    // The bases are not in id order, so the place is searched for rather than computed. Id 102
    // lies in the four from 100, which is place 1, and is seat 2. An id outside every block would
    // leave place 0 with a wrong seat, so callers should ask IsSelectPortrait first.
    for (int p = 0; p < SELECT_PLACES; ++p)
        if (id >= kPortraitBase[p] && id < kPortraitBase[p] + 4) place = p;
    int seat = id - kPortraitBase[place], character = (int)PlaceCharacter(place);
    IMAGE8 image = NewImage(140, 130, SeatColour(seat));
    // Leaves a six-pixel border of the seat's colour around the paper.
    FillRect(&image, 6, 6, 128, 118, Paper());
    FrameRect(&image, 0, 0, 140, 130, COLOUR_BLACK);
    // x 26 centres the 88-pixel face in 140, and the face ends at row 95, just above the name's
    // area at 98.
    DrawImage(&image, CharacterFace(character, 88), 26, 8, true);
    DrawTextCentred(&image, 0, 98, 140, 26, g_Characters[character].name,
                    CharacterColour(character), 1);
    DrawTinyText(&image, 10, 10, "P" + std::to_string(seat + 1), COLOUR_BLACK);
    return image;
}

bool IsSelectAnimation(int id) {
    return (id >= 23 && id <= 27) || (id >= 41 && id <= 49);
}

IMAGE8 LengthPanelFace() {
    using namespace sample_player_select;
    IMAGE8 image = NewImage(LENGTH_PANEL_WIDTH, LENGTH_PANEL_HEIGHT, Paper());
    FrameRect(&image, 0, 0, LENGTH_PANEL_WIDTH, LENGTH_PANEL_HEIGHT, sample_player_select::Brown(),
              3);
    DrawTextCentred(&image, 4, 0, 112, LENGTH_PANEL_HEIGHT, "Game length\n(years)", COLOUR_BLACK);
    // Nine cells, 49 pixels apart: the first eight read 1 to 8 and the last is for a game without
    // a limit.
    for (int k = 0; k < 9; ++k) {
        int x = LENGTH_CELL_X + 49 * k;
        FillRect(&image, x, LENGTH_CELL_Y, LENGTH_CELL_WIDTH, LENGTH_CELL_HEIGHT,
                 SampleColour(200, 220, 250));
        FrameRect(&image, x, LENGTH_CELL_Y, LENGTH_CELL_WIDTH, LENGTH_CELL_HEIGHT, COLOUR_BLACK);
        if (k < 8)
            DrawTextCentred(&image, x, LENGTH_CELL_Y, LENGTH_CELL_WIDTH, LENGTH_CELL_HEIGHT,
                            std::to_string(k + 1), COLOUR_BLACK, 2);
        else // in the font of the panel's other words, which reads in a window of any size
            DrawTextCentred(&image, x, LENGTH_CELL_Y, LENGTH_CELL_WIDTH, LENGTH_CELL_HEIGHT,
                            "No\nlimit", COLOUR_BLACK);
    }
    return image;
}

// Builds the entry for an id that IsSelectAnimation accepts and adds its pictures to the bank; any
// other id gives an empty entry.
std::vector<uint8_t> SelectAnimation(SPRITEBANK* bank, int id) {
    using namespace sample_player_select;
    // Each seat has two ids, the odd one for the chosen ring and the even one for the choosing
    // ring: 43 is seat 1 chosen, 44 is seat 1 choosing.
    if (id >= 41 && id <= 48) return SeatCursor(bank, (id - 41) / 2, id % 2 == 1);
    std::vector<IMAGE8> pictures;
    switch (id) {
    // Each look is listed twice, so it lasts two frames.
    case 23: return Frames(bank, "mapring", {Ring(0), Ring(0), Ring(1), Ring(1)}, 0);
    case 24:
        for (int f = 0; f < 6; ++f)
            pictures.push_back(Brackets(f, 6));
        return Frames(bank, "mapbrackets", pictures, 0x8001);
    case 25:
        for (int f = 0; f < 8; ++f)
            pictures.push_back(IntroBanner(f, 8));
        return Frames(bank, "mapintro", pictures, 0x8001);
    case 26: return UnrollingAnimation(bank, "lengthpanel", LengthPanelFace());
    case 27: return LengthCursor(bank);
    case 49: return UnrollingAnimation(bank, "readyprompt", PromptFace());
    default: break;
    }
    return {};
}

// Ids 625 to 631 give characters 0 to 6; any other id gives -1, which callers must check before
// using it as an index.
int SelectedCharacter(int id) {
    if (id < 625 || id > 631) return -1;
    return id == 631 ? 6 : id - 625;
}
