// The event scene's show: the shaded board, the host and the three cards on screen layers, the
// pick, the draw of a fitting event and its description, one step a frame.
#include "rules/event_scene.h"

#include <cstdio>

#include "board/board_map.h"
#include "board/map_obj.h"
#include "board/map_records.h"
#include "board/map_walker.h"
#include "engine/app_state.h"
#include "engine/bank_text.h"
#include "engine/controller.h"
#include "engine/dialog/dialog_box.h"
#include "engine/memory.h"
#include "engine/msg_window.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "players/player.h"
#include "players/player_bits.h"
#include "rules/event_obj.h"
#include "rules/select_event_dialog.h"

// Plays the card show as a state machine: Begin builds the sprites and the window, Run performs
// one step function per frame, and End tears everything down. Steps 0 to 11 mostly wait for a
// marker in an animation or for an answer in the window, then call GoTo; step 12 only counts down
// the closing frames. Each marker wait has a limit, so a missing marker delays the show but cannot
// stall it. The group is fixed when a card is picked, the event itself is drawn a little later,
// and End leaves that event for the caller to take through GetEvent.
EVENTSCENE* g_EventScene = nullptr;

namespace {
enum : uint32_t {
    ANIM_HOST_ENTRY = 0,
    ANIM_HOST_TALK = 1,
    ANIM_HOST_BRING = 2,
    ANIM_HOST_IDLE = 3,
    ANIM_HOST_PICKED = 4,
    ANIM_HOST_LEAVE = 5,
    ANIM_CARD_BAD = 6,
    ANIM_CARD_GOOD = 7,
    ANIM_CARD_READ = 8,
    ANIM_CARD = 9,
    ANIM_CURSOR = 10,
    MARK_END = ANIM_MARKER_END,
    MARK_HIT = ANIM_MARKER_HIT,
    SOUND_CURSOR = 76,
    SOUND_PICK = 82,
    HOST_TEXT_BANK = 0,
    TEXT_WELCOME = 8,
    TEXT_CHOOSE = 9,
    WAIT_WELCOME = 60,
    WAIT_CHOOSE = 80,
    WAIT_DESCRIPTION = 70,
    CLOSING_FRAMES = 45,
    SPRITE_LAYER = 0xC0,
};
enum : int32_t {
    GOOD_ABOVE = 666, // of Random (1000): good a third of the time
    HOST_X = -40,
    HOST_Y = -20,
    WINDOW_X = 214,
    AWAY_X = 640,
    AWAY_Y = 480
};

const TEXTRECT kTextRect = {56, 27, 56 + 276, 27 + 64};
const FOCUSANIM kButtonFocus = {284, 303, 284, 0, 0};

// Card 0 stands at (240, 160), card 1 at (200, 180) and card 2 at (160, 200). The cursor uses the
// same formulas, so its index is also the card's index.
int32_t CardX(uint32_t i) {
    return 240 - 40 * (int32_t)i;
}
int32_t CardY(uint32_t i) {
    return 160 + 20 * (int32_t)i;
}

BUTTONITEM WindowButton() {
    BUTTONITEM b{};
    b.hitX = 283;
    b.hitY = 87;
    b.width = b.height = 32;
    b.drawX = 283;
    b.drawY = 72;
    b.highlightPicture = -1;
    b.normalPicture = 283;
    b.selectedPicture = 284;
    return b;
}

void ShowOnScreen(void* object, int on) {
    if (g_Screen && object) g_Screen->ShowObject(object, on);
}
} // namespace

// The marker is only peeked at, so a MARK_HIT stays pending for StepCardsOut or StepCardsAway to
// take. In steps 9 and 10 the host's end marker is left alone as well, because StepCardBack waits
// for one.
void EVENTSCENE::SpriteCallback(MAPOBJ* object, uintptr_t user) {
    EVENTSCENE* scene = (EVENTSCENE*)user;
    uint32_t step = scene->m_Step;
    bool standing = step == 2 || step == 3 || step == 4 || step == 6 || step == 7 || step == 8;
    if (!standing || !object->HasMarker() || object->PeekMarker() != MARK_END) return;
    object->Free();
    object->Load(g_EventsPack, g_Sprite1Pack, ANIM_HOST_IDLE, nullptr, ANIM_FLAG_LAZY);
    object->SetPosition(HOST_X, HOST_Y);
    object->Advance();
}

