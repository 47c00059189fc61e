// The tool shop panel: stock pages and their flags, the tools a marked player is never offered,
// prices under inflation and discount, purchases at the edge of the cash and of a full stock, a
// purchase's place in the bag, sales down to nothing, the grids' edges and the marks that do
// nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "board/map_records.h"
#include "engine/button_panel.h"
#include "engine/frame_wait.h"
#include "engine/whole_number.h"
#include "players/play_limits.h"
#include "rules/tool_shop_panel.h"
#include "tests/players/turn_fixture.h"

namespace {
// Drives a real shop panel with a simulated pad and checks the panel's lists and focus, the
// player's cash and tool counts, and the sounds played. Prices and held tools are set first,
// because OpenFor copies the held counts to the player and opens the panel on the shop record.
// Press then feeds the pad and runs frames through Frame, where the panel acts on the input. A
// test that opens several panels calls Drop between them, which also frees seat 0 for the next
// player.
class ToolShopPanelTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // A buying price of 0 keeps a tool out of the stock, so a cleared record is a shop that
        // sells nothing.
        shop = {};
    }
    void TearDown() override {
        // The panel and the player go before the base teardown, while what the base set up is
        // still there.
        Drop();
        TurnTest::TearDown();
    }
    // Ids first..first + n - 1 sold at `price`, everything bought back at `sell`.
    void Sell(uint32_t first, uint32_t n, uint32_t price, uint32_t sell = 40) {
        // Ids from CARRIED_TOOL_KINDS on are skipped. Prices set earlier stay, so calls add up
        // until a test clears the record.
        for (uint32_t id = first; id < first + n && id < CARRIED_TOOL_KINDS; ++id)
            shop.buy[id] = price;
        // The selling price goes to every id, also to tools the shop does not offer, since a
        // player may sell those too.
        for (uint32_t& s : shop.sell)
            s = sell;
    }
    // A player of the character with `cash`, the panel opened for it and risen.
    TOOLSHOPPANEL* OpenFor(float cash, uint32_t character = 2) {
        player = Place(0, character, CONTROL_HUMAN, 4);
        player->SetController(&pad);
        // The counts must be in place before Open, or the bag would not list them.
        for (auto [id, count] : held)
            player->GetToolCounts()[id] = count;
        MONEYREC money{cash, 0, 0, 0};
        player->SetMoney(&money);
        panel = new TOOLSHOPPANEL(&shop);
        panel->Open(player, &pad);
        // The limit of 300 frames turns a panel that never finishes rising into a failed check
        // instead of a hang.
        for (int frame = 0; frame < 300 && panel->GetState() != POPUP_STANDING; ++frame)
            Frame();
        EXPECT_EQ(panel->GetState(), POPUP_STANDING);
        // Forgets the sounds of the opening, so that the counts in the tests cover only what the
        // presses caused.
        PlatHeadlessClearAudioEvents();
        return panel;
    }
    // May be called again when nothing is open: tests call it between cases and TearDown calls it
    // once more. Each pointer is cleared after its delete.
    void Drop() {
        if (panel) {
            panel->Close();
            delete panel;
            panel = nullptr;
        }
        if (player) {
            // The pad belongs to the fixture and outlives the player, so the player lets go of it
            // first.
            player->SetController(nullptr);
            delete player;
            g_Players[0] = player = nullptr;
        }
    }
    // Polls the pad before Run, so the panel sees this frame's input. The result is Run's own,
    // nonzero once the panel is finished.
    int Frame() {
        WaitNextFrame();
        pad.Poll();
        int r = panel->Run();
        g_Screen->Present();
        return r;
    }
    // Spends two frames on each press and drops what Run returns, so a test that waits for the
    // panel to finish must call Frame itself.
    void Press(uint32_t directions, uint32_t buttons) {
        pad.Press(directions, buttons);
        Frame();
        Frame();
    }
    float Cash() const {
        MONEYREC m{};
        player->GetMoney(&m);
        return m.cash;
    }
    // Stops at the first absent entry, which gives the whole count because the stock is listed
    // without gaps.
    int StockCount() const {
        int n = 0;
        while (n < SHOP_LIST_SIZE && panel->GetStockItem(n).present)
            ++n;
        return n;
    }
    int Focus() const { return panel->GetButtons()->GetFocused(); }

    // The panel is built on a pointer to this record, and the tests change it only while no panel
    // is open.
    SHOPRECORD shop;
    std::vector<std::pair<uint32_t, uint32_t>> held; // id, count
    SEATPAD pad;
    PLAYER* player = nullptr;
    TOOLSHOPPANEL* panel = nullptr;
};

