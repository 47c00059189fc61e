// The use-tool menu: its list and pages, the grid steered by the controller, the drawing of a
// page, and the tests a chosen tool must pass before the panel lets it go.
#include "rules/use_tool_panel.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim_seq.h"
#include "engine/app_state.h"
#include "engine/button_panel.h"
#include "engine/controller.h"
#include "engine/pcx_image.h"
#include "engine/picture.h"
#include "engine/random.h"
#include "engine/resource_globals.h"
#include "engine/screen.h"
#include "engine/sound_effect.h"
#include "engine/text/text_picture.h"
#include "players/player.h"
#include "rules/event_obj.h"
#include "rules/panel_sprites.h"
#include "rules/tool_obj.h"

namespace {
enum : int32_t {
    PANEL_PICTURE = 20, // of g_BitmapsPack
    PANEL_LAYER = 9,
    PANEL_SHIFT = 58, // left of the centre
    OPENING_LAYER = 8,
    OPENING_X = 46,
    OPENING_Y = 0,
    DECORATION_FIRST = 43, // of g_ToolsPack
    CARD_X = 43,
    CARD_Y = 41,
    TEXT_X = 54,
    TEXT_Y = 194,
    ICON_X = 214,
    ICON_Y = 95,
    COUNT_X = 262,
    COUNT_Y = 97,
    COUNT_WIDTH = 64,
    COUNT_HEIGHT = 16,
    COUNT_MAX = 99,
    CURSOR_X = 204,
    CURSOR_Y = 88,
    COLUMN_STEP = 84,
    ROW_STEP = 52,
    CURSOR_PICTURE = 93, // of g_Sprite2Pack
    NO_PREVIOUS_PICTURE = 136,
    NO_NEXT_PICTURE = 137,
    LEFT_ARROWS_X = 184,
    RIGHT_ARROWS_X = 345,
    UPPER_ARROWS_Y = 59,
    LOWER_ARROWS_Y = 346,
    CHECK_MATRIX = 0,
    BUTTONS = 5,
};

const uint16_t kTextColour = 0xFF32;
const uint32_t kTextShadow = 0x80000005;
const int32_t kOpeningBySeat[SEAT_COUNT] = {2, 62, 63, 64}; // of g_InterfacePack

BUTTONITEM Arrow(int32_t hitX, int32_t hitY, int32_t drawX, int32_t drawY, int32_t focused) {
    BUTTONITEM b{};
    b.hitX = (uint32_t)hitX;
    b.hitY = hitY;
    b.width = 64;
    b.height = 32;
    b.drawX = drawX;
    b.drawY = drawY;
    b.highlightPicture = b.normalPicture = -1;
    b.selectedPicture = focused;
    return b;
}

// The four arrows and the grid; the arrows lead onto the grid, the grid keeps the focus.
const NAVRECORD kNavigation[BUTTONS] = {
    {-1, 4, -1, 2}, {4, -1, -1, 3}, {-1, 4, 0, -1}, {4, -1, 1, -1}, {-1, -1, -1, -1}};
// The cell the selection takes when the focus comes back from an arrow.
const int32_t kCellFromArrow[4] = {0, 8, 1, 9};

} // namespace

USETOOLPANEL::USETOOLPANEL() = default;

USETOOLPANEL::~USETOOLPANEL() {
    FreeParts();
}

