// The captioned stand-in panel, and the makers of the panels the turn opens over the board.
#include "players/stand_in_panel.h"

#include "engine/picture.h"
#include "engine/screen.h"
#include "engine/text_picture.h"

namespace {
enum : int {
    PANEL_WIDTH = 240,
    PANEL_HEIGHT = 64,
    PANEL_COLOUR = 16,
    FRAME_COLOUR = 15,
    PANEL_LAYER = 36,
    CAPTION_COLOUR = 0xFF0F, // ink 15 on a transparent ground
};
} // namespace

SYSTEMPANELFACTORY g_MakeSystemPanel = MakeStandInSystemPanel;

int STANDINPANEL::Open(PLAYER* owner, CONTROLLER* controller) {
    POPUPPANEL::Open(owner, controller);
    TakeDown();
    m_Picture = CreatePicture(PANEL_WIDTH, PANEL_HEIGHT, PANEL_COLOUR);
    if (!m_Picture) return 0;
    int16_t corners[4] = {0, 0, PANEL_WIDTH - 1, PANEL_HEIGHT - 1};
    DrawPictureFrame(m_Picture, corners, FRAME_COLOUR, 0);
    PICTURE text{};
    text.kind = PIC_COLORKEY;
    if (m_Caption && MakeTextPicture(&text, m_Caption, 0, CAPTION_COLOUR)) {
        BlitPictureAt(&text, m_Picture, (PANEL_WIDTH - text.width) / 2,
                      (PANEL_HEIGHT - text.height) / 2);
        FreePictureData(&text);
    }
    UpdatePictureBackup(m_Picture);
    m_Picture->x = (int16_t)(((int)SCREEN_WIDTH - PANEL_WIDTH) / 2);
    m_Picture->y = SCREEN_HEIGHT;
    if (g_Screen) g_Screen->SetLayer(PANEL_LAYER, m_Picture, 0);
    PrepareRise();
    return 1;
}

int STANDINPANEL::Process() {
    return HeldButtons() ? 1 : 0;
}

POPUPPANEL* MakeStandInSystemPanel() {
    // Stand-in until the game flow's system menu (save, load, speed, quit) is built.
    return new STANDINPANEL("System menu");
}
