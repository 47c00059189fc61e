// The tools' card frame, fan icons and use animations. The card's frame is a ring of light
// round the card (the card picture lies over its middle) with a tab below; a fan icon is a
// small card with the tool's drawing and a dark tab for its uses left, which flashes when the
// tool is set off and rests on its last frame; a use animation is a burst of rays round the
// figure on its square under a plate naming the entry.
#include "tools/sample_tool_animations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_counts.h"
#include "players/character_table.h"
#include "tools/anim_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"
#include "tools/sample_road_objects.h"
#include "tools/sample_tool_pictures.h"
#include "tools/sample_tool_scenes.h"
#include "tools/sample_tool_table.h"
#include "tools/sprite_bank.h"

namespace {
enum : int { FAN, USE };

// The tools whose fan icon (FAN) or use animation (USE) is entry `id`.
std::vector<int> ToolsShowing(int id, int role) {
    std::vector<int> tools;
    for (int t = 0; t < TOOL_KIND_COUNT; ++t)
        if ((role == FAN ? SampleToolFanIcon(t) : SampleToolUseAnimation(t)) == id)
            tools.push_back(t);
    return tools;
}

// The glow of frame f of a cycle of six.
uint8_t Glow(int f) {
    static const int kLevels[6] = {150, 190, 230, 255, 230, 190};
    int level = kLevels[f % 6];
    return SampleColour(level, level * 4 / 5, 40);
}

// The card's frame: a ring round the card picture, which is drawn over its middle at the
// animation's place, and a tab below.
std::vector<uint8_t> CardFrame(SPRITEBANK* bank) {
    const int frames = 30, looks = 6, rim = 8, tab = 18;
    const int size = SAMPLE_TOOL_CARD_WIDTH + 2 * rim, height = SAMPLE_TOOL_CARD_HEIGHT + 2 * rim;
    BANKEDENTRY entry(bank, frames, 1);
    uint16_t images[looks];
    for (int k = 0; k < looks; ++k) {
        IMAGE8 ring = NewImage(size, height + tab, COLOUR_KEY);
        FrameRect(&ring, 0, 0, size, height, Glow(k), rim);
        FrameRect(&ring, 0, 0, size, height, SampleColour(90, 50, 20), 1);
        FillRect(&ring, size / 2 - 40, height, 80, tab, SampleColour(90, 50, 20));
        DrawTextCentred(&ring, size / 2 - 40, height, 80, tab, "Tool", COLOUR_WHITE);
        images[k] = entry.Image("card frame " + std::to_string(k), ring, 0, 0);
    }
    for (int f = 0; f < frames; ++f)
        entry.Add(AnimPart((uint16_t)f, images[f % looks], -rim, -rim));
    return entry.Bytes();
}

// A fan icon: a card standing up and to the right of its place in the fan, with the tool's
// drawing on its face (the first tool's, for an icon that several share) and a dark tab at its
// right, under the place where the game prints the uses left (16 pixels right of and 32 above
// the fan's point; the card bobs up to 4 pixels about it, the count does not). Standing up, the
// lowest card of a full fan stays above the Cash counter's bar. It jumps and flashes when the
// tool is set off, then rests on its last frame.
std::vector<uint8_t> FanIcon(SPRITEBANK* bank, int id) {
    static const int kLift[8] = {0, -4, -7, -4, 0, -2, 0, 0};
    const int frames = 8, face = SAMPLE_FAN_ICON_SIZE, rim = 2;
    const int width = face + SAMPLE_FAN_TAB_WIDTH + 2 * rim, height = face + 2 * rim;
    std::vector<int> tools = ToolsShowing(id, FAN);
    BANKEDENTRY entry(bank, frames, 0x8001);
    const uint8_t dark = SampleColour(40, 28, 90);
    for (int lit = 0; lit < 2; ++lit) {
        IMAGE8 token =
            NewImage(face, face, lit ? SampleColour(250, 220, 60) : SampleColour(236, 232, 250));
        if (!DrawRoadObjectPictogram(&token, id) && !tools.empty())
            DrawToolDrawing(&token, tools[0], (face - 24) / 2, (face - 24) / 2, 24);
        IMAGE8 card = NewImage(width, height, dark);
        DrawImage(&card, token, rim, rim, false);
        FillRect(&card, rim + face, rim, 1, face, SampleColour(110, 90, 170));
        entry.Image("fan " + std::to_string(id) + (lit ? " lit" : ""), card, SAMPLE_FAN_CARD_X,
                    SAMPLE_FAN_CARD_Y);
    }
    for (int f = 0; f < frames; ++f)
        entry.Add(AnimPart((uint16_t)f, (uint16_t)(f < frames - 1 && f % 2 ? 1 : 0), 0,
                           (int16_t)kLift[f]));
    return entry.Bytes();
}

// The shows some status tools play besides their use: the mirror's use and its turning aside
// by the linked opponent's character, the cloak's peek at each player it tours, the lawyer's two
// steps on the fine square; the transformation that works, takes hold (tool 4), misses (tool
// 36) or moves (tool 26, away and onto), a companion's strike and its leave; the trap house by
// seat and facing, the launcher by seat, its shot; the mark on the first lot of an exchange;
// "" for any other entry.
std::string StatusShowLabel(int id) {
    enum {
        MIRROR_USE = 229,
        MIRROR_TURN = 236,
        TRAP_HOUSE = 243, // + 4 x seat + facing
        LAUNCHER = 259,   // + seat
    };
    if (id >= MIRROR_USE && id < MIRROR_USE + CHARACTER_COUNT)
        return std::string("Mirror\nlinked to ") + g_Characters[id - MIRROR_USE].name;
    if (id >= MIRROR_TURN && id < MIRROR_TURN + CHARACTER_COUNT)
        return std::string("Mirror: on to\n") + g_Characters[id - MIRROR_TURN].name + " >>";
    if (id >= TRAP_HOUSE && id < LAUNCHER)
        return std::string(kSampleTools[40].name) + "\nof player " +
               std::to_string((id - TRAP_HOUSE) / 4 + 1);
    if (id >= LAUNCHER && id < LAUNCHER + SEAT_COUNT)
        return std::string(kSampleTools[41].name) + "\nof player " +
               std::to_string(id - LAUNCHER + 1);
    switch (id) {
    case 35: return std::string(kSampleTools[4].name) + "\ntakes hold";
    case 80: return "Transformation\nmoves here";
    case 81: return "Transformation\nlifted";
    case 88: return std::string(kSampleTools[36].name) + "\nmisses";
    case 263: return std::string(kSampleTools[41].name) + "\nfires!";
    case 266: return "Lot to\nexchange";
    case 58: return "Cloak\npeeks at you";
    case 89: return "Transformation\nworks!";
    case 91: return "Companion\nstrikes!";
    case 181: return "Companion\ntakes its leave";
    case 283: return "Lawyer\nobjects!";
    case 284: return "Lawyer\nfine torn up";
    default: return "";
    }
}

// Rays round the middle of a figure, `length` long, with the figure's middle at (40, 20) of
// its square.
IMAGE8 Rays(int length, uint8_t colour, int* hotX, int* hotY) {
    const int size = 2 * (12 + length) + 4;
    IMAGE8 image = NewImage(size, size, COLOUR_KEY);
    for (int k = 0; k < 8; ++k) {
        double a = k * 3.14159265 / 4, c = std::cos(a), s = std::sin(a) * 0.7;
        DrawLine(&image, size / 2 + (int)(12 * c), size / 2 + (int)(12 * s),
                 size / 2 + (int)((12 + length) * c), size / 2 + (int)((12 + length) * s), 3,
                 colour);
    }
    *hotX = 40 - size / 2, *hotY = 20 - size / 2;
    return image;
}

// A use animation: rays growing round the figure on the square under a plate with the tool's
// name, or "Tool in use" for an entry several tools use; the effect applies at the marker, two
// thirds in.
std::vector<uint8_t> UseAnimation(SPRITEBANK* bank, int id, bool hit) {
    const int frames = 24, stages = 8;
    std::vector<int> tools = ToolsShowing(id, USE);
    std::string label = !StatusShowLabel(id).empty() ? StatusShowLabel(id)
                        : tools.size() == 1          ? kSampleTools[tools[0]].name
                                                     : "Tool in use";
    // Wide and tall enough for its lines.
    int w = 100, h = 4;
    for (size_t at = 0; at <= label.size();) {
        size_t end = std::min(label.find('\n', at), label.size());
        w = std::max(w, TextWidth(label.substr(at, end - at)) + 8);
        h += 16;
        at = end + 1;
    }
    BANKEDENTRY entry(bank, frames, 1);
    IMAGE8 plate = NewImage(w, h, SampleColour(40, 40, 90));
    FrameRect(&plate, 0, 0, w, h, SampleColour(250, 200, 40));
    DrawTextCentred(&plate, 0, 2, w, h - 4, label, COLOUR_WHITE);
    // Above the head of a figure standing on the square.
    uint16_t plateImage = entry.Image("use plate " + std::to_string(id), plate, 40 - w / 2, -60);
    uint16_t rays[stages];
    for (int k = 0; k < stages; ++k) {
        int hotX, hotY;
        IMAGE8 image = Rays(6 + 4 * k, k % 2 ? (uint8_t)COLOUR_WHITE : SampleColour(250, 200, 40),
                            &hotX, &hotY);
        rays[k] = entry.Image("use rays " + std::to_string(k), image, hotX, hotY);
    }
    for (int f = 0; f < frames; ++f) {
        entry.Add(AnimPart((uint16_t)f, rays[f % stages], 0, 0));
        entry.Add(AnimPart((uint16_t)f, plateImage, 0, 0));
    }
    if (hit) entry.Add(AnimMarker(frames * 2 / 3, MARKER_HIT));
    return entry.Bytes();
}
} // namespace

bool IsToolShowAnimation(int id) {
    return id == SAMPLE_TOOL_CARD || IsToolScene(id) || !ToolsShowing(id, FAN).empty() ||
           !ToolsShowing(id, USE).empty() || !StatusShowLabel(id).empty();
}

std::vector<uint8_t> ToolShowAnimation(SPRITEBANK* bank, int id, bool hit) {
    if (id == SAMPLE_TOOL_CARD) return CardFrame(bank);
    if (IsToolScene(id)) return ToolScene(bank, id, hit);
    // Entry 0 is tool 0's fan icon, never shown (the tool acts once), and tool 1's use.
    if (!ToolsShowing(id, USE).empty() || !StatusShowLabel(id).empty())
        return UseAnimation(bank, id, hit);
    return FanIcon(bank, id);
}
