// The animation strip: the bounding box of all frames, one cell per frame, labels in a small
// built-in 3 x 5 font.
#include "tools/anim_strip.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/anim_seq.h"
#include "engine/memory.h"
#include "engine/picture.h"

namespace {
// Draws animation frames as an indexed picture for people to look at. RenderAnimStrip plays the
// sequence twice: a first pass over a scratch picture measures the parts of the chosen frames, and
// a second draws each frame into a cell of that common size and copies it into the strip. Labels
// and cell lines go on last, over the copied cells. RenderAnimSheet builds one strip per entry,
// checks the total size and only then stacks them in its own output. Failures return false through
// Fail, which passes on the reason if the caller gave a place for it.
enum : int {
    kPad = 4,
    kLabelHeight = 8,
    kScratch = 2048,
    kOrigin = 1024,
    kSheetScale = 2, // the entry numbers of a sheet, twice the size of the frame labels
    kSheetMaxEntries = 256,
    kMaxSide = 32000,
};

// Rows of 3 bits, top first.
const uint8_t* LabelGlyph(char c) {
    static const uint8_t digits[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    static const uint8_t m[5] = {5, 7, 7, 5, 5}, s[5] = {7, 4, 7, 1, 7}, b[5] = {6, 5, 6, 5, 6},
                         p[5] = {7, 5, 7, 4, 4}, e[5] = {7, 4, 6, 4, 7}, minus[5] = {0, 0, 7, 0, 0};
    if (c >= '0' && c <= '9') return digits[c - '0'];
    switch (c) {
    case 'M': return m;
    case 'S': return s;
    case 'B': return b;
    case 'P': return p;
    case 'E': return e;
    case '-': return minus;
    default: return nullptr;
    }
}

// `scale` pixels a glyph pixel.
void DrawText(IMAGE8* im, int x, int y, const std::string& text, int scale = 1) {
    for (char c : text) {
        if (const uint8_t* g = LabelGlyph(c)) {
            // Walks the enlarged pixels and divides back to glyph pixels: at scale 2, rows 0 and 1
            // both read glyph row 0. Bit 2 is the left column, so a row of 4 lights only the left
            // pixel.
            for (int row = 0; row < 5 * scale; ++row)
                for (int col = 0; col < 3 * scale; ++col)
                    if (g[row / scale] >> (2 - col / scale) & 1) {
                        int px = x + col, py = y + row;
                        // Pixels outside the picture are dropped one by one, so text may run over
                        // an edge.
                        if (px >= 0 && px < im->width && py >= 0 && py < im->height)
                            im->pixels[(size_t)py * im->width + px] = ANIMSTRIP_LABEL;
                    }
        }
        // Three columns and a gap. A character without a glyph, such as the space, still advances,
        // which is what separates the codes in a label.
        x += 4 * scale;
    }
}

// Starts inside out, so the first part measured replaces all four sides. If nothing is measured,
// right stays below left, which the caller tests for.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
};

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}
} // namespace

std::string AnimStripLabel(const ANIMSEQ& seq, int frame) {
    std::string label = std::to_string(frame);
    // The records of one frame lie next to each other, so the walk ends at the first record of
    // another frame or at the end word.
    for (const ANIMFRAME* r = seq.GetFrameRecord(frame);
         r && r->image != ANIM_WORD_END && r->frame == frame; ++r) {
        // Image parts have the code bit clear and add nothing to the label.
        if (!(r->image & ANIM_WORD_CODE)) continue;
        uint16_t code = r->image & ~ANIM_WORD_CODE;
        if (code == ANIM_CODE_SOUND_FWD)
            label += " S" + std::to_string(r->x);
        else if (code == ANIM_CODE_SOUND_BACK)
            label += " B" + std::to_string(r->x);
        else if (code == ANIM_CODE_PAUSE)
            label += " P";
        else
            label += " M" + std::to_string(code);
    }
    // Comes from the frame's position, not from a record: with 10 frames, frame 9 gets it.
    if (frame == (int)seq.GetFrameCount() - 1) label += " E";
    return label;
}

void AnimStripPalette(PLATRGB* palette) {
    // Three bits of red, three of green, two of blue, each stretched to 0..255. Entry 100 is red
    // 3, green 1, blue 0, giving 109, 36, 0.
    for (int i = 0; i < 256; ++i)
        palette[i] = {(uint8_t)((i >> 5) * 255 / 7), (uint8_t)((i >> 2 & 7) * 255 / 7),
                      (uint8_t)((i & 3) * 255 / 3)};
    // Set after the loop, as these two entries replace colours of the cube.
    palette[ANIMSTRIP_BACKGROUND] = {48, 48, 48};
    palette[ANIMSTRIP_LABEL] = {255, 255, 255};
}

