// The event scene: the short show in which a player draws an event card from the host's three,
// run one frame at a time by the turn's event state until the drawn event is in hand.
#pragma once
#include <cstdint>

#include "engine/marker_wait.h"

class CONTROLLER;
class EVENTOBJ;
class MAPOBJ;
class MSGWINDOW;
class PLAYER;

enum : uint32_t {
    EVENT_SCENE_LAST_STEP = 12,
    EVENT_SCENE_DRAW_LIMIT = 10000, // kinds drawn before the draw gives up
};

class EVENTSCENE {
public:
    EVENTSCENE() = default;
    // The scene's objects are freed by End.
    ~EVENTSCENE() = default;
    EVENTSCENE(const EVENTSCENE&) = delete;
    EVENTSCENE& operator=(const EVENTSCENE&) = delete;

    void Begin(PLAYER* player);
    // One frame; 1 once the scene is over.
    int Run();
    void End();
    // The drawn event, or null; the caller owns it.
    EVENTOBJ* GetEvent() const { return m_Event; }

    uint32_t GetStep() const { return m_Step; }
    uint32_t GetCursorIndex() const { return m_CursorIndex; }
    uint32_t GetWantedGroup() const { return m_WantedGroup; }
    MAPOBJ* GetCursor() const { return m_Cursor; }

    // Puts the host back to standing idle once its bringing or picking animation is over.
    static void SpriteCallback(MAPOBJ* object, uintptr_t user);

private:
    void StepHostEntry();
    void StepFirstText();
    void StepCardsOut();
    void StepCardsReady();
    void StepSecondText();
    void StepPick();
    void StepCardsAway();
    void StepDraw();
    void StepShowText();
    void StepTextRead();
    void StepCardBack();
    void StepHostLeaves();

    // The next step; the marker wait starts over.
    void GoTo(uint32_t step);
    // The pending marker of an animation, taken (0 when none).
    uint32_t TakeMarker(MAPOBJ* anim);
    bool MarkerPending(MAPOBJ* anim) const;
    // One frame of the step's wait for a marker that has not come: true once the wait has run
    // out, and the step goes on as if the marker had come.
    bool WaitedOut();
    // The host's animation in its layer slot, played once and held.
    void SetHost(uint32_t anim, bool callback);
    // A new animation of the scene's pack at (x, y), played once and held, on a layer slot
    // (-1 the first free one).
    MAPOBJ* MakeAnim(uint32_t anim, int32_t x, int32_t y, int slot);
    // The chosen card replaced in its slot by another animation.
    void ReplaceChosen(uint32_t anim, uint32_t forward);
    void ShowText(const char* text);
    // The host's line of its text bank in the window, shown.
    void ShowHostLine(uint32_t entry);
    void PutWindowAway();
    // The window's button chosen with the text typed out, or a computer's wait over.
    bool WindowDone(uint32_t computerFrames);
    void PickCard();
    void ChooseGroup();
    void DrawEvent();
    // With the debug switches on, the tester's pick replaces the drawn event; 0 when the
    // player refuses the pick (the draw goes on).
    int TakeDebugPick();
    void FaceOwnFigure(uint32_t facing);
    void DeleteAnim(MAPOBJ** anim);

    uint32_t m_Step = 0;
    PLAYER* m_Player = nullptr;
    uint32_t m_SavedFacing = 0;
    MSGWINDOW* m_Window = nullptr;
    MAPOBJ* m_Host = nullptr;
    int m_HostLayer = -1;
    CONTROLLER* m_Controller = nullptr;
    MAPOBJ* m_Cards[3] = {};
    MAPOBJ* m_Chosen = nullptr;
    MAPOBJ* m_Watched = nullptr;
    MAPOBJ* m_Cursor = nullptr;
    uint32_t m_CursorIndex = 0;
    uint32_t m_WantedGroup = 0;
    uint32_t m_SubStep = 0;
    EVENTOBJ* m_Event = nullptr;
    uint32_t m_Wait = 0;
    uint32_t m_StepFrames = 0; // frames of the step, for a window no controller answers
    MARKERWAIT m_MarkerWait;   // the step's wait for its marker
    bool m_TextRead = false;
};

extern EVENTSCENE* g_EventScene;
