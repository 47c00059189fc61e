// The video part of the movie player: opening the stream and its decoder, the frame timer, and
// decoding and drawing the current frame.
#include "engine/avi_video.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/memory.h"
#include "engine/movie_fault_lines.h"
#include "platform/no_draw.h"
#include "platform/timer.h"

namespace {
enum : uint32_t {
    kLockRetries = 8, // a waiting lock: tries while the surface answers "still drawing"
};

PLATVIDEORESULT LockWaiting(PLATSURFACE* surface, void** pixels, int* pitch) {
    PLATVIDEORESULT r = PLAT_VIDEO_STILL_DRAWING;
    for (uint32_t i = 0; i < kLockRetries && r == PLAT_VIDEO_STILL_DRAWING; ++i)
        r = PlatSurfaceLock(surface, pixels, pitch);
    return r;
}
} // namespace

AVIVIDEO::AVIVIDEO(const char* fileName, uint32_t loop) : m_Loop(loop) {
    if (!OpenVideo(fileName)) CloseVideo();
}

AVIVIDEO::~AVIVIDEO() {
    KillTimer();
    CloseVideo();
}

int AVIVIDEO::OpenVideo(const char* fileName) {
    PLATAVIRESULT r = PlatAviOpenFile(fileName, &m_File);
    if (r != PLAT_AVI_OK) {
        fprintf(stderr, "%s cannot be played: %s\n", fileName, PlatAviResultText(r));
        return 0;
    }
    m_VideoStream = PlatAviFindStream(m_File, PLAT_AVI_STREAM_VIDEO);
    if (m_VideoStream < 0) {
        fprintf(stderr, "%s has no video stream\n", fileName);
        return 0;
    }
    uint32_t size = 0;
    PlatAviReadFormat(m_File, m_VideoStream, nullptr, &size);
    uint8_t* format = (uint8_t*)MemAlloc(size ? size : 1);
    if (!format) return 0;
    PlatAviReadFormat(m_File, m_VideoStream, format, &size);
    int parsed = PlatParseBitmapInfo(format, size, &m_InFormat);
    MemFree(format);
    m_FrameCount = PlatAviStreamLength(m_File, m_VideoStream);
    PlatAviStreamInfo(m_File, m_VideoStream, &m_Info);
    // The rate and scale divide below; a stream without frames has nothing to show.
    if (!parsed) {
        fprintf(stderr, "%s: its video format is no bitmap header of 1 to 4096 pixels each way\n",
                fileName);
        return 0;
    }
    if (m_FrameCount <= 0) {
        fprintf(stderr, "%s: its video stream has no frames\n", fileName);
        return 0;
    }
    if (!m_Info.rate || !m_Info.scale || m_Info.rate / m_Info.scale == 0) {
        fprintf(stderr, "%s: its frame rate of %u/%u cannot be played (one a second at least)\n",
                fileName, m_Info.rate, m_Info.scale);
        return 0;
    }
    const int32_t width = m_InFormat.width;
    const int32_t height = m_InFormat.height < 0 ? -m_InFormat.height : m_InFormat.height;
    m_Surface = PlatSurfaceCreate(width, height, 16);
    if (!m_Surface) return 0;

    // The output: the input's size in 16-bit 5-6-5 bit fields, rows bottom-up.
    m_OutFormat = m_InFormat;
    m_OutFormat.height = height;
    m_OutFormat.bitCount = 16;
    m_OutFormat.compression = PLAT_BI_BITFIELDS;
    m_OutFormat.redMask = 0xF800;
    m_OutFormat.greenMask = 0x07E0;
    m_OutFormat.blueMask = 0x001F;
    m_OutSize = PlatBitmapStride(width, 16) * (uint32_t)height;
    m_OutFormat.sizeImage = m_OutSize;
    m_RowBytes = (uint32_t)width * 2;

    // Each frame is read at the size of its own chunk, within the bound its format sets, into
    // a buffer that grows to the largest frame read: the stream header's suggested buffer size
    // is only a writer's guess, at times far too small.
    m_ReadSize = 0;
    m_ReadBuffer = (uint8_t*)MemAlloc(1);
    m_OutBuffer = (uint8_t*)MemAlloc(m_OutSize);
    if (!m_ReadBuffer || !m_OutBuffer) return 0;
    memset(m_OutBuffer, 0, m_OutSize);
    m_Decoder = PlatVideoDecoderOpen(m_Info.handler, &m_InFormat, &m_OutFormat);
    if (!m_Decoder) {
        fprintf(stderr, "%s: no decoder for its video\n", fileName);
        return 0;
    }
    m_PaletteChanges = PlatAviPaletteChangeCount(m_File, m_VideoStream);
    ReportPaletteChanges(fileName);
    ReportOversizeFrames(fileName);
    if (uint32_t cut = PlatAviCutAt(m_File))
        fprintf(stderr, "%s\n", MovieCutLine(fileName, cut, m_FrameCount).c_str());
    m_FramesPerSecond = m_Info.rate / m_Info.scale;
    // The period is shortened by 2 ms so that the timer does not fall behind the rate.
    int64_t period = ((int64_t)m_Info.scale * 1000 + m_Info.rate / 2) / m_Info.rate - 2;
    m_Period = period < 1 ? 1 : (uint32_t)period;
    m_Open = 1;
    return 1;
}

