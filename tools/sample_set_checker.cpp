// The sample set's checker. Packs are read in memory the way the program lays them out (count or
// header, offset table, nested packs in place) and decoded with the program's LZW decoder;
// pictures, animations and sounds go through the program's own readers.
#include "tools/sample_set_checker.h"
#include "players/coin_animations.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "engine/badge_sprite.h"
#include "engine/number_display.h"
#include "engine/status_panel.h"
#include "engine/wave_image.h"
#include "platform/little_endian.h"
#include "players/character_frames.h"
#include "players/character_table.h"
#include "players/coin_animations.h"
#include "rules/event_kind_table.h"
#include "rules/event_obj.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_challenge_checker.h"
#include "tools/sample_challenge_records_checker.h"
#include "tools/sample_companions.h"
#include "tools/sample_event_column.h"
#include "tools/sample_event_texts.h"
#include "tools/sample_hud_clearance_checker.h"
#include "tools/sample_load_slots.h"
#include "tools/sample_map_checker.h"
#include "tools/sample_markers.h"
#include "tools/sample_mgame00.h"
#include "tools/sample_mgame01.h"
#include "tools/sample_mgame02.h"
#include "tools/sample_mgame03.h"
#include "tools/sample_mgame04.h"
#include "tools/sample_mgame05.h"
#include "tools/sample_mgame06.h"
#include "tools/sample_mgame07.h"
#include "tools/sample_minigame_checker.h"
#include "tools/sample_palette.h"
#include "tools/sample_picker_checker.h"
#include "tools/sample_placeholder_checker.h"
#include "tools/sample_print_checker.h"
#include "tools/sample_records_pictures.h"
#include "tools/sample_save_pictures.h"
#include "tools/sample_screen_checker.h"
#include "tools/sample_screen_layout_checker.h"
#include "tools/sample_settings_checker.h"
#include "tools/sample_shop_panel.h"
#include "tools/sample_statement_pictures.h"
#include "tools/sample_system_panel.h"
#include "tools/sample_tool_table.h"
#include "tools/sample_turn_animations.h"
#include "tools/sample_turn_panels.h"
#include "tools/sample_turn_pictures.h"
#include "tools/sample_winner.h"
#include "tools/walk_cycle.h"

