// The mini-game frame: construction and teardown, the host's operations, the frame step and the
// handing on from state to state.
#include "minigames/minigame.h"

#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_indicator.h"
#include "minigames/mg_marker.h"
#include "minigames/mg_number.h"
#include "minigames/mg_panel.h"
#include "minigames/mg_transition.h"
#include "minigames/minigame_pictures.h"
#include "minigames/minigame_results.h"
#include "players/player.h"
#include "players/player_bits.h"

namespace {
enum : uint32_t {
    MACHINE_CAPACITY = 14,
};

// What the machine is told of each state id: the state that follows it (the last one stops the
// machine) and its parent, the state it is entered from (but for the wind-up's: the results).
struct MINIGAMESTATE {
    uint8_t next, parent;
};
const MINIGAMESTATE kStates[MG_STATES] = {
    {MG_STATE_SETUP, MG_STATE_COVER},        // cover
    {MG_STATE_UNCOVER, MG_STATE_COVER},      // set-up
    {MG_STATE_SHOW_PLAYERS, MG_STATE_SETUP}, // uncover
    {MG_STATE_PLAY, MG_STATE_WAIT_READY},    // ready
    {MG_STATE_FINISH, MG_STATE_READY},       // play
    {MG_STATE_RESULTS, MG_STATE_PLAY},       // finish
    {MG_STATE_CLOSE, MG_STATE_FINISH},       // results
    {MG_STATE_WINDUP, MG_STATE_RESULTS},     // close
    {MG_STATE_REOPEN, MG_STATE_RESULTS},     // wind-up
    {MG_STATE_REOPEN, MG_STATE_WINDUP},      // reopen, the last: stop
    {MG_STATE_WAIT_READY, MG_STATE_UNCOVER}, // show players
    {MG_STATE_READY, MG_STATE_SHOW_PLAYERS}, // wait ready
};

MINIGAME* Owner(STATEMACHINE* machine) {
    return static_cast<MINIGAME*>(machine->userData);
}
} // namespace

// The one handler of every state: the handler of the game's most derived class for the state
// the machine is in. The closing wipe and the reopening run the covering and uncovering ones.
struct MINIGAMETHUNKS {
    static uint32_t Run(STATEMACHINE*, STATEMACHINE* m) {
        MINIGAME* game = Owner(m);
        switch (m->current->id) {
        case MG_STATE_COVER:
        case MG_STATE_CLOSE: return game->OnCover(m);
        case MG_STATE_UNCOVER:
        case MG_STATE_REOPEN: return game->OnUncover(m);
        case MG_STATE_SETUP: return game->OnSetup(m);
        case MG_STATE_SHOW_PLAYERS: return game->OnShowPlayers(m);
        case MG_STATE_WAIT_READY: return game->OnWaitReady(m);
        case MG_STATE_READY: return game->OnReady(m);
        case MG_STATE_PLAY: return game->OnPlay(m);
        case MG_STATE_FINISH: return game->OnFinish(m);
        case MG_STATE_RESULTS: return game->OnResults(m);
        case MG_STATE_WINDUP: return game->OnWindup(m);
        default: return 0; // no state has another id
        }
    }
};

MINIGAME::MINIGAME(int32_t fromScenes) : m_FromScenes(fromScenes) {
    m_Machine = new STATEMACHINE(MACHINE_CAPACITY);
    for (uint8_t id = 0; id < MG_STATES; ++id)
        m_Machine->AddState(MINIGAMETHUNKS::Run, id, kStates[id].parent);
    m_Objects.Init();
    // Frames run at normal speed while a game exists: its clock counts frames.
    m_SavedFramePeriod = (int32_t)g_FramePeriod;
    g_FramePeriod = NORMAL_FRAME_PERIOD;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = g_Players[seat];
        m_TakesPart[seat] =
            p && p->IsInGame() && !p->IsDisabled() && (p->GetPermissions() & PERM_MINI_GAME);
    }
    m_Clock = new MGCLOCK();
    OpenPacks();
    LoadPictures();
    MakeSeatObjects();
    m_Number = new MGNUMBER(g_Backdrop1);
    m_TransitionLayer = 36;
}

