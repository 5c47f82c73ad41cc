// The list layer over object-model elements: removal locks and insertion
// unlocks what only a list keeps alive; the walks hold and re-check B-rep
// children.
#include "vuq_list/ax_ListAccess.h"

#include "vuq_list/KliListTestSupport.h"
#include "vuq_list/KliListWalk.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"

#include <gtest/gtest.h>

namespace {

using mox::KxmObjectHeader;

// A handle is the address of the object's header and counts no reference. The caller must keep a
// smart pointer, or a list that holds the object, for as long as the handle is used.
AX_ELEMENT* HandleOf(const mox::KxmSmartPtr<mox::KxmObject>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// The element of a handle, which must be a T.
template <class T>
mox::KxmSmartPtr<T> ObjectOf(AX_ELEMENT* p)
{
    // The result counts a reference of its own, so the object cannot vanish while a list method
    // works on it.
    mox::KxmSmartPtr<T> pz;
    mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<KxmObjectHeader*>(p)).DynamicCast(pz);
    KXU_ASSERT(!pz.IsNull());
    return pz;
}

// Answers a fixed count for any parent; nothing else is used here.
class CountOnlyList : public vuq::KliListInterfaceImplBase {
public:
    explicit CountOnlyList(int iType) : m_iType(iType) {}
    int GetListType() const override { return m_iType; }
    AX_ELEMENT* GetParentElement(AX_ELEMENT*) const override { return nullptr; }
    AX_ELEMENT* GetNextElement(AX_ELEMENT*) const override { return nullptr; }
    AX_ELEMENT* GetPrevElement(AX_ELEMENT*) const override { return nullptr; }
    AX_ELEMENT* GetFirstElement(AX_ELEMENT*) const override { return nullptr; }
    int GetElementNumber(AX_ELEMENT*) const override { return m_nCount; }
    void PushFront(AX_ELEMENT*, AX_ELEMENT*) override {}
    void PushBack(AX_ELEMENT*, AX_ELEMENT*) override {}
    void InsertBefore(AX_ELEMENT*, AX_ELEMENT*) override {}
    void InsertAfter(AX_ELEMENT*, AX_ELEMENT*) override {}
    void SetFirstElement(AX_ELEMENT*) override {}
    bool RemoveFromList(AX_ELEMENT*) override { return false; }
    void Swap(AX_ELEMENT* a, AX_ELEMENT* b) override { SwapImpl(a, b, LinkIsMoxElementPtr()); }