// A failed layer is only reported: the object is returned all the same, and the scene still owns
// it and must delete it.
MAPOBJ* EVENTSCENE::MakeAnim(uint32_t anim, int32_t x, int32_t y, int slot) {
    MAPOBJ* object = new MAPOBJ(g_EventsPack, g_Sprite1Pack, anim, nullptr, ANIM_FLAG_LAZY);
    object->SetPosition(x, y);
    object->SetMode(ANIM_MODE_HOLD);
    if (g_Screen && !g_Screen->SetLayer(slot, object, SPRITE_LAYER))
        fprintf(stderr, "Event scene: no screen layer for animation %u\n", anim);
    return object;
}

// The object leaves the screen before it is deleted, so the screen is not left with a pointer to
// freed memory. An empty pointer is accepted, which lets End call this for cards that were already
// moved or replaced.
void EVENTSCENE::DeleteAnim(MAPOBJ** anim) {
    if (!*anim) return;
    if (g_Screen) g_Screen->RemoveObject(*anim);
    delete *anim;
    *anim = nullptr;
}

// `player` must not be null. The figure is hidden and the map refreshed before the backdrop is
// shaded; it then comes back as an object of the screen rather than of the board. End undoes these
// steps.
void EVENTSCENE::Begin(PLAYER* player) {
    m_Player = player;
    m_Controller = player->GetController();
    MAPWALKER* walker = player->GetWalker();
    if (walker) walker->Show(0);
    if (g_Map) g_Map->Refresh(1);
    if (g_Backdrop1) {
        CheckerShadePicture(g_Backdrop1);
        UpdatePictureBackup(g_Backdrop1);
    }
    if (g_Map) g_Map->SetEnabled(0);
    GoTo(0);
    m_Host = MakeAnim(ANIM_HOST_ENTRY, HOST_X, HOST_Y, -1);
    m_HostLayer = g_Screen ? g_Screen->FindLayer(m_Host) : -1;
    for (uint32_t i = 0; i < 3; ++i) {
        m_Cards[i] = MakeAnim(ANIM_CARD, CardX(i), CardY(i), -1);
        m_Cards[i]->SetDirection(0);
        ShowOnScreen(m_Cards[i], 0);
    }
    if (walker) {
        walker->SetScreen(g_Screen);
        walker->Show(1);
        // Only the drawing player's own figure stays in sight beside the host.
        for (MAPWALKER* f = walker->GetFollower(); f; f = f->GetFollower())
            f->SetVisible(0);
        // Saved before the first step runs, since the host's entry turns the figure several times;
        // End restores it.
        m_SavedFacing = walker->GetFacing();
    }
    m_Cursor = MakeAnim(ANIM_CURSOR, CardX(0), CardY(0), -1);
    ShowOnScreen(m_Cursor, 0);
    BUTTONITEM button = WindowButton();
    m_Window = new MSGWINDOW(1, &button, 0, nullptr, 0, 0, g_InterfacePack, g_Sprite1Pack, 13,
                             &kTextRect, g_Sprite2Pack, nullptr);
    PutWindowAway();
    m_Window->SetController(m_Controller);
    m_Window->SetFocusAnimations(1, &kButtonFocus);
}

// The frame count rises before the step runs, so a step sees 1 on its first frame. In step 12 a
// wait of 45 makes the 45th call return 1, and further calls keep returning 1.
int EVENTSCENE::Run() {
    ++m_StepFrames;
    switch (m_Step) {
    case 0: StepHostEntry(); break;
    case 1: StepFirstText(); break;
    case 2: StepCardsOut(); break;
    case 3: StepCardsReady(); break;
    case 4: StepSecondText(); break;
    case 5: StepPick(); break;
    case 6: StepCardsAway(); break;
    case 7: StepDraw(); break;
    case 8: StepShowText(); break;
    case 9: StepTextRead(); break;
    case 10: StepCardBack(); break;
    case 11: StepHostLeaves(); break;
    default:
        if (m_Wait) --m_Wait;
        return m_Wait == 0;
    }
    return 0;
}

// Resets the frame count and the marker wait together, since both are measured from the start of a
// step. m_SubStep is not touched, so StepTextRead clears it itself.
void EVENTSCENE::GoTo(uint32_t step) {
    m_Step = step;
    m_StepFrames = 0;
    m_MarkerWait.Restart();
}

// Each call uses up one frame of the wait, so a step should reach it at most once a frame. Callers
// put it behind the marker test, which keeps it from counting once the marker is there.
bool EVENTSCENE::WaitedOut() {
    if (!m_MarkerWait.RunsOut()) return false;
    fprintf(stderr, "Event scene: step %u saw no marker in %u frames; going on\n", m_Step,
            (unsigned)MARKER_WAIT_FRAMES);
    return true;
}

