// Rendering characters into pictures, and the text box drawn from the layout.
#include "engine/text/text_picture.h"

#include <cstring>

#include "engine/blit/glyph_draw.h"
#include "engine/blit/soft_blit.h"
#include "engine/memory.h"
#include "engine/picture.h"
#include "engine/picture_internal.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace {
// Makes `record` a memory picture of the size, its buffer filled with the background.
bool NewTextBuffer(PICTURE* record, int width, int height, uint8_t background) {
    // A row longer than a picture may be is refused: its width would not fit the record.
    if (width <= 0 || height <= 0 || width > PICTURE_MAX_SIDE || height > PICTURE_MAX_SIDE)
        return false;
    // Both sides are at least 1 and within PICTURE_MAX_SIDE here, so the int16_t fields below hold
    // them.
    uint8_t* buffer = (uint8_t*)MemAlloc((size_t)width * height);
    if (!buffer) return false;
    memset(buffer, background, (size_t)width * height);
    record->width = (int16_t)width;
    record->height = (int16_t)height;
    record->surface = nullptr;
    record->pixels = buffer;
    // Pixels and backup are the same block, so it must be freed once only, through the backup.
    record->backup = buffer;
    record->backupSize = (uint32_t)(width * height);
    record->clip = {0, 0, (int16_t)width, (int16_t)height};
    return true;
}

// Draws the character's ink at column x of the record's buffer.
void DrawCharInk(PICTURE* record, int x, const char* text, uint8_t ink) {
    // A glyph without pixels leaves the background as it was filled.
    GLYPHVIEW glyph;
    GetCharGlyph(text, &glyph);
    if (!glyph.pixels) return;
    GLYPHTARGET target{record->pixels, record->width, 0, 0, record->width, record->height};
    if (glyph.doubleByte) {
        // A text row has the height of the selected single-byte table, which may be less than 16.
        // In a row 12 high, only the top 12 rows of a double-byte glyph are drawn.
        int rows = record->height < (int)CHIFONT_SIZE ? record->height : (int)CHIFONT_SIZE;
        DrawBitGlyph(&target, x, 0, glyph.pixels, rows, ink);
    } else {
        DrawByteGlyph(&target, x, 0, glyph.pixels, glyph.width, glyph.height, ink);
    }
}

// Moves a rendered memory record into a new picture whose backup is the rendered buffer.
PICTURE* ToSurfacePicture(PICTURE* rendered) {
    // The rendered buffer is taken over in either case: it becomes the new picture's backup, or is
    // freed when no picture can be made. The caller must not free it afterwards.
    PICTURE* pic = CreatePicture(rendered->width, rendered->height, 0);
    if (!pic) {
        MemFree(rendered->backup);
        return nullptr;
    }
    // The backup made by CreatePicture has to go before its pointer is overwritten, or it would
    // leak.
    MemFree(pic->backup);
    pic->backup = rendered->backup;
    pic->backupSize = rendered->backupSize;
    if (pic->surface) {
        PICTURE* locked = LockPicture(pic);
        if (locked) {
            PICTURE source = *rendered;
            // RenderText marks its record PIC_COLORKEY. Copying it as opaque puts the background
            // bytes on the surface too, so transparency is decided later, when the picture is
            // drawn.
            source.kind = PIC_OPAQUE;
            BLITRECT all;
            PictureRect(pic, &all);
            SoftBlit(&source, locked, &all);
            UnlockPicture(pic);
            MemFree(locked);
        }
    }
    return pic;
}

// Carries the box through the layout's user pointer. x0 and y0 turn the layout's box-relative
// positions into destination ones; shadow holds the on flag in its top bit and the ink in its low
// byte.
struct BOXDRAW {
    PICTURE* dest; // a copy of the destination whose window is the box
    int x0, y0;
    uint32_t shadow;
};