    // The lock functions decide by this count for the parent kinds, so a test sets it to pose as a
    // parent with one child or with several.
    int m_nCount = 1;

private:
    int m_iType;
};

class ListLockTest : public mox::brep_test::BrepTest {
protected:
    // Made before the test body runs and destroyed after the body's locals, so it outlives the
    // list objects that tests register from their own stack.
    QrvListTableScope m_zTables;
};

// The parent is null in these calls, which shows that these list types look at the element alone.
TEST_F(ListLockTest, ElementKindsLockTheElementAndUnlockIt)
{
    mox::KxmSmartPtr<mox::KxmObject> pzLoop = Make<mox::KxmBrepLoop>();
    AX_ELEMENT* pLoop = HandleOf(pzLoop);
    KxmObjectHeader* pzHeader = pzLoop.GetObjectHeader();
    for (int iType : {3, 4, 6, 7, 29, 30, 36, 41}) {
        SCOPED_TRACE(iType);
        EXPECT_EQ(ax_LockElementForListInterface(pLoop, nullptr, iType), 0);
        EXPECT_TRUE(pzHeader->IsLocked());
        // Two locks need two unlocks: after the first one the element is still locked, after the
        // second it is free.
        EXPECT_EQ(ax_LockElementForListInterface(pLoop, nullptr, iType), 0);  // locks nest
        EXPECT_EQ(ax_UnlockElementForListInterface(pLoop, nullptr, iType), 0);
        EXPECT_TRUE(pzHeader->IsLocked());
        EXPECT_EQ(ax_UnlockElementForListInterface(pLoop, nullptr, iType), 0);
        EXPECT_FALSE(pzHeader->IsLocked());
        // An unlock without a lock before it is no error. Insertion relies on this, since it also
        // unlocks elements that no removal has locked.
        EXPECT_EQ(ax_UnlockElementForListInterface(pLoop, nullptr, iType), 0);
    }
    // The pin keeps the element when the last other reference goes.
    ASSERT_EQ(ax_LockElementForListInterface(pLoop, nullptr, AX_LIST_FACE_LOOP), 0);
    // A bare pointer, kept only for comparison. Once pzLoop is released the lock is what holds the
    // loop, and the header must still lead to the same object.
    const mox::KxmObject* pObject = pzLoop.Get();
    pzLoop.Release();
    EXPECT_EQ(pzHeader->GetObject(), pObject);
    EXPECT_EQ(ax_UnlockElementForListInterface(pLoop, nullptr, AX_LIST_FACE_LOOP), 0);
}

TEST_F(ListLockTest, OtherKindsAndTypesOutOfRangeLockNothing)
{
    mox::KxmSmartPtr<mox::KxmObject> pzLoop = Make<mox::KxmBrepLoop>();
    // -1 and 42 lie just outside the range 0 .. 41. Unlike the list functions, which answer 99 for
    // such a type, locking answers 0 and does nothing.
    for (int iType : {11, 13, 15, 16, 17, 28, 31, 35, 37, 40, -1, 42}) {
        EXPECT_EQ(ax_LockElementForListInterface(HandleOf(pzLoop), nullptr, iType), 0) << iType;
        EXPECT_FALSE(pzLoop.GetObjectHeader()->IsLocked()) << iType;
    }
    // A null element of a locking kind: the lock fails.
    EXPECT_EQ(ax_LockElementForListInterface(nullptr, nullptr, AX_LIST_FACE_LOOP), 99);
}

// The same vertex is tried twice with the same list type; entering the scope of a comp rep is the
// only difference between the two results.
TEST_F(ListLockTest, BodyKindsLockOnlyWhatAScopeHolds)
{
    mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
    AX_ELEMENT* pVertex = HandleOf(pzVertex);
    // 0 does not mean that a lock was taken: an element outside every scope is passed over without
    // an error.
    EXPECT_EQ(ax_LockElementForListInterface(pVertex, nullptr, AX_LIST_BODY_VERTEX), 0);
    EXPECT_FALSE(pzVertex.GetObjectHeader()->IsLocked());

    mox::KxmSmartPtr<mox::KxmCompRep> pzRep = MakeRep();
    pzRep->GetCompRepScope()->AddChildElement(pzVertex);
    EXPECT_EQ(ax_LockElementForListInterface(pVertex, nullptr, AX_LIST_BODY_VERTEX), 0);
    EXPECT_TRUE(pzVertex.GetObjectHeader()->IsLocked());
    EXPECT_EQ(ax_UnlockElementForListInterface(pVertex, nullptr, AX_LIST_BODY_VERTEX), 0);
    EXPECT_FALSE(pzVertex.GetObjectHeader()->IsLocked());
}

TEST_F(ListLockTest, ParentKindsLockTheParentOfTheLastChild)
{
    mox::KxmSmartPtr<mox::KxmObject> pzFace = Make<mox::KxmBrepFace>();
    AX_ELEMENT* pFace = HandleOf(pzFace);
    for (int iType : {0, 1, 2, 5}) {
        SCOPED_TRACE(iType);
        // One list object per type, because GetListType must answer the type under which it is
        // registered.
        CountOnlyList zList(iType);
        ax_SetListInterface(iType, &zList, nullptr);
        zList.m_nCount = 2;
        // The element is null here: for these list types the parent and its count of children
        // decide.
        EXPECT_EQ(ax_LockElementForListInterface(nullptr, pFace, iType), 0);
        EXPECT_FALSE(pzFace.GetObjectHeader()->IsLocked());
        // Lock and unlock both act at a count of 1. Before a removal it means that the last child
        // is leaving, after an insertion that the first one has come back.
        zList.m_nCount = 1;
        EXPECT_EQ(ax_LockElementForListInterface(nullptr, pFace, iType), 0);
        EXPECT_TRUE(pzFace.GetObjectHeader()->IsLocked());
        zList.m_nCount = 2;  // a second child arrived: the parent stays pinned
        EXPECT_EQ(ax_UnlockElementForListInterface(nullptr, pFace, iType), 0);
        EXPECT_TRUE(pzFace.GetObjectHeader()->IsLocked());
        zList.m_nCount = 1;  // its first child again
        EXPECT_EQ(ax_UnlockElementForListInterface(nullptr, pFace, iType), 0);
        EXPECT_FALSE(pzFace.GetObjectHeader()->IsLocked());
        // The table keeps a bare pointer and zList dies at the end of this pass, so the entry is
        // emptied first. This also leaves type 0 without an interface for the check after the
        // loop.
        ax_SetListInterface(iType, nullptr, nullptr);
    }
    // Without the list's interface the count cannot be read.
    EXPECT_EQ(ax_LockElementForListInterface(nullptr, pFace, 0), 99);
}

TEST_F(ListLockTest, SwapHoldsBothElementsMeanwhile)
{
    // Swap through the object-model link form keeps counted references: a
    // list whose removal drops the last reference must not lose them.
    mox::KxmSmartPtr<mox::KxmObject> pzA = Make<mox::KxmBrepLoop>();
    // This list answers null for every parent, which is the case tested here. The same handle
    // stands for both elements.
    CountOnlyList zList(AX_LIST_FACE_LOOP);
    ax_SetListInterface(AX_LIST_FACE_LOOP, &zList, nullptr);
    // Both have no parent: the elements are their own, nothing moves.
    EXPECT_EQ(ax_Swap(HandleOf(pzA), HandleOf(pzA), AX_LIST_FACE_LOOP), 0);
    EXPECT_EQ(pzA.GetObjectHeader()->GetCount(), 2u);
}


// The loops of a face (list 4) over the face's loop ring, enough for the list
// functions and the walks.
class FaceLoopList : public vuq::KliListInterfaceImplBase {
public:
    int GetListType() const override { return AX_LIST_FACE_LOOP; }
    AX_ELEMENT* GetParentElement(AX_ELEMENT* p) const override
    {
        return reinterpret_cast<AX_ELEMENT*>(Loop(p)->GetFace().GetObjectHeader());
    }
    // The ring closes: the last loop is followed by the first, and the first is preceded by the
    // last.
    AX_ELEMENT* GetNextElement(AX_ELEMENT* p) const override { return Step(p, 1); }
    AX_ELEMENT* GetPrevElement(AX_ELEMENT* p) const override { return Step(p, -1); }
    AX_ELEMENT* GetFirstElement(AX_ELEMENT* p) const override
    {
        auto v = Face(p)->GetLoopListRUHForMoxInternalUse().CollectMembers();
        return v.empty() ? nullptr : reinterpret_cast<AX_ELEMENT*>(v.front().GetObjectHeader());
    }
    int GetElementNumber(AX_ELEMENT* p) const override { return static_cast<int>(Face(p)->GetLoopList().GetSize()); }
    void PushFront(AX_ELEMENT* e, AX_ELEMENT* p) override
    {
        // The current first loop becomes the loop to insert before. An empty face has none, and
        // null then appends, as in PushBack.
        auto v = Face(p)->GetLoopListRUHForMoxInternalUse().CollectMembers();
        Face(p)->InsertLoop(v.empty() ? nullptr : v.front(), Loop(e));
    }
    void PushBack(AX_ELEMENT* e, AX_ELEMENT* p) override { Face(p)->InsertLoop(nullptr, Loop(e)); }
    void InsertBefore(AX_ELEMENT* e, AX_ELEMENT* r) override { Loop(r)->GetFace()->InsertLoop(Loop(r), Loop(e)); }
    void InsertAfter(AX_ELEMENT* e, AX_ELEMENT* r) override
    {
        // Inserting after r means inserting before the loop that follows it. When r is the last
        // loop the ring leads back to the first, and null must be passed instead: with loops 1, 2,
        // 3 a loop inserted after 3 gives 1, 2, 3, e, where inserting before loop 1 would put it
        // in front.
        AX_ELEMENT* pNext = Step(r, 1);
        Loop(r)->GetFace()->InsertLoop(pNext == GetFirstElement(GetParentElement(r)) ? nullptr : Loop(pNext), Loop(e));
    }
    void SetFirstElement(AX_ELEMENT* e) override { Loop(e)->GetFace()->SetFirstLoopAsRing(Loop(e)); }
    bool RemoveFromList(AX_ELEMENT* e) override
    {
        // The face is fetched before the removal, because afterwards the loop no longer leads to
        // it and the test for emptiness needs it.
        mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = Loop(e)->GetFace();
        if (pzFace.IsNull())
            return false;
        // Loop(e) holds the loop only during this call. When the face had the last reference, the
        // lock taken by ax_RemoveFromList is what keeps the loop alive.
        pzFace->RemoveLoop(Loop(e));
        return pzFace->GetLoopList().IsEmpty();
    }
    void Swap(AX_ELEMENT* a, AX_ELEMENT* b) override { SwapImpl(a, b, LinkIsMoxElementPtr()); }

private:
    static mox::KxmSmartPtr<mox::KxmBrepLoop> Loop(AX_ELEMENT* p) { return ObjectOf<mox::KxmBrepLoop>(p); }
    static mox::KxmSmartPtr<mox::KxmBrepFace> Face(AX_ELEMENT* p) { return ObjectOf<mox::KxmBrepFace>(p); }
    // Finds the loop's place in a copy of the ring and steps from there. iStep is 1 or -1.
    AX_ELEMENT* Step(AX_ELEMENT* p, int iStep) const
    {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop = Loop(p);
        auto v = pzLoop->GetFace()->GetLoopListRUHForMoxInternalUse().CollectMembers();
        const int n = static_cast<int>(v.size());
        for (int i = 0; i < n; ++i) {
            // Adding n keeps the index from going negative: with three loops, a step of -1 from
            // index 0 gives (0 - 1 + 3) % 3 = 2, the last one. A single loop is its own neighbour.
            if (v[i] == pzLoop)
                return reinterpret_cast<AX_ELEMENT*>(v[(i + iStep + n) % n].GetObjectHeader());
        }
        return nullptr;
    }
};

// Registers a working list 4, so that the list functions and walks run against real faces and
// loops.
class FaceLoopTest : public ListLockTest {
protected:
    void SetUp() override
    {
        ListLockTest::SetUp();
        ax_SetListInterface(AX_LIST_FACE_LOOP, &m_zList, nullptr);
    }
    mox::KxmSmartPtr<mox::KxmBrepLoop> NewLoop(int32_t iId)
    {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz = Make<mox::KxmBrepLoop>();
        pz->SetLoopTypeForVuqInternalUse(1);
        pz->SetElementIdForMoxInternalUse(iId);
        m_vzKeep.push_back(pz);
        return pz;
    }
    // A face of the comp rep with loops of these ids; the face holds the
    // only reference to them.
    mox::KxmSmartPtr<mox::KxmBrepFace> NewFace(std::initializer_list<int32_t> ids)
    {
        // The rep is made on the first call and shared by the later faces of a test, so a loop
        // that changes face stays within one scope.
        if (m_pzRep.IsNull())
            m_pzRep = MakeRep();
        mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
        // The face enters the scope before it gets loops, so each loop enters with AddInnerLoop
        // and its id can be set right after.
        m_pzRep->GetCompRepScope()->AddChildElement(pzFace);
        for (int32_t i : ids) {
            mox::KxmSmartPtr<mox::KxmBrepLoop> pz = Make<mox::KxmBrepLoop>();
            pz->SetLoopTypeForVuqInternalUse(1);
            pzFace->AddInnerLoop(pz);
            // Entering the scope numbers the element: the test's ids go after.
            pz->SetElementIdForMoxInternalUse(i);
        }
        return pzFace;
    }
    // Reads the ids in ring order from the first loop, so a comparison checks both membership and
    // order.
    static std::vector<int32_t> Ids(const mox::KxmSmartPtr<mox::KxmBrepFace>& pzFace)
    {
        std::vector<int32_t> v;
        for (const auto& pz : pzFace->GetLoopListRUHForMoxInternalUse().CollectMembers())
            v.push_back(pz->GetElementId());
        return v;
    }

