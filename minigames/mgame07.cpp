// The high bounce's game: its packs, lane pictures and jumpers, the ten marks all seats meet in
// turn, the set-up of its play field and clock, the frames of play that step the jumpers and
// collect the marks, the prizes and bonuses, and the lanes drawn segment by segment as they
// scroll with their jumpers.
#include "minigames/mgame07.h"

#include <cstdio>

#include "engine/picture.h"
#include "engine/random.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/state_machine.h"
#include "minigames/mg_clock.h"
#include "minigames/mg_panel.h"
#include "minigames/minigame_pictures.h"
#include "players/game_settings.h"

namespace {
// Runs a game of jumpers in scrolling lanes, where heights count upward from the ground and one
// segment picture's height is the unit for both the drawing and the marks. Each play update steps
// the jumpers, lets them collect the mark they are due, then copies levels and mark counts into
// m_Prize and m_Bonus, which PayPoints turns into money at the end. All seats share m_Marks, but
// each has its own place in it in m_MarkIndex. In drawing, DrawLane works out which segments show
// and leaves the lane's top height in m_LaneTop, which the jumper's Draw needs afterwards.
enum : int32_t {
    ACTION_FROM = 6, // the action frames that reach for a mark
    ACTION_TO = 10,
    LAST_GROUND_SEGMENT = 0,
    LAST_SKY_SEGMENT = 7,
    CLOUD_SEGMENT = 8,
};

// The picture of segment number `segment`: the ground, the sky, the clouds, then the stars.
int SegmentPicture(int32_t segment) {
    // Segment 0 gives picture 0, segments 1 to 7 picture 1, segment 8 picture 2, and 9 upward
    // picture 3.
    if (segment <= LAST_GROUND_SEGMENT) return 0;
    if (segment <= LAST_SKY_SEGMENT) return 1;
    return segment == CLOUD_SEGMENT ? 2 : 3;
}
} // namespace

// Finds the segments in view from the height at the top row. With segments 400 high and a top of
// 900, the first is 900 / 400 = 2, drawn at 100 - 400 = -300, and segment 1 follows at 100. Two
// segments fill the field as long as one is at least MG_PLAY_HEIGHT high.
MG07LANEVIEW Mg07LaneView(int32_t height, int32_t segmentHeight) {
    const int32_t top = height >= 0 ? height + MG07_TOP_ROOM : MG_PLAY_HEIGHT;
    const int32_t first = height >= 0 && segmentHeight > 0 ? top / segmentHeight : 0;
    // While the top is still inside segment 0 the view does not scroll: the ground alone is drawn
    // at row 0. A negative height, used for a seat without a jumper, and a segment height of 0 end
    // here too, which avoids a division by zero.
    if (first == 0) return {1, 0, 0, MG_PLAY_HEIGHT};
    return {2, first, top % segmentHeight - segmentHeight, top};
}

MGAME07::MGAME07(int32_t fromScenes) : MINIGAME(fromScenes) {
    m_GameSprPack = OpenGamePack(MG07_SPRITE_PACK_NAME, MG07_SPRITE_POOL);
    m_GameDatPack = OpenGamePack(MG07_ANIM_PACK_NAME, MG07_ANIM_POOL);
    LoadPictures();
    m_Background = nullptr;
    m_GameIndex = MG07_GAME_INDEX;
    m_ClockLength = MG07_CLOCK_LENGTH;
    for (int16_t& mark : m_Marks)
        mark = (int16_t)Random(MG07_MARK_KINDS);
    // Tested after LoadPictures, because that can refuse the game; the jumpers then stay null, and
    // the code using them checks for it.
    if (!IsMade()) return;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_TakesPart[seat])
            m_Jumpers[seat] = new MG07JUMPER(seat, m_GameSprPack, m_GameDatPack, &m_Objects);
}

MGAME07::~MGAME07() {
    FreePicture(m_Background);
    m_Background = nullptr;
    for (MG07JUMPER*& jumper : m_Jumpers) {
        delete jumper;
        jumper = nullptr;
    }
    FreePicture(m_MarkPicture);
    m_MarkPicture = nullptr;
    FreeMiniGamePictures(m_LabelPictures, MG07_LABELS);
    FreeMiniGamePictures(m_SegmentPictures, MG07_SEGMENTS);
}

