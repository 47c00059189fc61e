// The player's event column: the badges of the lasting events in force on the player, good
// ones stacked down the left edge and bad ones down the right, with a cap figure above each
// stack that slides in, bobs, fetches a removed badge and slides out when its stack empties.
// The badges belong to their events: an event is deleted only after its badge has left.
#pragma once
#include <cstdint>

#include "engine/anim_seq.h"
#include "engine/node_list.h"
#include "engine/screen.h"
#include "rules/event_indicator.h"

class RESPACK;

enum : int32_t {
    COLUMN_LEFT_X = 5,
    COLUMN_RIGHT_X = 587,
    COLUMN_ROW_HEIGHT = 32,
    CAP_LEFT_X = 26,
    CAP_RIGHT_X = 566,
    CAP_HIDDEN_Y = -48,
    COLUMN_LAYER = 4, // the screen layer the column is shown on
};
enum : uint8_t { COLUMN_FLAGS = LAYER_SPRITE | LAYER_ADVANCE_BEFORE };

enum : uint32_t {
    COLUMN_ANIM_LEFT_CAP = 14,
    COLUMN_ANIM_RIGHT_CAP = 15,
    COLUMN_ANIM_LEFT_TAKE = 16,
    COLUMN_ANIM_RIGHT_TAKE = 17,
};

class EVENTCOLUMN : public ANIMSEQ {
public:
    EVENTCOLUMN(RESPACK* animPack, RESPACK* imageBank, PICTURE* target);
    ~EVENTCOLUMN() override;

    int BuildFrame(uint32_t argument) override;
    int Advance() override;

    // Appends the badge to the good (non-zero group) or bad stack; with appear it plays its
    // coming-in animation and the column is busy until it and the cap have arrived. A badge
    // already in the column is not added twice.
    void Add(uint32_t group, EVENTINDICATOR* indicator, uint32_t appear);
    // Plays the badge's alert; busy until it ends.
    void ShowAlert(uint32_t group, EVENTINDICATOR* indicator);
    void ShowResponsible(uint32_t group, EVENTINDICATOR* indicator) { ShowAlert(group, indicator); }
    // Now: unlinks the badge at once. Otherwise the cap fetches it and it leaves when its
    // animation ends; the column stays busy until then. A badge not in the group's stack is
    // left alone.
    void Remove(uint32_t group, EVENTINDICATOR* indicator, uint32_t now);
    int32_t IsBusy() const { return m_Busy; }
    // Runs frames until the column is idle, at most a marker wait's frames; the busy count left.
    int32_t WaitIdle();

    uint32_t GetCapState() const { return m_CapState; }
    // The cap now in use on a side (0 left, 1 right) and whether it is shown.
    const ANIMSEQ* GetCap(int side) const { return m_Sides[side].cap; }
    uint32_t IsCapShown(int side) const { return m_Sides[side].shown; }
    uint32_t CountOn(int side) const { return m_Sides[side].list.Count(); }

private:
    struct SIDE {
        OBJLIST list; // OBJNODEs of EVENTINDICATOR*; the badges belong to their events
        ANIMSEQ* cap = nullptr;
        ANIMSEQ* capAnim = nullptr;
        ANIMSEQ* takeAnim = nullptr;
        uint32_t shown = 0;
        uint32_t bobIndex = 0;
    };
    enum : int { LEFT = 0, RIGHT = 1 };

    static int SideOf(uint32_t group) { return group ? LEFT : RIGHT; }
    OBJNODE* FindNode(int side, const EVENTINDICATOR* indicator, int32_t* index);
    // Frees the badge's node; with closeUp the badges below move up a row.
    void Unlink(int side, OBJNODE* node, int32_t index, int closeUp);
    // Ends a pending removal at once.
    void DropFocus();
    void AdvanceSide(int side);
    void StepCaps();
    void StepIdle();
    void StepCap(int side, uint32_t phase);
    // The cap's trip is over: the column is idle unless the removed badge still plays.
    void Finish();
    void SwapCap(int side, ANIMSEQ* animation);

    SIDE m_Sides[2];
    uint32_t m_CapState = 0;
    int32_t m_TargetRowY = 0;
    int32_t m_Bob[BOB_STEPS];
    EVENTINDICATOR* m_Focus = nullptr;
    int32_t m_Busy = 0;
    uint32_t m_RemoveAfter = 0;
};
