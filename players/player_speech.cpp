// A player's speech and messages: the character's lines with their voices in a message window,
// the two-button question, the reading of the player's controller, the board-square choice
// made with it and the computer player's pause.
#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/bank_text.h"
#include "engine/controller.h"
#include "engine/frame_wait.h"
#include "engine/memory.h"
#include "engine/msg_window.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/voice.h"
#include "platform/window.h"
#include "players/message_faces.h"
#include "players/player.h"

const uint32_t g_FaceSetByCharacter[CHARACTER_COUNT] = {7, 8, 9, 10, 11, 12, 13};

namespace {
enum : int32_t {
    CLICK_SOUND = 86,
    TEXT_BANK_BASE = 3, // the character's text bank is 3 + its id
    LINE_VOICES = 0,    // the voice category of the spoken lines
    TYPED_LINGER = 20,  // frames a computer's window stays once its text is typed
};

// Where the window's buttons stand and which pictures and focus animations they show.
struct MESSAGELAYOUT {
    int count;
    BUTTONITEM items[2];
    FOCUSANIM anims[2];
};

MESSAGELAYOUT OneButton() {
    return {1, {SquareButtonItem(264, 81, 48, 283, 284)}, {{284, 303, 284, 0, 0}}};
}

MESSAGELAYOUT TwoButtons() {
    return {2,
            {SquareButtonItem(83, 83, 59, 265, 266), SquareButtonItem(227, 83, 59, 274, 275)},
            {{266, 273, 266, 3, 3}, {275, 282, 275, 3, 3}}};
}

bool VoicePlaying() {
    return g_Sound && g_Sound->IsPlaying(g_VoiceChannel);
}

RESPACK* TextBank(uint32_t bank) {
    return bank < sizeof g_StringBanks / sizeof *g_StringBanks ? g_StringBanks[bank] : nullptr;
}

// The line a reaction 1..16 speaks; 0 (nothing) for any other reaction.
uint32_t ReactionLine(uint32_t reaction) {
    if (reaction == 1) return 1;
    if (reaction == 2) return 2 + (uint32_t)Random(4);
    if (reaction == 3) return 6 + (uint32_t)Random(4);
    if (reaction == 4) return 10 + (uint32_t)Random(3);
    if (reaction >= 5 && reaction <= 13) return reaction + 8;
    if (reaction == 14) return 22 + (uint32_t)Random(2);
    if (reaction == 15) return 24 + (uint32_t)Random(2);
    if (reaction == 16) return 26;
    return 0;
}

// The frame's end in every modal loop: the board steps (in play) and the screen shows.
void EndModalFrame(bool stepsBoard) {
    if (stepsBoard && g_Map) g_Map->Update(0);
    if (g_Screen) g_Screen->Present();
    g_FullRedraw = 0;
}

struct MESSAGERUN {
    uint32_t character;
    CONTROLLER* controller;
    bool closesItself; // once typed, after the linger and with the voice quiet
    bool stepsBoard;   // a window in play; the front end's questions move nothing else
};

// Shows the text in the character's window and runs it until a button is chosen (or it closes
// by itself); the button chosen, or -1.
int32_t RunMessageWindow(const MESSAGERUN& run, const MESSAGELAYOUT& layout, const char* text,
                         int32_t layer) {
    bool known = run.character < sizeof g_FaceSetByCharacter / sizeof *g_FaceSetByCharacter;
    MSGWINDOW* window = new MSGWINDOW(layout.count, layout.items, 0, nullptr, 0, 0,
                                      known ? g_InterfacePack : nullptr, g_Sprite1Pack,
                                      known ? (int)g_FaceSetByCharacter[run.character] : 0,
                                      &kMessageTextRect, g_Sprite2Pack, nullptr);
    window->SetText(text, kMessageTextColour, kMessageTextShadow);
    window->Show(MESSAGE_WINDOW_X, MESSAGE_WINDOW_Y, layer);
    window->SetController(run.controller);
    window->SetFocusAnimations(layout.count, layout.anims);
    window->SetClickSound(CLICK_SOUND);
    int32_t linger = TYPED_LINGER, chosen = -1;
    bool done = false;
    while (!done) {
        WaitNextFrame();
        // Closing the window answers nothing: a question counts as no, and the frame loop then
        // takes the quit.
        if (PlatQuitPending()) break;
        if (run.controller) run.controller->Poll();
        BUTTONPOLL poll{};
        if (window->Run(&poll) != -1 && poll.clickCode == BUTTON_CLICK_CHOSEN) {
            chosen = poll.button;
            done = true;
        } else if (run.closesItself && window->IsTyped()) {
            if (linger > 0)
                --linger;
            else
                done = !VoicePlaying();
        }
        EndModalFrame(run.stepsBoard);
    }
    window->DeletingDtor(1);
    return chosen;
}

// The text a message shows: the character's line n (its voice starts), or the text given for
// line 0. A MemAlloc copy for a line; null when there is nothing to show.
char* MessageText(uint32_t character, uint32_t line, const char* text, bool* copied) {
    *copied = false;
    if (line == 0) return (char*)text;
    PlayVoice(character, LINE_VOICES, line - 1);
    *copied = true;
    return CopyBankText(TextBank(TEXT_BANK_BASE + character), (int)line - 1);
}
} // namespace