// The last page is (sold - 1) / 12 in whole numbers: 24 tools end on page 1 and 25 on page 2. An
// empty stock still has page 0.
TEST_F(ToolShopPanelTest, TheStockTakesTwelveToAPageAndAnEmptyOneSellsNothing) {
    struct CASE {
        uint32_t sold, lastPage, forward;
    } cases[] = {{0, 0, 0}, {12, 0, 0}, {13, 1, 1}, {24, 1, 1}, {25, 2, 1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.sold);
        shop = {};
        Sell(0, c.sold, 100);
        OpenFor(1000.0f);
        EXPECT_EQ(StockCount(), (int)c.sold);
        EXPECT_EQ(panel->GetStockLastPage(), c.lastPage);
        EXPECT_EQ(panel->HasStockForward(), c.forward);
        EXPECT_EQ(panel->HasStockBack(), 0u);
        if (c.sold == 0) {
            // The focus starts on the stock, so this presses the buy button on an empty cell.
            Press(0, PAD_BUTTON1);
            EXPECT_EQ(panel->HasBought(), 0u);
            EXPECT_EQ(Cash(), 1000.0f);
            EXPECT_EQ(EffectCount(SHOP_BUY_SOUND), 0);
        }
        Drop();
    }
}

TEST_F(ToolShopPanelTest, TheGuardToolsAreNeverOfferedToAMarkedPlayer) {
    Sell(0, CARRIED_TOOL_KINDS, 100);
    for (uint32_t character : {4u, 2u}) {
        SCOPED_TRACE(character);
        OpenFor(1000.0f, character);
        // Read from the player rather than assumed from the character; the next check ties the two
        // together.
        const bool marked = (player->GetPermissions() & PERM_MARK_NO_GUARD_TOOLS) != 0;
        EXPECT_EQ(marked, character == 4);
        // All 42 carried kinds are on sale, and the mark takes away 10, 19 and 27, which leaves
        // 39.
        EXPECT_EQ(StockCount(), marked ? 39 : 42);
        for (int i = 0; i < StockCount(); ++i)
            for (int32_t guard : {10, 19, 27})
                EXPECT_FALSE(marked && panel->GetStockItem(i).id == guard) << guard;
        Drop();
    }
}

// The discount is the percentage still to be paid: 500 at 60 is 300, and inflation of 1.5 makes it
// 450. Selling takes inflation alone, so 200 becomes 300.
TEST_F(ToolShopPanelTest, PricesFollowInflationAndTheDiscountOnlyForBuying) {
    struct CASE {
        float inflation, discount;
        uint32_t buy, sell;
        float buying, selling;
    } cases[] = {
        {1.0f, 100.0f, 500, 200, 500.0f, 200.0f},
        {1.0f, 60.0f, 500, 200, 300.0f, 200.0f},
        {1.5f, 60.0f, 500, 200, 450.0f, 300.0f},
    };
    for (const CASE& c : cases) {
        g_Inflation = c.inflation;
        g_ToolShopDiscount = c.discount;
        shop.buy[7] = c.buy;
        shop.sell[7] = c.sell;
        // The panel is never opened here; the prices need only the record and the two globals.
        TOOLSHOPPANEL p(&shop);
        EXPECT_EQ(p.BuyingPrice(7), c.buying);
        EXPECT_EQ(p.SellingPrice(7), c.selling);
    }
}

TEST_F(ToolShopPanelTest, APriceIsPaidUpToTheCashAndOneJustAboveItIsRefused) {
    // Inflation a step above 1: the price 330.00003 shows "330" but is more than 330.0 cash.
    const float justAbove = std::nextafter(1.0f, 2.0f);
    struct CASE {
        float inflation, cash;
        bool paid;
    } cases[] = {{1.0f, 330.0f, true}, {justAbove, 330.0f, false}, {justAbove, 331.0f, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.cash);
        g_Inflation = c.inflation;
        shop = {};
        Sell(5, 1, 330);
        OpenFor(c.cash);
        const float price = panel->BuyingPrice(5);
        // The price cut to a whole number is 330 in all three cases, so only the fraction
        // separates the refused purchase from the paid one.
        EXPECT_EQ(TruncateToInt(price), 330);
        pad.SetAnswering(true); // the refusal's message is answered
        Press(0, PAD_BUTTON1);
        pad.SetAnswering(false);
        EXPECT_EQ(panel->HasBought(), c.paid ? 1u : 0u);
        EXPECT_EQ(player->GetToolCounts()[5], c.paid ? 1u : 0u);
        // With 331 cash a little less than 1 is left, because the exact price is taken and not the
        // 330 shown.
        EXPECT_EQ(Cash(), c.paid ? c.cash - price : c.cash);
        EXPECT_EQ(EffectCount(SHOP_BUY_SOUND), c.paid ? 1 : 0);
        EXPECT_EQ(EffectCount(SHOP_SHORT_SOUND), c.paid ? 0 : 1);
        EXPECT_EQ(VoiceCount(2, 0, SHOP_SHORT_LINE - 1), c.paid ? 0 : 1) << "message 75";
        EXPECT_EQ(panel->GetState(), POPUP_STANDING);
        Drop();
    }
    // Inflation is a global and would otherwise carry over into the next test.
    g_Inflation = 1.0f;
}

