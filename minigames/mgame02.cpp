// The mashing race: its packs and pictures, the course with its signposts and roadside drawn
// under the clip of the play field, and its three states.
#include "minigames/mgame02.h"

#include <cstdio>

#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/state_machine.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"

// In play, Race lets m_Race follow the runners, updates them and then has them scored, while Run
// draws the course, the runners and the roadside from the same m_Race. That object carries the
// scroll, the visible rows and the places between the two paths. Set-up has m_Race fill m_Runners,
// but the runners belong to this class, whose destructor deletes them.
MGAME02::MGAME02(int32_t fromScenes) : MINIGAME(fromScenes) {
    m_GameIndex = 2;
    m_Background = nullptr;
    m_GameSpr = OpenGamePack(MG02_SPRITE_PACK_NAME, MG02_SPRITE_POOL);
    m_GameDat = OpenGamePack(MG02_ANIM_PACK_NAME, MG02_ANIM_POOL);
    // Without the sprite pack no picture is loaded and the picture arrays keep their null entries.
    if (!m_GameSpr) return;
    for (int i = 0; i < MG_COURSE_TILES; ++i)
        m_Tiles[i] =
            LoadGamePicture(m_GameSpr, MG02_SPRITE_PACK_NAME, MG02_PIC_TILES + i, PIC_OPAQUE);
    for (int i = 0; i < MG_COURSE_MARKERS; ++i)
        m_Signs[i] =
            LoadGamePicture(m_GameSpr, MG02_SPRITE_PACK_NAME, MG02_PIC_MARKERS + i, PIC_COLORKEY);
    for (int i = 0; i < 2; ++i) {
        m_Roadside[i] = LoadPackPicture(m_GameSpr, (uint32_t)(MG02_PIC_ROADSIDE + i) |
                                                       PIC_ID_KEEP_RLE_IN_MEMORY);
        // A roadside picture that fails to load is reported and left null, and the game goes on.
        if (m_Roadside[i])
            m_Roadside[i]->level = 1;
        else
            fprintf(stderr, "%s: picture %d cannot be decoded\n", MG02_SPRITE_PACK_NAME,
                    MG02_PIC_ROADSIDE + i);
    }
}

MGAME02::~MGAME02() {
    FreeMiniGamePictures(m_Roadside, 2);
    FreeMiniGamePictures(m_Signs, MG_COURSE_MARKERS);
    for (MG02RUNNER*& runner : m_Runners) {
        delete runner;
        runner = nullptr;
    }
    FreeMiniGamePictures(m_Tiles, MG_COURSE_TILES);
    FreePicture(m_Background);
    m_Background = nullptr;
}

// The roadside repeats every six course rows, left on remainder 1 and right on remainder 4. With
// first row 10, the top row gives 4 and gets the right picture, and the row three below gives 13 %
// 6 = 1 and gets the left one. Counting course rows rather than screen rows keeps each picture on
// its row as the view scrolls.
void MGAME02::DrawRoadside() const {
    const int16_t step = m_Tiles[0] ? m_Tiles[0]->height : 0;
    int32_t y = m_Race.GetRowOffset() - MG02_ROADSIDE_RISE;
    for (int32_t i = 0; i < m_Race.GetVisibleRows(); ++i, y += step) {
        const int32_t kind = (m_Race.GetFirstRow() + i) % 6;
        if (kind == 1) BlitPictureAt(m_Roadside[0], g_Backdrop1, 0, y);
        // The null test is needed here because the width is read to set the picture against the
        // right edge.
        if (kind == 4 && m_Roadside[1])
            BlitPictureAt(m_Roadside[1], g_Backdrop1, SCREEN_WIDTH - m_Roadside[1]->width, y);
    }
}

int MGAME02::Run() {
    if ((m_DrawMode & 2) && g_Backdrop1) {
        // The backdrop is shared, so its clip height is kept and put back before the base class
        // runs; otherwise later drawing would be cut at the play field too.
        const int16_t clipHeight = g_Backdrop1->clip.height;
        g_Backdrop1->clip.height = MG_PLAY_HEIGHT;
        m_Race.Frame();
        const MGCOURSEMARKS marks = {7, m_Signs, m_Signs, MG02_MARKER_RIGHT_X};
        m_Race.DrawCourse(g_Backdrop1, m_Tiles, marks);
        for (MG02RUNNER* runner : m_Runners)
            if (runner) runner->Draw(m_StateId == MG_STATE_FINISH ? 0 : 1);
        // Drawn after the runners, so the roadside lies over a runner it meets.
        DrawRoadside();
        g_Backdrop1->clip.height = clipHeight;
    }
    return MINIGAME::Run();
}

uint32_t MGAME02::OnSetup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        BeginSetup();
        KeepSetupScreen(m_TimeLimit);
        m_Race.MakeRunners(m_Runners, m_TakesPart, m_GameSpr, m_GameDat);
        m_DrawMode = MG_DRAW_NONE;
        return 1;
    }
    return HandOn(machine);
}

void MGAME02::Race(STATEMACHINE* machine) {
    // An array of MG02RUNNER pointers cannot be passed as an array of MGRACER pointers, so the
    // four are copied into one of the base type.
    MGRACER* runners[SEAT_COUNT] = {m_Runners[0], m_Runners[1], m_Runners[2], m_Runners[3]};
    m_Race.Follow(runners);
    for (uint32_t k = 0; k < SEAT_COUNT; ++k) {
        // Runners are updated in order of place, not of seat, and each gets its place, counted
        // from 0, as its pace.
        MG02RUNNER* runner = m_Runners[m_Race.GetPlace(k)];
        if (!runner) continue;
        runner->SetPace((int32_t)k);
        runner->Update(m_Race.GetScroll(), m_Clock->GetTime());
    }
    // Scoring follows the updates, so it sees the runners as this frame left them; a nonzero
    // result ends play.
    if (m_Race.Score(runners, m_Clock, m_Panels, m_TakesPart, m_Prize, m_Bonus)) NextState(machine);
}

uint32_t MGAME02::OnPlay(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    Race(machine);
    return 1;
}

uint32_t MGAME02::OnWindup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) m_DrawMode = MG_DRAW_NONE;
    return HandOn(machine);
}