    FaceLoopList m_zList;
    mox::KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    std::vector<mox::KxmSmartPtr<mox::KxmBrepLoop>> m_vzKeep;
};

TEST_F(FaceLoopTest, TheOnlyLoopSurvivesTheMoveToAnotherFaceUnlocked)
{
    // The face alone holds loop 7, so taking it out would destroy it unless the removal locks it
    // first. The second face starts empty to receive it.
    mox::KxmSmartPtr<mox::KxmBrepFace> pzFace1 = NewFace({7});
    mox::KxmSmartPtr<mox::KxmBrepFace> pzFace2 = NewFace({});
    AX_ELEMENT* pLoop = nullptr;
    ASSERT_EQ(ax_GetFirstElement(HandleOf(pzFace1), AX_LIST_FACE_LOOP, &pLoop), 0);
    // The handle is the header's address, so the lock state can be read without a smart pointer
    // that would itself keep the loop alive.
    KxmObjectHeader* pzHeader = reinterpret_cast<KxmObjectHeader*>(pLoop);
    const mox::KxmObject* pObject = pzHeader->GetObject();

    int iEmpty = 0;
    ASSERT_EQ(ax_RemoveFromList(pLoop, AX_LIST_FACE_LOOP, &iEmpty), 0);
    EXPECT_EQ(iEmpty, 1);
    EXPECT_EQ(pzHeader->GetObject(), pObject);  // alive outside every list
    EXPECT_TRUE(pzHeader->IsLocked());

    // The new face holds the loop from here on, so the insertion can take the lock back and the
    // loop must still be the same object.
    ASSERT_EQ(ax_PushBack(pLoop, HandleOf(pzFace2), AX_LIST_FACE_LOOP), 0);
    EXPECT_FALSE(pzHeader->IsLocked());
    EXPECT_EQ(pzHeader->GetObject(), pObject);
    EXPECT_EQ(Ids(pzFace2), (std::vector<int32_t>{7}));
    EXPECT_TRUE(Ids(pzFace1).empty());
}

// What a walk has seen, and what its visitor is to do on the way. The default iAct matches none of
// the ids in these tests, so an untouched record only collects.
struct LoopVisits {
    std::vector<int32_t> vId;
    // The visitor of loop iAct deletes (or moves to pzOther) the next loop.
    int32_t iAct = -1;
    bool bDelete = true;
    AX_ELEMENT* pOtherFace = nullptr;
};

int VisitLoop(AX_ELEMENT* p, int64_t lData)
{
    // The walk passes a single integer through to the visitor, and here it carries the address of
    // the visits record.
    LoopVisits* pz = reinterpret_cast<LoopVisits*>(lData);
    mox::KxmSmartPtr<mox::KxmElement> pzLoop;
    mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<KxmObjectHeader*>(p)).DynamicCast(pzLoop);
    pz->vId.push_back(pzLoop->GetElementId());
    if (pzLoop->GetElementId() == pz->iAct) {
        // The neighbour is looked up during the visit, so it is one the walk has not reached yet
        // when iAct is the first loop.
        AX_ELEMENT* pNext = nullptr;
        ax_GetNextElement(p, AX_LIST_FACE_LOOP, &pNext);
        int iEmpty = 0;
        if (pz->bDelete) {
            mox::KxmSmartPtr<mox::KxmElement> pzNext;
            mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<KxmObjectHeader*>(pNext)).DynamicCast(pzNext);
            pzNext->DeleteElement();
        } else {
            // The removal locks the loop and the insertion into the other face unlocks it, so
            // pNext stays valid between the two calls although nothing here holds it.
            ax_RemoveFromList(pNext, AX_LIST_FACE_LOOP, &iEmpty);
            ax_PushBack(pNext, pz->pOtherFace, AX_LIST_FACE_LOOP);
        }
    }
    return 0;
}

