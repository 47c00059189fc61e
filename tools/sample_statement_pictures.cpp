// The sample pictures of the board game's closing screens: the monthly statement page with its
// headings, the result pages by character and seat, the rising bars, the feet under them and
// the figures riding them, the game-over letters, the ending that draws itself in, and the
// checks that these pictures fit where the game puts them.
#include "tools/sample_statement_pictures.h"

#include <algorithm>
#include <string>

#include "board/ranking_panel.h"
#include "game/game_over_layout.h"
#include "players/character_table.h"
#include "tools/sample_canvas.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"
#include "tools/sample_panel_pictures.h"
#include "tools/sample_pictures.h"

namespace sample_statement_pictures {
enum : int {
    COLUMN = RANKING_COLUMN_WIDTH,
    GLYPH_WIDTH = 7, // a glyph's advance in the sets the statement prints with
    GLYPH_HEIGHT = 17,
    BAR_WIDTH = 70,
    BAR_HEIGHT = RANKING_BAR_REACH,
    FOOT_WIDTH = COLUMN,
    FOOT_HEIGHT = 480 - 343,
    FIGURE_WIDTH = 48,
    FIGURE_HEIGHT = 343 - 241, // from the figure's start to the bars' foot: it rides the bar
    LETTER_HEIGHT = 72,
    LETTER_SPACE = 4,   // between the letters of a word
    WORD_SPACE = 28,    // between "GAME" and "OVER"
    ENDING_STRIPS = 16, // a frame draws at most 20 parts
    ENDING_STRIP_HEIGHT = 480 / ENDING_STRIPS,
    ENDING_FRAMES_PER_STRIP = 3,
    // The heading's plate, over the page's frames where no figure rises: the pictures over its
    // top edge on the other screens that show the page cover it whole (the best records' top
    // picture (200, 2) to (439, 43), the name entry's heading (218, 6) to (387, 45)), and the
    // challenge record's plate stands below it.
    HEADING_X = 222,
    HEADING_Y = 8,
    HEADING_WIDTH = 162,
    HEADING_HEIGHT = 18,
};

// The result pages' ground: darker than the darkest figure by 3 to 1.
uint8_t ResultGround() {
    return SampleColour(16, 16, 24);
}

uint8_t SlotColour() {
    return SampleColour(20, 24, 48);
}

// The counts print in the statement's count colour (a dark red), which reads on paper.
uint8_t CountSlotColour() {
    return SampleColour(250, 245, 220);
}

// A dark slot that `digits` glyphs are printed into at (x, y).
void NumberSlot(IMAGE8* image, int x, int y, int digits) {
    FillRect(image, x - 2, y - 2, digits * GLYPH_WIDTH + 6, GLYPH_HEIGHT + 3, SlotColour());
}

// A light slot round a count's text box at (x, y): its digits sit a pixel in, ringed by their
// shadow.
void CountSlot(IMAGE8* image, int x, int y, int digits) {
    FillRect(image, x - 3, y - 3, digits * 8 + 8, 16 + 8, CountSlotColour());
}

void Caption(IMAGE8* image, int x, int y, const std::string& text) {
    DrawText(image, x, y, text, COLOUR_WHITE, 1, COLOUR_BLACK);
}

enum : int { TITLE_HEIGHT = 16 }; // the statement's title above the columns

// One seat's column of the statement below the title: the seat tag beside the name plate, a
// row for each building level (count and income), the points, the interest and the sum. The
// face comes below the level rows, clear of the counts.
void StatementColumn(IMAGE8* page, int seat) {
    const int x0 = seat * COLUMN;
    const uint8_t colour = SeatColour(seat);
    FrameRect(page, x0 + 2, TITLE_HEIGHT, COLUMN - 4, page->height - TITLE_HEIGHT - 2, colour, 2);
    FillRect(page, x0 + 6, 19, 44, 36, colour);
    DrawTextCentred(page, x0 + 6, 19, 44, 36, "Seat\n" + std::to_string(seat + 1), COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    FrameRect(page, x0 + 52, 17, 104, 40, COLOUR_WHITE);
    Caption(page, x0 + 22, 104, "Lots");
    Caption(page, x0 + 62, 104, "Income");
    for (int level = 0; level < LOT_LEVEL_COUNT; ++level)
        Caption(page, x0 + 110, 126 + 47 * level, "Lv" + std::to_string(level));
    for (const STATEMENTFIGURE& f : StatementFigures()) {
        if (f.count)
            CountSlot(page, x0 + f.x, f.y, f.digits);
        else
            NumberSlot(page, x0 + f.x, f.y, f.digits);
    }
    FillRect(page, x0 + STATEMENT_PORTRAIT_X - 1, (int)STATEMENT_PORTRAIT_Y + COLUMN_FACE_DROP - 1,
             COLUMN_FACE_SIZE + 2, COLUMN_FACE_SIZE + 2, SlotColour()); // the face's place
    Caption(page, x0 + 65, 332, "Points");
    Caption(page, x0 + 65, 368, "Interest");
    FillRect(page, x0 + 8, 410, COLUMN - 16, 2, colour);
    Caption(page, x0 + 8, 433, "Sum");
}

IMAGE8 StatementPage() {
    IMAGE8 page = NewImage(640, 480, SampleColour(30, 36, 80));
    FillRect(&page, 0, 0, 640, TITLE_HEIGHT, SampleColour(20, 24, 48));
    DrawTextCentred(&page, 0, 0, 640, TITLE_HEIGHT, "Monthly statement",
                    SampleColour(255, 230, 120), 1, COLOUR_BLACK);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        StatementColumn(&page, seat);
    return page;
}

// A result page: a dark ground, on which every character's figure stands apart, framed in the
// character's colour inside its seat's colour, a heading naming both (and no more: the challenge
// record shows the page of every ranked seat, whatever its place), and guides at a
// third and two thirds of the bars' reach. The best records, the challenge record and the name
// entry show the same page behind their pictures: the heading lies where each screen either
// covers it whole or leaves it clear, and the guides where the best records' rows rest.
IMAGE8 ResultPage(int character, int seat) {
    IMAGE8 page = NewImage(640, 480, SampleColour(40, 44, 70));
    FillRect(&page, 8, 20, 624, 323, ResultGround());
    FrameRect(&page, 8, 20, 624, 323, CharacterColour(character), 6);
    FrameRect(&page, 0, 0, 640, 480, SeatColour(seat), 8);
    const std::string heading =
        std::string(g_Characters[character].name) + ", seat " + std::to_string(seat + 1);
    FillRect(&page, HEADING_X, HEADING_Y, HEADING_WIDTH, HEADING_HEIGHT, ResultGround());
    DrawFitted(&page, HEADING_X + 2, HEADING_Y + 1, HEADING_WIDTH - 4, heading, COLOUR_WHITE,
               COLOUR_BLACK);
    for (int third = 1; third <= 2; ++third)
        FillRect(&page, 14, 343 - BAR_HEIGHT * third / 3, 612, 1, SampleColour(90, 96, 130));
    return page;
}

bool IsResultPage(int id) {
    return id >= 64 && id <= 87;
}

// Every character but the last has result pages of its own.
void ResultPageOwner(int id, int* character, int* seat) {
    for (int c = 0; c + 1 < CHARACTER_COUNT; ++c)
        for (int s = 0; s < SEAT_COUNT; ++s)
            if (RankingBackground((uint32_t)c, (uint32_t)s) == id) *character = c, *seat = s;
}

// A bar in the seat's colour, lit down its left side; its top rows are the cap, and any rows
// from the top down show as a bar.
IMAGE8 Bar(int seat) {
    IMAGE8 bar = NewImage(BAR_WIDTH, BAR_HEIGHT, SeatColour(seat));
    FillRect(&bar, 6, 0, 10, BAR_HEIGHT, SampleColour(250, 250, 250));
    FrameRect(&bar, 0, 0, BAR_WIDTH, BAR_HEIGHT, COLOUR_BLACK, 2);
    FillRect(&bar, 0, 0, BAR_WIDTH, 6, COLOUR_BLACK);
    FillRect(&bar, 0, 0, 2, 2, COLOUR_KEY);
    FillRect(&bar, BAR_WIDTH - 2, 0, 2, 2, COLOUR_KEY);
    return bar;
}

// Under a seat's bar: the captions of the figures printed there (the statement, the lots'
// value, cash and deposit 20 pixels apart, and the new total at the foot).
IMAGE8 Foot(int seat) {
    IMAGE8 foot = NewImage(FOOT_WIDTH, FOOT_HEIGHT, SampleColour(30, 36, 80));
    FrameRect(&foot, 0, 0, FOOT_WIDTH, FOOT_HEIGHT, SeatColour(seat), 3);
    static const char* const kRows[5] = {"Month", "Lots", "Cash", "Bank", "Total"};
    const std::vector<STATEMENTFIGURE> figures = ResultFigures();
    for (size_t row = 0; row < figures.size(); ++row) {
        Caption(&foot, 4, figures[row].y, kRows[row]);
        NumberSlot(&foot, figures[row].x, figures[row].y, figures[row].digits);
    }
    FillRect(&foot, 4, 94, FOOT_WIDTH - 8, 2, SeatColour(seat));
    Caption(&foot, 104, 28, "Seat" + std::to_string(seat + 1));
    return foot;
}

// A character standing with its feet on the bottom row, so that it rides the top of its bar.
IMAGE8 Figure(int character) {
    IMAGE8 figure = NewImage(FIGURE_WIDTH, FIGURE_HEIGHT, COLOUR_KEY);
    const uint8_t colour = CharacterColour(character);
    FillRect(&figure, 12, 44, 24, 36, colour);
    FrameRect(&figure, 12, 44, 24, 36, COLOUR_BLACK);
    FillRect(&figure, 4, 48, 8, 20, colour); // arms raised beside the body
    FillRect(&figure, 36, 48, 8, 20, colour);
    FillRect(&figure, 14, 80, 8, 22, COLOUR_GREY); // legs, light enough for the dark ground
    FillRect(&figure, 26, 80, 8, 22, COLOUR_GREY);
    DrawImage(&figure, CharacterFace(character, 44), 2, 0, true);
    return figure;
}

// Letter i of "GAMEOVER", a tile out to the edges of its box: each reaches to a few pixels short
// of the next letter's place, the fourth (the end of "GAME") a wide space short, so that the
// falling letters read as two words.
IMAGE8 Letter(int i) {
    static const char kWord[] = "GAMEOVER";
    const int next = i + 1 < GAME_OVER_LETTERS ? kGameOverLetterX[i + 1] : 640;
    const int space = i == GAME_OVER_WORD_BREAK ? WORD_SPACE : LETTER_SPACE;
    const int width = next - kGameOverLetterX[i] - space;
    IMAGE8 tile = NewImage(width, LETTER_HEIGHT, SampleColour(200, 30 + 20 * i, 20));
    FrameRect(&tile, 0, 0, width, LETTER_HEIGHT, SampleColour(252, 220, 60), 3);
    DrawTextCentred(&tile, 0, 0, width, LETTER_HEIGHT, std::string(1, kWord[i]), COLOUR_WHITE, 4,
                    COLOUR_BLACK);
    return tile;
}

// The ending's last picture: the seven characters on a stage under a night sky, with the
// words that close the game.
IMAGE8 EndingPicture() {
    IMAGE8 image = NewImage(640, 480, 0);
    for (int y = 0; y < 480; ++y)
        FillRect(&image, 0, y, 640, 1, SampleColour(10 + y / 8, 10 + y / 10, 60 + y / 4));
    for (int k = 0; k < 60; ++k)
        FillRect(&image, (k * 137) % 640, (k * 71) % 200, 2, 2, COLOUR_WHITE);
    DrawTextCentred(&image, 0, 60, 640, 60, "Congratulations!", SampleColour(255, 230, 120), 3,
                    COLOUR_BLACK);
    FillRect(&image, 40, 330, 560, 24, SampleColour(150, 110, 70));
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c)
        DrawImage(&image, CharacterFace((int)c, 64), 56 + 76 * (int)c, 262, true);
    DrawTextCentred(&image, 0, 380, 640, 80, "THE END", COLOUR_WHITE, 4, COLOUR_BLACK);
    return image;
}

const PICTURESIZE* Picture(const std::vector<PICTURESIZE>& pictures, int id) {
    return id < (int)pictures.size() && pictures[id].present ? &pictures[id] : nullptr;
}
} // namespace sample_statement_pictures

