// The player: one seat of the board game, a human or computer participant playing one of seven
// characters, with its money, tool stock, owned lots, effects in force, figure on the board and
// portrait, and the virtual operations that serve as its turn-state handlers.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/game_counts.h"
#include "engine/node_list.h"
#include "players/character_table.h"
#include "players/money_ledger.h"
#include "players/player_bits.h"

class CONTROLLER;
class PLAYER;
class EVENTCOLUMN;
class EVENTOBJ;
class MAPWALKER;
class NUMBERCAPTION;
struct PLAYERRESULT;
class STATEMACHINE;
class TOOLOBJ;
class PLACEDTOOL;
struct SQUARESLOTS;

enum : uint32_t {
    PLAYER_FRAME_SETS = 2, // normal, small
    PLAYER_FRAME_ROWS = 13,
    PLAYER_NO_CHARACTER = CHARACTER_COUNT, // the first id past the characters
    PLAYER_ATTITUDES = 7,
    PLAYER_PARAMETERS = 128,
    PLAYER_PROFILE_BYTES = 8,
    PLAYER_PORTRAIT_LAYER = 10, // the screen layer of the portrait of the player in turn
    CONTROL_HUMAN = 0,
    CONTROL_COMPUTER = 1,
};

// The tools whose effect on the holder changes how the figure is drawn: it poses, it shrinks.
enum : uint32_t { TOOL_POSE = 38, TOOL_SHRINK_39 = 39 };

// The tool shop's greeting sample and the reactions to a visit with and without a purchase.
enum : uint32_t {
    SHOP_GREETING_SAMPLE = 13,
    SHOP_BOUGHT_REACTION = 7,
    SHOP_NOTHING_REACTION = 8,
};

// The results of the conflict checks.
enum : uint32_t {
    CONFLICT_NONE = 1,
    CONFLICT_DISPLACE = 2,
    CONFLICT_REFUSED = 3,
};

// A chooser filter: non-zero when the candidate may be chosen.
typedef uint32_t (*TARGETFILTER)(PLAYER* candidate, void* argument);
// A square chooser filter: non-zero when the square may be chosen (the board's own type).
typedef int (*SQUAREACCEPT)(int32_t x, int32_t y, uintptr_t user);

// Cash, bank deposit, points and accrued interest, as the bank screen and the tools exchange them.
struct MONEYREC {
    float cash, deposit, points, interest;
};

// One owned lot: its square, kind (0 land, 1 the owner's building, 2 and 3 a tool's structure),
// building level and the side its building faces.
struct OWNEDLOT : NODELINK {
    uint32_t x, y;
    uint32_t word; // 0 when bought; travels in the save record
    uint32_t kind;
    uint32_t level;
    uint32_t facing;
};

// A square collected by a search.
struct SQUARENODE : NODELINK {
    float x, y;
    uint32_t word;
};

class PLAYER : public NODEOBJ {
public:
    PLAYER(uint32_t controlType, uint32_t seat);
    // Not virtual in spirit: players are deleted through this type (the base keeps it virtual
    // only because every listed object's is).
    ~PLAYER() override;
    PLAYER(const PLAYER&) = delete;
    PLAYER& operator=(const PLAYER&) = delete;

