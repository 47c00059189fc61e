// The RIFF AVI reader: walks the header list, the stream lists and the index (or the movie list)
// once at opening and keeps, per stream, the place and size of every chunk.
#include "platform/avi_file.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/little_endian.h"
#include "platform/video_codec.h"

namespace {
constexpr uint32_t kRiff = PlatFourCC('R', 'I', 'F', 'F');
constexpr uint32_t kAvi = PlatFourCC('A', 'V', 'I', ' ');
constexpr uint32_t kList = PlatFourCC('L', 'I', 'S', 'T');
constexpr uint32_t kHdrl = PlatFourCC('h', 'd', 'r', 'l');
constexpr uint32_t kAvih = PlatFourCC('a', 'v', 'i', 'h');
constexpr uint32_t kStrl = PlatFourCC('s', 't', 'r', 'l');
constexpr uint32_t kStrh = PlatFourCC('s', 't', 'r', 'h');
constexpr uint32_t kStrf = PlatFourCC('s', 't', 'r', 'f');
constexpr uint32_t kMovi = PlatFourCC('m', 'o', 'v', 'i');
constexpr uint32_t kRec = PlatFourCC('r', 'e', 'c', ' ');
constexpr uint32_t kIdx1 = PlatFourCC('i', 'd', 'x', '1');
constexpr uint32_t kListFlag = 0x1; // index flag of a 'rec ' list entry
constexpr uint32_t kStreamedSize = 0xFFFFFFFFu;

struct Chunk {
    uint32_t offset; // of the data, from the start of the file
    uint32_t size;
    uint32_t flags;
    uint64_t firstByte; // audio: bytes of the stream before this chunk
};

// A palette change chunk and the frame it takes effect from.
struct PaletteChunk {
    int32_t frame;
    uint32_t offset;
    uint32_t size;
};

struct Stream {
    PLATAVISTREAMINFO info;
    uint32_t formatOffset = 0;
    uint32_t formatSize = 0;
    std::vector<Chunk> chunks;
    std::vector<PaletteChunk> palettes;
    uint64_t totalBytes = 0;
    uint32_t blockBytes = 1; // audio sample block
};

// The stream number of a movie chunk id ("01wb" is stream 1), or -1.
int StreamOfChunkId(uint32_t id) {
    int hi = (int)(id & 0xFF) - '0', lo = (int)(id >> 8 & 0xFF) - '0';
    if (hi < 0 || hi > 9 || lo < 0 || lo > 9) return -1;
    return hi * 10 + lo;
}

// The two letters after the stream number of a movie chunk id ("db" of "00db").
bool ChunkKindIs(uint32_t id, char a, char b) {
    return (char)(id >> 16 & 0xFF) == a && (char)(id >> 24) == b;
}
} // namespace

struct PLATAVIFILE {
    std::vector<uint8_t> bytes;
    std::vector<Stream> streams;
    uint32_t moviStart = 0; // the 'movi' code of the movie list
    uint32_t moviEnd = 0;
    bool streamedMovie = false; // the movie list's size left at its largest
    uint32_t cutAt = 0;         // the unfinished chunk of a streamed movie cut off

    PLATAVIRESULT Parse();
    PLATAVIRESULT ParseHeaderList(uint32_t start, uint32_t end);
    PLATAVIRESULT ParseStreamList(uint32_t start, uint32_t end);
    PLATAVIRESULT ParseIndex(uint32_t start, uint32_t size);
    PLATAVIRESULT WalkMovie(uint32_t start, uint32_t end, int depth);
    PLATAVIRESULT AddChunk(uint32_t id, uint32_t dataOffset, uint32_t size, uint32_t flags);
    void Finish();
    uint32_t declaredStreams = 0;
};