uint32_t EVENTSCENE::TakeMarker(MAPOBJ* anim) {
    return anim && anim->HasMarker() ? anim->TakeMarker() : 0;
}

bool EVENTSCENE::MarkerPending(MAPOBJ* anim) const {
    return anim && anim->HasMarker();
}

// The same object is reloaded instead of being replaced, so its layer and the m_Host pointer stay
// valid.
void EVENTSCENE::SetHost(uint32_t anim, bool callback) {
    m_Host->Free();
    m_Host->Load(g_EventsPack, g_Sprite1Pack, anim, nullptr, ANIM_FLAG_LAZY);
    m_Host->SetPosition(HOST_X, HOST_Y);
    m_Host->SetMode(ANIM_MODE_HOLD);
    if (callback) m_Host->SetCallback(&EVENTSCENE::SpriteCallback, (uintptr_t)this);
}

// Position and layer are read first because DeleteAnim destroys the object and gives up its slot.
// The new animation then goes into that slot, keeping the card's place among the layers.
void EVENTSCENE::ReplaceChosen(uint32_t anim, uint32_t forward) {
    int32_t x = 0, y = 0;
    m_Chosen->GetPosition(&x, &y);
    int slot = g_Screen ? g_Screen->FindLayer(m_Chosen) : -1;
    DeleteAnim(&m_Chosen);
    m_Chosen = MakeAnim(anim, x, y, slot);
    if (forward) m_Chosen->SetDirection(1);
}

void EVENTSCENE::ShowText(const char* text) {
    m_Window->SetText(text ? text : "", 0xFF32, 0x80000005, 5);
}

// The copied text belongs to this function and is freed after SetText; a null copy shows an empty
// line.
void EVENTSCENE::ShowHostLine(uint32_t entry) {
    char* text = CopyBankText(g_StringBanks[HOST_TEXT_BANK], (int)entry);
    ShowText(text);
    if (text) MemFree(text);
    m_Window->Show(WINDOW_X, 0, -1);
}

void EVENTSCENE::PutWindowAway() {
    m_Window->Show(AWAY_X, AWAY_Y, -1);
    m_Window->HideTip();
}

// The window is run on every call, for computer players too. A click counts only when the text is
// fully typed. Without a controller a limit of 60 closes the window on the step's 61st frame.
bool EVENTSCENE::WindowDone(uint32_t computerFrames) {
    BUTTONPOLL poll{};
    bool chosen =
        m_Window->Run(&poll) != -1 && poll.clickCode == BUTTON_CLICK_CHOSEN && m_Window->IsTyped();
    // Nobody could answer a human's window without a controller: it closes as a computer's.
    if (!m_Controller) return chosen || m_StepFrames > computerFrames;
    return chosen || m_Player->ComputerWait(computerFrames);
}

void EVENTSCENE::FaceOwnFigure(uint32_t facing) {
    MAPWALKER* walker = m_Player->GetWalker();
    if (!walker) return;
    walker->SetFacing(facing);
    walker->AlignHalfSquare();
}

void EVENTSCENE::StepHostEntry() {
    uint32_t marker = TakeMarker(m_Host);
    // Running out counts as the end marker, so the show goes on and only the turns are lost.
    if (!marker && WaitedOut()) marker = MARK_END;
    // The host's entry turns the player toward it as it comes.
    if (marker == MARK_HIT) FaceOwnFigure(DIR_UP);
    if (marker == MARK_HIT + 1) FaceOwnFigure(DIR_RIGHT);
    if (marker == MARK_HIT + 2) FaceOwnFigure(DIR_DOWN);
    if (marker != MARK_END) return;
    FaceOwnFigure(DIR_LEFT);
    SetHost(ANIM_HOST_TALK, false);
    ShowHostLine(TEXT_WELCOME);
    GoTo(1);
}

void EVENTSCENE::StepFirstText() {
    if (!WindowDone(WAIT_WELCOME)) return;
    PutWindowAway();
    SetHost(ANIM_HOST_BRING, true);
    GoTo(2);
}

void EVENTSCENE::StepCardsOut() {
    uint32_t marker = TakeMarker(m_Host);
    if (marker != MARK_HIT && !WaitedOut()) return;
    // The cards start 0, 6 and 12 apart, so they come out one after another.
    for (uint32_t i = 0; i < 3; ++i) {
        m_Cards[i]->SetDelay(6 * (int32_t)i);
        ShowOnScreen(m_Cards[i], 1);
    }
    GoTo(3);
}

