// The play scene's duties around the turns, for tests: the HUD and menu, the frame, the
// hand-over, the round end and the game day, and the seats' answers to their windows.
#include "tests/players/turn_driver.h"

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/frame_wait.h"
#include "engine/hud_globals.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "players/game_settings.h"
#include "players/player.h"
#include "players/turn_menu.h"
#include "players/turn_work.h"

namespace {
enum : int { TOP_X = 361, TOP_Y = 290, TOP_LAYER = 12, BOTTOM_LAYER = 11, DEBT_DAYS = 14 };

PICTURE* HudPicture(uint32_t id, int layer) {
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, id);
    if (p && g_Screen) g_Screen->SetLayer(layer, p, 0);
    return p;
}

void DropHudPicture(PICTURE*& p) {
    if (!p) return;
    if (g_Screen) g_Screen->RemoveObject(p);
    FreePicture(p);
    p = nullptr;
}

uint32_t DaysIn(uint32_t month, uint32_t year) {
    if (month == 2) return year % 4 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}
} // namespace

PADSCRIPT AnswerQuestion(uint32_t direction, uint32_t moves) {
    return Then({{0, PAD_BUTTON2, 1}, {0, 0, 1}}, AnswerPick(direction, moves));
}

PADSCRIPT AnswerPick(uint32_t direction, uint32_t moves) {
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

void ANSWERPOLICY::Set(uint32_t state, std::vector<PADSCRIPT> answers) {
    m_Answers[state] = std::move(answers);
}

const PADSCRIPT* ANSWERPOLICY::Next(uint32_t state) {
    auto found = m_Answers.find(state);
    if (found == m_Answers.end() || found->second.empty()) return nullptr;
    uint32_t& given = m_Given[state];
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

void AdvanceCalendar() {
    if (++g_Day > DaysIn(g_Month, g_Year)) {
        g_Day = 1;
        if (++g_Month > 12) {
            g_Month = 1;
            ++g_Year;
        }
    }
    g_Weekday = (g_Weekday + 1) % 7;
    ++g_DayCount;
}

void TURNDRIVER::Begin() {
    ResetTurnWork();
    g_HudPanelTop = HudPicture(0, TOP_LAYER);
    if (g_HudPanelTop) {
        g_HudPanelTop->x = TOP_X;
        g_HudPanelTop->y = TOP_Y;
    }
    g_HudPanelBottom = HudPicture(1, BOTTOM_LAYER);
    BuildTurnMenu(g_HudPanelBottom);
    g_TurnOrder.Init();
    for (uint32_t seat = 0; seat < 4; ++seat) {
        PLAYER* p = g_Players[seat];
        if (!p) continue;
        p->SetController(&pads[seat]);
        pads[seat].Watch(p);
        g_TurnOrder.AddTail(p);
    }
    m_Begun = true;
    g_CurrentPlayer = (PLAYER*)g_TurnOrder.First();
    while (g_CurrentPlayer && !g_CurrentPlayer->IsInGame())
        g_CurrentPlayer = (PLAYER*)g_TurnOrder.Next();
    if (g_CurrentPlayer) Start(g_CurrentPlayer);
}

uint32_t TURNDRIVER::TurnsStarted() const {
    uint32_t n = 0;
    for (uint32_t t : turnsStarted)
        n += t;
    return n;
}

void TURNDRIVER::Start(PLAYER* player) {
    ++turnsStarted[player->GetIndex() & 3];
    player->StartTurn();
}

void TURNDRIVER::Frame() {
    WaitNextFrame();
    PLAYER* p = g_CurrentPlayer;
    if (p) {
        p->StepTurn();
        if (p->PollTurnOver())
            HandOver();
        else if (g_Map)
            g_Map->Update(0);
    }
    if (g_Screen) g_Screen->Present();
    g_FullRedraw = 0;
}

int TURNDRIVER::RunUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    while (frames < limit && !done()) {
        Frame();
        ++frames;
    }
    return frames;
}

void TURNDRIVER::HandOver() {
    g_CurrentPlayer->StopTurn();
    do
        g_CurrentPlayer = (PLAYER*)g_TurnOrder.Next();
    while (g_CurrentPlayer && !g_CurrentPlayer->IsInGame());
    if (g_CurrentPlayer)
        Start(g_CurrentPlayer);
    else
        EndRound();
}

void TURNDRIVER::EndRound() {
    ++rounds;
    if (++g_RoundPerDayCounter == g_RoundPerDay) PassDay();
    if (gameOver) return;
    g_CurrentPlayer = (PLAYER*)g_TurnOrder.First();
    while (g_CurrentPlayer && !g_CurrentPlayer->IsInGame())
        g_CurrentPlayer = (PLAYER*)g_TurnOrder.Next();
    if (g_CurrentPlayer) Start(g_CurrentPlayer);
}

void TURNDRIVER::PassDay() {
    ++days;
    if (g_BankClosedDays) --g_BankClosedDays;
    if (g_DiscountDays && --g_DiscountDays == 0) g_ToolShopDiscount = 100.0f;
    for (PLAYER* p : g_Players)
        if (p) p->AddDailyInterest();
    g_RoundPerDayCounter = 0;
    if (g_Map) g_Map->ExpirePlacedTools();
    if (g_RoundPerDayDays && --g_RoundPerDayDays == 0) g_RoundPerDay = 1;
    AdvanceCalendar();
    // A player in debt for more than 14 days leaves the game (its leaving scene comes with the
    // game flow).
    uint32_t active = 0;
    for (PLAYER* p : g_Players) {
        if (!p || !p->IsInGame()) continue;
        if (p->BankruptcyCountdown() > DEBT_DAYS)
            p->SetFlags(PF_OUT_OF_GAME);
        else
            ++active;
    }
    gameOver = active == 0;
}

void TURNDRIVER::End() {
    if (!m_Begun) return;
    m_Begun = false;
    if (g_CurrentPlayer) g_CurrentPlayer->StopTurn();
    g_CurrentPlayer = nullptr;
    ResetTurnWork();
    FreeTurnMenu();
    DropHudPicture(g_HudPanelTop);
    DropHudPicture(g_HudPanelBottom);
    for (PLAYER* p : g_Players)
        if (p) {
            g_TurnOrder.Remove(p);
            p->SetController(nullptr);
            pads[p->GetIndex() & 3].Watch(nullptr);
        }
    g_TurnOrder.Init();
}