void MGAME07::LoadPictures() {
    if (!m_GameSprPack) return;
    for (int i = 0; i < MG07_SEGMENTS; ++i)
        m_SegmentPictures[i] = LoadGamePicture(m_GameSprPack, MG07_SPRITE_PACK_NAME,
                                               MG07_PIC_SEGMENTS + i, PIC_COLORKEY);
    for (int i = 0; i < MG07_LABELS; ++i)
        m_LabelPictures[i] = LoadGamePicture(m_GameSprPack, MG07_SPRITE_PACK_NAME,
                                             MG07_PIC_LABELS + i, PIC_COLORKEY);
    m_MarkPicture =
        LoadGamePicture(m_GameSprPack, MG07_SPRITE_PACK_NAME, MG07_PIC_MARK, PIC_COLORKEY);
    if (GetSegmentHeight() > 0) return;
    // The lanes are laid out by the segment height: without it there is no game.
    fprintf(stderr, "%s: segment picture %d is missing or 0 high: the lanes cannot be laid\n",
            MG07_SPRITE_PACK_NAME, (int)MG07_PIC_SEGMENTS);
    RefuseGame(MG07_SPRITE_PACK_NAME " entry 49");
}

int32_t MGAME07::GetSegmentHeight() const {
    // The first segment picture stands for the height of all of them. A missing one gives 0, which
    // Run checks before laying out the lanes.
    return m_SegmentPictures[0] ? m_SegmentPictures[0]->height : 0;
}

void MGAME07::SetMarks(const int16_t marks[MG07_MARKS]) {
    for (int i = 0; i < MG07_MARKS; ++i)
        m_Marks[i] = marks[i];
}

int32_t MGAME07::NextMarkHeight(uint32_t seat) const {
    if (seat >= SEAT_COUNT || m_MarkIndex[seat] >= MG07_MARKS) return MG07_NO_MARK;
    // Mark value m hangs in segment m + 1, whose upper edge is at (m + 2) segment heights, and
    // MG07_MARK_DROP below that edge. With segments 400 high, value 3 gives 2000 less the drop.
    // DrawSegment places the picture by the same rule, so the two must be changed together.
    return (m_Marks[m_MarkIndex[seat]] + 2) * GetSegmentHeight() - MG07_MARK_DROP;
}

void MGAME07::DrawSegment(int32_t segment, int32_t x, int32_t y, int16_t nextMark) {
    const PICTURE* size = m_SegmentPictures[0];
    BLITRECT rect = {0, 0, (int16_t)x, (int16_t)y, size->width, size->height};
    BlitPicture(m_SegmentPictures[SegmentPicture(segment)], g_Backdrop1, &rect);
    // Labels stand on odd segments: segment 1 takes label 0, segment 3 label 1, segment 5 label 2.
    // The upper bound keeps the index inside m_LabelPictures.
    if (segment % 2 == 1 && segment < MG07_LABELLED_BELOW)
        BlitPicture(m_LabelPictures[(segment - 1) / 2], g_Backdrop1, &rect);
    // Segments start at 0, so segment - 1 is never below -1 and the -2 passed for a seat with no
    // marks left matches nothing. The mark is drawn last because it shifts the shared rectangle.
    if (nextMark == segment - 1) {
        rect.dy = (int16_t)(y + MG07_MARK_DROP);
        BlitPicture(m_MarkPicture, g_Backdrop1, &rect);
    }
}

void MGAME07::DrawLane(uint32_t seat, int32_t segmentHeight) {
    const MG07JUMPER* jumper = m_Jumpers[seat];
    // A seat without a jumper passes -1 and so gets the still view of the ground.
    const MG07LANEVIEW view = Mg07LaneView(jumper ? jumper->GetHeight() : -1, segmentHeight);
    m_LaneTop[seat] = (int16_t)view.laneTop;
    // A seat that has met all ten marks is shown none.
    const int16_t nextMark = m_MarkIndex[seat] < MG07_MARKS ? m_Marks[m_MarkIndex[seat]] : -2;
    const int32_t x = MG07_LANE_X + MG07_LANE_STEP * (int32_t)seat;
    for (int32_t row = 0; row < view.segments; ++row)
        DrawSegment(view.first - row, x, view.firstY + row * segmentHeight, nextMark);
}

