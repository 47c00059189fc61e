// The player select scene: each seat's controller joins with button 1, moves over the seven
// characters and confirms; the last seat to confirm answers the ready prompt; the computer
// fills the open seats; then the four players are built and the game mode goes on to map select,
// the challenge or the mini-game picker.
#include <cmath>

#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/controller.h"
#include "engine/key_sequence.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/reg_record.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "game/backdrop_picture.h"
#include "game/front_end_return.h"
#include "game/menu_panel.h"
#include "game/scenes.h"
#include "game/seat_select.h"
#include "game/slot_objects.h"
#include "players/game_choices.h"
#include "players/lead_controller.h"
#include "players/player.h"

namespace player_select_scene {
// Runs player selection one step per update: PollSeats gathers the new input, the current step
// changes the seat states, and Refresh sets the objects from them unless the scene is leaving.
// Choosing leads to the prompt once ConfirmSeat returns nonzero. Accepting goes on to the
// computers, their wait and the pause, or straight to the build when no seat is open; cancelling
// returns to choosing. The build makes the players and picks the next scene. All steps share
// s_select, which SetUp fills and FreeObjects clears of its objects.
enum : uint8_t {
    PSEL_CHOOSE = 0,
    PSEL_PROMPT_OPEN = 1,
    PSEL_PROMPT = 2,
    PSEL_PROMPT_ACCEPT = 3,
    PSEL_PROMPT_CANCEL = 4,
    PSEL_COMPUTERS = 5,
    PSEL_COMPUTERS_WAIT = 6,
    PSEL_PAUSE = 7,
    PSEL_BUILD = 9,
};

// Several picture numbers are the first of a run: seat 2 takes tag 501, human sign 510 and
// computer sign 514, and the lit options run over eight frames, 517 to 524 and 526 to 533. The
// cursors alternate instead, two numbers per seat, so seat 1 has 43 when chosen and 44 while
// choosing.
enum : int {
    BACKDROP = 54,
    TITLE_PICTURE = 498,
    TAG_PICTURE = 499,
    LOCK_PICTURE = 507,
    HUMAN_SIGN = 508,
    COMPUTER_SIGN = 512,
    JOYSTICK_SIGN = 424,
    KEYS_SIGN = 428,
    MOUSE_SIGN = 431,
    CHOSEN_CURSOR = 41,
    CHOOSING_CURSOR = 42,
    PROMPT_ANIM = 49,
    ACCEPT_PLAIN = 516,
    ACCEPT_LIT = 517,
    CANCEL_PLAIN = 525,
    CANCEL_LIT = 526,
    BOB_STEPS = 32,
    PAUSE_FRAMES = 30,
    SOUND_JOIN = 82,
    SOUND_BACK = 74,
    SOUND_MOVE = 77,
    SOUND_OPTION = 89,
    VOICE_CONFIRM = 59,
};

// The low three bits beside it hold the lit option's next frame, 0 to 7.
enum : uint8_t { OPTION_RIGHT = 0x8 }; // bit of the option cursor: "go back" is selected

// The three animations of each place: idle, while a seat chooses it, once it is chosen.
const int kPlaceAnim[SELECT_PLACES][3] = {{52, 625, 233},  {21, 626, 84},  {29, 627, 120},
                                          {337, 631, 309}, {25, 628, 156}, {221, 629, 193},
                                          {293, 630, 265}};

// A seat that is open and has no computer shows just the sign; the other three stay hidden until
// it is taken.
struct SEATLOOK {
    SLOTPICTURE sign, tag, portrait;
    SLOTANIMATION cursor;
};

struct PLAYERSELECT {
    SEATSELECT seats;
    SEATLOOK look[SEAT_COUNT];
    SLOTANIMATION places[SELECT_PLACES];
    SLOTPICTURE title, lock, accept, cancel;
    ANIMSEQ* prompt;
    // Refilled by PollSeats at every update, so a press is seen by the step of that same frame.
    uint32_t newDirections[SEAT_COUNT], newButtons[SEAT_COUNT];
    // Each seat's index into bobTable, kept below BOB_STEPS by the wrap in PollSeats.
    int bob[SEAT_COUNT];
    int bobTable[BOB_STEPS];
    uint8_t step;
    uint8_t option;
    int pause;             // frames of the pause before the players are built
    MARKERWAIT markerWait; // for the prompt's or the cursors' end markers
    int unlocked;
};

PLAYERSELECT s_select;

int SignX(int seat) {
    return 60 + 133 * seat;
}
int PlaceX(int place) {
    return 80 * place;
}

// The controller's own picture; key set 0 for a controller of no known kind.
int ControllerSign(CONTROLLER* c) {
    if (!c) return KEYS_SIGN;
    // A device number outside the known pictures falls back to the first of its kind: joystick 2
    // gives 426, joystick 5 gives 424.
    int32_t n = c->GetDeviceNumber();
    switch (c->GetKind()) {
    case CTRL_JOYSTICK: return JOYSTICK_SIGN + (n >= 0 && n < 4 ? n : 0);
    case CTRL_MOUSE: return MOUSE_SIGN;
    default: return KEYS_SIGN + (n >= 0 && n < 3 ? n : 0);
    }
}

// Every seat's and place's objects as the seat states say.
void RefreshSeat(PLAYERSELECT* s, int seat) {
    SEATLOOK* look = &s->look[seat];
    const SEATSELECT& sel = s->seats;
    bool joined = sel.state[seat] != SEAT_OPEN, computer = sel.computer[seat] != 0;
    int place = sel.place[seat];
    // Both are tested because a computer's seat is marked by its own flag, apart from the seat
    // state.
    if (!joined && !computer) {
        PutSlotPicture(&look->sign, g_Sprite2Pack, ControllerSign(g_SlotControllers[seat]));
        MoveSlotPicture(&look->sign, SignX(seat), s->bobTable[s->bob[seat]]);
        // Once the prompt is up nobody can join, so the signs that invite a controller disappear.
        ShowSlotPicture(&look->sign, s->step == PSEL_CHOOSE);
        ShowSlotPicture(&look->tag, 0);
        ShowSlotPicture(&look->portrait, 0);
        ShowSlotAnimation(&look->cursor, 0);
        return;
    }
    // The sign, tag and cursor follow the character, while the portrait stays in the seat's own
    // column. For seat 2 on place 3 the sign is at x 298 and the portrait at 338.
    PutSlotPicture(&look->sign, g_Sprite2Pack, (computer ? COMPUTER_SIGN : HUMAN_SIGN) + seat);
    MoveSlotPicture(&look->sign, PlaceX(place) + 58, 190);
    ShowSlotPicture(&look->sign, 1);
    MoveSlotPicture(&look->tag, PlaceX(place) + 46, 287);
    ShowSlotPicture(&look->tag, 1);
    PutSlotPcx(&look->portrait, g_BitmapsPack, PlacePortrait(place, seat));
    MoveSlotPicture(&look->portrait, 36 + 151 * seat, 53);
    ShowSlotPicture(&look->portrait, 1);
    // A computer's seat is not in the choosing state, so it gets the chosen cursor in hold mode.
    // That is the animation whose end marker ComputersWaitStep looks for.
    bool choosing = sel.state[seat] == SEAT_CHOOSING;
    PutSlotAnimation(&look->cursor, g_InterfacePack,
                     (choosing ? CHOOSING_CURSOR : CHOSEN_CURSOR) + 2 * seat, ANIM_FLAG_KEEP,
                     choosing ? ANIM_MODE_LOOP : ANIM_MODE_HOLD);
    MoveSlotAnimation(&look->cursor, PlaceX(place) + 35, 295);
    ShowSlotAnimation(&look->cursor, 1);
}

// Works out one look per place from all seats, then applies it: 0 idle, 1 being chosen, 2 chosen.
// Place 1 with a seat still choosing plays animation 626. Should two seats name the same place,
// the later seat's look wins.
void RefreshPlaces(PLAYERSELECT* s) {
    int look[SELECT_PLACES] = {0, 0, 0, 0, 0, 0, 0};
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const SEATSELECT& sel = s->seats;
        if (sel.state[seat] == SEAT_CHOOSING) look[sel.place[seat]] = 1;
        if (sel.state[seat] == SEAT_CHOSEN || sel.computer[seat]) look[sel.place[seat]] = 2;
    }
    for (int p = 0; p < SELECT_PLACES; ++p) {
        PutSlotAnimation(&s->places[p], g_AnimePack, kPlaceAnim[p][look[p]], ANIM_FLAG_KEEP,
                         ANIM_MODE_LOOP);
        MoveSlotAnimation(&s->places[p], 40 + 80 * p, 278);
        ShowSlotAnimation(&s->places[p], p != PLACE_LOCKED || s->unlocked);
    }
}