namespace {
// Reads the chunk header at `pos` inside [pos, end): id, size, and whether the data fits.
PLATAVIRESULT ChunkAt(const std::vector<uint8_t>& b, uint32_t pos, uint32_t end, uint32_t* id,
                      uint32_t* size) {
    if ((uint64_t)pos + 8 > end) return PLAT_AVI_ERR_TRUNCATED;
    *id = GetLE32(&b[pos]);
    *size = GetLE32(&b[pos + 4]);
    if ((uint64_t)pos + 8 + *size > end) return PLAT_AVI_ERR_TRUNCATED;
    return PLAT_AVI_OK;
}

// A movie list whose size was left at its largest by a writer that could not go back.
bool IsStreamedMovieList(const std::vector<uint8_t>& b, uint32_t pos, uint32_t end) {
    return (uint64_t)pos + 12 <= end && GetLE32(&b[pos]) == kList &&
           GetLE32(&b[pos + 4]) == kStreamedSize && GetLE32(&b[pos + 8]) == kMovi;
}

uint32_t Next(uint32_t pos, uint32_t size) {
    uint64_t n = (uint64_t)pos + 8 + size + (size & 1);
    return n > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)n;
}
} // namespace

PLATAVIRESULT PLATAVIFILE::Parse() {
    if (bytes.size() < 12 || bytes.size() > 0x7FFFFFFF) return PLAT_AVI_ERR_FORMAT;
    if (GetLE32(&bytes[0]) != kRiff || GetLE32(&bytes[8]) != kAvi) return PLAT_AVI_ERR_FORMAT;
    // A writer streaming to a pipe cannot go back to fill in the RIFF size and the movie list's
    // size, and leaves them at their largest: each then runs to the end of the file.
    const uint32_t riffSize = GetLE32(&bytes[4]);
    uint64_t riffEnd = riffSize == kStreamedSize ? bytes.size() : (uint64_t)riffSize + 8;
    if (riffEnd > bytes.size()) return PLAT_AVI_ERR_TRUNCATED;
    uint32_t end = (uint32_t)riffEnd;
    uint32_t idxStart = 0, idxSize = 0;
    bool haveHeader = false;
    uint32_t id = 0, size = 0;
    for (uint32_t pos = 12; (uint64_t)pos + 8 <= end; pos = Next(pos, size)) {
        if (PLATAVIRESULT r = ChunkAt(bytes, pos, end, &id, &size)) {
            if (!IsStreamedMovieList(bytes, pos, end)) return r;
            size = end - pos - 8;
            streamedMovie = true;
        }
        if (id == kList && size >= 4) {
            uint32_t kind = GetLE32(&bytes[pos + 8]);
            if (kind == kHdrl) {
                if (PLATAVIRESULT r = ParseHeaderList(pos + 12, pos + 8 + size)) return r;
                haveHeader = true;
            } else if (kind == kMovi && !moviEnd) {
                moviStart = pos + 8;
                moviEnd = pos + 8 + size;
            }
        } else if (id == kIdx1 && !idxSize) {
            idxStart = pos + 8;
            idxSize = size;
        }
    }
    if (!haveHeader || streams.empty() || !moviEnd) return PLAT_AVI_ERR_FORMAT;
    // A main header that counts other streams than the file describes is not to be trusted.
    if (declaredStreams != streams.size()) return PLAT_AVI_ERR_FORMAT;
    PLATAVIRESULT r =
        idxSize ? ParseIndex(idxStart, idxSize) : WalkMovie(moviStart + 4, moviEnd, 0);
    if (r) return r;
    // Only an index says which frames need no earlier one. Without it each frame is drawn over
    // the one before, as the players of such files draw them, and the first over a clear
    // picture.
    if (!idxSize)
        for (Stream& s : streams)
            if (!s.chunks.empty()) s.chunks[0].flags = PLAT_AVI_KEYFRAME;
    Finish();
    return PLAT_AVI_OK;
}

PLATAVIRESULT PLATAVIFILE::ParseHeaderList(uint32_t start, uint32_t end) {
    bool haveMain = false;
    for (uint32_t pos = start; (uint64_t)pos + 8 <= end;
         pos = Next(pos, GetLE32(&bytes[pos + 4]))) {
        uint32_t id, size;
        if (PLATAVIRESULT r = ChunkAt(bytes, pos, end, &id, &size)) return r;
        if (id == kAvih) {
            if (size < 56) return PLAT_AVI_ERR_FORMAT;
            declaredStreams = GetLE32(&bytes[pos + 8 + 24]);
            haveMain = true;
        } else if (id == kList && size >= 4 && GetLE32(&bytes[pos + 8]) == kStrl) {
            if (streams.size() >= PLAT_AVI_MAX_STREAMS) return PLAT_AVI_ERR_FORMAT;
            if (PLATAVIRESULT r = ParseStreamList(pos + 12, pos + 8 + size)) return r;
        }
    }
    return haveMain ? PLAT_AVI_OK : PLAT_AVI_ERR_FORMAT;
}

