// The start-up and shut-down sequence between the window and the frame loop.
#pragma once

// Brings up what the frame loop needs; on failure it has shown its message and undone what it
// made, and returns 0.
int RunStartupSequence();
void RunShutdownSequence();
// Fades the palette out and waits for the fade, before the scenes are registered.
void FadeOutBeforeScenes();
// Reserves the sound channel for voices.
void ReserveVoiceChannel();