// The steps change just the seat states and leave the display to this, so a new state needs its
// look added here.
void Refresh(PLAYERSELECT* s) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        RefreshSeat(s, seat);
    RefreshPlaces(s);
}

// Gives heights from 392 to 399 over two turns of 16 steps. Step 0 is 396, step 4 is 399 because
// the cast drops the fraction, and step 12 is 392.
void FillBobTable(PLAYERSELECT* s) {
    // 6.28 rather than two pi: the bob is meant to land a little short of a whole turn.
    for (int i = 0; i < BOB_STEPS; ++i)
        s->bobTable[i] = (int)(sin(i * 6.28 / 16.0) * 4.0 + 396.0);
}

// Either the stored unlock marker or the finished key sequence is enough. SetUp asks once, so a
// change during the scene counts from the next set-up.
int CharacterOffered() {
    REGRECORD record{};
    LoadRegRecord(&record);
    return UnlockMarkerPasses(record.unlockMarker) || (g_KeySeqDone & KEYSEQ_CHARACTER7);
}

void LoadBackdrop() {
    // Nothing here needs the block that ShowBackdropPicture hands back, so it is released at once.
    MemFree(ShowBackdropPicture(BACKDROP));
}

// Every object in its drawing order: title, tags, places, cursors, portraits, lock, signs.
void CreateObjects(PLAYERSELECT* s) {
    s->title = EmptySlotPicture();
    PutSlotPicture(&s->title, g_Sprite2Pack, TITLE_PICTURE);
    MoveSlotPicture(&s->title, 5, 7);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // The slots are overwritten without being dropped, so FreeObjects must have run since the
        // last set-up or the old objects are lost.
        SEATLOOK* look = &s->look[seat];
        *look = {EmptySlotPicture(), EmptySlotPicture(), EmptySlotPicture(), EmptySlotAnimation()};
        look->tag.visible = 0;
        PutSlotPicture(&look->tag, g_Sprite2Pack, TAG_PICTURE + seat);
    }
    for (int p = 0; p < SELECT_PLACES; ++p) {
        s->places[p] = EmptySlotAnimation();
        PutSlotAnimation(&s->places[p], g_AnimePack, kPlaceAnim[p][0], ANIM_FLAG_KEEP,
                         ANIM_MODE_LOOP);
        MoveSlotAnimation(&s->places[p], 40 + 80 * p, 278);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        s->look[seat].cursor.visible = 0;
        PutSlotAnimation(&s->look[seat].cursor, g_InterfacePack, CHOOSING_CURSOR + 2 * seat,
                         ANIM_FLAG_KEEP, ANIM_MODE_LOOP);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        s->look[seat].portrait.visible = 0;
        // Place 0's portrait fills the slot for now, to keep the drawing order; RefreshSeat puts
        // in the right one before showing it.
        PutSlotPcx(&s->look[seat].portrait, g_BitmapsPack, PlacePortrait(0, 0));
    }
    s->lock = EmptySlotPicture();
    PutSlotPicture(&s->lock, g_Sprite2Pack, LOCK_PICTURE);
    MoveSlotPicture(&s->lock, 303, 247);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        PutSlotPicture(&s->look[seat].sign, g_Sprite2Pack, ControllerSign(g_SlotControllers[seat]));
    s->accept = s->cancel = EmptySlotPicture();
    s->prompt = nullptr;
}

