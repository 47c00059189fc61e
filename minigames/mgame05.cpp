// The symbol duel's play: its packs and play field, the pieces of every taking-part lane, the
// four passes of a frame (rivals, signs, judging, input) and the prizes at the end.
#include "minigames/mgame05.h"

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "minigames/mg05_piece.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"
#include "players/game_settings.h"

namespace {
// Plays a duel of symbols in up to four lanes, each made of a figure, a rival, a choice and a sign
// that share the game's object list. Entering set-up makes all four pieces for a seat that takes
// part, and wind-up deletes them. In between, OnPlay walks m_PlayStep from a lead-in through the
// frames of play to the pay-out. The pieces carry numbered states and the passes of PlayLanes move
// them on, so a lane's progress is spread over several methods. m_Prize holds plain points during
// play and becomes money only in the last step.
template <class T>
void DeletePiece(T** piece) {
    // Deleting null does nothing, so clearing the pointer lets the destructor run DeletePieces
    // again after wind-up has already done so.
    delete *piece;
    *piece = nullptr;
}
} // namespace

MGAME05::MGAME05(int32_t fromScenes) : MINIGAME(fromScenes) {
    m_GameIndex = 5;
    m_Background = nullptr;
    m_GameBgPack = OpenGamePack(MG05_BG_PACK_NAME, MG05_BG_POOL);
    m_GameSprPack = OpenGamePack(MG05_SPR_PACK_NAME, MG05_SPR_POOL);
    m_GameDatPack = OpenGamePack(MG05_DAT_PACK_NAME, MG05_DAT_POOL);
}

MGAME05::~MGAME05() {
    // A game deleted before its wind-up (the window closed) still has its pieces in the list.
    DeletePieces();
    FreePicture(m_Backdrop);
}

void MGAME05::DeletePieces() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        DeletePiece(&m_Figures[seat]);
        DeletePiece(&m_Rivals[seat]);
        DeletePiece(&m_Signs[seat]);
        DeletePiece(&m_Choices[seat]);
    }
}

int MGAME05::Run() {
    if ((m_DrawMode & 2) && m_Backdrop && g_Backdrop1) {
        // The whole width but only the top MG_PLAY_HEIGHT rows are copied, before MINIGAME::Run
        // does its own work.
        BLITRECT field = {0, 0, 0, 0, (int16_t)m_Backdrop->width, (int16_t)MG_PLAY_HEIGHT};
        BlitPicture(m_Backdrop, g_Backdrop1, &field);
    }
    return MINIGAME::Run();
}

uint32_t MGAME05::OnSetup(STATEMACHINE* machine) {
    const uint32_t phase = MachinePhase(machine);
    if (phase == SM_PHASE_UPDATE) {
        machine->request = 0;
        NextState(machine);
        return 1;
    }
    if (phase != SM_PHASE_ENTER) return 0;
    BeginSetup();
    m_Backdrop = LoadGameField(m_GameBgPack, MG05_BG_PACK_NAME, MG_FIELD_ENTRY, m_Backdrop);
    KeepSetupScreen(m_ClockLength);
    m_DrawMode = MG_DRAW_NONE;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        // Seats that sit out keep null in all four arrays. A seat has either all its pieces or
        // none, which is why PlayLanes can test the figure alone.
        if (!m_TakesPart[seat]) continue;
        const int32_t s = (int32_t)seat;
        m_Figures[seat] = new MG05FIGURE(s, m_GameSprPack, m_GameDatPack, &m_Objects);
        m_Rivals[seat] = new MG05RIVAL(s, m_GameSprPack, m_GameDatPack, &m_Objects);
        m_Choices[seat] = new MG05CHOICE(s, m_GameSprPack, m_GameDatPack, &m_Objects);
        m_Signs[seat] = new MG05SIGN(s, m_GameSprPack, m_GameDatPack, &m_Objects);
    }
    return 1;
}

// The rival's counter serves two waits: 90 frames of holding in state 1, and the 60-frame pause
// after a lost throw in state 3. It must be reset whenever a new wait begins.
void MGAME05::StepRival(uint32_t seat) {
    MG05RIVAL* rival = m_Rivals[seat];
    if (rival->GetState() == 1 && rival->CountFrames(MG05_RIVAL_HOLD))
        rival->SetState(0, MG05_KEEP, MG05_ANIM_RIVAL);
    if (rival->GetState() == 0 && rival->AnimationEnded()) {
        rival->Shuffle();
        rival->ResetCounter();
    }
    // The rival times the loss pause for the whole lane: when it ends, the figure is released from
    // state 3 and the loss sign is cleared here too.
    if (rival->GetState() == 3 && rival->CountFrames(MG05_LOSS_PAUSE)) {
        rival->SetState(0, MG05_KEEP, MG05_ANIM_RIVAL);
        m_Figures[seat]->SetState(0, MG05_KEEP, MG05_ANIM_FIGURE);
        m_Signs[seat]->SetEffect(2, MG05_ANIM_SIGN_CLEAR);
    }
}