bool RenderAnimStrip(RESPACK* anims, RESPACK* bank, int index, IMAGE8* out, std::string* error,
                     int first, int last) {
    ANIMSEQ seq(anims, bank, index, nullptr, 0);
    if (!seq.IsActive() || !seq.GetFrameCount())
        return Fail(error, "animation " + std::to_string(index) + " cannot be loaded");
    const int count = (int)seq.GetFrameCount();
    // A negative or too large last frame means the final one. This comes before the test of first,
    // which relies on the corrected value.
    if (last < 0 || last >= count) last = count - 1;
    if (first < 0 || first > last)
        return Fail(error, "the animation has frames 0 to " + std::to_string(count - 1));
    const int frames = last - first + 1;
    // The box around every part of every frame, the sequence placed at the scratch origin.
    PICTURE* scratch = CreatePicture(kScratch, kScratch, ANIMSTRIP_BACKGROUND);
    if (!scratch) return Fail(error, "no memory");
    seq.SetTarget(scratch);
    // The middle of the scratch picture, leaving room for parts that reach left of or above the
    // sequence's position.
    seq.SetPosition(kOrigin, kOrigin);
    Box box;
    int labelWidth = 0;
    for (int f = first; f <= last; ++f) {
        seq.SetFrame(f);
        seq.BuildFrame(1);
        DRAWPART part;
        seq.FirstDrawPart();
        while (seq.NextDrawPart(&part)) {
            box.left = std::min(box.left, (int)part.dx);
            // Part positions are in scratch coordinates, so the origin is still included in the
            // box and is taken off again when the cells are drawn.
            box.top = std::min(box.top, (int)part.dy);
            box.right = std::max(box.right, part.dx + part.w);
            box.bottom = std::max(box.bottom, part.dy + part.h);
        }
        // Four pixels a character, the advance of DrawText at scale 1.
        labelWidth = std::max(labelWidth, (int)AnimStripLabel(seq, f).size() * 4);
    }
    FreePicture(scratch);
    // Frames without any visible width still get a cell, around a box of one pixel.
    if (box.right <= box.left) box = {kOrigin, kOrigin, kOrigin + 1, kOrigin + 1};
    // A box 40 wide with the label "12 S5 E" (7 characters, 28 pixels) gives a cell 48 wide.
    const int cellW = std::max(box.right - box.left, labelWidth) + 2 * kPad;
    const int cellH = box.bottom - box.top + kLabelHeight + 2 * kPad;
    // The product is taken in 64 bits, so that the test itself cannot overflow; the int product
    // below relies on it.
    if ((int64_t)cellW * frames > kMaxSide || cellH > kMaxSide)
        return Fail(error, "too large a strip");
    out->width = cellW * frames;
    out->height = cellH;
    out->pixels.assign((size_t)out->width * out->height, ANIMSTRIP_BACKGROUND);
    // Each frame drawn into a picture of its cell's size, so that a strip may be wider than a
    // picture can be.
    for (int f = first; f <= last; ++f) {
        PICTURE* cell = CreatePicture(cellW, cellH, ANIMSTRIP_BACKGROUND);
        if (!cell) return Fail(error, "no memory");
        seq.SetTarget(cell);
        // Moves the box's corner to the padding: with box.left 1000 the position is 28, and a part
        // 24 left of it lands at 4.
        seq.SetPosition(kPad + kOrigin - box.left, kLabelHeight + kPad + kOrigin - box.top);
        seq.SetFrame(f);
        seq.BuildFrame(1);
        // The sequence lets go of the cell before it is freed at the end of this pass.
        seq.SetTarget(nullptr);
        if (PICTURE* locked = LockPicture(cell)) {
            for (int y = 0; y < cellH; ++y)
                memcpy(&out->pixels[(size_t)y * out->width + (size_t)(f - first) * cellW],
                       locked->pixels + (size_t)y * locked->width, (size_t)cellW);
            UnlockPicture(cell);
            // The locked picture is a separate allocation from the cell and is released on its
            // own, after the unlock.
            MemFree(locked);
        }
        FreePicture(cell);
    }
    for (int f = 0; f < frames; ++f) {
        // Must follow the copying, which overwrites the full height of every cell, label area
        // included.
        DrawText(out, f * cellW + 2, 1, AnimStripLabel(seq, first + f));
        for (int y = 0; y < out->height; ++y) // a line between cells
            out->pixels[(size_t)y * out->width + f * cellW] = ANIMSTRIP_LABEL;
    }
    return true;
}

bool RenderAnimSheet(RESPACK* anims, RESPACK* bank, int first, int last, IMAGE8* out,
                     std::string* error) {
    // The order matters: once first is known not to be negative and last not to be below it, the
    // difference cannot overflow.
    if (first < 0 || last < first || last - first >= kSheetMaxEntries)
        return Fail(error,
                    "a sheet holds 1 to " + std::to_string((int)kSheetMaxEntries) + " entries");
    std::vector<IMAGE8> rows;
    int rowsWidth = 0, height = 0;
    for (int index = first; index <= last; ++index) {
        IMAGE8 row;
        std::string why;
        if (!RenderAnimStrip(anims, bank, index, &row, &why))
            return Fail(error, "entry " + std::to_string(index) + ": " + why);
        rowsWidth = std::max(rowsWidth, row.width);
        height += row.height + 1; // and a line below it
        // Tested as each row is added, so an oversized sheet stops before the remaining entries
        // are rendered.
        if (height > kMaxSide) return Fail(error, "too large a sheet");
        rows.push_back(std::move(row));
    }
    // The last number has the most digits, so its width serves all rows: "255" takes 3 * 4 * 2 + 8
    // = 32 pixels.
    const int labelWidth = (int)std::to_string(last).size() * 4 * kSheetScale + 2 * kPad;
    if (labelWidth + rowsWidth > kMaxSide) return Fail(error, "too large a sheet");
    out->width = labelWidth + rowsWidth;
    out->height = height;
    out->pixels.assign((size_t)out->width * out->height, ANIMSTRIP_BACKGROUND);
    int y = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const IMAGE8& row = rows[r];
        // Rows narrower than the widest one keep the background colour to their right.
        for (int j = 0; j < row.height; ++j)
            memcpy(&out->pixels[(size_t)(y + j) * out->width + labelWidth],
                   &row.pixels[(size_t)j * row.width], (size_t)row.width);
        DrawText(out, kPad, y + kPad, std::to_string(first + (int)r), kSheetScale);
        y += row.height;
        // The line uses the extra pixel counted for each row in height, so y ends exactly at the
        // sheet's height.
        memset(&out->pixels[(size_t)y * out->width], ANIMSTRIP_LABEL, (size_t)out->width);
        ++y;
    }
    return true;
}