namespace {
typedef std::vector<uint8_t> BYTES;
typedef std::vector<std::string> FAULTS;

BYTES Text(const std::string& text) {
    return BYTES(text.begin(), text.end());
}

// What the game's cache demands of one pack: the entries it names and the pool it reads them
// through (a scanned pack grows its pool to twice its largest entry when that is larger).
struct PACKRULE {
    const char* name;
    int count;
    uint32_t pool;
    bool scanned;
    const char* content; // "pcx", "image", "rle", "anim", "wave", "glyph"
};

const PACKRULE kPackRules[] = {
    {"bitmaps.dat", 174, 5120000, false, "pcx"}, {"sprite2.dat", 727, 204800, false, "image"},
    {"sprite2.dat", 727, 0x8000, true, "image"}, {"sprite1.dat", 1, 4194304, false, "rle"},
    {"anime.dat", 646, 51200, true, "anim"},     {"interface.dat", 67, 51200, true, "anim"},
    {"Tools.dat", 285, 51200, true, "anim"},     {"Building.dat", 18, 51200, true, "anim"},
    {"Events.dat", 19, 51200, true, "anim"},     {"fonts.dat", 2560, 30720, true, "image"},
    {"sfx.dat", 128, 409600, true, "wave"},
};

const int kTextCounts[9] = {64, 44, 51, 140, 140, 140, 140, 140, 140};
const int kVoiceCounts[4] = {140, 64, 44, 37};

std::string Where(const std::string& pack, size_t i) {
    return pack + " entry " + std::to_string(i);
}

void CheckPool(const std::string& name, const PACKVIEW& view, uint32_t pool, bool scanned,
               FAULTS* faults) {
    uint32_t largest = 0;
    for (const auto& m : view.members)
        largest = m.second > largest ? m.second : largest;
    if (scanned && largest > pool) pool = 2 * largest + 12;
    for (size_t i = 0; i < view.members.size(); ++i)
        if (view.members[i].second + 24 > pool)
            faults->push_back(Where(name, i) + ": pool: stored size " +
                              std::to_string(view.members[i].second) +
                              " does not fit the pool of " + std::to_string(pool));
}

bool IsBmpEntry(size_t id) {
    return id == 52 || (id >= 141 && id <= 170);
}

// What the panel rules need of a picture: its form and size (an empty form when it did not
// decode).
struct PICTUREFACT {
    std::string form;
    int width = 0, height = 0;
    bool drawn = false; // some pixel is not 255, the keyed pictures' transparent colour
    bool band = false;  // some pixel is of the cycling band 240..252
    uint64_t look = 0;  // a hash of the size and the pixels, to tell pictures apart
};

// The print test page is printed from its 8-bit pixels and colour table.
void CheckPrintPage(const std::string& name, size_t i, const BYTES& bytes, FAULTS* faults) {
    if (name != "bitmaps.dat" || i != 52) return;
    if (bytes.size() < 30 || bytes[0] != 'B' || bytes[1] != 'M' || GetLE16(&bytes[28]) != 8)
        faults->push_back(Where(name, i) + ": picture: the print test page is not an 8-bit BMP");
}

void CheckPicture(const std::string& name, size_t i, const BYTES& bytes, const char* content,
                  PICTUREFACT* fact, FAULTS* faults) {
    CheckPrintPage(name, i, bytes, faults);
    std::string error;
    const DECODEDPICTURE* decoded = DecodedPicture(bytes, &error);
    if (!decoded) {
        faults->push_back(Where(name, i) + ": picture: " + error);
        return;
    }
    const DECODEDPICTURE& picture = *decoded;
    // One pass over the pixels: whether any is drawn, any is of the cycled band, and their look.
    bool drawn = false, band = false;
    uint64_t look = 1469598103934665603ull ^ (uint64_t)picture.image.width << 32 ^
                    (uint64_t)picture.image.height;
    // A plain pointer: the sanitized test build leaves a vector's iterator steps as calls.
    const uint8_t* pixels = picture.image.pixels.data();
    for (size_t i = 0, n = picture.image.pixels.size(); i < n; ++i) {
        const uint8_t c = pixels[i];
        drawn |= c != 255;
        band |= c >= COLOUR_CYCLE_FIRST && c <= COLOUR_CYCLE_LAST;
        look = (look ^ c) * 1099511628211ull;
    }
    *fact = {picture.form, picture.image.width, picture.image.height, drawn, band, look};
    std::string want = !strcmp(content, "pcx") ? (IsBmpEntry(i) ? "bmp" : "pcx") : "image entry";
    if (picture.form != want) faults->push_back(Where(name, i) + ": picture: not " + want);
    bool rle =
        bytes.size() >= 2 && GetLE16(bytes.data()) >= 0x8002 && GetLE16(bytes.data()) <= 0x8003;
    bool wantRle = !strcmp(content, "rle") || (name == "sprite2.dat" && i == 74);
    if (wantRle && !rle) faults->push_back(Where(name, i) + ": picture: not run-length");
}

std::string Size(const PICTUREFACT& p) {
    return std::to_string(p.width) + " x " + std::to_string(p.height);
}

// Pictures first..last (those that decoded) all the size of the first.
void CheckOneSize(const std::string& name, const std::vector<PICTUREFACT>& pictures, int first,
                  int last, const std::string& what, bool height, FAULTS* faults) {
    if ((int)pictures.size() <= last) return; // the id rule reports it
    const PICTUREFACT& model = pictures[first];
    for (int i = first + 1; i <= last; ++i) {
        const PICTUREFACT& p = pictures[i];
        bool differs =
            height ? p.height != model.height : p.width != model.width || p.height != model.height;
        if (!p.form.empty() && !model.form.empty() && differs)
            faults->push_back(Where(name, i) + ": picture: " + Size(p) + ", not the " +
                              (height ? "height" : "size") + " of " + what + " " +
                              std::to_string(first) + " (" + Size(model) + ")");
    }
}

// The players' panels: the portraits are PCX pictures of one size, the status page fits the
// screen, and each bank of digits has one height (a counter lines its digits up by their tops).
void CheckPanelPictures(const std::string& name, const std::vector<PICTUREFACT>& pictures,
                        FAULTS* faults) {
    if (name == "bitmaps.dat") {
        const int first = (int)PLAYER_PORTRAIT_BASE, last = first + 4 * (int)CHARACTER_COUNT - 1;
        for (int i = first; i <= last && i < (int)pictures.size(); ++i)
            if (!pictures[i].form.empty() && pictures[i].form != "pcx")
                faults->push_back(Where(name, i) + ": picture: a portrait not PCX");
        CheckOneSize(name, pictures, first, last, "portrait", false, faults);
        const PICTUREFACT* page =
            (int)pictures.size() > STATUS_PANEL_PICTURE ? &pictures[STATUS_PANEL_PICTURE] : nullptr;
        if (page && (page->width > 640 || page->height > 480))
            faults->push_back(Where(name, STATUS_PANEL_PICTURE) + ": picture: a status page of " +
                              Size(*page) + " does not fit the 640 x 480 screen");
    }
    if (name == "sprite2.dat")
        for (int first : {(int)NUMBER_DIGIT_PICTURE, (int)BADGE_DIGIT_PICTURE,
                          (int)NUMBER_SECOND_DIGIT_PICTURE})
            CheckOneSize(name, pictures, first, first + 9, "digit", true, faults);
}

// The calendar badge's icons: a picture for every month (1..12) and every weekday (0 Sunday ..
// 6) that draws something; the badge would show a gap for any other.
void CheckCalendarIcons(const std::string& name, const std::vector<PICTUREFACT>& pictures,
                        FAULTS* faults) {
    auto check = [&](int id, const std::string& what) {
        if (id < (int)pictures.size() && pictures[id].drawn) return;
        faults->push_back(Where(name, id) + ": picture: " + what + "'s icon is missing");
    };
    for (int month = 1; month <= 12; ++month)
        check(BADGE_FIRST_ICON_PICTURE + month, "month " + std::to_string(month));
    for (int day = 0; day < 7; ++day)
        check(BADGE_SECOND_ICON_PICTURE + day, "weekday " + std::to_string(day));
}

// The event column's effect icons: one look for each kind of effect, or two effects would read
// the same.
void CheckEventIcons(const std::string& name, const std::vector<PICTUREFACT>& pictures,
                     FAULTS* faults) {
    for (int id = SAMPLE_EVENT_ICON; id < SAMPLE_EVENT_ICON + SAMPLE_EVENT_ICON_COUNT; ++id)
        for (int other = SAMPLE_EVENT_ICON; other < id; ++other)
            if (id < (int)pictures.size() && !pictures[id].form.empty() &&
                pictures[id].look == pictures[other].look) {
                faults->push_back(Where(name, id) + ": picture: the same as entry " +
                                  std::to_string(other));
                break;
            }
}

// A picture that must hold (or fit) a box of `w` x `h`: a fault naming what it is.
void CheckRoom(const std::string& name, const std::vector<PICTUREFACT>& pictures, int id, int w,
               int h, bool fit, const std::string& what, FAULTS* faults) {
    if (id >= (int)pictures.size() || pictures[id].form.empty()) return;
    const PICTUREFACT& p = pictures[id];
    bool bad = fit ? p.width > w || p.height > h : p.width < w || p.height < h;
    if (bad)
        faults->push_back(Where(name, id) + ": picture: " + what + " of " + Size(p) +
                          (fit ? " does not fit " : " does not hold ") + std::to_string(w) + " x " +
                          std::to_string(h));
}

// A panel the game centres with a shift to the left stays on the screen.
void CheckOnScreen(const std::string& name, const std::vector<PICTUREFACT>& pictures, int id,
                   int shift, FAULTS* faults) {
    if (id >= (int)pictures.size() || pictures[id].form.empty()) return;
    const PICTUREFACT& p = pictures[id];
    if ((640 - p.width) / 2 - shift < 0 || p.height > 480)
        faults->push_back(Where(name, id) + ": picture: a panel of " + Size(p) +
                          " leaves the screen from its place");
}

// The turn's panels hold what the game puts into them at fixed places: the use-tool panel its
// arrows, the bank screen its two numbers and the knob's whole track, the overview panels (one
// size) the four portraits; each stays on the screen where the game puts it.
void CheckTurnPanels(const std::string& name, const std::vector<PICTUREFACT>& pictures,
                     FAULTS* faults) {
    CheckRoom(name, pictures, USE_TOOL_PANEL_PICTURE, USE_TOOL_MIN_WIDTH, USE_TOOL_MIN_HEIGHT,
              false, "a use-tool panel, with its arrows,", faults);
    CheckOnScreen(name, pictures, USE_TOOL_PANEL_PICTURE, 58, faults);
    int knobW = 0, knobH = 0;
    if ((int)pictures.size() > BANK_KNOB_PICTURE)
        knobW = pictures[BANK_KNOB_PICTURE].width, knobH = pictures[BANK_KNOB_PICTURE].height;
    int bankW = std::max({BANK_CASH_X + BANK_NUMBER_WIDTH, BANK_DEPOSIT_X + BANK_NUMBER_WIDTH,
                          BANK_KNOB_X + BANK_KNOB_TRAVEL + knobW});
    int bankH = std::max({BANK_CASH_Y + BANK_NUMBER_HEIGHT, BANK_DEPOSIT_Y + BANK_NUMBER_HEIGHT,
                          BANK_KNOB_Y + knobH});
    CheckRoom(name, pictures, BANK_PANEL_PICTURE, bankW, bankH, false,
              "a bank screen, with its numbers and the knob's track,", faults);
    CheckOnScreen(name, pictures, BANK_PANEL_PICTURE, 45, faults);
    const int last = OVERVIEW_PANEL_PICTURE + 3;
    CheckOneSize(name, pictures, OVERVIEW_PANEL_PICTURE, last, "overview panel", false, faults);
    for (int id = OVERVIEW_PANEL_PICTURE; id <= last; ++id) {
        CheckRoom(name, pictures, id, kOverviewPortrait[3][0] + OVERVIEW_PORTRAIT_SIZE,
                  kOverviewPortrait[3][1] + OVERVIEW_PORTRAIT_SIZE, false,
                  "an overview panel, with its portraits,", faults);
        CheckOnScreen(name, pictures, id, 58, faults);
    }
}

// Pictures first..last each exactly w x h.
void CheckExactSize(const std::string& name, const std::vector<PICTUREFACT>& pictures, int first,
                    int last, int w, int h, const std::string& what, FAULTS* faults) {
    for (int id = first; id <= last && id < (int)pictures.size(); ++id) {
        const PICTUREFACT& p = pictures[id];
        if (!p.form.empty() && (p.width != w || p.height != h))
            faults->push_back(Where(name, id) + ": picture: " + Size(p) + ", not the " +
                              std::to_string(w) + " x " + std::to_string(h) + " of " + what);
    }
}

// The turn's sprite pictures: each menu picture the size of its button, the tray holding every
// button, the route markers within the square's diamond they are stamped on, the page arrows
// and their covers one size, the overview portraits the size of their frames.
void CheckTurnSprites(const std::string& name, const std::vector<PICTUREFACT>& pictures,
                      FAULTS* faults) {
    int trayW = 0, trayH = 0;
    for (const MENUITEMLOOK& m : kMenuItems) {
        std::string what = std::string("the turn menu's ") + m.label + " button";
        for (int id : {m.highlight, m.normal})
            CheckExactSize(name, pictures, id, id, m.width, m.height, what, faults);
        CheckExactSize(name, pictures, m.focusFirst, m.focusLast, m.width, m.height, what, faults);
        trayW = std::max(trayW, m.x + m.width), trayH = std::max(trayH, m.height);
    }
    CheckRoom(name, pictures, MENU_TRAY_PICTURE, trayW, trayH, false,
              "the turn menu's tray, with its buttons,", faults);
    for (int id : {(int)ROUTE_MARKER_PICTURE, 75, 76, 77, 78})
        CheckRoom(name, pictures, id, ROUTE_MARKER_WIDTH, ROUTE_MARKER_HEIGHT, true,
                  "a route marker", faults);
    for (int id : {(int)PAGE_ARROW_LEFT_PICTURE, (int)PAGE_ARROW_RIGHT_PICTURE,
                   (int)NO_PREVIOUS_PAGE_PICTURE, (int)NO_NEXT_PAGE_PICTURE})
        CheckExactSize(name, pictures, id, id, USE_TOOL_ARROW_WIDTH, USE_TOOL_ARROW_HEIGHT,
                       "a page arrow", faults);
    CheckExactSize(name, pictures, OVERVIEW_PORTRAIT_PICTURE,
                   OVERVIEW_PORTRAIT_PICTURE + (int)CHARACTER_COUNT - 1, OVERVIEW_PORTRAIT_SIZE,
                   OVERVIEW_PORTRAIT_SIZE, "the overview panel's portrait frames", faults);
}

// The coins the board plays once and drops when they end: 48, 49 and 55..78 of "anime.dat".
bool IsCoin(const std::string& name, int id) {
    return name == "anime.dat" && (id == COIN_NO_SIDE_TO || id == COIN_NO_SIDE_FROM ||
                                   (id >= COIN_FROM_PLAYER && id <= COIN_LAST));
}

bool Has(const MARKERS& m, uint16_t code) {
    for (uint16_t c : m.codes)
        if (c == code || (code == 0xFFFF)) return true;
    return false;
}

void CheckRule(const std::string& where, const MARKERS& m, uint16_t required, uint16_t forbidden,
               FAULTS* faults) {
    if (required && !Has(m, required))
        faults->push_back(where + ": marker: " +
                          (required == 0xFFFF ? std::string("none before its end")
                                              : std::to_string(required) + " missing"));
    if (forbidden && Has(m, forbidden))
        faults->push_back(
            where + ": marker: must not carry " +
            (forbidden == 0xFFFF ? std::string("any marker") : std::to_string(forbidden)));
}

// The walking rows: the characters' in both sets of "anime.dat" and the companions' in
// "Tools.dat"; whether the row is of the small set, and its facing.
bool WalkingRow(const std::string& name, int id, bool* small, int* facing) {
    if (name == "Tools.dat" && CompanionWalkingRow(id, facing)) {
        *small = false;
        return true;
    }
    if (name != "anime.dat") return false;
    for (int row = 0; row < WALKING_ROWS; ++row)
        for (uint32_t c = 0; c < CHARACTER_COUNT; ++c)
            for (uint32_t set = 0; set < FRAME_SET_COUNT; ++set) {
                int first = (int)g_CharacterFrames[set][row][c];
                if (id < first || id >= first + (int)FRAME_FACING_COUNT) continue;
                *small = set == FRAME_SET_SMALL, *facing = id - first;
                return true;
            }
    return false;
}

int Count(const MARKERS& m, uint16_t code) {
    return (int)std::count(m.codes.begin(), m.codes.end(), code);
}

// A walking cycle raises its one turn point (the normal set) or half step (the small set, where
// it is the turn point too): a second one would move or turn the figure twice a cycle. The
// normal set never raises the half step, which would move it a second square. Its frames'
// view scrolls, counted from the start of the cycle, reach the step of its facing, so that the
// view ends the cycle where the walker's recentring puts it.
void CheckWalkingRow(const std::string& where, const BYTES& bytes, const MARKERS& m, bool small,
                     int facing, FAULTS* faults) {
    uint16_t point = small ? MARKER_HALFSTEP : MARKER_TURN;
    int n = Count(m, point);
    if (n == 0) faults->push_back(where + ": marker: " + std::to_string(point) + " missing");
    if (n > 1)
        faults->push_back(where + ": marker: " + std::to_string(n) + " of " +
                          std::to_string(point) + ", a walking row carries one");
    if (!small && Count(m, MARKER_HALFSTEP))
        faults->push_back(where + ": marker: must not carry " + std::to_string(MARKER_HALFSTEP));
    int x = 0, y = 0;
    bool read = ReadLastScroll(bytes, &x, &y);
    if (!read || x != kFacingStep[facing][0] || y != kFacingStep[facing][1])
        faults->push_back(where + ": scroll: its cycle moves the view (" + std::to_string(x) +
                          ", " + std::to_string(y) + "), not the step (" +
                          std::to_string(kFacingStep[facing][0]) + ", " +
                          std::to_string(kFacingStep[facing][1]) + ") of its facing");
}

// The rows the warps play to their end and wait for (the departure, the landing, the trip to
// site 3): the wait ends at the walker's next marker, so a data marker would cut the row short
// and a pause would hold the warp for good; nor may the warp's own flash and swirl pause.
bool WarpWaitsThrough(const std::string& name, int id) {
    if (name == "Tools.dat") return id == WARP_FLASH_ANIMATION || id == WARP_SWIRL_ANIMATION;
    if (name != "anime.dat") return false;
    for (int row : {7, 9, 10})
        for (uint32_t c = 0; c < CHARACTER_COUNT; ++c)
            for (uint32_t set = 0; set < FRAME_SET_COUNT; ++set) {
                int first = (int)g_CharacterFrames[set][row][c];
                if (id >= first && id < first + (int)FRAME_FACING_COUNT) return true;
            }
    return false;
}

void CheckWarpWait(const std::string& where, const std::string& name, const MARKERS& m,
                   FAULTS* faults) {
    if (m.pause) faults->push_back(where + ": marker: a pause, and the warp waits for its end");
    if (name == "anime.dat" && !m.codes.empty())
        faults->push_back(where + ": marker: " + std::to_string(m.codes.front()) +
                          " in a row the warps wait through to its end");
}

// The animations the game also plays from the last frame back to the first: the menu sprite,
// the panels' openings once they have left, the event card coming in, and the purchases (a sale
// of bare land).
bool PlayedBackwards(const std::string& name, int id) {
    return (name == "interface.dat" && (id == 18 || IsPanelOpening(id))) ||
           (name == "Events.dat" && id == 9) || (name == "Building.dat" && id < 16 && id % 4 == 0);
}

// The menu sprite and the four menu panels.
bool IsMenuAnimation(int id) {
    return (id >= 18 && id <= 21) || id == 57;
}

// The event indicator's looks toggle its icon at every 111: the appear look must leave it
// shown (an odd count), the alert look as it found it (an even count).
void CheckIndicatorLook(const std::string& where, int id, const MARKERS& m, FAULTS* faults) {
    int toggles = Count(m, MARKER_HIT);
    if (id == 11 && toggles % 2 == 0)
        faults->push_back(where + ": marker: " + std::to_string(toggles) +
                          " of 111, an even count leaves the icon hidden");
    if (id == 13 && toggles % 2 == 1)
        faults->push_back(where + ": marker: " + std::to_string(toggles) +
                          " of 111, an odd count does not leave the icon as it was");
}

// The image parts the animation's frames draw, or -1 when it is not an animation.
int CheckAnimation(const std::string& name, size_t id, const BYTES& bytes, uint32_t imageCount,
                   FAULTS* faults) {
    MARKERS m;
    uint32_t frames = 0;
    std::string error;
    std::string where = Where(name, id);
    if (!ReadMarkers(bytes, imageCount, &m, &frames, &error)) {
        faults->push_back(where + ": animation: " + error);
        return -1;
    }
    if (name == "Events.dat") CheckIndicatorLook(where, (int)id, m, faults);
    if (m.onLastFrame) faults->push_back(where + ": marker: a data marker on the last frame");
    // Played backwards, frame 0 raises the end marker, which a data marker there would hide.
    if (PlayedBackwards(name, (int)id) && m.onFirstFrame)
        faults->push_back(where + ": marker: a data marker on the first frame, which ends it "
                                  "when played backwards");
    // The menus wait for the end of the menu sprite and of their panels; a pause never ends.
    if (name == "interface.dat" && IsMenuAnimation((int)id) && m.pause)
        faults->push_back(where + ": marker: a pause, and the menus wait for its end");
    if (name == "anime.dat" && (id == WEEKDAY_REST || id == WEEKDAY_REST_SMALL) && m.pause)
        faults->push_back(where + ": marker: a pause, and the weekday rest waits for its ends");
    for (int r = 0; r < kMarkerRuleCount; ++r) {
        const MARKERRULE& rule = kMarkerRules[r];
        if (name == rule.pack && (int)id >= rule.first && (int)id <= rule.last)
            CheckRule(where, m, rule.required, rule.forbidden, faults);
    }
    if (WarpWaitsThrough(name, (int)id)) CheckWarpWait(where, name, m, faults);
    bool small;
    int facing;
    if (WalkingRow(name, (int)id, &small, &facing))
        CheckWalkingRow(where, bytes, m, small, facing, faults);
    if (IsCoin(name, (int)id) && (bytes.size() < 16 || GetLE32(bytes.data() + 12) != 1))
        faults->push_back(where + ": animation: a coin not played once");
    if (name == "interface.dat" && id == 32 && frames < 14)
        faults->push_back(where + ": animation: fewer than 14 frames");
    return (int)m.parts;
}

// What a tool shows: its card, icons, card animation, fan icon and use animation, each entry
// present and drawing something (`drawn` holds the pictures' or animations' own test).
struct TOOLSHOW {
    const char* what;
    int (*entry)(int tool); // -1: the tool has none
};

const TOOLSHOW kToolPictures[] = {
    {"card", SampleToolCard},
    {"icon", [](int t) { return t < SAMPLE_TOOL_LISTED ? SAMPLE_TOOL_ICON + t : -1; }},
    {"highlighted icon",
     [](int t) { return t < SAMPLE_TOOL_LISTED ? SAMPLE_TOOL_LIT_ICON + t : -1; }},
};

const TOOLSHOW kToolAnimations[] = {
    {"card animation", [](int) { return (int)SAMPLE_TOOL_CARD; }},
    {"fan icon", [](int t) { return SampleToolFanIcon(t); }},
    {"use animation", [](int t) { return SampleToolUseAnimation(t); }},
};

template <size_t N>
void CheckToolShows(const std::string& name, const TOOLSHOW (&shows)[N],
                    const std::vector<bool>& drawn, FAULTS* faults) {
    std::set<int> reported;
    for (int t = 0; t < TOOL_KIND_COUNT; ++t)
        for (const TOOLSHOW& show : shows) {
            int id = show.entry(t);
            if (id < 0 || (id < (int)drawn.size() && drawn[id]) || !reported.insert(id).second)
                continue;
            faults->push_back(Where(name, id) + ": tool " + std::to_string(t) + "'s " + show.what +
                              (id < (int)drawn.size() ? " draws nothing" : " is missing"));
        }
}

// Lines the text takes in a box `width` wide: 8-pixel characters, "\N" breaks, markup skipped,
// a wrap once the column passes width - 16.
int TextLines(const BYTES& text, int width) {
    int lines = 1, column = 0;
    for (size_t i = 0; i < text.size() && text[i]; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            uint8_t code = text[++i];
            if (code == 'N') lines += 1, column = 0;
            if (code == 'C') i += 3;
            if (code == 'F') i += 1;
            continue;
        }
        column += text[i] >= 0x80 ? 16 : 8;
        if (text[i] >= 0x80) ++i;
        if (column > width - 16) lines += 1, column = 0;
    }
    return lines;
}