TEST_F(ToolShopPanelTest, AStockAtItsLimitBuysNothingAndPaysNothing) {
    // The cash would cover the price, so the full stock is the only thing that can stop this
    // purchase.
    held.push_back({5, TOOL_STOCK_LIMIT});
    Sell(5, 1, 330);
    OpenFor(1000.0f);
    Press(0, PAD_BUTTON1);
    EXPECT_EQ(panel->HasBought(), 0u);
    EXPECT_EQ(player->GetToolCounts()[5], (uint32_t)TOOL_STOCK_LIMIT);
    EXPECT_EQ(Cash(), 1000.0f);
    EXPECT_EQ(EffectCount(SHOP_BUY_SOUND), 0);
}

// The buying price as the panel shows it: the box above the stock's right half.
TEST_F(ToolShopPanelTest, ThePriceShownIsItsWholePart) {
    const float justAbove = std::nextafter(1.0f, 2.0f);
    struct CASE {
        uint32_t word;
        float inflation;
    } cases[] = {{330, 1.0f}, {330, justAbove}, {331, 1.0f}};
    // Kept in the order of the cases: 330, 330.00003, 331.
    std::vector<BYTES> boxes;
    for (const CASE& c : cases) {
        g_Inflation = c.inflation;
        shop = {};
        Sell(5, 1, c.word);
        OpenFor(1000.0f);
        BYTES all = Pixels(panel->GetPicture());
        const int width = panel->GetPicture()->width;
        BYTES box;
        // Cuts out 100 by 30 pixels, columns 387 to 486 of rows 166 to 195; y * width is the start
        // of a row.
        for (int y = 166; y < 196; ++y)
            box.insert(box.end(), all.begin() + y * width + 387, all.begin() + y * width + 487);
        boxes.push_back(box);
        Drop();
    }
    g_Inflation = 1.0f;
    EXPECT_EQ(boxes[0], boxes[1]) << "330.00003 shows as 330";
    // Proves that the box does contain the price. Over a blank area the equality above would hold
    // for any two prices.
    EXPECT_NE(boxes[0], boxes[2]);
}

TEST_F(ToolShopPanelTest, ANewToolIsAppendedOnItsPageAndAHeldOneCountsUpInPlace) {
    for (uint32_t id = 0; id < 7; ++id)
        held.push_back({id, 1});
    Sell(0, 2, 10); // ids 0 and 1, both held
    shop.buy[20] = 10;
    OpenFor(1000.0f);
    // Seven held kinds already reach a second page, whose number is 1.
    EXPECT_EQ(panel->GetBagLastPage(), 1u);
    // Stock cell 2 is tool 20: bought, it becomes the bag's eighth entry, on its second page.
    Press(PAD_RIGHT, 0);
    // The stock lists tools 0, 1 and 20 without gaps, so two steps to the right reach tool 20 in
    // cell 2.
    Press(PAD_RIGHT, 0);
    Press(0, PAD_BUTTON1);
    EXPECT_EQ(panel->GetBagItem(7).id, 20);
    EXPECT_EQ(panel->GetBagItem(7).count, 1u);
    EXPECT_EQ(panel->GetBagPage(), 1u);
    EXPECT_EQ(panel->HasBagBack(), 1u);
    EXPECT_EQ(panel->HasBagForward(), 0u);
    // Tool 1 again: its entry counts up, and the first page is shown with the way on open.
    Press(PAD_LEFT, 0);
    Press(0, PAD_BUTTON1);
    EXPECT_EQ(panel->GetBagItem(1).count, 2u);
    EXPECT_EQ(player->GetToolCounts()[1], 2u);
    // There is no ninth entry: the second purchase raised a count instead of adding to the bag.
    EXPECT_EQ(panel->GetBagItem(8).present, 0u);
    EXPECT_EQ(panel->GetBagPage(), 0u);
    EXPECT_EQ(panel->HasBagBack(), 0u);
    EXPECT_EQ(panel->HasBagForward(), 1u);
    // Two purchases at 10 each from 1000.
    EXPECT_EQ(Cash(), 980.0f);
}