const int kResultSeatGlyphs[SEAT_COUNT] = {7, 6, 5, 8};

std::vector<STATEMENTFIGURE> StatementFigures() {
    std::vector<STATEMENTFIGURE> figures;
    for (int level = 0; level < LOT_LEVEL_COUNT; ++level) {
        const std::string at = " of level " + std::to_string(level);
        figures.push_back({"income" + at, 65, 126 + 47 * level, 5, false});
        figures.push_back({"lot count" + at, 31, 140 + 47 * level, 2, true});
    }
    figures.push_back({"points", 65, 349, 5, false});
    figures.push_back({"interest", 65, 386, 5, false});
    figures.push_back({"sum", 49, 433, 6, false});
    return figures;
}

std::vector<STATEMENTFIGURE> ResultFigures() {
    static const char* const kRows[4] = {"statement", "lots' value", "cash", "deposit"};
    std::vector<STATEMENTFIGURE> figures;
    for (int row = 0; row < 4; ++row)
        figures.push_back({kRows[row], 48, 351 - RESULT_FOOT_Y + 20 * row, 6, false});
    figures.push_back({"new total", 48, 446 - RESULT_FOOT_Y, 6, false});
    return figures;
}

bool IsStatementBitmap(int id) {
    using namespace sample_statement_pictures;
    return id == RANKING_PANEL_PICTURE || IsResultPage(id);
}

