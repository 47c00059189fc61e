// The checker of what a person reads on the screens: the statement's figures against its faces
// and each other, every figure's ink against the panel pixels it is printed on (contrast as
// the ratio of relative luminances, at least 3 to 1 for nine in ten of its ink pixels), the
// screen pictures searched for a pack's name drawn in the builder's font, the loading
// pictures for words that are untrue where they are shown, the result pages' ground against
// the figures riding the bars, the name boxes' and the figure labels' writing and the rows' and
// ribbons' glyphs against their ground (4.5 to 1), the winner's banner in each step of its cycle,
// the message windows' text ink against its shadow and the window's ground,
// the result pages for writing cut by the pictures of the screens that show them, writing put over
// a picture for the marks under it, and the card's decorations for the note below the card.
#include "tools/sample_screen_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include "board/ranking_panel.h"
#include "engine/anim_entry.h"
#include "engine/game_counts.h"
#include "engine/record_looks.h"
#include "engine/status_panel.h"
#include "game/best_record_scene.h"
#include "game/result_looks.h"
#include "game/winner_scene.h"
#include "minigames/challenge_board.h"
#include "minigames/challenge_records_scene.h"
#include "minigames/name_entry_scene.h"
#include "platform/little_endian.h"
#include "players/character_table.h"
#include "players/message_faces.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_event_column.h"
#include "tools/sample_palette.h"
#include "tools/sample_save_pictures.h"
#include "tools/sample_statement_pictures.h"
#include "tools/sample_turn_animations.h"

