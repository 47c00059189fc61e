// The checkers' readers: a pack's table read the way the program reads it, members decoded with
// the program's LZW decoder, animation entries parsed with the program's own parser.
#include "tools/check_readers.h"

#include "engine/anim_entry.h"
#include "engine/lzw_decoder.h"
#include "engine/pack_file.h"
#include "platform/little_endian.h"
#include "tools/decode_memo.h"
#include "tools/picture_decode.h"
#include "tools/sample_set.h"

// Turns raw pack bytes into members and members into decoded bytes, pictures, markers, scrolls,
// image offsets or glyphs. The pack table is checked first and yields views into the caller's
// bytes, so those bytes must outlive the PACKVIEW. Looking up a member by file name chains the
// table reader and the member decoder, and the picture reader builds on that. The animation
// readers take an entry already decoded, and what the parser fills must be released before they
// return.
bool ReadPack(const uint8_t* data, uint32_t size, PACKVIEW* view) {
    if (size < 2) return false;
    int count = (int16_t)GetLE16(data);
    uint32_t table = 2;
    // A zero count means a header follows: the real count and the compression flag come from it,
    // and the table starts after it.
    if (count == 0) {
        if (size < 2 + PACK_HEADER_SIZE) return false;
        count = (int16_t)GetLE16(data + 2 + PACK_HEADER_COUNT_AT);
        view->compressed = data[2 + PACK_HEADER_FLAG_AT] != 0;
        table = 2 + PACK_HEADER_SIZE;
    }
    // A table of n members has n + 1 offsets, the last closing the last member: 3 members at
    // offset 2 need 2 + 16 = 18 bytes. The sum is taken in 64 bits.
    if (count < 0 || table + 4 * ((uint64_t)count + 1) > size) return false;
    for (int i = 0; i < count; ++i) {
        uint32_t from = GetLE32(data + table + 4 * i), to = GetLE32(data + table + 4 * i + 4);
        // Equal offsets pass and give an empty member.
        if (from > to || to > size) return false;
        view->members.push_back({data + from, to - from});
    }
    return true;
}

bool DecodeMember(const std::pair<const uint8_t*, uint32_t>& member, bool compressed,
                  std::vector<uint8_t>* out) {
    if (!compressed) {
        out->assign(member.first, member.first + member.second);
        return true;
    }
    // A compressed member starts with its decoded size in 4 bytes, and the LZW stream follows.
    if (member.second < 4) return false;
    static DECODEMEMO<std::vector<uint8_t>> s_Decoded;
    if (const std::vector<uint8_t>* kept = s_Decoded.Find(member.first, member.second)) {
        *out = *kept;
        return true;
    }
    uint32_t size = GetLE32(member.first);
    // Checked before the buffer is allocated, so a size the stream could not reach is refused
    // early.
    if (size > LzwMaxDecodedSize(member.second - 4)) return false;
    out->assign(size, 0);
    static LZWTABLES* s_Tables = LzwTablesCreate();
    if (LzwDecode(s_Tables, member.first + 4, member.second - 4, out->data(), size) != 1)
        return false;
    // Reached only after a full decode, so a failed member is never kept.
    s_Decoded.Keep(member.first, member.second, *out, out->size());
    return true;
}

bool SampleFileMember(const std::vector<SAMPLEFILE>& files, const std::string& pack, int id,
                      std::vector<uint8_t>* bytes) {
    for (const SAMPLEFILE& f : files) {
        if (f.name != pack) continue;
        PACKVIEW view;
        if (!ReadPack(f.bytes.data(), (uint32_t)f.bytes.size(), &view)) return false;
        if (id < 0 || id >= (int)view.members.size()) return false;
        // The first file of that name decides; a later one with the same name is not tried.
        return DecodeMember(view.members[(size_t)id], view.compressed, bytes);
    }
    return false;
}

