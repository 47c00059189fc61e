// The checker of how the screens' pictures sit together, each rule looking at the pictures as the
// game puts them side by side: what the character's card leaves in sight of the printer's
// picture, the winner's backdrop column by column and row by row, the tool cards' foot against
// the shop's note, the tools' notes line by line, the two figure labels' rows on the winner's
// panel, the front end's pictures for writing in the builder's tiny letters, and the lit load
// slot's number against its plate.
#include "tools/sample_screen_layout_checker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/anim_entry.h"
#include "engine/screen.h"
#include "game/load_slots_layout.h"
#include "game/result_looks.h"
#include "game/winner_scene.h"
#include "tools/check_readers.h"
#include "tools/sample_pack_checks.h"
#include "tools/sample_palette.h"
#include "tools/sample_records_pictures.h"
#include "tools/sample_shop_panel.h"
#include "tools/sample_tool_table.h"

namespace sample_screen_layout_checker {
typedef std::vector<std::string> FAULTS;

enum : int {
    WELL_EDGE = 2,         // the shop note's well shows its edge this many rows above the note
    CARD_CLEAR_ROWS = 2,   // between a tool card's foot and that edge
    TOOL_TEXT_BANK = 1,    // of "strings.dat": the tools' names and notes
    LONE_WORD_LONGEST = 3, // a word this short alone on a line of a paragraph reads as a slip
    LENGTH_PANEL_ANIMATION = 26, // of "interface.dat": the game length panel unrolling
    TINY_WIDTH = 3,              // the builder's tiny letters, a column apart
    TINY_HEIGHT = 5,
    TINY_PITCH = 4,
    TINY_RUN = 3, // letters side by side that make writing
    NUMBER_X = 6, // the slot number's place in a load slot's picture
    NUMBER_Y = 10,
    NUMBER_SIZE = 54,
};

uint8_t At(const IMAGE8& p, int x, int y) {
    return p.pixels[(size_t)y * p.width + x];
}

bool Drawn(const IMAGE8& p, int x, int y) {
    return x >= 0 && y >= 0 && x < p.width && y < p.height && At(p, x, y) != COLOUR_KEY;
}

// The print offer raises the character's card into the printer's picture, 12 pixels in from its
// left and 13 down; what the card leaves of that picture in sight on the screen frames it, and
// along the card's top and its left it shows whole or not at all, never as a stray piece.
void CheckPrintFrame(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    IMAGE8 frame;
    if (!SampleFilePicture(files, "sprite2.dat", RESULT_PRINTER_PICTURE, &frame)) return;
    const int dx = RESULT_LARGE_X - RESULT_PRINTER_X, dy = RESULT_LARGE_BELOW_PRINTER;
    const int across = std::min(frame.width, (int)SCREEN_WIDTH - (int)RESULT_PRINTER_X);
    const int down = std::min(frame.height, (int)SCREEN_HEIGHT - (int)RESULT_PRINTER_HIGH);
    for (int id = RECORD_CARD_FIRST; id <= RECORD_CARD_LAST; ++id) {
        IMAGE8 card;
        if (!SampleFilePicture(files, "bitmaps.dat", id, &card)) continue;
        const struct {
            const char* where;
            int right, bottom;
        } kBands[2] = {{"above", across, std::min(dy, down)},
                       {"left of", std::min(dx, across), down}};
        for (const auto& band : kBands) {
            int shown = 0, clear = 0;
            for (int y = 0; y < band.bottom; ++y)
                for (int x = 0; x < band.right; ++x)
                    ++(Drawn(frame, x, y) && !Drawn(card, x - dx, y - dy) ? shown : clear);
            if (shown == 0 || clear == 0) continue;
            faults->push_back(PackPictureWhere("sprite2.dat", RESULT_PRINTER_PICTURE) +
                              "the printer shows in pieces round the character's card (bitmaps.dat "
                              "entry " +
                              std::to_string(id) + "): " + std::to_string(shown) + " of the " +
                              std::to_string(shown + clear) + " pixels " + band.where +
                              " the card are drawn");
            return;
        }
    }
}

// The winner's backdrop above the ribbon runs on unbroken: no column of it differs from the one
// before in more than half its rows, nor a row from the one above in more than half its
// columns, as they do along the seam of tiles laid side by side.
void CheckBackdropSeams(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    IMAGE8 p;
    if (!SampleFilePicture(files, "bitmaps.dat", WINNER_BACKGROUND, &p)) return;
    const int rows = std::min(p.height, (int)WINNER_PANEL_Y);
    auto seam = [&](const char* line, int at) {
        faults->push_back(PackPictureWhere("bitmaps.dat", WINNER_BACKGROUND) +
                          "the winner's backdrop breaks along " + line + " " + std::to_string(at));
    };
    for (int x = 1; x < p.width; ++x) {
        int changed = 0;
        for (int y = 0; y < rows; ++y)
            changed += At(p, x, y) != At(p, x - 1, y);
        if (2 * changed > rows) return seam("column", x);
    }
    for (int y = 1; y < rows; ++y) {
        int changed = 0;
        for (int x = 0; x < p.width; ++x)
            changed += At(p, x, y) != At(p, x, y - 1);
        if (2 * changed > p.width) return seam("row", y);
    }
}

// The tool shop puts the card at (28, 162) and the note's well below it, its top edge two rows
// above the note from y 310: every card ends clear rows above that edge, which shows whole.
void CheckShopCards(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    const int edge = (int)SHOP_TEXT_Y - (int)WELL_EDGE;
    for (int id = SAMPLE_TOOL_CARD_PICTURE; id <= SAMPLE_TOOL_SHARED_CARD; ++id) {
        IMAGE8 card;
        if (!SampleFilePicture(files, "sprite2.dat", id, &card)) continue;
        const int foot = SHOP_CARD_Y + card.height - 1;
        if (foot + CARD_CLEAR_ROWS < edge) continue;
        faults->push_back(PackPictureWhere("sprite2.dat", id) + "a tool card of " +
                          std::to_string(card.width) + " x " + std::to_string(card.height) +
                          " at (28, 162) reaches row " + std::to_string(foot) +
                          " of the tool shop, at the top edge of its note's well in row " +
                          std::to_string(edge));
    }
}

// The lines of a text, split at its "\N" codes.
std::vector<std::string> TextLines(const std::vector<uint8_t>& bytes) {
    std::string text(bytes.begin(), std::find(bytes.begin(), bytes.end(), (uint8_t)0));
    std::vector<std::string> lines;
    for (size_t from = 0;;) {
        const size_t at = text.find("\\N", from);
        lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return lines;
        from = at + 2;
    }
}

bool Blank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// A tool's note is its name, a blank line, its description wrapped with "\N" and its uses: no
// line inside a paragraph holds a lone word of three letters or fewer, which a better wrap
// keeps with a neighbour.
void CheckToolNotes(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    PACKVIEW outer, bank;
    const SAMPLEFILE* strings = nullptr;
    for (const SAMPLEFILE& f : files)
        if (f.name == "strings.dat") strings = &f;
    if (!strings || !ReadPack(strings->bytes.data(), (uint32_t)strings->bytes.size(), &outer) ||
        outer.members.size() <= TOOL_TEXT_BANK ||
        !ReadPack(outer.members[TOOL_TEXT_BANK].first, outer.members[TOOL_TEXT_BANK].second, &bank))
        return; // the text rules report it
    for (size_t i = 0; i < bank.members.size(); ++i) {
        std::vector<uint8_t> bytes;
        if (!DecodeMember(bank.members[i], bank.compressed, &bytes)) continue;
        const std::vector<std::string> lines = TextLines(bytes);
        for (size_t n = 0; n < lines.size(); ++n) {
            std::istringstream words(lines[n]);
            std::string word, more;
            const bool lone =
                (words >> word) && !(words >> more) && (int)word.size() <= LONE_WORD_LONGEST;
            const bool inParagraph =
                (n > 0 && !Blank(lines[n - 1])) || (n + 1 < lines.size() && !Blank(lines[n + 1]));
            if (!lone || !inParagraph) continue;
            faults->push_back("strings.dat bank 1 entry " + std::to_string(i) +
                              ": text: the word \"" + word + "\" stands alone on line " +
                              std::to_string(n + 1) + " of the tool's note");
            break;
        }
    }
}

// The rows a picture draws on, from its first to its last; false for a clear picture.
bool DrawnRows(const IMAGE8& p, int* top, int* bottom) {
    *top = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (At(p, x, y) != COLOUR_KEY) {
                if (*top < 0) *top = y;
                *bottom = y;
                break;
            }
    return *top >= 0;
}

// On the winner's panel the assets label and the days label, each put at its own height, show
// their boxes on the same rows, so that the two figures read as one line.
void CheckFigureLabels(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    IMAGE8 assets, days;
    int at, ab, dt, db;
    if (!SampleFilePicture(files, "sprite2.dat", RESULT_ASSETS_LABEL, &assets) ||
        !SampleFilePicture(files, "sprite2.dat", RESULT_DAYS_LABEL, &days) ||
        !DrawnRows(assets, &at, &ab) || !DrawnRows(days, &dt, &db))
        return;
    at += RESULT_PANEL_ASSETS_LABEL_Y, ab += RESULT_PANEL_ASSETS_LABEL_Y;
    dt += RESULT_PANEL_DAYS_LABEL_Y, db += RESULT_PANEL_DAYS_LABEL_Y;
    if (at == dt && ab == db) return;
    faults->push_back(PackPictureWhere("sprite2.dat", RESULT_DAYS_LABEL) +
                      "the days label's box stands on rows " + std::to_string(dt) + ".." +
                      std::to_string(db) + " of the winner's panel, the assets label's on rows " +
                      std::to_string(at) + ".." + std::to_string(ab));
}

// A mark's box: the pixels of one colour joined to each other, sides or corners.
struct MARK {
    int x0, y0, x1, y1;
    uint8_t colour;
};

std::vector<MARK> Marks(const IMAGE8& p) {
    std::vector<MARK> marks;
    std::vector<uint8_t> seen(p.pixels.size(), 0);
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const size_t i = (size_t)y * p.width + x;
            if (seen[i] || p.pixels[i] == COLOUR_KEY) continue;
            MARK m = {x, y, x, y, p.pixels[i]};
            seen[i] = 1;
            stack.assign(1, {x, y});
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                m.x0 = std::min(m.x0, cx), m.x1 = std::max(m.x1, cx);
                m.y0 = std::min(m.y0, cy), m.y1 = std::max(m.y1, cy);
                for (int ny = cy - 1; ny <= cy + 1; ++ny)
                    for (int nx = cx - 1; nx <= cx + 1; ++nx) {
                        if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
                        const size_t j = (size_t)ny * p.width + nx;
                        if (seen[j] || p.pixels[j] != m.colour) continue;
                        seen[j] = 1;
                        stack.push_back({nx, ny});
                    }
            }
            marks.push_back(m);
        }
    return marks;
}