namespace {
typedef std::vector<std::string> FAULTS;

const int kWorstShareOfTen = 1; // ink pixels below the contrast allowed, in tenths

// The pictures of one pack among the files, each decoded when first asked for.
class PACKPICTURES {
public:
    PACKPICTURES(const std::vector<SAMPLEFILE>& files, const std::string& name) : m_Name(name) {
        for (const SAMPLEFILE& f : files)
            if (f.name == name)
                m_Open = ReadPack(f.bytes.data(), (uint32_t)f.bytes.size(), &m_View);
    }
    bool IsOpen() const { return m_Open; }
    int Count() const { return (int)m_View.members.size(); }
    // Null when the entry is missing or does not decode: the pack rules report that.
    const DECODEDPICTURE* Get(int id) {
        auto it = m_Cache.find(id);
        if (it != m_Cache.end()) return it->second.ok ? &it->second.picture : nullptr;
        ENTRY& e = m_Cache[id];
        std::vector<uint8_t> bytes;
        std::string error;
        e.ok = id >= 0 && id < Count() &&
               DecodeMember(m_View.members[(size_t)id], m_View.compressed, &bytes) &&
               DecodePicture(bytes, &e.picture, &error);
        return e.ok ? &e.picture : nullptr;
    }
    std::string Where(int id) const { return m_Name + " entry " + std::to_string(id); }

private:
    struct ENTRY {
        DECODEDPICTURE picture;
        bool ok = false;
    };
    std::string m_Name;
    PACKVIEW m_View;
    bool m_Open = false;
    std::map<int, ENTRY> m_Cache;
};

GLYPH PictureGlyph(const DECODEDPICTURE* p) {
    GLYPH g;
    if (p) g.width = p->image.width, g.height = p->image.height, g.pixels = p->image.pixels;
    return g;
}

// A figure as the statement prints it: its glyphs at their places, each pixel of a glyph's ink
// (its commonest colour, or `ink` when that is not negative) counted as the figure's ink.
struct PRINTED {
    struct PLACED {
        const GLYPH* glyph;
        int x, y;
    };
    std::vector<PLACED> glyphs;
    int ink = -1;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the box, the ring of a count's shadow included
};

// `digits` of glyph d of ten at (x, y): a glyph set's string steps on by each glyph's width less
// two; a count's text box steps by the glyph's width, a pixel in from (x, y), ringed by its
// shadow.
PRINTED Print(const GLYPH* const tenDigits, int d, int digits, int x, int y, bool count) {
    PRINTED p;
    const GLYPH& g = tenDigits[d];
    p.x0 = p.x1 = x, p.y0 = p.y1 = y;
    if (g.width < 2) return p; // a missing digit: the glyph rules report it
    int at = count ? x + 1 : x;
    for (int i = 0; i < digits; ++i) {
        p.glyphs.push_back({&g, at, count ? y + 1 : y});
        at += count ? g.width : g.width - 2;
    }
    if (count) p.ink = STATEMENT_COUNT_INK;
    const int ring = count ? 1 : 0;
    p.x0 = x, p.y0 = y, p.x1 = at + (count ? 0 : 2) + ring, p.y1 = y + g.height + 2 * ring;
    return p;
}

// The widest of the ten digits' boxes: the room a figure takes whatever it shows.
void WidestBox(const GLYPH* tenDigits, const STATEMENTFIGURE& f, int x0, int* box) {
    box[0] = x0 + f.x, box[1] = f.y, box[2] = box[0], box[3] = box[1];
    for (int d = 0; d < 10; ++d) {
        PRINTED p = Print(tenDigits, d, f.digits, x0 + f.x, f.y, f.count);
        box[2] = std::max(box[2], p.x1), box[3] = std::max(box[3], p.y1);
    }
}

uint8_t CommonestInk(const GLYPH& g) {
    int counts[256] = {};
    for (uint8_t c : g.pixels)
        ++counts[c];
    counts[255] = 0;
    return (uint8_t)(std::max_element(counts, counts + 256) - counts);
}

double Luminance(const PLATRGB& c) {
    auto linear = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// A palette's colours as relative luminances, worked out once for each pixel's look-up.
struct LUMINANCES {
    double of[256];
    explicit LUMINANCES(const PLATRGB* palette) {
        for (int i = 0; i < 256; ++i)
            of[i] = Luminance(palette[i]);
    }
};

// The ratio of two colours' luminances, each lifted by the glare of 0.05.
double Contrast(const LUMINANCES& l, uint8_t a, uint8_t b) {
    const double la = l.of[a], lb = l.of[b];
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether two colours stand apart enough: a contrast of at least `least`.
bool StandApart(const LUMINANCES& l, uint8_t a, uint8_t b, double least = LEAST_CONTRAST) {
    return Contrast(l, a, b) >= least;
}

// What lies under a point of a figure: the panel's pixel, or when the panel is clear there,
// the pixel of each picture that may show through it; false off every picture.
typedef bool (*UNDERFN)(void* user, int x, int y, std::vector<uint8_t>* under);

struct INKCOUNT {
    int poor = 0, all = 0;
};

void CountInk(const PRINTED& p, const LUMINANCES& l, UNDERFN under, void* user, INKCOUNT* n,
              double least = LEAST_CONTRAST) {
    std::vector<uint8_t> below;
    for (const PRINTED::PLACED& placed : p.glyphs) {
        const GLYPH& g = *placed.glyph;
        const uint8_t ink = p.ink >= 0 ? (uint8_t)p.ink : CommonestInk(g);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                if (g.At(x, y) == 255 || (p.ink < 0 && g.At(x, y) != ink)) continue;
                below.clear();
                if (!under(user, placed.x + x, placed.y + y, &below) || below.empty()) continue;
                ++n->all;
                for (uint8_t b : below)
                    if (!StandApart(l, ink, b, least)) {
                        ++n->poor;
                        break;
                    }
            }
    }
}

bool Poor(const INKCOUNT& n) {
    return n.all > 0 && n.poor * 10 > n.all * kWorstShareOfTen;
}

std::string At(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Seat(int seat) {
    return "seat " + std::to_string(seat) + "'s ";
}

// Everything the rules read, found once.
struct SCREENS {
    const std::vector<SAMPLEFILE>& files;
    PACKPICTURES bitmaps, sprite2, fonts, sprite1;
    const std::vector<uint8_t>* sysFont = nullptr;
    GLYPH digits[20][10]; // glyph sets' digits
    GLYPH countDigits[10];
    explicit SCREENS(const std::vector<SAMPLEFILE>& all)
        : files(all), bitmaps(all, "bitmaps.dat"), sprite2(all, "sprite2.dat"),
          fonts(all, "fonts.dat"), sprite1(all, "sprite1.dat") {
        for (const SAMPLEFILE& f : files)
            if (f.name == "sysfont.dat") sysFont = &f.bytes;
        for (int d = 0; d < 10; ++d) {
            countDigits[d] = SysGlyph(sysFont, (uint8_t)('0' + d));
            if (!fonts.IsOpen()) continue;
            for (int set = 0; set < 20; ++set)
                digits[set][d] = PictureGlyph(fonts.Get(set * 128 + '0' + d));
        }
    }
    const GLYPH* Digits(const STATEMENTFIGURE& f, int set) const {
        return f.count ? countDigits : digits[set];
    }
};

const char* kFaceKinds[3] = {"name plate", "name plate (out)", "face"};

// The faces of seat k's column: the name plates of every character, in and out of the game, and
// the seat's portraits.
void CheckFacesClear(SCREENS* s, int seat, const std::vector<STATEMENTFIGURE>& figures,
                     FAULTS* faults) {
    const int x0 = seat * RANKING_COLUMN_WIDTH;
    for (uint32_t c = 0; c < CHARACTER_COUNT; ++c) {
        const int ids[3] = {RANKING_HEADER_PICTURE + (int)c, RANKING_HEADER_OUT_PICTURE + (int)c,
                            (int)SeatPortraitPicture((uint32_t)seat, c)};
        for (int kind = 0; kind < 3; ++kind) {
            const DECODEDPICTURE* face = s->sprite2.Get(ids[kind]);
            if (!face) continue;
            const int fx = x0 + (kind == 2 ? STATEMENT_PORTRAIT_X : STATEMENT_HEADER_X);
            const int fy = kind == 2 ? STATEMENT_PORTRAIT_Y : STATEMENT_HEADER_Y;
            for (const STATEMENTFIGURE& f : figures) {
                int box[4];
                WidestBox(s->Digits(f, RANKING_STATEMENT_GLYPHS), f, x0, box);
                int under = 0;
                for (int y = std::max(box[1], fy); y < box[3]; ++y)
                    for (int x = std::max(box[0], fx); x < box[2]; ++x)
                        if (x - fx < face->image.width && y - fy < face->image.height)
                            under +=
                                face->image
                                    .pixels[(size_t)(y - fy) * face->image.width + (x - fx)] != 255;
                if (under)
                    faults->push_back(s->sprite2.Where(ids[kind]) + ": picture: " + Seat(seat) +
                                      kFaceKinds[kind] + " at " + At(fx, fy) + " lies under its " +
                                      f.what + " at " + At(x0 + f.x, f.y));
            }
        }
    }
}

// No two figures of the statement page meet, in one column or across two.
void CheckFiguresApart(SCREENS* s, const std::vector<STATEMENTFIGURE>& figures, FAULTS* faults) {
    struct BOX {
        int seat;
        const STATEMENTFIGURE* figure;
        int box[4];
    };
    std::vector<BOX> boxes;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        for (const STATEMENTFIGURE& f : figures) {
            BOX b{seat, &f, {}};
            WidestBox(s->Digits(f, RANKING_STATEMENT_GLYPHS), f, seat * RANKING_COLUMN_WIDTH,
                      b.box);
            if (b.box[2] > b.box[0] && b.box[3] > b.box[1]) boxes.push_back(b);
        }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const int *a = boxes[i].box, *b = boxes[j].box;
            if (a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3])
                faults->push_back(s->bitmaps.Where(RANKING_PANEL_PICTURE) +
                                  ": statement: " + Seat(boxes[i].seat) + boxes[i].figure->what +
                                  " at " + At(a[0], a[1]) + ", " + std::to_string(a[2] - a[0]) +
                                  " x " + std::to_string(a[3] - a[1]) + ", runs into " +
                                  Seat(boxes[j].seat) + boxes[j].figure->what);
        }
}

// The statement page's pixel, and nothing through it.
bool UnderStatement(void* user, int x, int y, std::vector<uint8_t>* under) {
    const IMAGE8& page = static_cast<const DECODEDPICTURE*>(user)->image;
    if (x < 0 || y < 0 || x >= page.width || y >= page.height) return false;
    under->push_back(page.pixels[(size_t)y * page.width + x]);
    return true;
}

// A seat's foot on the result page, and where it is clear every result background there.
struct FOOTVIEW {
    SCREENS* s;
    const DECODEDPICTURE* foot;
    int seat;
};

bool UnderFoot(void* user, int x, int y, std::vector<uint8_t>* under) {
    FOOTVIEW* v = static_cast<FOOTVIEW*>(user);
    const IMAGE8& foot = v->foot->image;
    if (x < 0 || y < 0 || x >= foot.width || y >= foot.height) return false;
    const uint8_t c = foot.pixels[(size_t)y * foot.width + x];
    if (c != 255) {
        under->push_back(c);
        return true;
    }
    const int px = v->seat * RANKING_COLUMN_WIDTH + x, py = RESULT_FOOT_Y + y;
    for (uint32_t ch = 0; ch < CHARACTER_COUNT; ++ch) {
        const DECODEDPICTURE* page = v->s->bitmaps.Get(RankingBackground(ch, (uint32_t)v->seat));
        if (page && px < page->image.width && py < page->image.height)
            under->push_back(page->image.pixels[(size_t)py * page->image.width + px]);
    }
    return true;
}

std::string InkName(const STATEMENTFIGURE& f, int set) {
    return f.count ? "in colour " + std::to_string((int)STATEMENT_COUNT_INK)
                   : "in glyph set " + std::to_string(set);
}

// Each figure, whatever digits it shows, stands out from what it is printed on: one fault for
// each set of digits on each panel, naming the first figure that does not.
// `x0` is where the seat's figures start on the panel.
void CheckFiguresStandOut(SCREENS* s, const LUMINANCES& l, const std::string& panel,
                          const std::vector<STATEMENTFIGURE>& figures, int set, int seat, int x0,
                          UNDERFN under, void* user, FAULTS* faults) {
    for (const STATEMENTFIGURE& f : figures) {
        const GLYPH* digits = s->Digits(f, set);
        INKCOUNT n;
        for (int d = 0; d < 10; ++d)
            CountInk(Print(digits, d, f.digits, x0 + f.x, f.y, f.count), l, under, user, &n);
        if (!Poor(n)) continue;
        const std::string where = f.count ? s->bitmaps.Where(RANKING_PANEL_PICTURE) + ": picture: "
                                          : "fonts.dat set " + std::to_string(set) + ": glyph: ";
        faults->push_back(where + Seat(seat) + f.what + " " + InkName(f, set) +
                          " does not stand out from the " + panel + " under it (" +
                          std::to_string(n.poor) + " of " + std::to_string(n.all) +
                          " ink pixels below a contrast of 3:1)");
        return;
    }
}

void CheckStatement(SCREENS* s, FAULTS* faults) {
    const std::vector<STATEMENTFIGURE> figures = StatementFigures();
    if (s->sprite2.IsOpen() && s->fonts.IsOpen())
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            CheckFacesClear(s, seat, figures, faults);
    if (s->fonts.IsOpen()) CheckFiguresApart(s, figures, faults);
    const DECODEDPICTURE* page = s->bitmaps.Get(RANKING_PANEL_PICTURE);
    if (!page || !page->hasPalette || !s->fonts.IsOpen()) return;
    const LUMINANCES l(page->palette);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        std::vector<STATEMENTFIGURE> glyphs, counts;
        for (const STATEMENTFIGURE& f : figures)
            (f.count ? counts : glyphs).push_back(f);
        const int x0 = seat * RANKING_COLUMN_WIDTH;
        CheckFiguresStandOut(s, l, "statement", glyphs, RANKING_STATEMENT_GLYPHS, seat, x0,
                             UnderStatement, (void*)page, faults);
        if (s->sysFont)
            CheckFiguresStandOut(s, l, "statement", counts, -1, seat, x0, UnderStatement,
                                 (void*)page, faults);
    }
    if (!s->sprite2.IsOpen()) return;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        FOOTVIEW view{s, s->sprite2.Get(RANKING_FOOT_PICTURE + seat), seat};
        if (!view.foot) continue;
        for (int set : {kResultSeatGlyphs[seat], (int)RANKING_DEBT_GLYPHS})
            CheckFiguresStandOut(s, l, "result page's foot", ResultFigures(), set, seat, 0,
                                 UnderFoot, &view, faults);
    }
}

