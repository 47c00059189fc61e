// The bank screen: a popup panel on which a player moves money between cash and bank deposit
// with a slider. From the middle (no change) to the right it takes a share of the deposit out
// as cash, all of it at the right end; to the left it pays a share of the cash in, all of it at
// the left end, when paying in is allowed. Button 1 accepts, button 2 leaves without a change;
// the caller then applies the money record to the player.
#pragma once
#include <cstdint>

#include "engine/popup_panel.h"
#include "players/player.h"

enum : int {
    TRANSFER_PANEL_PICTURE = 124, // of g_BitmapsPack
    TRANSFER_KNOB_PICTURE = 125,
    TRANSFER_PANEL_LAYER = 36,
    TRANSFER_PANEL_SHIFT = 45, // pixels left of the screen's centre
    TRANSFER_PANEL_START_Y = 430,
    TRANSFER_CASH_GLYPHS = 10, // glyph sets of g_FontsPack
    TRANSFER_DEPOSIT_GLYPHS = 11,
    TRANSFER_NUMBER_WIDTH = 90,
    TRANSFER_NUMBER_HEIGHT = 30,
    TRANSFER_FIRST_REPEAT = 20, // frames a direction held from before waits
    TRANSFER_REPEAT_DELAY = 6,  // frames from a press to the first repeat
};

class TRANSFERSCREEN : public POPUPPANEL {
public:
    // 1 when the player landed on the bank (paying in allowed), 0 when passing by.
    explicit TRANSFERSCREEN(uint32_t depositAllowed);
    ~TRANSFERSCREEN() override;

    // The player's screen, driven by the player's controller; see the other form.
    int Open(PLAYER* player);
    // Builds the screen over the owner's money (none without an owner) with the slider in the
    // middle. 0 when the panel picture cannot be loaded (the screen then leaves at its first Run
    // and the money record stays as read).
    int Open(PLAYER* owner, CONTROLLER* controller) override;
    // Draws the numbers and the knob into the panel, then one frame of the motion; non-zero once
    // the screen has left.
    int Run() override;
    // One frame of input while the screen stands: the slider, then button 1 (the money record
    // takes the shown amounts) or button 2 (it stays as it was); 1 on either.
    int Process() override;
    // The shown amounts and both number pictures from the slider.
    void Recompute();

    // The result: the player's money at open, with the accepted cash and deposit.
    const MONEYREC& GetMoneyRecord() const { return m_Money; }
    float GetSlider() const { return m_Slider; }
    float GetCashShown() const { return m_CashShown; }
    float GetDepositShown() const { return m_DepositShown; }
    uint32_t IsDepositAllowed() const { return m_DepositAllowed; }
    PICTURE* GetCashPicture() const { return m_CashPicture; }
    PICTURE* GetDepositPicture() const { return m_DepositPicture; }

private:
    void MoveSlider(uint32_t directions);
    void DrawNumbers();
    void FreeParts();

    uint32_t m_DepositAllowed;
    float m_CashShown = 0.0f;
    float m_DepositShown = 0.0f;
    PICTURE* m_CashPicture = nullptr;
    PICTURE* m_DepositPicture = nullptr;
    PICTURE* m_Knob = nullptr;
    PICTURE* m_Background = nullptr; // a clean copy of the panel picture
    float m_Slider = 50.0f;          // 0..100
    uint32_t m_Repeat = 0;           // frames until a held direction moves the slider
    MONEYREC m_Money = {};
};