TEST_F(FaceLoopTest, CheckingWalkSkipsDeletedAndMovedChildren)
{
    mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = NewFace({1, 2, 3, 4});
    mox::KxmSmartPtr<mox::KxmBrepFace> pzOther = NewFace({});
    LoopVisits zVisits;
    // The visit of loop 1 deletes loop 2. The walk remembered 2 from the start, finds it gone when
    // its turn comes and goes on with 3 and 4.
    zVisits.iAct = 1;
    EXPECT_EQ(ax_DoForAllWithDataByTableCheck(HandleOf(pzFace), AX_LIST_FACE_LOOP, VisitLoop, 1,
                                              reinterpret_cast<int64_t>(&zVisits)),
              0);
    EXPECT_EQ(zVisits.vId, (std::vector<int32_t>{1, 3, 4}));  // 2 was deleted
    EXPECT_EQ(Ids(pzFace), (std::vector<int32_t>{1, 3, 4}));

    zVisits = LoopVisits();
    // The face now has 1, 3 and 4, and the visit of loop 1 moves 3 away. Loop 3 still exists with
    // its id, so being alive is not enough: the walk must ask whether it is still in this face.
    zVisits.iAct = 1;
    zVisits.bDelete = false;
    zVisits.pOtherFace = HandleOf(pzOther);
    EXPECT_EQ(ax_DoForAllWithDataByTableCheck(HandleOf(pzFace), AX_LIST_FACE_LOOP, VisitLoop, 1,
                                              reinterpret_cast<int64_t>(&zVisits)),
              0);
    EXPECT_EQ(zVisits.vId, (std::vector<int32_t>{1, 4}));  // 3 left the face
    EXPECT_EQ(Ids(pzOther), (std::vector<int32_t>{3}));

    // The list functions read the same ring.
    zVisits = LoopVisits();
    EXPECT_EQ(ax_DoForAllWithData(HandleOf(pzFace), AX_LIST_FACE_LOOP, VisitLoop, 1,
                                  reinterpret_cast<int64_t>(&zVisits)),
              0);
    EXPECT_EQ(zVisits.vId, (std::vector<int32_t>{1, 4}));
}

