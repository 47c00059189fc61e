// The menu panel that the title and the two menus share: a picture that an unrolling animation
// fills, a button panel over it, and the menu sprite that plays back before a menu leaves.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/marker_wait.h"
#include "engine/scene_backdrop.h"

class ANIMSEQ;

enum : uint8_t {
    MENU_PANEL_OPEN = 0,  // waits for the panel animation to end, then builds the buttons
    MENU_CHOOSE = 1,      // the button panel takes the choice
    MENU_PANEL_CLOSE = 2, // waits for the menu sprite to play back to its first frame
};

enum : int {
    MENU_PANEL_X = 226,
    MENU_PANEL_Y = 148,
    MENU_PANEL_WIDTH = 173,
    MENU_PANEL_HEIGHT = 264,
    MENU_MAX_ITEMS = 5,
};

struct MENUPANEL {
    PICTURE* picture;   // the panel's face once its animation has ended
    ANIMSEQ* animation; // the panel unrolling
    uint8_t step;
    int32_t choice;
    MARKERWAIT markerWait; // for the panel animation's end, then the menu sprite's
};

// The empty panel picture at (226, y) in layer `slot` (-1: the first free one), hidden.
PICTURE* NewPanelPicture(int slot, int y);
// The panel picture and its animation at (226, 148) in the given slots; step MENU_PANEL_OPEN.
void OpenMenuPanel(MENUPANEL* panel, int animIndex, uint32_t flags, int pictureSlot, int animSlot,
                   int32_t delay);
// The open step: once the animation has ended (or raised no end in the frames a marker is waited
// for) its last frame becomes the panel's face and the button panel is built over `itemCount`
// items; step MENU_CHOOSE. 1 when that happened.
int StepPanelOpen(MENUPANEL* panel, int itemCount);
// Polls the menus' controller and the button panel; the activated item, or -1.
int PollMenuChoice();
// The tip hidden and the menu sprite set to play back; step MENU_PANEL_CLOSE.
void StartPanelClose(MENUPANEL* panel, int32_t choice);
// 1 once the menu sprite has played back to its first frame (or raised no end in the frames a
// marker is waited for): the panel's slot is remembered,
// the picture freed when `freePicture`, the button panel deleted.
int StepPanelClose(MENUPANEL* panel, int freePicture);
// The panel animation and the panel picture (if still there) off the screen and freed, with
// the button panel over that picture.
void FreeMenuPanel(MENUPANEL* panel);
// The menu sprite plays forwards again from its first frame.
void RestartMenuSprite();
// The menu voice's sample `sample` of the menu category.
void PlayMenuVoice(uint32_t sample);
// 1 when "result.dat" can be opened for reading (it is closed again at once).
int ResultsFileExists();
// Presents the frame, fades in and waits for the fade to end.
void PresentAndFadeIn();

class STATEMACHINE;

// Where a menu choice leads: the request, the next scene, word 0 of the scene arguments (-1:
// left alone) and whether the menu sprite and picture are dropped first.
struct MENUEXIT {
    uint32_t request;
    uint32_t next;
    int32_t arg0;
    uint8_t drop;
};

void TakeMenuExit(STATEMACHINE* machine, const MENUEXIT* exit);
