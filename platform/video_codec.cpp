// The video decoders: uncompressed bitmaps of 8, 16 and 24 bits and 8-bit run-length frames,
// turned into 16 or 24-bit output through the output's colour masks.
#include "platform/video_codec.h"
#include "platform/little_endian.h"
#include "platform/rle8_walk.h"

#include <cstring>
#include <vector>

namespace {
// One colour mask as a shift and a width, to place an 8-bit component.
struct Field {
    int shift = 0, bits = 0;
};

// Counts the zeros below the mask, then the run of ones: 0x07E0 gives shift 5 and 6 bits. A zero
// mask has to return early, since the first loop would never end on it.
Field FieldOf(uint32_t mask) {
    Field f;
    if (!mask) return f;
    while (!(mask & 1)) {
        mask >>= 1;
        ++f.shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++f.bits;
    }
    // Pack shifts right by 8 - bits, which must not become negative.
    if (f.bits > 8) f.bits = 8;
    return f;
}

// A component of `bits` bits widened to 8 by repeating its high bits.
uint32_t Widen(uint32_t v, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 8) return v & 0xFF;
    // The 5-bit value 31 becomes 0xF8 | 0x07 = 255, so full intensity stays full; 0 stays 0.
    v <<= 8 - bits;
    return v | v >> bits;
}

// Serves both the input and the output format. The last case also catches 8-bit input, where the
// masks go unused because its pixels are looked up in lut.
void DefaultMasks(const PLATBITMAPINFO& bi, uint32_t* r, uint32_t* g, uint32_t* b) {
    if (bi.compression == PLAT_BI_BITFIELDS) {
        *r = bi.redMask, *g = bi.greenMask, *b = bi.blueMask;
    } else if (bi.bitCount == 16) {
        *r = 0x7C00, *g = 0x03E0, *b = 0x001F; // uncompressed 16-bit bitmaps are 5-5-5
    } else {
        *r = 0xFF0000, *g = 0x00FF00, *b = 0x0000FF;
    }
}

bool Sane(const PLATBITMAPINFO& bi) {
    int32_t h = bi.height < 0 ? -bi.height : bi.height;
    return bi.width >= 1 && bi.width <= 4096 && h >= 1 && h <= 4096;
}
} // namespace

// Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words or
// 16 bytes. The product is taken in 64 bits so that it cannot wrap.
uint32_t PlatBitmapStride(int32_t width, uint16_t bitCount) {
    return (uint32_t)(((uint64_t)width * bitCount + 31) / 32 * 4);
}

uint64_t PlatVideoFrameBound(const PLATBITMAPINFO* f) {
    // The height is widened before it is negated, because the negative of INT32_MIN does not fit
    // in 32 bits.
    const uint64_t rows = f->height < 0 ? -(int64_t)f->height : f->height;
    // For 640x480 at 8 bits this is 2 * 640 * 480 + 2 * 480 + 2 = 615362 bytes.
    return 2 * (uint64_t)PlatBitmapStride(f->width, f->bitCount) * rows + 2 * rows + 2;
}

int PlatVideoFrameFits(const PLATBITMAPINFO* format, uint64_t bytes) {
    return bytes <= PlatVideoFrameBound(format);
}

// Walks the data with pos: header, then masks if they follow it, then the colour table. The result
// is zeroed first, so absent fields read as 0, but after a failure it may hold a partly read
// header.
int PlatParseBitmapInfo(const uint8_t* data, uint32_t size, PLATBITMAPINFO* out) {
    memset(out, 0, sizeof *out);
    if (!data || size < PLAT_BITMAPHEADER_BYTES) return 0;
    out->headerSize = GetLE32(data);
    // The header states its own length, which must lie within the data because pos starts from it.
    if (out->headerSize < PLAT_BITMAPHEADER_BYTES || out->headerSize > size) return 0;
    out->width = (int32_t)GetLE32(data + 4);
    out->height = (int32_t)GetLE32(data + 8);
    out->planes = GetLE16(data + 12);
    out->bitCount = GetLE16(data + 14);
    out->compression = GetLE32(data + 16);
    out->sizeImage = GetLE32(data + 20);
    out->xPelsPerMeter = (int32_t)GetLE32(data + 24);
    out->yPelsPerMeter = (int32_t)GetLE32(data + 28);
    out->colorsUsed = GetLE32(data + 32);
    out->colorsImportant = GetLE32(data + 36);
    // INT32_MIN is tested first because Sane negates a negative height, which would overflow for
    // that value.
    if (out->height == INT32_MIN || !Sane(*out)) return 0;
    uint32_t pos = out->headerSize;
    if (out->compression == PLAT_BI_BITFIELDS) {
        // The masks follow a plain header, or are part of a longer one.
        uint32_t at = out->headerSize >= 52 ? 40 : pos;
        if (at + 12 > size) return 0;
        out->redMask = GetLE32(data + at);
        out->greenMask = GetLE32(data + at + 4);
        out->blueMask = GetLE32(data + at + 8);
        // After a 40-byte header the masks take bytes 40 to 51 and the colour table starts at 52.
        // Masks inside a longer header leave pos at the header's end.
        if (at == pos) pos += 12;
    }
    if (out->bitCount <= 8) {
        // A count of 0 means a full table, such as 256 entries for 8 bits or 16 for 4 bits. Larger
        // counts than 256 are refused because they would overrun colors.
        uint32_t n = out->colorsUsed ? out->colorsUsed : 1u << out->bitCount;
        if (n > 256) return 0;
        // A short table leaves the other colours black.
        for (uint32_t i = 0; i < n && pos + 4 <= size; ++i, pos += 4)
            out->colors[i] = GetLE32(data + pos) & 0xFFFFFF; // blue, green, red, unused
    }
    return 1;
}

