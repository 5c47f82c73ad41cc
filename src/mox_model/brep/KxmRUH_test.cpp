#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/brep/KxmRUHNTo1.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"

#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/object/KxmTestErrorStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace mox;

namespace {

std::vector<std::string> g_vLog;
int g_nDestroyed = 0;

struct Thing : public KxmObject {
    explicit Thing(const char* ac) : strName(ac) {}
    ~Thing() override { ++g_nDestroyed; }
    std::string strName;
};

// Records what the hooks tell their observer.
struct LogObserver {
    static void OnPreChange(Thing* p) { g_vLog.push_back("pre " + p->strName); }
    static void OnPostAttach(Thing* a, Thing* b) { g_vLog.push_back("attach " + a->strName + " " + b->strName); }
    static void OnPreDetach(Thing* p) { g_vLog.push_back("predetach " + p->strName); }
    static void OnPostDetach(Thing* p) { g_vLog.push_back("detach " + p->strName); }
};

struct Member;

struct Head : public Thing {
    explicit Head(const char* ac) : Thing(ac) {}
    KxmRUH1ToN<Head, Member, LogObserver, KXM_RUH_OWNING> m_zOwned{this};
    KxmRUH1ToN<Head, Member, LogObserver, KXM_RUH_USING> m_zUsers{this};
    KxmRUH1ToN<Head, Member, KxmDefaultRUHObserver, KXM_RUH_NO_REFERENCE> m_zPlain{this};
};

struct Member : public Thing {
    explicit Member(const char* ac) : Thing(ac) {}
    // The element deletion that DeleteAllMembers calls.
    void DeleteElement() { DeleteThis(); }
    KxmRUHNTo1<Member, Head, LogObserver, KXM_RUH_OWNING> m_zOwner{this};
    KxmRUHNTo1<Member, Head, LogObserver, KXM_RUH_USING> m_zUsed{this};
    KxmRUHNTo1<Member, Head, KxmDefaultRUHObserver, KXM_RUH_NO_REFERENCE> m_zPlain{this};
};

struct Held;

struct Holder : public Thing {
    explicit Holder(const char* ac) : Thing(ac) {}
    KxmRUH1To1<Holder, Held, LogObserver, KXM_RUH_HOLDING> m_zLink{this};
};

struct Held : public Thing {
    explicit Held(const char* ac) : Thing(ac) {}
    KxmRUH1To1<Held, Holder, LogObserver, KXM_RUH_HELD> m_zLink{this};
};

uint32_t Count(KxmObject* p)
{
    return p->GetObjectHeader() != nullptr ? p->GetObjectHeader()->GetCount() : 0;
}

template <class R>
std::vector<std::string> Names(const R& ring)
{
    std::vector<std::string> v;
    for (auto it = ring.Begin(); it != ring.End(); ++it)
        v.push_back((*it)->strName);
    return v;
}

typedef std::vector<std::string> Strings;

} // namespace