// Only a win's tick is timed here: its animation ends, it stays lit in state 3 for 30 frames, then
// it goes unlit. A loss sign has effect 1, which neither test matches, and waits for StepRival to
// clear it.
void MGAME05::StepSign(uint32_t seat) {
    MG05SIGN* sign = m_Signs[seat];
    if (sign->GetState() == 0 && sign->AnimationEnded()) sign->SetEffect(3, MG05_KEEP);
    if (sign->GetState() == 3 && sign->CountFrames(MG05_SIGN_HOLD))
        sign->SetEffect(2, MG05_ANIM_SIGN_UNLIT);
}

void MGAME05::JudgeThrow(uint32_t seat) {
    MG05FIGURE* figure = m_Figures[seat];
    MG05RIVAL* rival = m_Rivals[seat];
    if (m_Panels[seat]) m_Panels[seat]->SetScore(figure->GetPoints());
    m_Prize[seat] = figure->GetPoints();
    // Both outcomes move the figure out of state 1, so a throw is judged once. After a win it goes
    // from 1 to 0 and then 2; after a loss from 1 to 3, then 0 and 2.
    if (figure->GetState() == 1 && figure->AnimationEnded()) {
        // Judged against what the rival shows now, which may have changed during the throw.
        if (Beats(figure->GetSymbol(), rival->GetSymbol())) {
            figure->AddPoint();
            m_Signs[seat]->SetEffect(0, MG05_ANIM_SIGN_WIN);
            rival->SetState(0, MG05_KEEP, MG05_ANIM_RIVAL);
            figure->SetState(0, MG05_KEEP, MG05_ANIM_FIGURE);
        } else {
            m_Signs[seat]->SetEffect(1, MG05_ANIM_SIGN_LOSS);
            rival->SetState(3, MG05_KEEP, MG05_KEEP);
            figure->SetState(3, MG05_KEEP, MG05_KEEP);
        }
        // Without this reset, frames already counted while the rival held its symbol would shorten
        // the loss pause.
        rival->ResetCounter();
    }
    // State 2 is the idle state, the only one in which ReadInput starts a throw.
    if (figure->GetState() == 0 && figure->AnimationEnded())
        figure->SetState(2, MG05_KEEP, MG05_KEEP);
}

void MGAME05::ReadInput(uint32_t seat) {
    MG05FIGURE* figure = m_Figures[seat];
    MG05CHOICE* choice = m_Choices[seat];
    // Computer and human seats give the same kind of input value, so everything after this point
    // treats them alike; the computer chooses from its own symbol and the one its rival shows.
    const uint32_t input =
        figure->IsComputer()
            ? figure->ChooseComputerInput(choice->GetSymbol(), m_Rivals[seat]->GetSymbol())
            : figure->ReadHumanInput();
    // A throw asked for while the figure is busy is dropped, not kept for later.
    if (choice->Input(input) == 1 && figure->GetState() == 2)
        figure->SetState(1, choice->GetSymbol(), MG05_ANIM_FIGURE);
}

void MGAME05::PlayLanes() {
    // The order matters: rivals change before throws are judged, so a throw meets the symbol of
    // this frame, and input comes last, so a throw begun now is judged in a later frame at the
    // earliest.
    void (MGAME05::*const passes[])(uint32_t) = {&MGAME05::StepRival, &MGAME05::StepSign,
                                                 &MGAME05::JudgeThrow, &MGAME05::ReadInput};
    for (auto pass : passes)
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            if (m_TakesPart[seat] && m_Figures[seat]) (this->*pass)(seat);
}

uint32_t MGAME05::OnPlay(STATEMACHINE* machine) {
    const uint32_t phase = MachinePhase(machine);
    if (phase == SM_PHASE_ENTER) {
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        m_PlayStep = 0;
        return 1;
    }
    if (phase != SM_PHASE_UPDATE) return 0;
    machine->request = 0;
    // The clock ticks in every update, so the two lead-in steps before the lanes move also use up
    // playing time.
    m_Clock->Tick();
    switch (m_PlayStep) {
    case 0: m_PlayStep = 1; break;
    case 1:
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            if (m_Rivals[seat]) m_Rivals[seat]->Shuffle();
        m_PlayStep = 2;
        break;
    case 2:
        PlayLanes();
        if (m_Clock->IsTimeUp()) m_PlayStep = 3;
        break;
    default:
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            // The points are multiplied in place, so this step must run once only. With an
            // inflation of 2, 7 points pay 7 * 25 * 2 = 350; the cast drops any fraction.
            const double rate = (double)MG05_PRIZE_RATE * (double)g_Inflation;
            m_Prize[seat] = m_TakesPart[seat] ? (int32_t)((double)m_Prize[seat] * rate) : 0;
        }
        NextState(machine);
        break;
    }
    return 1;
}

uint32_t MGAME05::OnWindup(STATEMACHINE* machine) {
    const uint32_t phase = MachinePhase(machine);
    if (phase == SM_PHASE_ENTER) m_DrawMode = MG_DRAW_NONE;
    if (phase != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    DeletePieces();
    NextState(machine);
    return 1;
}
