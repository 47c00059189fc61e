// The map select scene: the previews of the map files that build a board slide by as a carousel
// of three frames, the lead player picks one and a game length of 1..8 years or no limit, and the
// board of the new game is built with the four players on their start squares. A map that fails
// at that point says so and the carousel comes back.
#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/cd_music.h"
#include "engine/cd_player.h"
#include "engine/controller.h"
#include "engine/marker_wait.h"
#include "engine/memory.h"
#include "engine/palette.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/res_pack.h"
#include "engine/resource_globals.h"
#include "engine/scene_ids.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/state_machine.h"
#include "engine/text/text_picture.h"
#include "game/backdrop_picture.h"
#include "game/game_board_setup.h"
#include "game/map_choice.h"
#include "game/menu_panel.h"
#include "game/scenes.h"
#include "players/game_choices.h"
#include "players/lead_controller.h"
#include "players/player.h"

namespace map_select_scene {
// Runs one step function per update, chosen by the step in s_mapSelect. The opening leads through
// intro and spread to browse; confirming clears the sides, raises the centre and opens the length
// panel. From there button 1 shows the loading picture and builds the board in the next update,
// while button 2 lowers and gathers the carousel back to browse. The moving steps share one
// counter, which the step before has to set. A failed build starts again as on entry, and leaving
// the scene frees what is still held.
enum : uint8_t {
    MAPSEL_INTRO = 1,
    MAPSEL_SPREAD = 2,
    MAPSEL_BROWSE = 3,
    MAPSEL_CLEAR_SIDES = 4,
    MAPSEL_RAISE = 5,
    MAPSEL_LENGTH_OPEN = 6,
    MAPSEL_LENGTH = 7,
    MAPSEL_BUILD = 8,
    MAPSEL_LOWER = 9,
    MAPSEL_GATHER = 10,
    MAPSEL_NO_MAPS = 11, // no map file: a message, then back to player select
};

// SLIDE is both the pixels per update and the number of updates: 15 x 15 = 225, the distance
// between neighbouring frame positions (17, 242, 467). The spare positions lie one more 225
// outside: 17 - 225 = -208 and 467 + 225 = 692. Changing SLIDE alone would leave the frames off
// their places.
enum : int {
    FRAME_WIDTH = 148,
    FRAME_HEIGHT = 245,
    FRAME_Y = 155,
    LEFT_X = 17,
    CENTRE_X = 242,
    RIGHT_X = 467,
    SPARE_LEFT_X = -208,
    SPARE_RIGHT_X = 692,
    SLIDE = 15,
    RISE = 14,
    LENGTH_CURSOR_X = 121,
    LENGTH_STEP_X = 49,
    LOADING_PICTURE = 51,
    PREVIEW_ENTRY = 1,
    MESSAGE_FRAMES = 150,
    MESSAGE_WIDTH = 400,
    MESSAGE_HEIGHT = 60,
    MESSAGE_PAPER = 0, // black and white in the palette of player select's backdrop
    MESSAGE_INK = 1,
    NOTICE_LAYER = -1,
    PLAYER_SELECT_BACKDROP = 54, // the backdrop player select leaves for this scene
    FRONT_END_TRACK = 2,         // the music of the title and the menus
    SOUND_BROWSE = 88,
    SOUND_CONFIRM = 82,
    SOUND_BACK = 74,
    SOUND_LENGTH = 77,
};

// The scene's whole state, cleared on entry. Picture pointers may be null after a failed load; the
// helpers below accept that, so a missing picture does not stop the steps.
struct MAPSELECT {
    MAPLIST maps;
    // Indexed like maps.numbers, by browse index and not by map number.
    PICTURE* previews[MAP_FILE_LIMIT];
    PICTURE* frames[4];
    PICTURE *title, *leftMarker, *rightMarker;
    ANIMSEQ *intro, *ring, *ringOpen, *lengthPanel, *lengthCursor;
    // Owned by the scene: freed by RefuseMap or on exit.
    uint8_t* loadingPalette;
    int loadingCycle; // the palette cycle of the loading picture's band
    uint32_t index;   // browse index into the found maps
    int spare;        // the frame that is off screen
    // Updates left in the current movement, or in the message of a scene without maps.
    int counter;
    int slide; // -1 left, 1 right
    int ringY, ringOpenY;
    // The wait for the end of the animation the step shows.
    MARKERWAIT markerWait;
    int cursorX;
    uint8_t step;
};

MAPSELECT s_mapSelect;

// The four frames form a ring that starts at the spare: spare, left, centre, right. With spare 3
// these are frames 0, 1 and 2, the arrangement that Enter fills. Browsing changes only `spare`,
// and the three roles follow.
PICTURE* LeftFrame(MAPSELECT* m) {
    return m->frames[(m->spare + 1) % 4];
}
PICTURE* CentreFrame(MAPSELECT* m) {
    return m->frames[(m->spare + 2) % 4];
}
PICTURE* RightFrame(MAPSELECT* m) {
    return m->frames[(m->spare + 3) % 4];
}

void Show(const void* object, int visible) {
    if (object && g_Screen) g_Screen->ShowObject(object, visible);
}

void ShowAnimation(ANIMSEQ* a, int visible) {
    if (a) Show(SpriteLayerObject(a), visible);
}

void MoveBy(PICTURE* p, int dx, int dy) {
    if (!p) return;
    p->x = (int16_t)(p->x + dx);
    p->y = (int16_t)(p->y + dy);
}

// The caller owns the animation and gives it back through DeleteAnimation, since the screen has
// been given its layer object too.
ANIMSEQ* NewAnimation(int id, uint32_t flags, int x, int y, uint32_t mode) {
    ANIMSEQ* a = new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, id, nullptr, flags);
    a->SetPosition(x, y);
    a->SetMode(mode);
    if (g_Screen) g_Screen->SetLayer(-1, SpriteLayerObject(a), 0xC0);
    return a;
}

