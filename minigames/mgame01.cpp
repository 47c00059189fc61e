// Mini-game 1, copy the leader: the stage and its sprites at set-up, the play's four phases
// (intro, lead-in, poses, end), the comparisons of the figures with the leader, the prizes and
// the wind-up.
#include "minigames/mgame01.h"

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "minigames/mg01_figure.h"
#include "minigames/mg01_leader.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"
#include "players/game_settings.h"

namespace {
// Each play update counts itself, ticks the clock and runs one phase; a phase hands over by
// writing m_Phase, so the next one starts an update later. After the intro, LeadIn asks the leader
// for a pose and Poses runs it until the leader's tick sends play back to LeadIn. Play ends from
// LeadIn when the time is up, or from Poses when no figure is left. Points are copied to m_Prize
// while the poses run, and End turns them into money in place.
enum : uint32_t {
    BG_POOL = 262144,
    SPR_POOL = 4194304,
    DAT_POOL = 32768,
};

enum : int32_t {
    PHASE_INTRO = 0,
    PHASE_LEAD_IN = 1,
    PHASE_POSES = 2,
    PHASE_END = 3,
    LEADER_OPENS = 25, // the update of the intro on which the leader bows
    FIGURES_OPEN = 40, // from this update the figures bow and the lead-in starts
    LEAD_IN = 40,
    OPENING_MOVE = 5, // animation offset of the bow
    FALL = 50,        // animation offset of a failing figure
    FIGURE_IDLE = 2,
    FIGURE_TURNS = 3,
    FIGURE_FAILS = 4,
    FIGURE_OUT = 6,
};
constexpr double kRate = 20.0;
} // namespace

// Intro clears this counter, and LeadIn counts it up and then holds it at its limit.
int32_t g_Mg01LeadIn = 0;

MGAME01::MGAME01(int32_t fromScenes) : MINIGAME(fromScenes) {
    m_GameIndex = 1;
    m_Background = nullptr;
    m_BgPack = OpenGamePack(MGAME01_BG_NAME, BG_POOL);
    m_GameSprPack = OpenGamePack(MGAME01_SPR_NAME, SPR_POOL);
    m_GameDatPack = OpenGamePack(MGAME01_DAT_NAME, DAT_POOL);
}

MGAME01::~MGAME01() {
    // A game deleted before its wind-up (the window closed) still has its sprites in the
    // object list, which the frame's destructor walks as its markers leave it.
    DropSprites();
    FreePicture(m_Backdrop);
}

// Every pointer is cleared after its delete, so set-up, wind-up and the destructor can each call
// this whatever was dropped before.
void MGAME01::DropSprites() {
    delete m_Leader;
    m_Leader = nullptr;
    delete m_Front;
    m_Front = nullptr;
    for (MG01FIGURE*& figure : m_Figures) {
        delete figure;
        figure = nullptr;
    }
    for (MG01TRAPDOOR*& trapdoor : m_Trapdoors) {
        delete trapdoor;
        trapdoor = nullptr;
    }
}

int MGAME01::Run() {
    if ((m_DrawMode & 2) && m_Backdrop && g_Backdrop1) {
        const int32_t screenW = SCREEN_WIDTH, fieldH = MG_PLAY_HEIGHT;
        // The copied area is the smaller of picture and play field in each direction, so a small
        // picture is not read beyond its edges and a large one does not run below the field.
        const int16_t w = (int16_t)(m_Backdrop->width < screenW ? m_Backdrop->width : screenW);
        const int16_t h = (int16_t)(m_Backdrop->height < fieldH ? m_Backdrop->height : fieldH);
        BLITRECT field = {0, 0, 0, 0, w, h};
        BlitPicture(m_Backdrop, g_Backdrop1, &field);
    }
    return MINIGAME::Run();
}

uint32_t MGAME01::OnSetup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        BeginSetup();
        m_Backdrop = LoadGameField(m_BgPack, MGAME01_BG_NAME, MG_FIELD_ENTRY, m_Backdrop);
        KeepSetupScreen(m_ClockLength);
        m_DrawMode = MG_DRAW_NONE;
        // Sprites from an earlier entry are deleted before the pointers are overwritten, or they
        // would leak.
        DropSprites();
        m_Front = new MG01FRONT(m_GameSprPack, m_GameDatPack, &m_Objects);
        m_Leader = new MG01LEADER(m_GameSprPack, m_GameDatPack, &m_Objects);
        // A seat that does not take part keeps a null figure, which the loops of play test for.
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            if (m_TakesPart[seat])
                m_Figures[seat] =
                    new MG01FIGURE((int32_t)seat, m_GameSprPack, m_GameDatPack, &m_Objects);
        // All four trapdoors are made, even for seats without a figure, so Fail and StepSeat use
        // them without a null test.
        for (int32_t p = 0; p < SEAT_COUNT; ++p) {
            m_Trapdoors[p] = new MG01TRAPDOOR(p, m_GameSprPack, m_GameDatPack, &m_Objects);
            m_Trapdoors[p]->SetOpen(0, 0);
        }
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    NextState(machine);
    return 1;
}

uint32_t MGAME01::OnPlay(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        m_PlayFrames = 0;
        m_Phase = PHASE_INTRO;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    // Counted before the phase runs, so the first update of play is number 1, and Intro's limits
    // of 25 and 40 are met on exactly those updates.
    ++m_PlayFrames;
    m_Clock->Tick();
    switch (m_Phase) {
    case PHASE_INTRO: Intro(); break;
    case PHASE_LEAD_IN: LeadIn(); break;
    case PHASE_POSES: Poses(); break;
    // The end phase runs for a single update: End converts the points, then the state is left.
    default:
        End();
        NextState(machine);
        break;
    }
    return 1;
}