TEST_F(ToolShopPanelTest, SellingTheLastOneKeepsTheEntryAndSellingAgainDoesNothing) {
    held = {{3, 1}};
    // The shop offers only tool 0 but buys every id back at 55, so tool 3 can be sold.
    Sell(0, 1, 100, 55);
    OpenFor(100.0f);
    Press(PAD_DOWN, 0);
    Press(PAD_DOWN, 0); // from the stock's lower row onto the bag
    // Had the focus stayed on the stock, the button would buy a tool instead of selling one.
    ASSERT_EQ(Focus(), SHOP_BAG_ITEM);
    // The first round sells and brings 100 to 155. The second meets a count of 0, so cash and the
    // total of one sale sound stay as they were.
    for (int sale = 0; sale < 2; ++sale) {
        Press(0, PAD_BUTTON1);
        EXPECT_EQ(Cash(), 155.0f) << sale;
        EXPECT_EQ(player->GetToolCounts()[3], 0u);
        EXPECT_EQ(panel->GetBagItem(0).present, 1u);
        EXPECT_EQ(panel->GetBagItem(0).count, 0u);
        EXPECT_EQ(EffectCount(SHOP_SELL_SOUND), 1);
    }
}

TEST_F(ToolShopPanelTest, TheGridsKeepTheFocusAtTheirEdgesExceptVerticallyOut) {
    Sell(0, 13, 100); // two stock pages, the second with one tool
    OpenFor(1000.0f);
    // What must hold after one press. The steps build on each other, so a wrong one early on
    // upsets those after it. Down adds 6 to the stock cursor, as from 5 to 11, and 3 to the bag
    // cursor. Right from cell 5 goes to cell 0 of the next page, and the cursor also moves over
    // empty cells.
    struct STEP {
        uint32_t direction;
        int focus;
        uint32_t stockPage, stockCursor, bagCursor;
    } steps[] = {
        {PAD_UP, SHOP_STOCK_ITEM, 0, 0, 0}, // nothing above the stock
        {PAD_RIGHT, SHOP_STOCK_ITEM, 0, 1, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 0, 2, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 0, 3, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 0, 4, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 0, 5, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 1, 0, 0},
        {PAD_LEFT, SHOP_STOCK_ITEM, 0, 5, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 1, 0, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 1, 1, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 1, 2, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 1, 3, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 1, 4, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 1, 5, 0},
        {PAD_RIGHT, SHOP_STOCK_ITEM, 1, 5, 0}, // cell 5 of the last page: nothing
        {PAD_DOWN, SHOP_STOCK_ITEM, 1, 11, 0},
        {PAD_DOWN, SHOP_BAG_ITEM, 1, 11, 0},
        {PAD_DOWN, SHOP_BAG_ITEM, 1, 11, 3},
        {PAD_DOWN, SHOP_LEAVE_ITEM, 1, 11, 3},
        {PAD_UP, SHOP_BAG_ITEM, 1, 11, 3},
    };
    int n = 0;
    for (const STEP& s : steps) {
        SCOPED_TRACE(++n);
        Press(s.direction, 0);
        EXPECT_EQ(Focus(), s.focus);
        EXPECT_EQ(panel->GetStockPage(), s.stockPage);
        EXPECT_EQ(panel->GetStockCursor(), s.stockCursor);
        EXPECT_EQ(panel->GetBagCursor(), s.bagCursor);
        // With two pages exactly one way is open: forward on page 0, back on page 1.
        EXPECT_EQ(panel->HasStockForward(), s.stockPage == 0 ? 1u : 0u);
        EXPECT_EQ(panel->HasStockBack(), s.stockPage == 1 ? 1u : 0u);
    }
}

TEST_F(ToolShopPanelTest, APagingMarkDoesNothingAndLeaveLeaves) {
    Sell(0, 13, 100);
    OpenFor(1000.0f);
    for (int mark : {SHOP_STOCK_BACK_ITEM, SHOP_BAG_BACK_ITEM, SHOP_STOCK_FORWARD_ITEM,
                     SHOP_BAG_FORWARD_ITEM}) {
        SCOPED_TRACE(mark);
        // Puts the focus straight on the mark instead of steering there with the pad.
        panel->GetButtons()->Reset(mark);
        Press(0, PAD_BUTTON1);
        EXPECT_EQ(panel->GetState(), POPUP_STANDING);
        // Holds for the forward mark too, although 13 tools do make a second page.
        EXPECT_EQ(panel->GetStockPage(), 0u);
        EXPECT_EQ(panel->HasBought(), 0u);
        EXPECT_EQ(Cash(), 1000.0f);
    }
    panel->GetButtons()->Reset(SHOP_LEAVE_ITEM);
    // Uses the pad directly, because Press would throw away the result of Run that the loop below
    // waits for.
    pad.Press(0, PAD_BUTTON1);
    int frames = 0;
    while (!Frame() && ++frames < 300) {
    }
    EXPECT_LT(frames, 300);
    EXPECT_EQ(EffectCount(SHOP_LEAVE_SOUND), 1);
}
} // namespace
