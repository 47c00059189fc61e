// The play scene run for tests over the caller's game, and the seats' answers to their windows.
#include "tests/players/turn_driver.h"

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "game/board_game_hud.h"
#include "game/round_end.h"
#include "game/scenes.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/turn_work.h"

namespace {
// Runs the real play scene in a private state machine and feeds it scripted pad input. Begin ties
// the players in g_Players to the pads, puts them in the turn order and enters the scene; Frame
// then advances it one step at a time. Polling a pad drains its queue of steps and, when that is
// empty, asks the policy for an answer to the state its player's turn is in. The observer
// callbacks count turns, rounds and days by comparing globals with the values last seen. End takes
// all this apart and leaves the board and the players in place.
enum : uint32_t { SCENE_SLOTS = 12 };

// The scenes the play scene leads away to: the game is over for the driver, and nothing is
// shown.
uint32_t GameEndScene(STATEMACHINE*, STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_UPDATE) machine->request = 0;
    return 1;
}

// The real play scene, but for its exit, which deletes the game: the board and the players are
// the test's, so they are out of the globals while it runs (the HUD goes first, taking the
// flyer off the board).
uint32_t PlaySceneOverTheTestsGame(STATEMACHINE* self, STATEMACHINE* machine) {
    if (MachinePhase(machine) != SM_PHASE_EXIT) return SceneBoardGame(self, machine);
    FreeBoardHud();
    BOARDMAP* board = g_Map;
    PLAYER* players[SEAT_COUNT];
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        players[seat] = g_Players[seat];
        // The turn order is not refilled after the exit; the next Begin builds it anew.
        if (players[seat]) g_TurnOrder.Remove(players[seat]);
        g_Players[seat] = nullptr;
    }
    g_Map = nullptr;
    uint32_t result = SceneBoardGame(self, machine);
    g_Map = board;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        g_Players[seat] = players[seat];
    return result;
}
} // namespace

PADSCRIPT AnswerQuestion(uint32_t direction, uint32_t moves) {
    return Then({{0, PAD_BUTTON2, 1}, {0, 0, 1}}, AnswerPick(direction, moves));
}

PADSCRIPT AnswerPick(uint32_t direction, uint32_t moves) {
    // Each press is followed by a released poll, because a direction held on would count as one
    // new press only. Two moves make 2 * 2 + 2 = 6 polls.
    PADSCRIPT s;
    for (uint32_t i = 0; i < moves; ++i) {
        s.push_back({direction, 0, 1});
        s.push_back({0, 0, 1});
    }
    s.push_back({0, PAD_BUTTON1, 1});
    s.push_back({0, 0, 1});
    return s;
}

PADSCRIPT AnswerSlide(uint32_t direction, uint32_t polls) {
    return {{direction, 0, polls}, {0, 0, 1}, {0, PAD_BUTTON1, 1}, {0, 0, 1}};
}

PADSCRIPT AnswerLeave() {
    return {{0, PAD_BUTTON2, 1}, {0, 0, 1}};
}

PADSCRIPT Then(PADSCRIPT first, const PADSCRIPT& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The count of answers given is kept when a list is replaced: after three answers, a new list of
// two starts at 3 % 2 = 1, its second script.
void ANSWERPOLICY::Set(uint32_t state, std::vector<PADSCRIPT> answers) {
    m_Answers[state] = std::move(answers);
}

void ANSWERPOLICY::SetComputed(uint32_t state, COMPUTEDANSWER answer) {
    m_Computed[state] = std::move(answer);
}

// The script returned for a computed answer lives in a shared member and is overwritten by the
// next computed one, so the caller must copy it before asking again. Computed answers leave the
// given count alone.
const PADSCRIPT* ANSWERPOLICY::Next(uint32_t state) {
    auto computed = m_Computed.find(state);
    if (computed != m_Computed.end() && computed->second) {
        m_ComputedScript.clear();
        if (computed->second(&m_ComputedScript)) return &m_ComputedScript;
    }
    auto found = m_Answers.find(state);
    if (found == m_Answers.end() || found->second.empty()) return nullptr;
    uint32_t& given = m_Given[state];
    // With three scripts, five questions get scripts 0, 1, 2, 0, 1.
    return &found->second[given++ % found->second.size()];
}

uint32_t ANSWERPOLICY::Given(uint32_t state) const {
    auto found = m_Given.find(state);
    return found == m_Given.end() ? 0 : found->second;
}

void SEATPAD::Hold(uint32_t directions, uint32_t buttons, uint32_t polls) {
    m_Steps.push_back({directions, buttons, polls});
}

void SEATPAD::Press(uint32_t directions, uint32_t buttons) {
    Hold(directions, buttons, 1);
    Hold(0, 0, 1);
}

// Steps of zero polls are dropped, since Poll counts down before it tests for zero and the
// unsigned count would wrap.
void SEATPAD::Play(const PADSCRIPT& script) {
    for (const PADSTEP& s : script)
        if (s.polls) m_Steps.push_back(s);
}

bool SEATPAD::PlayAnswer() {
    STATEMACHINE* machine = m_Player ? m_Player->GetTurnMachine() : nullptr;
    const PADSCRIPT* script =
        machine && machine->current ? answers.Next(machine->current->id) : nullptr;
    if (script) Play(*script);
    return script != nullptr;
}

uint32_t SEATPAD::Poll() {
    ++m_Polls;
    uint32_t d = 0, b = 0;
    // Idle polls are counted only while answering with an empty queue. A policy script starts in
    // this same poll; without one, button 1 goes down on polls 4, 8, 12 and is up between them, so
    // each is a new press.
    if (m_Steps.empty() && m_Answering && ++m_IdlePolls % 4 == 0 && !PlayAnswer()) b = PAD_BUTTON1;
    if (!m_Steps.empty()) {
        PADSTEP& s = m_Steps.front();
        d = s.directions;
        b = s.buttons;
        if (--s.polls == 0) m_Steps.pop_front();
        m_IdlePolls = 0;
    }
    m_newDirections = NewlyPressed(d, &m_PreviousDirections);
    m_directions = d;
    m_newButtons = NewlyPressed(b, &m_PreviousButtons);
    m_buttons = b;
    return 1;
}

void TURNDRIVER::Begin() {
    End();
    ResetTurnWork();
    g_TurnOrder.Init();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        PLAYER* p = g_Players[seat];
        if (!p) continue;
        p->SetController(&pads[seat]);
        pads[seat].Watch(p);
        g_TurnOrder.AddTail(p);
    }
    g_CurrentPlayer = FirstPlayerInGame();
    gameOver = false;
    m_DayCount = g_DayCount;
    m_RoundCounter = g_RoundPerDayCounter;
    m_Scenes = new STATEMACHINE(SCENE_SLOTS);
    m_Scenes->AddState(PlaySceneOverTheTestsGame, SCENE_BOARD_GAME, 0);
    m_Scenes->AddState(SceneRankingOverlay, SCENE_RANKING, SCENE_BOARD_GAME);
    // Where the play scene leads away: the game's end, a quit to the title, a load.
    for (uint32_t id : {SCENE_WINNER, SCENE_ENDING, SCENE_GAME_OVER, SCENE_TITLE, SCENE_LOAD_GAME})
        m_Scenes->AddState(GameEndScene, id, SCENE_BOARD_GAME);
    // Set before the scene is entered, so that AfterEnter can count the first turn.
    g_PlaySceneObserver = this;
    m_Scenes->Enter(SCENE_BOARD_GAME);
}

