// The table-driven hierarchical state machine that runs every screen and multi-step behaviour.
#pragma once
#include <cstdint>

class STATEMACHINE;

// Called with the machine twice (both are the same machine); switches on MachinePhase().
typedef uint32_t (*STATEHANDLER)(STATEMACHINE* self, STATEMACHINE* machine);

enum : uint32_t {
    SM_PHASE_UPDATE = 0,
    SM_PHASE_ENTER = 1,
    SM_PHASE_EXIT = 2,
    SM_PHASE_RESUME = 4,
};

enum : uint32_t {
    SM_REQ_CHANGE = 0x01,
    SM_REQ_STOP = 0x04,
    SM_REQ_RETURN = 0x08,
    SM_REQ_KEEP = 0x10,
    SM_REQ_PARENT = 0x20,
};

enum : uint32_t {
    SM_ARGS_SIZE = 256,
    SM_ARG_POINTERS = 16, // pointer slots, kept in the buffer's second half
};

struct STATEREC {
    uint32_t used;
    STATEHANDLER handler;
    uint32_t id;
    uint32_t parentId;
    uint32_t returnId;
};

class STATEMACHINE {
public:
    explicit STATEMACHINE(uint32_t capacity);
    ~STATEMACHINE();
    STATEMACHINE(const STATEMACHINE&) = delete;
    STATEMACHINE& operator=(const STATEMACHINE&) = delete;

    // Runs the destructor and frees the object when bit 0 of flag is set.
    STATEMACHINE* DeletingDestructor(uint32_t flag);

    uint32_t AddState(STATEHANDLER handler, uint32_t id, uint32_t parentId);
    uint32_t Enter(uint32_t id);
    uint32_t RunFrame();
    uint32_t FindState(uint32_t id) const;
    uint32_t FreeSlot() const;
    void SetUserData(void* data) { pendingUserData = data; }
    void Stop();

    uint32_t phase = 0;
    uint32_t request = 0;
    uint32_t nextId = 0;
    uint32_t lastResult = 0;
    void* userData = nullptr;
    uint8_t* args = nullptr; // SM_ARGS_SIZE bytes handed between states
    STATEREC* table = nullptr;
    STATEREC* current = nullptr;
    uint32_t capacity = 0; // slots including slot 0, which never holds a state
    void* pendingUserData = nullptr;

private:
    uint32_t Call(STATEREC* rec, uint32_t callPhase);
};

// The phase a handler is called in (SM_PHASE_*). The mask of three bits is kept as the handlers
// expect it; no call is made in phase 3.
inline uint32_t MachinePhase(const STATEMACHINE* machine) {
    return machine->phase & 7;
}

// The 32-bit word `index` of the argument buffer.
uint32_t SmGetArgWord(const STATEMACHINE* machine, uint32_t index);
void SmSetArgWord(STATEMACHINE* machine, uint32_t index, uint32_t value);
// A pointer handed between states in slot `index` (below SM_ARG_POINTERS). The slots lie past
// the words the states use, so a word beside a pointer is never overwritten; null when unset.
void* SmGetArgPointer(const STATEMACHINE* machine, uint32_t index);
void SmSetArgPointer(STATEMACHINE* machine, uint32_t index, void* pointer);
