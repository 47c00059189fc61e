// Mini-game 7, the high bounce: each seat's jumper bounces on a springboard at the foot of its
// lane; the springboard button pressed at the right moment of a landing sends it higher, the
// action button makes it grab in the air for the next of ten marks painted on the lane, and the
// lane scrolls with it once it is high. After 1350 frames the best level pays the prize and the
// marks the bonus.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "minigames/mg07_jumper.h"
#include "minigames/minigame.h"

enum : int32_t {
    MG07_GAME_INDEX = 7,
    MG07_CLOCK_LENGTH = 1350,
    MG07_SPRITE_POOL = 0x28000,
    MG07_ANIM_POOL = 0x2000,
    MG07_MARKS = 10,
    MG07_MARK_KINDS = 6, // a mark is Random(6)
    MG07_MARK_DROP = 37, // a mark lies this far below the top of its segment
    MG07_SEGMENTS = 4,
    MG07_LABELS = 14,
    MG07_LABELLED_BELOW = 29, // odd segments below it carry a label
    MG07_TOP_ROOM = 40,       // a high jumper's body stays this far from the top
    MG07_PRIZE_RATE = 10,
    MG07_BONUS_RATE = 20,
    MG07_CORNER_Y = 280, // the play field's corner redrawn from the background every frame
    MG07_CORNER_WIDTH = 180,
};

// Pictures of "MGame07.SPR".
enum : int {
    MG07_PIC_FIELD = 48,
    MG07_PIC_SEGMENTS = 49, // 49..52; the height of 49 is the segment height
    MG07_PIC_MARK = 53,
    MG07_PIC_LABELS = 94, // 94..107
};

// Where a lane is drawn for a jumper at a height: `segments` (1 or 2) from segment `first` at
// screen y `firstY` downwards, height 0 at screen y `laneTop`.
struct MG07LANEVIEW {
    int32_t segments;
    int32_t first;
    int32_t firstY;
    int32_t laneTop;
};
// The view for a jumper at `height` (negative: a lane without one) with segments `segmentHeight`
// high (above 0).
MG07LANEVIEW Mg07LaneView(int32_t height, int32_t segmentHeight);

class MGAME07 : public MINIGAME {
public:
    // 0 from a board square, 1 from the mini-game scenes.
    explicit MGAME07(int32_t fromScenes);
    ~MGAME07() override;
    int Run() override;
    void ResetClockLength() { m_ClockLength = MG07_CLOCK_LENGTH; }
    void SetClockLength(int32_t frames) { m_ClockLength = frames; }
    // The seat's jumper, null for a seat that does not take part.
    MG07JUMPER* GetJumper(uint32_t seat) const {
        return seat < SEAT_COUNT ? m_Jumpers[seat] : nullptr;
    }
    int32_t GetSegmentHeight() const;
    int16_t GetMark(int n) const { return n >= 0 && n < MG07_MARKS ? m_Marks[n] : -1; }
    int16_t GetMarkIndex(uint32_t seat) const { return seat < SEAT_COUNT ? m_MarkIndex[seat] : 0; }
    int16_t GetLaneTop(uint32_t seat) const { return seat < SEAT_COUNT ? m_LaneTop[seat] : 0; }
    // Test hook: the mark sequence.
    void SetMarks(const int16_t marks[MG07_MARKS]);
    // The height of the seat's next mark; MG07_NO_MARK once it has met all ten.
    int32_t NextMarkHeight(uint32_t seat) const;
    // Steps 2 to 4 of a frame of play: every jumper stepped, the marks collected, the scores.
    void PlayFrame();

protected:
    uint32_t OnSetup(STATEMACHINE* machine) override;
    uint32_t OnPlay(STATEMACHINE* machine) override;
    uint32_t OnWindup(STATEMACHINE* machine) override;

private:
    void LoadPictures();
    // The seat's lane into the play field, its laneTop set.
    void DrawLane(uint32_t seat, int32_t segmentHeight);
    void DrawSegment(int32_t segment, int32_t x, int32_t y, int16_t nextMark);
    void CollectMark(uint32_t seat);
    // The seats' prizes and bonuses once the clock has run out.
    void PayPoints();

    int32_t m_ClockLength = MG07_CLOCK_LENGTH;
    int16_t m_LaneTop[SEAT_COUNT] = {MG_PLAY_HEIGHT, MG_PLAY_HEIGHT, MG_PLAY_HEIGHT,
                                     MG_PLAY_HEIGHT};
    int16_t m_Marks[MG07_MARKS] = {};
    int16_t m_MarkIndex[SEAT_COUNT] = {};
    PICTURE* m_SegmentPictures[MG07_SEGMENTS] = {};
    PICTURE* m_LabelPictures[MG07_LABELS] = {};
    PICTURE* m_MarkPicture = nullptr;
    MG07JUMPER* m_Jumpers[SEAT_COUNT] = {};
    // The game's own packs, kept and deleted by the frame.
    RESPACK* m_GameDatPack = nullptr;
    RESPACK* m_GameSprPack = nullptr;
};
