// The intrusive lists: iteration with removal, membership, sorted insertion with equals, the
// callback walk that unlinks, and the stable bubble sort.
#include "engine/node_list.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// Checks two intrusive lists: OBJLIST, whose elements are the links themselves, and NODELIST,
// whose elements carry a link member. Both keep a cursor on the element the next step returns, so
// a list has one walk at a time, and removals, lookups and a new First all bear on it. The
// comparators order elements by key alone, while serial tells equal keys apart. Serials reads a
// list's order through the cursor, and ExpectLinked then checks the links beneath it.
class ITEM : public NODEOBJ {
public:
    explicit ITEM(int k) : key(k) {}
    int key;
    int serial = 0;
};

struct KEYNODE : OBJNODE {
    int key = 0;
};

int CompareItems(NODEOBJ* existing, NODEOBJ* item, void*) {
    return static_cast<ITEM*>(existing)->key - static_cast<ITEM*>(item)->key;
}

// The context pointer must point to an int, since it is written without a null check. A negative
// result means the existing element sorts before the new one.
int CompareNodes(NODELINK* existing, NODELINK* item, void* calls) {
    ++*static_cast<int*>(calls);
    return static_cast<KEYNODE*>(existing)->key - static_cast<KEYNODE*>(item)->key;
}

std::vector<int> Serials(NODELIST& list) {
    std::vector<int> out;
    // First restarts the list's own cursor, so calling this ends any walk in progress.
    for (NODEOBJ* e = list.First(); e; e = list.Next())
        out.push_back(static_cast<ITEM*>(e)->serial);
    return out;
}

// Walks the links both ways to check that they agree.
void ExpectLinked(NODELIST& list) {
    uint32_t n = 0;
    void* prev = nullptr;
    // Follows the raw links instead of First and Next, which leaves the cursor alone.
    for (void* e = list.head; e; e = static_cast<NODEOBJ*>(e)->link.next) {
        EXPECT_EQ(static_cast<NODEOBJ*>(e)->link.prev, prev);
        prev = e;
        ++n;
    }
    EXPECT_EQ(n, list.Count());
    // On an empty list prev is still null, so the tail must be null as well.
    EXPECT_EQ(list.tail, prev);
}
} // namespace

TEST(ObjListTest, IterationSurvivesRemovingTheCursor) {
    OBJNODE nodes[4];
    OBJLIST list;
    for (OBJNODE& n : nodes)
        list.Append(&n);
    list.Append(nullptr);
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(list.tail, &nodes[3]);
    std::vector<NODELINK*> seen;
    for (NODELINK* e = list.First(); e; e = list.Next()) {
        seen.push_back(e);
        if (e == &nodes[0]) {
            // First has already moved the cursor to nodes[1]. Remove must push it on to nodes[2],
            // or Next would hand out an unlinked node.
            EXPECT_EQ(list.Remove(&nodes[1]), 1); // the cursor element
        }
    }
    EXPECT_EQ(seen, (std::vector<NODELINK*>{&nodes[0], &nodes[2], &nodes[3]}));
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.Remove(&nodes[1]), 0); // in no list any more
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.GetAt(2), &nodes[3]);
    // GetAt(2) returned the last node, so there is no successor for the cursor to hold.
    EXPECT_EQ(list.cursor, nullptr);
    EXPECT_EQ(list.GetAt(1), &nodes[2]);
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.cursor, &nodes[3]); // unchanged by a walk past the end
}

TEST(ObjListTest, SingleElementsAndEmptyLists) {
    OBJLIST list;
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_EQ(list.First(), nullptr);
    OBJNODE only;
    // A lone node has null links whether or not it is listed, so membership has to be settled by
    // comparing it with the head.
    EXPECT_EQ(list.Remove(&only), 0);
    int calls = 0;
    list.InsertSorted(&only, CompareNodes, &calls);
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.head, &only);
    EXPECT_EQ(list.Remove(&only), 1); // the head has no links but is in the list
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.head, nullptr);
    list.Append(&only);
    list.Init();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.head, nullptr);
}

