/*
 * Tests an intrusive linked list: items derive from the node type, and the ring of nodes closes
 * over a dummy that marks the end. An item has two node bases, so one object can sit in a plain
 * list and in an observed list at once. The observed list's hooks write to a global event vector,
 * which has to be emptied before events are compared. Failures are checked through a helper that
 * runs a callable and turns the thrown error into the text of the failed condition, read from the
 * thread's error stack.
 */
#include "mox_model/scope/KxmLinkedList.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace mox;

namespace {

using LogOn = QrvErrorLogScope;

// The failed condition of the check that threw, or "" when nothing threw.
std::string FailedCheck(const std::function<void()>& fn)
{
    // Declared outside the try block, so the scope is still alive when the handler below reads the
    // error stack.
    LogOn on;
    try {
        fn();
    } catch (const KxuRuntimeError&) {
        const ER_STACK& z = zbGetThreadContext()->zErStack;
        for (int32_t i = 0; i < z.nEntry; ++i) {
            if (std::string(z.aEntry[i].acName) == "KxuRuntimeError") {
                // The comment is cut at the first ",[", so "refused,[" and what follows gives
                // "refused". Without that mark find returns npos and the whole comment comes back.
                std::string str = z.aEntry[i].acComment;
                return str.substr(0, str.find(",["));
            }
        }
        // Something threw but left no entry of that name; "?" keeps this case apart from the "" of
        // a call that did not throw.
        return "?";
    }
    return "";
}

struct Item;

std::vector<std::string> g_vEvents;
bool g_bThrowOnPreInsert = false;

// Each hook records its own name, the item's id and the count at that moment. The count tells on
// which side of the change a hook ran: "pre-insert 1 n=0" is followed by "post-insert 1 n=1".
struct RecordingObserver {
    template <class L, class N>
    static void OnPreInsert(L& list, N* p)
    {
        // Throws ahead of the Log call, so a refused insert leaves no event behind.
        if (g_bThrowOnPreInsert)
            KXU_THROW("refused");
        Log("pre-insert", list, p);
    }
    template <class L, class N>
    static void OnPostInsert(L& list, N* p) { Log("post-insert", list, p); }
    template <class L, class N>
    static void OnPreErase(L& list, N* p) { Log("pre-erase", list, p); }
    template <class L, class N>
    static void OnPostErase(L& list, N* p) { Log("post-erase", list, p); }
    template <class L, class N>
    static void OnPreMove(L& list, N* p) { Log("pre-move", list, p); }
    template <class L, class N>
    static void OnPostMove(L& list, N* p) { Log("post-move", list, p); }
    template <class L, class N>
    static void Log(const char* ac, L& list, N* p)
    {
        g_vEvents.push_back(std::string(ac) + " " + std::to_string(p->iId) + " n=" + std::to_string(list.GetCount()));
    }
};

struct Holder;

// One item is a node of two lists at once (side tags 0 and 1).
struct Item : public KxmLinkedListNode<0>, public KxmLinkedListNode<1> {
    explicit Item(int i) : iId(i) {}
    int iId;
};

// The last argument is the side tag and selects the node base a list links through. The two lists
// use different tags, so an item's membership in one does not block the other.
typedef KxmLinkedList<Holder, Item, KxmDefaultLinkedListObserver, 0> PlainList;
typedef KxmLinkedList<Holder, Item, RecordingObserver, 1> ObservedList;

std::vector<int> Ids(const PlainList& list)
{
    std::vector<int> v;
    for (Item* p : list)
        v.push_back(p->iId);
    return v;
}

} // namespace