void SetUp(PLAYERSELECT* s) {
    // The players built before stay in g_Players until the next build. They are unlinked one by
    // one rather than dropped with the list header, so that their links never point at each
    // other from outside the list when the build takes them out.
    while (NODEOBJ* p = g_TurnOrder.First())
        g_TurnOrder.Remove(p);
    g_TurnOrder.Init();
    FillBobTable(s);
    // Four steps are a quarter of a turn, so neighbouring signs bob out of step: seat 2 starts at
    // step 8.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        s->bob[seat] = 4 * seat;
    s->step = PSEL_CHOOSE;
    s->pause = 0;
    s->markerWait.Restart();
    s->option = 0;
    LoadBackdrop();
    CreateObjects(s);
    // Must come before StartSeatSelect, which takes the result, and Refresh, which hides the
    // locked place by it.
    s->unlocked = CharacterOffered();
    StartSeatSelect(&s->seats, s->unlocked);
    ShowSlotPicture(&s->lock, !s->unlocked);
    Refresh(s);
    PalFadeIn();
    PalWaitFade();
}

// Works in any step, with or without a prompt. The animation leaves the screen before it is
// deleted, so the screen is not left holding a dead pointer, and the null pointer makes a second
// call harmless.
void FreePrompt(PLAYERSELECT* s) {
    DropSlotPicture(&s->accept);
    DropSlotPicture(&s->cancel);
    if (!s->prompt) return;
    if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(s->prompt));
    delete s->prompt;
    s->prompt = nullptr;
}

