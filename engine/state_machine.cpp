// The hierarchical state machine: once per frame the current state's handler runs, then the
// change it asked for through the request word is carried out.
#include "engine/state_machine.h"

#include <cstring>
#include <new>

#include "engine/memory.h"

STATEMACHINE::STATEMACHINE(uint32_t capacity_) {
    table = (STATEREC*)MemAlloc(sizeof(STATEREC) * capacity_);
    args = (uint8_t*)MemAlloc(SM_ARGS_SIZE);
    if (!table || !args || capacity_ == 0) {
        // Without its buffers the machine holds no state: every AddState and Enter fails.
        MemFree(table);
        MemFree(args);
        table = nullptr;
        args = nullptr;
        return;
    }
    memset(table, 0, sizeof(STATEREC) * capacity_);
    memset(args, 0, SM_ARGS_SIZE);
    capacity = capacity_;
}

STATEMACHINE::~STATEMACHINE() {
    MemFree(table);
    MemFree(args);
}

STATEMACHINE* STATEMACHINE::DeletingDestructor(uint32_t flag) {
    this->~STATEMACHINE();
    if (flag & 1) ::operator delete(this);
    return this;
}

uint32_t STATEMACHINE::FreeSlot() const {
    for (uint32_t i = 1; i < capacity; ++i)
        if (!table[i].used) return i;
    return 0;
}

uint32_t STATEMACHINE::FindState(uint32_t id) const {
    for (uint32_t i = 1; i < capacity; ++i)
        if (table[i].used && table[i].id == id) return i;
    return 0;
}

uint32_t STATEMACHINE::AddState(STATEHANDLER handler, uint32_t id, uint32_t parentId) {
    uint32_t slot = FreeSlot();
    if (!slot) return 0;
    table[slot] = {1, handler, id, parentId, 0};
    return 1;
}

uint32_t STATEMACHINE::Call(STATEREC* rec, uint32_t callPhase) {
    phase = callPhase;
    return rec->handler(this, this);
}

uint32_t STATEMACHINE::Enter(uint32_t id) {
    uint32_t slot = FindState(id);
    if (!slot) return 0;
    // A state that was current gets no exit call.
    current = &table[slot];
    current->returnId = 0;
    userData = pendingUserData;
    return Call(current, SM_PHASE_ENTER);
}

uint32_t STATEMACHINE::RunFrame() {
    if (!current) return 0;
    lastResult = Call(current, SM_PHASE_UPDATE);
    uint32_t r = request;
    if (!(r & SM_REQ_CHANGE)) {
        if (r & SM_REQ_STOP) {
            Call(current, SM_PHASE_EXIT);
            current = nullptr;
        }
        return lastResult;
    }
    uint32_t target;
    if (r & SM_REQ_RETURN) {
        // The request word is reduced before the target is looked up: it keeps only the parent
        // bit, so a return that finds no target is not tried again.
        request = (request & ~SM_REQ_KEEP) & SM_REQ_PARENT;
        target = (request & SM_REQ_PARENT) ? current->parentId : current->returnId;
    } else {
        target = nextId;
    }
    uint32_t slot = FindState(target);
    if (!slot) return 0;
    if (!(request & SM_REQ_KEEP)) Call(current, SM_PHASE_EXIT);
    STATEREC* next = &table[slot];
    if (!(r & SM_REQ_RETURN)) next->returnId = current->id;
    current = next;
    Call(current, (r & SM_REQ_RETURN) ? SM_PHASE_RESUME : SM_PHASE_ENTER);
    return lastResult;
}

void STATEMACHINE::Stop() {
    if (!current) return;
    request = SM_REQ_STOP;
    Call(current, SM_PHASE_EXIT);
    current = nullptr;
}

uint32_t SmGetArgWord(const STATEMACHINE* machine, uint32_t index) {
    uint32_t v = 0;
    if (machine->args && index < SM_ARGS_SIZE / 4) memcpy(&v, machine->args + index * 4, 4);
    return v;
}

void SmSetArgWord(STATEMACHINE* machine, uint32_t index, uint32_t value) {
    if (machine->args && index < SM_ARGS_SIZE / 4) memcpy(machine->args + index * 4, &value, 4);
}

namespace {
const uint32_t kPointerBase = SM_ARGS_SIZE / 2;
static_assert(kPointerBase + SM_ARG_POINTERS * sizeof(void*) <= SM_ARGS_SIZE, "pointer slots");
} // namespace

void* SmGetArgPointer(const STATEMACHINE* machine, uint32_t index) {
    void* p = nullptr;
    if (machine->args && index < SM_ARG_POINTERS)
        memcpy(&p, machine->args + kPointerBase + index * sizeof p, sizeof p);
    return p;
}

void SmSetArgPointer(STATEMACHINE* machine, uint32_t index, void* pointer) {
    if (machine->args && index < SM_ARG_POINTERS)
        memcpy(machine->args + kPointerBase + index * sizeof pointer, &pointer, sizeof pointer);
}
