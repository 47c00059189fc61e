// The monthly statement of the board game: a popup panel whose first page lists, for each
// player whose statement is shown, the owned lots by building level with their income, the
// walking points turned into money and the accrued bank interest; at the month start a second
// page pays the money out, shows each player's assets and ranks the players with rising bars
// over the background of the richest player's character and seat. A tool opens it for its user
// alone: then only the owner's statement shows and its whole value goes to cash.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "engine/popup_panel.h"

class PLAYER;

enum : int {
    RANKING_PANEL_PICTURE = 119, // of g_BitmapsPack
    RANKING_PANEL_LAYER = 36,
    RANKING_COLUMN_WIDTH = 160,
    RANKING_NO_CHARACTER_BACKGROUND = 54, // the last character's, in every seat
    RANKING_HEADER_PICTURE = 304,         // of g_Sprite2Pack: + character id
    RANKING_HEADER_OUT_PICTURE = 311,     // + character id: out of the game or not shown
    RANKING_BAR_PICTURE = 461,            // + seat
    RANKING_FOOT_PICTURE = 465,           // + seat
    RANKING_CHARACTER_PICTURE = 469,      // + character id
    RANKING_STATEMENT_GLYPHS = 9,         // of g_FontsPack
    RANKING_DEBT_GLYPHS = 19,
    RANKING_BAR_REACH = 216, // pixels of the richest seat's bar
    RANKING_BAR_STEP = 4,
    RANKING_AUTO_CLOSE_FRAMES = 50,
    RANKING_RESULT_TRACK = 10,
};

enum : uint32_t {
    RANKING_PAGE_STATEMENT = 0,
    RANKING_PAGE_BARS = 1,
    RANKING_PAGE_DONE = 2,
};

// The result-page backgrounds of `bitmaps.dat` by character in each seat, for every character but
// the last, which has RANKING_NO_CHARACTER_BACKGROUND in every seat.
inline constexpr int kRankingBackgrounds[CHARACTER_COUNT - 1][SEAT_COUNT] = {
    {68, 69, 70, 71}, {76, 77, 78, 79}, {64, 65, 66, 67},
    {80, 81, 82, 83}, {84, 85, 86, 87}, {72, 73, 74, 75}};

// The result-page background for a character in a seat.
inline int RankingBackground(uint32_t character, uint32_t seat) {
    return character < (uint32_t)CHARACTER_COUNT - 1
               ? kRankingBackgrounds[character][SeatIndex(seat)]
               : (int)RANKING_NO_CHARACTER_BACKGROUND;
}

class RANKINGPANEL : public POPUPPANEL {
public:
    RANKINGPANEL();
    ~RANKINGPANEL() override;

    // With an owner: its statement alone, driven by the owner's controller. Without one: every
    // player's, driven by `lead` (the lead seat's controller) until the richest human's takes
    // over. Builds the statement page; 1.
    int Open(PLAYER* owner, CONTROLLER* lead) override;
    // One frame; non-zero once the panel has finished (the caller then closes and deletes it).
    int Run() override;
    // One frame of the current page's waiting state; 1 when the page may leave.
    int Process() override;

    uint32_t GetPage() const { return m_Page; }
    float GetBarValue(int seat) const { return m_BarValue[SeatIndex(seat)]; }
    float GetBarFraction(int seat) const { return m_BarFraction[SeatIndex(seat)]; }
    // The bar's drawn height, or -1 for a seat without a bar.
    int GetBarHeight(int seat) const;
    uint32_t IsAutoClose() const { return m_AutoClose; }
    // The seat whose background the result page has, or -1 when no seat had a positive sum.
    int GetRichestSeat() const { return m_Richest; }

private:
    void DrawStatement(PLAYER* p, int seat);
    void PickController();
    void BuildResultPage();
    void DrawResultColumn(PLAYER* p, int seat, float sum);
    int GrowBars();
    void DrawSprite(uint32_t id, int x, int y);
    void DrawNumber(const char* format, int32_t value, int x, int y, int set);
    // A six-digit amount: "999999" beyond +-999999, a negative one's size in the debt glyphs.
    void DrawAmount(float amount, int x, int y, int set);
    void FreeSeatPictures();

    uint32_t m_Page = RANKING_PAGE_STATEMENT;
    float m_BarValue[SEAT_COUNT] = {};
    PICTURE* m_Bar[SEAT_COUNT] = {};
    PICTURE* m_Character[SEAT_COUNT] = {};
    float m_BarFraction[SEAT_COUNT] = {};
    PICTURE* m_PageBackground = nullptr;
    uint32_t m_AutoClose = 0;
    uint32_t m_Countdown = RANKING_AUTO_CLOSE_FRAMES;
    int m_Richest = -1;
};

// The panel of the ranking overlay while it is open.
extern RANKINGPANEL* g_RankingPanel;