struct PLATVIDEODECODER {
    PLATBITMAPINFO in;
    PLATBITMAPINFO out;
    // Where red, green and blue go in an output pixel; Pack needs them set first.
    Field fr, fg, fb;
    int outBytes = 2;
    uint32_t lut[256];           // output pixel of each colour index
    std::vector<uint8_t> canvas; // run-length frames: the indexes of the previous frame, top first

    // Cuts each 8-bit component to its field's width and moves it into place. In 5-6-5, 0xFF8000
    // gives 31 << 11 | 32 << 5 | 0 = 0xFC00. A field of no bits shifts its component out to 0.
    uint32_t Pack(uint32_t rgb) const {
        return (rgb >> 16 & 0xFF) >> (8 - fr.bits) << fr.shift |
               (rgb >> 8 & 0xFF) >> (8 - fg.bits) << fg.shift |
               (rgb & 0xFF) >> (8 - fb.bits) << fb.shift;
    }
    // Writes the low byte first whatever the machine's byte order, and needs no alignment, which
    // 3-byte pixels would not have.
    void Put(uint8_t* row, int32_t x, uint32_t v) const {
        uint8_t* p = row + (size_t)x * outBytes;
        p[0] = (uint8_t)v;
        p[1] = (uint8_t)(v >> 8);
        if (outBytes == 3) p[2] = (uint8_t)(v >> 16);
    }
    int DecodeRaw(const uint8_t* data, uint32_t size, uint8_t* dest) const;
    int DecodeRle(const uint8_t* data, uint32_t size, int keyFrame);
    void EmitCanvas(uint8_t* dest) const;
};

// Returns a new decoder that the caller releases with PlatVideoDecoderClose, or null when the
// sizes differ or the formats are not handled. Both headers are copied into it, so the caller's
// need not outlive the call.
PLATVIDEODECODER* PlatVideoDecoderOpen(uint32_t handler, const PLATBITMAPINFO* in,
                                       const PLATBITMAPINFO* out) {
    (void)handler;
    if (!in || !out || !Sane(*in) || in->width != out->width) return nullptr;
    int32_t inH = in->height < 0 ? -in->height : in->height;
    if (out->height != inH) return nullptr; // output is always bottom-up
    // Run-length input must have a positive height, because DecodeRle and EmitCanvas use in.height
    // directly as the row count.
    bool inOk = (in->compression == PLAT_BI_RGB &&
                 (in->bitCount == 8 || in->bitCount == 16 || in->bitCount == 24)) ||
                (in->compression == PLAT_BI_BITFIELDS && in->bitCount == 16) ||
                (in->compression == PLAT_BI_RLE8 && in->bitCount == 8 && in->height > 0);
    bool outOk = (out->bitCount == 16 &&
                  (out->compression == PLAT_BI_RGB || out->compression == PLAT_BI_BITFIELDS)) ||
                 (out->bitCount == 24 && out->compression == PLAT_BI_RGB);
    if (!inOk || !outOk) return nullptr;
    PLATVIDEODECODER* d = new PLATVIDEODECODER;
    d->in = *in;
    d->out = *out;
    uint32_t r, g, b;
    DefaultMasks(*out, &r, &g, &b);
    // The fields have to be in place before the loop below calls Pack to fill lut.
    d->fr = FieldOf(r), d->fg = FieldOf(g), d->fb = FieldOf(b);
    d->outBytes = out->bitCount / 8;
    for (int i = 0; i < 256; ++i)
        d->lut[i] = d->Pack(in->colors[i]);
    // Only run-length frames build on earlier ones, so only they need a canvas. It starts as index
    // 0 throughout, which is what a first delta frame draws over.
    if (in->compression == PLAT_BI_RLE8) d->canvas.assign((size_t)in->width * inH, 0);
    return d;
}

void PlatVideoDecoderClose(PLATVIDEODECODER* decoder) {
    delete decoder;
}

