// The frame every mini-game stands on: its own state machine through the twelve states in a
// fixed order, which seats take part, the tile wipes, the clock, the seats' markers, portraits
// and score panels, the start and finish animations, the results screen and the prizes.
#pragma once
#include <cstdint>

#include "engine/blit/picture_record.h"
#include "engine/game_counts.h"
#include "engine/marker_wait.h"
#include "engine/node_list.h"
#include "players/minigame_link.h"

class ANIMSEQ;
class MGCLOCK;
class MGINDICATOR;
class MGMARKER;
class MGNUMBER;
class MGPANEL;
class MGTRANSITION;
class RESPACK;
class STATEMACHINE;

enum : uint8_t {
    MG_STATE_COVER = 0,
    MG_STATE_SETUP = 1,
    MG_STATE_UNCOVER = 2,
    MG_STATE_READY = 3,
    MG_STATE_PLAY = 4,
    MG_STATE_FINISH = 5,
    MG_STATE_RESULTS = 6,
    MG_STATE_CLOSE = 7,
    MG_STATE_WINDUP = 8,
    MG_STATE_REOPEN = 9,
    MG_STATE_SHOW_PLAYERS = 10,
    MG_STATE_WAIT_READY = 11,
    MG_STATES = 12,
};

enum : int32_t {
    MG_DRAW_NONE = 0,
    MG_DRAW_BACKGROUND = 1,    // the background over the screen picture, before the state step
    MG_DRAW_PANEL = 2,         // the bottom panel, clock and score panels, before the state step
    MG_DRAW_PANEL_OVER = 0xF2, // the same after the step and the objects, over them
};

// What a frame's state step returns beside 0 (the objects stand still) and 1 (they move on).
enum : uint32_t {
    MG_FRAME_OVER = 2,       // the closing has taken the game away: Run reports the game over
    MG_FRAME_PLAY_ENDED = 3, // play has ended: this frame's screen becomes the results' background
};

enum : int32_t {
    MG_PLAY_HEIGHT = 336,  // rows of the play field; the bottom panel lies below them
    MG_SCENES_FACTOR = 15, // prizes and bonuses of a game started from the mini-game scenes
    MG_GAME_PACKS = 4,     // packs of its own a game may open
};

// A pack of a game's own, kept by the frame: its file, its pool and the open cache (null when it
// did not open).
struct MGGAMEPACK {
    const char* name;
    uint32_t pool;
    RESPACK* pack;
};

class MINIGAME : public MINIGAMELINK {
public:
    // 0 from a board square, 1 from the mini-game scenes.
    explicit MINIGAME(int32_t fromScenes);
    ~MINIGAME() override;
    MINIGAME(const MINIGAME&) = delete;
    MINIGAME& operator=(const MINIGAME&) = delete;

    // Enters the covering state.
    void Start() override;
    int Stop() override { return 1; }
    // One frame: 1 in the frame the game has finished, else 0 (also every frame after it).
    int Run() override;
    void SetFinishCallback(MINIGAMEFINISH callback, PLAYER* argument) override;
    int32_t GetPrize(uint32_t seat) const override;
    int32_t GetBonus(uint32_t seat) const;

    // 0 when a pack of the frame or one of the game's own did not open: the game's maker deletes
    // it (the file named).
    int IsMade() const { return *MissingPack() == 0; }
    // The name of the first pack that did not open (the frame's, then the game's in the order it
    // opened them), or "".
    const char* MissingPack() const;
    uint8_t GetStateId() const { return m_StateId; }
    int32_t GetDrawMode() const { return m_DrawMode; }
    int32_t TakesPart(uint32_t seat) const { return seat < SEAT_COUNT ? m_TakesPart[seat] : 0; }
    // 1 while the machine has a current state.
    int IsRunning() const;

