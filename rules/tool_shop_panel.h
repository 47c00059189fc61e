// The tool shop: the panel in which a human player standing by a tool shop buys tools from the
// shop's stock (six by two to a page) and sells tools from its bag (three by two to a page),
// with the selected tool's card, text and price, and a leave button; and the shop's price of a
// tool and the purchase, which the computer player's visit shares.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "engine/popup_panel.h"
#include "rules/tool_item.h"

class ANIMSEQ;
class BUTTONPANEL;
struct BUTTONEVENT;
struct SHOPRECORD;

enum : int32_t {
    SHOP_LIST_SIZE = 50,
    SHOP_STOCK_CELLS = 12,
    SHOP_STOCK_COLUMNS = 6,
    SHOP_BAG_CELLS = 6,
    SHOP_BAG_COLUMNS = 3,
    SHOP_ANIMATIONS = 4,
    SHOP_STOCK_BACK_ITEM = 0,
    SHOP_BAG_BACK_ITEM = 1,
    SHOP_STOCK_FORWARD_ITEM = 2,
    SHOP_BAG_FORWARD_ITEM = 3,
    SHOP_STOCK_ITEM = 4,
    SHOP_BAG_ITEM = 5,
    SHOP_LEAVE_ITEM = 6,
    SHOP_ITEMS = 7,
    SHOP_MOVE_SOUND = 76,
    SHOP_BUY_SOUND = 79,
    SHOP_SELL_SOUND = 80,
    SHOP_LEAVE_SOUND = 83,
    SHOP_SHORT_SOUND = 75,
    SHOP_SHORT_LINE = 75, // "not enough money"
};

// What the shop asks for a tool id today: its buying price times inflation and the shop's
// discount; 0 for a tool it does not sell (or no shop).
float ShopBuyingPrice(const SHOPRECORD* shop, int32_t id);
// A tool bought: the buyer pays the price and holds one more of it. 0, with nothing paid, for a
// stock at its limit.
int HandOverShopTool(PLAYER* buyer, int32_t id, float price);

class TOOLSHOPPANEL : public POPUPPANEL {
public:
    // The shop record stays the caller's.
    explicit TOOLSHOPPANEL(const SHOPRECORD* shop);
    ~TOOLSHOPPANEL() override;

    // Builds the panel for the player and starts the rise. 1.
    int Open(PLAYER* owner, CONTROLLER* controller) override;
    // Takes the panel down and frees both lists. 1.
    int Close() override;
    // The hit rectangles follow the risen picture.
    void OnShown() override;
    // One frame of input; 1 when the player leaves.
    int Process() override;

    // The grids' callbacks; their argument is the panel.
    static int StockCallback(void* panel, BUTTONEVENT* event);
    static int BagCallback(void* panel, BUTTONEVENT* event);

    // The prices of a tool id as the shop asks and pays them today.
    float BuyingPrice(int32_t id) const;
    float SellingPrice(int32_t id) const;

    uint32_t HasBought() const { return m_Bought; }
    uint32_t GetStockPage() const { return m_StockPage; }
    uint32_t GetStockLastPage() const { return m_StockLastPage; }
    uint32_t GetBagPage() const { return m_BagPage; }
    uint32_t GetBagLastPage() const { return m_BagLastPage; }
    uint32_t GetStockCursor() const { return m_StockCursor; }
    uint32_t GetBagCursor() const { return m_BagCursor; }
    uint32_t GetStockSelection() const { return m_StockSelection; }
    uint32_t GetBagSelection() const { return m_BagSelection; }
    uint32_t HasStockBack() const { return m_StockBack; }
    uint32_t HasStockForward() const { return m_StockForward; }
    uint32_t HasBagBack() const { return m_BagBack; }
    uint32_t HasBagForward() const { return m_BagForward; }
    const TOOLITEM& GetStockItem(int32_t i) const { return m_Stock[i]; }
    const TOOLITEM& GetBagItem(int32_t i) const { return m_Bag[i]; }
    BUTTONPANEL* GetButtons() const { return m_Buttons; }

private:
    void BuildBag(PLAYER* player);
    void BuildStock(PLAYER* player);
    void BuildButtons();
    int OnStockEvent(BUTTONEVENT* event);
    int OnBagEvent(BUTTONEVENT* event);
    void DrawStock(PICTURE* target, bool focused);
    void DrawBag(PICTURE* target, bool focused);
    void DrawMarks(PICTURE* target, uint32_t back, uint32_t forward, int32_t backItem,
                   int32_t forwardItem, int32_t y);
    // The card, text, price and cursor of the entry under a grid's cursor.
    void DrawSelected(PICTURE* target, TOOLITEM* item, float price, int32_t priceY, int32_t set,
                      int32_t cursorX, int32_t cursorY);
    // The current panel animation steps and is drawn, with the last grid's selected card over.
    void DrawAnimation();
    void Buy();
    void Sell();
    // The bag after a purchase: the page holding `index` is shown.
    void ShowBagEntry(uint32_t index);
    bool StockPresent(uint32_t index) const;
    bool BagPresent(uint32_t index) const;
    void FreeParts();

    BUTTONPANEL* m_Buttons = nullptr;
    uint32_t m_StockBack = 0, m_StockForward = 0;
    uint32_t m_BagBack = 0, m_BagForward = 0;
    uint32_t m_StockPage = 0, m_StockLastPage = 0;
    uint32_t m_BagPage = 0, m_BagLastPage = 0;
    uint32_t m_StockCursor = 0;
    uint32_t m_BagCursor = 0;
    uint32_t m_StockSelection = 0, m_BagSelection = 0;
    ANIMSEQ* m_Animations[SHOP_ANIMATIONS] = {};
    uint32_t m_Animation = 0;
    uint32_t m_LastGrid = 0; // 0 the stock, 1 the bag
    const SHOPRECORD* m_Shop;
    TOOLITEM m_Bag[SHOP_LIST_SIZE] = {};
    TOOLITEM m_Stock[SHOP_LIST_SIZE] = {};
    uint32_t m_Bought = 0;
};
