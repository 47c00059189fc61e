// The clone tools: copies of the user's figure that walk behind it as its followers, count for
// its walking points and stand on squares where the user counts as present. Tool 24 makes three
// clones, tool 32 one; the clones vanish when the tool ends.
#pragma once
#include <cstdint>

#include "rules/status_tool.h"

#define CLONE_TOOL_IDS(X) X(24) X(32)

enum : int32_t {
    TOOL24_CLONES = 3,
    CLONE_APPEAR_ANIMATION = 33, // of Tools.dat, where a clone comes and goes
};

class TOOL24 : public STATUSTOOL {
public:
    TOOL24();
    ~TOOL24() override;
    int CanUse(PLAYER* user) override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateEnd(STATEMACHINE* machine) override;
    // The clones' squares and headings are kept with the record.
    uint8_t* Save() const override;
    void Load(const TOOLRECORD* record) override;
    void OnHolderOnBoard(uint32_t on) override;
    int OnFigureEvent(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b) override;
    MAPWALKER* GetClone(int i) const { return i >= 0 && i < TOOL24_CLONES ? m_Clones[i] : nullptr; }
    // A clone's appearance or vanishing animation while it plays.
    MAPOBJ* GetShow(int i) const { return i >= 0 && i < TOOL24_CLONES ? m_Shows[i] : nullptr; }

private:
    void DropShows();
    MAPWALKER* m_Clones[TOOL24_CLONES] = {};
    MAPOBJ* m_Shows[TOOL24_CLONES] = {};
    int32_t m_Step = 0;
    // The apply state is bringing the clones into view, those from m_Step on still hidden.
    bool m_Appearing = false;
};

class TOOL32 : public STATUSTOOL {
public:
    TOOL32();
    ~TOOL32() override;
    int CanUse(PLAYER* user) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateEnd(STATEMACHINE* machine) override;
    // The record, then the clone behind the holder wherever it stood.
    void Load(const TOOLRECORD* record) override;
    void OnHolderOnBoard(uint32_t on) override;
    int OnFigureEvent(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b) override;
    MAPWALKER* GetClone() const { return m_OwnFigure; }

private:
    MAPOBJ* m_Vanish = nullptr;
    // The apply state is bringing the clone into view: it stays hidden until the hit.
    bool m_Appearing = false;
};

// A new clone of the walker's figure (its animations, the tool's callback, the clone mark).
MAPWALKER* MakeClone(const MAPWALKER* of, TOOLOBJ* tool);
// The holder's place in the four player slots of the clone's square: taken (on) or given up;
// once a square, and never on the holder's own square, which the holder's own place covers.
void RegisterOnSquare(PLAYER* holder, const MAPWALKER* clone, uint32_t on);
// A clone follows its leader's animations (and, for tool 24, its blend mode).
void FollowLeaderLook(MAPWALKER* clone, uint32_t a, uint32_t b, bool blend);