PLATAVIRESULT PLATAVIFILE::ParseStreamList(uint32_t start, uint32_t end) {
    Stream s;
    bool haveHeader = false, haveFormat = false;
    for (uint32_t pos = start; (uint64_t)pos + 8 <= end;
         pos = Next(pos, GetLE32(&bytes[pos + 4]))) {
        uint32_t id, size;
        if (PLATAVIRESULT r = ChunkAt(bytes, pos, end, &id, &size)) return r;
        const uint8_t* d = &bytes[pos + 8];
        if (id == kStrh && !haveHeader) {
            if (size < 48) return PLAT_AVI_ERR_FORMAT;
            PLATAVISTREAMINFO& i = s.info;
            i.type = GetLE32(d);
            i.handler = GetLE32(d + 4);
            i.flags = GetLE32(d + 8);
            i.priority = GetLE16(d + 12);
            i.language = GetLE16(d + 14);
            i.initialFrames = GetLE32(d + 16);
            i.scale = GetLE32(d + 20);
            i.rate = GetLE32(d + 24);
            i.start = GetLE32(d + 28);
            i.length = GetLE32(d + 32);
            i.suggestedBufferSize = GetLE32(d + 36);
            i.quality = GetLE32(d + 40);
            i.sampleSize = GetLE32(d + 44);
            if (size >= 56) {
                i.frameLeft = (int16_t)GetLE16(d + 48);
                i.frameTop = (int16_t)GetLE16(d + 50);
                i.frameRight = (int16_t)GetLE16(d + 52);
                i.frameBottom = (int16_t)GetLE16(d + 54);
            }
            haveHeader = true;
        } else if (id == kStrf && !haveFormat) {
            s.formatOffset = pos + 8;
            s.formatSize = size;
            haveFormat = true;
        }
    }
    if (!haveHeader || !haveFormat) return PLAT_AVI_ERR_FORMAT;
    if (s.info.type == PLAT_AVI_STREAM_AUDIO) {
        uint32_t block = s.info.sampleSize;
        // The format's block alignment is the sample block of PCM audio.
        if (s.formatSize >= 14) block = GetLE16(&bytes[s.formatOffset + 12]);
        s.blockBytes = block ? block : 1;
    }
    streams.push_back(std::move(s));
    return PLAT_AVI_OK;
}

PLATAVIRESULT PLATAVIFILE::AddChunk(uint32_t id, uint32_t dataOffset, uint32_t size,
                                    uint32_t flags) {
    int n = StreamOfChunkId(id);
    if (n < 0 || n >= (int)streams.size()) return PLAT_AVI_OK; // foreign data
    if ((uint64_t)dataOffset + size > moviEnd || dataOffset < moviStart + 4)
        return PLAT_AVI_ERR_INDEX;
    Stream& s = streams[(size_t)n];
    if (ChunkKindIs(id, 'p', 'c')) {
        // A palette change between frames: the frame after it is the first shown in it.
        s.palettes.push_back({(int32_t)s.chunks.size(), dataOffset, size});
        return PLAT_AVI_OK;
    }
    // Of a video stream only bitmaps are frames ("db" uncompressed, "dc" compressed).
    if (s.info.type == PLAT_AVI_STREAM_VIDEO && !ChunkKindIs(id, 'd', 'b') &&
        !ChunkKindIs(id, 'd', 'c'))
        return PLAT_AVI_OK;
    s.chunks.push_back({dataOffset, size, flags, s.totalBytes});
    s.totalBytes += size;
    return PLAT_AVI_OK;
}