uint32_t TURNDRIVER::TurnsStarted() const {
    uint32_t n = 0;
    for (uint32_t t : turnsStarted)
        n += t;
    return n;
}

void TURNDRIVER::CountStart() {
    m_Current = g_CurrentPlayer;
    if (m_Current) ++turnsStarted[SeatIndex(m_Current->GetIndex())];
}

// A round end passes a game day or counts a round towards one.
void TURNDRIVER::CountRounds() {
    // A hand-over within a round changes neither value. With two rounds to a day, one round end
    // moves the round counter and the other the day.
    if (g_DayCount == m_DayCount && g_RoundPerDayCounter == m_RoundCounter) return;
    ++rounds;
    days += g_DayCount - m_DayCount;
    m_DayCount = g_DayCount;
    m_RoundCounter = g_RoundPerDayCounter;
}

void TURNDRIVER::AfterEnter() {
    CountStart();
}

void TURNDRIVER::AfterHandOver(PLAYER*) {
    CountRounds();
    CountStart();
}

// The round's first turn after the month's statement starts when the scene resumes.
void TURNDRIVER::AfterFrame() {
    // m_Current is null when the last hand-over left no current player, so a player appearing now
    // is a start not yet counted. A hand-over inside the frame has already set m_Current and is
    // not counted twice.
    if (!m_Current && g_CurrentPlayer) CountStart();
    m_Current = g_CurrentPlayer;
}

void TURNDRIVER::Frame() {
    if (!m_Scenes) return;
    WaitNextFrame();
    if (m_Scenes->RunFrame() && g_Screen) g_Screen->Present();
    g_FullRedraw = 0;
    uint32_t scene = m_Scenes->current ? m_Scenes->current->id : 0;
    gameOver = gameOver || (scene != SCENE_BOARD_GAME && scene != SCENE_RANKING);
}

// The condition is not looked at again after the last frame, so a result equal to the limit does
// not tell whether it was met.
int TURNDRIVER::RunUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    while (frames < limit && !done()) {
        Frame();
        ++frames;
    }
    return frames;
}

// The turn is stopped while its player and the scene machine still exist, and the scene's exit
// runs before the machine is deleted. A second call returns at once, so a test may call this ahead
// of the fixture and the destructor.
void TURNDRIVER::End() {
    if (!m_Scenes) return;
    if (g_CurrentPlayer) g_CurrentPlayer->StopTurn();
    m_Scenes->Stop();
    delete m_Scenes;
    m_Scenes = nullptr;
    if (g_PlaySceneObserver == this) g_PlaySceneObserver = nullptr;
    g_CurrentPlayer = nullptr;
    m_Current = nullptr;
    ResetTurnWork();
    for (PLAYER* p : g_Players)
        if (p) {
            g_TurnOrder.Remove(p);
            // The pads belong to the driver and the players to the caller, so the links are cut
            // both ways before either is deleted.
            p->SetController(nullptr);
            pads[SeatIndex(p->GetIndex())].Watch(nullptr);
        }
    g_TurnOrder.Init();
}