// Writing in the builder's tiny letters: three or more marks of one colour, each at most 3 wide
// and 5 high but for a dot, side by side on one top row a letter's pitch apart.
bool TinyWriting(const IMAGE8& p, int* wx, int* wy) {
    std::map<std::pair<int, int>, std::vector<int>> rows; // (top row, colour): the marks' lefts
    for (const MARK& m : Marks(p)) {
        const int w = m.x1 - m.x0 + 1, h = m.y1 - m.y0 + 1;
        if (w <= TINY_WIDTH && h <= TINY_HEIGHT && h >= TINY_HEIGHT - 2)
            rows[{m.y0, m.colour}].push_back(m.x0);
    }
    for (auto& [key, lefts] : rows) {
        std::sort(lefts.begin(), lefts.end());
        int run = 1;
        for (size_t k = 1; k < lefts.size(); ++k) {
            run = lefts[k] - lefts[k - 1] <= TINY_PITCH + 1 ? run + 1 : 1;
            if (run < TINY_RUN) continue;
            *wx = lefts[k - (size_t)run + 1], *wy = key.first;
            return true;
        }
    }
    return false;
}

void CheckTinyWriting(const char* pack, int id, const IMAGE8& p, FAULTS* faults) {
    int x, y;
    if (!TinyWriting(p, &x, &y)) return;
    faults->push_back(PackPictureWhere(pack, id) + "writing in letters 5 pixels high from (" +
                      std::to_string(x) + ", " + std::to_string(y) +
                      "), which read only up close in a window");
}