// A word as the builder writes it (the system font's table 0 holds the same Unifont glyphs):
// the offsets of its ink and of the clear pixels round it in its cells.
struct WORDSHAPE {
    std::string word;
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> ink, clear;
    std::vector<std::pair<int, int>> guards; // a few clear pixels spread over the word
};

// `scale` times as large, each pixel a square of scale x scale.
WORDSHAPE Shape(const std::vector<uint8_t>* font, const std::string& word, int scale = 1) {
    WORDSHAPE shape;
    shape.word = word;
    for (char ch : word) {
        GLYPH g = SysGlyph(font, (uint8_t)ch);
        for (int y = 0; y < g.height * scale; ++y)
            for (int x = 0; x < g.width * scale; ++x)
                (g.At(x / scale, y / scale) != 0xFF ? shape.ink : shape.clear)
                    .push_back({shape.width + x, y});
        shape.width += g.width * scale;
        shape.height = std::max(shape.height, g.height * scale);
    }
    for (size_t i = 0; i < shape.clear.size(); i += std::max<size_t>(1, shape.clear.size() / 8))
        shape.guards.push_back(shape.clear[i]);
    return shape;
}

// Whether the word stands at (x, y) of the picture: all its ink in one colour, and most of the
// clear pixels round it in another (so that a plain area does not match; the guards turn most
// places down at once, and a place stops being read as soon as it cannot match: the search reads
// every place of every screen).
bool WordAt(const IMAGE8& image, const WORDSHAPE& w, int x, int y) {
    const uint8_t* corner = &image.pixels[(size_t)y * image.width + x];
    const size_t pitch = (size_t)image.width;
    auto pixel = [&](const std::pair<int, int>& at) {
        return corner[(size_t)at.second * pitch + (size_t)at.first];
    };
    const uint8_t ink = pixel(w.ink.front());
    // The last ink pixel first: on a patterned ground it differs from the first at once.
    if (pixel(w.ink.back()) != ink) return false;
    // At least three quarters of the guards must differ from the ink.
    const size_t mayMatch = w.guards.size() - (w.guards.size() * 3 + 3) / 4;
    size_t matched = 0;
    for (const auto& at : w.guards)
        if (pixel(at) == ink && ++matched > mayMatch) return false;
    for (const auto& at : w.ink)
        if (pixel(at) != ink) return false;
    size_t other = 0;
    for (const auto& at : w.clear)
        other += pixel(at) != ink;
    return other * 2 > w.clear.size();
}

// A whole-screen picture of "bitmaps.dat" that carries a pack's name the way the builder labels
// its placeholders: a player would read the builder's caption.
void CheckNoCaptions(SCREENS* s, FAULTS* faults) {
    if (!s->sysFont || !s->bitmaps.IsOpen()) return;
    std::vector<WORDSHAPE> words;
    for (const char* word : {"bitmaps", "sprite2"}) {
        WORDSHAPE w = Shape(s->sysFont, word);
        if (!w.ink.empty()) words.push_back(w);
    }
    for (int id = 0; id < s->bitmaps.Count(); ++id) {
        const DECODEDPICTURE* p = s->bitmaps.Get(id);
        if (!p || p->image.width != 640 || p->image.height != 480) continue;
        bool found = false;
        for (const WORDSHAPE& w : words)
            for (int y = 0; !found && y + w.height <= p->image.height; ++y)
                for (int x = 0; !found && x + w.width <= p->image.width; ++x)
                    if (WordAt(p->image, w, x, y)) {
                        faults->push_back(s->bitmaps.Where(id) +
                                          ": picture: a screen with the builder's caption \"" +
                                          w.word + "\" at " + At(x, y));
                        found = true;
                    }
    }
}
// The first place of the picture where the word stands; false when it stands nowhere.
bool FindWord(const IMAGE8& image, const WORDSHAPE& w, int* x, int* y) {
    for (*y = 0; *y + w.height <= image.height; ++*y)
        for (*x = 0; *x + w.width <= image.width; ++*x)
            if (WordAt(image, w, *x, *y)) return true;
    return false;
}

// Words a screen must not read, because a person meets it where the word is untrue.
struct UNTRUEWORD {
    int id; // of "bitmaps.dat"
    const char* word;
    const char* why;
};

const UNTRUEWORD kUntrueWords[] = {
    {SAVE_LOADING_PICTURE, "saved", "a new game shows it on its way to the board too"},
    {SAVE_LOADING_PICTURE, "Saved", "a new game shows it on its way to the board too"},
};

// The loading pictures say what is happening, at the sizes the builder writes words.
void CheckUntrueWords(SCREENS* s, FAULTS* faults) {
    if (!s->sysFont || !s->bitmaps.IsOpen()) return;
    for (const UNTRUEWORD& u : kUntrueWords) {
        const DECODEDPICTURE* p = s->bitmaps.Get(u.id);
        if (!p) continue;
        for (int scale = 1; scale <= 2; ++scale) {
            WORDSHAPE w = Shape(s->sysFont, u.word, scale);
            int x, y;
            if (w.ink.empty() || !FindWord(p->image, w, &x, &y)) continue;
            faults->push_back(s->bitmaps.Where(u.id) + ": picture: reads \"" + u.word + "\" at " +
                              At(x, y) + ", but " + u.why);
            break;
        }
    }
}

enum : int {
    // A figure's corner on the result page, from its column's left, before it rides its bar up.
    RANKING_FIGURE_X = 29,
    RANKING_FIGURE_Y = 241,
    CHALLENGE_TITLE_PALETTE = 126, // of "bitmaps.dat": the board's palette
};

// The best records' pictures, of "sprite2.dat", as the game picks them: the rank label of
// entry 0 and the large titles, best band first.
const int kBestRankLabel = RecordRank(0);
const int kBestTitleFirst = RecordTitle(UINT32_MAX, 1);
const int kBestTitleLast = RecordTitle(0, 1);