IMAGE8 StatementBitmap(int id) {
    using namespace sample_statement_pictures;
    if (id == RANKING_PANEL_PICTURE) return StatementPage();
    int character = 0, seat = 0;
    ResultPageOwner(id, &character, &seat);
    return ResultPage(character, seat);
}

bool IsStatementSprite(int id) {
    return (id >= RANKING_BAR_PICTURE && id < RANKING_CHARACTER_PICTURE + (int)CHARACTER_COUNT) ||
           (id >= GAME_OVER_LETTER_PICTURE && id < GAME_OVER_LETTER_PICTURE + GAME_OVER_LETTERS);
}

IMAGE8 StatementSprite(int id) {
    using namespace sample_statement_pictures;
    if (id >= GAME_OVER_LETTER_PICTURE) return Letter(id - GAME_OVER_LETTER_PICTURE);
    if (id >= RANKING_CHARACTER_PICTURE) return Figure(id - RANKING_CHARACTER_PICTURE);
    if (id >= RANKING_FOOT_PICTURE) return Foot(id - RANKING_FOOT_PICTURE);
    return Bar(id - RANKING_BAR_PICTURE);
}

std::vector<uint8_t> EndingAnimation(SPRITEBANK* bank) {
    using namespace sample_statement_pictures;
    const IMAGE8 whole = EndingPicture();
    ANIMWRITEENTRY entry;
    entry.frameCount = ENDING_STRIPS * ENDING_FRAMES_PER_STRIP;
    entry.mode = 0x8001;
    for (int s = 0; s < ENDING_STRIPS; ++s)
        entry.imageIds.push_back(bank->Add(
            "ending" + std::to_string(s),
            CropImage(whole, 0, s * ENDING_STRIP_HEIGHT, 640, ENDING_STRIP_HEIGHT), 0, 0));
    // Strip by strip from the top, each frame showing the strips drawn so far.
    for (int f = 0; f < (int)entry.frameCount; ++f)
        for (int s = 0; s <= f / ENDING_FRAMES_PER_STRIP; ++s)
            entry.records.push_back(
                AnimPart((uint16_t)f, (uint16_t)s, 0, (int16_t)(s * ENDING_STRIP_HEIGHT)));
    return AnimWriteEntry(entry);
}