MINIGAME::~MINIGAME() {
    CloseGamePacks();
    // A game deleted before its end (the window closed) may still have its wipe or an animation
    // on a screen layer: they go first, so that no freed object is left there.
    DropTransition();
    DropAnimation();
    if (IsRunning() && m_StateId == MG_STATE_RESULTS) FreeResultScreen();
    delete m_Number;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        delete m_Panels[seat];
        delete m_Indicators[seat];
        delete m_Markers[seat];
    }
    FreeMiniGamePictures(m_Digits, MG_DIGIT_PICTURES);
    FreePicture(m_PanelPicture);
    FreePicture(m_StripPicture);
    delete m_DatPack;
    delete m_SprPack;
    delete m_Clock;
    FreePicture(m_Background);
    delete m_Machine;
    g_FramePeriod = (uint32_t)m_SavedFramePeriod;
}

void MINIGAME::OpenPacks() {
    m_SprPack = OpenMiniGameSprites();
    m_DatPack = OpenMiniGamePack(MG_ANIM_PACK_NAME, MG_ANIM_POOL);
}

RESPACK* MINIGAME::OpenGamePack(const char* name, uint32_t pool) {
    if (m_GamePackCount >= MG_GAME_PACKS) {
        fprintf(stderr, "%s is one pack too many for a mini-game\n", name);
        if (!m_GamePackOverflow) m_GamePackOverflow = name;
        return nullptr;
    }
    RESPACK* pack = OpenMiniGamePack(name, pool);
    m_GamePacks[m_GamePackCount++] = {name, pool, pack};
    return pack;
}

void MINIGAME::CloseGamePacks() {
    // The game's objects that read them went in its own destructor; the last opened goes first.
    while (m_GamePackCount > 0) {
        MGGAMEPACK& own = m_GamePacks[--m_GamePackCount];
        delete own.pack;
        own.pack = nullptr;
    }
}

void MINIGAME::LoadPictures() {
    if (!m_SprPack) return;
    m_StripPicture = LoadMiniGamePicture(m_SprPack, MG_PIC_STRIP, PIC_COLORKEY);
    m_PanelPicture = LoadMiniGamePicture(m_SprPack, MG_PIC_PANEL, PIC_OPAQUE);
    LoadMiniGamePictures(m_SprPack, MG_PIC_SCORE_DIGITS, MG_DIGIT_PICTURES, m_Digits, PIC_COLORKEY);
}

void MINIGAME::MakeSeatObjects() {
    if (!m_SprPack || !m_DatPack) return;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat]) continue;
        m_Markers[seat] = new MGMARKER(m_DatPack, m_SprPack, (int32_t)seat);
        m_Markers[seat]->SetList(&m_Objects);
        m_Indicators[seat] =
            new MGINDICATOR((int)seat, g_Players[seat]->GetCharacterId(), m_SprPack);
        m_Panels[seat] = new MGPANEL((int32_t)seat, m_SprPack, m_Digits);
    }
}

void MINIGAME::Start() {
    m_Machine->SetUserData(this);
    m_Machine->Enter(MG_STATE_COVER);
}

uint32_t MINIGAME::HandOn(STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    NextState(machine);
    return 1;
}

const char* MINIGAME::MissingPack() const {
    if (!m_SprPack) return MG_SPRITE_PACK_NAME;
    if (!m_DatPack) return MG_ANIM_PACK_NAME;
    for (int32_t i = 0; i < m_GamePackCount; ++i)
        if (!m_GamePacks[i].pack) return m_GamePacks[i].name;
    if (m_GamePackOverflow) return m_GamePackOverflow;
    return m_GameRefused ? m_GameRefused : "";
}

int MINIGAME::IsRunning() const {
    return m_Machine->current != nullptr;
}

void MINIGAME::SetFinishCallback(MINIGAMEFINISH callback, PLAYER* argument) {
    m_FinishCallback = callback;
    m_FinishArg = argument;
}

int32_t MINIGAME::GetPrize(uint32_t seat) const {
    return seat < SEAT_COUNT ? m_Prize[seat] : 0;
}

int32_t MINIGAME::GetBonus(uint32_t seat) const {
    return seat < SEAT_COUNT ? m_Bonus[seat] : 0;
}

PLAYER* MINIGAME::SeatPlayer(uint32_t seat) const {
    return seat < SEAT_COUNT && m_TakesPart[seat] ? g_Players[seat] : nullptr;
}