// The commonest colour of a picture's pixels inside a rectangle, clear ones left out; 255 when
// none lies there.
uint8_t CommonestIn(const IMAGE8& image, int x0, int y0, int x1, int y1) {
    int counts[256] = {};
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x)
            ++counts[image.pixels[(size_t)y * image.width + x]];
    counts[255] = 0;
    const int* most = std::max_element(counts, counts + 256);
    return *most ? (uint8_t)(most - counts) : (uint8_t)255;
}

std::string Ratio(double contrast) {
    char text[16];
    snprintf(text, sizeof text, "%.1f", contrast);
    return text;
}

// The result pages the builder draws for characters 0..5. The seventh character's is the front
// end's backdrop, a picture of its own that these rules leave alone.
std::vector<int> DrawnResultPages() {
    std::vector<int> pages;
    for (uint32_t c = 0; c + 1 < CHARACTER_COUNT; ++c)
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            pages.push_back(RankingBackground(c, seat));
    return pages;
}

// Every drawn result page's ground, in each seat's column over the whole height a figure rides its
// bar through, against each character's figure (its commonest colour): one fault a page, for
// the first figure that melts into it.
void CheckFiguresOnGround(SCREENS* s, FAULTS* faults) {
    for (int id : DrawnResultPages()) {
        const DECODEDPICTURE* page = s->bitmaps.Get(id);
        if (!page || !page->hasPalette) continue;
        const LUMINANCES l(page->palette);
        bool found = false;
        for (uint32_t f = 0; f < CHARACTER_COUNT && !found; ++f) {
            const DECODEDPICTURE* figure = s->sprite2.Get(RANKING_CHARACTER_PICTURE + (int)f);
            if (!figure) continue;
            const IMAGE8& body = figure->image;
            const uint8_t colour = CommonestIn(body, 0, 0, body.width, body.height);
            for (int seat = 0; seat < SEAT_COUNT && !found && colour != 255; ++seat) {
                const int x = seat * RANKING_COLUMN_WIDTH + RANKING_FIGURE_X;
                const int top = (int)RANKING_FIGURE_Y - (int)RANKING_BAR_REACH;
                const uint8_t ground =
                    CommonestIn(page->image, x, top, x + body.width, RESULT_FOOT_Y);
                if (ground == 255 || StandApart(l, colour, ground)) continue;
                faults->push_back(s->bitmaps.Where(id) + ": picture: character " +
                                  std::to_string(f) + "'s figure in colour " +
                                  std::to_string(colour) + " does not stand apart from the " +
                                  "ground in colour " + std::to_string(ground) + " of " +
                                  Seat(seat) + "column (" + Ratio(Contrast(l, colour, ground)) +
                                  ":1, below 3:1)");
                found = true;
            }
        }
    }
}

const double kLeastTextContrast = 4.5; // writing of the ordinary size

// A picture's writing: every colour but its ground, outside the rectangle {x0, y0, x1, y1}
// (empty: none) left out, against its ground (its commonest colour). The first colour that does
// not stand out from it as writing of the ordinary size does, or -1.
int PoorWriting(const IMAGE8& image, const LUMINANCES& l, const int* skip, uint8_t* ground) {
    *ground = CommonestIn(image, 0, 0, image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (x >= skip[0] && x < skip[2] && y >= skip[1] && y < skip[3]) continue;
            const uint8_t c = image.pixels[(size_t)y * image.width + x];
            if (c != 255 && c != *ground && !StandApart(l, c, *ground, kLeastTextContrast))
                return c;
        }
    return -1;
}

std::string PoorWritingFault(const std::string& what, const LUMINANCES& l, int poor,
                             uint8_t ground) {
    return what + "'s writing in colour " + std::to_string(poor) +
           " does not stand out from its ground in colour " + std::to_string(ground) + " (" +
           Ratio(Contrast(l, (uint8_t)poor, ground)) + ":1, below 4.5:1)";
}

// The name boxes' writing, outside the name rectangle that the typed name is drawn into,
// against the box's ground, under the winner's palette.
void CheckNameBoxWriting(SCREENS* s, FAULTS* faults) {
    const DECODEDPICTURE* scene = s->bitmaps.Get(WINNER_BACKGROUND);
    if (!scene || !scene->hasPalette) return;
    const LUMINANCES l(scene->palette);
    const int name[4] = {WINNER_NAME_LEFT, WINNER_NAME_TOP, WINNER_NAME_RIGHT, WINNER_NAME_BOTTOM};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const int id = WINNER_NAME_BOX + seat;
        const DECODEDPICTURE* box = s->sprite2.Get(id);
        if (!box) continue;
        uint8_t ground;
        const int poor = PoorWriting(box->image, l, name, &ground);
        if (poor >= 0)
            faults->push_back(s->sprite2.Where(id) +
                              ": picture: " + PoorWritingFault("a name box", l, poor, ground));
    }
}

// The labels of a record's figures ("Assets", "Days"), on the winner's assets ribbon and in the
// records' detail view, let their writing read on their ground under either screen's palette.
void CheckFigureLabels(SCREENS* s, FAULTS* faults) {
    const struct {
        int palette;
        const char* screen;
    } kScreens[] = {{WINNER_BACKGROUND, "the winner's screen"},
                    {RESULT_RECORDS_BACKDROP, "the records"}};
    const int none[4] = {0, 0, 0, 0};
    for (const auto& screen : kScreens) {
        const DECODEDPICTURE* scene = s->bitmaps.Get(screen.palette);
        if (!scene || !scene->hasPalette) continue;
        const LUMINANCES l(scene->palette);
        for (int id : {(int)RESULT_ASSETS_LABEL, (int)RESULT_DAYS_LABEL}) {
            const DECODEDPICTURE* label = s->sprite2.Get(id);
            if (!label) continue;
            uint8_t ground;
            const int poor = PoorWriting(label->image, l, none, &ground);
            if (poor >= 0)
                faults->push_back(s->sprite2.Where(id) + ": picture: " +
                                  PoorWritingFault("a figure label", l, poor, ground) + " in " +
                                  screen.screen);
        }
    }
}

// The best records' first screen at rest, as the screen's pixels its pictures draw over: the
// top picture, the panel, the large title, the corner medal, the rank label, the portrait frame
// and the portrait, and the three rows (a pixel that every seat's row draws). The exit button
// lies below the rows, over the page's plain foot.
struct BESTCOVER {
    enum : int { WIDTH = 640, HEIGHT = 480 };
    std::vector<uint8_t> at = std::vector<uint8_t>((size_t)WIDTH * HEIGHT, 0);
    void Mark(const DECODEDPICTURE* p, int x0, int y0) {
        if (!p) return;
        const int w = p->image.width;
        const int left = std::max(0, -x0), right = std::min(w, WIDTH - x0);
        for (int y = std::max(0, -y0); y < std::min(p->image.height, HEIGHT - y0); ++y) {
            const uint8_t* from = p->image.pixels.data() + (size_t)y * w;
            uint8_t* to = at.data() + (size_t)(y0 + y) * WIDTH;
            for (int x = left; x < right; ++x)
                to[x0 + x] |= from[x] != 255;
        }
    }
    bool Covered(int x, int y) const { return at[(size_t)y * WIDTH + x]; }
};

