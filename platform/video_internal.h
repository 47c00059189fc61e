// Inside the platform layer: the two backends' presentation.
#pragma once
#include "platform/video.h"

// HEADLESSVIDEO and SDLVIDEO forward to these functions; the headless ones use their arguments
// unchecked and rely on the PlatVideo entry points having tested pointers, sizes and pitch.
void HeadlessPresent8(const uint8_t* pixels, int width, int height, int pitch,
                      const PLATRGB* palette);
void SdlPresent8(const uint8_t* pixels, int width, int height, int pitch, const PLATRGB* palette);
void HeadlessPresent16(const uint8_t* pixels, int width, int height, int pitch);
void SdlPresent16(const uint8_t* pixels, int width, int height, int pitch);
void HeadlessReshow8(const PLATRGB* palette);
int SdlToggleFullScreen();
