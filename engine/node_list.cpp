// The list operations, written once over the link position: at the start of an OBJLIST
// element, after the virtual-table pointer of a NODELIST element.
#include "engine/node_list.h"

namespace {
// The link is the element itself, so null passes through as null. The OBJLIST wrappers rely on
// this when they convert an empty result.
NODELINK* ObjLink(void* e) {
    return static_cast<NODELINK*>(e);
}

// Needs a real element, since it takes the address of a member.
NODELINK* NodeLink(void* e) {
    return &static_cast<NODEOBJ*>(e)->link;
}

using LINKOF = NODELINK* (*)(void*);

// The element must not be linked already: its next pointer is overwritten without a check for
// duplicates. The end is found by walking from the head, so the cost grows with the list.
void Append(LISTHEADER* list, void* element, LINKOF linkOf) {
    if (!element) return;
    NODELINK* link = linkOf(element);
    link->next = nullptr;
    if (!list->head) {
        list->head = list->tail = element;
        link->prev = nullptr;
    } else {
        void* last = list->head;
        while (linkOf(last)->next)
            last = linkOf(last)->next;
        linkOf(last)->next = element;
        link->prev = last;
        list->tail = element;
    }
    ++list->count;
}

// The cursor holds the element that Next will return, not the one just handed out, so the caller
// may remove the current element during a walk. An empty list leaves the cursor as it was.
void* First(LISTHEADER* list, LINKOF linkOf) {
    if (list->head) list->cursor = linkOf(list->head)->next;
    return list->head;
}

void* Next(LISTHEADER* list, LINKOF linkOf) {
    void* e = list->cursor;
    if (e) list->cursor = linkOf(e)->next;
    return e;
}

int Remove(LISTHEADER* list, void* element, LINKOF linkOf) {
    if (!element) return 0;
    NODELINK* link = linkOf(element);
    // An element without neighbours belongs to the list only if it is the head. Membership of one
    // that has neighbours is not checked, so it must come from this list.
    if (!link->next && !link->prev && list->head != element) return 0;
    // Keeps a running walk valid: in A B C, after First returns A, removing B moves the cursor to
    // C.
    if (list->cursor == element) list->cursor = link->next;
    if (link->prev)
        linkOf(link->prev)->next = link->next;
    else
        list->head = link->next;
    if (link->next)
        linkOf(link->next)->prev = link->prev;
    else
        list->tail = link->prev;
    // Cleared links let the test above refuse a second removal.
    link->next = link->prev = nullptr;
    --list->count;
    return 1;
}

// The n-th element from the head, the cursor at its successor; null (cursor unchanged) when the
// list is shorter.
void* At(LISTHEADER* list, uint32_t n, LINKOF linkOf) {
    void* e = list->head;
    // Stops at null when n reaches the length: in a list of three, 2 gives the last element and 3
    // gives null.
    for (uint32_t i = 0; e && i < n; ++i)
        e = linkOf(e)->next;
    if (e) list->cursor = linkOf(e)->next;
    return e;
}

bool Contains(LISTHEADER* list, void* element, LINKOF linkOf) {
    for (void* e = list->head; e; e = linkOf(e)->next)
        if (e == element) return true;
    return false;
}

// Links `element` in front of `before`, which is in the list.
void LinkBefore(LISTHEADER* list, void* before, void* element, LINKOF linkOf) {
    NODELINK* link = linkOf(element);
    // Read before it is overwritten below. The count is left to the caller.
    void* prev = linkOf(before)->prev;
    link->prev = prev;
    link->next = before;
    linkOf(before)->prev = element;
    if (prev)
        linkOf(prev)->next = element;
    else
        list->head = element;
}

// Places the element before the first one that compares greater, so equal elements keep their
// order of insertion: a new 3 put into 1 3 5 lands after the old 3. An element already in the list
// is ignored. The list must already be sorted by the same comparison.
template <typename T>
void InsertSorted(LISTHEADER* list, void* element, int (*compare)(T*, T*, void*), void* context,
                  LINKOF linkOf) {
    if (!element || Contains(list, element, linkOf)) return;
    NODELINK* link = linkOf(element);
    if (!list->head) {
        list->head = list->tail = element;
        link->next = link->prev = nullptr;
        ++list->count;
        return;
    }
    void* last = nullptr;
    for (void* e = list->head; e; e = linkOf(e)->next) {
        if (compare(static_cast<T*>(e), static_cast<T*>(element), context) > 0) {
            LinkBefore(list, e, element, linkOf);
            ++list->count;
            return;
        }
        last = e;
    }
    linkOf(last)->next = element;
    link->prev = last;
    link->next = nullptr;
    list->tail = element;
    ++list->count;
}

// Swaps a and its successor b in place.
void SwapWithNext(LISTHEADER* list, void* a, void* b) {
    NODELINK* la = NodeLink(a);
    NODELINK* lb = NodeLink(b);
    // Both outer neighbours are saved first, because the links that lead to them are overwritten:
    // P a b Q becomes P b a Q.
    void* prev = la->prev;
    void* after = lb->next;
    if (prev)
        NodeLink(prev)->next = b;
    else
        list->head = b;
    lb->prev = prev;
    lb->next = a;
    la->prev = b;
    la->next = after;
    if (after)
        NodeLink(after)->prev = a;
    else
        list->tail = a;
}
} // namespace

