// The movie player's audio: opening the PCM stream, the look-ahead ring, and streaming one
// chunk per video frame into the sound buffer from the frame timer.
#include "engine/avi_movie.h"

#include <cstdio>
#include <cstring>

#include "engine/memory.h"
#include "platform/little_endian.h"
#include "platform/sleep.h"

namespace {
enum : uint32_t { kStopWaitMs = 30 };
} // namespace

AVIMOVIE::AVIMOVIE(const char* fileName, uint32_t loop) : AVIVIDEO(fileName, loop) {
    if (!m_Open) return;
    m_AudioStream = PlatAviFindStream(m_File, PLAT_AVI_STREAM_AUDIO);
    // A movie without a sound stream is not open, as one whose sound cannot be set up; the
    // start-up then shows the logo picture instead.
    if (m_AudioStream < 0) {
        fprintf(stderr, "%s has no sound stream\n", fileName);
        m_Open = 0;
    } else if (!OpenAudio()) {
        fprintf(stderr, "%s: its audio cannot be played\n", fileName);
        CloseAudio();
        m_Open = 0;
    }
}

AVIMOVIE::~AVIMOVIE() {
    KillTimer(); // before the sound buffer goes: the timer writes into it
    CloseAudio();
    FreeRing();
}

int AVIMOVIE::OpenAudio() {
    uint8_t format[18] = {};
    uint32_t size = sizeof format;
    PlatAviReadFormat(m_File, m_AudioStream, format, &size);
    PlatAviStreamInfo(m_File, m_AudioStream, &m_AudioInfo);
    if (size < 16) return 0;
    PLATWAVEFORMAT& f = m_AudioFormat;
    f.formatTag = GetLE16(format);
    f.channels = GetLE16(format + 2);
    f.samplesPerSec = GetLE32(format + 4);
    f.avgBytesPerSec = GetLE32(format + 8);
    f.blockAlign = GetLE16(format + 12);
    f.bitsPerSample = GetLE16(format + 14);
    f.extraSize = 0;
    if (f.formatTag != PLAT_WAVE_FORMAT_PCM || !f.blockAlign || !f.avgBytesPerSec) return 0;
    // PCM of its day runs at 176,400 bytes a second at the most; far more is a damaged header.
    if (f.avgBytesPerSec > AVIMOVIE_MAX_AUDIO_BYTES_PER_SECOND) return 0;
    const uint32_t fps = m_FramesPerSecond;
    m_ChunkBytes = (f.avgBytesPerSec + fps / 2) / fps;
    // A chunk holds whole sample blocks, so that the slots of the buffer stay aligned.
    m_ChunkBytes -= m_ChunkBytes % f.blockAlign;
    m_ChunkSamples = m_ChunkBytes / f.blockAlign;
    if (!m_ChunkSamples) return 0;
    if (PlatSoundCreate(&m_AudioFormat, m_ChunkBytes * fps, &m_SoundBuffer) != PLAT_AUDIO_OK)
        return 0;
    m_ChunkSlot = 0;
    return 1;
}

void AVIMOVIE::CloseAudio() {
    PlatSoundRelease(m_SoundBuffer);
    m_SoundBuffer = nullptr;
}

void AVIMOVIE::FreeRing() {
    for (uint32_t i = 0; m_Ring && i < m_LookAhead; ++i)
        MemFree(m_Ring[i]);
    MemFree(m_Ring);
    m_Ring = nullptr;
    m_LookAhead = 0;
}

// Chunk `chunk` of the audio, silence where the stream has ended.
void AVIMOVIE::ReadChunk(uint8_t* into, uint32_t chunk) {
    memset(into, m_AudioFormat.bitsPerSample == 8 ? 0x80 : 0, m_ChunkBytes);
    uint64_t start = (uint64_t)chunk * m_ChunkSamples;
    if (start > 0x7FFFFFFF) return;
    PlatAviStreamRead(m_File, m_AudioStream, (int32_t)start, (int32_t)m_ChunkSamples, into,
                      m_ChunkBytes, nullptr, nullptr);
}