// What every first screen covers: all but the large title and the portrait.
BESTCOVER BestRecordFixedCover(SCREENS* s) {
    BESTCOVER cover;
    cover.Mark(s->sprite2.Get(RECORD_TOP_PICTURE), BEST_TOP_X, BEST_TOP_Y);
    cover.Mark(s->sprite2.Get(RECORD_LETTER_BOX), BEST_PANEL_X, BEST_PANEL_Y);
    cover.Mark(s->sprite2.Get(RECORD_CORNER_PICTURE), BEST_CORNER_X, BEST_CORNER_Y);
    cover.Mark(s->sprite2.Get(kBestRankLabel), BEST_RANK_X, BEST_RANK_Y);
    cover.Mark(s->sprite2.Get(RECORD_PORTRAIT_FRAME), BEST_FRAME_X, BEST_FRAME_Y);
    const DECODEDPICTURE* rows[SEAT_COUNT];
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        rows[seat] = s->sprite2.Get(RECORD_ROW_PICTURE + seat);
    for (int y0 : BEST_ROW_Y) {
        BESTCOVER all;
        bool any = false;
        for (const DECODEDPICTURE* row : rows)
            if (row) {
                BESTCOVER one;
                one.Mark(row, 2, y0);
                for (size_t i = 0; i < all.at.size(); ++i)
                    all.at[i] = any ? all.at[i] & one.at[i] : one.at[i];
                any = true;
            }
        for (size_t i = 0; i < cover.at.size(); ++i)
            cover.at[i] |= all.at[i];
    }
    return cover;
}

// A pixel of a thin mark, writing or a line: its colour is not the most of the 9 x 9 square
// round it.
bool ThinMark(const IMAGE8& image, int x, int y) {
    const uint8_t c = image.pixels[(size_t)y * image.width + x];
    const int left = std::max(0, x - 4), right = std::min(image.width - 1, x + 4);
    const int top = std::max(0, y - 4), bottom = std::min(image.height - 1, y + 4);
    int same = 0;
    for (int j = top; j <= bottom; ++j) {
        const uint8_t* row = image.pixels.data() + (size_t)j * image.width;
        for (int i = left; i <= right; ++i)
            same += row[i] == c;
    }
    return same * 2 < (right - left + 1) * (bottom - top + 1);
}

// A page's part that the screens show, {0, 0, width, height}, and whether each pixel of it is a
// thin mark, worked out when first asked for: every cover of every screen of the page asks
// about the pixels along its edges.
struct PAGEMARKS {
    const IMAGE8& page;
    int width, height;
    std::vector<int8_t> thin; // -1 not yet known
    explicit PAGEMARKS(const IMAGE8& p)
        : page(p), width(std::min((int)BESTCOVER::WIDTH, p.width)),
          height(std::min((int)BESTCOVER::HEIGHT, p.height)),
          thin((size_t)std::max(0, width) * std::max(0, height), -1) {}
    bool Thin(int x, int y) {
        int8_t& known = thin[(size_t)y * width + x];
        if (known < 0) known = ThinMark(page, x, y);
        return known;
    }
};