PLATAVIRESULT PLATAVIFILE::ParseIndex(uint32_t start, uint32_t size) {
    uint32_t count = size / 16;
    // Offsets count from the 'movi' code as a rule; some writers store file offsets. The first
    // entry that names a chunk tells which.
    int64_t base = -1;
    for (uint32_t e = 0; e < count && base < 0; ++e) {
        const uint8_t* p = &bytes[start + e * 16];
        uint32_t id = GetLE32(p), off = GetLE32(p + 8);
        if (GetLE32(p + 4) & kListFlag || id == kRec) continue;
        for (int64_t b : {(int64_t)moviStart, (int64_t)0}) {
            uint64_t at = (uint64_t)b + off;
            if (at + 8 <= moviEnd && at >= moviStart + 4 && GetLE32(&bytes[at]) == id) {
                base = b;
                break;
            }
        }
        if (base < 0) return PLAT_AVI_ERR_INDEX;
    }
    for (uint32_t e = 0; e < count; ++e) {
        const uint8_t* p = &bytes[start + e * 16];
        uint32_t id = GetLE32(p), flags = GetLE32(p + 4), off = GetLE32(p + 8),
                 len = GetLE32(p + 12);
        if (flags & kListFlag || id == kRec) continue;
        uint64_t at = (uint64_t)base + off;
        if (at + 8 > moviEnd || at < moviStart + 4) return PLAT_AVI_ERR_INDEX;
        // The chunk the entry names must be there, as long as the entry says.
        if (GetLE32(&bytes[at]) != id || GetLE32(&bytes[at + 4]) != len) return PLAT_AVI_ERR_INDEX;
        if (PLATAVIRESULT r = AddChunk(id, (uint32_t)at + 8, len, flags)) return r;
    }
    return PLAT_AVI_OK;
}

PLATAVIRESULT PLATAVIFILE::WalkMovie(uint32_t start, uint32_t end, int depth) {
    uint32_t pos = start;
    for (; (uint64_t)pos + 8 <= end; pos = Next(pos, GetLE32(&bytes[pos + 4]))) {
        uint32_t id, size;
        if (PLATAVIRESULT r = ChunkAt(bytes, pos, end, &id, &size)) {
            // A movie streamed to a pipe ends where its writer stopped, as often as not inside
            // a chunk: the chunks before it play, and a grouping list cut off gives its
            // complete chunks. A chunk that overruns a complete grouping list is damage.
            if (!streamedMovie || end != moviEnd) return r;
            if (id == kList && depth < 2 && pos + 12 <= end && GetLE32(&bytes[pos + 8]) == kRec)
                return WalkMovie(pos + 12, end, depth + 1);
            cutAt = pos;
            return PLAT_AVI_OK;
        }
        if (id == kList) {
            if (depth < 2 && size >= 4 && GetLE32(&bytes[pos + 8]) == kRec)
                if (PLATAVIRESULT r = WalkMovie(pos + 12, pos + 8 + size, depth + 1)) return r;
            continue;
        }
        if (PLATAVIRESULT r = AddChunk(id, pos + 8, size, 0)) return r;
    }
    // A chunk header cut off is a cut as well.
    if (streamedMovie && pos < end && end == moviEnd) cutAt = pos;
    return PLAT_AVI_OK;
}

void PLATAVIFILE::Finish() {
    for (Stream& s : streams) {
        if (s.info.type == PLAT_AVI_STREAM_VIDEO && s.info.length &&
            s.info.length < s.chunks.size())
            s.chunks.resize(s.info.length);
        // A change after the last frame has no frame to show it.
        while (!s.palettes.empty() && (size_t)s.palettes.back().frame >= s.chunks.size())
            s.palettes.pop_back();
    }
}

PLATAVIRESULT PlatAviOpenMemory(const uint8_t* data, size_t size, PLATAVIFILE** out) {
    *out = nullptr;
    if (!data && size) return PLAT_AVI_ERR_OPEN;
    PLATAVIFILE* f = new PLATAVIFILE;
    f->bytes.assign(data, data + size);
    PLATAVIRESULT r = f->Parse();
    if (r) {
        delete f;
        return r;
    }
    *out = f;
    return PLAT_AVI_OK;
}

PLATAVIRESULT PlatAviOpenFile(const char* name, PLATAVIFILE** out) {
    *out = nullptr;
    FILE* fp = PlatOpenDataRead(name);
    if (!fp) return PLAT_AVI_ERR_OPEN;
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0) {
        bytes.insert(bytes.end(), buf, buf + n);
        if (bytes.size() > 0x7FFFFFFF) break;
    }
    fclose(fp);
    return PlatAviOpenMemory(bytes.data(), bytes.size(), out);
}