int USETOOLPANEL::Open(PLAYER* owner, CONTROLLER* controller) {
    FreeParts(); // a second Open builds the panel anew
    POPUPPANEL::Open(owner, controller);
    m_Chosen = 0;
    PICTURE* picture = LoadPcxPicture(g_BitmapsPack, PANEL_PICTURE);
    if (!picture) {
        // The panel then leaves at its first run, with nothing chosen.
        fprintf(stderr, "The use-tool panel's picture %d is missing\n", (int)PANEL_PICTURE);
        return 1;
    }
    picture->kind = PIC_COLORKEY;
    picture->x = (int16_t)((SCREEN_WIDTH - picture->width) / 2 - PANEL_SHIFT);
    picture->y = SCREEN_HEIGHT;
    SetPicture(picture);
    if (g_Screen) g_Screen->SetLayer(PANEL_LAYER, picture, 0);
    uint32_t seat = owner ? SeatIndex(owner->GetIndex()) : 0;
    ANIMSEQ* opening =
        new ANIMSEQ(g_InterfacePack, g_Sprite1Pack, kOpeningBySeat[seat], nullptr, 0);
    opening->SetMode(ANIM_MODE_HOLD);
    opening->SetPosition(OPENING_X, OPENING_Y);
    // The panel's run advances it, forward before the rise and backward after the leave.
    if (g_Screen) g_Screen->SetLayer(OPENING_LAYER, opening, LAYER_SPRITE);
    SetOpeningAnimation(opening);
    BuildList(owner);
    PrepareRise();
    for (int32_t i = 0; i < USETOOL_DECORATIONS; ++i) {
        m_Decorations[i] =
            new ANIMSEQ(g_ToolsPack, g_Sprite1Pack, DECORATION_FIRST + i, picture, 0);
        m_Decorations[i]->SetPosition(CARD_X, CARD_Y);
    }
    m_Decoration = Random(USETOOL_DECORATIONS);
    BuildButtons();
    DrawDecoration();
    UpdatePictureBackup(picture);
    return 1;
}

void USETOOLPANEL::BuildList(PLAYER* player) {
    const int32_t n = (int32_t)FillToolList(m_Items, player ? player->GetToolCounts() : nullptr,
                                            true, "use-tool menu");
    m_NextPage = n > USETOOL_CELLS;
    m_LastPage = n / USETOOL_CELLS;
    if (n && n % USETOOL_CELLS == 0) --m_LastPage;
    m_PreviousPage = 0;
    m_Page = 0;
}

void USETOOLPANEL::BuildButtons() {
    const BUTTONITEM items[BUTTONS] = {
        Arrow(LEFT_ARROWS_X, 59, LEFT_ARROWS_X, 59, 91),
        Arrow(LEFT_ARROWS_X, 345, LEFT_ARROWS_X, 346, 91),
        Arrow(RIGHT_ARROWS_X, 59, RIGHT_ARROWS_X, 59, 92),
        Arrow(RIGHT_ARROWS_X, 346, 346, 346, 92),
        {207, 91, 162, 256, 207, 91, -1, -1, -1, 0, nullptr, nullptr, nullptr},
    };
    m_Buttons =
        new BUTTONPANEL(BUTTONS, items, USETOOL_GRID_ITEM, m_Controller, g_Sprite2Pack, m_Picture);
    m_Buttons->SetNavigationTable(BUTTONS, kNavigation);
    m_Buttons->SetItemCallback(USETOOL_GRID_ITEM, GridCallback, this);
    m_Cell = 0;
    m_Selected = 0;
    m_Buttons->Draw();
}

int USETOOLPANEL::Close() {
    POPUPPANEL::Close();
    FreeParts();
    return 1;
}

void USETOOLPANEL::FreeParts() {
    delete m_Buttons;
    m_Buttons = nullptr;
    for (TOOLITEM& item : m_Items)
        FreeToolItem(&item);
    for (ANIMSEQ*& d : m_Decorations) {
        delete d;
        d = nullptr;
    }
}

void USETOOLPANEL::OnShown() {
    if (m_Buttons) m_Buttons->UpdateHitRects();
}

bool USETOOLPANEL::Present(int32_t index) const {
    return index >= 0 && index < USETOOL_ITEMS && m_Items[index].present;
}

void USETOOLPANEL::DrawDecoration() {
    ANIMSEQ* d = m_Decorations[m_Decoration];
    if (d) {
        d->Advance();
        d->BuildFrame(0);
    }
    if (Present(m_Selected)) BlitPictureAt(m_Items[m_Selected].card, m_Picture, CARD_X, CARD_Y);
}