// The name of a tool text: the bytes before its first single-byte backslash (a double-byte
// character's second byte may be one); false when there is none.
bool ToolName(const BYTES& text, BYTES* name) {
    for (size_t i = 0; i < text.size() && text[i]; ++i) {
        if (text[i] == '\\') {
            name->assign(text.begin(), text.begin() + (long)i);
            return true;
        }
        if (text[i] >= 0x80) ++i;
    }
    return false;
}

// A tool text is "Name\N..." and fits the 104 x 176 text picture of the shop and the use-tool
// menu; its name, which the game cuts at the backslash, fits one of its lines.
void CheckToolText(const std::string& where, const BYTES& text, FAULTS* faults) {
    BYTES name;
    if (!ToolName(text, &name) || name.empty())
        faults->push_back(where + ": text: a tool text needs \"Name\\N...\", its name ending at a "
                                  "backslash");
    else if (TextLines(name, 104) > 1)
        faults->push_back(where +
                          ": text: the tool's name does not fit a line of its text picture");
    if (TextLines(text, 104) > 11)
        faults->push_back(where + ": text: does not fit the tool's text picture");
}

void CheckText(int bank, size_t i, const BYTES& text, FAULTS* faults) {
    std::string where = "strings.dat bank " + std::to_string(bank) + " entry " + std::to_string(i);
    if (text.empty() || text.back() != 0) faults->push_back(where + ": text: no terminating NUL");
    if (text.size() > 1000) faults->push_back(where + ": text: longer than 1,000 bytes");
    if (memchr(text.data(), '%', text.size())) faults->push_back(where + ": text: holds a '%'");
    if (bank == 0 && i >= 31 && i <= 35 && memchr(text.data(), '\\', text.size()))
        faults->push_back(where + ": text: a tip cannot hold markup");
    if (bank == 1) CheckToolText(where, text, faults);
    bool window = bank == 0 || bank >= 3;
    if ((window && TextLines(text, 303) > 6) || (bank == 2 && TextLines(text, 276) > 4))
        faults->push_back(where + ": text: does not fit its window");
    // The buy and build questions are followed by a price and "?": a seven-digit price must
    // still end the question's last line, not be split by the window's wrap.
    if (bank == 0 && (i == 4 || i == 6)) {
        BYTES asked(text.begin(), std::find(text.begin(), text.end(), 0));
        BYTES priced = asked;
        for (char c : std::string("9999999?"))
            priced.push_back((uint8_t)c);
        if (TextLines(priced, 303) != TextLines(asked, 303))
            faults->push_back(where + ": text: the price after it would be split over two lines");
    }
}

