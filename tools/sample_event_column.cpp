// The event column's sample pictures. An indicator stands at (x, y) of its column: its icon at
// (x + 12, y + 17), its days digit at x (a good event, left of the icon) or at x + 34 (a bad one,
// over the icon's top right, so the kind's number goes top left). The looks are rings around the
// icon; the caps are claws that hover above their stack and reach down to take an indicator.
#include "tools/sample_event_column.h"

#include <string>

#include "tools/anim_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_markers.h"
#include "tools/sample_palette.h"
#include "tools/sprite_bank.h"

namespace {
struct LASTINGKIND {
    int kind;
    const char* name;
    bool denied; // the name is what the event takes away: struck through
};

// In the order of their icons.
const LASTINGKIND kLastingKinds[SAMPLE_EVENT_ICON_COUNT] = {
    {1, "Again", false},  {2, "Rich", false},   {5, "Lucky", false},  {6, "Free", false},
    {7, "Safe", false},   {14, "Tools", true},  {15, "Turns", true},  {16, "Rent", true},
    {17, "Buy", true},    {18, "Build", true},  {19, "Shop", true},   {20, "Games", true},
    {21, "Stuck", false}, {22, "Small", false}, {23, "Gloom", false}, {24, "Pay x2", false},
};

// The icon's place inside the indicator, and the ring drawn around it.
enum : int {
    ICON_X = 12,
    ICON_Y = 17,
    RING_X = ICON_X - 2,
    RING_Y = ICON_Y - 2,
    // A bad badge's digit is drawn from x 34 of the badge, 22 into the icon.
    BAD_ARROW_MIDDLE = 10,
};

IMAGE8 Ring(int width, int height, uint8_t colour, int thick) {
    IMAGE8 ring = NewImage(width, height, COLOUR_KEY);
    FrameRect(&ring, 0, 0, width, height, colour, thick);
    return ring;
}

// The indicator coming in: a ring closing in on the icon, which shows at the marker.
std::vector<uint8_t> Appear(SPRITEBANK* bank) {
    const int frames = 10;
    BANKEDENTRY entry(bank, frames, 1);
    for (int f = 0; f < frames; ++f) {
        int inset = (frames - 1 - f) * 2;
        int w = SAMPLE_EVENT_ICON_WIDTH + 4 + 2 * inset,
            h = SAMPLE_EVENT_ICON_HEIGHT + 4 + 2 * inset;
        uint8_t colour = f % 2 ? SampleColour(255, 250, 200) : SampleColour(250, 210, 40);
        uint16_t image =
            entry.Image("indicator appear " + std::to_string(f), Ring(w, h, colour, 2), 0, 0);
        entry.Add(
            AnimPart((uint16_t)f, image, (int16_t)(RING_X - inset), (int16_t)(RING_Y - inset)));
    }
    entry.Add(AnimMarker(frames / 2, MARKER_HIT));
    return entry.Bytes();
}

// The plain look: a thin ring for a moment.
std::vector<uint8_t> Normal(SPRITEBANK* bank) {
    const int frames = 4;
    BANKEDENTRY entry(bank, frames, 1);
    uint16_t image = entry.Image(
        "indicator normal",
        Ring(SAMPLE_EVENT_ICON_WIDTH + 4, SAMPLE_EVENT_ICON_HEIGHT + 4, COLOUR_WHITE, 1), 0, 0);
    for (int f = 0; f < frames; ++f)
        entry.Add(AnimPart((uint16_t)f, image, RING_X, RING_Y));
    return entry.Bytes();
}

// Drawing attention: a thick ring flashing red and yellow while the icon blinks twice, so that
// it ends as it began.
std::vector<uint8_t> Alert(SPRITEBANK* bank) {
    const int frames = 12;
    BANKEDENTRY entry(bank, frames, 1);
    for (int f = 0; f < frames; ++f) {
        bool red = f % 2 == 0;
        uint16_t image =
            entry.Image(red ? "indicator alert red" : "indicator alert yellow",
                        Ring(SAMPLE_EVENT_ICON_WIDTH + 8, SAMPLE_EVENT_ICON_HEIGHT + 8,
                             red ? SampleColour(230, 30, 20) : SampleColour(250, 230, 40), 3),
                        0, 0);
        entry.Add(AnimPart((uint16_t)f, image, RING_X - 2, RING_Y - 2));
    }
    for (int f = 2; f <= 8; f += 2)
        entry.Add(AnimMarker((uint16_t)f, MARKER_HIT));
    return entry.Bytes();
}

enum : int { CLAW_WIDTH = 24, CLAW_HEAD = 18 };

// A claw hanging on a cable `reach` pixels below its resting place, open or closed.
IMAGE8 Claw(int reach, bool closed) {
    IMAGE8 claw = NewImage(CLAW_WIDTH, CLAW_HEAD + reach, COLOUR_KEY);
    uint8_t steel = SampleColour(150, 160, 180), dark = SampleColour(50, 50, 70);
    FillRect(&claw, 10, 0, 4, reach + 6, dark);
    FillRect(&claw, 2, reach + 5, 20, 4, steel);
    FrameRect(&claw, 2, reach + 5, 20, 4, dark);
    int spread = closed ? 5 : 0;
    DrawLine(&claw, 4, reach + 9, 2 + spread, reach + 16, 2, dark);
    DrawLine(&claw, 19, reach + 9, 21 - spread, reach + 16, 2, dark);
    FillRect(&claw, 2 + spread, reach + 15, 3, 2, steel);
    FillRect(&claw, 19 - spread, reach + 15, 3, 2, steel);
    return claw;
}

// Where a claw is drawn from its cap's place: over the middle of its side's icons (the left
// cap stands at x 26 over indicators at x 5, the right one at x 566 over indicators at x 587).
int ClawX(bool right) {
    int column = right ? 587 - 566 : 5 - 26;
    return column + ICON_X + SAMPLE_EVENT_ICON_WIDTH / 2 - CLAW_WIDTH / 2;
}

// A cap hovering: the claw opening and closing a little.
std::vector<uint8_t> Cap(SPRITEBANK* bank, bool right) {
    const int frames = 8;
    BANKEDENTRY entry(bank, frames, 0);
    for (int f = 0; f < frames; ++f) {
        bool closed = f >= frames / 2;
        uint16_t image =
            entry.Image(closed ? "claw closed 0" : "claw open 0", Claw(0, closed), 0, 0);
        entry.Add(AnimPart((uint16_t)f, image, (int16_t)ClawX(right), 0));
    }
    return entry.Bytes();
}

// A take: the claw reaches down over the indicator, closes on it (the marker) and comes back up.
std::vector<uint8_t> Take(SPRITEBANK* bank, bool right) {
    static const int kReach[] = {3, 6, 9, 12, 15, 18, 18, 18, 14, 10, 6, 2};
    const int frames = sizeof kReach / sizeof *kReach;
    BANKEDENTRY entry(bank, frames, 0x8001);
    for (int f = 0; f < frames; ++f) {
        bool closed = f >= 6;
        std::string key =
            std::string(closed ? "claw closed " : "claw open ") + std::to_string(kReach[f]);
        uint16_t image = entry.Image(key, Claw(kReach[f], closed), 0, 0);
        entry.Add(AnimPart((uint16_t)f, image, (int16_t)ClawX(right), 0));
    }
    entry.Add(AnimMarker(7, MARKER_HIT));
    return entry.Bytes();
}
} // namespace

