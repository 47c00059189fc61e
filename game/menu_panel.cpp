// The menu panel cycle shared by the title and the two menus: open, choose, close.
#include "game/menu_panel.h"

#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/palette.h"
#include "engine/picture.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/seat_controllers.h"
#include "engine/state_machine.h"
#include "engine/voice.h"
#include "game/front_end_state.h"
#include "platform/files.h"

namespace {
// Every item of the three menus: a small hot spot at the left of its row of the panel face,
// which the panel animation's last frame draws; the items have no pictures of their own.
BUTTONITEM MenuItem(int i) {
    BUTTONITEM b{};
    b.hitX = 22;
    b.hitY = 20 + 32 * i;
    b.width = 23;
    b.height = 15;
    b.drawX = 22;
    b.drawY = 20 + 32 * i;
    b.highlightPicture = b.normalPicture = b.selectedPicture = -1;
    b.selected = i == 0 ? 1 : 0;
    return b;
}

const BUTTONITEM kItems[MENU_MAX_ITEMS] = {MenuItem(0), MenuItem(1), MenuItem(2), MenuItem(3),
                                           MenuItem(4)};
// The focus marker: sprite2 pictures 320..327, three frames each.
const FOCUSANIM kFocus[MENU_MAX_ITEMS] = {{320, 327, 320, 3, 3},
                                          {320, 327, 320, 3, 3},
                                          {320, 327, 320, 3, 3},
                                          {320, 327, 320, 3, 3},
                                          {320, 327, 320, 3, 3}};

int PanelItemCount(int n) {
    return n < 0 ? 0 : n > MENU_MAX_ITEMS ? MENU_MAX_ITEMS : n;
}
} // namespace

PICTURE* NewPanelPicture(int slot, int y) {
    PICTURE* p = CreatePicture(MENU_PANEL_WIDTH, MENU_PANEL_HEIGHT, 0);
    if (!p) return nullptr;
    p->x = MENU_PANEL_X;
    p->y = (int16_t)y;
    if (g_Screen) {
        g_Screen->SetLayer(slot, p, 0);
        g_Screen->ShowObject(p, 0);
    }
    return p;
}

void OpenMenuPanel(MENUPANEL* panel, int animIndex, uint32_t flags, int pictureSlot, int animSlot,
                   int32_t delay) {
    panel->step = MENU_PANEL_OPEN;
    panel->choice = -1;
    panel->markerWait.Restart();
    panel->picture = NewPanelPicture(pictureSlot, MENU_PANEL_Y);
    panel->animation =
        NewMenuAnimation(animIndex, flags, MENU_PANEL_X, MENU_PANEL_Y, delay, animSlot);
}

int StepPanelOpen(MENUPANEL* panel, int itemCount) {
    ANIMSEQ* a = panel->animation;
    // An animation that never ends (its entry did not load), or that is not there, does not hold
    // the menu for good.
    if (!panel->markerWait.AwaitEnd(a, "The menu panel's opening")) return 0;
    if (a) {
        a->SetPosition(0, 0);
        a->SetTarget(panel->picture);
        if (panel->picture) a->BuildFrame(1);
    }
    delete g_ButtonPanel;
    int count = PanelItemCount(itemCount);
    g_ButtonPanel = new BUTTONPANEL(count, kItems, 0, nullptr, g_Sprite2Pack, panel->picture);
    g_ButtonPanel->SetFocusAnimations(count, kFocus);
    g_ButtonPanel->SetController(g_AnyController);
    if (g_Screen) {
        g_Screen->ShowObject(panel->picture, 1);
        if (a) g_Screen->ShowObject(SpriteLayerObject(a), 0);
    }
    panel->step = MENU_CHOOSE;
    return 1;
}

int PollMenuChoice() {
    if (g_AnyController) g_AnyController->Poll();
    if (!g_ButtonPanel) return -1;
    BUTTONPOLL poll{};
    int item = g_ButtonPanel->Poll(&poll);
    return poll.clickCode == BUTTON_CLICK_CHOSEN ? item : -1;
}

void StartPanelClose(MENUPANEL* panel, int32_t choice) {
    if (g_ButtonPanel) g_ButtonPanel->HideTip();
    if (g_MenuSprite) {
        g_MenuSprite->SetDirection(0);
        g_MenuSprite->TakeMarker();
    }
    panel->choice = choice;
    panel->markerWait.Restart();
    panel->step = MENU_PANEL_CLOSE;
}

int StepPanelClose(MENUPANEL* panel, int freePicture) {
    // A menu sprite that never ends, or that is not there, does not hold the menu for good.
    if (!panel->markerWait.AwaitEnd(g_MenuSprite, "The menu's closing")) return 0;
    if (g_Screen && panel->picture) g_MenuPanelLayer = g_Screen->FindLayer(panel->picture);
    if (freePicture && panel->picture) {
        if (g_Screen) g_Screen->RemoveObject(panel->picture);
        FreePicture(panel->picture);
        panel->picture = nullptr;
    }
    delete g_ButtonPanel;
    g_ButtonPanel = nullptr;
    return 1;
}

void FreeMenuPanel(MENUPANEL* panel) {
    // Left while choosing (the program ends): the button panel over the picture goes too.
    if (g_ButtonPanel && panel->picture && g_ButtonPanel->GetTarget() == panel->picture)
        FreeButtonPanel();
    if (panel->animation) {
        if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(panel->animation));
        delete panel->animation;
        panel->animation = nullptr;
    }
    if (panel->picture) {
        if (g_Screen) g_Screen->RemoveObject(panel->picture);
        FreePicture(panel->picture);
        panel->picture = nullptr;
    }
}

void RestartMenuSprite() {
    if (!g_MenuSprite) return;
    g_MenuSprite->SetDirection(1);
    g_MenuSprite->TakeMarker();
}

void PlayMenuVoice(uint32_t sample) {
    PlayVoice(g_MenuVoice, 1, sample);
}

int ResultsFileExists() {
    FILE* f = PlatOpenRead("result.dat");
    if (!f) return 0;
    fclose(f);
    return 1;
}

void PresentAndFadeIn() {
    if (g_Screen) g_Screen->Present();
    PalFadeIn();
    PalWaitFade();
}

void TakeMenuExit(STATEMACHINE* machine, const MENUEXIT* exit) {
    if (exit->drop) DropMenuObjects();
    if (exit->arg0 >= 0) SmSetArgWord(machine, 0, (uint32_t)exit->arg0);
    machine->nextId = exit->next;
    machine->request = exit->request;
}