TEST_F(FaceLoopTest, SwapOfObjectModelChildren)
{
    mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = NewFace({1, 2, 3});
    AX_ELEMENT* pFirst = nullptr;
    AX_ELEMENT* pLast = nullptr;
    ASSERT_EQ(ax_GetFirstElement(HandleOf(pzFace), AX_LIST_FACE_LOOP, &pFirst), 0);
    // The loop before the first is the last one, so this reaches loop 3 without walking the ring.
    ASSERT_EQ(ax_GetPrevElement(pFirst, AX_LIST_FACE_LOOP, &pLast), 0);
    // With the ring 1, 2, 3 the two are neighbours across its end, and the first loop changes too.
    // The result must start with 3 and leave 2 in the middle.
    EXPECT_EQ(ax_Swap(pLast, pFirst, AX_LIST_FACE_LOOP), 0);
    EXPECT_EQ(Ids(pzFace), (std::vector<int32_t>{3, 2, 1}));
    // Both loops stayed alive while they were out of the face.
    EXPECT_EQ(pzFace->GetLoopList().GetSize(), 3u);
}

// The uses of a vertex (list 0) over the vertex's ring of uses.
class VertexUseList : public vuq::KliListInterfaceImplBase {
public:
    int GetListType() const override { return AX_LIST_VERTEX_VXE; }
    AX_ELEMENT* GetParentElement(AX_ELEMENT* p) const override
    {
        return reinterpret_cast<AX_ELEMENT*>(Use(p)->GetVertex().GetObjectHeader());
    }
    AX_ELEMENT* GetNextElement(AX_ELEMENT* p) const override
    {
        mox::KxmSmartPtr<mox::KxmBrepTVertex> pzUse = Use(p);
        auto v = pzUse->GetVertex()->GetTVertexListRUHForMoxInternalUse().CollectMembers();
        for (size_t i = 0; i < v.size(); ++i) {
            // The modulo leads from the last use back to the first; a single use is followed by
            // itself.
            if (v[i] == pzUse)
                return reinterpret_cast<AX_ELEMENT*>(v[(i + 1) % v.size()].GetObjectHeader());
        }
        return nullptr;
    }
    // This method and the other empty ones are placeholders. A test that needs backward steps or
    // insertion at a given place in list 0 has to fill them in first.
    AX_ELEMENT* GetPrevElement(AX_ELEMENT*) const override { return nullptr; }
    AX_ELEMENT* GetFirstElement(AX_ELEMENT* p) const override
    {
        auto v = Vertex(p)->GetTVertexListRUHForMoxInternalUse().CollectMembers();
        return v.empty() ? nullptr : reinterpret_cast<AX_ELEMENT*>(v.front().GetObjectHeader());
    }
    int GetElementNumber(AX_ELEMENT* p) const override
    {
        return static_cast<int>(Vertex(p)->GetTVertexList().GetSize());
    }
    void PushFront(AX_ELEMENT*, AX_ELEMENT*) override {}
    void PushBack(AX_ELEMENT* e, AX_ELEMENT* p) override { Vertex(p)->AddTVertex(Use(e)); }
    void InsertBefore(AX_ELEMENT*, AX_ELEMENT*) override {}
    void InsertAfter(AX_ELEMENT*, AX_ELEMENT*) override {}
    void SetFirstElement(AX_ELEMENT*) override {}
    bool RemoveFromList(AX_ELEMENT* e) override
    {
        // Fetched first, since the removed use no longer leads to its vertex.
        mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Use(e)->GetVertex();
        pzVertex->RemoveTVertex(Use(e));
        return pzVertex->GetTVertexList().IsEmpty();
    }
    void Swap(AX_ELEMENT* a, AX_ELEMENT* b) override { SwapImpl(a, b, LinkIsMoxElementPtr()); }

private:
    static mox::KxmSmartPtr<mox::KxmBrepTVertex> Use(AX_ELEMENT* p) { return ObjectOf<mox::KxmBrepTVertex>(p); }
    static mox::KxmSmartPtr<mox::KxmBrepVertex> Vertex(AX_ELEMENT* p) { return ObjectOf<mox::KxmBrepVertex>(p); }
};