void FreeObjects(PLAYERSELECT* s) {
    FreePrompt(s);
    DropSlotPicture(&s->title);
    DropSlotPicture(&s->lock);
    for (SEATLOOK& look : s->look) {
        DropSlotPicture(&look.sign);
        DropSlotPicture(&look.tag);
        DropSlotPicture(&look.portrait);
        DropSlotAnimation(&look.cursor);
    }
    for (SLOTANIMATION& place : s->places)
        DropSlotAnimation(&place);
}

// Back to the menu that opened the scene; a mode the scene does not know ends the program.
void GoBack(STATEMACHINE* machine) {
    uint32_t mode = SmGetArgWord(machine, 0);
    if (mode > GAMEMODE_FREEPLAY) {
        g_QuitRequested = 1;
        machine->request = SM_REQ_STOP;
        return;
    }
    PrepareFrontEndReturn(machine, 0);
    // The challenge and free play were both opened from the mini-game menu.
    machine->nextId = mode == GAMEMODE_BOARD ? SCENE_BOARD_MENU : SCENE_MINIGAME_MENU;
    machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
}

// Overwrites the prompt pointer, so the previous prompt must be gone; PromptClosedStep frees it
// before choosing starts again. The two options appear later, when PromptOpenStep sees the
// animation end.
void OpenPrompt(PLAYERSELECT* s) {
    s->prompt = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, PROMPT_ANIM, nullptr, ANIM_FLAG_KEEP);
    s->prompt->SetPosition(242, 369);
    s->prompt->SetMode(ANIM_MODE_HOLD);
    if (g_Screen) g_Screen->SetLayer(-1, SpriteLayerObject(s->prompt), SLOT_SPRITE_FLAGS);
    s->step = PSEL_PROMPT_OPEN;
}

void ChooseOpenSeat(STATEMACHINE* machine, PLAYERSELECT* s, int seat) {
    SEATSELECT* sel = &s->seats;
    if (s->newButtons[seat] & PAD_BUTTON1) {
        PlaySoundEffect(SOUND_JOIN);
        JoinSeat(sel, seat);
    } else if (s->newButtons[seat] & PAD_BUTTON2) {
        PlaySoundEffect(SOUND_BACK);
        // Leaving needs every seat open, so an idle controller cannot take the scene away from
        // someone who has joined. The sound plays either way.
        if (CountSeats(sel, SEAT_OPEN) == SEAT_COUNT) GoBack(machine);
    }
}

