// Our own reader of RIFF AVI movies in the manner of the system's AVI file interface: the
// streams with their headers and formats, and reading frames or samples through the index (or,
// without one, through the movie list). Every size and offset read from the file is checked.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t PlatFourCC(char a, char b, char c, char d) {
    return (uint32_t)(uint8_t)a | (uint32_t)(uint8_t)b << 8 | (uint32_t)(uint8_t)c << 16 |
           (uint32_t)(uint8_t)d << 24;
}

enum : uint32_t {
    PLAT_AVI_STREAM_VIDEO = PlatFourCC('v', 'i', 'd', 's'),
    PLAT_AVI_STREAM_AUDIO = PlatFourCC('a', 'u', 'd', 's'),
    PLAT_AVI_KEYFRAME = 0x10, // index flag of a frame that needs no earlier one
    PLAT_AVI_MAX_STREAMS = 16,
};

enum PLATAVIRESULT : int32_t {
    PLAT_AVI_OK = 0,
    PLAT_AVI_ERR_OPEN = 1,      // the file cannot be read
    PLAT_AVI_ERR_FORMAT = 2,    // not an AVI, or its headers do not fit together
    PLAT_AVI_ERR_TRUNCATED = 3, // the file is shorter than its chunks say
    PLAT_AVI_ERR_INDEX = 4,     // an index entry points outside the movie list or at another chunk
    PLAT_AVI_ERR_STREAM = 5,    // no such stream
    PLAT_AVI_ERR_RANGE = 6,     // no such frame or sample
    PLAT_AVI_ERR_BUFFER = 7,    // the caller's buffer is too small
};

// A palette change of an 8-bit video stream: colours first..first+count-1 (0x00RRGGBB) take
// effect from `frame` on, the first frame after the change in the movie.
struct PLATAVIPALCHANGE {
    int32_t frame;
    uint32_t first;
    uint32_t count;
    uint32_t colors[256];
};

// A stream header as the file holds it.
struct PLATAVISTREAMINFO {
    uint32_t type;    // PLAT_AVI_STREAM_VIDEO, PLAT_AVI_STREAM_AUDIO or another four-character code
    uint32_t handler; // the codec's four-character code
    uint32_t flags;
    uint16_t priority;
    uint16_t language;
    uint32_t initialFrames; // how far the stream's chunks lead the video in the interleaving
    uint32_t scale;         // rate / scale = units per second
    uint32_t rate;
    uint32_t start;
    uint32_t length; // frames or samples, as the header says
    uint32_t suggestedBufferSize;
    uint32_t quality;
    uint32_t sampleSize; // 0 = one chunk per unit; for audio, the bytes of one sample block
    int16_t frameLeft, frameTop, frameRight, frameBottom;
};

struct PLATAVIFILE;

// What a result means, in words ("the file is shorter than its chunks say").
const char* PlatAviResultText(PLATAVIRESULT result);

// Opens a movie held in memory (the bytes are copied).
PLATAVIRESULT PlatAviOpenMemory(const uint8_t* data, size_t size, PLATAVIFILE** out);
// Opens a movie of the data directory (names matched without regard to case).
PLATAVIRESULT PlatAviOpenFile(const char* name, PLATAVIFILE** out);
// Null is ignored.
void PlatAviClose(PLATAVIFILE* file);

int PlatAviStreamCount(const PLATAVIFILE* file);
// Where a movie streamed to a pipe stops inside a chunk, as a recording cut off does: the file
// offset of that unfinished chunk, whose stream and everything after it are left out; 0 when
// the movie ends where a chunk does.
uint32_t PlatAviCutAt(const PLATAVIFILE* file);
// The index of the first stream of a type, or -1.
int PlatAviFindStream(const PLATAVIFILE* file, uint32_t type);
PLATAVIRESULT PlatAviStreamInfo(const PLATAVIFILE* file, int stream, PLATAVISTREAMINFO* out);
// Copies up to *size bytes of the stream's format (its 'strf' chunk) into out, and sets *size to
// the format's full size; a null out only asks for the size.
PLATAVIRESULT PlatAviReadFormat(const PLATAVIFILE* file, int stream, void* out, uint32_t* size);
// Frames of a video stream (its '##db' and '##dc' chunks, at most the header's length), or sample
// blocks of an audio stream; -1 for a bad stream.
int32_t PlatAviStreamLength(const PLATAVIFILE* file, int stream);
// Reads units from `start`: a video stream reads one frame's chunk (count is taken as 1); an
// audio stream reads up to `count` sample blocks, fewer at the end of the stream. A null buffer
// only reports the sizes.
PLATAVIRESULT PlatAviStreamRead(const PLATAVIFILE* file, int stream, int32_t start, int32_t count,
                                void* buffer, uint32_t bufferSize, uint32_t* bytesRead,
                                uint32_t* samplesRead);
// The palette changes ('##pc' chunks) of a video stream, in movie order; -1 for a bad stream.
int32_t PlatAviPaletteChangeCount(const PLATAVIFILE* file, int stream);
// Reads palette change `index`: its first entry byte, its entry count byte (0 = 256), a flag
// word and the entries as red, green, blue and a flag byte. out->frame is set whenever the change
// exists; PLAT_AVI_ERR_FORMAT for entries past 256, PLAT_AVI_ERR_TRUNCATED for a chunk that ends
// before its entries do.
PLATAVIRESULT PlatAviReadPaletteChange(const PLATAVIFILE* file, int stream, int32_t index,
                                       PLATAVIPALCHANGE* out);
struct PLATVIDEODECODER;
// Gives the decoder, in movie order, the palette changes from change *next on that take effect
// at or before `frame`, and moves *next past them; damaged changes are skipped. From *next = 0
// and the stream's own colours, frame after frame, the decoder shows each frame's palette.
void PlatAviApplyPaletteChanges(const PLATAVIFILE* file, int stream, int32_t frame,
                                PLATVIDEODECODER* decoder, int32_t* next);
// 1 when the frame of a video stream is a key frame (needs no earlier frame): a frame the index
// flags so; without an index, the first frame only.
int PlatAviIsKeyFrame(const PLATAVIFILE* file, int stream, int32_t frame);
