// The tool shop: its stock and bag lists and their pages, the two grids steered by the
// controller, the drawing of a page with the selected tool's card, text and price, and the
// purchases and sales.
#include "rules/tool_shop_panel.h"

#include <algorithm>
#include <cstdio>

#include "board/map_records.h"
#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/button_items.h"
#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/text/text_picture.h"
#include "engine/whole_number.h"
#include "players/game_settings.h"
#include "players/play_limits.h"
#include "players/player.h"
#include "players/player_bits.h"
#include "rules/panel_sprites.h"
#include "rules/tool_obj.h"

namespace {
// Runs the tool shop as two paged grids, the stock to buy from and the bag to sell from, on one
// panel picture. Open loads the picture, fills both lists and then builds the buttons, whose
// callbacks move the cursors and redraw the grids. Process polls those buttons each time it is
// called, and a choice on a grid goes to Buy or Sell for the entry last selected there. Each grid
// keeps its own page, cursor and selection, while m_LastGrid tells which of them supplies the card
// drawn over the animation. Close and the destructor both release everything through FreeParts.
enum : int32_t {
    SHOP_PANEL_PICTURE = 134, // of g_BitmapsPack
    SHOP_PANEL_LAYER = 9,
    PANEL_X = -7,
    PANEL_Y_OFFSET = -62, // lands this far above the centred place
    ANIMATION_FIRST = 43, // of g_ToolsPack
    SHOP_CARD_X = 28,
    SHOP_CARD_Y = 162,
    SHOP_TEXT_X = 41,
    SHOP_TEXT_Y = 310,
    STOCK_X = 188,
    STOCK_Y = 192,
    STOCK_COLUMN_STEP = 48,
    BAG_X = 188,
    BAG_Y = 348,
    BAG_COLUMN_STEP = 96,
    SHOP_ROW_STEP = 57,
    COUNT_DX = 52,
    COUNT_DY = 4,
    SHOP_COUNT_WIDTH = 64,
    SHOP_COUNT_HEIGHT = 40,
    SHOP_COUNT_MAX = 99,
    COUNT_GLYPH_SET = 9,
    PRICE_X = 387,
    STOCK_PRICE_Y = 166,
    BAG_PRICE_Y = 322,
    PRICE_BOX = 100,
    BUYING_GLYPH_SET = 12,
    SELLING_GLYPH_SET = 13,
    STOCK_CURSOR_X = 204,
    STOCK_CURSOR_Y = 236,
    BAG_CURSOR_X = 227,
    BAG_CURSOR_Y = 392,
    BACK_MARK_X = 175,
    FORWARD_MARK_X = 477,
    STOCK_MARK_Y = 242,
    LEAVE_X = 305,
    LEAVE_Y = 468,
    BAG_MARK_Y = 398,
    SHOP_CURSOR_PICTURE = 560, // of g_Sprite2Pack
    BACK_FOCUSED_PICTURE = 561,
    FORWARD_FOCUSED_PICTURE = 562,
    NO_BACK_PICTURE = 564,
    NO_FORWARD_PICTURE = 565,
    LEAVE_FOCUSED_PICTURE = 566,
};

// BuildStock takes these ids off the shelf for a player whose permissions include
// PERM_MARK_NO_GUARD_TOOLS.
const uint32_t kRestrictedTools[3] = {10, 19, 27};

// The marks lead onto their grid and on to the next row; the grids let the button panel move
// the focus only when a vertical press leaves them.
const NAVRECORD kShopNavigation[SHOP_ITEMS] = {
    {-1, 1, -1, 4}, {0, 6, -1, 5}, {-1, 3, 4, -1},  {2, 6, 5, -1},
    {-1, 5, 0, 2},  {4, 6, 1, 3},  {5, -1, -1, -1},
};

// The buffer has room for any 32-bit number: at most 11 characters with the sign, and the
// terminator.
void DrawNumber(int32_t value, PICTURE* target, int32_t x, int32_t y, int32_t w, int32_t h,
                int32_t set) {
    char text[16];
    snprintf(text, sizeof text, "%d", (int)value);
    BLITRECT box = {0, 0, (int16_t)x, (int16_t)y, (int16_t)w, (int16_t)h};
    DrawGlyphString(text, target, &box, g_FontsPack, set);
}

// The last page of a list of n entries, `per` a page.
uint32_t LastPage(uint32_t n, uint32_t per) {
    // Pages count from 0, so an exact multiple must step back one. With 6 a page, 12 entries give
    // 2 - 1 = 1 and 13 give 2; an empty list gives 0.
    uint32_t last = n / per;
    if (n && n % per == 0) --last;
    return last;
}

// A page on, when the forward flag allows it and a later page exists; whether it turned.
bool PageForward(uint32_t& page, uint32_t last, uint32_t& back, uint32_t& forward) {
    // The page and its two flags change together, because the flags decide both whether a turn is
    // allowed and which marks are drawn. Going from page 0 to a last page of 1 clears forward and
    // sets back.
    if (!forward || page >= last) return false;
    ++page;
    if (page == last) forward = 0;
    back = page != 0;
    return true;
}

// Mirrors PageForward: reaching page 0 clears back, and forward comes on again because a later
// page now exists.
bool PageBack(uint32_t& page, uint32_t last, uint32_t& back, uint32_t& forward) {
    if (!back || page == 0) return false;
    --page;
    if (page == 0) back = 0;
    forward = page < last;
    return true;
}

// One grid's response to newly pressed directions: a vertical press first (up before down), a
// horizontal one after it (left before right), each with a tick. 1 when a vertical press leaves
// the grid, for the button panel to move the focus.
int MoveInGrid(uint32_t directions, uint32_t cells, uint32_t columns, uint32_t& cursor,
               uint32_t& page, uint32_t last, uint32_t& back, uint32_t& forward) {
    if (directions & (PAD_UP | PAD_DOWN)) {
        PlaySoundEffect(SHOP_MOVE_SOUND);
        if (directions & PAD_UP) {
            // The top row holds the cursors below the column count. Leaving returns at once, so
            // the cursor keeps its place for when the focus comes back, and a horizontal press
            // made at the same time is dropped.
            if (cursor < columns) return 1;
            cursor -= columns;
        } else {
            // With 12 cells in 6 columns the bottom row starts at 6, so cursor 7 leaves the grid
            // while cursor 5 moves down to 11.
            if (cursor >= cells - columns) return 1;
            cursor += columns;
        }
    }
    if (directions & (PAD_LEFT | PAD_RIGHT)) {
        PlaySoundEffect(SHOP_MOVE_SOUND);
        const uint32_t column = cursor % columns;
        if (directions & PAD_LEFT) {
            // A press at the left edge turns the page and lands in the last column of the same
            // row: with 6 columns, cursor 6 becomes 11. When there is no earlier page the cursor
            // stays where it is.
            if (column != 0)
                --cursor;
            else if (PageBack(page, last, back, forward))
                cursor += columns - 1; // the same row's last column
        } else {
            // The right edge works the same way in reverse, so cursor 11 becomes 6 on the next
            // page. The new cell may be empty, which the drawing and the purchase both allow for.
            if (column != columns - 1)
                ++cursor;
            else if (PageForward(page, last, back, forward))
                cursor -= columns - 1;
        }
    }
    return 0;
}
} // namespace

