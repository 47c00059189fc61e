// What the headless backend recorded, and the controls that tests use on it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/video.h"

struct PLATMSGBOXRECORD {
    std::string text;
    std::string caption;
    uint32_t flags;
};

// Forgets every recorded box, message, timer, key and frame, and sets the virtual clock to 0.
void PlatHeadlessReset();
const std::vector<PLATMSGBOXRECORD>& PlatHeadlessMessageBoxes();

// Frames presented so far, and the last one with its palette.
uint32_t PlatHeadlessFramesPresented();
const std::vector<uint8_t>& PlatHeadlessLastFrame();
const PLATRGB* PlatHeadlessLastPalette();
// The rectangles the last present or reshow of an 8-bit frame changed on the display: those in
// which the frame differs from the one before it, the whole screen after a change of palette or
// of the screen format, none when nothing changed.
const std::vector<PLATRECT>& PlatHeadlessLastChanges();
// The last frame presented in the 16-bit screen format.
const std::vector<uint16_t>& PlatHeadlessLastFrame16();
// 1 when the last frame presented was a 16-bit one.
int PlatHeadlessLastFrameIs16();
// Called after each frame is presented (before the script's actions for it); null for none.
// Tests watch what start-up shows with it, before any scene runs.
typedef void (*PLATPRESENTOBSERVER)();
void PlatHeadlessSetPresentObserver(PLATPRESENTOBSERVER observer);

// Timers running now, for leak checks.
uint32_t PlatHeadlessLiveTimers();
// Moves the virtual clock forward, running the timers that fall due on the way.
void PlatHeadlessAdvance(uint64_t ms);