// A rectangle of the screen, {x0, y0} in and {x1, y1} out.
struct AREA {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Where a thin mark of the page runs from sight under a picture of the screen (a mark in sight
// beside a covered one of the same mark), for the pixels in sight within `area`, in the order of
// the screen's rows; after the first when `all` is false.
void CutMarks(PAGEMARKS* marks, const BESTCOVER& cover, AREA area, bool all,
              std::vector<std::pair<int, int>>* cuts) {
    static const int kNext[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const int w = marks->width, h = marks->height;
    const uint8_t* covered = cover.at.data();
    // Eight pixels at a time: most of a screen is all covered or all in sight far from a cover.
    auto eight = [&](int x, int y) {
        uint64_t v = 0;
        if (y >= 0 && y < h) memcpy(&v, covered + (size_t)y * BESTCOVER::WIDTH + x, 8);
        return v;
    };
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && covered[(size_t)y * BESTCOVER::WIDTH + x];
    };
    const int x0 = std::max(0, area.x0), x1 = std::min(w, area.x1);
    for (int y = std::max(0, area.y0); y < std::min(h, area.y1); ++y)
        for (int x = x0; x < x1; ++x) {
            if (x + 8 <= x1 && x + 8 <= w) {
                const uint64_t row = eight(x, y);
                if (row == 0x0101010101010101ull ||
                    (row == 0 && !eight(x, y - 1) && !eight(x, y + 1) && !at(x - 1, y) &&
                     !at(x + 8, y))) {
                    x += 7;
                    continue;
                }
            }
            if (covered[(size_t)y * BESTCOVER::WIDTH + x]) continue;
            for (const auto& d : kNext) {
                const int nx = x + d[0], ny = y + d[1];
                if (!at(nx, ny)) continue;
                if (marks->Thin(x, y) && marks->Thin(nx, ny)) {
                    cuts->push_back({x, y});
                    if (!all) return;
                    break;
                }
            }
        }
}

// Pictures of one pack that change with the score shown, one of them at a time at (x, y).
struct VARIANTS {
    PACKPICTURES* pack;
    int first, last, x, y;
};

// A screen that shows a result page (of characters 0..5) round its pictures: its name, what
// covers it whatever the score (the fixed pictures and those of the page's character and seat)
// and the pictures chosen by the score.
struct BACKDROPSCREEN {
    const char* name;
    BESTCOVER base;
    std::vector<VARIANTS> variants;
};

// The screen's rectangle that a variant's pictures may cover, a pixel wider on each side: outside
// it, a cut looks the same whichever of them is shown.
AREA VariantReach(const VARIANTS& v) {
    AREA reach{v.x, v.y, v.x, v.y};
    for (int id = v.first; id <= v.last; ++id)
        if (const DECODEDPICTURE* p = v.pack->Get(id)) {
            reach.x1 = std::max(reach.x1, v.x + p->image.width);
            reach.y1 = std::max(reach.y1, v.y + p->image.height);
        }
    return {reach.x0 - 1, reach.y0 - 1, reach.x1 + 1, reach.y1 + 1};
}

// The screen's cover with every variant at its first, but variant `skip`'s pictures left out.
void CoverWithFirsts(const BACKDROPSCREEN& screen, size_t skip, BESTCOVER* cover) {
    memcpy(cover->at.data(), screen.base.at.data(), cover->at.size());
    for (size_t o = 0; o < screen.variants.size(); ++o)
        if (o != skip) {
            const VARIANTS& other = screen.variants[o];
            cover->Mark(other.pack->Get(other.first), other.x, other.y);
        }
}

// The first place where a mark of the page shows cut on the screen, with each variant in turn
// (the others at their first); false when none does. The cuts of the screen with every variant
// at its first are found once: a variant's other pictures change only the cuts near them.
bool CutOnScreen(PAGEMARKS* marks, const BACKDROPSCREEN& screen, int* x, int* y) {
    if (screen.variants.empty()) return false;
    BESTCOVER others, cover; // each screen's covers in these two, copied with memcpy
    std::vector<std::pair<int, int>> firstCuts;
    CoverWithFirsts(screen, screen.variants.size(), &cover);
    CutMarks(marks, cover, {0, 0, marks->width, marks->height}, true, &firstCuts);
    for (size_t v = 0; v < screen.variants.size(); ++v) {
        const VARIANTS& shown = screen.variants[v];
        const AREA reach = VariantReach(shown);
        // The first cut away from the variant, whichever picture of it is shown.
        const std::pair<int, int>* away = nullptr;
        for (const auto& cut : firstCuts)
            if (!reach.Holds(cut.first, cut.second)) {
                away = &cut;
                break;
            }
        CoverWithFirsts(screen, v, &others);
        for (int id = shown.first; id <= shown.last; ++id) {
            memcpy(cover.at.data(), others.at.data(), cover.at.size());
            cover.Mark(shown.pack->Get(id), shown.x, shown.y);
            std::vector<std::pair<int, int>> near;
            CutMarks(marks, cover, reach, false, &near);
            const std::pair<int, int>* first = near.empty() ? nullptr : &near.front();
            if (away && (!first || std::make_pair(away->second, away->first) <
                                       std::make_pair(first->second, first->first)))
                first = away;
            if (!first) continue;
            *x = first->first, *y = first->second;
            return true;
        }
    }
    return false;
}

// The best records' first screen: its fixed pictures and the portrait, the large title by score.
BACKDROPSCREEN BestRecordsScreen(SCREENS* s, uint32_t c, uint32_t seat, const BESTCOVER& fixed) {
    BACKDROPSCREEN screen{
        "best records'",
        fixed,
        {{&s->sprite2, kBestTitleFirst, kBestTitleLast, BEST_TITLE_X, BEST_TITLE_Y}}};
    screen.base.Mark(s->bitmaps.Get(RecordPortrait(c, seat)), BEST_PORTRAIT_X, BEST_PORTRAIT_Y);
    return screen;
}

// The challenge record: its overlay and the character's figure; the title and the position.
BACKDROPSCREEN ChallengeRecordScreen(SCREENS* s, uint32_t c) {
    BACKDROPSCREEN screen{
        "challenge record's",
        {},
        {{&s->sprite2, kBestTitleFirst, kBestTitleLast, RECORDS_TITLE_X, RECORDS_TITLE_Y},
         {&s->sprite2, RECORD_POSITION_PICTURE, RECORD_POSITION_PICTURE + RECORD_POSITIONS - 1,
          RECORDS_POSITION_X, RECORDS_POSITION_Y}}};
    screen.base.Mark(s->bitmaps.Get(RECORDS_OVERLAY), 0, 0);
    screen.base.Mark(s->sprite2.Get(RecordFigure(c)), RECORDS_FIGURE_X, RECORDS_FIGURE_Y);
    return screen;
}

// The name entry: the grid, its heading, the letters' box, the portrait in its frame; the title
// and the position.
BACKDROPSCREEN NameEntryScreen(SCREENS* s, uint32_t c, uint32_t seat) {
    BACKDROPSCREEN screen{
        "name entry's",
        {},
        {{&s->sprite2, kBestTitleFirst, kBestTitleLast, NAME_TITLE_X, NAME_TITLE_Y},
         {&s->sprite2, RECORD_POSITION_PICTURE, RECORD_POSITION_PICTURE + RECORD_POSITIONS - 1,
          NAME_POSITION_X, NAME_POSITION_Y}}};
    screen.base.Mark(s->bitmaps.Get(NAME_GRID_PICTURE), 0, 0);
    screen.base.Mark(s->sprite2.Get(NAME_HEADING), NAME_HEADING_X, NAME_HEADING_Y);
    screen.base.Mark(s->sprite2.Get(RECORD_LETTER_BOX), NAME_BOX_X, NAME_BOX_Y);
    screen.base.Mark(s->sprite2.Get(RECORD_PORTRAIT_FRAME), NAME_FRAME_X, NAME_FRAME_Y);
    screen.base.Mark(s->bitmaps.Get(RecordPortrait(c, seat)), NAME_PORTRAIT_X, NAME_PORTRAIT_Y);
    return screen;
}

// The best records' first screen, the challenge record and the name entry show the result page
// of the score's character and seat round their pictures: no writing or line of the page may
// show cut by a picture's edge, whatever title and position the score brings. One fault a page
// and screen.
void CheckRecordBackdrops(SCREENS* s, FAULTS* faults) {
    const BESTCOVER fixed = BestRecordFixedCover(s);
    for (uint32_t c = 0; c + 1 < CHARACTER_COUNT; ++c)
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            const int id = RankingBackground(c, seat);
            const DECODEDPICTURE* page = s->bitmaps.Get(id);
            if (!page) continue;
            const BACKDROPSCREEN screens[3] = {BestRecordsScreen(s, c, seat, fixed),
                                               ChallengeRecordScreen(s, c),
                                               NameEntryScreen(s, c, seat)};
            PAGEMARKS marks(page->image);
            for (const BACKDROPSCREEN& screen : screens) {
                int x, y;
                if (CutOnScreen(&marks, screen, &x, &y))
                    faults->push_back(s->bitmaps.Where(id) + ": picture: the " + screen.name +
                                      " screen shows a mark of its backdrop cut by a picture's " +
                                      "edge at " + At(x, y));
            }
        }
}

const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kDigits[] = "0123456789";

// The glyphs of `codes` in glyph set `set`.
std::vector<GLYPH> SetGlyphs(SCREENS* s, int set, const char* codes) {
    std::vector<GLYPH> glyphs;
    for (const char* c = codes; *c; ++c)
        glyphs.push_back(PictureGlyph(s->fonts.Get(set * 128 + (uint8_t)*c)));
    return glyphs;
}

// `count` copies of a glyph from (x, y), each its width on from the one before.
PRINTED Run(const GLYPH& g, int count, int x, int y) {
    PRINTED p;
    for (int i = 0; i < count && g.width > 1; ++i)
        p.glyphs.push_back({&g, x + i * g.width, y});
    return p;
}

// A picture's pixel; none where it is clear or off the picture.
bool UnderPicture(void* user, int x, int y, std::vector<uint8_t>* under) {
    const IMAGE8& p = *static_cast<const IMAGE8*>(user);
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
    const uint8_t c = p.pixels[(size_t)y * p.width + x];
    if (c == 255) return false;
    under->push_back(c);
    return true;
}

// Where a screen prints a run of glyphs on a picture: every glyph of `codes` in turn.
struct GLYPHRUN {
    const char* what;
    const char* codes;
    int count, x, y;
};

// The run's glyphs of `set` stand out from the picture under them as writing of the ordinary
// size does (4.5 to 1 for nine in ten of their ink pixels).
void CheckRunStandsOut(SCREENS* s, const LUMINANCES& l, const GLYPHRUN& run, int set,
                       const IMAGE8& ground, const std::string& where, FAULTS* faults) {
    INKCOUNT n;
    const std::vector<GLYPH> glyphs = SetGlyphs(s, set, run.codes);
    for (const GLYPH& g : glyphs)
        CountInk(Run(g, run.count, run.x, run.y), l, UnderPicture, (void*)&ground, &n,
                 kLeastTextContrast);
    if (Poor(n))
        faults->push_back(where + ": picture: glyph set " + std::to_string(set) + ", " + run.what +
                          ", does not stand out from it (" + std::to_string(n.poor) + " of " +
                          std::to_string(n.all) + " ink pixels below a contrast of 4.5:1)");
}

enum : int {
    BEST_NAME_GLYPHS = 3,     // the best records' letters
    BEST_SCORE_GLYPHS = 4,    // and digits
    WINNER_BANNER = 52,       // of "interface.dat"
    WINNER_RIBBON = 53,       // + seat
    WINNER_CYCLE_FIRST = 224, // the ramp the winner scene cycles
    WINNER_CYCLE_LAST = 231,
    EVENT_ICON_FIRST = 328, // of "sprite2.dat": the lasting events' icons
    EVENT_ICON_LAST = 343,
    EVENT_DIGIT_X = 34 - 12, // a bad event's days-left digit, from its icon's corner
    EVENT_DIGIT_Y = 16 - 17,
};

// The best records' rows write the name and the score on each seat's row; the records' rows
// their code in the seat's glyph set.
void CheckRowWriting(SCREENS* s, FAULTS* faults) {
    const DECODEDPICTURE* palette = s->bitmaps.Get(RECORD_PALETTE_SOURCE);
    if (!palette || !palette->hasPalette || !s->fonts.IsOpen()) return;
    const LUMINANCES l(palette->palette);
    const GLYPHRUN name{"the best records' name", kLetters, 3, BEST_ROW_NAME_X, BEST_ROW_NAME_Y};
    const GLYPHRUN score{"the best records' score", kDigits, 5, BEST_ROW_SCORE_X, BEST_ROW_SCORE_Y};
    const GLYPHRUN code{"a record's code", kDigits, 8, RECORD_CODE_X, RECORD_CODE_Y};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        if (const DECODEDPICTURE* row = s->sprite2.Get(RECORD_ROW_PICTURE + seat)) {
            CheckRunStandsOut(s, l, name, BEST_NAME_GLYPHS, row->image,
                              s->sprite2.Where(RECORD_ROW_PICTURE + seat), faults);
            CheckRunStandsOut(s, l, score, BEST_SCORE_GLYPHS, row->image,
                              s->sprite2.Where(RECORD_ROW_PICTURE + seat), faults);
        }
        if (const DECODEDPICTURE* row = s->sprite2.Get(RECORD_LIST_ROW + seat))
            CheckRunStandsOut(s, l, code, RECORD_CODE_GLYPHS + seat, row->image,
                              s->sprite2.Where(RECORD_LIST_ROW + seat), faults);
    }
}