TEST(KxmRUH1ToN, OwningRingHoldsItsMembers)
{
    g_nDestroyed = 0;
    KxmSmartPtr<Head> pzHead(new Head("H"));
    KxmSmartPtr<Head> pzOther(new Head("O"));
    Member* pA = new Member("a");
    Member* pB = new Member("b");
    Member* pC = new Member("c");
    auto& ring = pzHead->m_zOwned;
    EXPECT_TRUE(ring.Begin() == ring.End());

    g_vLog.clear();
    ring.Insert(nullptr, &pA->m_zOwner);
    EXPECT_EQ((Strings{"pre H", "pre a", "attach H a"}), g_vLog);
    ring.Insert(nullptr, &pC->m_zOwner);
    auto it = ring.Insert(&pC->m_zOwner, &pB->m_zOwner);
    EXPECT_EQ("b", (*it)->strName);
    EXPECT_EQ((Strings{"a", "b", "c"}), Names(ring));
    EXPECT_EQ(3u, ring.GetSize());
    EXPECT_EQ(2u, Count(pA));
    EXPECT_EQ(pzHead, pB->m_zOwner.GetPair());

    // Inserting a member again changes nothing and tells nobody.
    g_vLog.clear();
    ring.Insert(nullptr, &pA->m_zOwner);
    EXPECT_TRUE(g_vLog.empty());
    EXPECT_EQ((Strings{"a", "b", "c"}), Names(ring));

    // Moving to another owning ring keeps the one reference.
    pzOther->m_zOwned.Insert(nullptr, &pB->m_zOwner);
    EXPECT_EQ((Strings{"pre O", "pre b", "pre H", "detach H", "attach O b"}), g_vLog);
    EXPECT_EQ(2u, ring.GetSize());
    EXPECT_EQ(1u, pzOther->m_zOwned.GetSize());
    EXPECT_EQ(2u, Count(pB));

    // A member-side detach releases the ring's reference: nothing else
    // holds c, so it goes.
    g_vLog.clear();
    pC->m_zOwner.Detach(true);
    EXPECT_EQ((Strings{"pre c", "pre H", "predetach c", "detach H", "detach c"}), g_vLog);
    EXPECT_EQ(1, g_nDestroyed);
    EXPECT_EQ((Strings{"a"}), Names(ring));

    // Remove all releases every reference of the relation.
    KxmSmartPtr<Member> pzKeepA(pA);
    ring.RemoveAll(false);
    EXPECT_EQ(0u, ring.GetSize());
    EXPECT_EQ(2u, Count(pA));
    EXPECT_FALSE(pA->m_zOwner.IsAttached());
    ring.RemoveAll(true);
    pzKeepA = nullptr;
    EXPECT_EQ(2, g_nDestroyed);

    // The last reference on the other head deletes it and its member.
    pzOther = nullptr;
    EXPECT_EQ(4, g_nDestroyed);
}

TEST(KxmRUH1ToN, UsingRingMembersHoldTheOwner)
{
    g_nDestroyed = 0;
    Head* pH = new Head("H");
    Head* pO = new Head("O");
    KxmSmartPtr<Member> pzA(new Member("a"));
    KxmSmartPtr<Member> pzB(new Member("b"));
    KxmSmartPtr<Head> pzKeepO(pO);
    pH->m_zUsers.Insert(nullptr, &pzA->m_zUsed);
    pH->m_zUsers.Insert(nullptr, &pzB->m_zUsed);
    EXPECT_EQ(4u, Count(pH));
    EXPECT_EQ(2u, Count(pzA.Get()));

    // Moving to another using ring moves the reference to the new owner.
    g_vLog.clear();
    pO->m_zUsers.Insert(nullptr, &pzA->m_zUsed);
    EXPECT_EQ(2u, Count(pH));
    EXPECT_EQ(4u, Count(pO));
    EXPECT_EQ((Strings{"pre O", "pre a", "pre H", "detach H", "attach O a"}), g_vLog);

    // Member-side detach of a using ring: the member's observer steps, then
    // the ring-side detach releases the owner, which nobody else holds.
    g_vLog.clear();
    pzB->m_zUsed.Detach(true);
    EXPECT_EQ((Strings{"pre b", "predetach b", "pre H", "detach H", "detach b"}), g_vLog);
    EXPECT_EQ(1, g_nDestroyed);

    pO->m_zUsers.DetachMember(&pzA->m_zUsed, true, false);
    EXPECT_EQ(2u, Count(pO));
    EXPECT_TRUE(pO->m_zUsers.IsEmpty());
    EXPECT_EQ(1, g_nDestroyed);
}

