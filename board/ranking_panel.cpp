// The monthly statement: the statement page with each shown player's lot income, points and
// interest, the payout, and the result page whose bars rise to each seat's share of the richest
// seat's assets.
#include "board/ranking_panel.h"

#include <cmath>
#include <cstdio>

#include "board/board_map.h"
#include "engine/cd_music.h"
#include "engine/controller.h"
#include "engine/game_counts.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/status_panel.h"
#include "engine/text/text_picture.h"
#include "engine/whole_number.h"
#include "players/game_settings.h"
#include "players/player.h"

// Works out what each seat earned, draws it as a statement and pays it out. Open gathers lot
// income, points and interest in m_BarValue, which everything later reads: the choice of
// controller, the ranking, the payout and the bars. Run drives the pages: with an owner it pays
// and ends after the statement, otherwise it builds the result page, where Process grows the bars
// and then waits to close. The drawing helpers do nothing without a panel picture, so the sums and
// payments go through even if it could not be loaded.
RANKINGPANEL* g_RankingPanel = nullptr;

namespace {
enum : int {
    PORTRAIT_X = 7,
    PORTRAIT_Y = 294,
    HEADER_X = 54,
    HEADER_Y = 19,
    INCOME_X = 65,
    INCOME_Y = 126,
    LEVEL_STEP = 47,
    COUNT_X = 31,
    COUNT_Y = 140,
    COUNT_WIDTH = 32,
    COUNT_HEIGHT = 20,
    POINTS_Y = 349,
    INTEREST_Y = 386,
    TOTAL_X = 49,
    TOTAL_Y = 433,
    FOOT_Y = 343,
    BAR_X = 18,
    CHARACTER_X = 29,
    CHARACTER_Y = 241,
    CHARACTER_PANEL_Y = 240,
    FIGURE_X = 48,
    FIGURE_Y = 351,
    FIGURE_STEP = 20,
    NEW_TOTAL_Y = 446,
};
const uint16_t kCountColour = 0xFF32;
const uint32_t kCountShadow = 0x80000005u;
const float kMoneyShown = 999999.0f;
const float kPointsRate = 10.0f;
// Income factors of building levels 0..4: 5.0, then 1.5 times the one before.
const float kIncomeFactor[LOT_LEVEL_COUNT] = {5.0f, 7.5f, 11.25f, 16.875f, 25.3125f};
// The result page's glyph sets of seats 0..3.
const int kSeatGlyphs[SEAT_COUNT] = {7, 6, 5, 8};

bool InGame(const PLAYER* p) {
    return p && p->IsInGame();
}

float Interest(const PLAYER* p) {
    MONEYREC m;
    p->GetMoney(&m);
    return m.interest;
}
} // namespace

RANKINGPANEL::RANKINGPANEL() = default;

RANKINGPANEL::~RANKINGPANEL() {
    FreeSeatPictures();
}

// Clearing the pointers lets Open and the destructor both call this without freeing a picture
// twice.
void RANKINGPANEL::FreeSeatPictures() {
    for (int k = 0; k < SEAT_COUNT; ++k) {
        FreePicture(m_Bar[k]);
        FreePicture(m_Character[k]);
        m_Bar[k] = m_Character[k] = nullptr;
    }
    FreePicture(m_PageBackground);
    m_PageBackground = nullptr;
}

// The height is that of the clip, which starts at 0 on the result page and grows with GrowBars,
// not the full height of the picture. Before the result page is built there are no bars, so the
// answer is -1.
int RANKINGPANEL::GetBarHeight(int seat) const {
    const PICTURE* bar = m_Bar[SeatIndex(seat)];
    return bar ? bar->clip.height : -1;
}

