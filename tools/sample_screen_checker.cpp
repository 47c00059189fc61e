// The checker of what a person reads on the screens: the statement's figures against its faces
// and each other, every figure's ink against the panel pixels it is printed on (contrast as
// the ratio of relative luminances, at least 3 to 1 for nine in ten of its ink pixels), the
// screen pictures searched for a pack's name drawn in the builder's font, the loading
// pictures for words that are untrue where they are shown, the result pages' ground against
// the figures riding the bars, the name boxes' writing against their ground (4.5 to 1), and
// the best records' backdrops for writing cut by the screen's pictures.
#include "tools/sample_screen_checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "board/ranking_panel.h"
#include "engine/record_looks.h"
#include "players/character_table.h"
#include "tools/check_readers.h"
#include "tools/picture_decode.h"
#include "tools/sample_save_pictures.h"
#include "tools/sample_statement_pictures.h"

namespace {
typedef std::vector<std::string> FAULTS;

const double kLeastContrast = 3.0;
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

// A glyph's pixels, 255 where it is clear.
struct GLYPH {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// A glyph of the system font's table 0 (its background 0xFF), or an empty one.
GLYPH SysGlyph(const std::vector<uint8_t>* font, uint8_t code) {
    GLYPH g;
    if (!font || font->size() < 2 || code >= ((*font)[0] | (*font)[1] << 8) ||
        font->size() < 2 + 4 * (size_t)(code + 1))
        return g;
    const uint32_t at = CheckU32(font->data() + 2 + 4 * code);
    if (at + 2 > font->size()) return g;
    const int w = (*font)[at], h = (*font)[at + 1];
    if (at + 2 + (size_t)w * h > font->size()) return g;
    g.width = w, g.height = h;
    g.pixels.assign(font->begin() + at + 2, font->begin() + at + 2 + (size_t)w * h);
    return g;
}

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
bool StandApart(const LUMINANCES& l, uint8_t a, uint8_t b, double least = kLeastContrast) {
    return Contrast(l, a, b) >= least;
}

// What lies under a point of a figure: the panel's pixel, or when the panel is clear there,
// the pixel of each picture that may show through it; false off every picture.
typedef bool (*UNDERFN)(void* user, int x, int y, std::vector<uint8_t>* under);

struct INKCOUNT {
    int poor = 0, all = 0;
};

void CountInk(const PRINTED& p, const LUMINANCES& l, UNDERFN under, void* user, INKCOUNT* n) {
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
                    if (!StandApart(l, ink, b)) {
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
    PACKPICTURES bitmaps, sprite2, fonts;
    const std::vector<uint8_t>* sysFont = nullptr;
    GLYPH digits[20][10]; // glyph sets' digits
    GLYPH countDigits[10];
    explicit SCREENS(const std::vector<SAMPLEFILE>& files)
        : bitmaps(files, "bitmaps.dat"), sprite2(files, "sprite2.dat"), fonts(files, "fonts.dat") {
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
                            RANKING_PORTRAIT_PICTURE + 7 * seat + (int)c};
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
// places down at once).
bool WordAt(const IMAGE8& image, const WORDSHAPE& w, int x, int y) {
    auto pixel = [&](const std::pair<int, int>& at) {
        return image.pixels[(size_t)(y + at.second) * image.width + x + at.first];
    };
    const uint8_t ink = pixel(w.ink.front());
    size_t guarded = 0;
    for (const auto& at : w.guards)
        guarded += pixel(at) != ink;
    if (guarded * 4 < w.guards.size() * 3) return false;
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
    WINNER_SCENE_BACKGROUND = 123, // of "bitmaps.dat", whose palette the name box shows in
    WINNER_NAME_BOX_FIRST = 694,   // of "sprite2.dat", + seat
    NAME_RECT_LEFT = 47,           // inside a name box: where the typed name is drawn
    NAME_RECT_TOP = 95,
    NAME_RECT_RIGHT = 471,
    NAME_RECT_BOTTOM = 131,
    // The best records' first screen, of "sprite2.dat".
    BEST_RANK_LABEL = 362,
    BEST_TITLE_FIRST = 379, // the large titles by score
    BEST_TITLE_LAST = 384,
    BEST_CORNER_PICTURE = 378,
    BEST_PORTRAIT_FRAME = 385,
    BEST_PANEL_PICTURE = 386,
    BEST_ROW_PICTURE = 390, // + seat
    BEST_TOP_PICTURE = 394,
};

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

// The name boxes' writing (everything but the ground, outside the name rectangle that the
// typed name is drawn into) against the box's ground, under the winner's palette.
void CheckNameBoxWriting(SCREENS* s, FAULTS* faults) {
    const DECODEDPICTURE* scene = s->bitmaps.Get(WINNER_SCENE_BACKGROUND);
    if (!scene || !scene->hasPalette) return;
    const LUMINANCES l(scene->palette);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const int id = WINNER_NAME_BOX_FIRST + seat;
        const DECODEDPICTURE* box = s->sprite2.Get(id);
        if (!box) continue;
        const IMAGE8& image = box->image;
        const uint8_t ground = CommonestIn(image, 0, 0, image.width, image.height);
        int poor = -1;
        for (int y = 0; y < image.height && poor < 0; ++y)
            for (int x = 0; x < image.width && poor < 0; ++x) {
                if (x >= NAME_RECT_LEFT && x < NAME_RECT_RIGHT && y >= NAME_RECT_TOP &&
                    y < NAME_RECT_BOTTOM)
                    continue;
                const uint8_t c = image.pixels[(size_t)y * image.width + x];
                if (c != 255 && c != ground && !StandApart(l, c, ground, kLeastTextContrast))
                    poor = c;
            }
        if (poor >= 0)
            faults->push_back(s->sprite2.Where(id) + ": picture: a name box's writing in colour " +
                              std::to_string(poor) + " does not stand out from its ground in " +
                              "colour " + std::to_string(ground) + " (" +
                              Ratio(Contrast(l, (uint8_t)poor, ground)) + ":1, below 4.5:1)");
    }
}

// The best records' first screen at rest, as the screen's pixels its pictures draw over: the
// top picture, the panel, the large title, the corner medal, the rank label, the portrait frame
// and the portrait, and the three rows (a pixel that every seat's row draws). The exit button
// lies below the rows, over the page's plain foot.
struct BESTCOVER {
    std::vector<bool> at = std::vector<bool>((size_t)640 * 480, false);
    void Mark(const DECODEDPICTURE* p, int x0, int y0) {
        if (!p) return;
        for (int y = 0; y < p->image.height; ++y)
            for (int x = 0; x < p->image.width; ++x) {
                const int sx = x0 + x, sy = y0 + y;
                if (sx >= 0 && sy >= 0 && sx < 640 && sy < 480 &&
                    p->image.pixels[(size_t)y * p->image.width + x] != 255)
                    at[(size_t)sy * 640 + sx] = true;
            }
    }
    bool Covered(int x, int y) const { return at[(size_t)y * 640 + x]; }
};

// What every first screen covers: all but the large title and the portrait.
BESTCOVER BestRecordFixedCover(SCREENS* s) {
    BESTCOVER cover;
    cover.Mark(s->sprite2.Get(BEST_TOP_PICTURE), 200, 2);
    cover.Mark(s->sprite2.Get(BEST_PANEL_PICTURE), 30, 50);
    cover.Mark(s->sprite2.Get(BEST_CORNER_PICTURE), 21, 6);
    cover.Mark(s->sprite2.Get(BEST_RANK_LABEL), 188, 112);
    cover.Mark(s->sprite2.Get(BEST_PORTRAIT_FRAME), 449, 17);
    const DECODEDPICTURE* rows[4];
    for (int k = 0; k < 4; ++k)
        rows[k] = s->sprite2.Get(BEST_ROW_PICTURE + k);
    for (int y0 : {173, 239, 305}) {
        BESTCOVER all;
        bool any = false;
        for (const DECODEDPICTURE* row : rows)
            if (row) {
                BESTCOVER one;
                one.Mark(row, 2, y0);
                for (size_t i = 0; i < all.at.size(); ++i)
                    all.at[i] = any ? all.at[i] && one.at[i] : one.at[i];
                any = true;
            }
        for (size_t i = 0; i < cover.at.size(); ++i)
            cover.at[i] = cover.at[i] || all.at[i];
    }
    return cover;
}

// A pixel of a thin mark, writing or a line: its colour is not the most of the 9 x 9 square
// round it.
bool ThinMark(const IMAGE8& image, int x, int y) {
    const uint8_t c = image.pixels[(size_t)y * image.width + x];
    int same = 0, all = 0;
    for (int j = std::max(0, y - 4); j <= std::min(image.height - 1, y + 4); ++j)
        for (int i = std::max(0, x - 4); i <= std::min(image.width - 1, x + 4); ++i, ++all)
            same += image.pixels[(size_t)j * image.width + i] == c;
    return same * 2 < all;
}

// The first place where a thin mark of the page runs from sight under a picture of the screen
// (a mark in sight beside a covered one of the same mark); false when none does.
bool CutMark(const IMAGE8& page, const BESTCOVER& cover, int* atX, int* atY) {
    static const int kNext[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 0; y < std::min(480, page.height); ++y)
        for (int x = 0; x < std::min(640, page.width); ++x) {
            if (cover.Covered(x, y)) continue;
            for (const auto& d : kNext) {
                const int nx = x + d[0], ny = y + d[1];
                if (nx < 0 || ny < 0 || nx >= std::min(640, page.width) ||
                    ny >= std::min(480, page.height) || !cover.Covered(nx, ny))
                    continue;
                if (ThinMark(page, x, y) && ThinMark(page, nx, ny)) {
                    *atX = x, *atY = y;
                    return true;
                }
            }
        }
    return false;
}

// The best records' first screen shows its backdrop (the result page of the best entry's
// character and seat, drawn for characters 0..5) round its pictures: no writing or line of the
// backdrop may show cut by a picture's edge, whatever title the score brings.
void CheckBestRecordBackdrops(SCREENS* s, FAULTS* faults) {
    const BESTCOVER fixed = BestRecordFixedCover(s);
    for (uint32_t c = 0; c + 1 < CHARACTER_COUNT; ++c)
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            const int id = RankingBackground(c, seat);
            const DECODEDPICTURE* page = s->bitmaps.Get(id);
            if (!page) continue;
            BESTCOVER portrayed = fixed;
            portrayed.Mark(s->bitmaps.Get(RecordPortrait(c, seat)), 461, 30);
            BESTCOVER last;
            for (int title = BEST_TITLE_FIRST; title <= BEST_TITLE_LAST; ++title) {
                BESTCOVER cover = portrayed;
                cover.Mark(s->sprite2.Get(title), 56, 1);
                int x, y;
                const bool same = title > BEST_TITLE_FIRST && cover.at == last.at;
                last = cover;
                if (same || !CutMark(page->image, cover, &x, &y)) continue;
                faults->push_back(s->bitmaps.Where(id) + ": picture: the best records' screen " +
                                  "shows a mark of its backdrop cut by a picture's edge at " +
                                  At(x, y));
                break;
            }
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
        CheckBestRecordBackdrops(&screens, &faults);
    }
    return faults;
}
