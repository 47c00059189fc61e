// STAND-IN for the system menu: the speed switch and the quit of the real one on two buttons.
#include "game/system_menu_stand_in.h"

#include "engine/app_state.h"
#include "engine/controller.h"
#include "players/game_settings.h"
#include "players/stand_in_panel.h"

namespace {
enum : uint32_t { NORMAL_FRAME_PERIOD = 4 };

class SYSTEMMENUSTANDIN : public STANDINPANEL {
public:
    SYSTEMMENUSTANDIN() : STANDINPANEL("System menu: 1 speed, 2 quit") {}
    int Process() override {
        uint32_t held = HeldButtons();
        if (held & PAD_BUTTON1) {
            SetFastPlay((g_GeneralFlag & GENFLAG_NORMAL_SPEED) != 0);
            return 1;
        }
        if (held & PAD_BUTTON2) {
            g_GeneralFlag |= GENFLAG_QUIT; // the play scene leaves for the title
            return 1;
        }
        return 0;
    }
};
} // namespace

POPUPPANEL* MakeSystemMenuStandIn() {
    return new SYSTEMMENUSTANDIN();
}

void SetFastPlay(bool fast) {
    if (fast) {
        g_GeneralFlag &= ~GENFLAG_NORMAL_SPEED;
        g_FramePeriod = 0;
    } else {
        g_GeneralFlag |= GENFLAG_NORMAL_SPEED;
        g_FramePeriod = NORMAL_FRAME_PERIOD;
    }
}
