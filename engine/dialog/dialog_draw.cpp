// Drawing an open dialog into an 8-bit frame: frame and caption, then each control, then an
// open drop-down list over the rest.
#include <string>

#include "engine/blit/glyph_draw.h"
#include "engine/dialog/dialog_colours.h"
#include "engine/dialog/dialog_face.h"
#include "engine/dialog/dialog_window.h"

namespace {
// The target narrowed to a rectangle.
GLYPHTARGET Clip(const GLYPHTARGET* t, DLGRECT r) {
    // The result is the overlap of the old clip and the rectangle. Where they do not meet, its
    // size becomes 0 and not negative. Only the clip changes, so callers go on drawing in the same
    // coordinates.
    int x0 = r.x > t->clipX ? r.x : t->clipX, y0 = r.y > t->clipY ? r.y : t->clipY;
    int x1 = r.x + r.w, y1 = r.y + r.h;
    if (x1 > t->clipX + t->clipWidth) x1 = t->clipX + t->clipWidth;
    if (y1 > t->clipY + t->clipHeight) y1 = t->clipY + t->clipHeight;
    GLYPHTARGET out = *t;
    out.clipX = x0;
    out.clipY = y0;
    out.clipWidth = x1 > x0 ? x1 - x0 : 0;
    out.clipHeight = y1 > y0 ? y1 - y0 : 0;
    return out;
}

void Fill(const GLYPHTARGET* t, DLGRECT r, uint8_t c) {
    FillGlyphBox(t, r.x, r.y, r.w, r.h, c);
}

// A one-pixel edge: `tl` along the top and left, `br` along the bottom and right.
void Edge(const GLYPHTARGET* t, DLGRECT r, uint8_t tl, uint8_t br) {
    // The later bottom and right strips overwrite the shared corners, so the top right and bottom
    // left pixels take `br`.
    FillGlyphBox(t, r.x, r.y, r.w, 1, tl);
    FillGlyphBox(t, r.x, r.y, 1, r.h, tl);
    FillGlyphBox(t, r.x, r.y + r.h - 1, r.w, 1, br);
    FillGlyphBox(t, r.x + r.w - 1, r.y, 1, r.h, br);
}

// A negative amount enlarges the rectangle, which Draw uses to put a border around a dropped list.
DLGRECT Inset(DLGRECT r, int n) {
    return {r.x + n, r.y + n, r.w - 2 * n, r.h - 2 * n};
}

DLGRECT Offset(DLGRECT r, int x, int y) {
    return {r.x + x, r.y + y, r.w, r.h};
}

// The edge is two pixels thick, so contents inside it start at an inset of 2. Raised has the same
// thickness with the light coming from the other side.
void Sunken(const GLYPHTARGET* t, DLGRECT r, const DLGCOLOURS* k) {
    Edge(t, r, k->shadow, k->light);
    Edge(t, Inset(r, 1), k->dark, k->face);
}

void Raised(const GLYPHTARGET* t, DLGRECT r, const DLGCOLOURS* k) {
    Edge(t, r, k->light, k->dark);
    Edge(t, Inset(r, 1), k->face, k->shadow);
}

// Text centred in its rectangle, clipped to it.
void CentredText(const GLYPHTARGET* t, DLGRECT r, const std::string& s, uint8_t ink) {
    GLYPHTARGET c = Clip(t, r);
    // The condensed form is used only when the normal width does not fit. If even that is too
    // wide, the start lies left of the rectangle and the clip trims both ends equally.
    int narrow = DialogTextWidth(s.c_str()) > r.w;
    int w = DialogTextWidth(s.c_str(), -1, narrow);
    DrawDialogText(&c, r.x + (r.w - w) / 2, r.y + (r.h - DLG_FACE_HEIGHT) / 2, s.c_str(), ink, -1,
                   narrow);
}

// The words of a static, wrapped at blanks to the width ("\n" breaks a line).
void WrappedText(const GLYPHTARGET* t, DLGRECT r, const std::string& s, uint8_t ink, int right) {
    GLYPHTARGET c = Clip(t, r);
    // Decided once for the whole text, so its lines do not mix the two widths.
    int narrow = DialogNeedsCondensed(s.c_str(), r.w, r.h);
    int y = r.y;
    // Lines are drawn until the text or the height runs out; a last line that fits only partly is
    // cut by the clip.
    for (const char* p = s.c_str(); *p && y < r.y + r.h; y += DLG_FACE_HEIGHT) {
        int bytes = DialogLineBytes(p, r.w, narrow);
        // Measured line by line, so each line of a right-aligned text ends at the right edge.
        int w = DialogTextWidth(p, bytes, narrow);
        DrawDialogText(&c, right ? r.x + r.w - w : r.x, y, p, ink, bytes, narrow);
        p = DialogNextLine(p, bytes);
    }
}

// A one-line label at (x, y), condensed when it is wider than `room`.
void Label(const GLYPHTARGET* t, int x, int y, int room, const char* text, uint8_t ink) {
    DrawDialogText(t, x, y, text, ink, -1, DialogTextWidth(text) > room);
}

// Four strips, 7, 5, 3 and 1 pixels wide, form the triangle. They go from cy - 2 downwards or from
// cy + 1 upwards, so both directions cover the same rows.
void Arrow(const GLYPHTARGET* t, int cx, int cy, int down, uint8_t ink) {
    for (int i = 0; i < 4; ++i)
        FillGlyphBox(t, cx - 3 + i, down ? cy - 2 + i : cy + 1 - i, 7 - 2 * i, 1, ink);
}

void ScrollBar(const GLYPHTARGET* t, DLGRECT r, const DLGCOLOURS* k) {
    Fill(t, r, k->light);
    // The two buttons are squares as wide as the bar, at its ends. Nothing between them marks the
    // position in the list.
    DLGRECT up = {r.x, r.y, r.w, r.w}, down = {r.x, r.y + r.h - r.w, r.w, r.w};
    Fill(t, up, k->face);
    Raised(t, up, k);
    Arrow(t, up.x + up.w / 2, up.y + up.h / 2, 0, k->text);
    Fill(t, down, k->face);
    Raised(t, down, k);
    Arrow(t, down.x + down.w / 2, down.y + down.h / 2, 1, k->text);
}

// The list's rectangle comes in already moved to its place on the target. The caller must have
// painted the background, as only the selected row is filled here.
void Rows(const GLYPHTARGET* t, const DLGCONTROL& c, DLGRECT list, const DLGCOLOURS* k,
          int focused) {
    int scroll = ControlNeedsScroll(&c);
    DLGRECT rows = list;
    // The rows give up the bar's strip first, so that neither text nor highlight runs under it.
    if (scroll) rows.w -= DLG_SCROLL_WIDTH;
    GLYPHTARGET clip = Clip(t, rows);
    int shown = ControlVisibleRows(&c);
    // Starts at the first shown item and stops at the last row or the last item, whichever comes
    // first.
    for (int row = 0; row < shown && c.top + row < (int)c.items.size(); ++row) {
        int index = c.top + row;
        DLGRECT line = {rows.x, rows.y + row * DLG_ROW_HEIGHT, rows.w, DLG_ROW_HEIGHT};
        uint8_t ink = k->text;
        if (index == c.selection) {
            Fill(&clip, line, k->highlight);
            ink = k->highlightText;
            if (focused) Edge(&clip, line, k->dark, k->dark);
        }
        Label(&clip, line.x + 2, line.y, line.w - 2, c.items[(size_t)index].c_str(), ink);
    }
    // The bar goes through the full target, because the rows' clip leaves its strip out.
    if (scroll)
        ScrollBar(t, {list.x + list.w - DLG_SCROLL_WIDTH, list.y, DLG_SCROLL_WIDTH, list.h}, k);
}

void DrawEdit(const GLYPHTARGET* t, const DLGCONTROL& c, DLGRECT r, const DLGCOLOURS* k,
              int focused) {
    Fill(t, r, k->window);
    Sunken(t, r, k);
    DLGRECT inner = Inset(r, 2);
    GLYPHTARGET clip = Clip(t, inner);
    int x0 = inner.x + 1, y = inner.y + (inner.h - DLG_FACE_HEIGHT) / 2;
    const char* s = c.text.c_str();
    int a = c.caret < c.selAnchor ? c.caret : c.selAnchor;
    int b = c.caret < c.selAnchor ? c.selAnchor : c.caret;
    // The selection is built in layers: highlight, the whole text in the normal ink, then the
    // selected part again in its own ink. Without focus only the plain text is drawn.
    if (focused && a < b) {
        // A selection that starts left of the shown part is cut there: with scroll 3, anchor 1 and
        // caret 5, bytes 3 and 4 are highlighted. EditScrollToCaret keeps the scroll at or before
        // the caret, so the selection's end does not fall before this start.
        int from = a > c.scroll ? a : c.scroll;
        int sx = x0 + DialogTextWidth(s + c.scroll, from - c.scroll);
        int sw = b > from ? DialogTextWidth(s + from, b - from) : 0;
        Fill(&clip, {sx, y, sw, DLG_FACE_HEIGHT}, k->highlight);
    }
    DrawDialogText(&clip, x0, y, s + c.scroll, k->text);
    if (focused && a < b) {
        int from = a > c.scroll ? a : c.scroll;
        int sx = x0 + DialogTextWidth(s + c.scroll, from - c.scroll);
        DrawDialogText(&clip, sx, y, s + from, k->highlightText, b - from);
    }
    if (focused) {
        // The caret's place is the width of the shown text before it, the same measure that
        // EditScrollToCaret keeps within the edit.
        int cx = x0 + DialogTextWidth(s + c.scroll, c.caret - c.scroll);
        Fill(&clip, {cx, y, 1, DLG_FACE_HEIGHT}, k->text);
    }
}

void DrawCombo(const GLYPHTARGET* t, const DLGCONTROL& c, DLGRECT r, const DLGCOLOURS* k,
               int focused) {
    // Only the closed box is drawn here. The dropped list is left to DIALOG::Draw, which paints it
    // after all the controls.
    DLGRECT box = {r.x, r.y, r.w, DLG_COMBO_HEIGHT};
    Fill(t, box, k->window);
    Sunken(t, box, k);
    DLGRECT button = {box.x + box.w - 2 - 16, box.y + 2, 16, box.h - 4};
    Fill(t, button, k->face);
    Raised(t, button, k);
    Arrow(t, button.x + 8, button.y + button.h / 2, 1, k->text);
    // The field ends one pixel short of the button: in a box 100 wide the button starts at 82 and
    // the field covers 2 to 80.
    DLGRECT field = {box.x + 2, box.y + 2, button.x - box.x - 3, box.h - 4};
    GLYPHTARGET clip = Clip(t, field);
    uint8_t ink = k->text;
    if (focused) {
        Fill(&clip, field, k->highlight);
        ink = k->highlightText;
    }
    // With nothing selected the field stays blank, as -1 must not be used as an index.
    if (c.selection >= 0)
        Label(&clip, field.x + 2, field.y, field.w - 2, c.items[(size_t)c.selection].c_str(), ink);
}
} // namespace