// The layer object leaves the screen before the animation is deleted; otherwise the screen would
// be left with an object that is gone. The pointer is cleared, so a second call does nothing.
void DeleteAnimation(ANIMSEQ** a) {
    if (!*a) return;
    if (g_Screen) g_Screen->RemoveObject(SpriteLayerObject(*a));
    delete *a;
    *a = nullptr;
}

void DropPicture(PICTURE** p) {
    if (!*p) return;
    if (g_Screen) g_Screen->RemoveObject(*p);
    FreePicture(*p);
    *p = nullptr;
}

// Returns null when the picture cannot be loaded; Show, MoveBy and DropPicture all take that null.
PICTURE* NewScreenPicture(RESPACK* bank, uint32_t id, int x, int y, int visible) {
    PICTURE* p = LoadPackPicture(bank, id);
    if (!p) {
        fprintf(stderr, "picture %u cannot be loaded; it is left out\n", (unsigned)id);
        return nullptr;
    }
    p->x = (int16_t)x;
    p->y = (int16_t)y;
    if (g_Screen) g_Screen->SetLayer(-1, p, 0);
    Show(p, visible);
    return p;
}

// Fills previews in step with the list of maps. A map without a preview stays on offer, with null
// in its place, and CopyPreview then shows an empty frame for it.
void LoadPreviews(MAPSELECT* m) {
    FindMapFiles(&m->maps, MapFileBuilds);
    for (uint32_t i = 0; i < m->maps.count; ++i) {
        char name[32];
        MapFileName(m->maps.numbers[i], name, sizeof name);
        RESPACK pack;
        pack.Open(name, 0x19000, 0);
        m->previews[i] = LoadPcxPicture(&pack, PREVIEW_ENTRY);
        if (!m->previews[i]) fprintf(stderr, "%s: no preview picture\n", name);
    }
}

void CopyPreview(MAPSELECT* m, PICTURE* frame, uint32_t index) {
    // An index past the end leaves the frame untouched, so Enter may pass index + 1 even when the
    // middle map is the last one.
    if (!frame || index >= m->maps.count) return;
    // Filled first so that nothing of the map shown before remains when the new one has no
    // preview.
    FillPicture(frame, 255);
    if (m->previews[index]) CopyPicture(frame, m->previews[index]);
    UpdatePictureBackup(frame);
}

void CreateFrames(MAPSELECT* m) {
    for (int i = 0; i < 4; ++i) {
        PICTURE* f = CreatePicture(FRAME_WIDTH, FRAME_HEIGHT, 255);
        m->frames[i] = f;
        if (!f) continue;
        f->kind = PIC_COLORKEY;
        // Frames 0 to 2 start hidden on top of each other in the centre, from where SpreadStep
        // moves two of them out. Frame 3 waits beyond the right edge as the spare; BrowseMove
        // places it anew before its first use.
        f->x = (int16_t)(i == 3 ? (int)SCREEN_WIDTH : (int)CENTRE_X);
        f->y = FRAME_Y;
        if (g_Screen) g_Screen->SetLayer(-1, f, 0);
        Show(f, i == 3);
    }
}

