// The tool object: one tool from its card to its end, made by CreateTool for an id 0..43. It
// shows its card with the user's voice, lets the user choose, plays its animation, puts its
// effect in force and, while held, folds its masks into the holder's action word and stands in
// the holder's fan of icons until it ends or is countered.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/game_counts.h"
#include "engine/marker_wait.h"
#include "engine/node_list.h"

class ANIMSEQ;
class MAPOBJ;
class MAPWALKER;
class PLAYER;
class STATEMACHINE;
struct TOOLRECORD;

enum : int32_t {
    TOOL_MESSAGE_LAYER = 15,  // the screen layer of the messages a tool or its panels show
    TOOL_USES_UNLIMITED = 10, // uses left at or above this never run out
    // A tool put in force between its holder's turns gets these uses more, so that the next
    // turn's start does not take one before the holder has played under it.
    TOOL_LATE_ARRIVAL_USES = 1,
    TOOL_CARD_ANIMATION = 27,
    TOOL_BOB_STEPS = 30,
    TOOL_DATA_BYTES = 12,
};

enum : uint32_t {
    TOOL_LINE_NOBODY_TO_AIM_AT = 35, // the tool texts' line said when no player can be aimed at
    TOOL_MODE_USE = 0,
    TOOL_MODE_END = 1,
    TOOL_MODE_COUNTERED = 2,
    TOOLFLAG_FIGURE = 1,    // the tool keeps a figure of its own on the board
    TOOLFLAG_TRANSFORM = 2, // a figure-transforming tool
    TOOLFLAG_BASE = 0x80000000u,
};

// The use states on the tool's own machine.
enum : uint32_t {
    TOOL_STATE_CARD = 0,
    TOOL_STATE_HUMAN_CHOICE = 10,
    TOOL_STATE_AI_CHOICE = 15,
    TOOL_STATE_ANIMATE = 20,
    TOOL_STATE_APPLY = 30,
    TOOL_STATE_END = 40,
    TOOL_STATE_COUNTERED = 50,
};

// Tool ids that other code names.
enum : int32_t {
    TOOL_REDIRECT = 7,
    TOOL_SEE_THROUGH_NO_RENT = 11, // the two that draw their holder's figure see-through
    TOOL_GAMBLE_ID = 12,           // its outcome, good or bad, is a bit of its flag word
    TOOL_STAND_IN_ID = 14,
    TOOL_SEE_THROUGH_RENT_FREE = 18,
    TOOL_TARGET_GUARD = 19,
    TOOL_CLONES_ID = 24, // the clone tool of TOOL24_CLONES followers
    TOOL_NO_AIM_BACK = 27,
};

// What a kind's constructor sets: one row of the tool table.
struct TOOLROW {
    uint8_t uses;
    int16_t fanIcon;
    int16_t useAnimation;
    uint16_t denies;   // action bits the tool clears while held
    uint32_t adds;     // status bits it adds
    uint32_t flagBits; // TOOLFLAG_FIGURE, TOOLFLAG_TRANSFORM
};

class TOOLOBJ : public NODEOBJ {
public:
    explicit TOOLOBJ(int32_t id);
    ~TOOLOBJ() override;
    TOOLOBJ(const TOOLOBJ&) = delete;
    TOOLOBJ& operator=(const TOOLOBJ&) = delete;

    // The virtual operations, in table order. The six state handlers take the machine and
    // return the step result.
    virtual uint32_t StateHumanChoice(STATEMACHINE* machine);
    virtual uint32_t StateComputerChoice(STATEMACHINE* machine);
    virtual uint32_t StateAnimate(STATEMACHINE* machine);
    virtual uint32_t StateApply(STATEMACHINE* machine);
    virtual uint32_t StateEnd(STATEMACHINE* machine);
    virtual uint32_t StateCountered(STATEMACHINE* machine);
    virtual void SetUser(PLAYER* player);
    virtual void SetTarget(PLAYER* player) { m_Target = player; }
    // 0 the use sequence, 1 the end sequence, 2 the countered one; 0 for another mode.
    virtual int Start(uint32_t mode);
    // The holder was put on (1) or taken off (0) the board.
    virtual void OnHolderOnBoard(uint32_t) {}
    virtual uint32_t GetMaxUses() const { return m_InitialUses; }
    virtual uint32_t GetUses() const { return m_Uses; }
    // Below the unlimited count takes a use off; 0 when the last one has just gone.
    virtual int ConsumeUse();
    // The holder's action word under the tool: denied actions cleared, statuses added.
    virtual void ApplyMasks(uint32_t* word) const;
    // A figure the tool put on the board reports: 0 animations replaced, 2 animation ended.
    virtual int OnFigureEvent(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b);
    // Whether the tool answers for the bit: a status it adds (above the action bits) or an
    // action it denies.
    virtual int TestMask(uint32_t bit) const;
    virtual int IsId(int32_t id) const { return m_Id == id; }
    virtual int CanUse(PLAYER*) { return 1; }
    // A new picture (FreePicture it): 0 the normal icon, 1 the highlighted one.
    virtual PICTURE* GetIcon(uint32_t which) const;
    virtual PICTURE* GetCardImage() const;
    // A new copy of the tool's marked-up text (MemFree it); an empty text when it is missing.
    virtual char* GetText() const;
    // The text up to its first mark-up (MemFree it).
    virtual char* GetName() const;
    // Places (show non-zero) or hides the tool's icon in its holder's fan of held tools.
    virtual void ShowInFan(uint32_t index, uint32_t count, uint32_t show);
    virtual void OnHit();
    // A new zero-filled record of TOOL_RECORD_SIZE bytes (MemAlloc; the caller frees it).
    virtual uint8_t* Save() const;
    // Takes a checked record over (tool_record.h).
    virtual void Load(const TOOLRECORD* record);
    // The square chooser's filter.
    virtual int AcceptSquare(int32_t, int32_t) { return 0; }
    // The player chooser's filter: may this tool be aimed at the player.
    virtual int CanTarget(PLAYER* player);