int USETOOLPANEL::Process() {
    if (!m_Buttons) return 1;
    if (HeldButtons() & PAD_BUTTON2) {
        m_Buttons->HideTip();
        return 1;
    }
    if (g_FullRedraw) m_Buttons->Draw();
    BUTTONPOLL poll{};
    m_Buttons->Poll(&poll);
    DrawDecoration();
    int leave = 0;
    if (poll.clickCode == BUTTON_CLICK_CHOSEN && poll.button == USETOOL_GRID_ITEM &&
        Present(m_Selected))
        leave = TryChosen();
    UpdatePictureBackup(m_Picture);
    return leave;
}

int USETOOLPANEL::TryChosen() {
    m_Chosen = 1;
    m_ChosenId = m_Items[m_Selected].id;
    TOOLOBJ* tool = CreateTool(m_ChosenId);
    if (!tool) {
        fprintf(stderr, "Tool %d cannot be made; it cannot be used\n", m_ChosenId);
        m_Chosen = 0;
        return 0;
    }
    PLAYER* player = m_Owner;
    tool->SetUser(player);
    TOOLOBJ* heldTool = nullptr;
    EVENTOBJ* heldEvent = nullptr;
    uint32_t check =
        player ? player->CheckToolVsTools(tool, &heldTool, CHECK_MATRIX) : CONFLICT_NONE;
    if (player && check != CONFLICT_REFUSED)
        check = player->CheckToolVsEvents(tool, &heldEvent, CHECK_MATRIX);
    if (check == CONFLICT_REFUSED) {
        ShowRefusal(heldTool, heldEvent);
        delete tool;
        m_Chosen = 0;
        return 0;
    }
    if (!tool->CanUse(player)) {
        // The tool has said why itself.
        delete tool;
        m_Chosen = 0;
        return 0;
    }
    tool->SetUser(nullptr);
    delete tool;
    m_Buttons->HideTip();
    return 1;
}

void USETOOLPANEL::ShowRefusal(TOOLOBJ* heldTool, EVENTOBJ* heldEvent) {
    if (!m_Owner) return;
    // A refusal by a held tool of the same id and user names nothing: the message serves.
    if (!g_DebugMode || (!heldTool && !heldEvent)) {
        m_Owner->ShowMessage(USETOOL_REFUSED_LINE, nullptr, TOOL_MESSAGE_LAYER);
        return;
    }
    char text[96];
    if (heldTool && heldEvent)
        snprintf(text, sizeof text, "You can't use this tool! Conflict with Tool %d and Event %d",
                 heldTool->GetId(), (int)heldEvent->GetKind());
    else if (heldTool)
        snprintf(text, sizeof text, "You can't use this tool! Conflict with Tool %d ",
                 heldTool->GetId());
    else
        snprintf(text, sizeof text, "You can't use this tool! Conflict with Event %d",
                 (int)heldEvent->GetKind());
    m_Owner->ShowMessage(0, text, TOOL_MESSAGE_LAYER);
}

int USETOOLPANEL::GridCallback(void* panel, BUTTONEVENT* event) {
    return panel && event ? ((USETOOLPANEL*)panel)->OnGridEvent(event) : 0;
}

int USETOOLPANEL::OnGridEvent(BUTTONEVENT* event) {
    switch (event->code) {
    case BUTTON_EV_DIRECTION: DirectionEvent(event->newDirections); break;
    case BUTTON_EV_FOCUS_IN:
        if (event->previous >= 0 && event->previous < 4) m_Cell = kCellFromArrow[event->previous];
        break;
    case BUTTON_EV_DRAWN_NORMAL: DrawGrid(m_Page * USETOOL_CELLS + m_Cell, event->target, 1); break;
    case BUTTON_EV_DRAWN_FOCUSED:
        m_Selected = m_Page * USETOOL_CELLS + m_Cell;
        DrawGrid(m_Selected, event->target, 0);
        break;
    default: break;
    }
    // The focus never leaves the grid on a direction.
    return 0;
}

