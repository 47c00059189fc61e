// Intrusive doubly linked lists: NODELIST of polymorphic objects that carry their link right
// after the virtual-table pointer, OBJLIST of records that begin with their link (OBJNODE).
// Lists never own their elements.
#pragma once
#include <cstdint>

// {next, prev} of one element; both null when it is in no list. A copy is in no list.
struct NODELINK {
    void* next = nullptr;
    void* prev = nullptr;
    NODELINK() = default;
    NODELINK(const NODELINK&) {}
    NODELINK& operator=(const NODELINK&) { return *this; }
};

// The base of every polymorphic object that can be listed: its link is its first field.
class NODEOBJ {
public:
    NODEOBJ() = default;
    virtual ~NODEOBJ() = default;
    NODELINK link;
};

// A list node that holds an item the node's owner manages.
struct OBJNODE : NODELINK {
    void* item = nullptr;
    OBJNODE() = default;
    explicit OBJNODE(void* it) : item(it) {}
};

// The header both kinds share: head, tail, cursor and count.
struct LISTHEADER {
    void* head = nullptr;
    // The last element, or null; appending still walks from the head, so nothing relies on it.
    void* tail = nullptr;
    void* cursor = nullptr; // returned by the next Next(); null at the end
    uint32_t count = 0;

    // Empties the header; the cursor is left as it is.
    void Init() {
        head = tail = nullptr;
        count = 0;
    }
    uint32_t Count() const { return count; }
};

class OBJLIST : public LISTHEADER {
public:
    using COMPARE = int (*)(NODELINK* existing, NODELINK* item, void* context);
    // Links `element` after the last one; null is ignored.
    void Append(NODELINK* element);
    NODELINK* First();
    NODELINK* Next();
    // The n-th element (from 0), cursor at its successor; null when the list is shorter.
    NODELINK* GetAt(uint32_t n);
    // 1 when the element was unlinked, 0 when it is in no list.
    int Remove(NODELINK* element);
    // Before the first element that compares greater, so equals keep their insertion order.
    void InsertSorted(NODELINK* element, COMPARE compare, void* context);
};

class NODELIST : public LISTHEADER {
public:
    using COMPARE = int (*)(NODEOBJ* existing, NODEOBJ* item, void* context);
    using CALLBACK = int (*)(NODEOBJ* element, void* argument);
    void AddTail(NODEOBJ* element);
    NODEOBJ* First();
    NODEOBJ* Next();
    // The n-th element (from 0), cursor at its successor; null when the list is shorter.
    NODEOBJ* At(uint32_t n);
    int Remove(NODEOBJ* element);
    void InsertSorted(NODEOBJ* element, COMPARE compare, void* context);
    // Calls callback for every element; it may unlink or delete its element.
    void ForEach(CALLBACK callback, void* argument);
    // A stable bubble sort over the links.
    void Sort(COMPARE compare, void* context);
    // Where the next Next() goes on: a cursor saved from this list before.
    void SetCursor(void* element) { cursor = element; }
};