    // The virtual operations, in table order.
    virtual void BeginTurn();
    virtual void MonthlyGift();
    virtual uint32_t GetCharacterId() const;
    virtual void Speak(uint32_t reaction, int32_t layer);
    virtual void ShowMessage(uint32_t line, const char* text, int32_t layer);
    virtual int ReadController(uint32_t out[4]);
    virtual uint32_t HumanRoot(STATEMACHINE* machine);
    virtual uint32_t Roll(STATEMACHINE* machine);
    virtual uint32_t UseTool(STATEMACHINE* machine);
    virtual uint32_t SystemMenu(STATEMACHINE* machine);
    virtual uint32_t Status(STATEMACHINE* machine);
    virtual uint32_t Overview(STATEMACHINE* machine);
    virtual uint32_t Walk(STATEMACHINE* machine);
    virtual uint32_t Event(STATEMACHINE* machine);
    virtual uint32_t Arrive(STATEMACHINE* machine);
    virtual uint32_t BuyLot(STATEMACHINE* machine);
    virtual uint32_t OwnLot(STATEMACHINE* machine);
    virtual uint32_t Build(STATEMACHINE* machine);
    virtual uint32_t SellLot(STATEMACHINE* machine);
    virtual uint32_t PayRent(STATEMACHINE* machine);
    virtual uint32_t Facility(STATEMACHINE* machine);
    virtual uint32_t SpecialSquare(STATEMACHINE* machine);
    virtual uint32_t Bank(STATEMACHINE* machine);
    virtual uint32_t ToolShop(STATEMACHINE* machine);
    virtual uint32_t AimTrap(STATEMACHINE* machine);
    virtual uint32_t MiniGame(STATEMACHINE* machine);
    virtual uint32_t ComputerRoot(STATEMACHINE* machine);
    virtual uint32_t ComputerUseTool(STATEMACHINE* machine);
    virtual uint32_t ComputerBuyLot(STATEMACHINE* machine);
    virtual uint32_t ComputerOwnLot(STATEMACHINE* machine);
    virtual uint32_t ComputerBank(STATEMACHINE* machine);
    virtual uint32_t ComputerToolShop(STATEMACHINE* machine);
    virtual int OnWalkerEvent(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b);
    virtual int CanTarget(PLAYER* candidate);
    virtual void LoadProfile();

    // The turn handlers that are not virtual: the tool's run after the human's choice, and the
    // computer's, its trap aim and the two site states.
    uint32_t ToolDone(STATEMACHINE* machine);
    uint32_t ComputerToolDone(STATEMACHINE* machine);
    uint32_t ComputerAimTrap(STATEMACHINE* machine);
    uint32_t EnterSite1(STATEMACHINE* machine);
    uint32_t LeaveSite1(STATEMACHINE* machine);

    // The turn: StartTurn binds the shared machine of the control type and enters its root,
    // StepTurn runs one frame of it, PollTurnOver answers 1 once the turn has ended (an extra
    // turn starts there instead), StopTurn ends whatever state runs.
    void StartTurn();
    uint32_t StepTurn();
    uint32_t PollTurnOver();
    void StopTurn();
    STATEMACHINE* GetTurnMachine() const { return m_TurnTable; }
    uint32_t IsTurnOverSet() const { return m_TurnOver; }

    // Accessors.
    void SetFlags(uint32_t mask) { m_Flags |= mask; }
    void ClearFlags(uint32_t mask) { m_Flags &= ~mask; }
    uint32_t GetFlags() const { return m_Flags; }
    bool IsInGame() const { return !(m_Flags & PF_OUT_OF_GAME); }
    uint32_t IsDisabled() const { return m_Disabled; }
    uint32_t GetIndex() const { return m_Seat; }
    uint32_t* GetToolCounts() { return m_ToolCounts; }
    CONTROLLER* GetController() const { return m_Controller; }
    void SetController(CONTROLLER* controller) { m_Controller = controller; }
    uint32_t GetControlType() const { return m_ControlType; }
    void SetControlType(uint32_t type) { m_ControlType = type; }
    uint32_t GetBaseMask() const { return m_BaseMask; }
    uint32_t GetDieFaces() const { return m_DieFaces; }
    uint32_t GetAction() const { return m_Action; }
    uint32_t GetWalkingRow() const { return m_WalkingRow; }
    uint32_t GetAnimMode() const { return m_AnimMode; }
    void SetAnimMode(uint32_t mode) { m_AnimMode = mode; }
    uint32_t GetPortraitId() const { return m_PortraitId; }
    PICTURE* GetPortrait() const { return m_Portrait; }
    NODELIST& GetToolEffects() { return m_ToolEffects; }
    NODELIST& GetEventEffects() { return m_EventEffects; }
    EVENTCOLUMN* GetEventColumn() const { return m_EventColumn; }
    void RefreshStatus();

    // The frame ids: [set][row][facing].
    uint32_t (*GetFrameIds())[PLAYER_FRAME_ROWS][4] { return m_FrameIds; }
    // The computer player's profile.
    int8_t* GetProfileBytes() { return m_ProfileBytes; }
    int32_t* GetAttitudes() { return m_Attitudes; }
    // The attitude towards a character changed by `amount`, held within the bound a save holds
    // it to; a character with no attitude (none at the seat) changes nothing.
    void AddAttitude(uint32_t character, int64_t amount);
    int32_t* GetToolPreferences() { return m_ToolPreferences; }
    int32_t* GetParameters() { return m_Parameters; }