TEST(KxmRUH1ToN, RingWithoutReferencesAndRotation)
{
    KxmSmartPtr<Head> pzHead(new Head("H"));
    KxmSmartPtr<Member> apz[4] = {new Member("a"), new Member("b"), new Member("c"), new Member("d")};
    auto& ring = pzHead->m_zPlain;
    for (auto& pz : apz)
        ring.Insert(nullptr, &pz->m_zPlain);
    EXPECT_EQ(2u, Count(pzHead.Get()));
    EXPECT_EQ(2u, Count(apz[0].Get()));

    ring.SetFirstAsRing(&apz[0]->m_zPlain);
    EXPECT_EQ((Strings{"a", "b", "c", "d"}), Names(ring));
    ring.SetFirstAsRing(&apz[3]->m_zPlain);
    EXPECT_EQ((Strings{"d", "a", "b", "c"}), Names(ring));
    ring.SetFirstAsRing(&apz[1]->m_zPlain);
    EXPECT_EQ((Strings{"b", "c", "d", "a"}), Names(ring));
    EXPECT_EQ(4u, ring.GetSize());
    EXPECT_EQ(&apz[1]->m_zPlain, ring.GetFirstRUH());
    EXPECT_EQ(&apz[0]->m_zPlain, ring.GetLastRUH());

    KxmReadableRUH1ToN<std::decay_t<decltype(ring)>> zView(ring);
    EXPECT_EQ(4u, zView.GetSize());
    EXPECT_EQ((Strings{"b", "c", "d", "a"}), Names(zView));

    std::vector<KxmSmartPtr<Member>> v = ring.CollectMembers();
    ASSERT_EQ(4u, v.size());
    EXPECT_EQ(apz[1], v[0]);

    // A member destroyed while in the ring leaves it.
    apz[2]->m_zPlain.Detach(false);
    EXPECT_EQ((Strings{"b", "d", "a"}), Names(ring));
    {
        KxmSmartPtr<Member> pzE(new Member("e"));
        ring.Insert(&apz[3]->m_zPlain, &pzE->m_zPlain);
        EXPECT_EQ((Strings{"b", "e", "d", "a"}), Names(ring));
    }
    EXPECT_EQ((Strings{"b", "d", "a"}), Names(ring));
    EXPECT_EQ(3u, ring.GetSize());
}

TEST(KxmRUH1ToN, BrokenPreconditions)
{
    KxmSmartPtr<Head> pzHead(new Head("H"));
    KxmSmartPtr<Head> pzOther(new Head("O"));
    KxmSmartPtr<Member> pzA(new Member("a"));
    KxmSmartPtr<Member> pzB(new Member("b"));
    pzOther->m_zPlain.Insert(nullptr, &pzA->m_zPlain);
    struct Case {
        const char* acCheck;
        std::function<void()> fn;
    };
    const Case aCase[] = {
        {"pzPairRUH != NULL", [&] { pzHead->m_zPlain.Insert(nullptr, nullptr); }},
        {"pzPos == NULL || pzPos->m_pzPairRUH == this",
         [&] { pzHead->m_zPlain.Insert(&pzA->m_zPlain, &pzB->m_zPlain); }},
        {"pzPairRUH != NULL", [&] { pzHead->m_zPlain.SetFirstAsRing(nullptr); }},
        {"pzPairRUH->m_pzPairRUH == this", [&] { pzHead->m_zPlain.SetFirstAsRing(&pzA->m_zPlain); }},
        {"m_pCurrentRUH != NULL", [&] { *decltype(pzHead->m_zPlain)::Iterator(); }},
        {"m_pCurrentRUH != NULL", [&] { ++decltype(pzHead->m_zPlain)::Iterator(); }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acCheck);
        KxmTestErrorStack zStack;
        EXPECT_THROW(c.fn(), KxuRuntimeError);
        EXPECT_TRUE(zStack.Has("KxuRuntimeError", c.acCheck));
    }
    EXPECT_EQ(0u, pzHead->m_zPlain.GetSize());
    EXPECT_FALSE(pzB->m_zPlain.IsAttached());
    EXPECT_EQ(1u, pzOther->m_zPlain.GetSize());
    // The end node stands for no member.
    EXPECT_TRUE((*pzOther->m_zPlain.End()).IsNull());
}

TEST(KxmRUH1ToN, DeleteAllMembersDeletesInRingOrder)
{
    g_nDestroyed = 0;
    KxmSmartPtr<Head> pzHead(new Head("H"));
    for (const char* ac : {"a", "b", "c"})
        pzHead->m_zOwned.Insert(nullptr, &(new Member(ac))->m_zOwner);
    pzHead->m_zOwned.DeleteAllMembers();
    EXPECT_EQ(3, g_nDestroyed);
    EXPECT_EQ(0u, pzHead->m_zOwned.GetSize());
    pzHead->m_zOwned.DeleteAllMembers();
}