// The order matters: the values are zeroed, DrawStatement adds lots and points, the interest is
// added after that, and only then can PickController compare the players.
int RANKINGPANEL::Open(PLAYER* owner, CONTROLLER* lead) {
    if (owner)
        POPUPPANEL::Open(owner, owner->GetController());
    else
        POPUPPANEL::Open(nullptr, lead);
    TakeDown();
    FreeSeatPictures();
    m_Picture = LoadPcxPicture(g_BitmapsPack, RANKING_PANEL_PICTURE);
    if (m_Picture) {
        if (g_Screen) g_Screen->SetLayer(RANKING_PANEL_LAYER, m_Picture, 0);
        m_Picture->x = (int16_t)((SCREEN_WIDTH - m_Picture->width) / 2);
        m_Picture->y = SCREEN_HEIGHT;
        m_Picture->kind = PIC_COLORKEY;
        PrepareRise();
    } else {
        // The money is still paid: the statement leaves at its first frame.
        fprintf(stderr, "The statement panel picture %d cannot be loaded\n",
                (int)RANKING_PANEL_PICTURE);
    }
    uint32_t humans = 0;
    for (int k = 0; k < SEAT_COUNT; ++k) {
        m_BarValue[k] = 0.0f;
        m_BarFraction[k] = 0.0f;
        PLAYER* p = g_Players[k];
        if (!p) continue;
        const uint32_t c = p->GetCharacterId();
        DrawSprite(SeatPortraitPicture((uint32_t)k, c), RANKING_COLUMN_WIDTH * k + PORTRAIT_X,
                   PORTRAIT_Y);
        bool shown = false;
        if (p->IsInGame()) {
            if (p->GetControlType() != CONTROL_COMPUTER) ++humans;
            // A tool's statement shows its owner alone. The monthly one leaves out players with
            // PF_TOOL_USED set; their lots and points are not counted here, and their points stay
            // in the money record.
            shown = owner ? p == owner : !(p->GetFlags() & PF_TOOL_USED);
        }
        if (shown)
            DrawStatement(p, k);
        else
            DrawSprite(RANKING_HEADER_OUT_PICTURE + c, RANKING_COLUMN_WIDTH * k + HEADER_X,
                       HEADER_Y);
    }
    // With an owner only its control type counts; otherwise the panel closes by itself when no
    // human is still in the game.
    m_AutoClose = owner ? owner->GetControlType() == CONTROL_COMPUTER : humans == 0;
    // Nobody could answer a statement without a controller, so it closes as a computer's does.
    if (!m_Controller) m_AutoClose = 1;
    m_Countdown = RANKING_AUTO_CLOSE_FRAMES;
    if (m_Picture) UpdatePictureBackup(m_Picture);
    // Interest is added for each player in the game, shown or not. A player without a statement
    // therefore has exactly the interest as its value, and the later payout of value less interest
    // gives it no cash.
    for (int k = 0; k < SEAT_COUNT; ++k)
        if (InGame(g_Players[k])) m_BarValue[k] += Interest(g_Players[k]);
    // Needs the complete m_BarValue, interest included. If no human has a positive sum, the
    // controller given to Open stays.
    if (!owner) PickController();
    m_Page = RANKING_PAGE_STATEMENT;
    m_Richest = -1;
    return 1;
}

