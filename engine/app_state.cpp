// The application frame's globals and their start values.
#include "engine/app_state.h"

uint32_t g_FullScreen = 1;
uint32_t g_SingleController = 0;
uint32_t g_DebugMode = 0;
// The two selection switches start on: they act only together with g_DebugMode, which starts
// off, so without the set-up dialog they change nothing.
uint32_t g_EventSelection = 1;
uint32_t g_MiniGameSelect = 1;
uint32_t g_AppActive = 1;
uint32_t g_FramePeriod = 4;
uint32_t g_FrameDeadline = 0;
uint32_t g_QuitRequested = 0;
uint32_t g_FullRedraw = 0;
int32_t g_VoiceChannel = -1;
uint8_t g_LastChar = 0;
uint32_t g_CharTyped = 0;
