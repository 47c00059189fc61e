// The use-tool menu: the panel in which a human player picks a tool to use from the tools it
// carries, ten to a page in five rows of two, with the card and text of the selected one. The
// first button chooses (after the tool has passed the conflict check and its own test), the
// second leaves without a choice.
#pragma once
#include <cstdint>

#include "engine/game_counts.h"
#include "engine/popup_panel.h"
#include "rules/tool_item.h"

class ANIMSEQ;
class BUTTONPANEL;
class EVENTOBJ;
class TOOLOBJ;
struct BUTTONEVENT;

enum : int32_t {
    USETOOL_ITEMS = 50,
    USETOOL_CELLS = 10, // a page
    USETOOL_DECORATIONS = 4,
    USETOOL_GRID_ITEM = 4,
    USETOOL_MOVE_SOUND = 76,
    USETOOL_REFUSED_LINE = 83,
};

class USETOOLPANEL : public POPUPPANEL {
public:
    USETOOLPANEL();
    ~USETOOLPANEL() override;

    // Builds the panel for the player and starts the rise. 1.
    int Open(PLAYER* owner, CONTROLLER* controller) override;
    // Takes the panel down and frees the list. 1.
    int Close() override;
    // The hit rectangles follow the risen picture.
    void OnShown() override;
    // One frame of input; 1 when the panel is to leave.
    int Process() override;

    // The grid button's callback; its argument is the panel.
    static int GridCallback(void* panel, BUTTONEVENT* event);
    // What the grid does with a button event: always 0, so that the focus stays on the grid.
    int OnGridEvent(BUTTONEVENT* event);
    // Draws the page of the item into the target; unfocused: without highlight, card and cursor.
    void DrawGrid(int32_t index, PICTURE* target, int unfocused);

    // The result once Run has answered 1.
    uint32_t IsChosen() const { return m_Chosen; }
    int32_t GetChosenId() const { return m_ChosenId; }

    int32_t GetPage() const { return m_Page; }
    int32_t GetLastPage() const { return m_LastPage; }
    int32_t GetCell() const { return m_Cell; }
    int32_t GetSelected() const { return m_Selected; }
    uint32_t HasPreviousPage() const { return m_PreviousPage; }
    uint32_t HasNextPage() const { return m_NextPage; }
    const TOOLITEM& GetItem(int32_t i) const { return m_Items[i]; }
    BUTTONPANEL* GetButtons() const { return m_Buttons; }

private:
    void BuildList(PLAYER* player);
    void BuildButtons();
    // The decoration steps and is drawn, the selected tool's card over it.
    void DrawDecoration();
    // The selected tool passes the conflict check and its own test: 1 when it may be used.
    int TryChosen();
    // Message 83, or in debug mode the held tool or event that refuses the tool.
    void ShowRefusal(TOOLOBJ* heldTool, EVENTOBJ* heldEvent);
    void DirectionEvent(uint32_t directions);
    void NextPage();
    void PreviousPage();
    bool Present(int32_t index) const;
    void FreeParts();

    BUTTONPANEL* m_Buttons = nullptr;
    uint32_t m_PreviousPage = 0;
    uint32_t m_NextPage = 0;
    int32_t m_Page = 0;
    int32_t m_LastPage = 0;
    int32_t m_Cell = 0;
    int32_t m_Selected = 0;
    ANIMSEQ* m_Decorations[USETOOL_DECORATIONS] = {};
    int32_t m_Decoration = 0;
    TOOLITEM m_Items[USETOOL_ITEMS] = {};
    uint32_t m_Chosen = 0;
    int32_t m_ChosenId = 0;
};