// The front end's small print: the game length panel (every picture of its animation), the load
// slots and their band are written in the system font, not the builder's tiny letters.
void CheckSmallPrint(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    std::vector<int> sprites = {(int)LOAD_SLOT_BAND_PICTURE};
    for (const LOADSLOT& slot : kLoadSlots)
        sprites.push_back((int)slot.picture), sprites.push_back((int)slot.litPicture);
    for (int id : sprites) {
        IMAGE8 p;
        if (SampleFilePicture(files, "sprite2.dat", id, &p))
            CheckTinyWriting("sprite2.dat", id, p, faults);
    }
    std::vector<uint8_t> bytes;
    ANIMENTRYINFO info{};
    if (!SampleFileMember(files, "interface.dat", LENGTH_PANEL_ANIMATION, &bytes) ||
        !ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info))
        return;
    for (uint32_t k = 0; k < info.imageCount; ++k) {
        IMAGE8 p;
        const int id = (int)info.imageIds[k];
        const size_t before = faults->size();
        if (SampleFilePicture(files, "sprite1.dat", id, &p))
            CheckTinyWriting("sprite1.dat", id, p, faults);
        if (faults->size() > before) break; // one picture of the panel says it
    }
    FreeAnimEntryInfo(&info);
}

// The lit load slot's number stands out from its plate: inside the number's place the plate is
// the commonest colour and the number the next, 3 to 1 apart.
void CheckLitSlotNumbers(const std::vector<SAMPLEFILE>& files, FAULTS* faults) {
    for (const LOADSLOT& slot : kLoadSlots) {
        IMAGE8 p;
        if (!SampleFilePicture(files, "sprite2.dat", (int)slot.litPicture, &p)) continue;
        int counts[256] = {};
        for (int y = NUMBER_Y; y < std::min(p.height, NUMBER_Y + NUMBER_SIZE); ++y)
            for (int x = NUMBER_X; x < std::min(p.width, NUMBER_X + NUMBER_SIZE); ++x)
                ++counts[At(p, x, y)];
        counts[COLOUR_KEY] = 0;
        const int plate = (int)(std::max_element(counts, counts + 256) - counts);
        counts[plate] = 0;
        const int ink = (int)(std::max_element(counts, counts + 256) - counts);
        if (counts[ink] == 0) continue;
        const double a = SampleLuminance((uint8_t)plate), b = SampleLuminance((uint8_t)ink);
        const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        if (ratio >= LEAST_CONTRAST) continue;
        char text[16];
        snprintf(text, sizeof text, "%.1f", ratio);
        faults->push_back(PackPictureWhere("sprite2.dat", (int)slot.litPicture) +
                          "the lit slot's number in colour " + std::to_string(ink) +
                          " does not stand out from its plate in colour " + std::to_string(plate) +
                          " (" + text + ":1, below 3:1)");
    }
}
} // namespace sample_screen_layout_checker

std::vector<std::string> CheckSampleScreenLayout(const std::vector<SAMPLEFILE>& files) {
    using namespace sample_screen_layout_checker;
    FAULTS faults;
    CheckPrintFrame(files, &faults);
    CheckBackdropSeams(files, &faults);
    CheckShopCards(files, &faults);
    CheckToolNotes(files, &faults);
    CheckFigureLabels(files, &faults);
    CheckSmallPrint(files, &faults);
    CheckLitSlotNumbers(files, &faults);
    return faults;
}