TEST(ObjListTest, InsertSortedKeepsEqualsInOrderAndRefusesMembers) {
    KEYNODE n[5];
    int keys[5] = {5, 1, 5, 3, 1};
    OBJLIST list;
    int calls = 0;
    for (int i = 0; i < 5; ++i) {
        n[i].key = keys[i];
        list.InsertSorted(&n[i], CompareNodes, &calls);
    }
    list.InsertSorted(&n[2], CompareNodes, &calls); // already in the list
    list.InsertSorted(nullptr, CompareNodes, &calls);
    EXPECT_EQ(list.Count(), 5u);
    std::vector<NODELINK*> order;
    for (NODELINK* e = list.First(); e; e = list.Next())
        order.push_back(e);
    // Keys in this order are 1, 1, 3, 5, 5, with n[1] before n[4] and n[0] before n[2], as they
    // were inserted.
    EXPECT_EQ(order, (std::vector<NODELINK*>{&n[1], &n[4], &n[3], &n[0], &n[2]}));
}

TEST(NodeListTest, ForEachMayUnlinkEveryElement) {
    ITEM a(1), b(2), c(3);
    NODELIST list;
    for (ITEM* i : {&a, &b, &c})
        list.AddTail(i);
    // The successor must be fetched before the callback clears the links, and the walk goes on
    // although Remove returns 1.
    list.ForEach([](NODEOBJ* e, void* l) { return static_cast<NODELIST*>(l)->Remove(e); }, &list);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(a.link.next, nullptr);
    EXPECT_EQ(c.link.prev, nullptr);
}

TEST(NodeListTest, AtFindsTheNthAndTheNextGoesOnAfterIt) {
    ITEM a(1), b(2), c(3);
    NODELIST list;
    for (ITEM* i : {&a, &b, &c})
        list.AddTail(i);
    EXPECT_EQ(list.At(1), &b);
    EXPECT_EQ(list.Next(), &c);
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_EQ(list.At(0), &a);
    EXPECT_EQ(list.At(3), nullptr);
    // At(0) left the cursor on b, and the failed At(3) did not move it.
    EXPECT_EQ(list.Next(), &b) << "a miss leaves the cursor where it was";
}

TEST(NodeListTest, SortIsStable) {
    int keys[] = {4, 2, 4, 1, 3, 2, 0, 4};
    std::vector<ITEM> items;
    for (int i = 0; i < 8; ++i) {
        items.emplace_back(keys[i]);
        items.back().serial = i;
    }
    NODELIST list;
    // Linked only once the vector has stopped growing, because a reallocation would move the items
    // and leave the links dangling.
    for (ITEM& i : items)
        list.AddTail(&i);
    list.Sort(CompareItems, nullptr);
    // Key 0 is serial 6 and key 1 is serial 3; the twos keep 1, 5 and the fours 0, 2, 7.
    EXPECT_EQ(Serials(list), (std::vector<int>{6, 3, 1, 5, 4, 0, 2, 7}));
    ExpectLinked(list);
    ITEM mid(2);
    mid.serial = 99;
    list.InsertSorted(&mid, CompareItems, nullptr); // after its equals
    EXPECT_EQ(Serials(list), (std::vector<int>{6, 3, 1, 5, 99, 4, 0, 2, 7}));
    ExpectLinked(list);
    ITEM copy = mid; // a copy is in no list
    EXPECT_EQ(list.Remove(&copy), 0);
}

TEST(NodeListTest, TheTailIsTheLastElementAfterEveryChange) {
    ITEM a(1), b(2), c(3), d(4);
    NODELIST list;
    list.AddTail(&a);
    list.InsertSorted(&c, CompareItems, nullptr); // after the last
    ExpectLinked(list);
    list.InsertSorted(&b, CompareItems, nullptr); // in the middle
    ExpectLinked(list);
    EXPECT_EQ(list.Remove(&c), 1); // the last
    ExpectLinked(list);
    d.key = 0;
    list.AddTail(&d);
    list.Sort(CompareItems, nullptr); // the last moves to the front
    ExpectLinked(list);
    EXPECT_EQ(list.head, &d);
    // The order is now d, a, b, so each removal takes the current tail, down to the empty list.
    for (ITEM* i : {&b, &a, &d}) {
        EXPECT_EQ(list.Remove(i), 1);
        ExpectLinked(list);
    }
}
