/*
 * Runs the list interface over the records' own link fields for four list types, mostly through
 * the ax_ list functions and now and then on the list objects directly. The fixture enters one
 * list object per type and hands out the records; the tests push, insert, swap and remove them,
 * then compare the raw link and list fields or the ids in ring order. Ring is the shared check,
 * walking a list against its stored count. The later tests turn to refused calls, the codes of the
 * link and list look-ups and the small accessors of a single record, with the error log telling
 * which check spoke.
 */
#include "vuq_list/KliVuqListOldImpl.h"

#include "vuq_list/KliListTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListLink.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// A model with body, assembly, primitive and history records; the four old
// list interfaces registered.
class OldListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each object is entered under the type it was constructed with, so the type numbers stand
        // only in the member initialisers below.
        for (vuq::KliVuqListOldImpl* p : {&m_zPrimitives, &m_zHistories, &m_zBodies, &m_zAssemblies})
            ax_SetListInterface(p->GetListType(), p, nullptr);
        m_pzModel.reset(new _AX_MODEL());
        // The type code has to be set by hand: the look-ups refuse a parent of another kind, so
        // without it pushes into this model would fail.
        m_pzModel->m_eTypeSelf = AX_TYPE_MODEL;
    }

    // Appending to a deque leaves the addresses of its earlier elements valid. The records point
    // at one another by address, so a vector, which moves its elements when it grows, would break
    // the rings.
    template <class R>
    R* Make(std::deque<R>& dz, uint8_t ucType, int32_t iId)
    {
        dz.emplace_back();
        R* p = &dz.back();
        p->m_eTypeSelf = ucType;
        p->iId = iId;
        return p;
    }
    _AX_BODY* Body(int32_t iId) { return Make(m_dzBody, AX_TYPE_BODY, iId); }
    _AX_ASSEMBLY* Assembly(int32_t iId) { return Make(m_dzAssembly, AX_TYPE_ASSEMBLY, iId); }
    _AX_PRIMITIVE* Primitive(int32_t iId) { return Make(m_dzPrimitive, AX_TYPE_PRIMITIVE, iId); }
    _AX_HISTORY* History(int32_t iId) { return Make(m_dzHistory, AX_TYPE_HISTORY, iId); }

    // Ids in ring order through the list functions, checking the ring both
    // ways against the count.
    Ids Ring(AX_ELEMENT* pParent, int iType)
    {
        Ids v;
        AX_ELEMENT* pFirst = nullptr;
        EXPECT_EQ(ax_GetFirstElement(pParent, iType, &pFirst), 0);
        int n = 0;
        // A null array pointer asks for the count alone, so there is nothing to free here.
        EXPECT_EQ(ax_GetAllElement(pParent, iType, &n, nullptr), 0);
        AX_ELEMENT* p = pFirst;
        // The walk is bounded by the count and not by meeting the first element again, so a broken
        // ring gives a failed expectation instead of an endless loop. An empty list takes no step
        // and yields an empty vector.
        for (int i = 0; i < n; ++i) {
            v.push_back(static_cast<AX_RECORD_HEAD*>(p)->iId);
            AX_ELEMENT* pParentOf = nullptr;
            EXPECT_EQ(ax_GetParentElement(p, iType, &pParentOf), 0);
            EXPECT_EQ(pParentOf, pParent);
            AX_ELEMENT* pNext = nullptr;
            AX_ELEMENT* pBack = nullptr;
            EXPECT_EQ(ax_GetNextElement(p, iType, &pNext), 0);
            // Going one step on and one back must return to p. For the last element this also
            // tests the closing link, since its next is the first.
            EXPECT_EQ(ax_GetPrevElement(pNext, iType, &pBack), 0);
            EXPECT_EQ(pBack, p);
            p = pNext;
        }
        EXPECT_EQ(p, pFirst);  // back at the first after n steps
        return v;
    }
    AX_ELEMENT* Model() { return m_pzModel.get(); }

    QrvErrorLogScope m_zLog;
    // Constructed before the list objects and before SetUp enters them, and destroyed after them,
    // as members go in reverse order.
    QrvListTableScope m_zTables;
    vuq::KliVuqListOldImpl m_zPrimitives{AX_LIST_BODY_PRIMITIVE};
    vuq::KliVuqListOldImpl m_zHistories{AX_LIST_BODY_HISTORY};
    vuq::KliVuqListOldImpl m_zBodies{AX_LIST_MODEL_BODY};
    vuq::KliVuqListOldImpl m_zAssemblies{AX_LIST_MODEL_ASSEMBLY};
    std::unique_ptr<_AX_MODEL> m_pzModel;
    std::deque<_AX_BODY> m_dzBody;
    std::deque<_AX_ASSEMBLY> m_dzAssembly;
    std::deque<_AX_PRIMITIVE> m_dzPrimitive;
    std::deque<_AX_HISTORY> m_dzHistory;
};

