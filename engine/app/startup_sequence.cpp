// A minimal start-up sequence: only the tick timer, so that frames run. Placeholder until the
// counted start-up stages, the screen, the packs and the controllers are built.
#include "engine/app/startup_sequence.h"

#include "engine/app_state.h"
#include "engine/tick_timer.h"
#include "platform/message_box.h"

int RunStartupSequence() {
    if (!TimerStart()) {
        PlatMessageBox("Error in hardware initialization, program cannot run!", "Notice",
                       PLAT_MB_OK);
        return 0;
    }
    return 1;
}

void RunShutdownSequence() {
    TimerStop();
}

void FadeOutBeforeScenes() {}

void ReserveVoiceChannel() {
    g_VoiceChannel = -1;
}