void PlatAviClose(PLATAVIFILE* file) {
    delete file;
}

const char* PlatAviResultText(PLATAVIRESULT result) {
    switch (result) {
    case PLAT_AVI_OK: return "it reads";
    case PLAT_AVI_ERR_OPEN: return "the file cannot be read";
    case PLAT_AVI_ERR_FORMAT: return "its headers are not those of an AVI movie";
    case PLAT_AVI_ERR_TRUNCATED: return "the file is shorter than its chunks say";
    case PLAT_AVI_ERR_INDEX: return "its index points outside the movie or at another chunk";
    case PLAT_AVI_ERR_STREAM: return "it has no such stream";
    case PLAT_AVI_ERR_RANGE: return "it has no such frame or sample";
    case PLAT_AVI_ERR_BUFFER: return "a frame is larger than the buffer for it";
    }
    return "it cannot be read";
}

uint32_t PlatAviCutAt(const PLATAVIFILE* file) {
    return file ? file->cutAt : 0;
}

int PlatAviStreamCount(const PLATAVIFILE* file) {
    return file ? (int)file->streams.size() : 0;
}

int PlatAviFindStream(const PLATAVIFILE* file, uint32_t type) {
    for (int i = 0; i < PlatAviStreamCount(file); ++i)
        if (file->streams[(size_t)i].info.type == type) return i;
    return -1;
}

namespace {
const Stream* GetStream(const PLATAVIFILE* file, int stream) {
    if (stream < 0 || stream >= PlatAviStreamCount(file)) return nullptr;
    return &file->streams[(size_t)stream];
}
} // namespace

PLATAVIRESULT PlatAviStreamInfo(const PLATAVIFILE* file, int stream, PLATAVISTREAMINFO* out) {
    const Stream* s = GetStream(file, stream);
    if (!s) return PLAT_AVI_ERR_STREAM;
    *out = s->info;
    return PLAT_AVI_OK;
}

PLATAVIRESULT PlatAviReadFormat(const PLATAVIFILE* file, int stream, void* out, uint32_t* size) {
    const Stream* s = GetStream(file, stream);
    if (!s) return PLAT_AVI_ERR_STREAM;
    if (out)
        memcpy(out, &file->bytes[s->formatOffset], *size < s->formatSize ? *size : s->formatSize);
    *size = s->formatSize;
    return PLAT_AVI_OK;
}

int32_t PlatAviStreamLength(const PLATAVIFILE* file, int stream) {
    const Stream* s = GetStream(file, stream);
    if (!s) return -1;
    uint64_t n =
        s->info.type == PLAT_AVI_STREAM_AUDIO ? s->totalBytes / s->blockBytes : s->chunks.size();
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : (int32_t)n;
}