// The glyph sets the status page, the debt warning and the tool shop (its bag counts and both
// prices) print their numbers in hold the digits: a missing glyph is a 1 x 1 blank.
void CheckCounterGlyphs(const std::vector<PICTUREFACT>& glyphs, FAULTS* faults) {
    for (int set : {(int)STATUS_GLYPH_SET, (int)STATUS_DEBT_GLYPH_SET, (int)SHOP_COUNT_GLYPH_SET,
                    (int)SHOP_BUYING_GLYPH_SET, (int)SHOP_SELLING_GLYPH_SET})
        for (char digit = '0'; digit <= '9'; ++digit) {
            size_t i = (size_t)set * 128 + (size_t)digit;
            if (i < glyphs.size() && glyphs[i].width <= 1 && glyphs[i].height <= 1)
                faults->push_back(Where("fonts.dat", i) + ": glyph: set " + std::to_string(set) +
                                  " has no digit " + digit);
        }
}

// The bank screen prints its cash and deposit with "%06d" into pictures 90 x 30, in glyph sets
// 10 and 11: each set holds the digits and the minus sign of a negative cash, and six of its
// widest glyph, each overlapping the last by two pixels, fit the picture.
void CheckBankGlyphs(const std::vector<PICTUREFACT>& glyphs, FAULTS* faults) {
    for (int set : {(int)BANK_CASH_GLYPH_SET, (int)BANK_DEPOSIT_GLYPH_SET}) {
        size_t widest = 0;
        int w = 0, h = 0;
        for (char c : std::string("0123456789-")) {
            size_t i = (size_t)set * 128 + (size_t)c;
            if (i >= glyphs.size()) continue;
            if (glyphs[i].width <= 1 && glyphs[i].height <= 1)
                faults->push_back(Where("fonts.dat", i) + ": glyph: set " + std::to_string(set) +
                                  " has no '" + c + "'");
            if (glyphs[i].width > w) widest = i, w = glyphs[i].width;
            h = std::max(h, glyphs[i].height);
        }
        int across = (BANK_NUMBER_DIGITS - 1) * (w - 2) + w;
        if (across > BANK_NUMBER_WIDTH || h > BANK_NUMBER_HEIGHT)
            faults->push_back(Where("fonts.dat", widest) + ": glyph: six of set " +
                              std::to_string(set) + "'s glyphs take " + std::to_string(across) +
                              " x " + std::to_string(h) + ", more than the bank's 90 x 30 number");
    }
}

