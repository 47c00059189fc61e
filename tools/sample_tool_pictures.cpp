// The tools' cards and icons. Each tool has a small drawing made of a few strokes on a 16 x 16
// grid, drawn four times as large on its card and twice as large on its icons; the card's
// colour is the tool's category (attacks red, guards blue, the rest green).
#include "tools/sample_tool_pictures.h"

#include <string>

#include "players/tool_tables.h"
#include "tools/sample_canvas.h"
#include "tools/sample_palette.h"
#include "tools/sample_tool_table.h"

namespace sample_tool_pictures {
// R rectangle (x, y, w, h), F its frame, D disc (cx, cy, r), E ellipse (cx, cy, rx, ry),
// L line (x0, y0, x1, y1). Inks: k black, w white, r red, g green, b blue, y yellow, o orange,
// n brown, p purple, s grey, c cyan, '.' the picture's ground (to cut shapes).
struct STROKE {
    char shape;
    int8_t a, b, c, d;
    char ink;
};

enum : int { MAX_STROKES = 8 };

// clang-format off
const STROKE kDrawings[TOOL_KIND_COUNT][MAX_STROKES] = {
    {{'R', 3, 7, 10, 8, 'n'}, {'L', 2, 7, 8, 2, 'r'}, {'L', 8, 2, 14, 7, 'r'}, {'L', 6, 8, 9, 11, 'k'}, {'L', 9, 11, 7, 14, 'k'}},
    {{'D', 8, 4, 3, 0, 'o'}, {'R', 5, 7, 6, 6, 'b'}, {'L', 6, 13, 5, 15, 'k'}, {'L', 10, 13, 11, 15, 'k'}},
    {{'R', 7, 6, 2, 10, 'n'}, {'R', 2, 1, 12, 6, 'w'}, {'F', 2, 1, 12, 6, 'r'}, {'L', 4, 2, 12, 6, 'r'}, {'L', 12, 2, 4, 6, 'r'}},
    {{'L', 1, 12, 5, 4, 'n'}, {'L', 5, 4, 9, 12, 'n'}, {'L', 9, 12, 13, 4, 'n'}, {'D', 1, 12, 1, 0, 'k'}, {'D', 13, 4, 1, 0, 'k'}},
    {{'E', 8, 10, 6, 4, 'g'}, {'D', 5, 6, 2, 0, 'g'}, {'D', 11, 6, 2, 0, 'g'}, {'D', 5, 6, 1, 0, 'k'}, {'D', 11, 6, 1, 0, 'k'}, {'L', 6, 11, 10, 11, 'k'}},
    {{'L', 2, 13, 12, 4, 's'}, {'D', 13, 3, 2, 0, 'c'}, {'D', 3, 12, 1, 0, 'k'}},
    {{'R', 2, 4, 2, 11, 's'}, {'R', 12, 4, 2, 11, 's'}, {'R', 2, 2, 12, 2, 'r'}, {'L', 6, 9, 10, 9, 'k'}, {'L', 10, 9, 8, 7, 'k'}, {'L', 10, 9, 8, 11, 'k'}},
    {{'E', 8, 8, 5, 7, 's'}, {'E', 8, 8, 4, 6, 'c'}, {'L', 6, 5, 8, 3, 'w'}},
    {{'E', 8, 10, 5, 3, 'n'}, {'D', 12, 6, 3, 0, 'n'}, {'D', 13, 5, 1, 0, 'k'}, {'L', 3, 9, 1, 6, 'n'}, {'L', 5, 12, 5, 15, 'n'}, {'L', 11, 12, 11, 15, 'n'}},
    {{'L', 3, 5, 13, 5, 'g'}, {'L', 13, 5, 10, 2, 'g'}, {'L', 13, 5, 10, 8, 'g'}, {'L', 13, 11, 3, 11, 'r'}, {'L', 3, 11, 6, 8, 'r'}, {'L', 3, 11, 6, 14, 'r'}},
    {{'E', 8, 10, 6, 6, 'p'}, {'D', 8, 4, 3, 0, 'p'}, {'D', 8, 4, 2, 0, 'k'}},
    {{'D', 8, 6, 5, 0, 'w'}, {'R', 3, 6, 11, 8, 'w'}, {'D', 6, 6, 1, 0, 'k'}, {'D', 10, 6, 1, 0, 'k'}, {'L', 3, 14, 13, 14, 's'}},
    {{'D', 8, 8, 7, 0, 'y'}, {'D', 8, 8, 5, 0, 'r'}, {'L', 8, 1, 8, 15, 'k'}, {'L', 1, 8, 15, 8, 'k'}, {'D', 8, 8, 1, 0, 'k'}},
    {{'D', 8, 8, 7, 0, 'c'}, {'D', 8, 8, 5, 0, 'b'}, {'D', 8, 8, 3, 0, 'c'}, {'D', 8, 8, 1, 0, 'w'}},
    {{'D', 5, 4, 2, 0, 'o'}, {'R', 3, 7, 5, 7, 'b'}, {'D', 11, 4, 2, 0, 's'}, {'R', 9, 7, 5, 7, 's'}},
    {{'D', 6, 8, 5, 0, 'y'}, {'D', 6, 8, 3, 0, 'o'}, {'L', 10, 8, 15, 8, 'k'}, {'L', 15, 8, 13, 6, 'k'}, {'L', 15, 8, 13, 10, 'k'}},
    {{'D', 8, 8, 7, 0, 'k'}, {'D', 8, 8, 6, 0, 'w'}, {'L', 8, 8, 8, 3, 'k'}, {'L', 8, 8, 12, 8, 'k'}},
    {{'E', 8, 9, 5, 4, 'w'}, {'L', 4, 6, 2, 2, 's'}, {'L', 12, 6, 14, 2, 's'}, {'D', 6, 9, 1, 0, 'k'}, {'D', 10, 9, 1, 0, 'k'}},
    {{'R', 1, 5, 14, 7, 'y'}, {'F', 1, 5, 14, 7, 'o'}, {'L', 4, 8, 12, 8, 'k'}},
    {{'R', 3, 2, 10, 7, 'b'}, {'E', 8, 9, 5, 6, 'b'}, {'L', 8, 3, 8, 13, 'y'}, {'L', 4, 6, 12, 6, 'y'}},
    {{'D', 8, 8, 7, 0, 'r'}, {'D', 8, 8, 5, 0, 'w'}, {'L', 4, 12, 12, 4, 'r'}},
    {{'R', 1, 8, 5, 6, 'n'}, {'R', 10, 8, 5, 6, 'n'}, {'L', 3, 4, 13, 4, 'g'}, {'L', 13, 4, 11, 2, 'g'}, {'L', 13, 4, 11, 6, 'g'}},
    {{'E', 8, 8, 7, 5, 'p'}, {'R', 0, 8, 16, 6, '.'}, {'L', 8, 7, 8, 14, 'k'}, {'L', 8, 14, 6, 14, 'k'}},
    {{'D', 8, 4, 3, 0, 'o'}, {'R', 4, 7, 8, 8, 'k'}, {'R', 6, 3, 4, 1, 'k'}},
    {{'D', 3, 6, 2, 0, 'o'}, {'R', 2, 8, 3, 5, 'b'}, {'D', 8, 6, 2, 0, 'o'}, {'R', 7, 8, 3, 5, 'b'}, {'D', 13, 6, 2, 0, 'o'}, {'R', 12, 8, 3, 5, 'b'}},
    {{'D', 8, 8, 6, 0, 'y'}, {'D', 8, 8, 4, 0, 'o'}, {'L', 3, 13, 13, 3, 'r'}},
    {{'E', 8, 10, 7, 5, 's'}, {'E', 6, 8, 3, 2, 'w'}, {'L', 9, 12, 12, 9, 'k'}},
    {{'L', 4, 2, 4, 15, 'n'}, {'R', 5, 2, 8, 6, 'w'}, {'F', 5, 2, 8, 6, 'k'}},
    {{'D', 6, 6, 3, 0, 'g'}, {'D', 10, 6, 3, 0, 'g'}, {'D', 6, 10, 3, 0, 'g'}, {'D', 10, 10, 3, 0, 'g'}, {'L', 8, 8, 12, 15, 'g'}},
    {{'L', 8, 2, 8, 14, 'c'}, {'L', 2, 8, 14, 8, 'c'}, {'L', 4, 4, 12, 12, 'c'}, {'L', 12, 4, 4, 12, 'c'}},
    {{'L', 2, 4, 14, 12, 'g'}, {'L', 14, 12, 11, 12, 'g'}, {'L', 14, 4, 2, 12, 'r'}, {'L', 2, 12, 5, 12, 'r'}},
    {{'R', 2, 6, 12, 8, 'n'}, {'F', 6, 4, 4, 3, 'k'}, {'L', 2, 9, 14, 9, 'k'}},
    {{'D', 5, 4, 2, 0, 'o'}, {'R', 3, 7, 5, 7, 'b'}, {'D', 11, 4, 2, 0, 'o'}, {'R', 9, 7, 5, 7, 'b'}},
    {{'D', 4, 10, 3, 0, 'y'}, {'D', 12, 10, 3, 0, 'y'}, {'L', 4, 4, 12, 4, 'g'}, {'L', 12, 4, 10, 2, 'g'}, {'L', 4, 4, 6, 6, 'g'}},
    {{'E', 8, 6, 7, 4, 'b'}, {'R', 0, 6, 16, 5, '.'}, {'L', 8, 5, 8, 10, 'k'}, {'D', 8, 12, 3, 0, 'y'}},
    {{'E', 8, 11, 5, 4, 'k'}, {'D', 8, 5, 3, 0, 'k'}, {'L', 6, 3, 5, 1, 'k'}, {'L', 10, 3, 11, 1, 'k'}, {'D', 7, 5, 1, 0, 'y'}, {'D', 9, 5, 1, 0, 'y'}},
    {{'L', 3, 13, 11, 5, 'n'}, {'L', 12, 1, 12, 7, 'y'}, {'L', 9, 4, 15, 4, 'y'}, {'D', 12, 4, 1, 0, 'w'}},
    {{'E', 8, 12, 7, 3, 'p'}, {'E', 8, 12, 5, 2, 'c'}, {'L', 8, 2, 8, 8, 'b'}, {'L', 8, 8, 6, 6, 'b'}, {'L', 8, 8, 10, 6, 'b'}},
    {{'D', 12, 4, 3, 0, 'y'}, {'L', 6, 15, 6, 6, 'n'}, {'E', 6, 5, 4, 2, 'g'}},
    {{'R', 1, 6, 8, 4, 's'}, {'R', 3, 10, 2, 4, 's'}, {'L', 9, 8, 15, 8, 'r'}, {'L', 11, 5, 15, 2, 'y'}, {'L', 11, 11, 15, 14, 'y'}},
    {{'R', 3, 7, 10, 8, 'n'}, {'L', 2, 7, 8, 2, 'r'}, {'L', 8, 2, 14, 7, 'r'}, {'L', 5, 8, 5, 15, 'k'}, {'L', 8, 8, 8, 15, 'k'}, {'L', 11, 8, 11, 15, 'k'}},
    {{'L', 2, 14, 14, 14, 'n'}, {'L', 4, 14, 12, 5, 'n'}, {'D', 12, 4, 2, 0, 's'}},
    {{'L', 8, 2, 8, 14, 'p'}, {'L', 2, 8, 14, 8, 'p'}, {'L', 4, 4, 12, 12, 'p'}, {'L', 12, 4, 4, 12, 'p'}, {'D', 8, 8, 2, 0, 'y'}},
    {{'D', 9, 9, 2, 0, 'o'}, {'R', 8, 11, 3, 4, 'b'}, {'L', 3, 2, 3, 8, 'r'}, {'L', 3, 8, 1, 6, 'r'}, {'L', 3, 8, 5, 6, 'r'}},
};
// clang-format on

uint8_t Ink(char ink, uint8_t ground) {
    switch (ink) {
    case 'k': return COLOUR_BLACK;
    case 'w': return COLOUR_WHITE;
    case 'r': return SampleColour(210, 40, 30);
    case 'g': return SampleColour(40, 160, 50);
    case 'b': return SampleColour(40, 80, 200);
    case 'y': return SampleColour(250, 220, 40);
    case 'o': return SampleColour(240, 150, 40);
    case 'n': return SampleColour(130, 80, 40);
    case 'p': return SampleColour(140, 60, 170);
    case 's': return SampleColour(150, 150, 160);
    case 'c': return SampleColour(80, 200, 230);
    default: return ground;
    }
}

// The tool's drawing, 16 x `scale` pixels square, with its top-left at (x, y).
void DrawTool(IMAGE8* image, int tool, int x, int y, int scale, uint8_t ground) {
    for (const STROKE& s : kDrawings[tool]) {
        if (!s.shape) break;
        uint8_t ink = Ink(s.ink, ground);
        int a = x + s.a * scale, b = y + s.b * scale;
        switch (s.shape) {
        case 'R': FillRect(image, a, b, s.c * scale, s.d * scale, ink); break;
        case 'F': FrameRect(image, a, b, s.c * scale, s.d * scale, ink, scale / 2 + 1); break;
        case 'D': FillDisc(image, a, b, s.c * scale, ink); break;
        case 'E': FillEllipse(image, a, b, s.c * scale, s.d * scale, ink); break;
        default: DrawLine(image, a, b, x + s.c * scale, y + s.d * scale, scale, ink); break;
        }
    }
}

// The ground of a tool's pictures by its category, and the darker colour of the card's band.
uint8_t Ground(int tool, bool dark) {
    static const int kRgb[4][2][3] = {{{215, 215, 215}, {90, 90, 90}},
                                      {{250, 200, 190}, {160, 40, 30}},
                                      {{200, 220, 250}, {40, 60, 160}},
                                      {{210, 240, 200}, {40, 120, 50}}};
    const int* c = kRgb[g_ToolCategory[tool]][dark];
    return SampleColour(c[0], c[1], c[2]);
}

// A card: a band with the tool's number, its drawing, its name, and how long it lasts.
IMAGE8 Card(int tool) {
    const int size = SAMPLE_TOOL_CARD_WIDTH, height = SAMPLE_TOOL_CARD_HEIGHT;
    uint8_t ground = Ground(tool, false);
    IMAGE8 card = NewImage(size, height, ground);
    FillRect(&card, 0, 0, size, 24, Ground(tool, true));
    FrameRect(&card, 0, 0, size, height, SampleColour(90, 50, 20), 3);
    DrawTextCentred(&card, 0, 3, size, 20, "Tool " + std::to_string(tool), COLOUR_WHITE, 1,
                    COLOUR_BLACK);
    DrawTool(&card, tool, (size - 64) / 2, 28, 4, ground);
    DrawTextCentred(&card, 0, 92, size, 20, kSampleTools[tool].name, COLOUR_BLACK);
    uint32_t uses = SampleToolUses(tool);
    std::string lasts = uses == 0    ? "acts once"
                        : uses >= 10 ? "lasting"
                                     : std::to_string(uses) + " uses";
    DrawTextCentred(&card, 0, 112, size, 20, lasts, COLOUR_DARK_GREY);
    return card;
}

// The card that tools 41, 42 and 43 share: each of them named beside its drawing.
IMAGE8 SharedCard() {
    const int size = SAMPLE_TOOL_CARD_WIDTH, height = SAMPLE_TOOL_CARD_HEIGHT,
              first = SAMPLE_TOOL_SHARED_CARD - SAMPLE_TOOL_CARD_PICTURE;
    uint8_t ground = Ground(first, false);
    IMAGE8 card = NewImage(size, height, ground);
    FillRect(&card, 0, 0, size, 24, Ground(first, true));
    FrameRect(&card, 0, 0, size, height, SampleColour(90, 50, 20), 3);
    DrawTextCentred(&card, 0, 3, size, 20, "Tools 41-43", COLOUR_WHITE, 1, COLOUR_BLACK);
    for (int k = 0; k < 3; ++k) {
        int tool = first + k, y = 28 + 36 * k;
        DrawTool(&card, tool, 8, y, 2, ground);
        DrawText(&card, 44, y + 8, std::to_string(tool) + " " + kSampleTools[tool].name,
                 COLOUR_BLACK);
    }
    return card;
}

// An icon: the drawing with the number on a dark tag in the corner; the highlighted icon on a
// bright ground inside an orange rim.
IMAGE8 Icon(int tool, bool lit) {
    const int size = SAMPLE_TOOL_ICON_SIZE;
    uint8_t ground = lit ? SampleColour(255, 240, 140) : Ground(tool, false);
    IMAGE8 icon = NewImage(size, size, ground);
    DrawTool(&icon, tool, 4, 2, 2, ground);
    FrameRect(&icon, 0, 0, size, size, lit ? SampleColour(250, 140, 0) : (uint8_t)COLOUR_DARK_GREY,
              lit ? 3 : 1);
    std::string number = std::to_string(tool);
    int w = TextWidth(number) + 2;
    FillRect(&icon, size - w - 2, size - 17, w, 15, COLOUR_BLACK);
    DrawText(&icon, size - w - 1, size - 18, number, COLOUR_WHITE);
    return icon;
}
} // namespace sample_tool_pictures