void AVIVIDEO::CloseVideo() {
    PlatVideoDecoderClose(m_Decoder);
    m_Decoder = nullptr;
    MemFree(m_ReadBuffer);
    MemFree(m_OutBuffer);
    m_ReadBuffer = m_OutBuffer = nullptr;
    PlatSurfaceRelease(m_Surface);
    m_Surface = nullptr;
    PlatAviClose(m_File);
    m_File = nullptr;
    m_Open = 0;
}

void AVIVIDEO::TimerProc(uint32_t, void* user) {
    static_cast<AVIVIDEO*>(user)->Tick();
}

// The platform timer keeps the movie's frame period by itself; no resolution is asked of it.
int AVIVIDEO::StartTimer() {
    m_Timer = PlatTimerStart(m_Period, TimerProc, this);
    return m_Timer != 0;
}

void AVIVIDEO::KillTimer() {
    if (m_Timer) PlatTimerStop(m_Timer);
    m_Timer = 0;
}

int AVIVIDEO::Start() {
    if (!m_Open) return 0;
    m_Ending = 0;
    int made = StartTimer();
    Tick(); // does nothing yet: playing is still 0
    if (made) m_Playing = 1;
    return (int)m_Playing.load();
}

int AVIVIDEO::Stop() {
    m_Playing = 0;
    KillTimer();
    return 1;
}

int AVIVIDEO::Tick() {
    if (!m_Playing) return -1;
    if (m_Ending) {
        m_Ending = 0;
        if (m_Loop) m_Frame = 0;
        return 0; // without loop the last frame stays current and the movie stays playing
    }
    int32_t frame = m_Frame + 1;
    if (frame >= m_FrameCount) {
        frame = m_Loop ? m_FrameCount : m_FrameCount - 1;
        m_Ending = 1;
    }
    m_Frame = frame;
    return 0;
}

void AVIVIDEO::ReportPaletteChanges(const char* fileName) {
    PLATAVIPALCHANGE change;
    for (int32_t i = 0; i < m_PaletteChanges; ++i) {
        PLATAVIRESULT r = PlatAviReadPaletteChange(m_File, m_VideoStream, i, &change);
        if (r == PLAT_AVI_OK) continue;
        fprintf(stderr, "%s: the palette change before frame %d %s; it is left out\n", fileName,
                (int)change.frame,
                r == PLAT_AVI_ERR_FORMAT ? "sets entries past 255" : "is cut short");
    }
}