// The shop panel holds its marks and leave button and, where it lands (x -7, 62 pixels above
// the centred place), shows everything from the card's top to the leave button's foot; the
// cursor fits below a cell's icon, the marks and the lit leave button are their buttons' size.
void CheckShopPictures(const std::string& name, const std::vector<PICTUREFACT>& pictures,
                       FAULTS* faults) {
    if (name == "bitmaps.dat") {
        const int id = SHOP_PANEL_PICTURE;
        const int w = SHOP_MARK_FORWARD_X + SHOP_MARK_WIDTH, h = SHOP_LEAVE_Y + SHOP_MARK_HEIGHT;
        CheckRoom(name, pictures, id, w, h, false, "a tool shop, with its marks and leave button,",
                  faults);
        if (id >= (int)pictures.size() || pictures[id].form.empty()) return;
        const int landing = (480 - pictures[id].height) / 2 - 62;
        if (landing + SHOP_CARD_Y < 0 || landing + h > 480 || w - 7 > 640)
            faults->push_back(Where(name, id) + ": picture: a tool shop of " + Size(pictures[id]) +
                              " lands with its card or leave button off the screen");
        return;
    }
    CheckRoom(name, pictures, SHOP_CURSOR_PICTURE, SHOP_CURSOR_WIDTH, SHOP_ROW_STEP - 44, true,
              "the shop's cursor below an icon", faults);
    for (int id :
         {(int)SHOP_BACK_LIT_PICTURE, (int)SHOP_FORWARD_LIT_PICTURE, (int)SHOP_NO_BACK_PICTURE,
          (int)SHOP_NO_FORWARD_PICTURE, (int)SHOP_LEAVE_LIT_PICTURE})
        CheckExactSize(name, pictures, id, id, SHOP_MARK_WIDTH, SHOP_MARK_HEIGHT, "a shop button",
                       faults);
}

