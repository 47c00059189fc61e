// The overview of the whole board during a turn: a popup panel in the seat's colours with the
// four players' portraits around a mini-map of the play area, on which the players' squares
// blink until a button is pressed.
#pragma once
#include <cstdint>

#include "engine/popup_panel.h"

enum : int {
    OVERVIEW_PANEL_PICTURE = 136, // of g_BitmapsPack, + seat
    OVERVIEW_PANEL_LAYER = 9,
    OVERVIEW_PANEL_SHIFT = 58,       // pixels left of the screen's centre
    OVERVIEW_PORTRAIT_PICTURE = 619, // of g_Sprite2Pack, + character id
    OVERVIEW_MAP_CENTRE_X = 216,     // the mini-map's content is centred here in the panel
    OVERVIEW_MAP_CENTRE_Y = 234,
    OVERVIEW_ANIM_LAYER = 8,
    OVERVIEW_ANIM_X = 46,
    OVERVIEW_ANIM_Y = 0,
    OVERVIEW_BLINK_STEPS = 4, // markers shown for two frames, hidden for two
};

class OVERVIEWPANEL : public POPUPPANEL {
public:
    OVERVIEWPANEL();
    ~OVERVIEWPANEL() override;

    // The panel of the player's seat, driven by the player's controller; see the other form.
    int Open(PLAYER* player);
    // Builds the seat's panel with the portraits and the mini-map and starts the opening
    // animation and the rise. 0 when the seat's panel picture cannot be loaded (the panel then
    // leaves at its first Run).
    int Open(PLAYER* owner, CONTROLLER* controller) override;
    // 1 as soon as any button is held; otherwise one blink step of the markers, 0.
    int Process() override;

    PICTURE* GetMiniMap(int withPlayers) const { return withPlayers ? m_WithPlayers : m_Plain; }
    // The mini-map's content and where it lies in the panel picture.
    const BLITRECT& GetMiniMapRect() const { return m_MapRect; }
    uint32_t GetBlinkStep() const { return m_Blink; }

private:
    void DrawPortraits();
    void BuildMiniMaps();
    void ShowMiniMap(PICTURE* map);
    void StartOpeningAnimation(uint32_t seat);
    void FreeMiniMaps();

    PICTURE* m_WithPlayers = nullptr; // the mini-map with the player markers
    PICTURE* m_Plain = nullptr;       // and without them
    uint32_t m_Blink = 0;
    BLITRECT m_MapRect = {};
};
