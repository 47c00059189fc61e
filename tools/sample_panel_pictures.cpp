// The players' panel pictures: portraits and status faces on their seats' colours, the status
// page with a labelled place for every count it prints, the name plates, the digit banks, the
// calendar's page, icons and tab, the debt plate and the upper HUD plate round the portrait and
// the counters.
#include "tools/sample_panel_pictures.h"

#include <string>

#include "engine/badge_sprite.h"
#include "engine/number_display.h"
#include "engine/status_panel.h"
#include "engine/status_source.h"
#include "players/character_table.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_picker.h"
#include "tools/sample_pictures.h"

namespace {
enum : int {
    STATUS_PORTRAITS = STATUS_PORTRAIT_PICTURE + SEAT_COUNT * CHARACTER_COUNT,
    PORTRAITS_BEGIN = (int)PLAYER_PORTRAIT_BASE,
    PORTRAITS_END = PORTRAITS_BEGIN + SEAT_COUNT * CHARACTER_COUNT,
    WEEKDAY_ICONS = BADGE_SECOND_ICON_PICTURE,
    MONTH_ICONS = BADGE_FIRST_ICON_PICTURE + 1, // months 1..12
    DEBT_PLATE = 698,
    ICON_WIDTH = 40,
    ICON_HEIGHT = 18,
    PAGE_WIDTH = 84,
    PAGE_HEIGHT = 92,
};

// What the HUD plate frames, from its place (361, 290): the current player's portrait (96 x 96
// at 502, 304) and the counters drawn over it, the 3-digit points at (412, 438) and the 6-digit
// cash at (530, 438).
enum : int {
    HUD_WIDTH = 279, // to the screen's right edge
    HUD_HEIGHT = 190,
    HUD_PORTRAIT_X = 502 - 361,
    HUD_PORTRAIT_Y = 304 - 290,
    HUD_POINTS_X = 412 - 361,
    HUD_CASH_X = 530 - 361,
    HUD_COUNTER_Y = 438 - 290,
};

// The places the status page prints at, within a seat's column (see engine/status_panel.cpp).
enum : int {
    COLUMN_PORTRAIT_X = 7,
    COLUMN_PORTRAIT_Y = 294,
    COLUMN_PLATE_X = 54,
    COLUMN_PLATE_Y = 19,
    COLUMN_LOTS_X = 82,
    COLUMN_LOTS_Y = 121,
    COLUMN_LOTS_STEP = 47,
    COLUMN_POINTS_Y = 353,
    COLUMN_MONEY_X = 48,
    COLUMN_BANK_Y = 394,
    COLUMN_CASH_Y = 427,
    GLYPH_WIDTH = 9, // the glyph sets' cells: a Unifont half-width glyph and its edge
    GLYPH_HEIGHT = 17,
    PLATE_WIDTH = FRAMED_PLATE_WIDTH, // the player chooser's cursor goes round a plate
    PLATE_HEIGHT = FRAMED_PLATE_HEIGHT,
};

// A name in lines that fit `width`: the words on lines of their own when the whole is too wide.
std::string FittedName(const std::string& name, int width) {
    if (TextWidth(name) <= width) return name;
    std::string lines = name;
    for (char& c : lines)
        if (c == ' ') c = '\n';
    return lines;
}

// A face on its seat's colour, framed, the name beneath when asked for.
IMAGE8 SeatFace(int character, int seat, int size, bool named) {
    IMAGE8 image = NewImage(size, size, SeatColour(seat));
    FrameRect(&image, 0, 0, size, size, COLOUR_DARK_GREY);
    if (!named) {
        DrawImage(&image, CharacterFace(character, size - 4), 2, 2, true);
        return image;
    }
    // The fan of held tools rings the HUD portrait's left, top and bottom edges, and each
    // icon's uses badge stands up and right of it, over the portrait's left third: the face
    // and the name keep to the right, the name above the lower left corner.
    const int nameX = size * 29 / 100, nameY = size * 44 / 100, nameHeight = size * 35 / 100;
    const int nameWidth = size - 2 - nameX, face = nameY - 2;
    DrawImage(&image, CharacterFace(character, face), nameX + (nameWidth - face) / 2, 2, true);
    DrawTextCentred(&image, nameX, nameY, nameWidth, nameHeight,
                    FittedName(g_Characters[character].name, nameWidth), COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    return image;
}

// A dark slot a number of `digits` glyphs is printed into at (x, y), with its caption to the
// left ending at `captionRight`, or above when that is 0.
void NumberPlace(IMAGE8* page, int x, int y, int digits, const std::string& caption,
                 int captionRight) {
    FillRect(page, x - 2, y - 2, digits * GLYPH_WIDTH + 4, GLYPH_HEIGHT + 3,
             SampleColour(20, 24, 48));
    int cx = captionRight ? captionRight - TextWidth(caption) : x;
    int cy = captionRight ? y : y - 18;
    DrawText(page, cx, cy, caption, COLOUR_WHITE, 1, COLOUR_BLACK);
}

// One seat's column: its seat tag, the frames its plate and face go into and the places of its
// lot counts by level, points, bank deposit and cash.
void StatusColumn(IMAGE8* page, int seat) {
    const int x0 = seat * STATUS_COLUMN_WIDTH;
    uint8_t colour = SeatColour(seat);
    FrameRect(page, x0 + 2, 2, STATUS_COLUMN_WIDTH - 4, page->height - 30, colour, 2);
    FillRect(page, x0 + 6, COLUMN_PLATE_Y, COLUMN_PLATE_X - 10, PLATE_HEIGHT, colour);
    DrawTextCentred(page, x0 + 6, COLUMN_PLATE_Y, COLUMN_PLATE_X - 10, PLATE_HEIGHT,
                    "Seat\n" + std::to_string(seat + 1), COLOUR_WHITE, 1, COLOUR_BLACK);
    FrameRect(page, x0 + COLUMN_PLATE_X - 2, COLUMN_PLATE_Y - 2, PLATE_WIDTH + 4, PLATE_HEIGHT + 4,
              COLOUR_WHITE);
    FillRect(page, x0 + COLUMN_PORTRAIT_X - 1, (int)COLUMN_PORTRAIT_Y + COLUMN_FACE_DROP - 1,
             COLUMN_FACE_SIZE + 2, COLUMN_FACE_SIZE + 2, SampleColour(20, 24, 48));
    const int lotsX = x0 + COLUMN_LOTS_X;
    DrawText(page, lotsX - 26, COLUMN_LOTS_Y - 26, "Lots", COLOUR_WHITE, 1, COLOUR_BLACK);
    for (int level = 0; level < LOT_LEVEL_COUNT; ++level)
        NumberPlace(page, lotsX, COLUMN_LOTS_Y + COLUMN_LOTS_STEP * level, 4,
                    "Lv" + std::to_string(level), lotsX - 6);
    NumberPlace(page, lotsX, COLUMN_POINTS_Y, 4, "Points", 0); // above: the face is left of it
    const int moneyX = x0 + COLUMN_MONEY_X;
    NumberPlace(page, moneyX, COLUMN_BANK_Y, 6, "Bank", moneyX - 4);
    NumberPlace(page, moneyX, COLUMN_CASH_Y, 6, "Cash", moneyX - 4);
}

// The status page, the whole screen: four columns and a note at the foot.
IMAGE8 StatusPage() {
    IMAGE8 page = NewImage(640, 480, SampleColour(60, 70, 110));
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        StatusColumn(&page, seat);
    DrawTextCentred(&page, 0, 452, 640, 26, "Status - any button closes", COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    return page;
}

// A character's name plate: in the character's colour while in the game, grey once out of it
// (or, in the player chooser, where the player may not be chosen), struck through in red.
IMAGE8 NamePlate(int character, bool inGame) {
    uint8_t fill = inGame ? CharacterColour(character) : (uint8_t)COLOUR_GREY;
    IMAGE8 plate = NewImage(PLATE_WIDTH, PLATE_HEIGHT, fill);
    FrameRect(&plate, 0, 0, PLATE_WIDTH, PLATE_HEIGHT, inGame ? COLOUR_WHITE : COLOUR_DARK_GREY, 2);
    DrawTextCentred(&plate, 0, 0, PLATE_WIDTH, PLATE_HEIGHT,
                    FittedName(g_Characters[character].name, PLATE_WIDTH - 8),
                    inGame ? COLOUR_WHITE : COLOUR_DARK_GREY, 1,
                    inGame ? COLOUR_BLACK : COLOUR_GREY);
    // The plate is narrow for a sign beside the name: a red bar strikes it through.
    if (!inGame)
        DrawLine(&plate, 4, PLATE_HEIGHT - 5, PLATE_WIDTH - 5, 4, 2, SampleColour(210, 30, 30));
    return plate;
}

IMAGE8 Digit(int digit, uint8_t ink, int shadow) {
    IMAGE8 image = NewImage(PANEL_DIGIT_WIDTH, PANEL_DIGIT_HEIGHT, COLOUR_KEY);
    DrawTextCentred(&image, 0, 0, PANEL_DIGIT_WIDTH, PANEL_DIGIT_HEIGHT, std::to_string(digit), ink,
                    1, shadow);
    return image;
}

IMAGE8 Icon(const std::string& label, uint8_t fill) {
    IMAGE8 icon = NewImage(ICON_WIDTH, ICON_HEIGHT, fill);
    FrameRect(&icon, 0, 0, ICON_WIDTH, ICON_HEIGHT, COLOUR_BLACK);
    DrawTextCentred(&icon, 0, 0, ICON_WIDTH, ICON_HEIGHT, label, COLOUR_WHITE, 1, COLOUR_BLACK);
    return icon;
}

// The upper HUD plate: a frame round the portrait's place and a bar under the counters with
// their captions; transparent elsewhere, so that the board shows round it and the portrait
// (on a lower layer) through its window.
IMAGE8 HudPlate() {
    IMAGE8 plate = NewImage(HUD_WIDTH, HUD_HEIGHT, COLOUR_KEY);
    uint8_t rim = SampleColour(200, 160, 40), ground = SampleColour(30, 40, 90);
    FrameRect(&plate, HUD_PORTRAIT_X - 6, HUD_PORTRAIT_Y - 6, PANEL_PORTRAIT_SIZE + 12,
              PANEL_PORTRAIT_SIZE + 12, ground, 6);
    FrameRect(&plate, HUD_PORTRAIT_X - 6, HUD_PORTRAIT_Y - 6, PANEL_PORTRAIT_SIZE + 12,
              PANEL_PORTRAIT_SIZE + 12, rim, 2);
    // The bar starts right of the turn menu's slot (x 365 on the screen). Its left part holds
    // the Points caption over its counter; from a step on, where the fan of held tools reaches
    // down, the bar rises no higher than the counters and the Cash caption stands left of its
    // counter, so that the fan's lowest cards and the uses printed beside them stay above it.
    const int barX = HUD_POINTS_X - 12, barY = HUD_COUNTER_Y - 22, lowY = HUD_COUNTER_Y - 6;
    const int bottom = HUD_COUNTER_Y + (int)PANEL_DIGIT_HEIGHT + 6;
    const int cashCaption = HUD_CASH_X - 6 - TextWidth("Cash"), stepX = cashCaption - 8;
    FillRect(&plate, barX, barY, stepX + 2 - barX, bottom - barY, rim);
    FillRect(&plate, barX, lowY, HUD_WIDTH - barX, bottom - lowY, rim);
    FillRect(&plate, barX + 2, barY + 2, stepX - barX - 2, bottom - barY - 4, ground);
    FillRect(&plate, barX + 2, lowY + 2, HUD_WIDTH - barX - 2, bottom - lowY - 4, ground);
    DrawText(&plate, HUD_POINTS_X - 6, barY + 2, "Points", COLOUR_WHITE, 1, COLOUR_BLACK);
    DrawText(&plate, cashCaption, HUD_COUNTER_Y, "Cash", COLOUR_WHITE, 1, COLOUR_BLACK);
    return plate;
}

// The debt warning's plate: a warning sign, the days left printed at (34, 11), and "Debt".
IMAGE8 DebtPlate() {
    IMAGE8 plate = NewImage(100, 38, SampleColour(150, 20, 20));
    FrameRect(&plate, 0, 0, 100, 38, SampleColour(252, 200, 0), 2);
    FillDisc(&plate, 17, 19, 11, SampleColour(252, 200, 0));
    DrawTextCentred(&plate, 6, 3, 22, 32, "!", COLOUR_BLACK);
    DrawText(&plate, 62, 11, "Debt", COLOUR_WHITE, 1, COLOUR_BLACK);
    return plate;
}
} // namespace

bool IsPanelBitmap(int id) {
    return (id >= PORTRAITS_BEGIN && id < PORTRAITS_END) || id == STATUS_PANEL_PICTURE;
}

IMAGE8 PanelBitmap(int id) {
    if (id == STATUS_PANEL_PICTURE) return StatusPage();
    int k = id - PORTRAITS_BEGIN;
    return SeatFace(k / SEAT_COUNT, k % SEAT_COUNT, PANEL_PORTRAIT_SIZE, true);
}

bool IsPanelSprite(int id) {
    return id == PANEL_HUD_PLATE || (id >= WEEKDAY_ICONS && id < WEEKDAY_ICONS + 7) ||
           (id >= NUMBER_DIGIT_PICTURE && id < MONTH_ICONS + 12) ||
           (id >= NUMBER_SECOND_DIGIT_PICTURE && id < NUMBER_SECOND_DIGIT_PICTURE + 10) ||
           (id >= STATUS_PLATE_PICTURE && id < STATUS_OUT_PLATE_PICTURE + (int)CHARACTER_COUNT) ||
           (id >= STATUS_PORTRAIT_PICTURE && id < STATUS_PORTRAITS) || id == DEBT_PLATE;
}

IMAGE8 PanelSprite(int id) {
    static const char* const kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (id == DEBT_PLATE) return DebtPlate();
    if (id == PANEL_HUD_PLATE) return HudPlate();
    if (id >= WEEKDAY_ICONS && id < WEEKDAY_ICONS + 7)
        return Icon(kWeekdays[id - WEEKDAY_ICONS], SampleColour(40, 90, 200));
    if (id >= MONTH_ICONS && id < MONTH_ICONS + 12)
        return Icon(kMonths[id - MONTH_ICONS], SampleColour(200, 30, 20));
    if (id >= BADGE_DIGIT_PICTURE && id < BADGE_DIGIT_PICTURE + 10)
        return Digit(id - BADGE_DIGIT_PICTURE, COLOUR_BLACK, -1);
    if (id >= NUMBER_DIGIT_PICTURE && id < NUMBER_DIGIT_PICTURE + 10)
        return Digit(id - NUMBER_DIGIT_PICTURE, COLOUR_WHITE, COLOUR_BLACK);
    if (id >= NUMBER_SECOND_DIGIT_PICTURE && id < NUMBER_SECOND_DIGIT_PICTURE + 10)
        return Digit(id - NUMBER_SECOND_DIGIT_PICTURE, SampleColour(252, 40, 40), COLOUR_BLACK);
    if (id >= STATUS_PLATE_PICTURE && id < STATUS_OUT_PLATE_PICTURE + (int)CHARACTER_COUNT)
        return NamePlate((id - STATUS_PLATE_PICTURE) % (int)CHARACTER_COUNT,
                         id < STATUS_OUT_PLATE_PICTURE);
    int k = id - STATUS_PORTRAIT_PICTURE; // a portrait a character, seat by seat
    IMAGE8 portrait = NewImage(COLUMN_FACE_SIZE, COLUMN_FACE_DROP + COLUMN_FACE_SIZE, COLOUR_KEY);
    DrawImage(&portrait,
              SeatFace(k % (int)CHARACTER_COUNT, k / (int)CHARACTER_COUNT, COLUMN_FACE_SIZE, false),
              0, COLUMN_FACE_DROP, false);
    return portrait;
}

IMAGE8 CalendarPage(int lift) {
    IMAGE8 page = NewImage(PAGE_WIDTH, PAGE_HEIGHT, COLOUR_KEY);
    uint8_t paper = SampleColour(252, 250, 236), edge = SampleColour(90, 90, 90);
    FillRect(&page, 0, 4, PAGE_WIDTH, PAGE_HEIGHT - 4, paper);
    FillRect(&page, 0, 4, PAGE_WIDTH, 22, SampleColour(200, 30, 20));
    FrameRect(&page, 0, 4, PAGE_WIDTH, PAGE_HEIGHT - 4, edge);
    for (int x = 14; x < PAGE_WIDTH; x += 18) // the rings the pages hang from
        FillRect(&page, x, 0, 4, 10, SampleColour(60, 60, 60));
    for (int y = 62; y < PAGE_HEIGHT - 6; y += 8) // ruled lines below the day
        FillRect(&page, 8, y, PAGE_WIDTH - 16, 1, SampleColour(200, 200, 220));
    // The bottom right corner turned up towards the viewer.
    for (int i = 0; i < lift; ++i)
        FillRect(&page, PAGE_WIDTH - lift + i, PAGE_HEIGHT - 1 - i, lift - i, 1, COLOUR_KEY);
    for (int i = 0; i < lift; ++i)
        FillRect(&page, PAGE_WIDTH - lift, PAGE_HEIGHT - lift + i, i + 1, 1, edge);
    return page;
}

IMAGE8 WeekdayTab(int glint) {
    IMAGE8 tab = NewImage(ICON_WIDTH + 8, ICON_HEIGHT + 8, SampleColour(20, 40, 110));
    FrameRect(&tab, 0, 0, tab.width, tab.height, COLOUR_BLACK);
    FillRect(&tab, 2 + glint * (tab.width - 8) / 3, 1, 4, 2, COLOUR_WHITE);
    return tab;
}