// The loading pictures of a saved game and of the autosave ring fill the screen and carry the
// band of cycling colours that the load moves.
void CheckSaveLoadingPictures(const std::string& name, const std::vector<PICTUREFACT>& pictures,
                              FAULTS* faults) {
    for (int id : {(int)SAVE_LOADING_PICTURE, (int)RING_LOADING_PICTURE}) {
        if (id >= (int)pictures.size() || pictures[id].form.empty()) continue; // reported
        const PICTUREFACT& p = pictures[id];
        if (p.width != 640 || p.height != 480)
            faults->push_back(Where(name, id) + ": picture: a loading picture of " + Size(p) +
                              ", not 640 x 480");
        if (!p.band)
            faults->push_back(Where(name, id) +
                              ": picture: a loading picture without the cycling band 240..252");
    }
}

void CheckCount(const std::string& name, const PACKVIEW& view, int count, FAULTS* faults) {
    if ((int)view.members.size() < count)
        faults->push_back(name + ": ids: " + std::to_string(view.members.size()) +
                          " entries, the game names ids up to " + std::to_string(count - 1));
}

void CheckLeafPack(const BYTES& file, const PACKRULE& rule, uint32_t imageCount, FAULTS* faults) {
    PACKVIEW view;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &view)) {
        faults->push_back(std::string(rule.name) + ": not a pack");
        return;
    }
    CheckCount(rule.name, view, rule.count, faults);
    CheckPool(rule.name, view, rule.pool, rule.scanned, faults);
    if (rule.pool == 0x8000) return; // the second reading of sprite2.dat checks the pool only
    std::vector<PICTUREFACT> pictures(view.members.size());
    std::vector<bool> drawn(view.members.size()); // an animation that draws an image part
    for (size_t i = 0; i < view.members.size(); ++i) {
        BYTES bytes;
        if (!DecodeMember(view.members[i], view.compressed, &bytes)) {
            faults->push_back(Where(rule.name, i) + ": does not decode");
            continue;
        }
        std::string content = rule.content;
        if (content == "anim")
            drawn[i] = CheckAnimation(rule.name, i, bytes, imageCount, faults) > 0;
        else if (content == "wave") {
            WAVEIMAGE wave;
            if (ParseWaveImage(bytes.data(), bytes.size(), &wave) == WAVE_PARSE_BAD)
                faults->push_back(Where(rule.name, i) + ": sound: " + wave.refusal);
        } else
            CheckPicture(rule.name, i, bytes, rule.content, &pictures[i], faults);
    }
    CheckPanelPictures(rule.name, pictures, faults);
    if (!strcmp(rule.name, "bitmaps.dat")) {
        CheckTurnPanels(rule.name, pictures, faults);
        CheckSaveLoadingPictures(rule.name, pictures, faults);
    }
    std::vector<PICTURESIZE> sizes;
    for (const PICTUREFACT& p : pictures)
        sizes.push_back({p.width, p.height, !p.form.empty()});
    if (!strcmp(rule.name, "sprite2.dat")) {
        CheckTurnSprites(rule.name, pictures, faults);
        CheckCalendarIcons(rule.name, pictures, faults);
        CheckEventIcons(rule.name, pictures, faults);
        CheckClosingPictures(sizes, faults);
        CheckRecordsSprites(sizes, faults);
        CheckWinnerSprites(sizes, faults);
    }
    if (!strcmp(rule.name, "bitmaps.dat")) CheckPrintPages(sizes, faults);
    if (!strcmp(rule.name, "bitmaps.dat") || !strcmp(rule.name, "sprite2.dat"))
        CheckShopPictures(rule.name, pictures, faults);
    if (!strcmp(rule.name, "fonts.dat")) {
        CheckCounterGlyphs(pictures, faults);
        CheckBankGlyphs(pictures, faults);
        CheckWinnerGlyphs(sizes, faults);
    }
    if (!strcmp(rule.name, "Tools.dat")) CheckToolShows(rule.name, kToolAnimations, drawn, faults);
    if (!strcmp(rule.name, "sprite2.dat")) {
        std::vector<bool> shown(pictures.size());
        for (size_t i = 0; i < pictures.size(); ++i)
            shown[i] = !pictures[i].form.empty() && pictures[i].width > 1 && pictures[i].height > 1;
        CheckToolShows(rule.name, kToolPictures, shown, faults);
    }
}