TOOLSHOPPANEL::TOOLSHOPPANEL(const SHOPRECORD* shop) : m_Shop(shop) {}

TOOLSHOPPANEL::~TOOLSHOPPANEL() {
    FreeParts();
}

// The discount is a percentage of the price still to be paid: a base of 200 with inflation 1.5 and
// a discount of 80 gives 200 * 1.5 * 80 / 100 = 240. A missing shop or an id out of range costs 0.
float ShopBuyingPrice(const SHOPRECORD* shop, int32_t id) {
    if (!shop || id < 0 || id >= CARRIED_TOOL_KINDS) return 0.0f;
    float price = (float)shop->buy[id];
    price = price * g_Inflation;
    price = price * g_ToolShopDiscount;
    return price / 100.0f;
}

// Does not look at the buyer's cash, so the caller must have compared it with the price. A result
// of 0 means that neither the money nor the stock was touched.
int HandOverShopTool(PLAYER* buyer, int32_t id, float price) {
    if (!buyer || id < 0 || id >= CARRIED_TOOL_KINDS) return 0;
    // A stock at its limit takes no more: the money would be paid for nothing.
    uint32_t* count = &buyer->GetToolCounts()[id];
    if (*count >= TOOL_STOCK_LIMIT) return 0;
    buyer->AddCash(-price, MONEY_SHOP);
    AddToStock(count);
    return 1;
}