    // Money. Every change names what it was for (a MONEY_ category) for the money audit.
    void AddCash(float amount, uint32_t category = MONEY_OTHER);
    void UpdateCash();
    void UpdatePointsDisplay();
    void GetMoney(MONEYREC* out) const;
    void SetMoney(const MONEYREC* money, uint32_t category = MONEY_OTHER);
    void AddDailyInterest();
    uint32_t BankruptcyCountdown();
    float TotalAssets() const;
    void ShowMoneyChange(uint32_t flow, float amount, uint32_t direction, uint32_t variant);
    float GetPoints() const { return m_Points; }
    void AddPoints(float n, uint32_t category = MONEY_OTHER);
    NUMBERCAPTION* GetDebtWarning() const { return m_DebtWarning; }
    uint32_t GetBankruptcyStep() const { return m_BankruptcyStep; }
    // Frames of the board until it has no one-shot animation left, at most a marker wait's.
    void WaitBoardIdle();

    // Lots and rent.
    OBJLIST* GetLots() { return &m_Lots; }
    uint32_t CountLots(uint32_t kind) const;
    OWNEDLOT* FindLot(uint32_t x, uint32_t y);
    // Appends a record to the list; the caller keeps the square's lot state in step.
    OWNEDLOT* AddOwnedLot(uint32_t x, uint32_t y, uint32_t kind, uint32_t level, uint32_t facing);
    uint32_t RemoveLot(uint32_t x, uint32_t y);
    typedef uint32_t (*SQUAREFILTER)(int32_t x, int32_t y, void* context);
    static void FloodLots(int32_t x, int32_t y, SQUAREFILTER predicate, void* context,
                          uint32_t* count, uint8_t* visits, OBJLIST* out);
    static uint32_t ChainFilter(int32_t x, int32_t y, void* owner);
    uint32_t IsChainLot(int32_t x, int32_t y) const;
    float ComputeRent(uint32_t x, uint32_t y, uint32_t* chain) const;
    // The user of the rent redirect this player holds, while that user is still in the game.
    PLAYER* GetRentThief() const;
    void ShowRentChain(uint32_t x, uint32_t y);
    // The chain of the square's owner that holds the square, as SQUARENODEs; its length.
    static uint32_t CollectChain(uint32_t x, uint32_t y, OBJLIST* out);

    // The figure.
    void CreateWalker();
    MAPWALKER* GetWalker() const { return m_Walker; }
    void GetPosition(float out[2]) const;
    void GetCell(int32_t out[2]) const;
    void SetPosition(const float xy[2]);
    void SetFacing(uint32_t facing);
    uint32_t GetFacing() const { return m_Facing; }
    uint32_t GetAnimSet() const { return m_AnimSet; }
    // The square the figure stands on, as the walk and the arrival store it.
    void SetCurrentSquare(int32_t x, int32_t y) {
        m_SquareX = x;
        m_SquareY = y;
    }
    void GetCurrentSquare(int32_t* x, int32_t* y) const {
        *x = m_SquareX;
        *y = m_SquareY;
    }
    void SetActionFrames(uint32_t action, uint32_t walkingRow);
    void SetFrontmost(uint32_t on);
    void RefreshSprite();
    void GetViewOriginFor(int32_t* x, int32_t* y) const;
    static void WalkerCallback(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b,
                               uintptr_t user);
    void SetSmall(uint32_t on);
    void SetDisabled();
    void ClearDisabled();
    void ResetAction();
    uint32_t SetAction(uint32_t row);
    void SetOnBoard(uint32_t on);
    // The four ids of a row of the current frame set; while tool 14's figure walks for the
    // player, of that figure's own walking or standing row.
    const uint32_t* RowIds(uint32_t row) const;
    // Tool 14's figure is the player's walker, the player's own figure its companion.
    bool StandInWalks() const;

    // Ways on the board: every end reachable in exactly `steps` steps of `step` squares (a
    // SQUARENODE each, appended; at most 10 steps, a longer search records nothing and gives 0),
    // and the exit mask (bit 1 << direction) for the next step, never the way back.
    uint32_t FindRouteEnds(float x, float y, uint32_t heading, uint32_t steps, float step,
                           float run, OBJLIST* out) const;
    uint32_t GetWalkExits(float x, float y, uint32_t heading, float step, float run) const;
    // The two squares that move the player without walking: to a random plain road square far
    // away (the player stays when none is found), and to site 3's entry square.
    void WarpToRandomSquare();
    void SendToSite3();
    // Frames until the figure raises a marker, at most a marker wait's.
    void WaitWalkerMarker();
    // The followers put in a line behind the figure on (x, y) facing that way.
    void LineUpFollowers(uint32_t x, uint32_t y, uint32_t facing);
    float GetSpeed() const { return m_Speed; }
    float GetStraightRun() const { return m_StraightRun; }