void DIALOG::DrawControl(const GLYPHTARGET* t, const DLGCOLOURS* k, const DLGCONTROL& c,
                         int focused) const {
    // Control rectangles are relative to the client area, which starts below the caption and
    // inside the frame.
    DLGRECT r = Offset(c.rect, m_X + DLG_FRAME, m_Y + DLG_FRAME + DLG_CAPTION);
    switch (c.kind) {
    case DLGK_BUTTON:
        Fill(t, r, k->face);
        // Pressed comes before focus and default, so a held button looks sunken even when it has
        // either.
        if (c.pressed) {
            Edge(t, r, k->dark, k->dark);
            Edge(t, Inset(r, 1), k->shadow, k->face);
        } else if ((c.style & DLGS_DEFAULT) || focused) {
            // The extra dark ring takes the outermost pixel, so the raised edge moves in by one.
            Edge(t, r, k->dark, k->dark);
            Raised(t, Inset(r, 1), k);
        } else {
            Raised(t, r, k);
        }
        // Pressed is 0 or 1 and doubles as the shift, so the caption moves one pixel right and
        // down with the button.
        CentredText(t, Offset(r, c.pressed, c.pressed), c.text, k->text);
        if (focused) Edge(t, Inset(r, 4), k->shadow, k->shadow);
        break;
    case DLGK_STATIC: WrappedText(t, r, c.text, k->text, (c.style & DLGS_RIGHT) != 0); break;
    case DLGK_GROUP: {
        // The box begins half a text line down, so its top edge runs through the middle of the
        // caption.
        DLGRECT line = {r.x, r.y + DLG_FACE_HEIGHT / 2, r.w, r.h - DLG_FACE_HEIGHT / 2};
        Edge(t, line, k->shadow, k->light);
        Edge(t, Inset(line, 1), k->light, k->shadow);
        int w = DialogTextWidth(c.text.c_str());
        // Filling behind the caption breaks the line there; this must come after the edges and
        // before the text.
        Fill(t, {r.x + 6, r.y, w + 4, DLG_FACE_HEIGHT}, k->face);
        GLYPHTARGET clip = Clip(t, r);
        Label(&clip, r.x + 8, r.y, r.w - 12, c.text.c_str(), k->text);
        break;
    }
    case DLGK_CHECK: {
        // The box is 13 pixels square and centred on the control's height; the label starts four
        // pixels after it.
        DLGRECT box = {r.x, r.y + (r.h - 13) / 2, 13, 13};
        Fill(t, box, c.pressed ? k->face : k->window);
        Sunken(t, box, k);
        if (c.checked)
            for (int i = 0; i < 7; ++i) {
                // The tick is seven columns, each three pixels high, with tops at 5, 6, 7, 8, 7, 6
                // and 5: down to the fourth column, then up again.
                int y = box.y + (i < 3 ? 5 + i : 9 - (i - 2));
                FillGlyphBox(t, box.x + 3 + i, y, 1, 3, k->text);
            }
        DLGRECT label = {r.x + 17, r.y, r.w - 17, r.h};
        GLYPHTARGET clip = Clip(t, label);
        int y = r.y + (r.h - DLG_FACE_HEIGHT) / 2;
        Label(&clip, label.x, y, label.w, c.text.c_str(), k->text);
        if (focused)
            Fill(&clip, {label.x, y + DLG_FACE_HEIGHT - 1, DialogTextWidth(c.text.c_str()), 1},
                 k->shadow);
        break;
    }
    case DLGK_LIST:
        Fill(t, r, k->window);
        Sunken(t, r, k);
        Rows(t, c, Offset(ControlListRect(&c), m_X + DLG_FRAME, m_Y + DLG_FRAME + DLG_CAPTION), k,
             focused);
        break;
    case DLGK_COMBO: DrawCombo(t, c, r, k, focused); break;
    case DLGK_EDIT: DrawEdit(t, c, r, k, focused); break;
    default: break;
    }
}