float TOOLSHOPPANEL::BuyingPrice(int32_t id) const {
    return ShopBuyingPrice(m_Shop, id);
}

// Follows inflation but not the discount: a base of 100 at inflation 1.5 brings in 150.
float TOOLSHOPPANEL::SellingPrice(int32_t id) const {
    if (!m_Shop || id < 0 || id >= CARRIED_TOOL_KINDS) return 0.0f;
    return (float)m_Shop->sell[id] * g_Inflation;
}

// Returns 1 even when the picture is missing. No buttons exist in that case, and their absence is
// what makes Process ask to leave.
int TOOLSHOPPANEL::Open(PLAYER* owner, CONTROLLER* controller) {
    FreeParts(); // a second Open builds the panel anew
    POPUPPANEL::Open(owner, controller);
    m_Bought = 0;
    PICTURE* picture = LoadPcxPicture(g_BitmapsPack, SHOP_PANEL_PICTURE);
    if (!picture) {
        // The panel then leaves at its first run, with nothing bought.
        fprintf(stderr, "The tool shop's picture %d is missing\n", (int)SHOP_PANEL_PICTURE);
        return 1;
    }
    picture->kind = PIC_COLORKEY;
    picture->x = PANEL_X;
    // The picture starts just below the visible screen, from where the panel rises.
    picture->y = SCREEN_HEIGHT;
    SetPicture(picture);
    if (g_Screen) g_Screen->SetLayer(SHOP_PANEL_LAYER, picture, 0);
    SetYOffset(PANEL_Y_OFFSET);
    // Both lists must be filled before BuildButtons, which draws the grids from them.
    BuildBag(owner);
    BuildStock(owner);
    PrepareRise();
    for (int32_t i = 0; i < SHOP_ANIMATIONS; ++i) {
        m_Animations[i] =
            new ANIMSEQ(g_ToolsPack, g_Sprite1Pack, ANIMATION_FIRST + i, picture, ANIM_FLAG_KEEP);
        m_Animations[i]->SetPosition(SHOP_CARD_X, SHOP_CARD_Y);
    }
    m_Animation = (uint32_t)Random(SHOP_ANIMATIONS);
    BuildButtons();
    DrawAnimation();
    m_LastGrid = 0;
    UpdatePictureBackup(picture);
    return 1;
}

void TOOLSHOPPANEL::BuildBag(PLAYER* player) {
    const uint32_t n =
        FillToolList(m_Bag, player ? player->GetToolCounts() : nullptr, true, "shop's bag");
    // Paging forward is possible only when the list overflows its first page, and every opening
    // starts on page 0.
    m_BagForward = n > SHOP_BAG_CELLS;
    m_BagLastPage = LastPage(n, SHOP_BAG_CELLS);
    m_BagPage = 0;
    m_BagBack = 0;
}

// The buying prices stand in for counts, so a tool is listed when its price is not zero, and
// setting an entry to 0 takes it off the shelf. Without a shop record the array stays zero.
void TOOLSHOPPANEL::BuildStock(PLAYER* player) {
    uint32_t sold[CARRIED_TOOL_KINDS] = {};
    for (int32_t id = 0; m_Shop && id < CARRIED_TOOL_KINDS; ++id)
        sold[id] = m_Shop->buy[id];
    if (player && (player->GetPermissions() & PERM_MARK_NO_GUARD_TOOLS))
        for (uint32_t id : kRestrictedTools)
            sold[id] = 0;
    const uint32_t n = FillToolList(m_Stock, sold, false, "shop's stock");
    m_StockForward = n > SHOP_STOCK_CELLS;
    m_StockLastPage = LastPage(n, SHOP_STOCK_CELLS);
    m_StockPage = 0;
    m_StockBack = 0;
}

