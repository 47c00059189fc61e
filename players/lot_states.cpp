// The values and pieces the arrival and the lot states share: prices by level, the side of a
// lot, the lot question windows and the frame of a lot's animation.
#include "players/lot_states.h"

#include <cstdio>
#include <cstring>

#include "board/board_map.h"
#include "engine/app_state.h"
#include "engine/bank_text.h"
#include "engine/frame_wait.h"
#include "engine/memory.h"
#include "engine/msg_window.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "players/game_settings.h"
#include "players/message_faces.h"
#include "players/player.h"

namespace {
// Building and selling factors by the level before the change; the last one is the rule of the
// list carried on, so that a level-4 lot sells at half of 1.5 to the fifth.
const float kLevelFactor[LOT_LEVEL_COUNT] = {1.5f, 2.25f, 3.375f, 5.0625f, 7.59375f};

const uint32_t kTextFont = 5;
enum : int {
    HOVER_SOUND = 2,
};

uint32_t Truncate(float v) {
    if (!(v > 0)) return 0;
    return v >= 4294967040.0f ? UINT32_MAX : (uint32_t)v;
}
} // namespace

uint32_t LotLandPrice(uint32_t x, uint32_t y) {
    return g_Map ? Truncate((float)g_Map->GetLandPrice(x, y) * g_Inflation) : 0;
}

uint32_t LotBuildCost(uint32_t landPrice, uint32_t level) {
    return level < LOT_TOP_LEVEL ? Truncate((float)landPrice * kLevelFactor[level]) : 0;
}

uint32_t LotSalePrice(uint32_t landPrice, uint32_t level) {
    float factor = kLevelFactor[level < LOT_TOP_LEVEL ? level : LOT_TOP_LEVEL];
    return Truncate((float)landPrice * factor / 2.0f);
}

uint32_t LotSide(const PLAYER* player, uint32_t x, uint32_t y) {
    int32_t px, py;
    player->GetCurrentSquare(&px, &py);
    // Each test overrides the one before it: up and down win over left and right.
    uint32_t side = DIR_RIGHT;
    if ((int32_t)x > px) side = DIR_RIGHT;
    if ((int32_t)x < px) side = DIR_LEFT;
    if ((int32_t)y > py) side = DIR_DOWN;
    if ((int32_t)y < py) side = DIR_UP;
    return side;
}

MSGWINDOW* OpenLotWindow(PLAYER* player, int count, const BUTTONITEM* items, const FOCUSANIM* anims,
                         int focused, const char* text) {
    uint32_t character = player->GetCharacterId();
    bool known = character < sizeof g_FaceSetByCharacter / sizeof *g_FaceSetByCharacter;
    MSGWINDOW* window =
        new MSGWINDOW(count, items, focused, nullptr, 0, 0, known ? g_InterfacePack : nullptr,
                      g_Sprite1Pack, known ? (int)g_FaceSetByCharacter[character] : 0,
                      &kMessageTextRect, g_Sprite2Pack, nullptr);
    window->SetText(text ? text : "", kMessageTextColour, kMessageTextShadow, kTextFont);
    window->SetFocusAnimations(count, anims);
    window->SetClickSound(-1);
    window->SetHoverSound(HOVER_SOUND);
    window->Show(MESSAGE_WINDOW_X, MESSAGE_WINDOW_Y, -1);
    window->SetController(player->GetController());
    return window;
}

char* PriceText(uint32_t before, uint32_t amount, uint32_t after) {
    char* head = CopyBankText(g_StringBanks[0], (int)before);
    char* tail = CopyBankText(g_StringBanks[0], (int)after);
    char number[32];
    snprintf(number, sizeof number, "\\C050%u\\C000", amount);
    size_t n = (head ? strlen(head) : 0) + strlen(number) + (tail ? strlen(tail) : 0) + 1;
    char* text = (char*)MemAlloc(n);
    if (text) snprintf(text, n, "%s%s%s", head ? head : "", number, tail ? tail : "");
    MemFree(head);
    MemFree(tail);
    return text;
}

void RunLotFrame() {
    WaitNextFrame();
    if (g_Map) g_Map->Update(0);
    if (g_Screen) g_Screen->Present();
    g_FullRedraw = 0;
}
