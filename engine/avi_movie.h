// A movie with sound: the video part, plus the PCM audio stream written one video frame's worth
// at a time into a looping one-second sound buffer from the frame timer, with a ring of chunks
// read ahead as far as the stream's interleaving leads.
#pragma once
#include <cstdint>

#include "engine/avi_video.h"
#include "platform/audio.h"

enum : uint32_t {
    AVIMOVIE_MAX_LOOKAHEAD = 256, // chunks read ahead at most, whatever the file asks
    AVIMOVIE_MAX_AUDIO_BYTES_PER_SECOND = 1 << 20,
};

class AVIMOVIE : public AVIVIDEO {
public:
    // A movie without an audio stream, or whose audio cannot be played, is not open.
    AVIMOVIE(const char* fileName, uint32_t loop);
    ~AVIMOVIE() override;

    int Start() override;
    int Stop() override;
    int Tick() override;

    uint32_t GetChunkBytes() const { return m_ChunkBytes; }
    uint32_t GetChunkSamples() const { return m_ChunkSamples; }
    uint32_t GetLookAhead() const { return m_LookAhead; }
    PLATSOUNDBUFFER* GetSoundBuffer() const { return m_SoundBuffer; }

protected:
    int OpenAudio();
    void CloseAudio();
    // Writes the next chunk into the sound buffer and reads the one after the ring's last.
    void StreamAudio();
    void FillRing();
    void ReadChunk(uint8_t* into, uint32_t chunk);
    void FreeRing();

    int m_AudioStream = -1;
    PLATAVISTREAMINFO m_AudioInfo = {};
    PLATWAVEFORMAT m_AudioFormat = {};
    PLATSOUNDBUFFER* m_SoundBuffer = nullptr;
    uint32_t m_ChunkSlot = 0;
    uint32_t m_ChunkBytes = 0;
    uint32_t m_ChunkSamples = 0;
    uint32_t m_LookAhead = 0;
    uint8_t** m_Ring = nullptr;
    uint32_t m_RingIndex = 0;
    uint32_t m_NextChunk = 0; // the chunk the ring's current buffer holds
};
