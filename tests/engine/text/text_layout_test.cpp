// The text-box layout: markup, tabs, new lines, wrapping, the stop rule, and malformed markup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "tests/engine/text/font_fixture.h"

namespace {
struct PLACED {
    int x, y;
    std::string ch;
    int width;
    uint16_t colour;
    int table;
    bool operator==(const PLACED&) const = default;
};

void Record(const TEXTPLACE* p, void* user) {
    static_cast<std::vector<PLACED>*>(user)->push_back(
        {p->x, p->y, std::string(p->text, p->bytes), p->width, p->colour, SelectedFontTable()});
}

std::vector<PLACED> Layout(const std::string& text, int w, int h, uint16_t colour = 0xFF00) {
    std::vector<PLACED> out;
    ExactText exact(text);
    LayoutTextBox(exact.c_str(), w, h, colour, Record, &out);
    return out;
}

std::string Columns(const std::vector<PLACED>& placed) {
    std::string s;
    for (const PLACED& p : placed)
        s += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    return s;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(InstallTestFonts()); }
    void TearDown() override { FreeFonts(); }
};
} // namespace

// Where each character lands (column,line-y), for a table of texts in boxes of 200 x 64.
TEST_F(TextLayoutTest, PositionsTable) {
    struct CASE {
        const char* text;
        int w, h;
        const char* expected;
    } cases[] = {
        {"AB", 200, 64, "0,0 7,0 "},
        {"A\\NB", 200, 64, "0,0 0,16 "},
        {"A\nB", 200, 64, "0,0 0,16 "},
        {"AB\rC", 200, 64, "0,0 7,0 0,0 "},
        {"AB\bC", 200, 64, "0,0 7,0 7,0 "}, // 15 - 8
        {"\bA", 200, 64, "0,0 "},           // no backspace at column 0
        {"A\tB", 200, 64, "0,0 40,0 "},
        {"\t\t\t\tA\tB", 200, 64, "160,0 167,0 "}, // the tab to 200 > 184 is not taken
        {"\xB0\xA1"
         "A",
         200, 64, "0,0 16,0 "},
        // Wrapping: the glyph at 184 ends at 192 > 184, still on its line; the next wraps.
        {"BBBBBBBBBBBBBBBBBBBBBBBBB", 200, 64,
         "0,0 8,0 16,0 24,0 32,0 40,0 48,0 56,0 64,0 72,0 80,0 88,0 96,0 104,0 112,0 120,0 "
         "128,0 136,0 144,0 152,0 160,0 168,0 176,0 184,0 0,16 "},
        // A double-byte character that ends beyond the edge stays on its line.
        {"BBBB\xB0\xA1"
         "B",
         56, 64, "0,0 8,0 16,0 24,0 32,0 0,16 "},
        // A line feed on the last line that fits only returns to column 0.
        {"A\nB\nC", 40, 16, "0,0 0,16 0,16 "},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(Columns(Layout(c.text, c.w, c.h)), c.expected) << c.text;
}

TEST_F(TextLayoutTest, ColourAndFontCommands) {
    std::vector<PLACED> placed = Layout("A\\C012B\\F1A\\C300B", 200, 64);
    std::vector<PLACED> expected = {
        {0, 0, "A", 7, 0xFF00, 0},
        {7, 0, "B", 8, 0xFF0C, 0},
        {15, 0, "A", 10, 0xFF0C, 1},
        {25, 0, "B", 10, 0xFF2C, 1}, // 300 mod 256 = 44
    };
    EXPECT_EQ(placed, expected);
    // The "\F" change does not leak into the next text.
    EXPECT_EQ(SelectedFontTable(), 0);
    EXPECT_EQ(Layout("A", 200, 64)[0].table, 0);
    // A table that does not exist keeps the current one.
    EXPECT_EQ(Layout("\\F7A", 200, 64)[0].table, 0);
}

TEST_F(TextLayoutTest, FullBoxStopsDrawing) {
    // Box 40 x 16: on line 1 (y = H) the column reaching 24 stops the text.
    std::vector<PLACED> placed = Layout("BBBBBBBBBBBBBBBB", 40, 16);
    EXPECT_EQ(Columns(placed), "0,0 8,0 16,0 24,0 0,16 8,16 16,16 ");
}

// Malformed markup never reads past the NUL (ExactText would let ASan catch it).
TEST_F(TextLayoutTest, MalformedMarkupEndsAtTheText) {
    struct CASE {
        const char* text;
        size_t placed;
        uint16_t lastColour;
    } cases[] = {
        {"A\\", 1, 0xFF00},    // trailing backslash
        {"\\C1", 0, 0xFF00},   // short colour code at the end
        {"\\C1xA", 2, 0xFF00}, // short colour code: skipped, the rest drawn
        {"\\C", 0, 0xFF00},          {"\\F", 0, 0xFF00},
        {"\\FxA", 2, 0xFF00}, // "\F" without a digit: the byte after it is drawn
        {"A\x81", 1, 0xFF00}, // lead byte as the last byte
        {"\\QA", 1, 0xFF00},  // unknown code skipped with its backslash
        {"\\C0A\\C005B", 2, 0xFF05},
    };
    for (const CASE& c : cases) {
        std::vector<PLACED> placed = Layout(c.text, 200, 64);
        EXPECT_EQ(placed.size(), c.placed) << c.text;
        if (!placed.empty()) {
            EXPECT_EQ(placed.back().colour, c.lastColour) << c.text;
        }
    }
}