// The challenge board writes its labels, pictures of "sprite2.dat", on each seat's panel, in
// the palette of the first challenge title.
void CheckChallengeLabels(SCREENS* s, FAULTS* faults) {
    const DECODEDPICTURE* title = s->bitmaps.Get(CHALLENGE_TITLE_PALETTE);
    if (!title || !title->hasPalette) return;
    const LUMINANCES l(title->palette);
    const struct {
        int id, x, y;
    } labels[] = {{CHALLENGE_THIS_GAME, CHALLENGE_THIS_GAME_X, CHALLENGE_THIS_GAME_Y},
                  {CHALLENGE_TOTAL, CHALLENGE_TOTAL_LABEL_X, CHALLENGE_TOTAL_LABEL_Y}};
    for (const auto& label : labels) {
        const DECODEDPICTURE* picture = s->sprite2.Get(label.id);
        if (!picture) continue;
        GLYPH ink;
        ink.width = picture->image.width;
        ink.height = picture->image.height;
        ink.pixels = picture->image.pixels;
        PRINTED printed;
        printed.glyphs.push_back({&ink, label.x, label.y});
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            const DECODEDPICTURE* panel = s->sprite2.Get(CHALLENGE_PANEL + seat);
            if (!panel) continue;
            INKCOUNT n;
            CountInk(printed, l, UnderPicture, (void*)&panel->image, &n, kLeastTextContrast);
            if (!Poor(n)) continue;
            faults->push_back(s->sprite2.Where(CHALLENGE_PANEL + seat) + ": picture: label " +
                              std::to_string(label.id) + " does not stand out from it (" +
                              std::to_string(n.poor) + " of " + std::to_string(n.all) +
                              " ink pixels below a contrast of 4.5:1)");
        }
    }
}

// The largest picture an animation of "interface.dat" draws (of "sprite1.dat"), or null.
const DECODEDPICTURE* LargestImage(SCREENS* s, int animation) {
    std::vector<uint8_t> bytes;
    ANIMENTRYINFO info{};
    if (!SampleFileMember(s->files, "interface.dat", animation, &bytes) ||
        !ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info))
        return nullptr;
    const DECODEDPICTURE* largest = nullptr;
    for (uint32_t i = 0; i < info.imageCount; ++i) {
        const DECODEDPICTURE* p = s->sprite1.Get((int)info.imageIds[i]);
        if (p && (!largest ||
                  p->image.width * p->image.height > largest->image.width * largest->image.height))
            largest = p;
    }
    FreeAnimEntryInfo(&info);
    return largest;
}

// The winner's panels print their figures on the seat's ribbon.
void CheckWinnerFigures(SCREENS* s, FAULTS* faults) {
    const DECODEDPICTURE* scene = s->bitmaps.Get(WINNER_BACKGROUND);
    if (!scene || !scene->hasPalette || !s->fonts.IsOpen()) return;
    const LUMINANCES l(scene->palette);
    const GLYPHRUN lots{"the winner's figures", kDigits, 3, WINNER_LOTS_X, WINNER_FIGURE_Y};
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        if (const DECODEDPICTURE* ribbon = LargestImage(s, WINNER_RIBBON + seat))
            CheckRunStandsOut(s, l, lots, RESULT_FIGURE_GLYPHS, ribbon->image,
                              "interface.dat entry " + std::to_string(WINNER_RIBBON + seat),
                              faults);
}

// The commonest and the second commonest colour inside a picture, `inset` pixels from its
// edges; 255 for a colour that is not there.
void TwoCommonest(const IMAGE8& image, int inset, uint8_t* first, uint8_t* second) {
    int counts[256] = {};
    for (int y = inset; y < image.height - inset; ++y)
        for (int x = inset; x < image.width - inset; ++x)
            ++counts[image.pixels[(size_t)y * image.width + x]];
    counts[255] = 0;
    *first = (uint8_t)(std::max_element(counts, counts + 256) - counts);
    if (!counts[*first]) *first = 255;
    counts[*first] = 0;
    *second = (uint8_t)(std::max_element(counts, counts + 256) - counts);
    if (!counts[*second]) *second = 255;
}

// The winner's banner writes in large letters (3 to 1) on its plate, and the scene cycles
// colours 224..231 under it: the letters stand out in every step of the cycle.
void CheckBannerInTheCycle(SCREENS* s, FAULTS* faults) {
    const DECODEDPICTURE* scene = s->bitmaps.Get(WINNER_BACKGROUND);
    const DECODEDPICTURE* banner = LargestImage(s, WINNER_BANNER);
    if (!scene || !scene->hasPalette || !banner) return;
    uint8_t ground, ink;
    TwoCommonest(banner->image, 10, &ground, &ink);
    if (ground == 255 || ink == 255) return;
    const int span = WINNER_CYCLE_LAST - WINNER_CYCLE_FIRST + 1;
    for (int step = 0; step < span; ++step) {
        PLATRGB shown[256];
        for (int c = 0; c < 256; ++c) {
            const bool cycled = c >= WINNER_CYCLE_FIRST && c <= WINNER_CYCLE_LAST;
            shown[c] =
                scene->palette[cycled ? WINNER_CYCLE_FIRST + (c - WINNER_CYCLE_FIRST + step) % span
                                      : c];
        }
        const LUMINANCES l(shown);
        if (StandApart(l, ink, ground)) continue;
        faults->push_back("interface.dat entry " + std::to_string((int)WINNER_BANNER) +
                          ": picture: the banner's letters in colour " + std::to_string(ink) +
                          " do not stand out from its plate in colour " + std::to_string(ground) +
                          " in step " + std::to_string(step) + " of the winner's cycle (" +
                          Ratio(Contrast(l, ink, ground)) + ":1, below 3:1)");
        return;
    }
}