// The nested packs of `view` member `i`, or a fault.
bool Nested(const std::string& where, const PACKVIEW& outer, size_t i, PACKVIEW* inner,
            FAULTS* faults) {
    if (outer.compressed) {
        faults->push_back(where + ": holds nested packs but is compressed");
        return false;
    }
    if (!ReadPack(outer.members[i].first, outer.members[i].second, inner)) {
        faults->push_back(where + " member " + std::to_string(i) + ": not a pack");
        return false;
    }
    return true;
}

// A text up to its NUL.
BYTES Unended(const BYTES& text) {
    return BYTES(text.begin(), std::find(text.begin(), text.end(), 0));
}

// A description as an event kind joins it: its bank-2 entries in order, `name` for the tool's
// name and `amount` for the amount; false when an entry is missing (the count rule reports it).
bool JoinDescription(const int16_t* pieces, const std::vector<BYTES>& bank, const BYTES& name,
                     const BYTES& amount, BYTES* joined) {
    joined->clear();
    for (int i = 0; i < EVENT_TEXT_PIECES && pieces[i] != EVENT_TEXT_END; ++i) {
        const int piece = pieces[i];
        if (piece >= 0 && piece >= (int)bank.size()) return false;
        BYTES part = piece == EVENT_TEXT_TOOL     ? name
                     : piece == EVENT_TEXT_AMOUNT ? amount
                                                  : Unended(bank[(size_t)piece]);
        joined->insert(joined->end(), part.begin(), part.end());
    }
    return true;
}

// Whether the pieces join something worked out at use (an amount or a tool's name) between two
// entries; `middle` names it.
bool JoinsAroundAPiece(const int16_t* pieces, std::string* middle) {
    if (pieces[0] < 0 || pieces[2] < 0) return false;
    if (pieces[1] == EVENT_TEXT_TOOL)
        *middle = "name";
    else if (pieces[1] == EVENT_TEXT_AMOUNT)
        *middle = "amount";
    return pieces[1] == EVENT_TEXT_TOOL || pieces[1] == EVENT_TEXT_AMOUNT;
}

// The event descriptions, as the event kinds join them, still fit the event window with the
// longest tool name and a seven-digit amount, and the 1,024 bytes of an event's text with the
// widest amount; so do the lines a character says around a tool's name (found on the road,
// lost to an event) in the 1,024 bytes the game joins them in.
void CheckJoinedDescriptions(const std::vector<std::vector<BYTES>>& texts, FAULTS* faults) {
    BYTES longest;
    for (const BYTES& text : texts[1]) {
        BYTES name;
        if (ToolName(text, &name) && name.size() > longest.size()) longest = name;
    }
    const std::vector<BYTES>& bank = texts[2];
    for (uint32_t kind = 0; kind < EVENT_KIND_COUNT; ++kind) {
        const EVENTKINDROW& row = *GetEventKindRow(kind);
        for (const int16_t* pieces : {row.single, row.all}) {
            BYTES shown, widest;
            if (!JoinDescription(pieces, bank, longest, Text("9999999 "), &shown) ||
                !JoinDescription(pieces, bank, longest, Text("-2147483648 "), &widest))
                continue;
            std::string middle;
            if (JoinsAroundAPiece(pieces, &middle) && TextLines(shown, 276) > 4)
                faults->push_back("strings.dat bank 2 entry " + std::to_string(pieces[0]) +
                                  ": text: joined with entry " + std::to_string(pieces[2]) +
                                  " around the " + middle + ", it does not fit the event window");
            if (widest.size() + 1 > EVENT_TEXT_SIZE)
                faults->push_back("strings.dat bank 2 entry " + std::to_string(pieces[0]) +
                                  ": text: event kind " + std::to_string(kind) +
                                  " joins it past the 1,024 bytes of an event's text");
        }
    }
    // Entry 133 or 134, the tool's name, entry 135.
    enum { FOUND_BEFORE = 133, LOST_BEFORE = 134, NAME_AFTER = 135 };
    for (size_t b = 3; b < texts.size(); ++b) {
        if (texts[b].size() <= NAME_AFTER) continue;
        for (int before : {FOUND_BEFORE, LOST_BEFORE}) {
            BYTES joined = Unended(texts[b][(size_t)before]);
            joined.insert(joined.end(), longest.begin(), longest.end());
            BYTES after = Unended(texts[b][NAME_AFTER]);
            joined.insert(joined.end(), after.begin(), after.end());
            if (joined.size() + 1 > EVENT_TEXT_SIZE)
                faults->push_back(Where("strings.dat bank " + std::to_string(b), (size_t)before) +
                                  ": text: with a tool's name and entry 135 it runs past the "
                                  "1,024 bytes of a message");
        }
    }
}