    // The end of the game: the player cheers and its end-of-game entry comes back (the caller
    // frees it with free; the argument is not used); or the player leaves the game, its lots
    // freed, its effects deleted and its figure hidden.
    PLAYERRESULT* MakeResult(uint32_t unused);
    void LeaveGame();
    // The effects in force deleted without their end sequences, with the event column that
    // shows them; the destructor does the same for whatever is left. The board game's end calls
    // it on every player before it deletes any, as an effect's end may reach another player
    // (the one it is aimed at).
    void DeleteEffects();

    // The save record (players/player_record.h): a new block of the player, its lots, tool
    // effects and events (MemAlloc; the caller frees it), and the rebuild from a checked record
    // of `size` bytes of a player that CreatePlayer has just made with the record's character,
    // control type and seat, on a board just built (1; 0 for a record whose counts do not fit).
    uint8_t* SaveRecord() const;
    int LoadRecord(const uint8_t* record, uint32_t size);

    // Whether a tool effect of the id is in force (the first such effect, or null).
    TOOLOBJ* FindToolEffect(int32_t id) const;

    // Effects in force: the action word, the effect that answers for a bit, the conflict
    // checks against the two tables (matrix 0 the first, 1 the second), adding and removing.
    uint32_t GetPermissions() const;
    void TriggerEffect(uint32_t bit);
    uint32_t HasToolEffect(int32_t id) const { return FindToolEffect(id) != nullptr; }
    TOOLOBJ* GetToolEffect(int32_t id) const { return FindToolEffect(id); }
    EVENTOBJ* GetEventEffect(uint32_t kind) const;
    uint32_t CheckToolVsTools(TOOLOBJ* incoming, TOOLOBJ** held, uint32_t matrix) const;
    uint32_t CheckToolVsEvents(TOOLOBJ* incoming, EVENTOBJ** held, uint32_t matrix) const;
    uint32_t CheckEventVsTools(EVENTOBJ* incoming, TOOLOBJ** held) const;
    uint32_t CheckEventVsEvents(EVENTOBJ* incoming, EVENTOBJ** held) const;
    uint32_t AddToolEffect(TOOLOBJ* tool, uint32_t matrix);
    uint32_t AddEvent(EVENTOBJ* event);
    // Takes off what the tool displaces without adding it; the final check (1 or 3).
    uint32_t ResolveToolConflicts(TOOLOBJ* tool, uint32_t matrix);
    void RemoveEffects(uint32_t bit, uint32_t flagMask);
    void RemoveToolEffect(TOOLOBJ* tool);
    PLAYER* PassOnEvent(EVENTOBJ* event);
    void ShowEffectIcons(uint32_t show);
    void AddGrudge(TOOLOBJ* tool);
    // The payer's grudge against the owner of a rent chain of that many lots.
    void AddRentGrudge(PLAYER* owner, uint32_t lots);

    // Speech, messages, choices and waits.
    // A modal two-button window; true when the first button was chosen.
    bool ShowFaceMessage(uint32_t line, const char* text, int32_t layer);
    void SayPackText(uint32_t sample, uint32_t category, uint32_t voiceCharacter, uint32_t bank,
                     uint32_t entry, int32_t layer);
    void SayReaction(uint32_t reaction, uint32_t category, uint32_t voiceCharacter, uint32_t bank,
                     int32_t layer);
    // The other-player chooser: mode 1 opens, 0 polls (1 once a player is confirmed and
    // written), 2 closes.
    uint32_t ChooseTarget(uint32_t mode, PLAYER** out, TARGETFILTER filter, void* argument);
    static uint32_t TargetFilter(PLAYER* candidate, void* chooser);
    bool ChooseSquare(uint32_t flags, int32_t* x, int32_t* y, SQUAREACCEPT accept, uintptr_t user);
    uint32_t ComputerWait(uint32_t frames);

protected:
    // The part of the turn root's entry that both roots share; 1 when the turn goes on, 0 when
    // it has ended at once (disabled, or no turn allowed).
    int EnterRoot(int human);
    // The day's count-down of held tools and events.
    void CountDownTools();
    void CountDownEvents();