namespace sample_statement_pictures {
// The eight letters read as "GAME OVER" where they land: the gap between the words (after the
// fourth letter) is plainly wider than every gap inside a word. A letter is judged by its box, so
// the letters are drawn out to their edges.
void CheckGameOverWords(const std::vector<PICTURESIZE>& sprite2, std::vector<std::string>* faults) {
    int gaps[GAME_OVER_LETTERS - 1];
    for (int i = 0; i + 1 < GAME_OVER_LETTERS; ++i) {
        const PICTURESIZE* letter = Picture(sprite2, GAME_OVER_LETTER_PICTURE + i);
        if (!letter) return;
        gaps[i] = kGameOverLetterX[i + 1] - kGameOverLetterX[i] - letter->width;
    }
    int widest = 0; // the letter before the widest gap inside a word
    for (int i = 1; i + 1 < GAME_OVER_LETTERS; ++i)
        if (i != GAME_OVER_WORD_BREAK && gaps[i] > gaps[widest]) widest = i;
    const int between = gaps[GAME_OVER_WORD_BREAK];
    if (between < 2 * std::max(gaps[widest], 4))
        faults->push_back(PackPictureWhere("sprite2.dat", GAME_OVER_LETTER_PICTURE + widest) +
                          "a game-over letter " + std::to_string(gaps[widest]) +
                          " px before the next, with " + std::to_string(between) +
                          " px between the words: the letters do not read as GAME OVER");
}
} // namespace sample_statement_pictures

void CheckClosingPictures(const std::vector<PICTURESIZE>& sprite2,
                          std::vector<std::string>* faults) {
    using namespace sample_statement_pictures;
    for (int k = 0; k < SEAT_COUNT; ++k) {
        const int id = RANKING_BAR_PICTURE + k;
        const PICTURESIZE* bar = Picture(sprite2, id);
        if (bar && bar->height < RANKING_BAR_REACH)
            faults->push_back(PackPictureWhere("sprite2.dat", id) + "a statement bar of " +
                              PictureSizeText(*bar) + " does not reach " +
                              std::to_string((int)RANKING_BAR_REACH) + " px");
    }
    for (int i = 0; i < GAME_OVER_LETTERS; ++i) {
        const int id = GAME_OVER_LETTER_PICTURE + i;
        const PICTURESIZE* letter = Picture(sprite2, id);
        if (!letter) continue;
        const int right = i + 1 < GAME_OVER_LETTERS ? kGameOverLetterX[i + 1] : 640;
        if (kGameOverLetterX[i] + letter->width > right ||
            GAME_OVER_LOWEST_Y + letter->height > 480)
            faults->push_back(PackPictureWhere("sprite2.dat", id) + "a game-over letter of " +
                              PictureSizeText(*letter) + " does not fit the screen where it lands");
    }
    CheckGameOverWords(sprite2, faults);
}

std::string PictureSizeText(const PICTURESIZE& p) {
    return std::to_string(p.width) + " x " + std::to_string(p.height);
}
