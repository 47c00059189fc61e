// The eighteen tools that put a lasting status on one player (or, for tool 5, show the ranking
// once): who holds each, the choice of an opponent, the shows of their use and of their being
// set off. The rules of the turn find them by their bits or their ids.
#pragma once
#include "rules/status_tool.h"

// The ids of this family, for the factory.
#define STATUS_TOOL_KINDS(X)                                                                       \
    X(3)                                                                                           \
    X(5)                                                                                           \
    X(7) X(9) X(10) X(11) X(15) X(16) X(17) X(18) X(19) X(22) X(25) X(27) X(28) X(29) X(31) X(34)

// Held by an opponent and, as a second tool 3, by the user: either partner walking toward the
// other turns back.
class TOOL3 : public STATUSTOOL {
public:
    TOOL3();
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateCountered(STATEMACHINE* machine) override;
    int CanUse(PLAYER* user) override;
    int CanTarget(PLAYER* player) override;
};

// Acts once: the screen fades to black and the ranking overlay opens; once a month per player.
class TOOL5 : public STATUSTOOL {
public:
    TOOL5();
    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    int CanUse(PLAYER* user) override;
};

// The redirect: held by its user and linked to an opponent, it turns the next tool aimed at
// its holder aside to that opponent and is spent.
class TOOL7 : public STATUSTOOL {
public:
    TOOL7();
    ~TOOL7() override;
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateCountered(STATEMACHINE* machine) override;
    int CanUse(PLAYER* user) override;
    void Load(const TOOLRECORD* record) override;

private:
    // The use and redirect animations follow the linked opponent's character.
    void LinkTo(PLAYER* opponent);
    void DropRedirectShow();
    MAPOBJ* m_RedirectShow = nullptr;
};

// Held by the user with a plain status; the rules read the bits.
class SELFSTATUSTOOL : public STATUSTOOL {
public:
    explicit SELFSTATUSTOOL(int32_t id);
    uint32_t StateApply(STATEMACHINE* machine) override;
};

// Held by the user; answers a refused action with one of the user's lines (0: the base
// counter state).
class ANSWERINGTOOL : public SELFSTATUSTOOL {
public:
    ANSWERINGTOOL(int32_t id, uint32_t line) : SELFSTATUSTOOL(id), m_Line(line) {}
    uint32_t StateCountered(STATEMACHINE* machine) override;

private:
    uint32_t m_Line;
};

class TOOL9 : public SELFSTATUSTOOL { // rent the holder owes is paid to it
public:
    TOOL9();
};

// Pays no rent and cannot be aimed at; its use tours the other players.
class TOOL10 : public SELFSTATUSTOOL {
public:
    TOOL10();
    ~TOOL10() override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    // The player the tour shows now, if any.
    PLAYER* GetVisited() const { return m_Visiting; }

private:
    void VisitNext();
    void DropTourShow();
    MAPOBJ* m_TourShow = nullptr;
    PLAYER* m_Visiting = nullptr;
    void* m_SavedCursor = nullptr;
};

// The holder's figure is drawn see-through while the tool is held.
class SEETHROUGHTOOL : public ANSWERINGTOOL {
public:
    SEETHROUGHTOOL(int32_t id, uint32_t line) : ANSWERINGTOOL(id, line) {}
    ~SEETHROUGHTOOL() override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    int ConsumeUse() override;
    void Load(const TOOLRECORD* record) override;
    // A holder whose figure is made again (after a load) is see-through again.
    void OnHolderOnBoard(uint32_t on) override;

private:
    void SeeThrough(uint32_t on);
};

class TOOL11 : public SEETHROUGHTOOL { // no rent either way
public:
    TOOL11();
};

// Held by an opponent; `m_Line` answers when the tool is set off (0: the base counter state).
class AIMEDSTATUSTOOL : public STATUSTOOL {
public:
    AIMEDSTATUSTOOL(int32_t id, uint32_t refusal, uint32_t line)
        : STATUSTOOL(id), m_Refusal(refusal), m_Line(line) {}
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateCountered(STATEMACHINE* machine) override;
    int CanUse(PLAYER* user) override;

protected:
    uint32_t m_Refusal, m_Line;
};

class TOOL15 : public AIMEDSTATUSTOOL { // the rent the holder pays goes to the user
public:
    TOOL15();
};

// Two rounds of turns make a game day, for five days.
enum : uint32_t { DOUBLED_ROUNDS = 2, DOUBLED_ROUND_DAYS = 5 };
class TOOL16 : public SELFSTATUSTOOL {
public:
    TOOL16();
    uint32_t StateApply(STATEMACHINE* machine) override;
    int CanUse(PLAYER* user) override;
};

// Held by the user and linked to an opponent, to whom the holder's next bad event goes.
class TOOL17 : public AIMEDSTATUSTOOL {
public:
    TOOL17();
    uint32_t StateApply(STATEMACHINE* machine) override;
};

class TOOL18 : public SEETHROUGHTOOL { // pays no rent
public:
    TOOL18();
};

class TOOL19 : public SELFSTATUSTOOL { // cannot be aimed at
public:
    TOOL19();
};

class TOOL22 : public ANSWERINGTOOL { // no event reaches the holder
public:
    TOOL22();
};

class TOOL25 : public AIMEDSTATUSTOOL { // the holder collects no rent
public:
    TOOL25();
};

// Held by an opponent, who can no longer aim tools at the user; never turned aside.
class TOOL27 : public AIMEDSTATUSTOOL {
public:
    TOOL27();
    uint32_t StateHumanChoice(STATEMACHINE* machine) override;
    uint32_t StateComputerChoice(STATEMACHINE* machine) override;
};

class TOOL28 : public SELFSTATUSTOOL { // no bad event reaches the holder
public:
    TOOL28();
};

class TOOL29 : public ANSWERINGTOOL { // no rent either way
public:
    TOOL29();
};

// The fine square takes nothing from the holder, with a show of its own.
class TOOL31 : public SELFSTATUSTOOL {
public:
    TOOL31();
    ~TOOL31() override;
    uint32_t StateCountered(STATEMACHINE* machine) override;

private:
    void DropGuardShow();
    MAPOBJ* m_OnBoard = nullptr;  // drawn into the board's picture
    MAPOBJ* m_OnScreen = nullptr; // over it, on a screen layer
};

class TOOL34 : public SELFSTATUSTOOL { // each bad event pays the holder its price
public:
    TOOL34();
};
