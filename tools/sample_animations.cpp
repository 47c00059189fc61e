// The sample animations: the character figures and the stand-in walking and posing, the ambient
// figures, the gift box on the road and the chooser's cursor, the coins and the calendar badge,
// the front-end banner and menu panels, message windows, the tools' card frame, fan icons and use
// animations, the event column's looks and caps, the card decorations, the warp and the
// panels' opening, what squares do (buildings, the event scene, site 1's curtain, the rent
// jackpot), and for everything else a labelled box that bobs
// for a few frames and carries the markers the game waits for.
#include "tools/sample_animations.h"

#include <string>

#include "players/character_frames.h"
#include "tools/anim_writer.h"
#include "tools/sample_ambient_figures.h"
#include "tools/sample_board_props.h"
#include "tools/sample_canvas.h"
#include "tools/sample_challenge.h"
#include "tools/sample_challenge_records.h"
#include "tools/sample_chooser_pictures.h"
#include "tools/sample_companions.h"
#include "tools/sample_counter_animations.h"
#include "tools/sample_event_column.h"
#include "tools/sample_figure_rows.h"
#include "tools/sample_load_slots.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"
#include "tools/sample_picker.h"
#include "tools/sample_pictures.h"
#include "tools/sample_player_select.h"
#include "tools/sample_records_pictures.h"
#include "tools/sample_road_objects.h"
#include "tools/sample_settings_pictures.h"
#include "tools/sample_square_animations.h"
#include "tools/sample_statement_pictures.h"
#include "tools/sample_tool_animations.h"
#include "tools/sample_turn_animations.h"
#include "tools/sample_winner.h"
#include "tools/sprite_bank.h"

