// The overview panel: the seat's picture with the portraits, the trimmed mini-map centred on its
// place, the seat's opening animation, and the markers' blink while it stands.
#include "board/overview_panel.h"

#include "board/board_map.h"
#include "engine/anim_seq.h"
#include "engine/game_counts.h"
#include "engine/memory.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "players/player.h"

namespace {
// Where each seat's portrait goes in the panel picture.
const int16_t kPortraitAt[SEAT_COUNT][2] = {{69, 147}, {329, 147}, {69, 287}, {329, 287}};
// The opening animation of each seat, of g_InterfacePack.
const int kOpeningAnimation[SEAT_COUNT] = {2, 62, 63, 64};
} // namespace

OVERVIEWPANEL::OVERVIEWPANEL() {
    SetLandingSound(POPUP_LANDING_SOUND);
}

OVERVIEWPANEL::~OVERVIEWPANEL() {
    FreeMiniMaps();
}

void OVERVIEWPANEL::FreeMiniMaps() {
    FreePicture(m_WithPlayers);
    FreePicture(m_Plain);
    m_WithPlayers = m_Plain = nullptr;
    m_MapRect = {};
}

int OVERVIEWPANEL::Open(PLAYER* player) {
    return Open(player, player ? player->GetController() : nullptr);
}

int OVERVIEWPANEL::Open(PLAYER* owner, CONTROLLER* controller) {
    POPUPPANEL::Open(owner, controller);
    TakeDown(); // a second Open builds the panel anew
    FreeMiniMaps();
    m_Blink = 0;
    // Only the four seats have panels; anything else is shown as seat 0's.
    const uint32_t seat = owner && owner->GetIndex() < SEAT_COUNT ? owner->GetIndex() : 0;
    m_Picture = LoadPcxPicture(g_BitmapsPack, OVERVIEW_PANEL_PICTURE + (int)seat);
    if (!m_Picture) return 0;
    DrawPortraits();
    if (g_Screen) g_Screen->SetLayer(OVERVIEW_PANEL_LAYER, m_Picture, 0);
    m_Picture->x = (int16_t)((SCREEN_WIDTH - m_Picture->width) / 2 - OVERVIEW_PANEL_SHIFT);
    m_Picture->y = SCREEN_HEIGHT;
    m_Picture->kind = PIC_COLORKEY;
    BuildMiniMaps();
    ShowMiniMap(m_WithPlayers);
    UpdatePictureBackup(m_Picture);
    StartOpeningAnimation(seat);
    PrepareRise();
    return 1;
}

void OVERVIEWPANEL::DrawPortraits() {
    for (int k = 0; k < SEAT_COUNT; ++k) {
        const PLAYER* p = g_Players[k];
        // An empty seat, or a player without a character, has no portrait.
        if (!p || p->GetCharacterId() >= CHARACTER_COUNT) continue;
        PICTURE* portrait =
            LoadPackPicture(g_Sprite2Pack, OVERVIEW_PORTRAIT_PICTURE + p->GetCharacterId());
        BlitPictureAt(portrait, m_Picture, kPortraitAt[k][0], kPortraitAt[k][1]);
        FreePicture(portrait);
    }
}

void OVERVIEWPANEL::BuildMiniMaps() {
    if (!g_Map) return;
    m_WithPlayers = g_Map->BuildOverviewPicture(1);
    m_Plain = g_Map->BuildOverviewPicture(0);
    if (!m_WithPlayers || !m_Plain) {
        FreeMiniMaps();
        return;
    }
    m_WithPlayers->kind = m_Plain->kind = PIC_COLORKEY;
    m_MapRect = {0, 0, 0, 0, m_WithPlayers->width, m_Plain->height};
    PICTURE* locked = LockPicture(m_WithPlayers);
    TrimRectToContent(locked, &m_MapRect, PIC_TRANSPARENT);
    UnlockPicture(m_WithPlayers);
    MemFree(locked);
    m_MapRect.dx = (int16_t)(OVERVIEW_MAP_CENTRE_X - m_MapRect.w / 2);
    m_MapRect.dy = (int16_t)(OVERVIEW_MAP_CENTRE_Y - m_MapRect.h / 2);
}

void OVERVIEWPANEL::ShowMiniMap(PICTURE* map) {
    if (map && m_Picture) BlitPicture(map, m_Picture, &m_MapRect);
}

void OVERVIEWPANEL::StartOpeningAnimation(uint32_t seat) {
    ANIMSEQ* anim = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, kOpeningAnimation[seat], nullptr,
                                ANIM_FLAG_KEEP);
    anim->SetPosition(OVERVIEW_ANIM_X, OVERVIEW_ANIM_Y);
    anim->SetMode(ANIM_MODE_HOLD);
    // Drawn by the screen but stepped only by the panel's motion.
    if (g_Screen)
        g_Screen->SetLayer(OVERVIEW_ANIM_LAYER, static_cast<NODEOBJ*>(anim), LAYER_SPRITE);
    SetOpeningAnimation(anim);
}

int OVERVIEWPANEL::Process() {
    if (HeldButtons()) return 1;
    ShowMiniMap(m_Blink < OVERVIEW_BLINK_STEPS / 2 ? m_WithPlayers : m_Plain);
    m_Blink = (m_Blink + 1) % OVERVIEW_BLINK_STEPS;
    return 0;
}