void DIALOG::Draw(const GLYPHTARGET* target, const DLGCOLOURS* k) const {
    // The desktop object has no template and so draws nothing; the caption below needs one.
    if (!m_Visible || !m_Template) return;
    DLGRECT all = {m_X, m_Y, m_Width, m_Height};
    Fill(target, all, k->face);
    Raised(target, all, k);
    // One row less than the caption's height, so a line of the face colour stays between the bar
    // and the controls.
    DLGRECT bar = {m_X + DLG_FRAME, m_Y + DLG_FRAME, m_Width - 2 * DLG_FRAME, DLG_CAPTION - 1};
    Fill(target, bar, k->caption);
    // The clip stops short of the close box, so a long caption is cut before it.
    GLYPHTARGET clip = Clip(target, {bar.x + 4, bar.y, bar.w - DLG_CLOSE_BOX - 8, bar.h});
    DrawDialogText(&clip, bar.x + 4, bar.y + (bar.h - DLG_FACE_HEIGHT) / 2, m_Template->caption,
                   k->captionText);
    DLGRECT close = CloseBoxRect();
    Fill(target, close, k->face);
    Raised(target, close, k);
    // Each step draws one row of both diagonals, two pixels wide; they run towards each other,
    // cross and part again.
    for (int i = 0; i < 8; ++i) {
        FillGlyphBox(target, close.x + 4 + i, close.y + 4 + i, 2, 1, k->text);
        FillGlyphBox(target, close.x + 11 - i, close.y + 4 + i, 2, 1, k->text);
    }
    for (size_t i = 0; i < m_Controls.size(); ++i)
        DrawControl(target, k, m_Controls[i], (int)i == m_Focus);
    // A second pass, because a control later in the list would otherwise paint over an open
    // combo's items. The list is not clipped to the dialog and may hang past its lower edge.
    for (const DLGCONTROL& c : m_Controls)
        if (c.kind == DLGK_COMBO && c.dropped) {
            DLGRECT list =
                Offset(ControlListRect(&c), m_X + DLG_FRAME, m_Y + DLG_FRAME + DLG_CAPTION);
            // The border lies just outside the rows, in the pixel that ControlListRect leaves free
            // around a combo's list.
            DLGRECT framed = Inset(list, -1);
            Fill(target, framed, k->window);
            Edge(target, framed, k->dark, k->dark);
            Rows(target, c, list, k, 0);
        }
}