    // The character's data, set by its constructor.
    void SetCash(float cash, float deposit) {
        m_Cash = cash;
        m_Deposit = deposit;
    }
    void AddMarks(uint32_t marks) { m_BaseMask |= marks; }
    void SetDieFaces(uint32_t faces) { m_DieFaces = faces; }
    void LoadPortrait(uint32_t character);

    uint32_t m_ControlType;
    uint32_t m_AnimMode = 3;
    uint32_t m_WalkingRow = 0;
    uint32_t m_Action = 3;
    uint32_t m_Seat;
    uint32_t m_Reserved1 = 0, m_Reserved2 = 0;
    float m_Cash = 0, m_Deposit = 0, m_Interest = 0;
    uint32_t m_Reserved3 = 0;
    int32_t m_SquareX = 0, m_SquareY = 0;
    uint32_t m_ToolCounts[CARRIED_TOOL_KINDS] = {};
    NODELIST m_ToolEffects;
    NODELIST m_EventEffects;
    CONTROLLER* m_Controller = nullptr;
    MAPWALKER* m_Walker = nullptr;
    uint32_t m_Disabled = 0;
    float m_X = 0, m_Y = 0;
    float m_Points = 0;
    uint32_t m_AnimSet = 0;
    uint32_t m_DieFaces = 6;
    uint32_t m_Reserved4 = 0, m_Reserved5 = 0;
    float m_Speed = 1.0f;
    float m_StraightRun = 1.0f;
    uint32_t m_Facing = 0, m_FacingCopy = 0;
    STATEMACHINE* m_TurnTable = nullptr;
    uint32_t m_FrameIds[PLAYER_FRAME_SETS][PLAYER_FRAME_ROWS][4] = {};
    OBJLIST m_Lots;
    uint32_t m_BaseMask = ACTION_MASK;
    uint32_t m_Flags = 0;
    uint32_t m_Reserved6 = 0;
    uint32_t m_PortraitId = 0;
    PICTURE* m_Portrait = nullptr;
    uint32_t m_TurnOver = 0;
    EVENTCOLUMN* m_EventColumn = nullptr;
    NUMBERCAPTION* m_DebtWarning = nullptr;
    uint32_t m_BankruptcyStep = 0;
    int8_t m_ProfileBytes[PLAYER_PROFILE_BYTES] = {};
    int32_t m_Attitudes[PLAYER_ATTITUDES] = {};
    int32_t m_ToolPreferences[CARRIED_TOOL_KINDS] = {};
    int32_t m_Parameters[PLAYER_PARAMETERS] = {};
    uint32_t m_WaitCounter = 0;

public:
    // The save record's table, which alone takes the members' addresses (player_record.cpp).
    struct RECORDFIELDS;

private:
    void LoadRecordFields(const uint8_t* record);
    void LoadRecordLot(const uint8_t* entry);
    void LoadRecordEffects(const uint8_t* at, uint32_t tools, uint32_t events);
    void RestoreStandIn(PLACEDTOOL* standIn);
    // Tool 14's figure becomes the player's walker, the player's own figure its companion.
    void PutStandInInPlace(PLACEDTOOL* standIn, MAPWALKER* figure);
    // Tool 14's figure found elsewhere than right behind the player's: the tool is taken off and
    // the player stays out of action as without it, with one line.
    void GiveUpStandIn(PLACEDTOOL* standIn);
    // The other way: the player's own figure is its walker again and tool 14's figure the
    // tool's companion (whether the player was in its square's slots comes back), then the
    // player stands on its own figure as before the tool stood in.
    bool TakeBackOwnFigure(PLACEDTOOL* standIn);
    void StandOnOwnFigure(bool onBoard);
    // Before a held tool is taken off: tool 14 standing in gives the player's figure back.
    void ReleaseStandIn(TOOLOBJ* tool);
    // Unlinks a held tool, runs its end sequence and deletes it.
    void EndToolEffect(TOOLOBJ* tool);
    void DisplaceTools(TOOLOBJ* incoming, uint32_t matrix);
    void DisplaceEventsByTool(TOOLOBJ* incoming, uint32_t matrix, int columnOnTop);
    // Tool 34's holder is paid a bad event's price, with a show on its square.
    void TakeEventPrice(float amount);
    // The event column's part: a held event leaves (its badge out of the column, with the
    // column on layer 4 while it goes when asked), a new one's badge joins it, and a held
    // event's badge is alerted (0 when it has none).
    void DropEvent(EVENTOBJ* event, int columnOnTop);
    void JoinColumn(EVENTOBJ* event);
    int AlertEvent(EVENTOBJ* event);
    void Reskin();
    void ReadPositionFromWalker();
    void FreeDebtWarning();
    void MakeDebtWarning(int onScreen);
    void ShowCashOnHud();