void AVIMOVIE::FillRing() {
    for (uint32_t i = 0; i < m_LookAhead; ++i)
        ReadChunk(m_Ring[i], i);
    m_RingIndex = 0;
    m_NextChunk = 0;
}

int AVIMOVIE::Start() {
    if (!m_Open) return 0;
    FreeRing();
    // The ring reads as far ahead as the stream's interleaving leads; at least one chunk.
    uint32_t lookAhead = m_AudioInfo.initialFrames;
    if (lookAhead < 1) lookAhead = 1;
    if (lookAhead > AVIMOVIE_MAX_LOOKAHEAD) lookAhead = AVIMOVIE_MAX_LOOKAHEAD;
    m_Ring = (uint8_t**)MemAlloc(sizeof(uint8_t*) * lookAhead);
    if (!m_Ring) return 0;
    memset(m_Ring, 0, sizeof(uint8_t*) * lookAhead);
    m_LookAhead = lookAhead;
    for (uint32_t i = 0; i < lookAhead; ++i)
        if (!(m_Ring[i] = (uint8_t*)MemAlloc(m_ChunkBytes))) return 0;
    FillRing();
    m_ChunkSlot = 0;
    // Frame 0's sound is in the buffer before it starts, as when a looping movie starts over;
    // then each tick writes the sound of the frame it shows, one slot ahead of the play cursor.
    StreamAudio();
    if (!AVIVIDEO::Start()) return 0;
    PlatSoundSetPosition(m_SoundBuffer, 0);
    return PlatSoundPlay(m_SoundBuffer, PLAT_SOUND_LOOP) == PLAT_AUDIO_OK;
}

int AVIMOVIE::Stop() {
    PlatSleepMs(kStopWaitMs);
    PlatSoundStop(m_SoundBuffer);
    return AVIVIDEO::Stop();
}

int AVIMOVIE::Tick() {
    if (!m_Playing) return -1;
    if (m_Ending) {
        // One period after the last frame: the sound stops, and the movie ends or starts over.
        m_Ending = 0;
        PlatSoundStop(m_SoundBuffer);
        if (!m_Loop) {
            m_Frame = m_FrameCount - 1; // the last frame stays current
            m_Playing = 0;
            return 0;
        }
        m_Frame = 0;
        m_ChunkSlot = 0;
        FillRing();
        PlatSoundSetPosition(m_SoundBuffer, 0);
        StreamAudio();
        PlatSoundPlay(m_SoundBuffer, PLAT_SOUND_LOOP);
        return 0;
    }
    int32_t frame = m_Frame + 1;
    m_Frame = frame;
    if (frame < m_FrameCount) StreamAudio();
    if (frame >= m_FrameCount) m_Ending = 1;
    return 0;
}

void AVIMOVIE::StreamAudio() {
    if (!m_Ring || !m_LookAhead) return;
    uint8_t* chunk = m_Ring[m_RingIndex];
    void *part1, *part2;
    uint32_t bytes1, bytes2;
    // Nothing is written when the lock fails; the ring moves on all the same, so that the sound
    // stays in step with the slots.
    if (PlatSoundLock(m_SoundBuffer, m_ChunkSlot * m_ChunkBytes, m_ChunkBytes, &part1, &bytes1,
                      &part2, &bytes2) == PLAT_AUDIO_OK) {
        memcpy(part1, chunk, bytes1);
        if (part2) memcpy(part2, chunk + bytes1, bytes2);
        PlatSoundUnlock(m_SoundBuffer, part1, bytes1, part2, bytes2);
    }
    // The buffer just played out takes the chunk after the last one in the ring.
    ReadChunk(chunk, m_NextChunk + m_LookAhead);
    ++m_NextChunk;
    m_RingIndex = (m_RingIndex + 1) % m_LookAhead;
    m_ChunkSlot = (m_ChunkSlot + 1) % m_FramesPerSecond;
}