// Stands in as the check function of list 0. If the walk relied on it, each use would count as
// gone, so a complete walk proves that uses are found another way.
int NeverFound(AX_ELEMENT*, int, AX_ELEMENT** pp)
{
    *pp = nullptr;
    return 1;
}

// Collects handles and not ids, because both uses of a closed edge go by the same edge id.
struct UseVisits {
    std::vector<AX_ELEMENT*> vSeen;
    AX_ELEMENT* pRemoveOnFirst = nullptr;
};

int VisitUse(AX_ELEMENT* p, int64_t lData)
{
    UseVisits* pz = reinterpret_cast<UseVisits*>(lData);
    pz->vSeen.push_back(p);
    // The handle was just added, so a size of 1 means the first visit and the removal happens
    // once.
    if (pz->vSeen.size() == 1 && pz->pRemoveOnFirst != nullptr) {
        int iEmpty = 0;
        EXPECT_EQ(ax_RemoveFromList(pz->pRemoveOnFirst, AX_LIST_VERTEX_VXE, &iEmpty), 0);
    }
    return 0;
}

TEST_F(ListLockTest, VertexUsesAreFoundAgainByEdgeIdAndConnection)
{
    VertexUseList zList;
    ax_SetListInterface(AX_LIST_VERTEX_VXE, &zList, nullptr);
    // The walk asks for the type's check function even though list 0 finds
    // its uses by edge and connection.
    QrvListTableScope::SetCheck(AX_LIST_VERTEX_VXE, NeverFound);
    mox::KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Make<mox::KxmBrepVertex>();
    mox::KxmSmartPtr<mox::KxmBrepEdge> pzClosed = Make<mox::KxmBrepEdge>();
    mox::KxmSmartPtr<mox::KxmBrepEdge> pzOpen = Make<mox::KxmBrepEdge>();
    // The ids must differ between the edges, since a use is looked up by its edge's id and its
    // connection.
    pzClosed->SetElementIdForMoxInternalUse(10);
    pzOpen->SetElementIdForMoxInternalUse(11);
    // Both ends of the closed edge meet at the vertex: one edge id, two
    // connections.
    pzClosed->SetStartVertex(pzVertex);
    pzClosed->SetEndVertex(pzVertex);
    pzOpen->SetStartVertex(pzVertex);
    // In the order in which the calls above attached them: start and end of the closed edge, then
    // start of the open one. The walks below are compared with this order.
    const std::vector<AX_ELEMENT*> vUses = {HandleOf(pzClosed->GetStartTVertex()), HandleOf(pzClosed->GetEndTVertex()),
                                            HandleOf(pzOpen->GetStartTVertex())};

    AX_ELEMENT* pFound = nullptr;
    // Edge id 10 fits two uses, and the connection picks one: 2 the end, 1 the start.
    EXPECT_EQ(vuq::st_CheckVteIdInVtx(HandleOf(pzVertex), 10, 2, &pFound), 0);
    EXPECT_EQ(pFound, vUses[1]);
    EXPECT_EQ(vuq::st_CheckVteIdInVtx(HandleOf(pzVertex), 10, 1, &pFound), 0);
    EXPECT_EQ(pFound, vUses[0]);
    // No edge here has the id 12. The answer is 2, and the output is cleared instead of keeping
    // the use found before.
    EXPECT_EQ(vuq::st_CheckVteIdInVtx(HandleOf(pzVertex), 12, 1, &pFound), 2);
    EXPECT_EQ(pFound, nullptr);
    EXPECT_EQ(vuq::st_CheckVteIdInVtx(HandleOf(pzVertex), 10, 1, nullptr), 1);

    UseVisits zVisits;
    EXPECT_EQ(ax_DoForAllWithDataByTableCheck(HandleOf(pzVertex), AX_LIST_VERTEX_VXE, VisitUse, 1,
                                              reinterpret_cast<int64_t>(&zVisits)),
              0);
    EXPECT_EQ(zVisits.vSeen, vUses);

    // The plain table form re-checks list 0 too: a use that left is skipped.
    zVisits = UseVisits();
    // The first visit takes the open edge's use off the vertex, so the walk sees the two uses of
    // the closed edge and passes over the third.
    zVisits.pRemoveOnFirst = vUses[2];
    EXPECT_EQ(ax_DoForAllWithDataByTable(HandleOf(pzVertex), AX_LIST_VERTEX_VXE, VisitUse, 1,
                                         reinterpret_cast<int64_t>(&zVisits)),
              0);
    EXPECT_EQ(zVisits.vSeen, (std::vector<AX_ELEMENT*>{vUses[0], vUses[1]}));
}