    // Asks the machine for the state after the current one (stop after the last).
    void NextState(STATEMACHINE* machine);
    // The common start of every game's set-up.
    void BeginSetup();
    // The screen the set-up has drawn is kept as the game's background, the clock is set to
    // `time` and the seats' panels show the game's picture.
    void KeepSetupScreen(int32_t time);
    // The set-up state of a game whose field, entry `field` of its own pack, is drawn once and
    // kept with the whole screen: the clock is set to `time` and the play follows at once.
    uint32_t SetUpKeptField(STATEMACHINE* machine, RESPACK* pack, const char* packName, int field,
                            int32_t time);
    // A game state's handler whose update hands on to the next state at once: 1 from every
    // phase.
    uint32_t HandOn(STATEMACHINE* machine);

protected:
    friend struct MINIGAMETHUNKS;
    virtual uint32_t OnCover(STATEMACHINE* machine);
    virtual uint32_t OnUncover(STATEMACHINE* machine);
    virtual uint32_t OnShowPlayers(STATEMACHINE* machine);
    virtual uint32_t OnWaitReady(STATEMACHINE* machine);
    virtual uint32_t OnReady(STATEMACHINE* machine);
    virtual uint32_t OnFinish(STATEMACHINE* machine);
    virtual uint32_t OnResults(STATEMACHINE* machine);
    // The three states of each game.
    virtual uint32_t OnSetup(STATEMACHINE* machine) = 0;
    virtual uint32_t OnPlay(STATEMACHINE* machine) = 0;
    virtual uint32_t OnWindup(STATEMACHINE* machine) = 0;
    // The bottom panel, the clock and the shown score panels onto the screen picture.
    void DrawPanel();
    // The seat's player when it takes part, else null.
    PLAYER* SeatPlayer(uint32_t seat) const;
    // Opens a pack of the game's own (flags 0) and keeps it: the frame checks and names it in
    // IsMade and MissingPack and deletes it after the game's destructor. Null, after a line naming
    // the file, when it does not open.
    RESPACK* OpenGamePack(const char* name, uint32_t pool);
    // Leaves the game unmade for a fault of its own data that it cannot play with (a picture
    // whose size its rules divide by): IsMade is 0 and MissingPack names `what` after any pack.
    void RefuseGame(const char* what) { m_GameRefused = what; }

    uint8_t m_StateId = 0;
    uint8_t m_ResultStep = 0;
    int32_t m_GameIndex = 0;
    PICTURE* m_Background = nullptr;
    STATEMACHINE* m_Machine = nullptr;
    ANIMSEQ* m_Animation = nullptr;
    MGTRANSITION* m_Transition = nullptr;
    NODELIST m_Objects;
    MGCLOCK* m_Clock = nullptr;
    MGNUMBER* m_Number = nullptr;
    int32_t m_Prize[SEAT_COUNT] = {-1, -1, -1, -1};
    int32_t m_Bonus[SEAT_COUNT] = {};
    int32_t m_SavedFramePeriod = 0;
    int32_t m_TransitionLayer = 36;
    int32_t m_DrawMode = MG_DRAW_NONE;
    PICTURE* m_StripPicture = nullptr;
    PICTURE* m_PanelPicture = nullptr;
    PICTURE* m_Digits[10] = {};
    MGMARKER* m_Markers[SEAT_COUNT] = {};
    MGINDICATOR* m_Indicators[SEAT_COUNT] = {};
    MGPANEL* m_Panels[SEAT_COUNT] = {};
    int32_t m_TakesPart[SEAT_COUNT] = {};
    int32_t m_FromScenes = 0;
    MINIGAMEFINISH m_FinishCallback = nullptr;
    PLAYER* m_FinishArg = nullptr;
    RESPACK* m_SprPack = nullptr;
    RESPACK* m_DatPack = nullptr;
    // The wait for the current animation's marker, which may never come.
    MARKERWAIT m_AnimationWait;

private:
    void OpenPacks();
    void CloseGamePacks();
    void LoadPictures();
    void MakeSeatObjects();
    // A new start or finish animation on the first free layer.
    void StartAnimation(int index);
    void DropAnimation();
    void DropTransition();
    // 1 when the animation's end marker came, or it has been waited for too long.
    int AnimationDone();
    // The phases of a state that shows an animation: 1 in the update in which it has ended.
    int StepAnimationState(STATEMACHINE* machine, int index, int32_t drawMode);
    // The steps of the results screen.
    void ResultPieceStep();
    void ResultRowsStep();
    void ResultSlideStep();
    void ResultRankStep();
    void ResultWaitStep();

    MGGAMEPACK m_GamePacks[MG_GAME_PACKS] = {};
    int32_t m_GamePackCount = 0;
    // The file of a pack asked for past MG_GAME_PACKS, which leaves the game unmade.
    const char* m_GamePackOverflow = nullptr;
    const char* m_GameRefused = nullptr;
};
