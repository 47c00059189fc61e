// The tools that change another player's figure and undo it when they are used up: tools 4, 26
// and 36 transform a player (out of action) and tool 42 is the transformed status that tool 8
// gives; tool 39 shrinks a player and tool 43 is the shrunk status that the size gate gives.
#pragma once
#include <cstdint>

#include "rules/tool_obj.h"

#define TRANSFORM_TOOL_IDS(X) X(4) X(26) X(36) X(39) X(42) X(43)

enum : int32_t { TRANSFORM_MISS = 1, TRANSFORM_HIT = 0 }; // tool 36's outcomes

// Tool 36's outcome for a draw of Random (1000): below 700 it misses, unless the user is sure
// to transform (character 1's mark).
int32_t Tool36Outcome(int32_t draw, bool sure);

// A transformation: aimed at another player (a human user chooses, a computer user's target
// may be turned aside by a tool 7), and its last use turns the holder back.
class TRANSFORMTOOL : public TOOLOBJ {
public:
    // `nobody`: the message a human user hears when nobody can be aimed at.
    TRANSFORMTOOL(int32_t id, uint32_t nobody);
    int ConsumeUse() override;
    int CanUse(PLAYER* user) override;
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;

protected:
    // The show at the spotlight position, in place of any show before it.
    void Show(int32_t animation);
    // The show's end marker has come (or its wait has run out).
    bool ShowEnded();
    int32_t m_Step = 0;
    uint32_t m_NobodyMessage;
};

// The shrunk status: its last use gives the holder its normal size again.
class SHRINKTOOL : public TRANSFORMTOOL {
public:
    SHRINKTOOL(int32_t id, uint32_t nobody) : TRANSFORMTOOL(id, nobody) {}
    int ConsumeUse() override;
};

class TOOL4 : public TRANSFORMTOOL {
public:
    TOOL4();
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
};

// Moves a transformation from one player (the source) to another (the new target).
class TOOL26 : public TRANSFORMTOOL {
public:
    TOOL26();
    int CanUse(PLAYER* user) override;
    int CanTarget(PLAYER* player) override;
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    void SetSource(PLAYER* player) { m_Source = player; }
    // A computer user names both players at once, so its target test asks for the new target.
    void ChooseNewTarget();
    PLAYER* GetSource() const { return m_Source; }

private:
    PLAYER* m_Source = nullptr;
    PLAYER* m_NewTarget = nullptr;
};

// A transformation by chance: 30 in 100 (always for a user of character 1).
class TOOL36 : public TRANSFORMTOOL {
public:
    TOOL36();
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    int32_t GetOutcome() const { return m_Outcome; }

private:
    void DrawOutcome();
    // A hit transforms the target once.
    void Strike();
    int32_t m_Outcome = TRANSFORM_HIT;
};

class TOOL39 : public SHRINKTOOL {
public:
    TOOL39();
    ~TOOL39() override;
    int CanTarget(PLAYER* player) override;
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    void Load(const TOOLRECORD* record) override;

private:
    bool m_Applied = false; // held by its target: its end gives the normal size back
};

class TOOL42 : public TRANSFORMTOOL {
public:
    TOOL42();
};

class TOOL43 : public SHRINKTOOL {
public:
    TOOL43();
};
