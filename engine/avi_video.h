// The video part of an AVI movie: the video stream decoded frame by frame into a 16-bit frame
// surface, the frame number advanced by a periodic timer at the stream's rate, and the current
// frame copied into a destination surface as often as the owner likes.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/avi_file.h"
#include "platform/surface.h"
#include "platform/video_codec.h"

class AVIVIDEO {
public:
    // Opens the movie's video stream and its decoder; IsOpen tells whether that worked.
    AVIVIDEO(const char* fileName, uint32_t loop);
    virtual ~AVIVIDEO();
    AVIVIDEO(const AVIVIDEO&) = delete;
    AVIVIDEO& operator=(const AVIVIDEO&) = delete;

    // Starts the frame timer; non-zero when playing.
    virtual int Start();
    // Stops playing and kills the timer; 1.
    virtual int Stop();
    // Decodes `frame` into the frame surface (while playing and below the frame count); the
    // surface lock's failure code, else 0.
    virtual int DecodeFrame(int32_t frame);
    // One period of the timer: -1 when not playing, else 0.
    virtual int Tick();

    uint32_t IsOpen() const { return m_Open; }
    uint32_t IsPlaying() const { return m_Playing.load(); }
    int32_t GetFrame() const { return m_Frame.load(); }
    int32_t GetFrameCount() const { return m_FrameCount; }
    uint32_t GetPeriod() const { return m_Period; }
    uint32_t GetFramesPerSecond() const { return m_FramesPerSecond; }
    PLATSURFACE* GetSurface() const { return m_Surface; }

    // The current frame stretched into `rect` of a 16-bit surface (nearest pixel).
    int DrawStretched(const PLATRECT* rect, PLATSURFACE* surface);
    // The current frame at (x, y), unscaled.
    int DrawAt(int x, int y, PLATSURFACE* surface);
    // The current frame with doubled height on every second line of `rect`, centred.
    int DrawInterlaced(const PLATRECT* rect, PLATSURFACE* surface);
    // Frame pixels of this 16-bit colour are left out of every later drawing.
    void SetColorKey(uint32_t colour);

    static void TimerProc(uint32_t timerId, void* user);

protected:
    int StartTimer();
    void KillTimer();
    int OpenVideo(const char* fileName);
    void CloseVideo();
    // Decodes the frames from the last decoded one (or the key frame before) up to `frame`.
    int DecodeInto(int32_t frame);
    // Reports every damaged palette change once, at opening.
    void ReportPaletteChanges(const char* fileName);
    // Reports every frame larger than its format allows once, at opening.
    void ReportOversizeFrames(const char* fileName);
    uint32_t FrameBytes(int32_t frame) const;
    // Reads a frame into the read buffer, grown to its chunk; 0 for one that cannot be read or
    // is larger than its format allows.
    int ReadFrame(int32_t frame, uint32_t* bytes);
    // Gives the decoder the palette in effect at `frame`: the stream's own, with every change
    // up to that frame applied in order.
    void PaletteFor(int32_t frame);
    int StretchRows(const PLATRECT* rect, PLATSURFACE* surface, int32_t rowStep);

    std::atomic<uint32_t> m_Playing{0};
    std::atomic<int32_t> m_Frame{0};
    int32_t m_FrameCount = 0;
    uint32_t m_Loop = 0;
    uint32_t m_FramesPerSecond = 0;
    uint32_t m_Timer = 0;
    uint32_t m_Period = 0;
    uint32_t m_Open = 0;
    PLATSURFACE* m_Surface = nullptr;
    PLATAVIFILE* m_File = nullptr;
    int m_VideoStream = -1;
    PLATAVISTREAMINFO m_Info = {};
    uint8_t* m_ReadBuffer = nullptr;
    uint32_t m_ReadSize = 0;
    uint8_t* m_OutBuffer = nullptr;
    uint32_t m_OutSize = 0;
    PLATVIDEODECODER* m_Decoder = nullptr;
    uint32_t m_RowBytes = 0;
    PLATBITMAPINFO m_InFormat = {};
    PLATBITMAPINFO m_OutFormat = {};
    uint32_t m_UseKey = 0;
    uint32_t m_ColorKey = 0;
    int32_t m_LastDecoded = -1; // the frame the output buffer holds
    int32_t m_PaletteChanges = 0;
    int32_t m_NextChange = 0;    // the first palette change the decoder has not been given
    int32_t m_PaletteFrame = -1; // the frame whose palette the decoder holds
    // The last frame was passed one period ago: the end (or the loop) takes effect now. It
    // stands for killing the timer and sleeping one period, which a timer cannot do to itself.
    uint32_t m_Ending = 0;
};