TEST(KxmLinkedList, InsertWalkAndRingOrder)
{
    Item a(1), b(2), c(3), d(4);
    PlainList list;
    EXPECT_EQ(nullptr, list.GetHead());
    EXPECT_TRUE(list.begin() == list.end());
    list.AddTail(&b);
    EXPECT_EQ(&b, list.GetHead());
    EXPECT_EQ(&b, list.GetTail());
    EXPECT_EQ(1u, list.GetCount());
    list.AddTail(&d);
    // The position comes first and the new node second: 3 goes in ahead of 4.
    list.InsertBefore(&d, &c);
    list.AddHead(&a);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Ids(list));
    EXPECT_EQ(4u, list.GetCount());
    // Both node bases have GetLinkedList, so the cast is needed to name the side. Only side 0 is
    // linked here; side 1 must still report no list.
    EXPECT_EQ(&list, static_cast<KxmLinkedListNode<0>&>(a).GetLinkedList());
    EXPECT_EQ(nullptr, static_cast<KxmLinkedListNode<1>&>(a).GetLinkedList());
    // Ring order wraps over the dummy node.
    EXPECT_EQ(&a, list.GetNext(&d));
    EXPECT_EQ(&d, list.GetPrev(&a));
    EXPECT_EQ(&c, list.GetNext(&b));

    // Removing the last node answers the dummy, the end of the list.
    KxmLinkedListNodeBase* pNext = list.Remove(&d);
    EXPECT_TRUE(pNext->IsDummyNode());
    EXPECT_EQ(list.GetDummyNode(), pNext);
    // Remove answers the node that followed the removed one, here 3 after 2, so a walk can go on
    // from the result.
    EXPECT_EQ(&c, PlainList::ToElement(list.Remove(&b)));
    EXPECT_EQ((std::vector<int>{1, 3}), Ids(list));
    EXPECT_EQ(nullptr, static_cast<KxmLinkedListNode<0>&>(b).GetLinkedList());
    list.Remove(&a);
    list.Remove(&c);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHead());
    EXPECT_EQ(nullptr, list.GetTail());
}

TEST(KxmLinkedList, MoveKeepsTheCount)
{
    Item a(1), b(2), c(3);
    PlainList list;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    list.Move(&b, &a);  // before its own successor: no change
    EXPECT_EQ((std::vector<int>{1, 2, 3}), Ids(list));
    // A null position stands for the end of the list, so 1, 2, 3 becomes 2, 3, 1.
    list.Move(nullptr, &a);
    EXPECT_EQ((std::vector<int>{2, 3, 1}), Ids(list));
    // The second argument is the node that moves: 3 goes before 2, and 2, 3, 1 becomes 3, 2, 1.
    list.Move(&b, &c);
    EXPECT_EQ((std::vector<int>{3, 2, 1}), Ids(list));
    EXPECT_EQ(3u, list.GetCount());
    list.Clear();
}

TEST(KxmLinkedList, BrokenPreconditionsThrowAndLeaveTheListAlone)
{
    Item a(1), b(2), c(3);
    PlainList list, other;
    list.AddTail(&a);
    other.AddTail(&b);
    struct Case {
        const char* acCheck;
        std::function<void()> fn;
    };
    // The cases rely on this start: a is in list, b is in other and c is in neither. Move(nullptr,
    // nullptr) breaks two conditions, since the target also equals the position; the expected text
    // fixes that the null check comes first.
    const Case aCase[] = {
        {"pInserted != NULL", [&] { list.AddTail(nullptr); }},
        {"pInserted->GetLinkedList() == NULL", [&] { list.AddTail(&a); }},
        {"pInserted->GetLinkedList() == NULL", [&] { list.AddTail(&b); }},
        {"pPos == NULL || pPos->GetLinkedList() == this", [&] { list.InsertBefore(&b, &c); }},
        {"pNode != NULL", [&] { list.Remove(nullptr); }},
        {"pNode->m_pList == this", [&] { list.Remove(&b); }},
        {"pNode->m_pList == this", [&] { list.Remove(&c); }},
        {"pTarget != NULL", [&] { list.Move(nullptr, nullptr); }},
        {"pTarget != pPos", [&] { list.Move(&a, &a); }},
        {"pTarget->GetLinkedList() == this", [&] { list.Move(nullptr, &b); }},
        {"pPos == NULL || pPos->GetLinkedList() == this", [&] { list.Move(&b, &a); }},
        {"m_pList != NULL", [&] { list.GetNext(&c); }},
        {"m_pCurrentNode != NULL", [&] { ++PlainList::Iterator(nullptr); }},
        {"!m_pCurrentNode->IsDummyNode()", [&] { *list.end(); }},
        {"!IsDummyNode()", [&] { ++list.end(); }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acCheck);
        EXPECT_EQ(c.acCheck, FailedCheck(c.fn));
        // The cases share both lists, so each one must leave them as they were or the next would
        // start from a different state.
        EXPECT_EQ((std::vector<int>{1}), Ids(list));
        EXPECT_EQ(1u, other.GetCount());
    }
    list.Clear();
    other.Clear();
}

