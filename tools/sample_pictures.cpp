// The sample pictures: tables of what each id of "bitmaps.dat" and "sprite2.dat" is, drawn as
// labelled boxes, and the few pictures the front end shows drawn for real (backdrop, title,
// prompt, decoration, loading and logo screens, faces, message windows, buttons).
#include "tools/sample_pictures.h"

#include <cmath>
#include <string>

#include "players/character_table.h"
#include "tools/sample_canvas.h"
#include "tools/sample_challenge.h"
#include "tools/sample_challenge_records.h"
#include "tools/sample_chooser_pictures.h"
#include "tools/sample_event_column.h"
#include "tools/sample_flyer.h"
#include "tools/sample_load_slots.h"
#include "tools/sample_palette.h"
#include "tools/sample_panel_pictures.h"
#include "tools/sample_picker.h"
#include "tools/sample_player_select.h"
#include "tools/sample_print_pages.h"
#include "tools/sample_records_pictures.h"
#include "tools/sample_save_pictures.h"
#include "tools/sample_settings_pictures.h"
#include "tools/sample_shop_panel.h"
#include "tools/sample_statement_pictures.h"
#include "tools/sample_system_panel.h"
#include "tools/sample_tool_pictures.h"
#include "tools/sample_turn_panels.h"
#include "tools/sample_turn_pictures.h"
#include "tools/sample_winner.h"

