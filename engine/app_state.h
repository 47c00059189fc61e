// The application frame's globals, which the entry function owns and every scene may read.
#pragma once
#include <cstdint>

enum : uint32_t { NORMAL_FRAME_PERIOD = 4 }; // g_FramePeriod at the normal speed

extern uint32_t g_FullScreen;       // 1: full screen (the default); 0: windowed ("-w")
extern uint32_t g_SingleController; // 1: every seat uses the layout row's first controller
extern uint32_t g_DebugMode;        // switches of the hidden set-up dialog
extern uint32_t g_EventSelection;
extern uint32_t g_MiniGameSelect;
extern uint32_t g_AppActive;     // the application has the focus; frames run only then
extern uint32_t g_FramePeriod;   // ticks added to g_Tick for the next deadline: 4, or 0 when fast
extern uint32_t g_FrameDeadline; // g_Tick must be strictly later before the next frame runs
extern uint32_t g_QuitRequested; // set by a scene to end the program
extern uint32_t g_FullRedraw;    // set on re-activation, cleared after each presented frame
extern int32_t g_VoiceChannel;   // the sound channel reserved for voices
extern uint8_t g_LastChar;       // the last character typed
extern uint32_t g_CharTyped;     // set when g_LastChar arrived; cleared by its reader