bool SampleFilePicture(const std::vector<SAMPLEFILE>& files, const char* pack, int id,
                       IMAGE8* image) {
    std::vector<uint8_t> bytes;
    DECODEDPICTURE picture;
    std::string error;
    if (!SampleFileMember(files, pack, id, &bytes) || !DecodePicture(bytes, &picture, &error))
        return false;
    *image = std::move(picture.image);
    return true;
}

bool IsDataMarker(uint16_t code) {
    return code != 0 && code != 200 && code != 202; // sounds and the pause are not markers
}

bool ReadMarkers(const std::vector<uint8_t>& bytes, uint32_t imageBankCount, MARKERS* markers,
                 uint32_t* frames, std::string* error) {
    ANIMENTRYINFO info;
    if (!ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info)) {
        *error = "not an animation entry";
        return false;
    }
    bool ok = true;
    // The loop runs on after a bad id, so the markers are still gathered and the entry is still
    // freed below.
    for (uint32_t i = 0; i < info.imageCount; ++i)
        if (info.imageIds[i] >= imageBankCount) {
            ok = false;
            *error = "image id beyond its image bank";
        }
    for (uint32_t r = 0; r < info.recordCount; ++r) {
        const ANIMFRAME& f = info.records[r];
        if (f.image == ANIM_WORD_END) continue;
        if (!(f.image & ANIM_WORD_CODE)) {
            markers->parts += 1;
            continue;
        }
        // The low 15 bits are the code: 0x80CA gives 202, the pause.
        uint16_t code = f.image & 0x7FFF;
        if (code == 202) markers->pause = true;
        if (!IsDataMarker(code)) continue;
        markers->codes.push_back(code);
        if (f.frame == 0) markers->onFirstFrame = true;
        // Frames count from 0, so with 12 frames the last is 11; in a one-frame animation a marker
        // sets both flags.
        if ((uint32_t)f.frame + 1 == info.frameCount) markers->onLastFrame = true;
    }
    *frames = info.frameCount;
    FreeAnimEntryInfo(&info);
    return ok;
}

bool ReadLastScroll(const std::vector<uint8_t>& bytes, int* x, int* y) {
    ANIMENTRYINFO info;
    if (!ParseAnimEntry(bytes.data(), (uint32_t)bytes.size(), &info)) return false;
    const ANIMFRAME* first =
        info.frameIndex && info.frameCount ? info.frameIndex[info.frameCount - 1] : nullptr;
    // The index may lead to a record that is not on the last frame, so its own frame number must
    // agree.
    bool ok = first && first->image != ANIM_WORD_END && first->frame + 1u == info.frameCount;
    if (ok) *x = first->scrollX, *y = first->scrollY;
    FreeAnimEntryInfo(&info);
    return ok;
}

void ImageEntryOffset(const std::vector<uint8_t>& bytes, int* x, int* y) {
    *x = *y = 0;
    // The offsets fill bytes 6 to 9, hence at least 10 bytes; both flag bits must be set too.
    if (bytes.size() < 10 || !(bytes[1] & 0x80) || !(bytes[0] & 1)) return;
    *x = (int16_t)GetLE16(bytes.data() + 6);
    *y = (int16_t)GetLE16(bytes.data() + 8);
}

GLYPH SysGlyph(const std::vector<uint8_t>* font, uint8_t code) {
    GLYPH g;
    // Code 65 needs a table of 2 + 4 * 66 = 266 bytes; any failed check returns the empty glyph.
    if (!font || font->size() < 2 || code >= GetLE16(font->data()) ||
        font->size() < 2 + 4 * (size_t)(code + 1))
        return g;
    const uint32_t at = GetLE32(font->data() + 2 + 4 * code);
    if (at + 2 > font->size()) return g;
    const int w = (*font)[at], h = (*font)[at + 1];
    // Width and height take a byte each before the pixels: 8 by 12 at offset 1000 needs 1098
    // bytes.
    if (at + 2 + (size_t)w * h > font->size()) return g;
    g.width = w, g.height = h;
    g.pixels.assign(font->begin() + at + 2, font->begin() + at + 2 + (size_t)w * h);
    return g;
}