void TOOLSHOPPANEL::BuildButtons() {
    // The order here is the item numbering: the SHOP_ item constants and the rows of
    // kShopNavigation index the same positions, so the three must change together. The stock's
    // pointer area is 348 - 192 - 1 = 155 high and so ends on row 347, one above the bag's first
    // row.
    const BUTTONITEM items[SHOP_ITEMS] = {
        FocusedButtonItem(BACK_MARK_X, STOCK_MARK_Y, 64, 32, BACK_FOCUSED_PICTURE),
        FocusedButtonItem(BACK_MARK_X, BAG_MARK_Y, 64, 32, BACK_FOCUSED_PICTURE),
        FocusedButtonItem(FORWARD_MARK_X, STOCK_MARK_Y, 64, 32, FORWARD_FOCUSED_PICTURE),
        FocusedButtonItem(FORWARD_MARK_X, BAG_MARK_Y, 64, 32, FORWARD_FOCUSED_PICTURE),
        // The grids' pointer areas, 162 wide, would overlap each other and the leave button at
        // their full 256 rows: each ends where the next item down begins (the edge row is
        // inside), so that a pointer goes to what lies under it.
        FocusedButtonItem(STOCK_X, STOCK_Y, 162, BAG_Y - STOCK_Y - 1, -1),
        FocusedButtonItem(BAG_X, BAG_Y, 162, LEAVE_Y - BAG_Y - 1, -1),
        FocusedButtonItem(LEAVE_X, LEAVE_Y, 64, 32, LEAVE_FOCUSED_PICTURE),
    };
    m_Buttons =
        new BUTTONPANEL(SHOP_ITEMS, items, SHOP_STOCK_ITEM, m_Controller, g_Sprite2Pack, m_Picture);
    m_Buttons->SetNavigationTable(SHOP_ITEMS, kShopNavigation);
    // Buying, selling, leaving and a lack of cash each play a sound of their own, so the button
    // panel is given no click sound number.
    m_Buttons->SetClickSound(-1);
    // The callbacks carry a raw pointer to this panel, so the buttons must not outlive it;
    // FreeParts deletes them.
    m_Buttons->SetItemCallback(SHOP_STOCK_ITEM, StockCallback, this);
    m_Buttons->SetItemCallback(SHOP_BAG_ITEM, BagCallback, this);
    // Cursors and selections are reset before the first Draw, as drawing a grid reads them and a
    // reopened panel would otherwise start from old positions.
    m_StockCursor = m_BagCursor = 0;
    m_StockSelection = m_BagSelection = 0;
    m_Buttons->Draw();
}

int TOOLSHOPPANEL::Close() {
    POPUPPANEL::Close();
    FreeParts();
    return 1;
}

// Serves Open, Close and the destructor, so it may run several times in a row. Pointers are
// cleared after deletion to make a repeated call harmless.
void TOOLSHOPPANEL::FreeParts() {
    delete m_Buttons;
    m_Buttons = nullptr;
    for (int32_t i = 0; i < SHOP_LIST_SIZE; ++i) {
        FreeToolItem(&m_Bag[i]);
        FreeToolItem(&m_Stock[i]);
    }
    // Taken by reference, so that the null is stored in the array and not in a copy.
    for (ANIMSEQ*& a : m_Animations) {
        delete a;
        a = nullptr;
    }
}

// The buttons were built before the panel was on show, so their pointer areas are worked out again
// for its final place.
void TOOLSHOPPANEL::OnShown() {
    if (m_Buttons) m_Buttons->UpdateHitRects();
}

// The bound is needed because a last page that is only partly filled can produce an index beyond
// the end of the list.
bool TOOLSHOPPANEL::StockPresent(uint32_t index) const {
    return index < SHOP_LIST_SIZE && m_Stock[index].present;
}

bool TOOLSHOPPANEL::BagPresent(uint32_t index) const {
    return index < SHOP_LIST_SIZE && m_Bag[index].present;
}

void TOOLSHOPPANEL::DrawAnimation() {
    ANIMSEQ* a = m_Animations[m_Animation % SHOP_ANIMATIONS];
    if (a) {
        a->Advance();
        a->BuildFrame(0);
    }
    // The card shares the animation's position, so it has to be drawn again after every new frame
    // or the frame would cover it. An empty selection leaves the animation visible.
    if (!m_LastGrid && StockPresent(m_StockSelection))
        BlitPictureAt(m_Stock[m_StockSelection].card, m_Picture, SHOP_CARD_X, SHOP_CARD_Y);
    else if (m_LastGrid && BagPresent(m_BagSelection))
        BlitPictureAt(m_Bag[m_BagSelection].card, m_Picture, SHOP_CARD_X, SHOP_CARD_Y);
}

