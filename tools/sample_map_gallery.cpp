// The building gallery, map 99: a spine road down the middle of a square board, roads across it
// every third row, and on every other square above each road a lot with one building code, in
// code order, followed by the cell animations; site 3 caps the spine's north end and site 1,
// entered from its south end, holds the gate.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sample_map_elements.h"
#include "tools/sample_map_sources.h"

namespace {
const int kSize = 72;
const int kSpine = 35;
// Region 0 from (0, 35) to (71, 36): sums 35..107, differences -35..35, of which the view
// shows whole squares with sums 37..104 and differences -33..32.
const int kRegion[4] = {0, 35, 71, 36};
const int kFirstRow = 9, kLastRow = 60, kRowStep = 3;

bool Shown(int x, int y) {
    int s = x + y, d = x - y;
    return s >= 37 && s <= 104 && d >= -33 && d <= 32;
}

struct BOARD {
    std::vector<std::string> rows = std::vector<std::string>(kSize, std::string(kSize, '~'));
    std::string lines;
    void Set(int x, int y, char c) { rows[y][x] = c; }
    void Line(const std::string& line) { lines += line + "\n"; }
};

void Ground(BOARD* b) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (Shown(x, y)) b->Set(x, y, '.');
}

// The cell animations shown after the buildings, as their legend characters.
const char kAnimationExhibits[] = {'B', 'A', 'V', '%', '!'};

void Exhibit(BOARD* b, int x, int y, int index) {
    if (index < BUILDING_COUNT) {
        b->Set(x, y, (char)('1' + index % 6));
        b->Line("building " + std::to_string(x) + " " + std::to_string(y) + " " +
                std::to_string(index));
    } else {
        b->Set(x, y, kAnimationExhibits[index - BUILDING_COUNT]);
    }
}

// A road across the spine, and the lots above it; returns the next exhibit's index.
int ExhibitRow(BOARD* b, int y, int index, int total) {
    for (int x = 1; x < kSize - 1; ++x) {
        if (!Shown(x - 1, y) || !Shown(x + 1, y) || !Shown(x, y - 1)) continue;
        b->Set(x, y, '#');
        if (x % 2 == 0 && index < total) Exhibit(b, x, y - 1, index++);
    }
    return index;
}

// Site 3 north of the spine; site 1 south of it, its inner ring apart from the spine's end.
void Sites(BOARD* b) {
    for (int y = 2; y <= 6; ++y)
        for (int x = 33; x <= 37; ++x)
            if (Shown(x, y)) b->Set(x, y, 'o');
    for (int y = 62; y <= 67; ++y)
        for (int x = 33; x <= 38; ++x)
            if (Shown(x, y)) b->Set(x, y, '*');
    for (int x = 34; x <= 36; ++x) {
        b->Set(x, 64, '#');
        b->Set(x, 66, '#');
    }
    b->Set(34, 65, '#');
    b->Set(36, 65, '#');
    b->Set(35, 64, '+');
    b->Set(35, 65, 'O');
    b->Set(33, 62, 'G');
}

void Header(BOARD* b) {
    b->Line("name Building Gallery");
    b->Line("elements 0");
    b->Line("size " + std::to_string(kSize) + " " + std::to_string(kSize) + " 1");
    b->Line("origin 24 22");
    b->Line("start 0 33 33 right");
    b->Line("start 1 37 33 left");
    b->Line("start 2 33 36 right");
    b->Line("start 3 37 36 left");
    b->Line("site3 35 4 down");
    b->Line("site1 34 64 36 66");
    b->Line("region 0 " + std::to_string(kRegion[0]) + " " + std::to_string(kRegion[1]) + " " +
            std::to_string(kRegion[2]) + " " + std::to_string(kRegion[3]));
    b->Line("region 1 33 62 38 67");
    b->Line("region 3 33 2 37 6");
    b->Line("items 2");
}
} // namespace

std::string SampleGalleryMapText() {
    BOARD b;
    Header(&b);
    Ground(&b);
    Sites(&b);
    for (int y = 3; y <= 62; ++y)
        b.Set(kSpine, y, '#');
    // Rows until every exhibit has its lot.
    const int total = BUILDING_COUNT + (int)sizeof kAnimationExhibits;
    int index = 0;
    for (int y = kFirstRow; y <= kLastRow && index < total; y += kRowStep)
        index = ExhibitRow(&b, y, index, total);
    std::string text = b.lines + "layer 0\n";
    for (const std::string& row : b.rows)
        text += row + "\n";
    return text;
}