int MGAME07::Run() {
    if (m_DrawMode != MG_DRAW_NONE)
        RedrawFieldCorner(m_Background, MG07_CORNER_Y, MG07_CORNER_WIDTH);
    const int32_t segmentHeight = GetSegmentHeight();
    if ((m_DrawMode & 2) && g_Backdrop1 && segmentHeight > 0) {
        // The lanes' segments run past the play field: they are clipped to its rows.
        const int16_t saved = g_Backdrop1->clip.height;
        g_Backdrop1->clip.height = (int16_t)MG_PLAY_HEIGHT;
        // All lanes are drawn before the first jumper, since DrawLane sets the m_LaneTop that Draw
        // is given, and no later lane can then paint over a jumper. Seats that sit out still get
        // their lane.
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            DrawLane(seat, segmentHeight);
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
            if (m_TakesPart[seat] && m_Jumpers[seat]) m_Jumpers[seat]->Draw(m_LaneTop[seat]);
        g_Backdrop1->clip.height = saved;
    }
    return MINIGAME::Run();
}

uint32_t MGAME07::OnSetup(STATEMACHINE* machine) {
    return SetUpKeptField(machine, m_GameSprPack, MG07_SPRITE_PACK_NAME, MG07_PIC_FIELD,
                          m_ClockLength);
}

void MGAME07::CollectMark(uint32_t seat) {
    MG07JUMPER* jumper = m_Jumpers[seat];
    if (!jumper || m_MarkIndex[seat] >= MG07_MARKS) return;
    const int32_t frame = jumper->GetActionFrame();
    // Reaching counts in action frames 6 to 10, both included; outside them a jumper passes its
    // mark without taking it.
    if (frame < ACTION_FROM || frame > ACTION_TO) return;
    if (!Mg07MarkInReach(NextMarkHeight(seat), jumper->GetHeight())) return;
    jumper->AddMark();
    // The index moves on only when a mark is taken, so a seat cannot skip one: the next mark is
    // neither shown nor reachable before then.
    ++m_MarkIndex[seat];
}

void MGAME07::PlayFrame() {
    const int32_t segmentHeight = GetSegmentHeight();
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat] || !m_Jumpers[seat]) continue;
        // The jumper is told of the height one segment below its next mark.
        const int32_t mark = NextMarkHeight(seat);
        // MG07_NO_MARK is passed on unchanged, as subtracting a segment height would turn it into
        // an ordinary height.
        m_Jumpers[seat]->Step(mark == MG07_NO_MARK ? mark : mark - segmentHeight);
    }
    // Marks are collected after every jumper has moved and before the results are read, so a mark
    // taken in this frame is already in m_Bonus.
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat)
        if (m_TakesPart[seat]) CollectMark(seat);
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat] || !m_Jumpers[seat]) continue;
        // Four levels make one point and the remainder is dropped: a best level of 11 gives 2.
        m_Prize[seat] = m_Jumpers[seat]->GetBestLevel() >> 2;
        m_Bonus[seat] = m_Jumpers[seat]->GetMarkCount();
        if (m_Panels[seat]) m_Panels[seat]->SetScore(m_Prize[seat]);
    }
}

uint32_t MGAME07::OnPlay(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) {
        for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
            MG07JUMPER* jumper = m_TakesPart[seat] ? m_Jumpers[seat] : nullptr;
            if (!jumper) continue;
            jumper->Reset();
            jumper->Step(MG_PLAY_HEIGHT);
            jumper->Draw(m_LaneTop[seat]);
        }
        m_Clock->ShowDigits(1);
        m_DrawMode = MG_DRAW_PANEL_OVER;
        return 1;
    }
    if (MachinePhase(machine) != SM_PHASE_UPDATE) return 1;
    machine->request = 0;
    // Play comes before the tick, so the frame in which time runs out is still scored.
    PlayFrame();
    m_Clock->Tick();
    if (!m_Clock->IsTimeUp()) return 1;
    PayPoints();
    NextState(machine);
    return 1;
}

// Points and marks are scaled in place at separate rates, so this runs once, after the last
// PlayFrame; another PlayFrame would overwrite the money with plain counts.
void MGAME07::PayPoints() {
    const double inflation = (double)g_Inflation;
    for (uint32_t seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!m_TakesPart[seat] || !m_Jumpers[seat]) {
            m_Prize[seat] = 0;
            m_Bonus[seat] = 0;
            continue;
        }
        m_Prize[seat] = (int32_t)((double)m_Prize[seat] * ((double)MG07_PRIZE_RATE * inflation));
        m_Bonus[seat] = (int32_t)((double)m_Bonus[seat] * ((double)MG07_BONUS_RATE * inflation));
        m_Jumpers[seat]->SetSoundOff(1);
    }
}

uint32_t MGAME07::OnWindup(STATEMACHINE* machine) {
    if (MachinePhase(machine) == SM_PHASE_ENTER) m_DrawMode = MG_DRAW_NONE;
    return HandOn(machine);
}
