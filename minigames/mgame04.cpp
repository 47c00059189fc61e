// The race under the flyer: its packs and pictures, the course with its two sets of signposts
// and the flyer drawn under the clip of the play field, the items' hits, and its three states.
#include "minigames/mgame04.h"

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"

// Builds the race's pictures and flyer once, then lets the inherited state machine drive it
// through set-up, play and wind-up. Runners are made on entering set-up and the course tiles
// loaded in its update. Each play update runs Race, where the course follows the runners, runners
// and flyer move, item hits are settled and the score decides whether the race is over. Run does
// the drawing apart from that, choosing by m_DrawMode, which the states set. When the sprite pack
// is missing the signs and the flyer stay null, so the code using the flyer checks for it.
MGAME04::MGAME04(int32_t fromScenes) : MINIGAME(fromScenes) {
    m_GameIndex = 4;
    m_Background = nullptr;
    m_GameSpr = OpenGamePack(MG04_SPRITE_PACK_NAME, MG04_SPRITE_POOL);
    m_GameDat = OpenGamePack(MG04_ANIM_PACK_NAME, MG04_ANIM_POOL);
    if (!m_GameSpr) return;
    for (int i = 0; i < MG_COURSE_MARKERS; ++i) {
        m_LeftSigns[i] = LoadGamePicture(m_GameSpr, MG04_SPRITE_PACK_NAME,
                                         MG04_PIC_LEFT_MARKERS + i, PIC_COLORKEY);
        m_RightSigns[i] = LoadGamePicture(m_GameSpr, MG04_SPRITE_PACK_NAME,
                                          MG04_PIC_RIGHT_MARKERS + i, PIC_COLORKEY);
    }
    m_Flyer = new MG04FLYER(m_GameSpr);
}

MGAME04::~MGAME04() {
    FreeMiniGamePictures(m_LeftSigns, MG_COURSE_MARKERS);
    FreeMiniGamePictures(m_RightSigns, MG_COURSE_MARKERS);
    for (MG04RUNNER*& runner : m_Runners) {
        delete runner;
        runner = nullptr;
    }
    delete m_Flyer;
    FreeMiniGamePictures(m_Tiles, MG_COURSE_TILES);
    FreePicture(m_Background);
    m_Background = nullptr;
}

int MGAME04::Run() {
    if (!g_Backdrop1) return MINIGAME::Run();
    // The clip belongs to the shared backdrop, so its height is narrowed for the course only and
    // put back before MINIGAME::Run draws with it.
    const int16_t clipHeight = g_Backdrop1->clip.height;
    g_Backdrop1->clip.height = MG_PLAY_HEIGHT;
    if (m_DrawMode & 2) {
        m_Race.Frame();
        // The right-hand signs are placed by the width of the first left-hand one; with no such
        // picture the column starts at SCREEN_WIDTH.
        const int32_t rightX = SCREEN_WIDTH - (m_LeftSigns[0] ? m_LeftSigns[0]->width : 0);
        const MGCOURSEMARKS marks = {MG04_MARKER_ROW, m_LeftSigns, m_RightSigns, rightX};
        m_Race.DrawCourse(g_Backdrop1, m_Tiles, marks);
        for (MG04RUNNER* runner : m_Runners)
            if (runner) runner->Draw(m_StateId == MG_STATE_FINISH ? 0 : 1);
        if (m_Flyer) m_Flyer->Draw(g_Backdrop1);
    }
    g_Backdrop1->clip.height = clipHeight;
    return MINIGAME::Run();
}

uint32_t MGAME04::OnSetup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        BeginSetup();
        KeepSetupScreen(m_TimeLimit);
        m_Race.MakeRunners(m_Runners, m_TakesPart, m_GameSpr, m_GameDat);
        m_DrawMode = MG_DRAW_NONE;
        return 1;
    }
    if (MachinePhase(machine) == SM_PHASE_UPDATE) {
        // The old tiles are released first, so a second update in this state does not leak the set
        // already loaded.
        FreeMiniGamePictures(m_Tiles, MG_COURSE_TILES);
        for (int i = 0; i < MG_COURSE_TILES; ++i)
            m_Tiles[i] =
                LoadGamePicture(m_GameSpr, MG04_SPRITE_PACK_NAME, MG04_PIC_TILES + i, PIC_OPAQUE);
    }
    return HandOn(machine);
}

void MGAME04::HitItems(MG04RUNNER* const* runners, MG04FLYER* flyer) {
    if (!flyer || flyer->GetState() != MG04_FLYER_DROPPING) return;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MG04RUNNER* runner = runners[seat];
        // A guarding or stunned runner leaves its item untaken, so the same item is tested again
        // next frame while the flyer is still dropping.
        if (!runner || runner->GetAnimState() == MG04_GUARDING ||
            runner->GetAnimState() == MG04_STUNNED)
            continue;
        int32_t px, py, ix, iy;
        runner->GetPosition(&px, &py);
        flyer->GetItemPosition(seat, &ix, &iy);
        if (!MG04ItemHits(px, py, ix, iy)) continue;
        // The kind of the item is asked before TakeItem removes it.
        if (flyer->IsGoodItem(seat))
            runner->AddItemBonus();
        else
            runner->SetAnimState(MG04_STUNNED);
        flyer->TakeItem(seat);
    }
}

void MGAME04::Race(STATEMACHINE* machine) {
    // An array of MG04RUNNER pointers does not convert to an array of base class pointers, so the
    // seats are copied one by one for m_Race.
    MGRACER* runners[SEAT_COUNT] = {m_Runners[0], m_Runners[1], m_Runners[2], m_Runners[3]};
    m_Race.Follow(runners);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        MG04RUNNER* runner = m_Runners[seat];
        if (!runner) continue;
        int32_t x = 0, y = 0;
        // Runners are told where the items were before this frame's flyer update; without a flyer
        // they get position 0, 0 and a bad item.
        if (m_Flyer) m_Flyer->GetItemPosition(seat, &x, &y);
        const int32_t good = m_Flyer ? m_Flyer->IsGoodItem(seat) : 0;
        runner->SetPace(0);
        runner->Update(m_Race.GetScroll(), m_Clock->GetTime(), x, y, good);
    }
    if (m_Flyer) m_Flyer->Update();
    // Hits are tested once both runners and flyer have moved, and before Score, so this frame's
    // stuns and bonuses are already in place when it reads the runners.
    HitItems(m_Runners, m_Flyer);
    if (m_Race.Score(runners, m_Clock, m_Panels, m_TakesPart, m_Prize, m_Bonus)) NextState(machine);
}

uint32_t MGAME04::OnPlay(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        if (m_Flyer) m_Flyer->SetState(MG04_FLYER_WAITING);
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    Race(machine);
    return 1;
}

uint32_t MGAME04::OnWindup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) m_DrawMode = MG_DRAW_NONE;
    return HandOn(machine);
}