void MINIGAME::DrawPanel() {
    if (!m_PanelPicture || !g_Backdrop1) return;
    BLITRECT rect = {
        0, 0, 0, (int16_t)MG_PLAY_HEIGHT, (int16_t)SCREEN_WIDTH, (int16_t)MG_PANEL_HEIGHT};
    BlitPicture(m_PanelPicture, g_Backdrop1, &rect);
    m_Clock->Draw();
    for (MGPANEL* panel : m_Panels)
        if (panel) panel->Draw();
}

int MINIGAME::Run() {
    if (m_DrawMode == MG_DRAW_BACKGROUND && m_Background && g_Backdrop1) {
        BLITRECT whole = {0, 0, 0, 0, (int16_t)SCREEN_WIDTH, (int16_t)SCREEN_HEIGHT};
        BlitPicture(m_Background, g_Backdrop1, &whole);
    }
    if (m_DrawMode == MG_DRAW_PANEL) DrawPanel();
    uint32_t result = m_Machine->RunFrame();
    if (result != 0 && result != MG_FRAME_PLAY_ENDED) {
        for (NODEOBJ* n = m_Objects.First(); n; n = m_Objects.Next()) {
            ANIMSEQ* object = static_cast<ANIMSEQ*>(n);
            object->BuildFrame(1);
            object->Advance();
        }
    }
    if (m_DrawMode == MG_DRAW_PANEL_OVER) DrawPanel();
    for (MGMARKER* marker : m_Markers)
        if (marker) marker->Draw();
    // The last frame of play becomes the background of the results and the closing wipe.
    if (result == MG_FRAME_PLAY_ENDED && m_Background && g_Backdrop1)
        CopyPicture(m_Background, g_Backdrop1);
    return result == MG_FRAME_OVER ? 1 : 0;
}

void MINIGAME::NextState(STATEMACHINE* machine) {
    if (m_StateId == MG_STATE_REOPEN) {
        machine->request = SM_REQ_STOP;
    } else {
        machine->request = SM_REQ_CHANGE;
        machine->nextId =
            m_StateId < MG_STATES ? kStates[m_StateId].next : (uint8_t)MG_STATE_REOPEN;
    }
    m_StateId = (uint8_t)machine->nextId;
}

void MINIGAME::BeginSetup() {
    m_DrawMode = MG_DRAW_NONE;
    if (m_SprPack && g_Backdrop1)
        MemFree(LoadPcxPack(m_SprPack, MG_PIC_PANEL, g_Backdrop1, 0, 0, MG_PLAY_HEIGHT));
    m_Clock->ShowHands(1);
    for (MGMARKER* marker : m_Markers)
        if (marker) marker->Show(&m_Objects);
}

void MINIGAME::KeepSetupScreen(int32_t time) {
    m_Background = KeepScreenCopy(m_Background);
    m_Clock->SetTime(time);
    for (MGPANEL* panel : m_Panels)
        if (panel) panel->SetGamePicture(m_GameIndex);
}

uint32_t MINIGAME::SetUpKeptField(STATEMACHINE* machine, RESPACK* pack, const char* packName,
                                  int field, int32_t time) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        BeginSetup();
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    // The field is drawn once: the kept screen redraws the corner the clock's frame reaches over.
    FreePicture(LoadGameField(pack, packName, field, nullptr));
    KeepSetupScreen(time);
    NextState(machine);
    return 1;
}

void MINIGAME::StartAnimation(int index) {
    DropAnimation();
    m_Animation = new ANIMSEQ(m_DatPack, m_SprPack, index, g_Backdrop1, ANIM_FLAG_LAZY);
    m_AnimationWait.Restart();
    if (g_Screen) g_Screen->SetLayer(-1, m_Animation, LAYER_SPRITE | LAYER_ADVANCE_BEFORE);
}

void MINIGAME::DropAnimation() {
    if (!m_Animation) return;
    if (g_Screen) g_Screen->RemoveObject(m_Animation);
    delete m_Animation;
    m_Animation = nullptr;
}

void MINIGAME::DropTransition() {
    if (!m_Transition) return;
    if (g_Screen) g_Screen->RemoveObject(m_Transition);
    delete m_Transition;
    m_Transition = nullptr;
}

int MINIGAME::AnimationDone() {
    if (!m_Animation) return 1;
    if (!m_AnimationWait.Over(m_Animation, 0)) return 0;
    if (m_AnimationWait.GaveUp())
        fprintf(stderr, "Mini-game animation %u gave no end marker in %d frames\n",
                m_Animation->GetAnimIndex(), (int)MARKER_WAIT_FRAMES);
    return 1;
}