// No map file to offer: a line in a box over the backdrop that player select left, until a
// button.
void EnterWithoutMaps(MAPSELECT* m) {
    fprintf(stderr, "map select: no map file map0000.dat..map0019.dat opens\n");
    PICTURE* box = CreatePicture(MESSAGE_WIDTH, MESSAGE_HEIGHT, MESSAGE_PAPER);
    if (box && g_Backdrop1) {
        BLITRECT line = {0, 0, 16, 20, MESSAGE_WIDTH - 32, MESSAGE_HEIGHT - 40};
        DrawTextBox(box, "No maps were found. Press a button.", &line, MESSAGE_INK, 0);
        BlitPictureAt(box, g_Backdrop1, ((int)SCREEN_WIDTH - (int)MESSAGE_WIDTH) / 2, 200);
        UpdatePictureBackup(g_Backdrop1);
    }
    FreePicture(box);
    // The message also ends by itself: NoMapsStep counts these 150 updates down.
    m->counter = MESSAGE_FRAMES;
    m->step = MAPSEL_NO_MAPS;
    PalFadeIn();
}

void Enter(MAPSELECT* m) {
    *m = {};
    // Makes frames 0, 1 and 2 the left, centre and right ones, as the copies below expect.
    m->spare = 3;
    LoadPreviews(m);
    if (!m->maps.count) return EnterWithoutMaps(m);
    // Starts in the middle: 5 maps give index 2, 2 maps give index 1, a single map gives 0.
    m->index = m->maps.count / 2;
    m->ring = NewAnimation(23, ANIM_FLAG_KEEP, 230, 139, ANIM_MODE_LOOP);
    ShowAnimation(m->ring, 0);
    CreateFrames(m);
    m->intro = NewAnimation(25, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP, 0, 0, ANIM_MODE_HOLD);
    m->intro->SetDelay(35);
    if (m->index > 0) CopyPreview(m, m->frames[0], m->index - 1);
    CopyPreview(m, m->frames[1], m->index);
    CopyPreview(m, m->frames[2], m->index + 1);
    m->title = NewScreenPicture(g_Sprite2Pack, 348, 169, 18, 0);
    m->leftMarker = NewScreenPicture(g_Sprite2Pack, 344, 162, 241, 0);
    m->rightMarker = NewScreenPicture(g_Sprite2Pack, 345, 449, 241, 0);
    m->ringOpen = NewAnimation(24, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP, 198, 107, ANIM_MODE_HOLD);
    ShowAnimation(m->ringOpen, 0);
    m->ringOpen->Advance();
    m->ringOpen->SetDelay(56);
    PalFadeIn(); // player select left its backdrop behind and faded out
    m->step = MAPSEL_INTRO;
}

void IntroStep(MAPSELECT* m) {
    if (!m->markerWait.AwaitEnd(m->intro, "Map select's opening")) return;
    ShowAnimation(m->intro, 0);
    // With two maps the start index is 1, so there is a left neighbour but no right one; from
    // three maps on both exist.
    if (m->maps.count > 1) Show(m->frames[0], 1);
    Show(m->frames[1], 1);
    if (m->maps.count > 2) Show(m->frames[2], 1);
    ShowAnimation(m->ring, 1);
    Show(m->title, 1);
    Show(m->leftMarker, 1);
    Show(m->rightMarker, 1);
    ShowAnimation(m->ringOpen, 1);
    m->counter = SLIDE;
    m->step = MAPSEL_SPREAD;
}

void SpreadStep(MAPSELECT* m) {
    if (m->counter) {
        // After 15 updates frame 0 has gone from 242 to 17 and frame 2 from 242 to 467. The end of
        // the ring's animation is asked for only after that.
        MoveBy(m->frames[0], -SLIDE, 0);
        MoveBy(m->frames[2], SLIDE, 0);
        --m->counter;
        return;
    }
    if (m->markerWait.AwaitEnd(m->ringOpen, "Map select's ring")) m->step = MAPSEL_BROWSE;
}

