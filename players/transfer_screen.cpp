// The bank screen: its pictures, the slider's moves with their repeat, the amounts it gives and
// the numbers and knob drawn into the panel each frame.
#include "players/transfer_screen.h"

#include <cstdio>

#include "engine/controller.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/text/text_picture.h"
#include "engine/whole_number.h"

namespace {
enum : int {
    CASH_X = 179,
    CASH_Y = 122,
    DEPOSIT_X = 152,
    DEPOSIT_Y = 213,
    KNOB_X = 147, // at slider 0; 0.9 pixels a step
    KNOB_Y = 166,
};
const float kSliderMiddle = 50.0f;
const float kSliderEnd = 100.0f;

PICTURE* NewNumberPicture() {
    PICTURE* p = CreatePicture(TRANSFER_NUMBER_WIDTH, TRANSFER_NUMBER_HEIGHT, PIC_TRANSPARENT);
    if (p) p->kind = PIC_COLORKEY;
    return p;
}

// The amount as six digits (a debt with its minus sign) in the glyph set.
void DrawAmount(PICTURE* picture, float amount, int set) {
    if (!picture) return;
    FillPicture(picture, PIC_TRANSPARENT);
    char text[16];
    snprintf(text, sizeof text, "%06d", TruncateToInt(amount));
    BLITRECT r = {0, 0, 0, 0, TRANSFER_NUMBER_WIDTH, TRANSFER_NUMBER_HEIGHT};
    DrawGlyphString(text, picture, &r, g_FontsPack, set);
}
} // namespace

TRANSFERSCREEN::TRANSFERSCREEN(uint32_t depositAllowed) : m_DepositAllowed(depositAllowed) {}

TRANSFERSCREEN::~TRANSFERSCREEN() {
    FreeParts();
}

void TRANSFERSCREEN::FreeParts() {
    for (PICTURE** p : {&m_CashPicture, &m_DepositPicture, &m_Knob, &m_Background}) {
        FreePicture(*p);
        *p = nullptr;
    }
}

int TRANSFERSCREEN::Open(PLAYER* player) {
    return Open(player, player ? player->GetController() : nullptr);
}

int TRANSFERSCREEN::Open(PLAYER* owner, CONTROLLER* controller) {
    POPUPPANEL::Open(owner, controller);
    TakeDown(); // a second Open builds the screen anew
    FreeParts();
    m_Money = {};
    if (owner) owner->GetMoney(&m_Money);
    m_Picture = LoadPcxPicture(g_BitmapsPack, TRANSFER_PANEL_PICTURE);
    m_Background = LoadPcxPicture(g_BitmapsPack, TRANSFER_PANEL_PICTURE);
    if (!m_Picture || !m_Background) {
        TakeDown();
        FreeParts();
        return 0;
    }
    if (g_Screen) g_Screen->SetLayer(TRANSFER_PANEL_LAYER, m_Picture, 0);
    m_Picture->x = (int16_t)((SCREEN_WIDTH - m_Picture->width) / 2 - TRANSFER_PANEL_SHIFT);
    // Intended: the screen starts a little higher than the rise's own start below the screen,
    // so its top shows until the first frame of the rise.
    m_Picture->y = TRANSFER_PANEL_START_Y;
    m_Picture->kind = PIC_COLORKEY;
    PrepareRise();
    m_Knob = LoadPcxPicture(g_BitmapsPack, TRANSFER_KNOB_PICTURE);
    if (m_Knob) m_Knob->kind = PIC_COLORKEY;
    m_Slider = kSliderMiddle;
    m_CashPicture = NewNumberPicture();
    m_DepositPicture = NewNumberPicture();
    m_CashShown = m_Money.cash;
    if (m_CashShown < 0.0f) m_DepositAllowed = 0; // a debt cannot be paid in
    m_DepositShown = m_Money.deposit;
    DrawNumbers();
    m_Repeat = TRANSFER_FIRST_REPEAT;
    return 1;
}

void TRANSFERSCREEN::Recompute() {
    float a = 0.0f, b = 0.0f;
    if (m_Slider >= kSliderMiddle)
        a = (m_Slider - kSliderMiddle) / kSliderMiddle; // the share of the deposit taken out
    else
        b = (kSliderMiddle - m_Slider) / kSliderMiddle; // the share of the cash paid in
    const float m = m_Money.cash, d = m_Money.deposit;
    m_CashShown = m + a * d - b * m;
    m_DepositShown = d + b * m - a * d;
    DrawNumbers();
}

void TRANSFERSCREEN::DrawNumbers() {
    DrawAmount(m_CashPicture, m_CashShown, TRANSFER_CASH_GLYPHS);
    DrawAmount(m_DepositPicture, m_DepositShown, TRANSFER_DEPOSIT_GLYPHS);
}

int TRANSFERSCREEN::Run() {
    if (m_Picture && m_Background) {
        CopyPicture(m_Picture, m_Background);
        BlitPictureAt(m_CashPicture, m_Picture, CASH_X, CASH_Y);
        BlitPictureAt(m_DepositPicture, m_Picture, DEPOSIT_X, DEPOSIT_Y);
        BlitPictureAt(m_Knob, m_Picture, KNOB_X + TruncateToInt(m_Slider * 0.9), KNOB_Y);
    }
    return POPUPPANEL::Run();
}

int TRANSFERSCREEN::Process() {
    uint32_t newDirections = 0, newButtons = 0, directions = 0, buttons = 0;
    if (m_Controller) {
        directions = m_Controller->GetDirectionsEx(&newDirections);
        buttons = m_Controller->GetButtonsEx(&newButtons);
    }
    const uint32_t sideways = PAD_LEFT | PAD_RIGHT;
    // A held direction moves the slider at the press, again after a pause, then every frame.
    if (newDirections & sideways) {
        m_Repeat = TRANSFER_REPEAT_DELAY;
        MoveSlider(directions);
    } else {
        if (m_Repeat) --m_Repeat;
        if ((directions & sideways) && m_Repeat == 0 && buttons == 0) {
            m_Repeat = 1;
            MoveSlider(directions);
        }
    }
    if (newButtons & PAD_BUTTON1) {
        m_Money.cash = m_CashShown;
        m_Money.deposit = m_DepositShown;
        return 1;
    }
    return (newButtons & PAD_BUTTON2) ? 1 : 0;
}

void TRANSFERSCREEN::MoveSlider(uint32_t directions) {
    if (directions & PAD_LEFT) {
        const float lowest = m_DepositAllowed ? 0.0f : kSliderMiddle;
        if (m_Slider > lowest) {
            m_Slider -= 1.0f;
            Recompute();
        }
    }
    if ((directions & PAD_RIGHT) && m_Slider < kSliderEnd) {
        m_Slider += 1.0f;
        Recompute();
    }
}