bool IsToolPicture(int id) {
    return (id >= SAMPLE_TOOL_CARD_PICTURE && id <= SAMPLE_TOOL_SHARED_CARD) ||
           (id >= SAMPLE_TOOL_ICON && id < SAMPLE_TOOL_ICON + SAMPLE_TOOL_LISTED) ||
           (id >= SAMPLE_TOOL_LIT_ICON && id < SAMPLE_TOOL_LIT_ICON + SAMPLE_TOOL_LISTED);
}

IMAGE8 ToolPicture(int id) {
    using namespace sample_tool_pictures;
    if (id == SAMPLE_TOOL_SHARED_CARD) return SharedCard();
    if (id <= SAMPLE_TOOL_SHARED_CARD) return Card(id - SAMPLE_TOOL_CARD_PICTURE);
    if (id < SAMPLE_TOOL_LIT_ICON) return Icon(id - SAMPLE_TOOL_ICON, false);
    return Icon(id - SAMPLE_TOOL_LIT_ICON, true);
}

void DrawToolDrawing(IMAGE8* image, int tool, int x, int y, int size) {
    using namespace sample_tool_pictures;
    if (tool < 0 || tool >= TOOL_KIND_COUNT || size <= 0) return;
    // Drawn twice as large as its grid, then taken down to the size pixel by pixel; the ground's
    // cut shapes stay clear, so the token's face shows through them.
    IMAGE8 large = NewImage(32, 32, COLOUR_KEY);
    DrawTool(&large, tool, 0, 0, 2, COLOUR_KEY);
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            const uint8_t c = large.pixels[(size_t)(j * 32 / size) * 32 + i * 32 / size];
            if (c != COLOUR_KEY) FillRect(image, x + i, y + j, 1, 1, c);
        }
}