// Button 1 wins over button 2, and either one drops a move made in the same frame.
void ChooseJoinedSeat(PLAYERSELECT* s, int seat) {
    SEATSELECT* sel = &s->seats;
    uint32_t buttons = s->newButtons[seat], directions = s->newDirections[seat];
    if (buttons & PAD_BUTTON1) {
        PlayVoiceOnFreeChannel(PlaceCharacter(sel->place[seat]), 0, VOICE_CONFIRM);
        // Nonzero from ConfirmSeat ends the choosing, and the step change made by OpenPrompt also
        // stops the loop in ChooseStep.
        if (ConfirmSeat(sel, seat)) OpenPrompt(s);
        return;
    }
    if (buttons & PAD_BUTTON2) {
        PlaySoundEffect(SOUND_BACK);
        LeaveSeat(sel, seat);
        return;
    }
    if ((directions & PAD_LEFT) && MoveSeat(sel, seat, -1)) PlaySoundEffect(SOUND_MOVE);
    if ((directions & PAD_RIGHT) && MoveSeat(sel, seat, 1)) PlaySoundEffect(SOUND_MOVE);
}

void ChooseStep(STATEMACHINE* machine, PLAYERSELECT* s) {
    // Stops as soon as one seat opens the prompt or leaves the scene, so lower seats come first
    // and later seats' presses in that frame are dropped. A seat that has already chosen gets no
    // input here.
    for (int seat = 0; seat < SEAT_COUNT && s->step == PSEL_CHOOSE && !machine->request; ++seat) {
        if (s->seats.state[seat] == SEAT_OPEN)
            ChooseOpenSeat(machine, s, seat);
        else if (s->seats.state[seat] == SEAT_CHOOSING)
            ChooseJoinedSeat(s, seat);
    }
}

void SetOptions(PLAYERSELECT* s, int acceptId, int cancelId) {
    PutSlotPicture(&s->accept, g_Sprite2Pack, acceptId);
    MoveSlotPicture(&s->accept, 256, 409);
    PutSlotPicture(&s->cancel, g_Sprite2Pack, cancelId);
    MoveSlotPicture(&s->cancel, 322, 409);
}

// Expects the accept or the cancel step as `next`. The animation plays backwards, and taking its
// marker first keeps a leftover one from passing for the end of the closing in PromptClosedStep.
void ClosePrompt(PLAYERSELECT* s, uint8_t next) {
    PlaySoundEffect(next == PSEL_PROMPT_ACCEPT ? SOUND_JOIN : SOUND_BACK);
    DropSlotPicture(&s->accept);
    DropSlotPicture(&s->cancel);
    if (s->prompt) {
        s->prompt->SetDirection(0);
        s->prompt->TakeMarker();
    }
    s->step = next;
}

void PromptStep(PLAYERSELECT* s) {
    // One seat answers for all; seat 0 does when no lead is set.
    int lead = s->seats.lead < 0 ? 0 : s->seats.lead;
    uint32_t directions = s->newDirections[lead], buttons = s->newButtons[lead];
    bool right = s->option & OPTION_RIGHT;
    if ((directions & PAD_LEFT) && right) {
        PlaySoundEffect(SOUND_OPTION);
        SetOptions(s, ACCEPT_LIT, CANCEL_PLAIN);
        // Frame 0 has just been put up, so the next one is 1.
        s->option = 1;
    } else if ((directions & PAD_RIGHT) && !right) {
        PlaySoundEffect(SOUND_OPTION);
        SetOptions(s, ACCEPT_PLAIN, CANCEL_LIT);
        // The "go back" bit, 8, plus next frame 1.
        s->option = 9;
    } else if (buttons & PAD_BUTTON1) {
        ClosePrompt(s, right ? PSEL_PROMPT_CANCEL : PSEL_PROMPT_ACCEPT);
    } else if (buttons & PAD_BUTTON2) {
        ClosePrompt(s, PSEL_PROMPT_CANCEL);
    } else if (right) {
        SetOptions(s, ACCEPT_PLAIN, CANCEL_LIT + (s->option & 7));
        // The mask wraps the frame without touching the bit: 15 shows picture 533 and becomes 8.
        s->option = (uint8_t)(OPTION_RIGHT | ((s->option + 1) & 7));
    } else {
        SetOptions(s, ACCEPT_LIT + (s->option & 7), CANCEL_PLAIN);
        s->option = (uint8_t)((s->option + 1) & 7);
    }
}