namespace {
// PIC_ANSWER: a question window's answer button, its first id the plain look and the rest the
// lit look's pulse (the first of them also the selected picture).
enum PICTUREKIND { PIC_BOX, PIC_DIGIT, PIC_FACE, PIC_TITLE, PIC_ANSWER };

struct PICTURERANGE {
    int first, last;
    int width, height;
    const char* label;
    PICTUREKIND kind;
};

// bitmaps.dat: 640 x 480 unless stated; 141..170 are BMP print pages and stamps (drawn apart).
const PICTURERANGE kBitmaps[] = {
    {0, 0, 640, 480, "Device test", PIC_BOX},
    {5, 5, 384, 173, "Event window", PIC_BOX},
    {51, 51, 640, 480, "Loading", PIC_BOX},
    {53, 53, 640, 480, "Menu backdrop", PIC_BOX},
    {54, 54, 640, 480, "Player select", PIC_BOX},
    {63, 63, 640, 480, "Challenge records", PIC_BOX},
    {88, 115, 200, 240, "Large portrait", PIC_FACE},
    {116, 116, 640, 480, "Name entry", PIC_BOX},
    {121, 121, 640, 480, "Best records", PIC_BOX},
    {123, 123, 640, 480, "Winner", PIC_BOX},
    {126, 133, 640, 480, "Challenge title", PIC_BOX},
    {140, 140, 640, 480, "Autosave", PIC_BOX},
    {171, 171, 640, 480, "Loading", PIC_BOX},
    {172, 172, 640, 480, "Ending", PIC_BOX},
    {173, 173, 640, 480, "Logo", PIC_BOX},
};

// sprite2.dat: every other id is a small labelled box.
const PICTURERANGE kSprite2[] = {
    {235, 244, 78, 78, "Build", PIC_ANSWER},  {245, 264, 78, 78, "Sell", PIC_ANSWER},
    {265, 273, 59, 59, "Yes", PIC_ANSWER},    {274, 282, 59, 59, "No", PIC_ANSWER},
    {283, 303, 48, 48, "OK", PIC_ANSWER},     {349, 358, 12, 16, "0", PIC_DIGIT},
    {400, 406, 96, 96, "Portrait", PIC_FACE}, {407, 413, 48, 48, "Face", PIC_FACE},
};

// Faces 407..413 belong to characters 0, 1, 3, 4, 5, 2, 6.
const int kFaceCharacter[CHARACTER_COUNT] = {0, 1, 3, 4, 5, 2, 6};

const PICTURERANGE* Find(const PICTURERANGE* table, size_t count, int id) {
    for (size_t i = 0; i < count; ++i)
        if (id >= table[i].first && id <= table[i].last) return &table[i];
    return nullptr;
}

// The character a face picture of a range shows.
int FaceCharacter(const PICTURERANGE& range, int id) {
    int k = id - range.first;
    if (range.first == 407) return kFaceCharacter[k];
    if (range.first == 88) {
        static const int kBase[CHARACTER_COUNT] = {88, 100, 92, 108, 112, 96, 104};
        for (int c = 0; c < CHARACTER_COUNT; ++c)
            if (id >= kBase[c] && id < kBase[c] + 4) return c;
    }
    return k % CHARACTER_COUNT;
}

// An answer's label, in the one size that every answer's label fits, so that the answers of a
// window look alike.
void AnswerLabel(IMAGE8* image, const std::string& label, uint8_t ink) {
    DrawTextCentred(image, 0, 0, image->width, image->height, label, ink, 1);
}

// An answer button at rest: muted grey, its label in dark grey.
IMAGE8 PlainAnswer(int width, int height, const std::string& label) {
    IMAGE8 image = NewImage(width, height, SampleColour(200, 200, 220));
    FrameRect(&image, 0, 0, width, height, COLOUR_DARK_GREY, 2);
    AnswerLabel(&image, label, COLOUR_DARK_GREY);
    return image;
}

// The focused answer: a yellow face with a black label inside a rim that glows orange to pale
// yellow and back over the `steps` pictures, so that the face stays lit throughout.
IMAGE8 LitAnswer(int width, int height, const std::string& label, int step, int steps) {
    const uint8_t rim[4] = {SampleColour(252, 148, 0), SampleColour(252, 200, 0),
                            SampleColour(252, 252, 0), SampleColour(252, 252, 188)};
    int rise = step < steps - step ? step : steps - 1 - step; // 0 up to the middle and back
    int peak = (steps - 1) / 2, level = peak ? rise * 3 / peak : 0;
    IMAGE8 image = NewImage(width, height, SampleColour(255, 230, 120));
    FrameRect(&image, 0, 0, width, height, SampleColour(140, 60, 20), 1);
    FrameRect(&image, 1, 1, width - 2, height - 2, rim[level], 4);
    AnswerLabel(&image, label, COLOUR_BLACK);
    return image;
}

IMAGE8 Digit(int width, int height, int digit) {
    IMAGE8 image = NewImage(width, height, COLOUR_KEY);
    DrawTextCentred(&image, 0, 0, width, height, std::to_string(digit), COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    return image;
}

IMAGE8 FromRange(const PICTURERANGE& range, int id) {
    int k = id - range.first;
    switch (range.kind) {
    case PIC_DIGIT: return Digit(range.width, range.height, k % 10);
    case PIC_ANSWER:
        if (k == 0) return PlainAnswer(range.width, range.height, range.label);
        return LitAnswer(range.width, range.height, range.label, k - 1, range.last - range.first);
    case PIC_FACE: {
        int character = FaceCharacter(range, id);
        IMAGE8 image = NewImage(range.width, range.height, SampleColour(230, 230, 210));
        FrameRect(&image, 0, 0, range.width, range.height, COLOUR_DARK_GREY);
        int size = range.width < range.height ? range.width : range.height;
        DrawImage(&image, CharacterFace(character, size - 4), 2, 2, true);
        return image;
    }
    default: break;
    }
    // A placeholder shows its name only (a whole screen's comes as its heading): the pack and id
    // are the builder's business, not the player's.
    return LabelledBox(range.width, range.height, SampleColour(170, 190, 210),
                       range.width == 640 ? "" : range.label);
}

// Rings of the title's cycling colours around the title card (the title picture's visible part
// at (158, 146), 324 x 124): the innermost ring takes the first colour, so that the cycle sends
// the light outwards.
void TitleGlow(IMAGE8* image) {
    const int left = 158, top = 146, right = 482, bottom = 270, rings = 11, width = 4;
    for (int y = top - rings * width; y < bottom + rings * width; ++y)
        for (int x = left - rings * width; x < right + rings * width; ++x) {
            int dx = x < left ? left - x : (x >= right ? x - right + 1 : 0);
            int dy = y < top ? top - y : (y >= bottom ? y - bottom + 1 : 0);
            if (!dx && !dy) continue; // the card's own place keeps the sky
            int ring = ((int)std::sqrt(dx * dx + dy * dy) - 1) / width;
            if (ring < rings) FillRect(image, x, y, 1, 1, (uint8_t)(COLOUR_CYCLE_FIRST + ring));
        }
}

// The front-end backdrop: a sky, a field of board diamonds, cycling bands top and bottom, and a
// light strip at the foot where the version stamp is written in black.
IMAGE8 MenuBackdrop(bool glow) {
    IMAGE8 image = NewImage(640, 480, 0);
    for (int y = 0; y < 480; ++y)
        FillRect(&image, 0, y, 640, 1, SampleColour(40 + y / 6, 80 + y / 5, 200 - y / 8));
    for (int y = 300; y < 450; y += 20)
        for (int x = (y / 20 % 2) * 40; x < 640; x += 80)
            FillRect(&image, x + 10, y + 4, 60, 12, SampleColour(90, 160, 90));
    if (glow) TitleGlow(&image);
    for (int x = 0; x < 640; ++x) {
        uint8_t c = (uint8_t)(COLOUR_CYCLE_FIRST + (x / 8) % 11);
        FillRect(&image, x, 0, 1, 8, c);
        FillRect(&image, x, 472, 1, 8, c);
    }
    FillRect(&image, 0, 450, 640, 22, SampleColour(220, 220, 220));
    return image;
}

// The device test's backdrop: the front end's, under a heading and a line that says how to
// leave.
IMAGE8 DeviceTestBackdrop() {
    IMAGE8 image = MenuBackdrop(false);
    DrawTextCentred(&image, 0, 20, 640, 40, "Device test", COLOUR_WHITE, 2, COLOUR_BLACK);
    DrawTextCentred(&image, 0, 452, 640, 18, "Click or press Esc to leave", COLOUR_BLACK, 1);
    return image;
}

// The loading picture start-up shows while the packs load.
IMAGE8 LoadingPicture() {
    IMAGE8 image = NewImage(640, 480, SampleColour(20, 30, 70));
    DrawTextCentred(&image, 0, 150, 640, 100, "PELMUTTO", COLOUR_WHITE, 4, COLOUR_BLACK);
    DrawTextCentred(&image, 0, 270, 640, 40, "Loading...", SampleColour(255, 230, 120), 2);
    for (int x = 40; x < 600; ++x)
        FillRect(&image, x, 340, 1, 12, (uint8_t)(COLOUR_CYCLE_FIRST + (x / 10) % 11));
    return image;
}

// The logo picture, shown when the logo movie cannot play: the movie's last frame redrawn in
// the master palette (banner with the maker's name, "presents", the sun over the hills).
IMAGE8 LogoPicture() {
    IMAGE8 image = NewImage(640, 480, 0);
    for (int y = 0; y < 480; ++y)
        FillRect(&image, 0, y, 640, 1, SampleColour(40 + y / 3, 60 + y / 4, 160 + y / 8));
    FillDisc(&image, 320, 280, 68, SampleColour(248, 144, 32));
    FillDisc(&image, 320, 280, 60, SampleColour(248, 208, 64));
    for (int x = 0; x < 640; ++x) {
        int horizon = 320 + (int)(20 * std::sin(x * 0.02));
        for (int y = horizon; y < 480; ++y)
            FillRect(&image, x, y, 1, 1,
                     ((x + y / 2) / 24) % 2 ? SampleColour(60, 160, 60) : SampleColour(20, 90, 30));
    }
    FillRect(&image, 80, 60, 480, 64, COLOUR_WHITE);
    FillRect(&image, 80, 64, 480, 56, SampleColour(200, 32, 48));
    DrawTextCentred(&image, 0, 60, 640, 64, "SORVANE", COLOUR_WHITE, 3, COLOUR_BLACK);
    DrawTextCentred(&image, 0, 150, 640, 32, "presents", COLOUR_WHITE, 2, COLOUR_BLACK);
    return image;
}

IMAGE8 TitlePicture() {
    IMAGE8 image = NewImage(332, 140, COLOUR_KEY);
    FillRect(&image, 4, 8, 324, 124, SampleColour(250, 200, 60));
    FrameRect(&image, 4, 8, 324, 124, SampleColour(140, 60, 20), 4);
    DrawTextCentred(&image, 0, 16, 332, 80, "PELMUTTO", SampleColour(160, 30, 20), 4, COLOUR_BLACK);
    DrawTextCentred(&image, 0, 96, 332, 30, "The property trading game", COLOUR_BLACK);
    return image;
}

// Text with a one-pixel outline all round in `outline`, and a shadow below that.
void OutlinedText(IMAGE8* image, int y, const std::string& text, uint8_t ink, uint8_t outline,
                  int scale) {
    int x = (image->width - TextWidth(text, scale)) / 2;
    DrawText(image, x + 2, y + 2, text, COLOUR_BLACK, scale);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) DrawText(image, x + dx, y + dy, text, outline, scale);
    DrawText(image, x, y, text, ink, scale);
}

// The title's prompt, bobbing at (200, 357) while the title's colours cycle: white words in a
// glowing outline, and the keys that give button 1 beneath.
IMAGE8 PromptPicture() {
    IMAGE8 image = NewImage(240, 56, COLOUR_KEY);
    OutlinedText(&image, 2, "Press a button", COLOUR_WHITE, COLOUR_GLOW_PEAK, 2);
    OutlinedText(&image, 38, "Delete, Q, U or click", COLOUR_WHITE, COLOUR_BLACK, 1);
    return image;
}

// Drawn at (154, 283) over the panel at (226, 148): a base below the panel and pillars beside
// it, open where the panel's items are.
IMAGE8 MenuDecoration() {
    IMAGE8 image = NewImage(332, 196, COLOUR_KEY);
    uint8_t stone = SampleColour(150, 110, 70), edge = SampleColour(80, 50, 30);
    FillRect(&image, 0, 132, 332, 36, stone);
    FrameRect(&image, 0, 132, 332, 36, edge, 2);
    FillRect(&image, 30, 0, 28, 132, stone);
    FillRect(&image, 274, 0, 28, 132, stone);
    FrameRect(&image, 30, 0, 28, 132, edge, 2);
    FrameRect(&image, 274, 0, 28, 132, edge, 2);
    DrawTextCentred(&image, 0, 132, 332, 36, "Sorvane", COLOUR_WHITE, 1, COLOUR_BLACK);
    return image;
}

// The menus' focus animation, drawn over the focused item's 23 x 15 slot: a red plate whose
// white arrow, pointing at the label, steps right and back over the eight pictures.
IMAGE8 MenuFocus(int step) {
    IMAGE8 image = NewImage(23, 15, SampleColour(200, 30, 20));
    FrameRect(&image, 0, 0, 23, 15, COLOUR_BLACK);
    static const int kShift[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    int x = 6 + kShift[step % 8];
    for (int row = 0; row < 5; ++row)
        FillRect(&image, x + row, 3 + row, 2, 9 - 2 * row, COLOUR_WHITE);
    return image;
}

IMAGE8 Sprite2Picture(int id) {
    if (id >= 320 && id <= 327) return MenuFocus(id - 320);
    if (IsStatementSprite(id)) return StatementSprite(id);
    if (IsChooserSprite(id)) return ChooserSprite(id);
    if (IsShopSprite(id)) return ShopSprite(id);
    if (IsSystemPanelSprite(id)) return SystemPanelSprite(id);
    if (IsPanelSprite(id)) return PanelSprite(id);
    if (IsSelectSprite(id)) return SelectSprite(id);
    if (IsLoadSlotsSprite(id)) return LoadSlotsSprite(id);
    if (IsTurnPicture(id)) return TurnPicture(id);
    if (IsToolPicture(id)) return ToolPicture(id);
    if (IsSettingsSprite(id)) return SettingsSprite(id);
    if (EventIconKind(id) >= 0) return EventIcon(id);
    if (IsRecordsSprite(id)) return RecordsSprite(id);
    if (IsWinnerSprite(id)) return WinnerSprite(id);
    if (IsChallengeRecordsSprite(id)) return ChallengeRecordsSprite(id);
    if (IsChallengeSprite(id)) return ChallengeSprite(id);
    switch (id) {
    case 319: return MenuDecoration();
    case 558: return PromptPicture();
    case 559: return TitlePicture();
    default: break;
    }
    const PICTURERANGE* range = Find(kSprite2, sizeof kSprite2 / sizeof *kSprite2, id);
    if (range) return FromRange(*range, id);
    std::string label = "sprite2\n" + std::to_string(id);
    return LabelledBox(64, 36, SampleColour(200, 200, 170), label);
}

// The page the main window's print command prints: framed, its name large, a bar of colours.
IMAGE8 PrintTestPage() {
    const int width = 600, height = 800;
    IMAGE8 page = NewImage(width, height, SampleColour(250, 248, 236));
    FrameRect(&page, 10, 10, width - 20, height - 20, COLOUR_BLACK, 8);
    DrawTextCentred(&page, 0, 120, width, 120, "Print test", COLOUR_BLACK, 4);
    static const uint8_t kBar[8][3] = {{220, 30, 30},  {240, 140, 20}, {240, 220, 30},
                                       {40, 170, 60},  {30, 160, 200}, {40, 60, 200},
                                       {140, 50, 180}, {20, 20, 20}};
    for (int i = 0; i < 8; ++i)
        FillRect(&page, 60 + i * 60, 420, 60, 120,
                 SampleColour(kBar[i][0], kBar[i][1], kBar[i][2]));
    return page;
}

IMAGE8 BitmapPicture(int id) {
    // 165..168 would be character 6's pages, who never has a record, so they are rank stamps.
    if (id >= PRINT_SAMPLE_PAGE_FIRST && id <= PRINT_SAMPLE_PAGE_LAST)
        return SamplePrintPage((id - PRINT_SAMPLE_PAGE_FIRST) / 4,
                               (id - PRINT_SAMPLE_PAGE_FIRST) % 4);
    if (id >= PRINT_SAMPLE_STAMP_FIRST && id <= PRINT_SAMPLE_STAMP_BEST)
        return SampleRankStamp(id == PRINT_SAMPLE_STAMP_BEST ? 0 : id - 164);
    if (IsStatementBitmap(id)) return StatementBitmap(id);
    if (IsPanelBitmap(id)) return PanelBitmap(id);
    if (IsSystemPanelBitmap(id)) return SystemPanelBitmap(id);
    if (IsSelectPortrait(id)) return SelectPortrait(id);
    if (IsTurnPanelBitmap(id)) return TurnPanelBitmap(id);
    if (IsSettingsBitmap(id)) return SettingsBitmap(id);
    if (IsPickerBitmap(id)) return PickerBitmap(id);
    if (IsChallengeRecordsBitmap(id)) return ChallengeRecordsBitmap(id);
    if (IsChallengeBitmap(id)) return ChallengeBitmap(id);
    switch (id) {
    case 0: return DeviceTestBackdrop();
    case 5: return MessageWindow(-1);
    case 52: return PrintTestPage();
    case 53: return MenuBackdrop(true);
    case SHOP_PANEL_PICTURE: return ShopPanel();
    case 54: return MenuBackdrop(false);
    case SAVE_LOADING_PICTURE: return SaveLoadingPicture(false);
    case RING_LOADING_PICTURE: return SaveLoadingPicture(true);
    case 171: return LoadingPicture();
    case 173: return LogoPicture();
    case WINNER_BACKGROUND: return WinnerBackground();
    default: break;
    }
    const PICTURERANGE* range = Find(kBitmaps, sizeof kBitmaps / sizeof *kBitmaps, id);
    if (!range) return LabelledBox(32, 32, SampleColour(200, 200, 200), std::to_string(id));
    IMAGE8 image = FromRange(*range, id);
    if (range->width == 640) DrawTextCentred(&image, 0, 0, 640, 80, range->label, COLOUR_BLACK, 2);
    return image;
}
} // namespace

IMAGE8 CharacterFace(int character, int size, FACEEYES eyes) {
    IMAGE8 image = NewImage(size, size, COLOUR_KEY);
    int r = size / 2 - 1, e = r / 8 + 1;
    uint8_t skin = SampleColour(250, 210, 170);
    FillDisc(&image, size / 2, size / 2, r, CharacterColour(character));
    FillDisc(&image, size / 2, size / 2 + r / 6, r * 3 / 4, skin);
    for (int side = -1; side <= 1; side += 2) {
        int cx = size / 2 + side * (r / 3), cy = size / 2;
        FillDisc(&image, cx, cy, e, COLOUR_BLACK);
        // The lid comes down over the upper half of the eye, then over all of it, leaving a
        // dark line where the lids meet.
        if (eyes == EYES_HALF) FillRect(&image, cx - e, cy - e, 2 * e + 1, e, skin);
        if (eyes == EYES_SHUT) {
            FillRect(&image, cx - e, cy - e, 2 * e + 1, 2 * e + 1, skin);
            FillRect(&image, cx - e, cy, 2 * e + 1, 1, COLOUR_BLACK);
        }
    }
    FillRect(&image, size / 2 - r / 3, size / 2 + r / 3, r * 2 / 3, r / 10 + 1, COLOUR_PRICE);
    return image;
}

IMAGE8 MessageWindow(int character, FACEEYES eyes) {
    IMAGE8 image = NewImage(384, 173, SampleColour(250, 245, 220));
    FrameRect(&image, 0, 0, 384, 173,
              character < 0 ? (uint8_t)COLOUR_DARK_GREY : CharacterColour(character), 4);
    if (character >= 0) {
        DrawImage(&image, CharacterFace(character, 32, eyes), 6, 6, true);
        DrawText(&image, 44, 8, g_Characters[character].name, CharacterColour(character));
    }
    return image;
}

IMAGE8 MenuPanelFace(SAMPLEMENU menu) {
    static const char* const kItems[4][5] = {
        {"Board game", "Mini-games", "Controllers", "Best records", "Exit"},
        {"New game", "Load game", "Records", nullptr, nullptr},
        {"New game", "Load game", "Records", nullptr, nullptr},
        {"Challenge", "Free play", nullptr, nullptr, nullptr},
    };
    static const char* const kCaptions[4] = {"Main menu", "Board game", "Board game", "Mini-games"};
    uint8_t brown = SampleColour(140, 60, 20);
    IMAGE8 image = NewImage(MENU_PANEL_WIDTH, MENU_PANEL_HEIGHT, SampleColour(240, 230, 200));
    FrameRect(&image, 0, 0, MENU_PANEL_WIDTH, MENU_PANEL_HEIGHT, brown, 3);
    // The menu's name at the foot, below the last item's place (item 4 ends at y 179).
    FillRect(&image, 12, MENU_PANEL_HEIGHT - 44, MENU_PANEL_WIDTH - 24, 2, brown);
    DrawTextCentred(&image, 0, MENU_PANEL_HEIGHT - 40, MENU_PANEL_WIDTH, 32, kCaptions[menu], brown,
                    1);
    for (int i = 0; i < 5 && kItems[menu][i]; ++i) {
        int y = 20 + 32 * i;
        bool grey = menu == MENU_BOARD_GAME_NO_RECORDS && i == 2;
        FillRect(&image, 22, y, 23, 15, grey ? (uint8_t)COLOUR_GREY : SampleColour(60, 120, 200));
        FrameRect(&image, 22, y, 23, 15, COLOUR_BLACK);
        DrawText(&image, 52, y - 1, kItems[menu][i], grey ? COLOUR_GREY : COLOUR_BLACK);
    }
    return image;
}

std::vector<std::vector<uint8_t>> BuildSampleBitmaps() {
    std::vector<std::vector<uint8_t>> entries;
    for (int id = 0; id < SAMPLE_BITMAP_COUNT; ++id) {
        IMAGE8 image = BitmapPicture(id);
        bool bmp = id == 52 || (id >= 141 && id <= 170);
        entries.push_back(bmp ? BuildBmp8(image, SamplePalette())
                              : BuildPcx(image, SamplePalette()));
    }
    return entries;
}

std::vector<std::vector<uint8_t>> BuildSampleSprite2() {
    std::vector<std::vector<uint8_t>> entries;
    for (int id = 0; id < SAMPLE_SPRITE2_COUNT; ++id) {
        if (!IsFlyerPicture(id)) {
            entries.push_back(BuildImageEntry(Sprite2Picture(id), IMAGE_ENTRY_KEYED));
            continue;
        }
        // The flyer's shadow is drawn translucent, which only run-length pictures can be.
        IMAGEENTRYFORM form = id == 74 ? IMAGE_ENTRY_RLE : IMAGE_ENTRY_KEYED;
        int hx, hy;
        IMAGE8 picture = FlyerPicture(id, &hx, &hy);
        entries.push_back(BuildImageEntry(picture, form, true, (int16_t)hx, (int16_t)hy));
    }
    return entries;
}