// Draws one column and adds the lot income and points to the seat's m_BarValue. It must run once
// per Open at most, since it adds to the value Open has zeroed and uses up the player's points.
void RANKINGPANEL::DrawStatement(PLAYER* p, int seat) {
    const int x0 = RANKING_COLUMN_WIDTH * seat;
    DrawSprite(RANKING_HEADER_PICTURE + p->GetCharacterId(), x0 + HEADER_X, HEADER_Y);
    uint32_t count[LOT_LEVEL_COUNT] = {};
    float value[LOT_LEVEL_COUNT] = {};
    for (const OWNEDLOT* lot = (const OWNEDLOT*)p->GetLots()->head; lot;
         lot = (const OWNEDLOT*)lot->next) {
        if (lot->kind > 1) continue; // tools' structures earn nothing
        // A level beyond the table counts as the top level, which keeps the index inside the
        // arrays.
        const uint32_t level = lot->level < LOT_LEVEL_COUNT ? lot->level : LOT_TOP_LEVEL;
        ++count[level];
        const int32_t price = g_Map ? g_Map->GetLandPrice(lot->x, lot->y) : 0;
        // A level 2 lot with a land price of 100 at an inflation of 1.0 earns 100 * 1.0 * 11.25 =
        // 1125.
        value[level] += (float)price * g_Inflation * kIncomeFactor[level];
    }
    float& bar = m_BarValue[seat];
    for (int level = 0; level < LOT_LEVEL_COUNT; ++level) {
        DrawNumber("%05d", TruncateToInt(value[level]), x0 + INCOME_X,
                   INCOME_Y + LEVEL_STEP * level, RANKING_STATEMENT_GLYPHS);
        // The unrounded value is added, so fractions cut off in the drawn numbers still count in
        // the total and the payout.
        bar += value[level];
        char text[16];
        snprintf(text, sizeof text, "%02u", (unsigned)count[level]);
        const BLITRECT box = {0,
                              0,
                              (int16_t)(x0 + COUNT_X),
                              (int16_t)(COUNT_Y + LEVEL_STEP * level),
                              COUNT_WIDTH,
                              COUNT_HEIGHT};
        if (m_Picture) DrawTextBox(m_Picture, text, &box, kCountColour, kCountShadow);
    }
    MONEYREC money;
    p->GetMoney(&money);
    // Twelve points become 120 in money.
    const float points = money.points * kPointsRate;
    DrawNumber("%05d", TruncateToInt(points), x0 + INCOME_X, POINTS_Y, RANKING_STATEMENT_GLYPHS);
    bar += points;
    // The points are cleared as soon as the statement is drawn, so a later statement cannot count
    // them again. From here on their worth is held in m_BarValue alone.
    money.points = 0.0f;
    p->SetMoney(&money, MONEY_INTEREST);
    DrawNumber("%05d", TruncateToInt(money.interest), x0 + INCOME_X, INTEREST_Y,
               RANKING_STATEMENT_GLYPHS);
    // The interest is added for display only. Open adds it to m_BarValue afterwards, so adding it
    // to bar here would count it twice.
    const float total = money.interest + bar;
    DrawNumber("%06d", total > kMoneyShown ? 999999 : TruncateToInt(total), x0 + TOTAL_X, TOTAL_Y,
               RANKING_STATEMENT_GLYPHS);
}

// The richest human by assets and statement takes the controls, so that the leader closes it.
void RANKINGPANEL::PickController() {
    // Starting at zero with a strict comparison means that a human without a positive sum is never
    // chosen and that the lower seat wins a tie.
    float best = 0.0f;
    for (int k = 0; k < SEAT_COUNT; ++k) {
        PLAYER* p = g_Players[k];
        if (!InGame(p) || p->GetControlType() == CONTROL_COMPUTER) continue;
        const float sum = p->TotalAssets() + m_BarValue[k];
        if (sum > best) {
            best = sum;
            m_Controller = p->GetController();
        }
    }
}

int RANKINGPANEL::Run() {
    if (m_Controller) m_Controller->Poll();
    // Once the statement page is past, the base class alone decides when the panel has finished.
    if (m_Page != RANKING_PAGE_STATEMENT) return POPUPPANEL::Run();
    if (!POPUPPANEL::Run()) return 0;
    if (m_Owner) {
        // Intended: the whole statement, interest included, goes to cash and the interest
        // stays accrued as well.
        m_Owner->AddCash(m_BarValue[SeatIndex(m_Owner->GetIndex())], MONEY_INTEREST);
        m_Owner->UpdateCash();
        m_Owner->UpdatePointsDisplay();
        return 1;
    }
    // The first page has left but the panel goes on: returning 0 keeps the caller running it for
    // the result page.
    BuildResultPage();
    return 0;
}