// The prompt's animation reports its end, or has held on for as long as any marker wait may.
int PromptEnded(PLAYERSELECT* s) {
    // A prompt that is not there counts as ended, so the step cannot stall on it.
    return !s->prompt || s->markerWait.Over(s->prompt);
}

void PromptOpenStep(PLAYERSELECT* s) {
    if (!PromptEnded(s)) return;
    // The same wait serves the closing next, which needs its full allowance.
    s->markerWait.Restart();
    SetOptions(s, ACCEPT_LIT, CANCEL_PLAIN);
    s->option = 1;
    s->step = PSEL_PROMPT;
}

void PromptClosedStep(PLAYERSELECT* s) {
    if (!PromptEnded(s)) return;
    s->markerWait.Restart();
    FreePrompt(s);
    if (s->step == PSEL_PROMPT_CANCEL) {
        // The seats must leave their chosen state, or ChooseStep would take no input from them.
        ReopenChoices(&s->seats);
        s->step = PSEL_CHOOSE;
        return;
    }
    // With no open seat there is nothing for the computer to fill, so its steps and the pause are
    // skipped.
    s->step = CountSeats(&s->seats, SEAT_OPEN) ? PSEL_COMPUTERS : PSEL_BUILD;
}

// Any place but the last.
int DrawComputerStart() {
    return Random(SELECT_PLACES - 1);
}

// The last seat's cursor ends last; the others' end markers are dropped on the way.
void ComputersWaitStep(PLAYERSELECT* s) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        ANIMSEQ* cursor = s->look[seat].cursor.animation;
        if (!cursor || !cursor->HasMarker()) continue;
        uint32_t marker = cursor->TakeMarker();
        // Any other marker is used up and ends this frame's check, before the wait below is asked
        // whether it has run out.
        if (marker != ANIM_MARKER_END) return;
        if (seat == SEAT_COUNT - 1) {
            s->markerWait.Restart();
            s->pause = 0;
            s->step = PSEL_PAUSE;
            return;
        }
    }
    if (s->markerWait.RunsOut()) { // a cursor without its end marker never holds the scene for good
        s->markerWait.Restart();
        s->pause = 0;
        s->step = PSEL_PAUSE;
    }
}

void BuildPlayers(PLAYERSELECT* s) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // SetUp emptied the turn order but left the earlier game's players in place; they are
        // deleted here, just before their seats are refilled.
        if (g_Players[seat]) {
            g_TurnOrder.Remove(g_Players[seat]);
            delete g_Players[seat];
        }
        bool open = s->seats.state[seat] == SEAT_OPEN;
        g_Players[seat] =
            CreatePlayer(PlaceCharacter(s->seats.place[seat]), open ? 1 : 0, (uint32_t)seat);
        if (g_Players[seat]) g_Players[seat]->SetController(g_SlotControllers[seat]);
    }
    // The step that sets this count is skipped when every seat is taken, so an earlier game's
    // number would remain.
    if (!CountSeats(&s->seats, SEAT_OPEN)) g_ComputerPlayerCount = 0;
    // Linked after all seats are built and in seat order, matching the current seat of 0 set
    // below.
    for (PLAYER* p : g_Players)
        g_TurnOrder.AddTail(p);
    g_CurrentSeat = 0;
}