TEST_F(OldListTest, PushIntoEmptyMakesARingOfOne)
{
    _AX_BODY* pA = Body(1);
    EXPECT_EQ(m_pzModel->zBodyList.pzFirst, nullptr);
    ASSERT_EQ(ax_PushBack(pA, Model(), AX_LIST_MODEL_BODY), 0);
    EXPECT_EQ(m_pzModel->zBodyList.pzFirst, pA);
    EXPECT_EQ(m_pzModel->zBodyList.nElement, 1);
    EXPECT_EQ(pA->zModelLink.pzParent, Model());
    // An element alone is its own neighbour on both sides; null neighbours mean that it is in no
    // list.
    EXPECT_EQ(pA->zModelLink.pzPrev, pA);
    EXPECT_EQ(pA->zModelLink.pzNext, pA);
}

TEST_F(OldListTest, InsertionsKeepTheRingAndTheFirst)
{
    struct Case {
        const char* acName;
        int iOp;  // 0 PushFront, 1 PushBack, 2 InsertBefore A, 3 InsertAfter A, 4 InsertBefore B
        Ids after;
    };
    // Each case starts from the ring 1, 2 with 1 as first and adds 9. Only PushFront changes the
    // first element. Inserting before 1 leaves 1 first, so 9 comes between 2 and 1 and is read at
    // the end, which is the same ring as after PushBack.
    const Case aCase[] = {
        {"PushFront", 0, {9, 1, 2}},
        {"PushBack", 1, {1, 2, 9}},
        {"InsertBefore first", 2, {1, 2, 9}},  // the new element becomes the last
        {"InsertAfter first", 3, {1, 9, 2}},
        {"InsertBefore second", 4, {1, 9, 2}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The bodies of the former case still name the old model as their parent. Each case
        // therefore makes new records; the old ones would be refused as still being in a list.
        m_pzModel.reset(new _AX_MODEL());
        m_pzModel->m_eTypeSelf = AX_TYPE_MODEL;
        _AX_BODY* pA = Body(1);
        _AX_BODY* pB = Body(2);
        _AX_BODY* pX = Body(9);
        ASSERT_EQ(ax_PushBack(pA, Model(), AX_LIST_MODEL_BODY), 0);
        ASSERT_EQ(ax_PushBack(pB, Model(), AX_LIST_MODEL_BODY), 0);
        // Starts as a failure, so an iOp without a branch below does not pass unnoticed.
        int iCode = -1;
        switch (c.iOp) {
        case 0: iCode = ax_PushFront(pX, Model(), AX_LIST_MODEL_BODY); break;
        case 1: iCode = ax_PushBack(pX, Model(), AX_LIST_MODEL_BODY); break;
        case 2: iCode = ax_InsertBefore(pX, pA, AX_LIST_MODEL_BODY); break;
        case 3: iCode = ax_InsertAfter(pX, pA, AX_LIST_MODEL_BODY); break;
        case 4: iCode = ax_InsertBefore(pX, pB, AX_LIST_MODEL_BODY); break;
        }
        EXPECT_EQ(iCode, 0);
        EXPECT_EQ(Ring(Model(), AX_LIST_MODEL_BODY), c.after);
        EXPECT_EQ(m_pzModel->zBodyList.nElement, 3);
    }
}

TEST_F(OldListTest, RemovalOnlyFirstMiddleAndNotInList)
{
    _AX_BODY* pA = Body(1);
    _AX_BODY* pB = Body(2);
    _AX_BODY* pC = Body(3);
    for (_AX_BODY* p : {pA, pB, pC})
        ASSERT_EQ(ax_PushBack(p, Model(), AX_LIST_MODEL_BODY), 0);

    // Preset to neither 0 nor 1, so the check shows that the call really writes the flag.
    int iEmpty = 7;
    EXPECT_EQ(ax_RemoveFromList(pA, AX_LIST_MODEL_BODY, &iEmpty), 0);  // the first: its next is first
    EXPECT_EQ(iEmpty, 0);
    EXPECT_EQ(Ring(Model(), AX_LIST_MODEL_BODY), (Ids{2, 3}));
    // The cleared parent is what marks the element as free; a push refuses an element whose parent
    // is still set.
    EXPECT_EQ(pA->zModelLink.pzParent, nullptr);
    EXPECT_EQ(pA->zModelLink.pzPrev, nullptr);
    EXPECT_EQ(pA->zModelLink.pzNext, nullptr);

    // Not in any list: nothing changes.
    EXPECT_EQ(ax_RemoveFromList(pA, AX_LIST_MODEL_BODY, &iEmpty), 0);
    EXPECT_EQ(iEmpty, 0);
    // The list object answers false, while the ax_ function above treats the same case as success
    // with the flag at 0.
    EXPECT_EQ(m_zBodies.RemoveFromList(pA), false);
    EXPECT_EQ(m_pzModel->zBodyList.nElement, 2);

    // The list is now 2, 3: taking 3 leaves a ring of one, and only the removal of 2 reports the
    // list as empty.
    EXPECT_EQ(ax_RemoveFromList(pC, AX_LIST_MODEL_BODY, &iEmpty), 0);
    EXPECT_EQ(iEmpty, 0);
    EXPECT_EQ(ax_RemoveFromList(pB, AX_LIST_MODEL_BODY, &iEmpty), 0);  // the only one
    EXPECT_EQ(iEmpty, 1);
    EXPECT_EQ(m_pzModel->zBodyList.pzFirst, nullptr);
    EXPECT_EQ(m_pzModel->zBodyList.nElement, 0);
    // An empty list overwrites the count with 0 and hands out no array.
    int n = 5;
    AX_ELEMENT** pp = nullptr;
    EXPECT_EQ(ax_GetAllElement(Model(), AX_LIST_MODEL_BODY, &n, &pp), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(pp, nullptr);
}

TEST_F(OldListTest, SwapSetFirstFindAndAllOnBodiesAndAssemblies)
{
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(ax_PushBack(Body(i), Model(), AX_LIST_MODEL_BODY), 0);
    _AX_BODY* pB1 = &m_dzBody[0];
    _AX_BODY* pB4 = &m_dzBody[3];
    // From 1, 2, 3, 4 the two change places, and the role of first goes with the place: 4 now
    // stands first. They are also neighbours across the closing link, since 4 is followed by 1.
    EXPECT_EQ(ax_Swap(pB4, pB1, AX_LIST_MODEL_BODY), 0);
    EXPECT_EQ(Ring(Model(), AX_LIST_MODEL_BODY), (Ids{4, 2, 3, 1}));
    // This turns the ring without relinking it: 4, 2, 3, 1 read from 3 onwards is 3, 1, 4, 2.
    EXPECT_EQ(ax_SetFirstElement(Model(), AX_LIST_MODEL_BODY, &m_dzBody[2]), 0);
    EXPECT_EQ(Ring(Model(), AX_LIST_MODEL_BODY), (Ids{3, 1, 4, 2}));
    AX_ELEMENT* pFound = nullptr;
    EXPECT_EQ(ax_FindElementById(Model(), AX_LIST_MODEL_BODY, 4, &pFound), 0);
    EXPECT_EQ(pFound, pB4);

    // Pushing each one to the front reverses the order of creation, so 13, at index 2 of the
    // deque, comes out first.
    for (int i = 11; i <= 13; ++i)
        ASSERT_EQ(ax_PushFront(Assembly(i), Model(), AX_LIST_MODEL_ASSEMBLY), 0);
    EXPECT_EQ(Ring(Model(), AX_LIST_MODEL_ASSEMBLY), (Ids{13, 12, 11}));
    EXPECT_EQ(m_pzModel->zAssemblyList.nElement, 3);
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ASSERT_EQ(ax_GetAllElement(Model(), AX_LIST_MODEL_ASSEMBLY, &n, &pp), 0);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(pp[0], &m_dzAssembly[2]);
    EXPECT_EQ(pp[2], &m_dzAssembly[0]);
    // The array belongs to the caller. ax_free takes the address of a void pointer, and pp is of
    // another pointer type, hence the copy.
    void* pv = pp;
    ax_free(&pv);
    // The two lists of the model are apart.
    EXPECT_EQ(Ring(Model(), AX_LIST_MODEL_BODY), (Ids{3, 1, 4, 2}));
}

TEST_F(OldListTest, PrimitiveAndHistoryListsOfABody)
{
    // One body is the parent of two lists at once; the list type decides which of its list records
    // is used, so their counts stay apart.
    _AX_BODY* pBody = Body(1);
    ASSERT_EQ(ax_PushBack(Primitive(5), pBody, AX_LIST_BODY_PRIMITIVE), 0);
    ASSERT_EQ(ax_PushBack(Primitive(6), pBody, AX_LIST_BODY_PRIMITIVE), 0);
    ASSERT_EQ(ax_PushBack(History(7), pBody, AX_LIST_BODY_HISTORY), 0);
    EXPECT_EQ(Ring(pBody, AX_LIST_BODY_PRIMITIVE), (Ids{5, 6}));
    EXPECT_EQ(Ring(pBody, AX_LIST_BODY_HISTORY), (Ids{7}));
    EXPECT_EQ(pBody->zData.zPrimitiveList.nElement, 2);
    EXPECT_EQ(pBody->zData.zHistoryList.pzFirst, &m_dzHistory[0]);
    int iEmpty = 0;
    EXPECT_EQ(ax_RemoveFromList(&m_dzHistory[0], AX_LIST_BODY_HISTORY, &iEmpty), 0);
    EXPECT_EQ(iEmpty, 1);
    EXPECT_EQ(pBody->zData.zHistoryList.nElement, 0);
}

TEST_F(OldListTest, MisuseIsRefusedAndChangesNothing)
{
    _AX_BODY* pA = Body(1);
    ASSERT_EQ(ax_PushBack(pA, Model(), AX_LIST_MODEL_BODY), 0);
    // A record of another kind has its link elsewhere.
    EXPECT_EQ(ax_PushBack(Assembly(2), Model(), AX_LIST_MODEL_BODY), 99);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetBodyModelLinkP", "Illegal type"));
    // Here the element is of the right kind and the parent is not, the reverse of the call before.
    EXPECT_EQ(ax_PushBack(Body(3), pA, AX_LIST_MODEL_BODY), 99);  // a body is no model
    // An element still in a list is not linked a second time.
    m_zLog.Clear();
    // The log was cleared just before, so the message found next can only come from this call.
    EXPECT_EQ(ax_PushBack(pA, Model(), AX_LIST_MODEL_BODY), 99);
    EXPECT_TRUE(m_zLog.Raised("pzOldParent == 0"));
    EXPECT_EQ(Ring(Model(), AX_LIST_MODEL_BODY), (Ids{1}));
    // Null handles.
    m_zLog.Clear();
    AX_ELEMENT* pOut = nullptr;
    // The refused pushes so far have left the count at one.
    EXPECT_EQ(m_zBodies.GetElementNumber(Model()), 1);
    EXPECT_EQ(ax_PushBack(nullptr, Model(), AX_LIST_MODEL_BODY), 99);
    EXPECT_TRUE(m_zLog.Raised("pzLink != 0"));
    // The element is a fresh, free body, so the null parent is the only thing left to fail.
    EXPECT_EQ(ax_PushBack(Body(4), nullptr, AX_LIST_MODEL_BODY), 99);
    EXPECT_TRUE(m_zLog.Raised("pzList != 0"));
    EXPECT_TRUE(m_zLog.HasName("KliVuqListOldImpl::PushBack"));
    EXPECT_EQ(ax_GetFirstElement(Model(), AX_LIST_MODEL_BODY, &pOut), 0);
    EXPECT_EQ(pOut, pA);
    // An old list object under a type without records fails every method.
    vuq::KliVuqListOldImpl zNoRecords(AX_LIST_BODY_FACE);
    // The constructor stores any type unchecked; the failure shows only when a method looks up the
    // records.
    ax_SetListInterface(AX_LIST_BODY_FACE, &zNoRecords, nullptr);
    EXPECT_EQ(ax_GetFirstElement(pA, AX_LIST_BODY_FACE, &pOut), 99);
}

TEST_F(OldListTest, RecordTableFunctions)
{
    AX_GET_LINK_FUNC pfLink = nullptr;
    AX_GET_LIST_FUNC pfList = nullptr;
    // Type 12 has no record functions and gives 3 from both look-ups. An illegal type gives 2 for
    // the child link but 1 for the parent list, where a null output gives 1 as well, so there the
    // log has to tell the two apart.
    EXPECT_EQ(ax_GetFncChildLink(12, &pfLink), 3);
    EXPECT_TRUE(m_zLog.Has("fncGetLinkDataPtr", "Finction is not implemented"));
    EXPECT_EQ(ax_GetFncParentList(42, &pfList), 1);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetFncParentList", "Illegal type, 42"));
    EXPECT_EQ(ax_GetFncParentList(12, &pfList), 3);
    EXPECT_TRUE(m_zLog.Has("fncGetLinkDataPtr", "Function is not implemented"));
    EXPECT_EQ(ax_GetFncChildLink(-1, &pfLink), 2);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetFncChildLink", "Illegal type"));
    EXPECT_EQ(ax_GetFncChildLink(31, nullptr), 1);
    EXPECT_EQ(ax_GetFncParentList(31, nullptr), 1);
    for (int iType : {15, 16, 31, 35}) {
        EXPECT_EQ(ax_GetFncChildLink(iType, &pfLink), 0) << iType;
        EXPECT_EQ(ax_GetFncParentList(iType, &pfList), 0) << iType;
    }

    _AX_BODY* pBody = Body(1);
    AX_LINK_RECORD* pzLink = nullptr;
    AX_LIST_RECORD* pzList = nullptr;
    // The body plays both parts: for type 31 it is the child and gives its link, for type 15 it is
    // the parent and gives its list.
    EXPECT_EQ(ax_GetLinkCtl(pBody, 31, &pzLink), 0);
    EXPECT_EQ(pzLink, &pBody->zModelLink);
    EXPECT_EQ(ax_GetListCtl(pBody, 15, &pzList), 0);
    EXPECT_EQ(pzList, &pBody->zData.zPrimitiveList);
    EXPECT_EQ(ax_GetLinkCtl(nullptr, 31, &pzLink), 1);
    EXPECT_EQ(ax_GetLinkCtl(pBody, 31, nullptr), 2);
    // The look-up of the function fails here, whereas for the list below the function is found and
    // itself refuses the body. Both come out as 3, and the log names the step.
    EXPECT_EQ(ax_GetLinkCtl(pBody, 12, &pzLink), 3);
    EXPECT_TRUE(m_zLog.Has("ax_GetLinkCtl", "ax_GetFncChildLink"));
    EXPECT_EQ(ax_GetListCtl(pBody, 31, &pzList), 3);  // a body is no model
    EXPECT_TRUE(m_zLog.Has("ax_GetListCtl", "pfncGetList"));

    AX_ELEMENT* pNext = nullptr;
    EXPECT_EQ(ax_GetNextElementInList(pBody, pfLink, nullptr), 1);
    // The loop above left pfLink at the function for type 35, which is for assemblies; a body
    // needs the one for 31.
    ASSERT_EQ(ax_GetFncChildLink(31, &pfLink), 0);
    EXPECT_EQ(ax_GetNextElementInList(pBody, pfLink, &pNext), 0);
    // A body in no list has no next, unlike the only element of a list, whose next is itself.
    EXPECT_EQ(pNext, nullptr);
}

TEST_F(OldListTest, RecordAccessorsNullCodes)
{
    AX_LINK_RECORD zLink{};
    AX_LIST_RECORD zList{};
    AX_ELEMENT* p = nullptr;
    int n = 0;
    // The count below must cover only the three calls that follow.
    m_zLog.Clear();
    // With both arguments null the code is 1, so the element is tested before the output; 2 is
    // left for a null output alone, as in the last call of this group.
    EXPECT_EQ(ax_GetBodyModelLinkP(nullptr, nullptr), 1);
    EXPECT_EQ(ax_GetBodyPrimitiveList(nullptr, nullptr), 1);
    EXPECT_EQ(ax_GetBodyHistoryList(nullptr, nullptr), 1);
    EXPECT_EQ(m_zLog.Count(), 0);  // these three push nothing
    EXPECT_EQ(ax_GetAssemblyModelLinkP(nullptr, nullptr), 1);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetAssemblyModelLinkP", "NULL pointer"));
    EXPECT_EQ(ax_GetPrimitiveBodyLinkP(nullptr, nullptr), 1);
    EXPECT_EQ(ax_GetHistoryBodyLinkP(nullptr, nullptr), 1);
    EXPECT_EQ(ax_GetModelBodyListP(nullptr, nullptr), 1);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetModelBodyListP", "NULL input"));
    EXPECT_EQ(ax_GetModelAssemblyListP(m_pzModel.get(), nullptr), 2);
    EXPECT_TRUE(m_zLog.Has("ax_GetModelAssemblyListP", "NULL pointer"));

    // The model serves merely as a non-null handle; these accessors store it without asking for
    // its kind.
    EXPECT_EQ(ax_SetLinkType(&zLink, Model(), Model(), Model()), 0);
    EXPECT_EQ(ax_GetParentOfLink(&zLink, &p), 0);
    EXPECT_EQ(p, Model());
    EXPECT_EQ(ax_SetLinkPrev(&zLink, nullptr), 0);
    EXPECT_EQ(ax_GetLinkPrev(&zLink, &p), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(ax_GetNextOfLink(&zLink, nullptr), 2);
    EXPECT_EQ(ax_GetNextOfLink(nullptr, &p), 1);
    EXPECT_TRUE(m_zLog.Has("ax_GetNextOfLink", "NULL input"));
    EXPECT_EQ(ax_SetParentOfLink(nullptr, nullptr), 1);
    EXPECT_EQ(ax_SetLinkNext(nullptr, nullptr), 1);

    // Setting the first element does not count it: the number starts at 0, and two increments and
    // one decrement make 1.
    EXPECT_EQ(ax_SetListType(&zList, Model()), 0);
    EXPECT_EQ(ax_IncrementElementNumber(&zList), 0);
    EXPECT_EQ(ax_IncrementElementNumber(&zList), 0);
    EXPECT_EQ(ax_DecrementElementNumber(&zList), 0);
    EXPECT_EQ(ax_GetListElementNumber(&zList, &n), 0);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ax_GetListFirst(&zList, &p), 0);
    EXPECT_EQ(p, Model());
    // A null first element also brings the number back from 1 to 0.
    EXPECT_EQ(ax_SetListType(&zList, nullptr), 0);
    EXPECT_EQ(zList.nElement, 0);
    EXPECT_EQ(zList.pzFirst, nullptr);
    EXPECT_EQ(ax_IncrementElementNumber(nullptr), 1);
    EXPECT_EQ(ax_GetListElementNumber(&zList, nullptr), 2);
    EXPECT_EQ(ax_SetListFirst(nullptr, nullptr), 1);
}

} // namespace