TEST_F(ListLockTest, StoreIdxOfAVertexEdgeUseIsItsEdgesId)
{
    mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = Make<mox::KxmBrepEdge>();
    pzEdge->SetElementIdForMoxInternalUse(17);
    mox::KxmSmartPtr<mox::KxmBrepTVertex> pzUse = pzEdge->PrepareTVertex(2);
    ASSERT_FALSE(pzUse.IsNull());
    // The use gets an id of its own that differs from the edge's 17, so the result shows which of
    // the two was read.
    pzUse->SetElementIdForMoxInternalUse(5);
    int iId = -1;
    EXPECT_EQ(ax_storeidx(HandleOf(pzUse), &iId), 0);
    EXPECT_EQ(iId, 17);
    // Any element other than such a use, here the edge itself, is remembered by its own id.
    EXPECT_EQ(ax_storeidx(HandleOf(pzEdge), &iId), 0);
    EXPECT_EQ(iId, 17);
    int iConnection = 0;
    EXPECT_EQ(vuq::st_GetVxeConnection(HandleOf(pzUse), &iConnection), 0);
    EXPECT_EQ(iConnection, 2);  // the end of the edge
    EXPECT_EQ(vuq::st_GetVxeConnection(nullptr, &iConnection), 1);
    EXPECT_EQ(vuq::st_GetVxeConnection(HandleOf(pzUse), nullptr), 2);

    // A use without an edge is remembered as 0.
    mox::KxmSmartPtr<mox::KxmBrepTVertex> pzLoose = Make<mox::KxmBrepTVertex>();
    // Reset to a value that is not expected, so the 0 below must have been written by the call.
    iId = -1;
    EXPECT_EQ(ax_storeidx(HandleOf(pzLoose), &iId), 0);
    EXPECT_EQ(iId, 0);
}

} // namespace