void BuildStep(STATEMACHINE* machine, PLAYERSELECT* s) {
    BuildPlayers(s);
    // Set ahead of the switch for the known modes; an unknown mode replaces it with a stop.
    machine->request = SM_REQ_CHANGE;
    uint32_t mode = SmGetArgWord(machine, 0);
    // The mini-game scenes draw over the backdrop this scene leaves; the map select has its own.
    PalFadeOut();
    PalWaitFade();
    // Falls back to seat 0 as the prompt does, so the controller that answered it becomes the
    // lead.
    g_LeadController = g_SlotControllers[s->seats.lead < 0 ? 0 : s->seats.lead];
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        g_ChallengePlayers[seat].place = ChallengePlaceByte(&s->seats, seat);
    switch (mode) {
    case GAMEMODE_BOARD: machine->nextId = SCENE_MAP_SELECT; break;
    case GAMEMODE_CHALLENGE: machine->nextId = SCENE_CHALLENGE; break;
    case GAMEMODE_FREEPLAY: machine->nextId = SCENE_MINIGAME_PICKER; break;
    default:
        g_QuitRequested = 1;
        machine->request = SM_REQ_STOP;
        break;
    }
}

void PollSeats(PLAYERSELECT* s) {
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        // Cleared before the controller test, so a seat without one never repeats old input.
        s->newDirections[seat] = s->newButtons[seat] = 0;
        CONTROLLER* c = g_SlotControllers[seat];
        if (!c) continue;
        c->Poll();
        c->GetDirectionsEx(&s->newDirections[seat]);
        c->GetButtonsEx(&s->newButtons[seat]);
        // Reached only with a controller, so the sign of a seat without one stands still. Step 31
        // wraps to 0.
        s->bob[seat] = (s->bob[seat] + 1) % BOB_STEPS;
    }
}

void Update(STATEMACHINE* machine, PLAYERSELECT* s) {
    machine->request = 0;
    PollSeats(s);
    switch (s->step) {
    case PSEL_CHOOSE: ChooseStep(machine, s); break;
    case PSEL_PROMPT_OPEN: PromptOpenStep(s); break;
    case PSEL_PROMPT: PromptStep(s); break;
    case PSEL_PROMPT_ACCEPT:
    case PSEL_PROMPT_CANCEL: PromptClosedStep(s); break;
    case PSEL_COMPUTERS:
        // The Refresh at the end of this update gives the filled seats their chosen cursors, which
        // the next step waits on.
        g_ComputerPlayerCount = FillComputerSeats(&s->seats, DrawComputerStart);
        s->step = PSEL_COMPUTERS_WAIT;
        break;
    case PSEL_COMPUTERS_WAIT: ComputersWaitStep(s); break;
    case PSEL_PAUSE:
        // Tested before the count goes up: the pause starts at 0, reaches 30 on its 31st update,
        // and the build runs on the one after.
        if (s->pause == PAUSE_FRAMES) s->step = PSEL_BUILD;
        ++s->pause;
        break;
    // Returns past Refresh, since the picture has already faded out and the scene is leaving.
    case PSEL_BUILD: BuildStep(machine, s); return;
    default: break;
    }
    // A scene that is leaving for the menus has already drawn their backdrop.
    if (!(machine->request & SM_REQ_RETURN)) Refresh(s);
}
} // namespace player_select_scene

// Entering and resuming both set the scene up from scratch, so no choice survives a visit to
// another scene. Exit frees the display objects but leaves g_Players, which the next scenes use.
uint32_t ScenePlayerSelect(STATEMACHINE*, STATEMACHINE* machine) {
    player_select_scene::PLAYERSELECT* s = &player_select_scene::s_select;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER:
    case SM_PHASE_RESUME: player_select_scene::SetUp(s); break;
    case SM_PHASE_UPDATE: player_select_scene::Update(machine, s); break;
    case SM_PHASE_EXIT: player_select_scene::FreeObjects(s); break;
    default: break;
    }
    return 1;
}
