// The catching game's three states and its play field: the backdrop and the catchers at
// set-up, the items, the seats' steps in step-count order, the points and the prizes in play,
// and what is left deleted at the wind-up or when the game goes early.
#include "minigames/mgame00.h"

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_number.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"
#include "players/game_settings.h"

namespace {
enum : int32_t {
    POINTS_X = 286,
    POINTS_STEP = 92,
    POINTS_Y = 424,
};
} // namespace

MGAME00::MGAME00(int32_t fromScenes) : MINIGAME(fromScenes) {
    m_GameIndex = 0;
    m_Background = nullptr;
    m_BgPack = OpenGamePack(MG00_BG_NAME, MG00_POOL);
    m_SprPack00 = OpenGamePack(MG00_SPR_NAME, MG00_POOL);
    m_DatPack00 = OpenGamePack(MG00_DAT_NAME, MG00_POOL);
}

MGAME00::~MGAME00() {
    // A game deleted during play (the window closed) still has its items in the object list.
    DeleteCatchers();
    DeleteItems();
    FreePicture(m_Backdrop);
}

int MGAME00::Run() {
    if ((m_DrawMode & 2) && m_Backdrop && g_Backdrop1) {
        BLITRECT field = {0, 0, 0, 0, m_Backdrop->width, (int16_t)MG_PLAY_HEIGHT};
        BlitPicture(m_Backdrop, g_Backdrop1, &field);
    }
    return MINIGAME::Run();
}

uint32_t MGAME00::OnSetup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        BeginSetup();
        m_Backdrop = LoadGameField(m_BgPack, MG00_BG_NAME, MG_FIELD_ENTRY, m_Backdrop);
        KeepSetupScreen(m_ClockLength);
        m_DrawMode = MG_DRAW_NONE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    m_PlayerCount = 0;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat] || m_Catchers[seat]) continue;
        m_Catchers[seat] = new MG00CATCHER(seat, m_SprPack00, m_DatPack00, &m_Objects);
        ++m_PlayerCount;
    }
    NextState(machine);
    return 1;
}

uint32_t MGAME00::OnPlay(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        for (int32_t k = 0; k < MG00_ITEMS; ++k)
            if (!m_Items[k]) m_Items[k] = new MG00ITEM(m_SprPack00, m_DatPack00, &m_Objects, k);
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    StepItems();
    StepCatchers();
    ShowPoints();
    m_Clock->Tick();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_Catchers[seat] && m_Panels[seat])
            m_Panels[seat]->SetScore(m_Catchers[seat]->GetPoints());
    if (!m_TimeUp) {
        // The frame after the clock ran out is still played in full.
        if (m_Clock->IsTimeUp()) m_TimeUp = MG00_TIME_UP;
        return 1;
    }
    EndPlay();
    NextState(machine);
    return 1;
}

void MGAME00::StepItems() {
    for (MG00ITEM* item : m_Items) {
        if (!item) continue;
        item->Update();
        item->WriteInfo(m_ItemTable);
    }
    // One pass only: the table is partly sorted by height, and its order breaks the computer
    // seats' ties.
    for (int k = 0; k + 1 < MG00_ITEMS; ++k)
        if (m_ItemTable[k].y > m_ItemTable[k + 1].y) {
            MG00ITEMPOS swap = m_ItemTable[k];
            m_ItemTable[k] = m_ItemTable[k + 1];
            m_ItemTable[k + 1] = swap;
        }
}

void MGAME00::StepCatchers() {
    // The seat that has walked least lately steps first, so it wins an item two could catch.
    uint32_t order[SEAT_COUNT] = {0, 1, 2, 3};
    auto key = [this](uint32_t seat) {
        return m_Catchers[seat] ? m_Catchers[seat]->GetStepCount() : 0;
    };
    for (int pass = 0; pass < SEAT_COUNT; ++pass)
        for (int k = 0; k + 1 < SEAT_COUNT; ++k)
            if (key(order[k]) < key(order[k + 1])) {
                uint32_t swap = order[k];
                order[k] = order[k + 1];
                order[k + 1] = swap;
            }
    for (uint32_t seat : order) {
        MG00CATCHER* catcher = m_TakesPart[seat] ? m_Catchers[seat] : nullptr;
        if (catcher) catcher->Step(catcher->ReadInput(m_ItemTable), m_Items);
    }
}

void MGAME00::ShowPoints() {
    // Drawn under the bottom panel, which this state draws over it later in the frame.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_Catchers[seat]) {
            m_Prize[seat] = 0;
            continue;
        }
        const int32_t points = m_Catchers[seat]->GetPoints();
        m_Number->Draw(POINTS_X + POINTS_STEP * (int32_t)seat, POINTS_Y, points);
        m_Prize[seat] = points;
    }
}

void MGAME00::EndPlay() {
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_TakesPart[seat] && m_Catchers[seat]) m_Catchers[seat]->SetState(MG00_STANDING);
    DeleteItems();
    const double perPoint = MG00_PRIZE_PER_POINT * (double)g_Inflation;
    for (int32_t& prize : m_Prize)
        prize = (int32_t)((double)(float)prize * perPoint);
}

uint32_t MGAME00::OnWindup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_DrawMode = MG_DRAW_NONE;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    DeleteCatchers();
    NextState(machine);
    return 1;
}

void MGAME00::DeleteItems() {
    for (MG00ITEM*& item : m_Items) {
        delete item;
        item = nullptr;
    }
}

void MGAME00::DeleteCatchers() {
    for (MG00CATCHER*& catcher : m_Catchers) {
        delete catcher;
        catcher = nullptr;
    }
}
