// The play scene's cash counter made for a test that runs without the scene, with a look at
// the value it shows and at whether a player's debt warning is on the screen.
#pragma once
#include "engine/hud_globals.h"
#include "engine/number_display.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "players/player.h"
#include "tests/engine/screen_fixture.h"

class HUDCASH {
public:
    HUDCASH() { g_HudCash = new NUMBERDISPLAY(g_Sprite2Pack, CASH_DIGITS, nullptr, 0); }
    ~HUDCASH() {
        delete g_HudCash;
        g_HudCash = nullptr;
    }
    HUDCASH(const HUDCASH&) = delete;
    HUDCASH& operator=(const HUDCASH&) = delete;

    // The counter shows the value when its digits are those of a counter set to it.
    static bool Shows(int32_t value) {
        NUMBERDISPLAY reference(g_Sprite2Pack, CASH_DIGITS, nullptr, 0);
        reference.SetValue(value);
        if (!g_HudCash || !g_HudCash->GetPicture() || !reference.GetPicture()) return false;
        return Pixels(reference.GetPicture()) == Pixels(g_HudCash->GetPicture());
    }

    // The player's debt warning stands on a screen layer.
    static bool DebtShown(const PLAYER* p) {
        const void* caption = p->GetDebtWarning();
        return caption && g_Screen && g_Screen->FindLayer(caption) >= 0;
    }

private:
    enum { CASH_DIGITS = 6 };
};