int TOOLSHOPPANEL::Process() {
    if (!m_Buttons) return 1;
    if (g_FullRedraw) m_Buttons->Draw();
    BUTTONPOLL poll{};
    // Polling comes before the animation is drawn, since the callbacks it runs may move the
    // selection whose card goes on top.
    const int32_t focus = m_Buttons->Poll(&poll);
    DrawAnimation();
    int leave = 0;
    if (poll.clickCode == BUTTON_CLICK_CHOSEN) {
        switch (focus) {
        case SHOP_STOCK_ITEM: Buy(); break;
        case SHOP_BAG_ITEM: Sell(); break;
        case SHOP_LEAVE_ITEM:
            PlaySoundEffect(SHOP_LEAVE_SOUND);
            m_Buttons->HideTip();
            leave = 1;
            break;
        default: break; // the paging marks do nothing
        }
    }
    // The backup is taken last so that it includes this round's buttons, animation and card.
    UpdatePictureBackup(m_Picture);
    return leave;
}

void TOOLSHOPPANEL::Buy() {
    if (!m_Owner || !StockPresent(m_StockSelection)) return;
    const int32_t id = m_Stock[m_StockSelection].id;
    const float price = BuyingPrice(id);
    MONEYREC money{};
    m_Owner->GetMoney(&money);
    // Cash exactly equal to the price is enough. This is the only test of the buyer's money, so it
    // must come before HandOverShopTool.
    if (price > money.cash) {
        PlaySoundEffect(SHOP_SHORT_SOUND);
        m_Owner->ShowMessage(SHOP_SHORT_LINE, nullptr, TOOL_MESSAGE_LAYER);
        return;
    }
    // A full stock of this tool ends the purchase here, with nothing paid and no message.
    if (!HandOverShopTool(m_Owner, id, price)) return;
    m_Bought = 1;
    m_Owner->UpdateCash();
    uint32_t index = 0;
    // Stops at the entry already listing this tool or at the first free one. Entries are filled
    // from the front without gaps, so a free entry proves that the tool is not listed yet.
    while (index < SHOP_LIST_SIZE && m_Bag[index].present && m_Bag[index].id != id)
        ++index;
    if (index < SHOP_LIST_SIZE && m_Bag[index].present) {
        ++m_Bag[index].count;
        ShowBagEntry(index);
    } else if (index < SHOP_LIST_SIZE && FillToolItem(&m_Bag[index], id, 1)) {
        // A new entry is always the last, so the list now has index + 1 entries. With 6 a page,
        // index 6 makes 7 entries and the last page becomes 1.
        m_BagLastPage = LastPage(index + 1, SHOP_BAG_CELLS);
        ShowBagEntry(index);
    } else {
        // The tool is held all the same; only the bag cannot show it.
        fprintf(stderr, "Tool %d cannot be made; the shop's bag leaves it out\n", id);
    }
    m_Buttons->Draw();
    DrawAnimation();
    PlaySoundEffect(SHOP_BUY_SOUND);
}

// Turns the bag to the page holding the entry, so that a purchase can be seen at once; the cursor
// keeps its cell. With 6 cells a page, index 7 is on page 1.
void TOOLSHOPPANEL::ShowBagEntry(uint32_t index) {
    m_BagPage = index / SHOP_BAG_CELLS;
    m_BagBack = m_BagPage != 0;
    m_BagForward = m_BagPage < m_BagLastPage;
}

void TOOLSHOPPANEL::Sell() {
    if (!m_Owner || !BagPresent(m_BagSelection)) return;
    TOOLITEM& item = m_Bag[m_BagSelection];
    // A tool sold out during this visit is still listed with a count of 0 and must not bring in
    // money again. Buying it later finds the same entry and counts it up.
    if (item.count == 0) return;
    m_Owner->AddCash(SellingPrice(item.id), MONEY_SHOP);
    m_Owner->UpdateCash();
    uint32_t& held = m_Owner->GetToolCounts()[item.id];
    // The count is unsigned, so taking one from 0 would wrap round to a huge stock.
    if (held) --held;
    --item.count; // the entry stays listed, also at 0
    m_Buttons->Draw();
    DrawAnimation();
    PlaySoundEffect(SHOP_SELL_SOUND);
}