void USETOOLPANEL::DirectionEvent(uint32_t directions) {
    // Every press that reaches the grid ticks, whether or not the selection moves.
    if (directions & (PAD_UP | PAD_DOWN)) {
        PlaySoundEffect(USETOOL_MOVE_SOUND);
        if (directions & PAD_UP) {
            if (m_Cell >= 2) m_Cell -= 2;
        } else if (m_Cell < USETOOL_CELLS - 2) {
            m_Cell += 2;
        }
        m_Selected = m_Page * USETOOL_CELLS + m_Cell;
    }
    if (directions & (PAD_LEFT | PAD_RIGHT)) {
        PlaySoundEffect(USETOOL_MOVE_SOUND);
        bool left = (directions & PAD_LEFT) != 0;
        bool rightColumn = (m_Cell & 1) != 0;
        if (!left && !rightColumn) {
            ++m_Cell;
            m_Selected = m_Page * USETOOL_CELLS + m_Cell;
        } else if (!left) {
            if (m_NextPage && m_Page < m_LastPage) NextPage();
        } else if (rightColumn) {
            --m_Cell;
            m_Selected = m_Page * USETOOL_CELLS + m_Cell;
        } else if (m_PreviousPage && m_Page > 0) {
            PreviousPage();
        }
    }
}

// The selection moves to the other column of the same row; the selected item follows at the
// next drawing.
void USETOOLPANEL::NextPage() {
    ++m_Page;
    if (m_Page == m_LastPage) m_NextPage = 0;
    m_PreviousPage = 1;
    --m_Cell;
}

void USETOOLPANEL::PreviousPage() {
    --m_Page;
    if (m_Page == 0) m_PreviousPage = 0;
    m_NextPage = m_Page < m_LastPage;
    ++m_Cell;
}

void USETOOLPANEL::DrawGrid(int32_t index, PICTURE* target, int unfocused) {
    if (!target) return;
    for (int32_t cell = 0; cell < USETOOL_CELLS; ++cell) {
        int32_t i = m_Page * USETOOL_CELLS + cell;
        if (!Present(i)) continue;
        TOOLITEM& item = m_Items[i];
        int32_t column = cell % 2, row = cell / 2;
        bool selected = i == index && !unfocused;
        BlitPictureAt(selected ? item.highlightIcon : item.icon, target,
                      ICON_X + COLUMN_STEP * column, ICON_Y + ROW_STEP * row);
        char count[12];
        snprintf(count, sizeof count, "%d", (int)std::min<uint32_t>(item.count, COUNT_MAX));
        BLITRECT box = {0,
                        0,
                        (int16_t)(COUNT_X + COLUMN_STEP * column),
                        (int16_t)(COUNT_Y + ROW_STEP * row),
                        COUNT_WIDTH,
                        COUNT_HEIGHT};
        DrawTextBox(target, count, &box, kTextColour, kTextShadow);
        if (selected) {
            BlitPictureAt(item.card, target, CARD_X, CARD_Y);
            BlitPictureAt(ToolItemTextPicture(&item), target, TEXT_X, TEXT_Y);
        }
    }
    if (!m_PreviousPage) {
        DrawPanelSprite(NO_PREVIOUS_PICTURE, target, LEFT_ARROWS_X, UPPER_ARROWS_Y);
        DrawPanelSprite(NO_PREVIOUS_PICTURE, target, LEFT_ARROWS_X, LOWER_ARROWS_Y);
    }
    if (!m_NextPage) {
        DrawPanelSprite(NO_NEXT_PICTURE, target, RIGHT_ARROWS_X, UPPER_ARROWS_Y);
        DrawPanelSprite(NO_NEXT_PICTURE, target, RIGHT_ARROWS_X, LOWER_ARROWS_Y);
    }
    if (!unfocused) {
        int32_t cell = index % USETOOL_CELLS;
        DrawPanelSprite(CURSOR_PICTURE, target, CURSOR_X + COLUMN_STEP * (cell % 2),
                        CURSOR_Y + ROW_STEP * (cell / 2));
    }
}
