// Text drawn into pictures: one character or a row of text rendered into a memory picture or a
// surface picture, the marked-up text box, strings of glyph pictures from an image bank, and a
// second marked-up drawer.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"

class RESPACK;

enum : uint32_t { TEXT_SHADOW_ON = 0x80000000u };

// Colour word: low byte ink, high byte background (255 is transparent on keyed pictures).
// Renders the first character into `record` as a memory picture (a new buffer, held as both its
// pixels and its backup, given back with FreePictureData): glyph width x font height (16 x 16
// for double-byte), background filled, ink where the glyph has it. 0 when the character has no
// size (nothing rendered); the record's kind is left alone.
int RenderGlyph(PICTURE* record, const char* text, int unused, uint16_t colour);
// Renders the whole text in one row: TextWidth x font height, kind 1. 0 for an empty row.
int RenderText(PICTURE* record, const char* text, int unused, uint16_t colour);
// RenderGlyph, then a picture with a surface holding it; the caller's record receives the new
// picture (kind 0: the caller sets it). 1, or 0 when nothing was rendered.
int MakeGlyphPicture(PICTURE* out, const char* text, int arg, uint16_t colour);
// The same with RenderText; the caller's record keeps its own kind word. 1, or 0.
int MakeTextPicture(PICTURE* out, const char* text, int arg, uint16_t colour);

// Lays the marked-up text out in the box (destination x, y, width, height of `box`) and draws
// it; with TEXT_SHADOW_ON in `shadow`, each character is drawn one pixel right and down, ringed
// in ink = the shadow word's low byte. Nothing is drawn outside the box or the picture.
void DrawTextBox(PICTURE* dest, const char* text, const BLITRECT* box, uint16_t colour,
                 uint32_t shadow);
// Draws each character c below 128 with picture set x 128 + c of the image bank, at rect's
// destination, which advances by each glyph's width - 2; rect's source part applies to each
// glyph. Returns 0.
int DrawGlyphString(const char* text, PICTURE* dest, BLITRECT* rect, RESPACK* bank, int set);
// A plain drawer at (x, y): "\C" with two digits, "\N", backspace, carriage return and line
// feed, double-byte glyphs, 16-pixel lines, no wrapping. Nothing in the game calls it.
void DrawMarkupText(PICTURE* dest, const char* text, int x, int y, uint16_t colour);