namespace {
PLATAVIRESULT ReadFrame(const PLATAVIFILE* file, const Stream* s, int32_t frame, void* buffer,
                        uint32_t bufferSize, uint32_t* bytesRead, uint32_t* samplesRead) {
    if (frame < 0 || (size_t)frame >= s->chunks.size()) return PLAT_AVI_ERR_RANGE;
    const Chunk& c = s->chunks[(size_t)frame];
    if (bytesRead) *bytesRead = c.size;
    if (samplesRead) *samplesRead = 1;
    if (!buffer) return PLAT_AVI_OK;
    if (c.size > bufferSize) return PLAT_AVI_ERR_BUFFER;
    memcpy(buffer, &file->bytes[c.offset], c.size);
    return PLAT_AVI_OK;
}

// The chunk that holds byte `at` of the stream (chunks are in stream order).
size_t ChunkHolding(const Stream* s, uint64_t at) {
    size_t lo = 0, hi = s->chunks.size();
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (s->chunks[mid].firstByte <= at)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

PLATAVIRESULT ReadSamples(const PLATAVIFILE* file, const Stream* s, int32_t start, int32_t count,
                          void* buffer, uint32_t bufferSize, uint32_t* bytesRead,
                          uint32_t* samplesRead) {
    uint64_t total = s->totalBytes / s->blockBytes;
    if (start < 0 || count < 0 || (uint64_t)start > total) return PLAT_AVI_ERR_RANGE;
    uint64_t n = total - (uint64_t)start < (uint64_t)count ? total - (uint64_t)start : count;
    if (buffer && n * s->blockBytes > bufferSize) n = bufferSize / s->blockBytes;
    uint64_t at = (uint64_t)start * s->blockBytes, bytes = n * s->blockBytes;
    if (bytesRead) *bytesRead = (uint32_t)bytes;
    if (samplesRead) *samplesRead = (uint32_t)n;
    if (!buffer || !bytes) return PLAT_AVI_OK;
    uint8_t* dst = (uint8_t*)buffer;
    for (size_t c = ChunkHolding(s, at); bytes && c < s->chunks.size(); ++c) {
        const Chunk& ch = s->chunks[c];
        uint64_t skip = at - ch.firstByte;
        if (skip >= ch.size) continue;
        uint64_t take = ch.size - skip < bytes ? ch.size - skip : bytes;
        memcpy(dst, &file->bytes[ch.offset + skip], (size_t)take);
        dst += take;
        at += take;
        bytes -= take;
    }
    return PLAT_AVI_OK;
}
} // namespace

PLATAVIRESULT PlatAviStreamRead(const PLATAVIFILE* file, int stream, int32_t start, int32_t count,
                                void* buffer, uint32_t bufferSize, uint32_t* bytesRead,
                                uint32_t* samplesRead) {
    if (bytesRead) *bytesRead = 0;
    if (samplesRead) *samplesRead = 0;
    const Stream* s = GetStream(file, stream);
    if (!s) return PLAT_AVI_ERR_STREAM;
    if (s->info.type == PLAT_AVI_STREAM_AUDIO)
        return ReadSamples(file, s, start, count, buffer, bufferSize, bytesRead, samplesRead);
    return ReadFrame(file, s, start, buffer, bufferSize, bytesRead, samplesRead);
}

int PlatAviIsKeyFrame(const PLATAVIFILE* file, int stream, int32_t frame) {
    const Stream* s = GetStream(file, stream);
    if (!s || frame < 0 || (size_t)frame >= s->chunks.size()) return 0;
    return (s->chunks[(size_t)frame].flags & PLAT_AVI_KEYFRAME) ? 1 : 0;
}

int32_t PlatAviPaletteChangeCount(const PLATAVIFILE* file, int stream) {
    const Stream* s = GetStream(file, stream);
    return s ? (int32_t)s->palettes.size() : -1;
}

PLATAVIRESULT PlatAviReadPaletteChange(const PLATAVIFILE* file, int stream, int32_t index,
                                       PLATAVIPALCHANGE* out) {
    const Stream* s = GetStream(file, stream);
    if (!s) return PLAT_AVI_ERR_STREAM;
    if (index < 0 || (size_t)index >= s->palettes.size()) return PLAT_AVI_ERR_RANGE;
    const PaletteChunk& c = s->palettes[(size_t)index];
    out->frame = c.frame;
    out->first = out->count = 0;
    if (c.size < 4) return PLAT_AVI_ERR_TRUNCATED;
    const uint8_t* p = &file->bytes[c.offset];
    uint32_t first = p[0], count = p[1] ? p[1] : 256u;
    if (first + count > 256) return PLAT_AVI_ERR_FORMAT;
    if (4 + (uint64_t)count * 4 > c.size) return PLAT_AVI_ERR_TRUNCATED;
    // Bytes after the entries are left alone.
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = p + 4 + i * 4;
        out->colors[i] = (uint32_t)e[0] << 16 | (uint32_t)e[1] << 8 | e[2];
    }
    out->first = first;
    out->count = count;
    return PLAT_AVI_OK;
}

void PlatAviApplyPaletteChanges(const PLATAVIFILE* file, int stream, int32_t frame,
                                PLATVIDEODECODER* decoder, int32_t* next) {
    PLATAVIPALCHANGE change;
    for (; *next >= 0 && *next < PlatAviPaletteChangeCount(file, stream); ++*next) {
        PLATAVIRESULT r = PlatAviReadPaletteChange(file, stream, *next, &change);
        if (change.frame > frame) break;
        if (r == PLAT_AVI_OK)
            PlatVideoDecoderSetColors(decoder, change.first, change.count, change.colors);
    }
}