namespace {
enum : int { WEEKDAY_REST_CHARACTER = 3 }; // the character whose weekday turns are rests

// Where a figure stands in a board cell: its feet on the diamond's bottom corner (40, 40).
void FeetHotSpot(const IMAGE8& image, int* x, int* y) {
    *x = 40 - image.width / 2;
    *y = 40 - image.height;
}

std::vector<uint8_t> Bobbing(uint32_t image, int frames, uint16_t marker, int markerFrame) {
    ANIMWRITEENTRY entry;
    entry.frameCount = (uint32_t)frames;
    entry.mode = 0;
    entry.imageIds = {image};
    for (int f = 0; f < frames; ++f)
        entry.records.push_back(AnimPart((uint16_t)f, 0, 0, (int16_t)(f % 2 ? -2 : 0)));
    if (marker) entry.records.push_back(AnimMarker((uint16_t)markerFrame, marker));
    return AnimWriteEntry(entry);
}

// A labelled placeholder: "Tools 28" in a box, bobbing for four frames, with a marker on frame
// 1 when asked for one.
std::vector<uint8_t> Placeholder(SPRITEBANK* bank, const std::string& pack, int id, uint16_t marker,
                                 bool onBoard, int frames = 4) {
    IMAGE8 box = LabelledBox(72, 36, SampleColour(230, 200, 150), pack + "\n" + std::to_string(id));
    int hx = 0, hy = 0;
    if (onBoard) FeetHotSpot(box, &hx, &hy);
    uint32_t image = bank->Add(pack + std::to_string(id), box, hx, hy);
    return Bobbing(image, frames, marker, 1);
}

// anime.dat ids of character rows: character, set, row and facing; false for other ids.
bool CharacterRow(int id, int* character, bool* small, int* row, int* facing) {
    for (int r = 0; r < (int)CHARACTER_FRAME_ROWS; ++r)
        for (int c = 0; c < (int)CHARACTER_COUNT; ++c)
            for (int set = 0; set < (int)FRAME_SET_COUNT; ++set) {
                int base = (int)g_CharacterFrames[set][r][c];
                if (id < base || id >= base + 4) continue;
                *character = c, *small = set == 1, *row = r, *facing = id - base;
                return true;
            }
    return false;
}

std::vector<uint8_t> AnimeEntry(SPRITEBANK* bank, int id) {
    if (IsAmbientAnimation(id)) return AmbientAnimation(bank, id);
    if (IsCoinAnimation(id)) return CoinAnimation(bank, id);
    if (id == RENT_JACKPOT_ANIMATION) return RentJackpotAnimation(bank);
    int cheering = SelectedCharacter(id);
    if (cheering >= 0) return FigureRowEntry(bank, CharacterLook(cheering, false), ROW_GLAD, 1);
    int character, row, facing;
    bool small;
    if (id == WEEKDAY_REST || id == WEEKDAY_REST_SMALL)
        return RestEntry(bank, CharacterLook(WEEKDAY_REST_CHARACTER, id == WEEKDAY_REST_SMALL));
    if (CharacterRow(id, &character, &small, &row, &facing)) {
        return FigureRowEntry(bank, CharacterLook(character, small), row, facing);
    }
    return Placeholder(bank, "anime", id, 0, true);
}

// Frames revealing `face` from the top, the last frame whole; the hot spot is the top-left. A
// frame is cut into bands of rows that stay below 64 KB each, the most one image entry holds.
std::vector<uint8_t> Unrolling(SPRITEBANK* bank, const std::string& key, const IMAGE8& face,
                               bool sideways) {
    const int kFrames = 6, kBandBytes = 60000;
    ANIMWRITEENTRY entry;
    entry.frameCount = kFrames;
    entry.mode = 0x8001;
    for (int f = 0; f < kFrames; ++f) {
        int w = sideways ? face.width * (f + 1) / kFrames : face.width;
        int h = sideways ? face.height : face.height * (f + 1) / kFrames;
        int x = (face.width - w) / 2;
        const int band = w > 0 && kBandBytes / w > 0 ? kBandBytes / w : 1;
        for (int y = 0; y < h; y += band) {
            const int rows = h - y < band ? h - y : band;
            const std::string name = key + std::to_string(f) + (y ? "b" + std::to_string(y) : "");
            entry.records.push_back(
                AnimPart((uint16_t)f, (uint16_t)entry.imageIds.size(), (int16_t)x, (int16_t)y));
            entry.imageIds.push_back(bank->Add(name, CropImage(face, x, y, w, rows), 0, 0));
        }
    }
    return AnimWriteEntry(entry);
}

IMAGE8 Banner() {
    IMAGE8 image = NewImage(232, 36, SampleColour(160, 30, 20));
    FrameRect(&image, 0, 0, 232, 36, SampleColour(250, 200, 60), 3);
    DrawTextCentred(&image, 0, 0, 232, 36, "PELMUTTO", COLOUR_WHITE, 2, COLOUR_BLACK);
    return image;
}

// Every frame a complete window. The window's look loops while it stays open, one frame a
// game frame (24 ms), so the face keeps its eyes open for about three and a half seconds and
// then blinks, half shut, shut, half shut. Each frame is two parts, the top and bottom halves,
// since one run-length picture holds row starts below 64 KB only; the blink changes the top.
std::vector<uint8_t> WindowLook(SPRITEBANK* bank, int character) {
    static const FACEEYES kBlink[] = {EYES_HALF, EYES_SHUT, EYES_SHUT, EYES_SHUT, EYES_HALF};
    const int kOpenFrames = 140, kBlinkFrames = sizeof kBlink / sizeof *kBlink;
    ANIMWRITEENTRY entry;
    entry.frameCount = kOpenFrames + kBlinkFrames;
    std::string key = "window" + std::to_string(character);
    // Image table: the bottom half, then the top half with open, half-shut and shut eyes.
    IMAGE8 open = MessageWindow(character);
    const int half = open.height / 2;
    entry.imageIds.push_back(
        bank->Add(key + "b", CropImage(open, 0, half, open.width, open.height - half), 0, 0));
    for (int eyes = EYES_OPEN; eyes <= EYES_SHUT; ++eyes) {
        IMAGE8 look = MessageWindow(character, (FACEEYES)eyes);
        entry.imageIds.push_back(bank->Add(key + "t" + std::to_string(eyes),
                                           CropImage(look, 0, 0, look.width, half), 0, 0));
    }
    for (int f = 0; f < (int)entry.frameCount; ++f) {
        int eyes = f < kOpenFrames ? EYES_OPEN : kBlink[f - kOpenFrames];
        entry.records.push_back(AnimPart((uint16_t)f, (uint16_t)(1 + eyes), 0, 0));
        entry.records.push_back(AnimPart((uint16_t)f, 0, 0, (int16_t)half));
    }
    return AnimWriteEntry(entry);
}

std::vector<uint8_t> InterfaceEntry(SPRITEBANK* bank, int id) {
    if (IsChooserCursor(id)) return ChooserCursorAnimation(bank, id);
    if (IsPickerAnimation(id)) return PickerAnimation(bank, id);
    if (IsChallengeRecordsAnimation(id)) return ChallengeRecordsAnimation(bank, id);
    if (IsChooserAnimation(id)) return ChooserAnimation(bank, id);
    if (IsCalendarAnimation(id)) return CalendarAnimation(bank, id);
    if (IsPanelOpening(id)) return PanelOpening(bank, id);
    if (IsSelectAnimation(id)) return SelectAnimation(bank, id);
    if (IsSettingsAnimation(id)) return SettingsAnimation(bank, id);
    if (IsLoadSlotsAnimation(id)) return LoadSlotsAnimation(bank, id);
    if (IsWinnerAnimation(id)) return WinnerAnimation(bank, id);
    if (IsChallengeAnimation(id)) return ChallengeAnimation(bank, id);
    switch (id) {
    case 18: return Unrolling(bank, "banner", Banner(), true);
    case 19: return Unrolling(bank, "panel19", MenuPanelFace(MENU_MINI_GAME), false);
    case 20: return Unrolling(bank, "panel20", MenuPanelFace(MENU_BOARD_GAME_NO_RECORDS), false);
    case 21: return Unrolling(bank, "panel21", MenuPanelFace(MENU_TITLE), false);
    case 57: return Unrolling(bank, "panel57", MenuPanelFace(MENU_BOARD_GAME), false);
    case 66: return EndingAnimation(bank);
    default: break;
    }
    if (IsRecordsDetailAnimation(id)) {
        const int seat = id - RESULT_DETAIL_ANIMATION;
        return Unrolling(bank, "recorddetail" + std::to_string(seat), RecordsDetailPanel(seat),
                         false);
    }
    if (id >= 7 && id <= 13) return WindowLook(bank, id - 7);
    return Placeholder(bank, "interface", id, 0, false);
}

// Tools.dat: every animation applies its effect at 111 except the card, the fan icons, the
// companions' sets and 88 (tool 36's failure has none); tool 35's companion vanishes at the
// 111 of its end animation, 181.
bool ToolHasHit(int id) {
    static const int kWithout[][2] = {{1, 20},    {27, 27},   {36, 40},   {88, 88},
                                      {92, 107},  {109, 124}, {126, 145}, {206, 227},
                                      {269, 269}, {272, 273}, {275, 282}};
    for (const auto& range : kWithout)
        if (id >= range[0] && id <= range[1]) return false;
    return true;
}

std::vector<uint8_t> ToolsEntry(SPRITEBANK* bank, int id) {
    if (id == GIFT_BOX_ANIMATION) return GiftBoxAnimation(bank);
    if (IsCompanionAnimation(id)) return CompanionAnimation(bank, id);
    if (IsRoadObjectAnimation(id)) return RoadObjectAnimation(bank, id, ToolHasHit(id));
    if (IsToolShowAnimation(id)) return ToolShowAnimation(bank, id, ToolHasHit(id));
    if (IsTurnAnimation(id)) return TurnAnimation(bank, id);
    return Placeholder(bank, "Tools", id, ToolHasHit(id) ? MARKER_HIT : 0, true);
}

std::vector<uint8_t> EventsEntry(SPRITEBANK* bank, int id) {
    if (IsEventColumnAnimation(id)) return EventColumnAnimation(bank, id);
    if (IsEventSceneAnimation(id)) return EventSceneAnimation(bank, id);
    return Placeholder(bank, "Events", id, 0, false);
}
} // namespace

SAMPLEANIMATIONS BuildSampleAnimations() {
    SAMPLEANIMATIONS set;
    SPRITEBANK bank(&set.sprite1);
    for (int id = 0; id < SAMPLE_ANIME_COUNT; ++id)
        set.anime.push_back(AnimeEntry(&bank, id));
    for (int id = 0; id < SAMPLE_INTERFACE_COUNT; ++id)
        set.interface.push_back(InterfaceEntry(&bank, id));
    for (int id = 0; id < SAMPLE_TOOLS_COUNT; ++id)
        set.tools.push_back(ToolsEntry(&bank, id));
    for (int id = 0; id < SAMPLE_BUILDING_COUNT; ++id)
        set.building.push_back(BuildingAnimation(&bank, id));
    for (int id = 0; id < SAMPLE_EVENTS_COUNT; ++id)
        set.events.push_back(EventsEntry(&bank, id));
    return set;
}

std::vector<uint8_t> UnrollingAnimation(SPRITEBANK* bank, const std::string& key,
                                        const IMAGE8& face) {
    return Unrolling(bank, key, face, false);
}