int EventIconKind(int id) {
    int k = id - SAMPLE_EVENT_ICON;
    return k >= 0 && k < SAMPLE_EVENT_ICON_COUNT ? kLastingKinds[k].kind : -1;
}

IMAGE8 EventIcon(int id) {
    const LASTINGKIND& kind = kLastingKinds[id - SAMPLE_EVENT_ICON];
    const int w = SAMPLE_EVENT_ICON_WIDTH, h = SAMPLE_EVENT_ICON_HEIGHT;
    bool good = kind.kind < 14;
    IMAGE8 icon = NewImage(w, h, good ? SampleColour(60, 150, 70) : SampleColour(180, 40, 40));
    FrameRect(&icon, 0, 0, w, h, good ? SampleColour(20, 70, 30) : SampleColour(80, 10, 10));
    // An arrow up over a good event's name, down over a bad one's: what it does to the player.
    // A bad badge's days-left digit stands over the icon's right half, so its arrow keeps left.
    const uint8_t arrow = SampleColour(255, 240, 140);
    const int middle = good ? w / 2 : BAD_ARROW_MIDDLE;
    for (int row = 0; row < 8; ++row) {
        const int half = good ? row : 7 - row;
        FillRect(&icon, middle - half - 1, 3 + row, 2 * half + 2, 1, arrow);
    }
    DrawFitted(&icon, 1, 13, w - 2, kind.name, COLOUR_WHITE, COLOUR_BLACK);
    if (kind.denied) FillRect(&icon, 3, 22, w - 6, 1, SampleColour(255, 230, 40));
    return icon;
}

bool IsEventColumnAnimation(int id) {
    return id >= SAMPLE_INDICATOR_APPEAR && id <= SAMPLE_RIGHT_TAKE;
}

std::vector<uint8_t> EventColumnAnimation(SPRITEBANK* bank, int id) {
    switch (id) {
    case SAMPLE_INDICATOR_APPEAR: return Appear(bank);
    case SAMPLE_INDICATOR_NORMAL: return Normal(bank);
    case SAMPLE_INDICATOR_ALERT: return Alert(bank);
    case SAMPLE_LEFT_CAP: return Cap(bank, false);
    case SAMPLE_RIGHT_CAP: return Cap(bank, true);
    case SAMPLE_LEFT_TAKE: return Take(bank, false);
    default: return Take(bank, true);
    }
}