// Must run inside the layout callback, while the character's own font table is selected, because
// the glyph is looked up in the selected table. The pictures made here last for one character.
void DrawPlacedChar(const TEXTPLACE* place, void* user) {
    BOXDRAW* box = static_cast<BOXDRAW*>(user);
    BLITRECT rect = {0,
                     0,
                     (int16_t)(box->x0 + place->x),
                     (int16_t)(box->y0 + place->y),
                     (int16_t)place->width,
                     TEXT_LINE_HEIGHT};
    if (box->shadow & TEXT_SHADOW_ON) {
        PICTURE ring{};
        // The high byte 0xFF makes the background transparent on a keyed picture: shadow word
        // 0x80000010 gives colour 0xFF10. The ring is drawn first so that the character lies over
        // it.
        if (MakeGlyphPicture(&ring, place->text, 0, (uint16_t)(0xFF00 | (box->shadow & 0xFF)))) {
            ring.kind = PIC_COLORKEY;
            rect.dx += 1;
            rect.dy += 1;
            BlitOutline(&ring, box->dest, &rect, 1);
            FreePictureData(&ring);
        } else {
            // The character keeps its shifted place even when its ring could not be made.
            rect.dx += 1;
            rect.dy += 1;
        }
    }
    PICTURE glyph{};
    // A character without a size has no picture and is skipped.
    if (!MakeGlyphPicture(&glyph, place->text, 0, place->colour)) return;
    glyph.kind = PIC_COLORKEY;
    BlitPicture(&glyph, box->dest, &rect);
    FreePictureData(&glyph);
}

// The part of the window that lies inside the given box. A window from 0 to 320 and a box at x
// 300, 50 wide, give x 300 and width 20.
PICCLIP Intersect(const PICCLIP& a, int x, int y, int w, int h) {
    int left = a.x > x ? a.x : x;
    int top = a.y > y ? a.y : y;
    int right = a.x + a.width < x + w ? a.x + a.width : x + w;
    int bottom = a.y + a.height < y + h ? a.y + a.height : y + h;
    // When the two do not meet, the width or height becomes 0 rather than negative.
    if (right < left) right = left;
    if (bottom < top) bottom = top;
    return {(int16_t)left, (int16_t)top, (int16_t)(right - left), (int16_t)(bottom - top)};
}
} // namespace

// Colour 0xFF10 fills with 0xFF and draws with ink 0x10. A double-byte character the font lacks
// still has its 16 x 16 size, so it yields a picture of background alone and returns 1.
int RenderGlyph(PICTURE* record, const char* text, int, uint16_t colour) {
    GLYPHVIEW glyph;
    GetCharGlyph(text, &glyph);
    if (!NewTextBuffer(record, glyph.width, glyph.height, (uint8_t)(colour >> 8))) return 0;
    DrawCharInk(record, 0, text, (uint8_t)colour);
    return 1;
}

int RenderText(PICTURE* record, const char* text, int, uint16_t colour) {
    // The row is measured first and drawn with the same selected table, so the glyph widths add up
    // to the buffer's width. A row wider than PICTURE_MAX_SIDE is refused.
    if (!NewTextBuffer(record, TextWidth(text), SelectedFontHeight(), (uint8_t)(colour >> 8)))
        return 0;
    record->kind = PIC_COLORKEY;
    int x = 0;
    for (int n; (n = CharByteCount(text)) != 0; text += n) {
        DrawCharInk(record, x, text, (uint8_t)colour);
        x += GlyphWidth(text);
    }
    return 1;
}

int MakeGlyphPicture(PICTURE* out, const char* text, int arg, uint16_t colour) {
    PICTURE rendered{};
    if (!RenderGlyph(&rendered, text, arg, colour)) return 0;
    PICTURE* pic = ToSurfacePicture(&rendered);
    if (!pic) return 0;
    *out = *pic;
    // Only the record is freed: its surface and backup now belong to `out`, which the caller gives
    // back with FreePictureData. On failure `out` is untouched.
    MemFree(pic);
    return 1;
}

int MakeTextPicture(PICTURE* out, const char* text, int arg, uint16_t colour) {
    PICTURE rendered{};
    if (!RenderText(&rendered, text, arg, colour)) return 0;
    PICTURE* pic = ToSurfacePicture(&rendered);
    if (!pic) return 0;
    // The caller must set the kind before the call, since it is read here and put back over the
    // new picture's kind.
    uint16_t kind = out->kind;
    *out = *pic;
    out->kind = kind;
    MemFree(pic);
    return 1;
}