void EVENTSCENE::StepCardsReady() {
    // Only the first card is watched; the other two started later and are not waited for.
    if (TakeMarker(m_Cards[0]) != MARK_END && !WaitedOut()) return;
    m_CursorIndex = 0;
    ShowHostLine(TEXT_CHOOSE);
    GoTo(4);
}

void EVENTSCENE::StepSecondText() {
    if (!WindowDone(WAIT_CHOOSE)) return;
    ShowOnScreen(m_Cursor, 1);
    // During the pick nothing may swap the host's animation; PickCard registers the callback again
    // through SetHost.
    m_Host->SetCallback(nullptr, 0);
    PutWindowAway();
    GoTo(5);
}

// A computer, or a player without a controller, picks on the step's first frame. For others a
// direction and the button in the same frame both count: the cursor moves first, then that card is
// picked. Left wins if both directions are new.
void EVENTSCENE::StepPick() {
    if (m_Player->GetControlType() == CONTROL_COMPUTER || !m_Controller) {
        m_CursorIndex = (uint32_t)Random(3);
    } else {
        uint32_t newDirections = 0, newButtons = 0;
        m_Controller->GetDirectionsEx(&newDirections);
        m_Controller->GetButtonsEx(&newButtons);
        if (!newDirections && !newButtons) return;
        if (newDirections & (PAD_LEFT | PAD_RIGHT)) {
            PlaySoundEffect(SOUND_CURSOR);
            // Left goes to the cards further back; the cursor stays at either end.
            if (newDirections & PAD_LEFT) {
                if (m_CursorIndex < 2) ++m_CursorIndex;
            } else if (m_CursorIndex > 0) {
                --m_CursorIndex;
            }
            m_Cursor->SetPosition(CardX(m_CursorIndex), CardY(m_CursorIndex));
        }
        if (!(newButtons & PAD_BUTTON1)) return;
    }
    PickCard();
}

void EVENTSCENE::PickCard() {
    PlaySoundEffect(SOUND_PICK);
    ChooseGroup();
    SetHost(ANIM_HOST_PICKED, true);
    ShowOnScreen(m_Cursor, 0);
    GoTo(6);
}

// The block on good events is tested first, so it decides when both blocks are set. Otherwise only
// values from 667 up give a good event.
void EVENTSCENE::ChooseGroup() {
    uint32_t word = m_Player->GetPermissions();
    if (word & STATUS_NO_GOOD_EVENTS)
        m_WantedGroup = EVENT_GROUP_BAD;
    else if (word & STATUS_NO_BAD_EVENTS)
        m_WantedGroup = EVENT_GROUP_GOOD;
    else
        m_WantedGroup = Random(1000) > GOOD_ABOVE ? EVENT_GROUP_GOOD : EVENT_GROUP_BAD;
}

void EVENTSCENE::StepCardsAway() {
    uint32_t marker = TakeMarker(m_Host);
    if (!marker && WaitedOut()) marker = MARK_HIT;
    if (!marker) return;
    if (marker == MARK_HIT) {
        // Old markers are cleared so that StepDraw sees only the one from the card going away.
        for (MAPOBJ* card : m_Cards)
            TakeMarker(card);
        uint32_t picked = m_CursorIndex;
        m_Chosen = m_Cards[picked];
        // The chosen card now belongs to m_Chosen alone; leaving it in the row too would make End
        // delete it twice.
        m_Cards[picked] = nullptr;
        // These are the two cards left over: picking 0 gives 1 and 2, picking 1 gives 0 and 2,
        // picking 2 gives 0 and 1.
        uint32_t earlier = picked == 0 ? 1 : 0;
        uint32_t later = picked == 2 ? 1 : 2;
        m_Cards[earlier]->SetDirection(1);
        m_Cards[later]->SetDirection(1);
        m_Cards[later]->SetDelay(6);
        m_Watched = m_Cards[earlier];
    }
    GoTo(7);
}

void EVENTSCENE::StepDraw() {
    // Without the card going away (another host marker came first) the draw waits it out.
    if (TakeMarker(m_Watched) != MARK_END && !WaitedOut()) return;
    DrawEvent();
    if (!m_Chosen) {
        // The host's marker never came, so no card was taken from the row.
        m_Chosen = m_Cards[m_CursorIndex];
        m_Cards[m_CursorIndex] = nullptr;
    }
    // Without an event the card still turns over, showing the wanted group and an empty text.
    uint32_t group = m_Event ? m_Event->GetGroup() : m_WantedGroup;
    ReplaceChosen(group == EVENT_GROUP_GOOD ? ANIM_CARD_GOOD : ANIM_CARD_BAD, 0);
    ShowText(m_Event ? m_Event->GetText() : "");
    GoTo(8);
}