void CheckStrings(const BYTES& file, FAULTS* faults) {
    PACKVIEW outer;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &outer)) {
        faults->push_back("strings.dat: not a pack");
        return;
    }
    CheckCount("strings.dat", outer, 9, faults);
    std::vector<std::vector<BYTES>> texts(9);
    for (size_t b = 0; b < outer.members.size() && b < 9; ++b) {
        PACKVIEW bank;
        std::string name = "strings.dat bank " + std::to_string(b);
        if (!Nested("strings.dat", outer, b, &bank, faults)) continue;
        CheckCount(name, bank, kTextCounts[b], faults);
        CheckPool(name, bank, 1024, false, faults);
        for (size_t i = 0; i < bank.members.size(); ++i) {
            BYTES text;
            if (!DecodeMember(bank.members[i], bank.compressed, &text))
                faults->push_back(Where(name, i) + ": does not decode");
            else
                CheckText((int)b, i, text, faults);
            texts[b].push_back(text);
        }
    }
    CheckJoinedDescriptions(texts, faults);
}

void CheckVoices(const BYTES& file, FAULTS* faults) {
    PACKVIEW outer;
    if (!ReadPack(file.data(), (uint32_t)file.size(), &outer)) {
        faults->push_back("voice.dat: not a pack");
        return;
    }
    CheckCount("voice.dat", outer, 6, faults);
    for (size_t g = 0; g < outer.members.size() && g < 6; ++g) {
        PACKVIEW group;
        std::string name = "voice.dat group " + std::to_string(g);
        if (!Nested("voice.dat", outer, g, &group, faults)) continue;
        CheckCount(name, group, 4, faults);
        for (size_t c = 0; c < group.members.size() && c < 4; ++c) {
            PACKVIEW bank;
            std::string bankName = name + " bank " + std::to_string(c);
            if (!Nested(name, group, c, &bank, faults)) continue;
            CheckCount(bankName, bank, kVoiceCounts[c], faults);
            CheckPool(bankName, bank, 307200, false, faults);
            for (size_t i = 0; i < bank.members.size(); ++i) {
                BYTES bytes;
                WAVEIMAGE wave;
                WAVEPARSE kind = DecodeMember(bank.members[i], bank.compressed, &bytes)
                                     ? ParseWaveImage(bytes.data(), bytes.size(), &wave)
                                     : WAVE_PARSE_RAW;
                if (kind == WAVE_PARSE_RAW)
                    faults->push_back(Where(bankName, i) + ": sound: not a RIFF/WAVE voice");
                else if (kind == WAVE_PARSE_BAD)
                    faults->push_back(Where(bankName, i) + ": sound: " + wave.refusal);
            }
        }
    }
}

void CheckFonts(const BYTES* sysFont, const BYTES* chiFont, FAULTS* faults) {
    if (sysFont) {
        uint32_t count = sysFont->size() >= 2 ? GetLE16(sysFont->data()) : 0;
        bool ok = count >= 128 && sysFont->size() >= 2 + 4 * (size_t)count;
        for (uint32_t i = 0; ok && i < count; ++i) {
            uint32_t at = GetLE32(sysFont->data() + 2 + 4 * i);
            ok = at + 2 <= sysFont->size() &&
                 at + 2 + (size_t)(*sysFont)[at] * (*sysFont)[at + 1] <= sysFont->size() &&
                 (*sysFont)[at + 1] <= 16;
        }
        if (!ok) faults->push_back("sysfont.dat: font: a glyph table is damaged");
    }
    if (chiFont && chiFont->size() != 32768u * 32)
        faults->push_back("chifont.dat: font: not 32,768 glyphs");
}
} // namespace

std::vector<std::string> CheckSampleFiles(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    std::map<std::string, const BYTES*> byName;
    for (const SAMPLEFILE& file : files)
        byName[file.name] = &file.bytes;
    static const char* const kRequired[] = {
        "sfx.dat",     "sysfont.dat", "chifont.dat",   "bitmaps.dat", "sprite1.dat",
        "sprite2.dat", "anime.dat",   "interface.dat", "Tools.dat",   "Building.dat",
        "Events.dat",  "fonts.dat",   "strings.dat",   "voice.dat"};
    for (const char* name : kRequired)
        if (!byName.count(name)) faults.push_back(std::string(name) + ": missing");
    uint32_t imageCount = 0;
    if (byName.count("sprite1.dat")) {
        PACKVIEW sprite1;
        if (ReadPack(byName["sprite1.dat"]->data(), (uint32_t)byName["sprite1.dat"]->size(),
                     &sprite1))
            imageCount = (uint32_t)sprite1.members.size();
    }
    for (const PACKRULE& rule : kPackRules)
        if (byName.count(rule.name)) CheckLeafPack(*byName[rule.name], rule, imageCount, &faults);
    if (byName.count("strings.dat")) CheckStrings(*byName["strings.dat"], &faults);
    if (byName.count("voice.dat")) CheckVoices(*byName["voice.dat"], &faults);
    CheckFonts(byName.count("sysfont.dat") ? byName["sysfont.dat"] : nullptr,
               byName.count("chifont.dat") ? byName["chifont.dat"] : nullptr, &faults);
    for (const std::string& fault : CheckSampleMapFiles(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleScreens(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleScreenLayout(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMiniGameFiles(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMGame04Files(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMGame00Files(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMgame05Files(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMGame06Files(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMGame07Files(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMGame02Files(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMGame01Files(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSampleMgame03Files(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSettingsData(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckPickerData(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckHudClearance(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckPrintPictures(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckChallengeRecordsData(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckChallengeData(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckLoadSlotPictures(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckSystemPanelPictures(files))
        faults.push_back(fault);
    for (const std::string& fault : CheckScenePlaceholders(files))
        faults.push_back(fault);
    return faults;
}