void RANKINGPANEL::BuildResultPage() {
    float sum[SEAT_COUNT] = {};
    float best = 0.0f;
    m_Richest = -1;
    for (int k = 0; k < SEAT_COUNT; ++k) {
        if (!InGame(g_Players[k])) continue;
        // All sums are taken before any column is drawn, because DrawResultColumn pays the money
        // out and would change TotalAssets while m_BarValue still holds the same income.
        sum[k] = g_Players[k]->TotalAssets() + m_BarValue[k];
        if (sum[k] > best) {
            best = sum[k];
            m_Richest = k;
        }
    }
    // Without a positive sum no seat is highlighted: the background names no seat and the bars
    // stay empty.
    const int background = m_Richest < 0 ? RANKING_NO_CHARACTER_BACKGROUND
                                         : RankingBackground(g_Players[m_Richest]->GetCharacterId(),
                                                             (uint32_t)m_Richest);
    if (m_Picture) MemFree(LoadPcxPack(g_BitmapsPack, background, m_Picture, 0, 0, 0));
    for (int k = 0; k < SEAT_COUNT; ++k) {
        DrawSprite(RANKING_FOOT_PICTURE + (uint32_t)k, RANKING_COLUMN_WIDTH * k, FOOT_Y);
        m_BarFraction[k] = 0.0f;
        PLAYER* p = g_Players[k];
        if (!InGame(p)) continue;
        // Sums of 3000 and 12000 give fractions of 0.25 and 1. A negative sum gives a negative
        // fraction, and its bar never starts to grow.
        DrawResultColumn(p, k, best > 0.0f ? sum[k] / best : 0.0f);
    }
    if (m_Picture) {
        UpdatePictureBackup(m_Picture);
        FreePicture(m_PageBackground);
        m_PageBackground = LoadPcxPicture(g_BitmapsPack, background);
        // The page is kept with its feet and figures but without the characters, which are drawn
        // afterwards. GrowBars restores this copy before each step.
        if (m_PageBackground) CopyPicture(m_PageBackground, m_Picture);
        for (PICTURE* c : m_Character)
            BlitPictureAt(c, m_Picture, c ? c->x : 0, CHARACTER_PANEL_Y);
        m_Picture->y = SCREEN_HEIGHT;
        PrepareRise();
    }
    m_Page = RANKING_PAGE_BARS;
    SetInput(m_Controller); // the motion starts over for the second page
    PlayCDMusic(RANKING_RESULT_TRACK, 2);
}

// Draws the seat's figures as they stand before the payout, pays, and then draws the new total.
// Moving the payment above the first amounts would show cash and deposit already raised.
void RANKINGPANEL::DrawResultColumn(PLAYER* p, int seat, float fraction) {
    const int x0 = RANKING_COLUMN_WIDTH * seat;
    const int set = kSeatGlyphs[seat];
    FreePicture(m_Character[seat]);
    FreePicture(m_Bar[seat]);
    m_Character[seat] =
        LoadPackPicture(g_Sprite2Pack, RANKING_CHARACTER_PICTURE + p->GetCharacterId());
    if (PICTURE* c = m_Character[seat]) {
        c->x = (int16_t)(x0 + CHARACTER_X);
        c->y = CHARACTER_Y;
    }
    m_Bar[seat] = LoadPackPicture(g_Sprite2Pack, RANKING_BAR_PICTURE + (uint32_t)seat);
    if (PICTURE* b = m_Bar[seat]) {
        b->x = (int16_t)(x0 + BAR_X);
        b->y = FOOT_Y;
        // The bar starts at the foot with no visible rows; GrowBars reveals it from there.
        b->clip.height = 0;
    }
    MONEYREC money;
    p->GetMoney(&money);
    const float bar = m_BarValue[seat];
    int y = FIGURE_Y;
    DrawAmount(bar, x0 + FIGURE_X, y, set);
    // Taking cash and deposit out of the total assets leaves the worth of everything else, as
    // those two have lines of their own.
    DrawAmount(p->TotalAssets() - money.cash - money.deposit, x0 + FIGURE_X, y += FIGURE_STEP, set);
    DrawAmount(money.cash, x0 + FIGURE_X, y += FIGURE_STEP, set);
    DrawAmount(money.deposit, x0 + FIGURE_X, y += FIGURE_STEP, set);
    // The payout: the statement's income to cash, the interest into the deposit.
    p->AddCash(bar - money.interest, MONEY_INTEREST);
    // The record is read again because the earlier copy dates from before AddCash, and writing
    // that one back could undo the payment.
    p->GetMoney(&money);
    money.deposit += money.interest;
    money.interest = 0.0f;
    p->SetMoney(&money, MONEY_INTEREST);
    DrawAmount(p->TotalAssets(), x0 + FIGURE_X, NEW_TOTAL_Y, set);
    m_BarFraction[seat] = fraction;
}