// Returning 1 keeps whatever m_Event holds: the drawn event if the dialog is off or not confirmed,
// else the tester's pick.
int EVENTSCENE::TakeDebugPick() {
    if (!g_DebugMode || !g_EventSelection) return 1;
    // The tester's pick, of whatever group; a kind the player refuses draws again.
    if (OpenGameDialog("SELECTEVENT", nullptr, SelectEventDlgProc) != 1) return 1;
    delete m_Event;
    m_Event = CreateEvent(g_DebugEventPick);
    return m_Event && m_Event->CanApply(m_Player);
}

// Kinds are drawn evenly and thrown away until one has the wanted group and suits the player, so
// the odds of good against bad come from ChooseGroup, not from how many kinds each group has. A
// rejected event is freed at the start of the next try. After the limit m_Event is null, which the
// later steps accept.
void EVENTSCENE::DrawEvent() {
    for (uint32_t tries = 0; tries < EVENT_SCENE_DRAW_LIMIT; ++tries) {
        delete m_Event;
        m_Event = CreateEvent((uint32_t)Random((int)EVENT_KIND_COUNT));
        if (!m_Event || m_Event->GetGroup() != m_WantedGroup || !m_Event->CanApply(m_Player))
            continue;
        if (TakeDebugPick()) return;
    }
    delete m_Event;
    m_Event = nullptr;
    fprintf(stderr, "Event scene: no event of group %u fits the player after %u draws\n",
            m_WantedGroup, (unsigned)EVENT_SCENE_DRAW_LIMIT);
}

void EVENTSCENE::StepShowText() {
    // The marker is looked at but not taken, because StepTextRead waits for the same one.
    if (!MarkerPending(m_Chosen) && !WaitedOut()) return;
    m_Window->Show(WINDOW_X, 0, -1);
    GoTo(9);
}

void EVENTSCENE::StepTextRead() {
    // An answer given before the card's marker came is kept until it does.
    if (!m_TextRead) m_TextRead = WindowDone(WAIT_DESCRIPTION);
    if (!m_TextRead) return;
    if (!MarkerPending(m_Chosen) && !WaitedOut()) return;
    TakeMarker(m_Chosen);
    PutWindowAway();
    ReplaceChosen(ANIM_CARD_READ, 0);
    m_SubStep = 0;
    GoTo(10);
}

// Two phases share this step: first the read card plays out, then the plain card runs and both it
// and the host must show a marker.
void EVENTSCENE::StepCardBack() {
    if (m_SubStep == 0) {
        if (TakeMarker(m_Chosen) != MARK_END && !WaitedOut()) return;
        ReplaceChosen(ANIM_CARD, 1);
        m_SubStep = 1;
        // The second phase needs a full wait of its own, and no GoTo comes between to start it.
        m_MarkerWait.Restart();
        return;
    }
    if (!(MarkerPending(m_Chosen) && MarkerPending(m_Host)) && !WaitedOut()) return;
    SetHost(ANIM_HOST_LEAVE, false);
    GoTo(11);
}

void EVENTSCENE::StepHostLeaves() {
    if (!MarkerPending(m_Host) && !WaitedOut()) return;
    ShowOnScreen(m_Host, 0);
    m_Wait = CLOSING_FRAMES;
    GoTo(12);
}

// m_Watched only borrows one of the cards, so it is cleared and not deleted. The figure is hidden
// while it moves from the screen back to the board, then shown and turned to its saved facing.
void EVENTSCENE::End() {
    DeleteAnim(&m_Host);
    for (MAPOBJ*& card : m_Cards)
        DeleteAnim(&card);
    DeleteAnim(&m_Cursor);
    DeleteAnim(&m_Chosen);
    m_Watched = nullptr;
    MAPWALKER* walker = m_Player ? m_Player->GetWalker() : nullptr;
    if (walker) {
        walker->SetVisibleChain(1);
        walker->Show(0);
        walker->SetScreen(nullptr);
        walker->Show(1);
        FaceOwnFigure(m_SavedFacing);
    }
    if (g_Map) {
        g_Map->SetEnabled(1);
        g_Map->RedrawTerrain(1);
    }
    if (m_Window) m_Window->DeletingDtor(1);
    m_Window = nullptr;
}