void OBJLIST::Append(NODELINK* element) {
    ::Append(this, element, ObjLink);
}

NODELINK* OBJLIST::First() {
    return ObjLink(::First(this, ObjLink));
}

NODELINK* OBJLIST::Next() {
    return ObjLink(::Next(this, ObjLink));
}

NODELINK* OBJLIST::GetAt(uint32_t n) {
    return ObjLink(At(this, n, ObjLink));
}

int OBJLIST::Remove(NODELINK* element) {
    return ::Remove(this, element, ObjLink);
}

void OBJLIST::InsertSorted(NODELINK* element, COMPARE compare, void* context) {
    ::InsertSorted(this, element, compare, context, ObjLink);
}

void NODELIST::AddTail(NODEOBJ* element) {
    ::Append(this, element, NodeLink);
}

NODEOBJ* NODELIST::First() {
    return static_cast<NODEOBJ*>(::First(this, NodeLink));
}

NODEOBJ* NODELIST::At(uint32_t n) {
    return static_cast<NODEOBJ*>(::At(this, n, NodeLink));
}

NODEOBJ* NODELIST::Next() {
    return static_cast<NODEOBJ*>(::Next(this, NodeLink));
}

int NODELIST::Remove(NODEOBJ* element) {
    return ::Remove(this, element, NodeLink);
}

void NODELIST::InsertSorted(NODEOBJ* element, COMPARE compare, void* context) {
    ::InsertSorted(this, element, compare, context, NodeLink);
}

void NODELIST::ForEach(CALLBACK callback, void* argument) {
    for (void* e = head; e;) {
        // Fetched before the call, so the callback may unlink or free its own element, but not the
        // one after it.
        void* next = NodeLink(e)->next;
        callback(static_cast<NODEOBJ*>(e), argument);
        e = next;
    }
}

// A bubble sort that relinks elements rather than moving their contents, so pointers to them stay
// valid. It ends after a pass without swaps: 3 1 2 becomes 1 3 2, then 1 2 3, and a second pass
// confirms it. Only a result above 0 swaps, so equal elements keep their order.
void NODELIST::Sort(COMPARE compare, void* context) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        void* a = head;
        while (a && NodeLink(a)->next) {
            void* b = NodeLink(a)->next;
            if (compare(static_cast<NODEOBJ*>(a), static_cast<NODEOBJ*>(b), context) > 0) {
                SwapWithNext(this, a, b);
                swapped = true;
            }
            // After a swap the walk goes on with the pair (b, a), comparing the two again;
            // intended, and harmless for any consistent comparison.
            a = b;
        }
    }
}