void BrowseMove(MAPSELECT* m, int way) {
    PlaySoundEffect(SOUND_BROWSE);
    // The frames slide against the browse direction: going right moves them left.
    m->slide = way > 0 ? -1 : 1;
    m->index += way;
    PICTURE* spare = m->frames[m->spare];
    if (way > 0) {
        // The spare becomes the new side frame. Going from index 2 to 3 of 5 maps, it gets preview
        // 4, starts at 692 and slides to 467, while the old left frame becomes the spare. At the
        // last map there is nothing to copy, and BrowseFrame hides that frame in the same update.
        if (m->index != m->maps.count - 1) CopyPreview(m, spare, m->index + 1);
        if (spare) spare->x = SPARE_RIGHT_X;
        m->spare = (m->spare + 1) % 4;
    } else {
        if (m->index != 0) CopyPreview(m, spare, m->index - 1);
        if (spare) spare->x = SPARE_LEFT_X;
        // Adding 3 is one step back in the ring of four, so the old right frame becomes the spare.
        m->spare = (m->spare + 3) % 4;
    }
    m->counter = SLIDE;
}

void BrowseFrame(STATEMACHINE* machine, MAPSELECT* m) {
    // No input is polled during a slide; the next choice is read once the frames are in place.
    if (m->counter) {
        for (PICTURE* f : m->frames)
            MoveBy(f, SLIDE * m->slide, 0);
        --m->counter;
        return;
    }
    uint32_t held = 0, newButtons = 0;
    if (g_LeadController) {
        g_LeadController->Poll();
        uint32_t ignored = 0;
        // The returned mask holds the directions still held, so keeping one pressed goes on
        // browsing after each slide. Buttons count only when newly pressed.
        held = g_LeadController->GetDirectionsEx(&ignored);
        g_LeadController->GetButtonsEx(&newButtons);
    }
    uint32_t last = m->maps.count - 1;
    // Between the ends both neighbours exist, so a frame that was hidden at an end has to be shown
    // again.
    if (m->index != 0 && m->index != last)
        for (PICTURE* f : m->frames)
            Show(f, 1);
    int way = BrowseStep(m->index, m->maps.count, held);
    if (way) BrowseMove(m, way);
    if (BrowseGoesBack(newButtons)) {
        PlaySoundEffect(SOUND_BACK);
        machine->nextId = SCENE_PLAYER_SELECT;
        machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
        return;
    }
    // At either end the side without a map loses its frame and its marker. This runs after
    // BrowseMove has changed the index, so the frame is hidden before the slide begins.
    Show(m->index == 0 ? LeftFrame(m) : nullptr, 0);
    Show(m->leftMarker, m->index != 0);
    Show(m->index == last ? RightFrame(m) : nullptr, 0);
    Show(m->rightMarker, m->index != last);
    if (BrowseConfirms(newButtons)) {
        PlaySoundEffect(SOUND_CONFIRM);
        m->counter = SLIDE;
        m->step = MAPSEL_CLEAR_SIDES;
    }
}

// The side frames and markers move outwards (1) or back in (-1) by one slide step.
void MoveSides(MAPSELECT* m, int out) {
    // Fifteen outward calls take the left frame from 17 to -208 and the right one from 467 to 692.
    // GatherStep makes the same number of inward calls, which brings everything back exactly.
    MoveBy(LeftFrame(m), -SLIDE * out, 0);
    MoveBy(m->leftMarker, -SLIDE * out, 0);
    MoveBy(RightFrame(m), SLIDE * out, 0);
    MoveBy(m->rightMarker, SLIDE * out, 0);
}

// The centre frame, the title and the ring move up (-1) or down (1) by one rise step.
void MoveCentre(MAPSELECT* m, int down) {
    MoveBy(CentreFrame(m), 0, RISE * down);
    MoveBy(m->title, 0, RISE * down);
    // The rings are placed from these stored heights, which ClearSidesStep has to set before the
    // first call.
    m->ringY += RISE * down;
    m->ringOpenY += RISE * down;
    if (m->ring) m->ring->SetPosition(230, m->ringY);
    if (m->ringOpen) m->ringOpen->SetPosition(198, m->ringOpenY);
}

void ClearSidesStep(MAPSELECT* m) {
    if (m->counter) {
        MoveSides(m, 1);
        --m->counter;
        return;
    }
    // The heights at which Enter placed the two rings. Seven rises of 14 then lift the centre by
    // 98: the frame from 155 to 57, the ring from 139 to 41.
    m->ringOpenY = 107;
    m->ringY = 139;
    m->counter = 7;
    m->step = MAPSEL_RAISE;
}