// While the bars grow the answer is 0, so held buttons cannot close the page early. The first step
// in which no bar grows changes the page to RANKING_PAGE_DONE, and the waiting below begins on the
// next call.
int RANKINGPANEL::Process() {
    if (m_Page == RANKING_PAGE_BARS) {
        if (!GrowBars()) {
            if (m_Picture) UpdatePictureBackup(m_Picture);
            m_Page = RANKING_PAGE_DONE;
        }
        return 0;
    }
    PalFadeIn();
    if (!m_AutoClose) return HeldButtons() ? 1 : 0;
    // Intended: the countdown is not reloaded for the result page, which leaves as soon as its
    // bars have grown.
    if (m_Countdown == 0) return 1;
    // From 50, the countdown gives fifty calls that answer 0; the next one answers 1.
    --m_Countdown;
    return 0;
}

// One step of the bars; non-zero when any bar grew.
int RANKINGPANEL::GrowBars() {
    // Restoring the page first removes the bars and characters of the previous step, which would
    // otherwise leave trails as they move up.
    if (m_Picture && m_PageBackground) CopyPicture(m_Picture, m_PageBackground);
    int grew = 0;
    for (int k = 0; k < SEAT_COUNT; ++k) {
        PICTURE* bar = m_Bar[k];
        if (!bar) continue;
        PICTURE* c = m_Character[k];
        // A fraction of 0.25 aims at 54 pixels. In steps of 4 the bar passes 52 and stops at 56,
        // so it can end up to 3 pixels above its aim.
        if (bar->clip.height < TruncateToInt(m_BarFraction[k] * (double)RANKING_BAR_REACH)) {
            // The top moves up by as much as the height grows, so the bar's lower edge stays at
            // FOOT_Y, and the character rises with it.
            bar->y = (int16_t)(bar->y - RANKING_BAR_STEP);
            bar->clip.height = (int16_t)(bar->clip.height + RANKING_BAR_STEP);
            if (c) c->y = (int16_t)(c->y - RANKING_BAR_STEP);
            grew = 1;
        }
        if (!m_Picture) continue;
        // The bar shows its top rows down to the foot, as tall as its clip.
        const BLITRECT r = {0, 0, bar->x, bar->y, bar->width, bar->clip.height};
        if (r.h > 0) BlitPicture(bar, m_Picture, &r);
        if (c) BlitPictureAt(c, m_Picture, c->x, c->y);
    }
    return grew;
}

void RANKINGPANEL::DrawSprite(uint32_t id, int x, int y) {
    if (!m_Picture) return;
    PICTURE* p = LoadPackPicture(g_Sprite2Pack, id);
    BlitPictureAt(p, m_Picture, x, y);
    FreePicture(p);
}

// The format must take a single int, and its result must fit the 16 bytes of text or it is cut
// short.
void RANKINGPANEL::DrawNumber(const char* format, int32_t value, int x, int y, int set) {
    if (!m_Picture) return;
    char text[16];
    snprintf(text, sizeof text, format, value);
    BLITRECT r = {0, 0, (int16_t)x, (int16_t)y, SCREEN_WIDTH, SCREEN_HEIGHT};
    DrawGlyphString(text, m_Picture, &r, g_FontsPack, set);
}

void RANKINGPANEL::DrawAmount(float amount, int x, int y, int set) {
    // The sign is taken before truncation, so -0.5 appears as 000000 in the debt glyphs.
    const bool negative = amount < 0.0f;
    const float size = std::fabs(amount);
    DrawNumber("%06d", size > kMoneyShown ? 999999 : TruncateToInt(size), x, y,
               negative ? (int)RANKING_DEBT_GLYPHS : set);
}
