// The tool object: one tool from its card to its end, made by CreateTool for an id 0..43, with
// its uses, masks and flag word and the use sequence that the board and the turn code run.
#pragma once
#include <cstdint>

#include "engine/node_list.h"

class PLAYER;

enum : int32_t {
    TOOL_KIND_COUNT = 44,
    TOOL_USES_UNLIMITED = 10, // uses left at or above this never run out
    TOOL_MODAL_FRAMES = 450,  // a modal run ends after this many frames, finished or not
};

enum : uint32_t {
    TOOL_MODE_USE = 0,
    TOOL_MODE_END = 1,
    TOOL_MODE_COUNTERED = 2,
    TOOLFLAG_FIGURE = 1,    // the tool keeps a figure of its own on the board
    TOOLFLAG_TRANSFORM = 2, // a figure-transforming tool
};

class TOOLOBJ : public NODEOBJ {
public:
    TOOLOBJ(int32_t id, uint32_t uses);
    ~TOOLOBJ() override = default;

    // Destroys the tool and frees it when bit 0 of flags is set.
    virtual TOOLOBJ* DeletingDtor(uint32_t flags);
    virtual void SetUser(PLAYER* player);
    virtual void SetTarget(PLAYER* player) { m_Target = player; }
    // 0 the use sequence, 1 the end sequence, 2 the countered one; 0 for another mode.
    virtual int Start(uint32_t mode);
    virtual uint32_t GetMaxUses() const { return m_InitialUses; }
    virtual uint32_t GetUses() const { return m_Uses; }
    // Below the unlimited count takes a use off; 0 when the last one has just gone.
    virtual int ConsumeUse();
    // The holder's action word under the tool: denied actions cleared, statuses added.
    virtual void ApplyMasks(uint32_t* word) const;
    // Whether the tool answers for the bit: a status it adds (above the action bits) or an
    // action it denies.
    virtual int TestMask(uint32_t bit) const;
    virtual int IsId(int32_t id) const { return m_Id == id; }
    virtual int CanUse(PLAYER*) { return 1; }
    virtual int TestSquare(uint32_t, uint32_t) { return 0; }
    // A new copy of the tool's marked-up text (MemFree it); an empty text when it is missing.
    virtual char* GetText() const;
    // The text up to its first mark-up (MemFree it).
    virtual char* GetName() const;
    // The holder was put on (1) or taken off (0) the board.
    virtual void OnHolderOnBoard(uint32_t) {}
    // One step of the running sequence; non-zero once it has finished.
    virtual int Step();
    // Runs the sequence frame by frame with the board drawn, to its end or for 450 frames.
    int RunModal();

    int32_t GetId() const { return m_Id; }
    PLAYER* GetUser() const { return m_User; }
    PLAYER* GetTarget() const { return m_Target; }
    uint32_t GetMode() const { return m_Mode; }
    int HasFlag(uint32_t mask) const { return (m_FlagWord & mask) != 0; }
    uint32_t GetFlagWord() const { return m_FlagWord; }
    void AddUses(uint32_t n) { m_Uses += n; }
    void AddFlags(uint32_t bits) { m_FlagWord |= bits; }
    void SetMasks(uint32_t actionMask, uint32_t statusFlags) {
        m_ActionMask = actionMask;
        m_StatusFlags = statusFlags;
    }

protected:
    int32_t m_Id;
    uint32_t m_Mode = TOOL_MODE_USE;
    uint32_t m_InitialUses;
    uint32_t m_Uses;
    uint32_t m_ActionMask = 0xFFFFFFFFu;
    uint32_t m_StatusFlags = 0;
    uint32_t m_FlagWord = 0x80000000u;
    PLAYER* m_User = nullptr;
    PLAYER* m_Target = nullptr;
    PLAYER* m_ActedOn = nullptr;
};

// A new tool of id 0..43, or null for any other id; the caller owns it.
TOOLOBJ* CreateTool(int32_t id, uint32_t unused = 0);