int TOOLSHOPPANEL::StockCallback(void* panel, BUTTONEVENT* event) {
    return panel && event ? ((TOOLSHOPPANEL*)panel)->OnStockEvent(event) : 0;
}

int TOOLSHOPPANEL::BagCallback(void* panel, BUTTONEVENT* event) {
    return panel && event ? ((TOOLSHOPPANEL*)panel)->OnBagEvent(event) : 0;
}

int TOOLSHOPPANEL::OnStockEvent(BUTTONEVENT* event) {
    switch (event->code) {
    case BUTTON_EV_DIRECTION:
        m_LastGrid = 0;
        // The result goes back to the button panel: 1 releases the focus to the neighbour in
        // kShopNavigation, and 0 keeps it in this grid.
        return MoveInGrid(event->newDirections, SHOP_STOCK_CELLS, SHOP_STOCK_COLUMNS, m_StockCursor,
                          m_StockPage, m_StockLastPage, m_StockBack, m_StockForward);
    case BUTTON_EV_FOCUS_IN:
        // The card over the panel animation follows the grid that has the focus, so that it
        // matches the text and price that grid shows.
        m_LastGrid = 0;
        return 0;
    case BUTTON_EV_DRAWN_NORMAL: DrawStock(event->target, false); return 0;
    case BUTTON_EV_DRAWN_FOCUSED:
        // The selection is an index into the whole list, not into the page: with 12 cells a page,
        // cursor 3 on page 1 selects entry 15. Buy and DrawAnimation use this value, so it is set
        // before the grid is drawn.
        m_StockSelection = m_StockCursor + m_StockPage * SHOP_STOCK_CELLS;
        DrawStock(event->target, true);
        return 0;
    default: return 0;
    }
}

int TOOLSHOPPANEL::OnBagEvent(BUTTONEVENT* event) {
    switch (event->code) {
    case BUTTON_EV_DIRECTION: {
        m_LastGrid = 1;
        int leave = MoveInGrid(event->newDirections, SHOP_BAG_CELLS, SHOP_BAG_COLUMNS, m_BagCursor,
                               m_BagPage, m_BagLastPage, m_BagBack, m_BagForward);
        // A vertical move within the grid updates the selection straight away. After a horizontal
        // move, which may also turn the page, it is worked out at the next focused drawing.
        if (!leave && (event->newDirections & (PAD_UP | PAD_DOWN)))
            m_BagSelection = m_BagCursor + m_BagPage * SHOP_BAG_CELLS;
        return leave;
    }
    case BUTTON_EV_FOCUS_IN: m_LastGrid = 1; return 0;
    case BUTTON_EV_DRAWN_NORMAL: DrawBag(event->target, false); return 0;
    case BUTTON_EV_DRAWN_FOCUSED:
        m_BagSelection = m_BagCursor + m_BagPage * SHOP_BAG_CELLS;
        DrawBag(event->target, true);
        return 0;
    default: return 0;
    }
}

void TOOLSHOPPANEL::DrawStock(PICTURE* target, bool focused) {
    if (!target) return;
    for (uint32_t cell = 0; cell < SHOP_STOCK_CELLS; ++cell) {
        const uint32_t i = m_StockPage * SHOP_STOCK_CELLS + cell;
        // A partly filled page leaves its remaining cells blank, though the cursor may still stand
        // on them.
        if (!StockPresent(i)) continue;
        const TOOLITEM& item = m_Stock[i];
        const bool lit = focused && cell == m_StockCursor;
        BlitPictureAt(lit ? item.highlightIcon : item.icon, target,
                      STOCK_X + STOCK_COLUMN_STEP * (int32_t)(cell % SHOP_STOCK_COLUMNS),
                      STOCK_Y + SHOP_ROW_STEP * (int32_t)(cell / SHOP_STOCK_COLUMNS));
    }
    if (focused) {
        // A null item stands for an empty cell, for which DrawSelected draws nothing but the
        // cursor.
        TOOLITEM* item = StockPresent(m_StockSelection) ? &m_Stock[m_StockSelection] : nullptr;
        // Cursor 7 is in column 1 of row 1, so its mark goes to x 204 + 48 = 252 and y 236 + 57 =
        // 293. The 6 used here has to agree with SHOP_STOCK_COLUMNS, which places the icons.
        DrawSelected(target, item, item ? BuyingPrice(item->id) : 0.0f, STOCK_PRICE_Y,
                     BUYING_GLYPH_SET,
                     STOCK_CURSOR_X + STOCK_COLUMN_STEP * (int32_t)(m_StockCursor % 6),
                     STOCK_CURSOR_Y + SHOP_ROW_STEP * (int32_t)(m_StockCursor / 6));
    }
    DrawMarks(target, m_StockBack, m_StockForward, SHOP_STOCK_BACK_ITEM, SHOP_STOCK_FORWARD_ITEM,
              STOCK_MARK_Y);
}