void MGAME01::Intro() {
    if (m_PlayFrames == LEADER_OPENS) {
        m_Leader->SetState(MG01_LEADER, MG01_LEADER_OPENED, MG01_KEEP, OPENING_MOVE);
        m_Leader->Hold();
    }
    if (m_PlayFrames < FIGURES_OPEN) return;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MG01FIGURE* figure = m_Figures[seat];
        if (!figure || figure->GetState() == FIGURE_OUT) continue;
        figure->SetState((int32_t)seat, 1, MG01_KEEP, OPENING_MOVE);
        figure->Hold();
    }
    g_Mg01LeadIn = 0;
    m_Phase = PHASE_LEAD_IN;
}

void MGAME01::LeadIn() {
    if (++g_Mg01LeadIn < LEAD_IN) return;
    // The counter is held at 40 and not cleared. The next call raises it to 41, passes the test
    // above and asks for a pose at once, so just the first pose has the long wait.
    g_Mg01LeadIn = LEAD_IN;
    if (m_PlayFrames <= MGAME01_CLOCK) m_Leader->NewPose();
    // The clock is asked here and not in Poses, so a pose under way when the time runs out is
    // still played through.
    m_Phase = m_Clock->IsTimeUp() ? PHASE_END : PHASE_POSES;
}

// The leader moves first, then the seats finish their turns, and input is read last. A figure
// failed by the leader's tick is therefore already in its failing state when the input loop comes,
// and cannot turn any more.
void MGAME01::Poses() {
    const int tick = m_Leader->Tick();
    // Tick 1 compares every figure with the leader at once; tick 2 ends the pose and goes back for
    // another.
    if (tick == 1) CheckPoses(1, 0);
    if (tick == 2) m_Phase = PHASE_LEAD_IN;
    m_Leader->FeintStep();
    if (m_Leader->GetState() == MG01_LEADER_TURNS && m_Leader->AnimationEnded()) {
        m_Leader->ResetHold();
        m_Leader->SetState(MG01_LEADER, MG01_LEADER_HOLDS, MG01_KEEP, MG01_KEEP);
    }
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_Figures[seat]) StepSeat(seat);
    int left = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MG01FIGURE* figure = m_Figures[seat];
        if (!figure) continue;
        const int32_t state = figure->GetState();
        if (state == FIGURE_FAILS || state == FIGURE_OUT) {
            // A failing figure still counts as left, so play waits until it is out. With three
            // figures out and one failing, left is 1 and the phase goes on.
            left += state != FIGURE_OUT;
            continue;
        }
        ++left;
        const uint32_t input =
            figure->IsComputer()
                ? figure->ChooseComputerInput(m_Leader->GetState(), m_Leader->GetPose(),
                                              m_Leader->IsReal(), 0)
                : figure->ReadHumanInput();
        figure->Turn(input);
    }
    // This comes after the tick was handled, so it overrides a return to the lead-in chosen in the
    // same update.
    if (!left) m_Phase = PHASE_END;
}

// The score is copied before the turn is judged, so a point won below reaches the panel and
// m_Prize on the seat's next step.
void MGAME01::StepSeat(uint32_t seat) {
    MG01FIGURE* figure = m_Figures[seat];
    if (m_Panels[seat]) m_Panels[seat]->SetScore(figure->GetPoints());
    m_Prize[seat] = figure->GetPoints();
    // The seat is judged once, when its turning animation ends; the change to idle comes first so
    // that the turn is not judged again on the next update, and so that a failure set by the check
    // is not overwritten.
    if (figure->GetState() == FIGURE_TURNS && figure->AnimationEnded()) {
        figure->SetState((int32_t)seat, FIGURE_IDLE, MG01_KEEP, MG01_KEEP);
        CheckPoses(0, seat);
    }
    if (figure->GetState() == FIGURE_FAILS && figure->Drop()) m_Trapdoors[seat]->SetOpen(0, 1);
    if (figure->GetState() == FIGURE_OUT) figure->DropAnimation();
}

void MGAME01::End() {
    // m_Prize still holds plain points here. With 12 points and an inflation of 1.5 the factor is
    // 30 and the prize 360; fractions are cut off. A second run would multiply the money again.
    const double factor = kRate * (double)g_Inflation;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        m_Prize[seat] = m_TakesPart[seat] && m_Figures[seat]
                            ? (int32_t)((double)(float)m_Prize[seat] * factor)
                            : 0;
}

// The caller must have checked that the seat has a figure.
void MGAME01::Fail(uint32_t seat) {
    m_Trapdoors[seat]->SetOpen(1, 1);
    m_Figures[seat]->SetState((int32_t)seat, FIGURE_FAILS, MG01_KEEP, FALL);
    m_Figures[seat]->Hold();
}

void MGAME01::CheckPoses(int32_t all, uint32_t seat) {
    for (uint32_t s = 0; s < SEAT_COUNT; ++s) {
        if (!all && s != seat) continue;
        MG01FIGURE* figure = m_Figures[s];
        // Figures already failing or out are passed over, or their fall would start again.
        if (!figure || figure->GetState() == FIGURE_FAILS || figure->GetState() == FIGURE_OUT)
            continue;
        // A match pays only in the check of a single seat, so the common check on the leader's
        // tick can fail a figure but never adds a second point for the same turn.
        if (figure->GetPose() != m_Leader->GetPose())
            Fail(s);
        else if (!all)
            figure->AddPoint();
    }
}

uint32_t MGAME01::OnWindup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_DrawMode = MG_DRAW_NONE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    DropSprites();
    NextState(machine);
    return 1;
}