TEST(KxmLinkedList, ObserverSeesEveryChange)
{
    g_vEvents.clear();
    Item a(1), b(2);
    {
        // The inner block ends the list's life while both items still exist, so their links can be
        // checked afterwards.
        ObservedList list;
        list.AddTail(&a);
        list.AddHead(&b);
        list.Move(nullptr, &b);
        list.Remove(&a);
        EXPECT_EQ((std::vector<std::string>{"pre-insert 1 n=0", "post-insert 1 n=1", "pre-insert 2 n=1",
                                            "post-insert 2 n=2", "pre-move 2 n=2", "post-move 2 n=2",
                                            "pre-erase 1 n=2", "post-erase 1 n=1"}),
                  g_vEvents);
        // A refused insert leaves the node out.
        g_bThrowOnPreInsert = true;
        EXPECT_EQ("refused", FailedCheck([&] { list.AddTail(&a); }));
        g_bThrowOnPreInsert = false;
        EXPECT_EQ(nullptr, static_cast<KxmLinkedListNode<1>&>(a).GetLinkedList());
        EXPECT_EQ(1u, list.GetCount());
        // Drops the earlier events, so that what is compared after the block comes from the list's
        // destruction alone. Item 2 is still linked at this point.
        g_vEvents.clear();
    }
    // Destroying the list cleared it through the erase hooks.
    EXPECT_EQ((std::vector<std::string>{"pre-erase 2 n=1", "post-erase 2 n=0"}), g_vEvents);
    EXPECT_EQ(nullptr, static_cast<KxmLinkedListNode<1>&>(b).GetLinkedList());
}

TEST(KxmLinkedList, DestroyingANodeOrAListUnlinks)
{
    Item a(1), c(3);
    PlainList list;
    ObservedList observed;
    list.AddTail(&a);
    {
        // This item dies at the end of the block while it is linked in both lists, and each list
        // must lose it without a Remove call.
        Item b(2);
        list.AddTail(&b);
        list.AddTail(&c);
        observed.AddTail(&b);
        EXPECT_EQ(3u, list.GetCount());
    }
    EXPECT_EQ((std::vector<int>{1, 3}), Ids(list));
    EXPECT_EQ(0u, observed.GetCount());
    EXPECT_EQ(&a, list.GetNext(&c));
    {
        PlainList temp;
        // A node has to leave its list before another list of the same side takes it, as AddTail
        // refuses a linked node. The second list then dies while holding it, and the node must
        // come out free to be added again.
        list.Remove(&a);
        temp.AddTail(&a);
    }
    EXPECT_EQ(nullptr, static_cast<KxmLinkedListNode<0>&>(a).GetLinkedList());
    list.AddHead(&a);
    EXPECT_EQ((std::vector<int>{1, 3}), Ids(list));
    list.Clear();
}

namespace {
// Reaches the unchecked link step to break a ring on purpose.
struct BreakableList : public PlainList {
    void LinkAgain(Item* p) { Link(nullptr, static_cast<KxmLinkedListNode<0>*>(p)); }
};
} // namespace

TEST(KxmLinkedList, ClearingABrokenRingStopsWithAnError)
{
    Item a(1);
    BreakableList list;
    list.AddTail(&a);
    // The same node is linked twice, so the count says 2 while there is one item. Clear can take
    // it out once; after that it meets a node without a list and the check fails. The item itself
    // must end up unlinked.
    list.LinkAgain(&a);
    EXPECT_EQ(2u, list.GetCount());
    EXPECT_EQ("m_pList != NULL", FailedCheck([&] { list.Clear(); }));
    EXPECT_EQ(nullptr, static_cast<KxmLinkedListNode<0>&>(a).GetLinkedList());
}