uint32_t AVIVIDEO::FrameBytes(int32_t frame) const {
    uint32_t bytes = 0;
    PlatAviStreamRead(m_File, m_VideoStream, frame, 1, nullptr, 0, &bytes, nullptr);
    return bytes;
}

void AVIVIDEO::ReportOversizeFrames(const char* fileName) {
    for (int32_t f = 0; f < m_FrameCount; ++f) {
        const uint32_t bytes = FrameBytes(f);
        if (PlatVideoFrameFits(&m_InFormat, bytes)) continue;
        fprintf(stderr, "%s\n",
                OversizeFrameLine(fileName, f, bytes, (int)m_OutFormat.width,
                                  (int)m_OutFormat.height, PlatVideoFrameBound(&m_InFormat))
                    .c_str());
    }
}

int AVIVIDEO::ReadFrame(int32_t frame, uint32_t* bytes) {
    *bytes = FrameBytes(frame);
    if (!PlatVideoFrameFits(&m_InFormat, *bytes)) return 0;
    if (*bytes > m_ReadSize) {
        uint8_t* bigger = (uint8_t*)MemAlloc(*bytes);
        if (!bigger) return 0;
        MemFree(m_ReadBuffer);
        m_ReadBuffer = bigger;
        m_ReadSize = *bytes;
    }
    return PlatAviStreamRead(m_File, m_VideoStream, frame, 1, m_ReadBuffer, m_ReadSize, bytes,
                             nullptr) == PLAT_AVI_OK;
}

void AVIVIDEO::PaletteFor(int32_t frame) {
    if (frame == m_PaletteFrame) return;
    if (frame < m_PaletteFrame) {
        PlatVideoDecoderSetColors(m_Decoder, 0, 256, m_InFormat.colors);
        m_NextChange = 0;
    }
    PlatAviApplyPaletteChanges(m_File, m_VideoStream, frame, m_Decoder, &m_NextChange);
    m_PaletteFrame = frame;
}

int AVIVIDEO::DecodeInto(int32_t frame) {
    if (frame == m_LastDecoded) return 1; // the output already holds it
    // Frames that draw over their predecessor need every one since the last key frame.
    int32_t first = frame;
    while (first > 0 && first - 1 != m_LastDecoded &&
           !PlatAviIsKeyFrame(m_File, m_VideoStream, first))
        --first;
    for (int32_t f = first; f <= frame; ++f) {
        PaletteFor(f);
        uint32_t bytes = 0;
        if (!ReadFrame(f, &bytes)) bytes = 0; // a frame that cannot be read shows the one before
        // The decoder's result is not tested: what it could decode is shown.
        PlatVideoDecode(m_Decoder, m_ReadBuffer, bytes, PlatAviIsKeyFrame(m_File, m_VideoStream, f),
                        m_OutBuffer, m_OutSize);
        m_LastDecoded = f;
    }
    return 1;
}

int AVIVIDEO::DecodeFrame(int32_t frame) {
    if (!m_Playing || frame < 0 || frame >= m_FrameCount) return 0;
    DecodeInto(frame);
    void* pixels;
    int pitch;
    PLATVIDEORESULT r = LockWaiting(m_Surface, &pixels, &pitch);
    if (r != PLAT_VIDEO_OK) return (int)r;
    // The bitmap is stored bottom-up: its last row is the surface's first.
    const uint32_t stride = PlatBitmapStride(m_OutFormat.width, 16);
    const int32_t rows = m_OutFormat.height;
    for (int32_t y = 0; y < rows; ++y)
        memcpy((uint8_t*)pixels + (size_t)y * pitch, m_OutBuffer + (size_t)(rows - 1 - y) * stride,
               m_RowBytes);
    PlatSurfaceUnlock(m_Surface);
    return 0;
}

