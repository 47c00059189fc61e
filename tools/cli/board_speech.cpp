// The viewer's speaking seat and its player chooser.
#include "tools/cli/board_speech.h"

#include <cstdio>

#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/pack_file.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/sound.h"
#include "engine/text/font.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "players/player.h"

namespace {
// Loads the texts, fonts, voices and clock that a speaking player uses, then drives seat 0 through
// the globals g_Players, g_StringBanks and g_VoiceChannel. Opening must succeed before speech or
// the chooser is used, and closing also cleans up after an opening that failed halfway. The
// chooser is stepped once a frame, with the choosing flag carrying its state between calls.
enum : int { TEXT_BANKS = 9, TEXT_BANK_POOL = 1024 };
}

int OpenBoardSpeech(BOARDSPEECH* speech) {
    speech->strings = PackOpen("strings.dat");
    if (!speech->strings || !LoadFonts() || !OpenVoiceBanks("voice.dat") || !TimerStart()) {
        fprintf(stderr, "board-view: the texts, fonts or voices cannot be read\n");
        CloseBoardSpeech(speech);
        return 0;
    }
    for (int i = 0; i < TEXT_BANKS; ++i) {
        g_StringBanks[i] = new RESPACK();
        PACKFILE* member = PackOpenMember(speech->strings, i);
        // The bank object exists even when its member is absent, so slots 0 to 8 hold no null
        // pointer.
        if (member) g_StringBanks[i]->Attach(member, TEXT_BANK_POOL, RESPACK_FLAG_NO_SCAN);
    }
    g_StringBanks[TEXT_BANKS] = g_StringBanks[3]; // character 6 speaks with character 0's texts
    if (g_Sound) g_VoiceChannel = g_Sound->AllocChannel();
    speech->opened = 1;
    return 1;
}

void CloseBoardSpeech(BOARDSPEECH* speech) {
    if (speech->choosing && g_Players[0]) g_Players[0]->ChooseTarget(2, nullptr, nullptr, nullptr);
    // The channel is taken last in opening, so after a failed opening there is none to give back.
    if (speech->opened && g_Sound) g_Sound->FreeChannel(g_VoiceChannel);
    g_VoiceChannel = -1;
    // This slot shares bank 3's object; clearing it without a delete leaves the loop to free that
    // bank once.
    g_StringBanks[TEXT_BANKS] = nullptr;
    for (int i = 0; i < TEXT_BANKS; ++i) {
        delete g_StringBanks[i];
        g_StringBanks[i] = nullptr;
    }
    // Each of these does nothing when it was never opened.
    TimerStop();
    CloseVoiceBanks();
    FreeFonts();
    if (speech->strings) PackClose(speech->strings);
    *speech = BOARDSPEECH{};
}

void SpeakBoardSeat(CONTROLLER* controller, uint32_t reaction) {
    PLAYER* speaker = g_Players[0];
    if (!speaker) return;
    speaker->SetController(controller);
    speaker->Speak(reaction, -1);
}

int StepSeatChooser(BOARDSPEECH* speech, CONTROLLER* controller, int open) {
    PLAYER* chooser = g_Players[0];
    if (!chooser) return 0;
    if (!speech->choosing) {
        if (!open) return 0;
        chooser->SetController(controller);
        // The first argument picks the step: 1 opens the chooser, 0 runs a frame and 2 closes it.
        chooser->ChooseTarget(1, nullptr, PLAYER::TargetFilter, chooser);
        speech->choosing = 1;
        return 1;
    }
    if (controller) controller->Poll();
    PLAYER* chosen = nullptr;
    if (!chooser->ChooseTarget(0, &chosen, PLAYER::TargetFilter, chooser)) return 1;
    // The chooser can finish with no seat chosen; it is then closed without a message.
    if (chosen) printf("board-view: seat 0 chose seat %u\n", chosen->GetIndex());
    chooser->ChooseTarget(2, nullptr, nullptr, nullptr);
    speech->choosing = 0;
    return 0;
}