    // Runs the tool's machine one frame; non-zero once it has finished.
    int Step();
    // Runs the sequence frame by frame with the board drawn, to its end or for as long as a
    // marker is waited for, whichever comes first.
    int RunModal();
    // The computer's choice state of the player-targeting kinds: the turn aside by a tool 7
    // that the target holds.
    uint32_t TryCounter(STATEMACHINE* machine);
    // The target after a tool 7 it holds may have turned this tool aside to its link: the
    // link when it can be aimed at and takes the tool (tool 7 is then spent), else the target.
    PLAYER* TurnAside(PLAYER* target);
    // The filters as the choosers call them; 0 for a null tool.
    static int SquareFilter(int32_t x, int32_t y, uintptr_t tool);
    static uint32_t TargetFilter(PLAYER* player, void* tool);
    static void FigureCallback(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b,
                               uintptr_t tool);

    // Display operations of the use states.
    void ShowCard();
    void HideCard();
    void FocusPlayer(PLAYER* player);
    void UnfocusPlayer(PLAYER* player, int enable);
    void RestoreBoard();
    void DrawBadge();

    // Whether the tool, its use over, belongs to someone: held by a player or standing on the
    // board. A used tool that is neither is the turn's to delete.
    int IsHeldOrPlaced() const;

    // Destroys the tool and frees it when bit 0 of flags is set.
    TOOLOBJ* DeletingDtor(uint32_t flags);
    int TestSquare(int32_t x, int32_t y) { return AcceptSquare(x, y); }
    int32_t GetId() const { return m_Id; }
    PLAYER* GetUser() const { return m_User; }
    PLAYER* GetTarget() const { return m_Target; }
    PLAYER* GetActedOn() const { return m_ActedOn; }
    void SetActedOn(PLAYER* player) { m_ActedOn = player; }
    uint32_t GetMode() const { return m_Mode; }
    int HasFlag(uint32_t mask) const { return (m_FlagWord & mask) != 0; }
    uint32_t GetFlagWord() const { return m_FlagWord; }
    void AddUses(uint32_t n);
    uint32_t GetActionMask() const { return m_ActionMask; }
    uint32_t GetStatusFlags() const { return m_StatusFlags; }
    int32_t GetUseAnimation() const { return m_UseAnimation; }
    int32_t GetFanAnimation() const { return m_FanAnimation; }
    int32_t GetCardPictureId() const { return m_CardPictureId; }
    STATEMACHINE* GetMachine() const { return m_Machine; }
    MAPOBJ* GetFanIcon() const { return m_FanIcon; }
    PICTURE* GetBadge() const { return m_Badge; }
    void GetFanPosition(int32_t* x, int32_t* y) const {
        *x = m_FanX;
        *y = m_FanY;
    }
    uint8_t* GetData() { return m_Data; }
    int32_t GetValue() const { return m_Value; }
    void SetValue(int32_t value) { m_Value = value; }

    // For the state handlers: the base behaviour of state 0, which no kind replaces.
    uint32_t StateCard(STATEMACHINE* machine);

protected:
    // A kind's constructor: its row of the tool table.
    void SetKind(const TOOLROW& row);
    // Takes the use animation off the screen and deletes it.
    void DropUseObject();
    static void FanIconStep(MAPOBJ* object, uintptr_t tool);

    int32_t m_Id;
    int32_t m_UseAnimation = 0;
    int32_t m_ExtraAnimations[2] = {0, 0};
    int32_t m_FanAnimation = 0;
    PLAYER* m_ActedOn = nullptr;
    MAPWALKER* m_OwnFigure = nullptr;
    int32_t m_CardAnimationId = TOOL_CARD_ANIMATION;
    ANIMSEQ* m_CardAnimation = nullptr;
    PICTURE* m_CardPicture = nullptr;
    MAPOBJ* m_FanIcon = nullptr;
    PICTURE* m_Badge = nullptr;
    MAPOBJ* m_UseObject = nullptr;
    int32_t m_CardPictureId = 0;
    uint32_t m_Mode = TOOL_MODE_USE;
    STATEMACHINE* m_Machine = nullptr;
    uint32_t m_InitialUses = 0;
    uint32_t m_Uses = 0;
    uint32_t m_ActionMask = 0xFFFFFFFFu;
    uint32_t m_StatusFlags = 0;
    int32_t m_RepeatCount = 0;
    int32_t m_Bob[TOOL_BOB_STEPS] = {};
    int32_t m_BobIndex = 0;
    int32_t m_FanX = 0, m_FanY = 0;
    int32_t m_Countdown = 0;
    uint32_t m_FlagWord = TOOLFLAG_BASE;
    PLAYER* m_User = nullptr;
    PLAYER* m_Target = nullptr;
    uint8_t m_Data[TOOL_DATA_BYTES] = {};
    int32_t m_Value = 0;
    int32_t m_Work = 0;
    // A state's wait for an animation marker, restarted for every new wait.
    MARKERWAIT m_MarkerWait;
};

// A new tool of id 0..43 (compared unsigned), or null for any other id; the caller owns it.
TOOLOBJ* CreateTool(int32_t id, uint32_t unused = 0);
