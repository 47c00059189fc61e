// The play scene's observer: a soak watches whole games through it; the game has none.
#pragma once

class PLAYER;

class PLAYSCENEOBSERVER {
public:
    virtual ~PLAYSCENEOBSERVER() = default;
    // The play scene has been entered and the first turn has started.
    virtual void AfterEnter() = 0;
    // After each frame of the play scene, the frame that hands a turn over included.
    virtual void AfterFrame() = 0;
    // `previous` has ended its turn and the next one has started, or the round end has run.
    virtual void AfterHandOver(PLAYER* previous) = 0;
    // The round's first turn is about to start: after the round end's saves, or on entry before
    // the first turn of the game built or loaded. A soak seeds the generator alike there in a
    // game reloaded and one not.
    virtual void BeforeRoundStarts() {}
};

// Null in the game, where each call costs one test of a null pointer.
extern PLAYSCENEOBSERVER* g_PlaySceneObserver;
