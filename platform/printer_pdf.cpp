// A printed page drawn by cairo into a PDF held in memory: the sheet in points, drawn in the
// printer's device pixels from the corner of its printable area; pictures stretched by nearest
// pixel, text in a family fontconfig finds for the face name.
#include <cairo-pdf.h>
#include <cairo.h>
#include <cmath>

#include "platform/cairo_calls.h"
#include "platform/cp1252.h"
#include "platform/font_match.h"
#include "platform/printer_internal.h"

// Collects one print job's drawing and hands it back as PDF bytes. PdfStart allocates the record,
// PdfStretch and PdfText draw on the current page, PdfEndPage closes that page, and PdfFinish
// returns the bytes and frees the record, so the pointer is dead afterwards. Each drawing call
// sets up device pixels through DeviceSpace between a save and a restore, so no transform or clip
// carries over to the next.
struct PDFDRAWING {
    PLATPRINTER printer;
    // The cairo stream holds this string's address, so the record has to stay where it was
    // allocated until the surface is destroyed.
    std::string bytes;
    cairo_surface_t* surface;
    // Null when cairo could not be opened; the drawing calls then do nothing and PdfFinish returns
    // an empty string.
    cairo_t* cr;
};

namespace {
const double DEFAULT_FONT_POINTS = 12.0;

// Cairo calls this whenever it has output ready, the last time while the surface is being
// finished, so the bytes are not a complete PDF before that.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    ((std::string*)closure)->append((const char*)data, length);
    return CAIRO_STATUS_SUCCESS;
}

// Device pixels from the printable corner, on a page measured in points.
void DeviceSpace(PDFDRAWING* pdf) {
    // The margins are in points, so the move comes before the scale. At 300 dpi the scale is 0.24,
    // and pixel 300 lands 72 points from the printable corner.
    cairo_translate(pdf->cr, pdf->printer.leftPt, pdf->printer.topPt);
    cairo_scale(pdf->cr, 72.0 / pdf->printer.logPixelsX, 72.0 / pdf->printer.logPixelsY);
}

// Windows-1252 bytes as UTF-8 (the five undefined codes become '?').
std::string Utf8FromCp1252(const char* text, int length) {
    std::string out;
    for (int i = 0; i < length; ++i) {
        uint32_t c = PlatCp1252ToUnicode((uint8_t)text[i]);
        // A zero byte would end the C string that PdfText gives to cairo_show_text and lose the
        // rest of the text.
        if (c == 0) c = ' ';
        if (c < 0x80) {
            out += (char)c;
        } else if (c < 0x800) {
            out += (char)(0xC0 | c >> 6);
            out += (char)(0x80 | (c & 0x3F));
        } else {
            // Three bytes are enough for the characters of Windows-1252: the euro sign, U+20AC,
            // becomes E2 82 AC.
            out += (char)(0xE0 | c >> 12);
            out += (char)(0x80 | ((c >> 6) & 0x3F));
            out += (char)(0x80 | (c & 0x3F));
        }
    }
    return out;
}
} // namespace

std::string PlatPrintFontFamily(const char* face) {
    return PlatMatchFont(face).family;
}

PDFDRAWING* PdfStart(const PLATPRINTER& printer) {
    PDFDRAWING* pdf = new PDFDRAWING{printer, {}, nullptr, nullptr};
    // Without cairo the drawing stays empty and ends as a drawing cairo failed.
    if (!CairoLibraryOpen()) return pdf;
    pdf->surface = cairo_pdf_surface_create_for_stream(AppendBytes, &pdf->bytes,
                                                       printer.pageWidthPt, printer.pageHeightPt);
    pdf->cr = cairo_create(pdf->surface);
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted metrics keep glyph advances from being rounded to whole units, so text widths scale
    // evenly with the font size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(pdf->cr, options);
    cairo_font_options_destroy(options);
    return pdf;
}

void PdfStretch(PDFDRAWING* pdf, int dx, int dy, int dw, int dh, const uint8_t* pixels, int width,
                int height, int pitch, const PLATRGB* palette) {
    if (!pdf->cr) return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    cairo_surface_flush(image);
    uint8_t* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = (uint32_t*)(data + (size_t)y * (size_t)stride);
        const uint8_t* in = pixels + (size_t)y * (size_t)pitch;
        for (int x = 0; x < width; ++x) {
            const PLATRGB& c = palette[in[x]];
            row[x] = 0xFF000000u | (uint32_t)c.r << 16 | (uint32_t)c.g << 8 | c.b;
        }
    }
    // Cairo has to be told that the pixels were written directly, just as the flush had to come
    // before the writing.
    cairo_surface_mark_dirty(image);
    cairo_t* cr = pdf->cr;
    cairo_save(cr);
    DeviceSpace(pdf);
    cairo_rectangle(cr, 0, 0, pdf->printer.horzRes, pdf->printer.vertRes);
    cairo_clip(cr);
    // Moving before scaling keeps dx and dy in device pixels. A picture 640 wide with dw = 1920 is
    // then scaled by 3.
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, (double)dw / width, (double)dh / height);
    cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the source pattern, so it can be set only after the image has become
    // the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

void PdfText(PDFDRAWING* pdf, int x, int y, const char* face, int height, int escapement,
             const char* text, int length) {
    if (!pdf->cr) return;
    cairo_t* cr = pdf->cr;
    cairo_save(cr);
    DeviceSpace(pdf);
    std::string family = PlatPrintFontFamily(face);
    cairo_select_font_face(cr, family.empty() ? "sans-serif" : family.c_str(),
                           CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // Measured large, since the metrics of a font one unit high are coarse.
    cairo_set_font_size(cr, 1000.0);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    const double cell = (extents.ascent + extents.descent) / 1000.0;
    // The height covers ascent plus descent, while cairo wants the em size: with a cell of 1.25,
    // height 50 gives size 40. A height of 0 or less falls back to 12 points, which is 50 pixels
    // at 300 dpi.
    const double size = height > 0 && cell > 0
                            ? height / cell
                            : DEFAULT_FONT_POINTS * pdf->printer.logPixelsY / 72.0;
    cairo_set_font_size(cr, size);
    cairo_translate(cr, x, y);
    // Cairo's y axis points down and its positive angles turn clockwise, hence the minus: 900
    // makes the text run upwards.
    cairo_rotate(cr, -escapement * M_PI / 1800.0); // counter-clockwise in tenths of a degree
    // The given point is the top of the cell, but cairo draws from the baseline, one ascent lower.
    // Coming after the rotation, this offset turns with the text.
    cairo_move_to(cr, 0, extents.ascent / 1000.0 * size);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_show_text(cr, Utf8FromCp1252(text, length).c_str());
    cairo_restore(cr);
}

void PdfEndPage(PDFDRAWING* pdf) {
    if (pdf->cr) cairo_show_page(pdf->cr);
}

std::string PdfFinish(PDFDRAWING* pdf) {
    if (!pdf->cr) {
        delete pdf;
        return std::string();
    }
    cairo_destroy(pdf->cr);
    // Finishing writes the end of the PDF through AppendBytes, so the status is read after it and
    // the record is deleted last.
    cairo_surface_finish(pdf->surface);
    const bool ok = cairo_surface_status(pdf->surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf->surface);
    std::string bytes = ok ? std::move(pdf->bytes) : std::string();
    delete pdf;
    return bytes;
}