void RaiseStep(MAPSELECT* m) {
    if (m->counter) {
        MoveCentre(m, -1);
        --m->counter;
        return;
    }
    m->lengthPanel = NewAnimation(26, ANIM_FLAG_LAZY | ANIM_FLAG_KEEP, 1, 351, ANIM_MODE_HOLD);
    m->step = MAPSEL_LENGTH_OPEN;
}

void LengthOpenStep(MAPSELECT* m) {
    if (!m->markerWait.AwaitEnd(m->lengthPanel, "Map select's length panel")) return;
    m->lengthCursor = NewAnimation(27, ANIM_FLAG_KEEP, LENGTH_CURSOR_X, 360, ANIM_MODE_LOOP);
    // Each opening of the panel starts at length 1 again, with the cursor at the place for 1; a
    // length chosen before going back is not kept.
    g_GameLength = 1;
    m->cursorX = LENGTH_CURSOR_X;
    m->step = MAPSEL_LENGTH;
}

// Clears each pointer it frees, so it may run twice: after the loading picture was shown, the
// scene's exit calls it again. The list of maps stays, as ShowLoadingPicture still needs it.
void FreeCarousel(MAPSELECT* m) {
    for (uint32_t i = 0; i < MAP_FILE_LIMIT; ++i) {
        if (m->previews[i]) FreePicture(m->previews[i]);
        m->previews[i] = nullptr;
    }
    DeleteAnimation(&m->intro);
    DeleteAnimation(&m->ring);
    DeleteAnimation(&m->ringOpen);
    DeleteAnimation(&m->lengthPanel);
    DeleteAnimation(&m->lengthCursor);
    for (PICTURE*& f : m->frames)
        DropPicture(&f);
    DropPicture(&m->title);
    DropPicture(&m->leftMarker);
    DropPicture(&m->rightMarker);
}

void ShowLoadingPicture(MAPSELECT* m) {
    FreeCarousel(m);
    StopCDMusic();
    // The scene holds the loading picture's palette until it exits.
    m->loadingPalette = ShowBackdropPicture(LOADING_PICTURE);
    m->loadingCycle = PalAddCycle(240, 252, 3);
    PalStartCycle(m->loadingCycle);
    PalFadeIn();
    // Waits until the picture is fully faded in, because the build in the next update may take a
    // while.
    PalWaitFade();
    // The browse index counts only the maps found: with maps 0, 3 and 7, index 2 stands for map 7.
    g_MapNumber = m->maps.numbers[m->index];
}

void LengthStep(MAPSELECT* m) {
    uint32_t newDirections = 0, newButtons = 0;
    if (g_LeadController) {
        g_LeadController->Poll();
        g_LeadController->GetDirectionsEx(&newDirections);
        g_LeadController->GetButtonsEx(&newButtons);
    }
    int32_t before = g_GameLength;
    // The directions are applied one at a time so that each change sounds. With both at length 5
    // it goes to 4 and back to 5: two sounds, and the cursor stays. At length 1 left does nothing
    // and right gives 2.
    if ((newDirections & PAD_LEFT) && StepLength(&g_GameLength, PAD_LEFT))
        PlaySoundEffect(SOUND_LENGTH);
    if ((newDirections & PAD_RIGHT) && StepLength(&g_GameLength, PAD_RIGHT))
        PlaySoundEffect(SOUND_LENGTH);
    if (g_GameLength != before) {
        // Length 3 puts the cursor at 121 + 49 x 2 = 219.
        m->cursorX = LENGTH_CURSOR_X + LENGTH_STEP_X * (g_GameLength - 1);
        if (m->lengthCursor) m->lengthCursor->SetPosition(m->cursorX, 360);
    }
    switch (LengthAnswer(newButtons)) {
    case LENGTH_STARTS:
        PlaySoundEffect(SOUND_CONFIRM);
        ShowLoadingPicture(m);
        m->step = MAPSEL_BUILD;
        break;
    case LENGTH_GOES_BACK:
        PlaySoundEffect(SOUND_BACK);
        DeleteAnimation(&m->lengthPanel);
        DeleteAnimation(&m->lengthCursor);
        // Must match the count that ClearSidesStep sets for the rise, or the centre would not come
        // back to its old height.
        m->counter = 7;
        m->step = MAPSEL_LOWER;
        break;
    default: break;
    }
}

const char kMapFailedText[] = "This map cannot be loaded.";