void DrawTextBox(PICTURE* dest, const char* text, const BLITRECT* box, uint16_t colour,
                 uint32_t shadow) {
    if (!dest || !text || !box) return;
    // The box becomes the destination's window for the drawing, so that the characters the
    // layout places past its bottom or right edge are cut off.
    PICTURE inBox = *dest;
    // Only the copy's window is narrowed; the destination's own clip stays as it was.
    inBox.clip = Intersect(PictureSafeClip(dest), box->dx, box->dy, box->w, box->h);
    BOXDRAW draw{&inBox, box->dx, box->dy, shadow};
    LayoutTextBox(text, box->w, box->h, colour, DrawPlacedChar, &draw);
}

// On return rect->dx stands after the last glyph drawn, so a second call with the same rect
// continues the row.
int DrawGlyphString(const char* text, PICTURE* dest, BLITRECT* rect, RESPACK* bank, int set) {
    if (!text || !dest || !rect || !bank || set < 0) return 0;
    PICTURE* glyphs[128] = {};
    for (const char* p = text; *p; ++p) {
        uint8_t c = (uint8_t)*p;
        if (c >= 128) continue; // only single-byte codes have glyph pictures
        // Each glyph picture is loaded at its first use and kept for repeats in this string. Set 2
        // and 'A' (65) give picture 2 x 128 + 65 = 321.
        if (!glyphs[c]) glyphs[c] = LoadPackPicture(bank, (uint32_t)set * 128 + c);
        PICTURE* g = glyphs[c];
        if (!g) continue;
        BlitPicture(g, dest, rect);
        // Neighbouring glyphs overlap by two pixels: a picture 10 wide advances 8. A glyph that
        // could not be loaded advances nothing.
        rect->dx = (int16_t)(rect->dx + g->width - 2);
    }
    for (PICTURE* g : glyphs)
        FreePicture(g);
    return 0;
}

void DrawMarkupText(PICTURE* dest, const char* text, int x, int y, uint16_t colour) {
    if (!dest || !text) return;
    int cx = x, cy = y;
    for (const char* p = text; *p;) {
        int n = CharByteCount(p);
        // A lead byte right before the NUL has length 0; without this exit the loop would never
        // move on.
        if (n == 0) break;
        char ch = n == 1 ? *p : 0;
        if (ch == '\\') {
            // Two digits here, where LayoutTextBox takes three: "\C12" gives 0xFF0C. The tests run
            // left to right and stop at the first mismatch, so nothing past the NUL is read.
            if (p[1] == 'C' && p[2] >= '0' && p[2] <= '9' && p[3] >= '0' && p[3] <= '9') {
                colour = (uint16_t)(0xFF00 | ((p[2] - '0') * 10 + (p[3] - '0')));
                p += 4;
            } else if (p[1] == 'N') {
                cx = x;
                cy += TEXT_LINE_HEIGHT;
                p += 2;
            } else {
                // Other commands are skipped with their letter. A trailing backslash steps one
                // byte only, to land on the NUL.
                p += p[1] ? 2 : 1;
            }
            continue;
        }
        if (ch == 8) {
            // Unlike in the layout, nothing stops the column at the left edge.
            cx -= 8;
        } else if (ch == 13) {
            cx = x;
        } else if (ch == 10) {
            // A line feed keeps the column; only "\N" and carriage return go back to x.
            cy += TEXT_LINE_HEIGHT;
        } else {
            PICTURE glyph{};
            if (MakeGlyphPicture(&glyph, p, 0, colour)) {
                glyph.kind = PIC_COLORKEY;
                BLITRECT r = {0, 0, (int16_t)cx, (int16_t)cy, glyph.width, TEXT_LINE_HEIGHT};
                BlitPicture(&glyph, dest, &r);
                cx += glyph.width;
                FreePictureData(&glyph);
            }
        }
        // Stepping over both bytes of a double-byte character keeps a second byte of 0x5C from
        // being read as a backslash.
        p += n;
    }
}
