// The base of the tools whose figure joins the player on the board as a companion walking
// behind it: the use animation plays on the square behind the player, the companion is made
// and attached, and the effect is put in force; the companion mirrors its holder's standing and
// walking, is made again behind its holder after a load, and leaves at the end.
#pragma once
#include <cstdint>

#include "rules/held_tools.h"
#include "rules/tool_obj.h"

class MAPWALKER;

// A companion's four animations, one per facing (up, down, left, right).
struct FIGURESET {
    uint32_t ids[4];
};

class PLACEDTOOL : public TOOLOBJ {
public:
    explicit PLACEDTOOL(int32_t id) : TOOLOBJ(id) {}
    ~PLACEDTOOL() override;

    uint32_t StateAnimate(STATEMACHINE* machine) override;
    uint32_t StateApply(STATEMACHINE* machine) override;
    uint32_t StateEnd(STATEMACHINE* machine) override;
    uint32_t StateCountered(STATEMACHINE* machine) override;
    // The holder's walker replaced its animations: the companion takes its standing or its
    // walking set to match.
    int OnFigureEvent(MAPWALKER* walker, uint32_t code, uint32_t a, uint32_t b) override;
    // The record, then the companion made again behind its holder.
    void Load(const TOOLRECORD* record) override;

    // Sets the companion, deleting the previous one first when asked.
    void SetAttached(MAPWALKER* object, int deletePrevious);
    MAPWALKER* GetAttached() const { return m_Attached; }
    int32_t GetFigureSet() const { return m_FigureSet; }

protected:
    uint32_t ConflictMatrix() const { return m_Id == 35 ? 1 : 0; }
    void ClearShow();
    // The kind's sets.
    void SetFigureSets(const FIGURESET& standing, const FIGURESET& walking,
                       const FIGURESET& leaving);
    // The player the companion walks behind, as the held-tool table names it: the user, or the
    // target for a tool aimed at another player.
    PLAYER* Holder() const { return ToolHolder(*this); }
    // A new companion of the standing set with this tool's callback, on the square.
    MAPWALKER* MakeCompanion(const int32_t square[2]);
    // The companion becomes the first figure behind the walker and turns to face it.
    void AttachBehind(MAPWALKER* walker);
    // The companion takes a set, faces its heading again and stands on its half square.
    void CompanionTakes(const uint32_t ids[4]);
    // Whether the companion has reached the end of its animation (or its wait has run out).
    bool CompanionEnded();
    // The counter sequence of the companions that react twice: the first set once, the second
    // ten times, then the holder's message, and back to standing.
    uint32_t StateTwoSetCounter(STATEMACHINE* machine, const FIGURESET& first,
                                const FIGURESET& second, uint32_t message);

    MAPWALKER* m_Attached = nullptr;
    // By facing (up, down, left, right): the companion's standing, walking and leaving sets.
    uint32_t m_StandingIds[4] = {0, 0, 0, 0};
    uint32_t m_WalkingIds[4] = {0, 0, 0, 0};
    uint32_t m_LeavingIds[4] = {0, 0, 0, 0};
    int32_t m_FigureSet = 0; // 0 standing, 1 walking
    uint32_t m_Leaving = 0;
    // Tool 1 turns its companion to its heading only when the set changed; the others at every
    // report.
    bool m_FaceOnlyOnChange = false;
};

// The square the holder's figure came from: one step against its heading (whole squares).
void SquareBehindPlayer(const PLAYER* player, int32_t out[2]);