// The chosen map went away or was damaged after it was offered: the loading picture goes, the
// message shows over player select's backdrop, and the scene starts again as on entry with the
// maps that build now.
void RefuseMap(MAPSELECT* m) {
    fprintf(stderr, "map select: map %u cannot be loaded\n", (unsigned)g_MapNumber);
    // The screen is faded out before cycle, palette and backdrop change, so the swap is not seen.
    PalFadeOut();
    PalWaitFade();
    if (m->loadingCycle >= 0) PalRemoveCycle(m->loadingCycle);
    // Freed before Enter, which clears the whole state and would lose the pointer. The carousel
    // was already freed when the loading picture came up.
    MemFree(m->loadingPalette);
    m->loadingPalette = nullptr;
    MemFree(ShowBackdropPicture(PLAYER_SELECT_BACKDROP));
    PalFadeIn();
    PalWaitFade();
    ShowNotice(kMapFailedText, g_LeadController, NOTICE_LAYER);
    // ShowLoadingPicture stopped the music, so the front end's track is started again.
    PlayCDMusic(FRONT_END_TRACK, CD_REPEAT_FLAG);
    Enter(m);
}

void BuildStep(STATEMACHINE* machine, MAPSELECT* m) {
    if (!SetUpGameBoard(g_MapNumber)) {
        RefuseMap(m);
        return;
    }
    machine->nextId = SCENE_GAME_START;
    machine->request = SM_REQ_CHANGE;
}

// Undoes the two moves in reverse order: first the centre comes down, then GatherStep brings the
// sides in.
void LowerStep(MAPSELECT* m) {
    if (m->counter) {
        MoveCentre(m, 1);
        --m->counter;
        return;
    }
    m->counter = SLIDE;
    m->step = MAPSEL_GATHER;
}

void GatherStep(MAPSELECT* m) {
    if (m->counter) {
        MoveSides(m, -1);
        --m->counter;
        return;
    }
    // The counter is 0 here, so BrowseFrame reads input at once instead of sliding.
    m->step = MAPSEL_BROWSE;
}

void NoMapsStep(STATEMACHINE* machine, MAPSELECT* m) {
    uint32_t newButtons = 0;
    if (g_LeadController) {
        g_LeadController->Poll();
        g_LeadController->GetButtonsEx(&newButtons);
    }
    if (m->counter) --m->counter;
    // Goes on waiting while time is left and no button is newly pressed. Without a lead controller
    // the time alone ends the message.
    if (m->counter && !newButtons) return;
    PlaySoundEffect(SOUND_BACK);
    PalFadeOut();
    PalWaitFade();
    machine->nextId = SCENE_PLAYER_SELECT;
    machine->request = SM_REQ_CHANGE | SM_REQ_RETURN;
}

void Update(STATEMACHINE* machine, MAPSELECT* m) {
    // Cleared on every update, so a scene change is requested only by a step that sets it in this
    // one.
    machine->request = 0;
    switch (m->step) {
    case MAPSEL_INTRO: IntroStep(m); break;
    case MAPSEL_SPREAD: SpreadStep(m); break;
    case MAPSEL_BROWSE: BrowseFrame(machine, m); break;
    case MAPSEL_CLEAR_SIDES: ClearSidesStep(m); break;
    case MAPSEL_RAISE: RaiseStep(m); break;
    case MAPSEL_LENGTH_OPEN: LengthOpenStep(m); break;
    case MAPSEL_LENGTH: LengthStep(m); break;
    case MAPSEL_BUILD: BuildStep(machine, m); break;
    case MAPSEL_LOWER: LowerStep(m); break;
    case MAPSEL_GATHER: GatherStep(m); break;
    case MAPSEL_NO_MAPS: NoMapsStep(machine, m); break;
    default: break;
    }
}

// Serves every way out: the loading palette is held only after a started game, and the carousel
// may be complete, already freed or never created.
void Exit(MAPSELECT* m) {
    MemFree(m->loadingPalette);
    m->loadingPalette = nullptr;
    FreeCarousel(m);
}
} // namespace map_select_scene

uint32_t SceneMapSelect(STATEMACHINE*, STATEMACHINE* machine) {
    map_select_scene::MAPSELECT* m = &map_select_scene::s_mapSelect;
    switch (MachinePhase(machine)) {
    case SM_PHASE_ENTER: map_select_scene::Enter(m); break;
    case SM_PHASE_UPDATE: map_select_scene::Update(machine, m); break;
    case SM_PHASE_EXIT: map_select_scene::Exit(m); break;
    default: break;
    }
    return 1;
}
