// The CD music routines that the game calls, over the one player.
#pragma once
#include <cstdint>

class CDPLAYER;

extern CDPLAYER* g_CDPlayer;
extern uint32_t g_CDPlaying; // 1 after PlayCDMusic, 0 after a stop

// Makes the player; its opened word (start-up goes on without a device).
uint32_t CreateCDMusic();
void DestroyCDMusic();
// Stops what plays and starts the track; flags & 2 repeats it for ever. Returns 1.
uint32_t PlayCDMusic(uint32_t track, uint32_t flags);
void StopCDMusic();
void CancelCDMusic();
// Blocks for 20 x ticks ticks while the music fades out.
void FadeOutCDMusic(uint32_t ticks);
uint32_t EnableCDMusic(uint32_t flag);
uint32_t IsCDMusicPlaying();
uint32_t GetCDTrackCount();
