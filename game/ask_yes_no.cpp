// The yes/no prompt of the front end: the character's question in its message window with the
// yes and no buttons, spoken in its voice, answered by one seat's controller or by any.
#include "game/ask_yes_no.h"

#include <cstdio>

#include "engine/app_state.h"
#include "engine/bank_text.h"
#include "engine/controller.h"
#include "engine/game_counts.h"
#include "engine/memory.h"
#include "engine/resource_globals.h"
#include "engine/seat_controllers.h"
#include "engine/tick_timer.h"
#include "engine/voice.h"
#include "players/player.h"

namespace {
enum : uint32_t {
    TEXT_BANK_BASE = 3, // the character's text bank is 3 + its id (bank 9 repeats bank 3)
    QUESTION_VOICES = 0,
};
} // namespace

int AskYesNo(uint32_t textNumber, uint32_t character, uint32_t seat) {
    CONTROLLER* controller = seat < SEAT_COUNT ? g_SlotControllers[seat] : g_AnyController;
    RESPACK* bank =
        character < CHARACTER_COUNT ? g_StringBanks[TEXT_BANK_BASE + character] : nullptr;
    char* text = CopyBankText(bank, (int)textNumber);
    // Without its text the question is still asked, so that the caller gets an answer.
    if (!text || !*text)
        fprintf(stderr, "yes/no prompt: text %u of character %u cannot be read\n",
                (unsigned)textNumber, (unsigned)character);
    g_FrameDeadline = g_Tick.load(std::memory_order_relaxed) + g_FramePeriod;
    PlayVoice(character, QUESTION_VOICES, textNumber);
    // The window, its buttons and its frame loop are the players' message window's.
    int yes = AskInFaceWindow(character, controller, text ? text : "");
    MemFree(text);
    return yes;
}