void ShowNotice(const char* text, CONTROLLER* controller, int32_t layer) {
    // No character's face; without a controller the window closes by itself.
    MESSAGERUN run = {PLAYER_NO_CHARACTER, controller, !controller, true};
    RunMessageWindow(run, OneButton(), text, layer);
}

int AskInFaceWindow(uint32_t character, CONTROLLER* controller, const char* text) {
    MESSAGERUN run = {character, controller, !controller, false};
    return RunMessageWindow(run, TwoButtons(), text, -1) == 0;
}

void PLAYER::Speak(uint32_t reaction, int32_t layer) {
    uint32_t line = ReactionLine(reaction);
    if (line) ShowMessage(line, nullptr, layer);
}

void PLAYER::ShowMessage(uint32_t line, const char* text, int32_t layer) {
    RefreshStatus();
    bool copied;
    char* shown = MessageText(GetCharacterId(), line, text, &copied);
    if (!shown) return;
    // Without a controller nobody could answer, so such a window closes as a computer's does.
    MESSAGERUN run = {GetCharacterId(), m_Controller,
                      m_ControlType == CONTROL_COMPUTER || !m_Controller, true};
    RunMessageWindow(run, OneButton(), shown, layer);
    if (copied) MemFree(shown);
}

bool PLAYER::ShowFaceMessage(uint32_t line, const char* text, int32_t layer) {
    bool copied;
    char* shown = MessageText(GetCharacterId(), line, text, &copied);
    if (!shown) return false;
    // A question waits for its answer; without a controller there is none, and it is no.
    MESSAGERUN run = {GetCharacterId(), m_Controller, !m_Controller, true};
    int32_t chosen = RunMessageWindow(run, TwoButtons(), shown, layer);
    if (copied) MemFree(shown);
    return chosen == 0;
}

void PLAYER::SayPackText(uint32_t sample, uint32_t category, uint32_t voiceCharacter, uint32_t bank,
                         uint32_t entry, int32_t layer) {
    PlayVoice(voiceCharacter, category, sample);
    char* text = CopyBankText(TextBank(bank), (int)entry);
    if (!text) return;
    ShowMessage(0, text, layer);
    MemFree(text);
}

void PLAYER::SayReaction(uint32_t reaction, uint32_t category, uint32_t voiceCharacter,
                         uint32_t bank, int32_t layer) {
    uint32_t line = ReactionLine(reaction);
    if (line) SayPackText(line - 1, category, voiceCharacter, bank, line - 1, layer);
}

int PLAYER::ReadController(uint32_t out[4]) {
    out[0] = out[1] = out[2] = out[3] = 0;
    if (!m_Controller) return 1;
    m_Controller->Poll();
    out[0] = m_Controller->GetDirectionsEx(&out[1]);
    out[2] = m_Controller->GetButtonsEx(&out[3]);
    return 1;
}

bool PLAYER::ChooseSquare(uint32_t flags, int32_t* x, int32_t* y, SQUAREACCEPT accept,
                          uintptr_t user) {
    return g_Map && g_Map->ChooseSquare(m_Controller, x, y, flags, accept, user) != 0;
}

uint32_t PLAYER::ComputerWait(uint32_t frames) {
    // A human's caller waits for a button instead.
    if (m_ControlType != CONTROL_COMPUTER) return 0;
    if (m_WaitCounter >= frames && !VoicePlaying()) {
        m_WaitCounter = 0;
        return 1;
    }
    ++m_WaitCounter;
    return 0;
}