    // The route search and the warps.
    uint32_t WaysAt(float x, float y, uint32_t heading, float step) const;
    bool IsKeptOutAt(float x, float y) const;
    void SearchRoutes(float x, float y, uint32_t heading, uint32_t steps, float step, float run,
                      OBJLIST* out) const;
    bool FindWarpSquare(int32_t* x, int32_t* y, uint32_t* facing) const;
    void PlaceFollowers();
    // Site 1: the figure moved to a square, and taken into the site.
    void MoveFigureTo(int32_t x, int32_t y, uint32_t facing);
    void TakeIntoSite1();
    // The roll.
    void RollEnter();
    void PreviewDie();
    void EndRoll(STATEMACHINE* machine);
    uint32_t SearchFromHere(uint32_t steps);
    PICTURE* RouteMarker(const SQUARENODE* end) const;
    // The walk: its phases, the markers, the way on, stops beside the road, the event.
    void WalkEnter(STATEMACHINE* machine);
    void WalkUpdate(STATEMACHINE* machine);
    bool StepPoint(STATEMACHINE* machine, MAPWALKER* who, int32_t marker);
    void TurnPoint(MAPWALKER* who);
    uint32_t ChooseWalkDirection(uint32_t* mask);
    void ChooseNextWay(int32_t marker, bool preset, uint32_t d);
    void SetWalkFacing(uint32_t d, bool straight);
    void StopFigure();
    void WalkOn(bool align);
    void VisitBeside(STATEMACHINE* machine);
    bool TakeWalkEvent(STATEMACHINE* machine);
    void EndWalk(STATEMACHINE* machine);
    // What stands in the way: blockades, road objects, other players' tolls.
    SQUARESLOTS* SlotsAhead(uint32_t d) const;
    bool IsBlockadeFor(const PLAYER* other) const;
    bool TurnsBackAt(const TOOLOBJ* object, uint32_t d, bool atStart) const;
    uint32_t CheckWayAhead(uint32_t d, uint32_t mask, bool atStart, bool* back);
    bool MeetRoadObject(TOOLOBJ* object, bool own, int32_t marker, float stepWeight, bool* counts);
    void ShrinkAtGate();
    void GrowAtGate();
    void RideTransporter(TOOLOBJ* transporter, float stepWeight);
    void TurnFigureAround(MAPWALKER* who);
    void CollectTolls(const float at[2], const SQUARESLOTS* slots);
    void PayToll(PLAYER* payer, PLAYER* receiver);
};

// A new player of character 0..6 for the seat; null for any other character.
PLAYER* CreatePlayer(uint32_t character, uint32_t controlType, uint32_t seat);

// Hides (0) or shows (1) the board's HUD around a board mini-game; 1.
uint32_t MiniGameHudCallback(uint32_t show, PLAYER* player);
// A message window with one button and no face, run until the controller's button 1 closes it
// (by itself after the text when there is no controller).
void ShowNotice(const char* text, CONTROLLER* controller, int32_t layer);
// A question in the character's window with the yes and no buttons, answered by `controller`,
// on the first free screen layers; the board does not step while it is up. 1 for yes; 0 for
// no, also when the window is closed or there is no controller.
int AskInFaceWindow(uint32_t character, CONTROLLER* controller, const char* text);
// Clears the target chooser's state, as a new game does.
void ResetTargetChooser();

extern PLAYER* g_Players[SEAT_COUNT];
extern PLAYER* g_CurrentPlayer;
extern NODELIST g_TurnOrder;
extern uint32_t g_PlayerCount;
extern STATEMACHINE* g_HumanTurnStates;
extern STATEMACHINE* g_ComputerTurnStates;