void TOOLSHOPPANEL::DrawBag(PICTURE* target, bool focused) {
    if (!target) return;
    for (uint32_t cell = 0; cell < SHOP_BAG_CELLS; ++cell) {
        const uint32_t i = m_BagPage * SHOP_BAG_CELLS + cell;
        if (!BagPresent(i)) continue;
        const TOOLITEM& item = m_Bag[i];
        const bool lit = focused && cell == m_BagCursor;
        const int32_t x = BAG_X + BAG_COLUMN_STEP * (int32_t)(cell % SHOP_BAG_COLUMNS);
        const int32_t y = BAG_Y + SHOP_ROW_STEP * (int32_t)(cell / SHOP_BAG_COLUMNS);
        BlitPictureAt(lit ? item.highlightIcon : item.icon, target, x, y);
        // Only the drawn number is limited to 99; the entry keeps its full count for selling.
        DrawNumber((int32_t)std::min<uint32_t>(item.count, SHOP_COUNT_MAX), target, x + COUNT_DX,
                   y + COUNT_DY, SHOP_COUNT_WIDTH, SHOP_COUNT_HEIGHT, COUNT_GLYPH_SET);
    }
    if (focused) {
        TOOLITEM* item = BagPresent(m_BagSelection) ? &m_Bag[m_BagSelection] : nullptr;
        // Cursor 4 is in column 1 of row 1, which gives x 227 + 96 = 323 and y 392 + 57 = 449. The
        // 3 must match SHOP_BAG_COLUMNS in the same way.
        DrawSelected(target, item, item ? SellingPrice(item->id) : 0.0f, BAG_PRICE_Y,
                     SELLING_GLYPH_SET, BAG_CURSOR_X + BAG_COLUMN_STEP * (int32_t)(m_BagCursor % 3),
                     BAG_CURSOR_Y + SHOP_ROW_STEP * (int32_t)(m_BagCursor / 3));
    }
    DrawMarks(target, m_BagBack, m_BagForward, SHOP_BAG_BACK_ITEM, SHOP_BAG_FORWARD_ITEM,
              BAG_MARK_Y);
}

void TOOLSHOPPANEL::DrawSelected(PICTURE* target, TOOLITEM* item, float price, int32_t priceY,
                                 int32_t set, int32_t cursorX, int32_t cursorY) {
    if (item) {
        BlitPictureAt(item->card, target, SHOP_CARD_X, SHOP_CARD_Y);
        BlitPictureAt(ToolItemTextPicture(item), target, SHOP_TEXT_X, SHOP_TEXT_Y);
        // The fraction is dropped for display only, so a price of 149.9 shows as 149 while the
        // full amount is what changes hands.
        DrawNumber(TruncateToInt(price), target, PRICE_X, priceY, PRICE_BOX, PRICE_BOX, set);
    }
    // The cursor shows where the grid's focus is, on an empty cell too.
    DrawPanelSprite(SHOP_CURSOR_PICTURE, target, cursorX, cursorY);
}

void TOOLSHOPPANEL::DrawMarks(PICTURE* target, uint32_t back, uint32_t forward, int32_t backItem,
                              int32_t forwardItem, int32_t y) {
    // A mark with no page behind it gets the unavailable picture, except while it has the focus,
    // where that picture would cover the focused one. Without buttons the focus is -1, which
    // matches neither mark.
    const int32_t focus = m_Buttons ? m_Buttons->GetFocused() : -1;
    if (!back && focus != backItem) DrawPanelSprite(NO_BACK_PICTURE, target, BACK_MARK_X, y);
    if (!forward && focus != forwardItem)
        DrawPanelSprite(NO_FORWARD_PICTURE, target, FORWARD_MARK_X, y);
}