// Copies the frame into `rect`, nearest pixel; with rowStep 2 every frame row lands on every
// second line from the top of the rectangle, each one line high.
int AVIVIDEO::StretchRows(const PLATRECT* rect, PLATSURFACE* surface, int32_t rowStep) {
    if (!rect || !surface || PlatSurfaceBitsPerPixel(surface) != 16) return PLAT_VIDEO_INVALID;
    const int32_t srcW = PlatSurfaceWidth(m_Surface), srcH = PlatSurfaceHeight(m_Surface);
    const int32_t dstW = PlatSurfaceWidth(surface), dstH = PlatSurfaceHeight(surface);
    const int32_t w = rect->right - rect->left;
    const int32_t h = rowStep == 1 ? rect->bottom - rect->top : srcH * rowStep;
    // A bulk run without pictures skips the pixels, as the blits do.
    if (w <= 0 || h <= 0 || g_NoDraw) return 0;
    void *src, *dst;
    int srcPitch, dstPitch;
    PLATVIDEORESULT r = LockWaiting(m_Surface, &src, &srcPitch);
    if (r != PLAT_VIDEO_OK) return (int)r;
    r = LockWaiting(surface, &dst, &dstPitch);
    if (r != PLAT_VIDEO_OK) {
        PlatSurfaceUnlock(m_Surface);
        return (int)r;
    }
    // The columns inside the destination and the source column of each.
    const int32_t x0 = rect->left < 0 ? -rect->left : 0;
    const int32_t x1 = rect->left + w > dstW ? dstW - rect->left : w;
    std::vector<int32_t> column(x1 > x0 ? (size_t)(x1 - x0) : 0);
    for (int32_t x = x0; x < x1; ++x)
        column[(size_t)(x - x0)] = (int32_t)((int64_t)x * srcW / w);
    for (int32_t y = 0; y < h; ++y) {
        const int32_t dy = rect->top + y;
        if (dy < 0 || dy >= dstH) continue;
        if (rowStep != 1 && y % rowStep) continue; // the lines between stay as they were
        const int32_t sy = rowStep == 1 ? (int32_t)((int64_t)y * srcH / h) : y / rowStep;
        const uint16_t* s = (const uint16_t*)((const uint8_t*)src + (size_t)sy * srcPitch);
        uint16_t* d = (uint16_t*)((uint8_t*)dst + (size_t)dy * dstPitch) + rect->left + x0;
        if (m_UseKey) {
            for (size_t i = 0; i < column.size(); ++i)
                if (s[column[i]] != m_ColorKey) d[i] = s[column[i]];
        } else {
            for (size_t i = 0; i < column.size(); ++i)
                d[i] = s[column[i]];
        }
    }
    PlatSurfaceUnlock(surface);
    PlatSurfaceUnlock(m_Surface);
    return 0;
}

int AVIVIDEO::DrawStretched(const PLATRECT* rect, PLATSURFACE* surface) {
    if (int r = DecodeFrame(m_Frame)) return r;
    return StretchRows(rect, surface, 1);
}

int AVIVIDEO::DrawAt(int x, int y, PLATSURFACE* surface) {
    if (int r = DecodeFrame(m_Frame)) return r;
    PLATRECT whole = {x, y, x + PlatSurfaceWidth(m_Surface), y + PlatSurfaceHeight(m_Surface)};
    return StretchRows(&whole, surface, 1);
}

int AVIVIDEO::DrawInterlaced(const PLATRECT* rect, PLATSURFACE* surface) {
    if (!rect) return PLAT_VIDEO_INVALID;
    if (int r = DecodeFrame(m_Frame)) return r;
    // The doubled height is centred in the rectangle.
    PLATRECT r = *rect;
    r.top = (r.bottom - 2 * PlatSurfaceHeight(m_Surface)) / 2;
    return StretchRows(&r, surface, 2);
}

void AVIVIDEO::SetColorKey(uint32_t colour) {
    m_ColorKey = colour & 0xFFFF;
    m_UseKey = 1;
}