TEST(KxmRUH1To1, LinksKeepOneReferenceOnTheHeldSide)
{
    g_nDestroyed = 0;
    KxmSmartPtr<Holder> pzE(new Holder("E"));
    KxmSmartPtr<Holder> pzF(new Holder("F"));
    Held* pC = new Held("c");
    Held* pD = new Held("d");

    g_vLog.clear();
    pzE->m_zLink.Set(&pC->m_zLink);
    EXPECT_EQ((Strings{"pre E", "pre c", "attach E c"}), g_vLog);
    EXPECT_EQ(2u, Count(pC));
    EXPECT_EQ(&pzE->m_zLink, pC->m_zLink.GetPairRUH());
    EXPECT_EQ(pzE, pC->m_zLink.GetPair());

    // The same partner again: nothing.
    g_vLog.clear();
    pzE->m_zLink.Set(&pC->m_zLink);
    EXPECT_TRUE(g_vLog.empty());

    // Taking the partner of another link: E loses it, c keeps one reference.
    pzF->m_zLink.Set(&pC->m_zLink);
    EXPECT_EQ((Strings{"pre F", "pre c", "pre E", "detach E", "attach F c"}), g_vLog);
    EXPECT_FALSE(pzE->m_zLink.IsPaired());
    EXPECT_EQ(&pzF->m_zLink, pC->m_zLink.GetPairRUH());
    EXPECT_EQ(2u, Count(pC));

    // Replacing the partner releases the old one, which nobody else holds.
    pzF->m_zLink.Set(&pD->m_zLink);
    EXPECT_EQ(1, g_nDestroyed);
    EXPECT_EQ(2u, Count(pD));

    // Set from the held side: the reference on d moves to the new link.
    pD->m_zLink.Set(&pzE->m_zLink);
    EXPECT_FALSE(pzF->m_zLink.IsPaired());
    EXPECT_EQ(&pD->m_zLink, pzE->m_zLink.GetPairRUH());
    EXPECT_EQ(2u, Count(pD));

    g_vLog.clear();
    pzE->m_zLink.Unlink(true);
    EXPECT_EQ((Strings{"pre E", "pre d", "detach d", "detach E"}), g_vLog);
    EXPECT_EQ(2, g_nDestroyed);

    // Destroying the holder releases the held side.
    Held* pG = new Held("g");
    pzF->m_zLink.Set(&pG->m_zLink);
    pzF = nullptr;
    EXPECT_EQ(4, g_nDestroyed);
    pzE->m_zLink.Set(nullptr);
}

TEST(KxmRUH1ToN, WalksOfABrokenRingStop)
{
    // Objects in static storage that are never destroyed: the broken ring
    // cannot be taken apart safely, and it holds no references.
    alignas(Head) static unsigned char s_acHead[sizeof(Head)];
    alignas(Member) static unsigned char s_acA[sizeof(Member)];
    alignas(Member) static unsigned char s_acB[sizeof(Member)];
    Head* pH = new (s_acHead) Head("H");
    Member* pA = new (s_acA) Member("a");
    Member* pB = new (s_acB) Member("b");
    // A reference that is never released, so that no smart pointer made
    // by the walks deletes them.
    KxmRUHBase::AddReference(pA);
    KxmRUHBase::AddReference(pB);
    auto& ring = pH->m_zPlain;
    ring.Insert(nullptr, &pA->m_zPlain);
    // Attach links without counting: a and b now point at each other only,
    // and no walk from the sentinel comes back to it.
    pB->m_zPlain.Attach(&ring, &pA->m_zPlain, &pA->m_zPlain, false, false);
    KxmTestErrorStack zStack;
    EXPECT_THROW(
        {
            for (auto it = ring.Begin(); it != ring.End(); ++it) {
            }
        },
        KxuRuntimeError);
    EXPECT_TRUE(zStack.Has("KxuRuntimeError", "ring walk longer than the ring's count"));
    EXPECT_THROW(ring.CollectMembers(), KxuRuntimeError);
    EXPECT_THROW(ring.DeleteAllMembers(), KxuRuntimeError);
}