// A message window types its text in colour 50 with a ring of colour 5 round each glyph, one
// character a frame: the ink stands apart from the ring and from the window's ground, or ink and
// ring read as one dark shape and a lone first letter as another (a "G" as a "6").
void CheckMessageInk(SCREENS* s, FAULTS* faults) {
    const DECODEDPICTURE* scene = s->bitmaps.Get(WINNER_BACKGROUND);
    if (!scene || !scene->hasPalette) return;
    const LUMINANCES l(scene->palette);
    for (uint32_t look : g_FaceSetByCharacter) {
        const DECODEDPICTURE* window = LargestImage(s, (int)look);
        if (!window) continue;
        uint8_t ground, second;
        TwoCommonest(window->image, 10, &ground, &second);
        const std::string entry = "interface.dat entry " + std::to_string(look) +
                                  ": picture: the message text in colour " +
                                  std::to_string((int)COLOUR_PRICE) + " does not stand apart from ";
        if (!StandApart(l, COLOUR_PRICE, COLOUR_SHADOW)) {
            // One palette for every window: said once.
            faults->push_back(entry + "its shadow in colour " + std::to_string((int)COLOUR_SHADOW) +
                              " (" + Ratio(Contrast(l, COLOUR_PRICE, COLOUR_SHADOW)) +
                              ":1, below 3:1)");
            return;
        }
        if (ground != 255 && !StandApart(l, COLOUR_PRICE, ground))
            faults->push_back(entry + "the window's ground in colour " + std::to_string(ground) +
                              " (" + Ratio(Contrast(l, COLOUR_PRICE, ground)) + ":1, below 3:1)");
    }
}

// The first pixel under a glyph's ink box, and a pixel round it, that is not of the colour
// most of that box shows (clear pixels left out): a mark the writing touches; false when it
// lies on plain ground.
bool TouchesMark(const IMAGE8& p, const GLYPH& g, int x, int y, int* mx, int* my) {
    int x0 = g.width, y0 = g.height, x1 = -1, y1 = -1;
    for (int j = 0; j < g.height; ++j)
        for (int i = 0; i < g.width; ++i)
            if (g.At(i, j) != 255)
                x0 = std::min(x0, i), x1 = std::max(x1, i), y0 = std::min(y0, j),
                y1 = std::max(y1, j);
    if (x1 < 0) return false;
    const int left = x + x0 - 1, top = y + y0 - 1, right = x + x1 + 2, bottom = y + y1 + 2;
    const uint8_t ground = CommonestIn(p, left, top, right, bottom);
    for (int j = std::max(0, top); j < std::min(p.height, bottom); ++j)
        for (int i = std::max(0, left); i < std::min(p.width, right); ++i) {
            const uint8_t c = p.pixels[(size_t)j * p.width + i];
            if (c == 255 || c == ground) continue;
            *mx = i, *my = j;
            return true;
        }
    return false;
}

// Writing that the game puts over a picture stands clear of the picture's marks: the best
// records' entry 0 name on its panel, a bad event's days-left digit on its icon (bobbing a
// pixel either way).
void CheckWritingClear(SCREENS* s, FAULTS* faults) {
    if (!s->fonts.IsOpen()) return;
    if (const DECODEDPICTURE* panel = s->sprite2.Get(RECORD_LETTER_BOX))
        for (const GLYPH& g : SetGlyphs(s, BEST_NAME_GLYPHS, kLetters)) {
            int x, y;
            if (!TouchesMark(panel->image, g, BEST_NAME_X - BEST_PANEL_X,
                             BEST_NAME_Y - BEST_PANEL_Y, &x, &y))
                continue;
            faults->push_back(s->sprite2.Where(RECORD_LETTER_BOX) + ": picture: the best " +
                              "records' name from " + At(BEST_NAME_X, BEST_NAME_Y) +
                              " touches a mark of the panel at " + At(x, y));
            break;
        }
    for (int id = EVENT_ICON_FIRST; id <= EVENT_ICON_LAST; ++id) {
        const DECODEDPICTURE* icon = s->sprite2.Get(id);
        if (!icon || EventIconKind(id) < 14) continue; // a good event's digit stands left of it
        bool found = false;
        for (int d = 0; d < 10 && !found; ++d)
            for (int bob = -1; bob <= 1 && !found; ++bob) {
                int x, y;
                found = TouchesMark(icon->image, s->digits[0][d], EVENT_DIGIT_X,
                                    EVENT_DIGIT_Y + bob, &x, &y);
                if (found)
                    faults->push_back(s->sprite2.Where(id) + ": picture: a bad event's " +
                                      "days-left digit touches a mark of its icon at " + At(x, y));
            }
    }
}

// The lowest row an animation of "Tools.dat" draws with the part placed at `top`; false when it
// does not read or draws nothing.
bool LowestRow(SCREENS* s, int animation, int top, int* lowest) {
    std::vector<uint8_t> bytes;
    ANIMENTRYINFO info{};
    if (!SampleFileMember(s->files, "Tools.dat", animation, &bytes) ||
        !ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info))
        return false;
    bool any = false;
    for (uint32_t r = 0; r + 1 < info.recordCount; ++r) {
        const ANIMFRAME& part = info.records[r];
        if (part.image >= info.imageCount) continue; // a frame code
        const int id = (int)info.imageIds[part.image];
        const DECODEDPICTURE* image = s->sprite1.Get(id);
        std::vector<uint8_t> entry;
        if (!image || !SampleFileMember(s->files, "sprite1.dat", id, &entry)) continue;
        int dx, dy;
        ImageEntryOffset(entry, &dx, &dy);
        const int bottom = top + part.y + dy + image->image.height - 1;
        *lowest = any ? std::max(*lowest, bottom) : bottom;
        any = true;
    }
    FreeAnimEntryInfo(&info);
    return any;
}

// The tool shop puts the card at y 162 and writes the tool's note from y 310, the tool menu
// at 41 and 194: the card's decorations end a clear row above the note's first ink.
void CheckDecorationsClearOfNote(SCREENS* s, FAULTS* faults) {
    const GLYPH h = SysGlyph(s->sysFont, 'H');
    int ink = -1;
    for (int y = 0; y < h.height && ink < 0; ++y)
        for (int x = 0; x < h.width && ink < 0; ++x)
            if (h.At(x, y) != 255) ink = y;
    if (ink < 0) return;
    const struct {
        const char* where;
        int card, note;
    } kPanels[2] = {{"tool shop", 162, 310}, {"tool menu", 41, 194}};
    for (int id = CARD_DECORATION_FIRST; id <= CARD_DECORATION_LAST; ++id)
        for (const auto& panel : kPanels) {
            int lowest = 0;
            if (!LowestRow(s, id, panel.card, &lowest) || lowest + 1 < panel.note + ink) continue;
            faults->push_back("Tools.dat entry " + std::to_string(id) +
                              ": picture: the card's decoration reaches row " +
                              std::to_string(lowest) + " of the " + panel.where +
                              ", touching the note below it (its first ink at row " +
                              std::to_string(panel.note + ink) + ")");
            break;
        }
}
} // namespace

std::vector<std::string> CheckSampleScreens(const std::vector<SAMPLEFILE>& files) {
    FAULTS faults;
    SCREENS screens(files);
    CheckStatement(&screens, &faults);
    CheckNoCaptions(&screens, &faults);
    CheckUntrueWords(&screens, &faults);
    if (screens.bitmaps.IsOpen() && screens.sprite2.IsOpen()) {
        CheckFiguresOnGround(&screens, &faults);
        CheckNameBoxWriting(&screens, &faults);
        CheckFigureLabels(&screens, &faults);
        CheckRecordBackdrops(&screens, &faults);
        CheckRowWriting(&screens, &faults);
        CheckChallengeLabels(&screens, &faults);
        CheckWinnerFigures(&screens, &faults);
        CheckBannerInTheCycle(&screens, &faults);
        CheckMessageInk(&screens, &faults);
        CheckWritingClear(&screens, &faults);
    }
    if (screens.sysFont && screens.sprite1.IsOpen()) CheckDecorationsClearOfNote(&screens, &faults);
    return faults;
}