void PlatVideoDecoderSetColors(PLATVIDEODECODER* d, uint32_t first, uint32_t count,
                               const uint32_t* colors) {
    if (!d || !colors || first >= 256) return;
    // Comparing i with 256 - first keeps the index in range without a sum that could wrap: first
    // 250 and count 10 set entries 250 to 255. The canvas stores indexes rather than colours, so
    // it needs no change here.
    for (uint32_t i = 0; i < count && i < 256 - first; ++i) {
        d->in.colors[first + i] = colors[i];
        d->lut[first + i] = d->Pack(colors[i]);
    }
}

int PLATVIDEODECODER::DecodeRaw(const uint8_t* data, uint32_t size, uint8_t* dest) const {
    int32_t h = in.height < 0 ? -in.height : in.height;
    uint32_t stride = PlatBitmapStride(in.width, in.bitCount);
    // The whole frame is measured before anything is written, so short data leaves the output
    // untouched.
    if ((uint64_t)stride * h > size) return 0;
    uint32_t outStride = PlatBitmapStride(out.width, out.bitCount);
    uint32_t ir, ig, ib;
    DefaultMasks(in, &ir, &ig, &ib);
    // These are the input's fields, used for 16-bit pixels only; fr, fg and fb describe the
    // output.
    Field sr = FieldOf(ir), sg = FieldOf(ig), sb = FieldOf(ib);
    for (int32_t y = 0; y < h; ++y) {
        // Top-down input rows land in bottom-up output rows.
        const uint8_t* src = data + (size_t)stride * (in.height < 0 ? h - 1 - y : y);
        uint8_t* dst = dest + (size_t)outStride * y;
        for (int32_t x = 0; x < in.width; ++x) {
            uint32_t v;
            if (in.bitCount == 8) {
                v = lut[src[x]];
            } else if (in.bitCount == 24) {
                const uint8_t* p = src + x * 3;
                // The bytes are stored blue, green, red, and Pack wants red on top.
                v = Pack((uint32_t)p[2] << 16 | (uint32_t)p[1] << 8 | p[0]);
            } else {
                uint32_t w = GetLE16(src + x * 2);
                // Each component is widened to 8 bits before packing, so the input and output
                // layouts can differ: 5-5-5 white, 0x7FFF, becomes 0xFFFFFF and then 0xFFFF in
                // 5-6-5.
                uint32_t rgb = Widen(w >> sr.shift & ((1u << sr.bits) - 1), sr.bits) << 16 |
                               Widen(w >> sg.shift & ((1u << sg.bits) - 1), sg.bits) << 8 |
                               Widen(w >> sb.shift & ((1u << sb.bits) - 1), sb.bits);
                v = Pack(rgb);
            }
            Put(dst, x, v);
        }
    }
    return 1;
}

// Draws run-length data over the canvas, which keeps the previous frame under the jumps and
// early ends of a delta frame; a key frame starts from 0.
int PLATVIDEODECODER::DecodeRle(const uint8_t* data, uint32_t size, int keyFrame) {
    // The walk writes straight into the canvas, so what it draws stays as the base of the next
    // delta frame.
    return PlatRle8Walk(data, size, canvas.data(), in.width, in.height,
                        keyFrame ? PLAT_RLE8_CLEAR : PLAT_RLE8_KEEP, nullptr, 0);
}

// The canvas holds the top row first, the output the bottom row.
void PLATVIDEODECODER::EmitCanvas(uint8_t* dest) const {
    uint32_t outStride = PlatBitmapStride(out.width, out.bitCount);
    for (int32_t y = 0; y < in.height; ++y) {
        const uint8_t* src = &canvas[(size_t)(in.height - 1 - y) * in.width];
        uint8_t* dst = dest + (size_t)outStride * y;
        for (int32_t x = 0; x < in.width; ++x)
            Put(dst, x, lut[src[x]]);
    }
}

int PlatVideoDecode(PLATVIDEODECODER* d, const uint8_t* data, uint32_t size, int keyFrame,
                    uint8_t* out, uint32_t outSize) {
    if (!d || !out) return 0;
    // The output height is known to be positive, since PlatVideoDecoderOpen accepts only the
    // input's absolute height.
    if ((uint64_t)PlatBitmapStride(d->out.width, d->out.bitCount) * d->out.height > outSize)
        return 0;
    if (d->in.compression == PLAT_BI_RLE8) {
        // An empty frame skips the walk and counts as success, leaving the canvas as it was.
        int ok = size ? d->DecodeRle(data, size, keyFrame) : 1;
        // The whole canvas is written out even after an empty or failed frame, so that colours
        // changed by PlatVideoDecoderSetColors reach the output.
        d->EmitCanvas(out);
        return ok;
    }
    // Nothing is written here, so the picture is repeated only if the caller passes the same
    // buffer as last time.
    if (!size) return 1; // a dropped frame: the output keeps the previous picture
    return d->DecodeRaw(data, size, out);
}
