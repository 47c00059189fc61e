// The CD music routines over g_CDPlayer; each does nothing when there is no player.
#include "engine/cd_music.h"

#include "engine/cd_player.h"

// Passes the game's music calls on to a single player object and keeps beside it a playing word,
// which follows the calls made here and is not read from the device.
CDPLAYER* g_CDPlayer = nullptr;
uint32_t g_CDPlaying = 0;

uint32_t CreateCDMusic() {
    // The old player goes first, since its destructor stops and closes the device that the new one
    // opens.
    delete g_CDPlayer;
    g_CDPlayer = new CDPLAYER(nullptr);
    return g_CDPlayer->IsOpened();
}

void DestroyCDMusic() {
    delete g_CDPlayer;
    g_CDPlayer = nullptr;
}

uint32_t PlayCDMusic(uint32_t track, uint32_t flags) {
    if (g_CDPlayer) {
        // Stop also clears the repeat word, so an earlier repeat does not carry over to a track
        // played once.
        g_CDPlayer->Stop();
        g_CDPlayer->Play(track, flags & CD_REPEAT_FLAG);
        g_CDPlaying = 1;
    }
    return 1;
}

void StopCDMusic() {
    if (g_CDPlayer) g_CDPlayer->Stop();
    g_CDPlaying = 0;
}

void CancelCDMusic() {
    if (g_CDPlayer) g_CDPlayer->Cancel();
    g_CDPlaying = 0;
}

void FadeOutCDMusic(uint32_t ticks) {
    if (g_CDPlayer) g_CDPlayer->FadeOut(ticks);
}

uint32_t EnableCDMusic(uint32_t flag) {
    if (g_CDPlayer) g_CDPlayer->SetEnabled(flag);
    return flag;
}

uint32_t IsCDMusicPlaying() {
    return g_CDPlaying;
}

uint32_t GetCDTrackCount() {
    return g_CDPlayer ? g_CDPlayer->GetTrackCount() : 0;
}
