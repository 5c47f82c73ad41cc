/*
 * Tests the list layer from the tables up: first the static type table, then the tables of
 * interfaces and id checks, then the ax_ list functions, without a registered interface and over a
 * small ring list. The fixtures build on each other: ListTableTest holds the log and table scopes,
 * and ListAccessTest adds a ring list registered under one type and the records to fill it.
 * Outputs are often preloaded with a wrong value, so that a call that clears them can be told from
 * one that leaves them alone.
 */
#include "vuq_list/KliListInterface.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_list/KliListTestSupport.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// ---- The list-type table ----

TEST(KliListTypeTest, SampleRowsAsTabled)
{
    struct Row {
        int32_t iType;
        const char* acName;
        int iParent;
        int iElement;
    };
    // Each row gives the type, its name, and the type codes of parent and element. For example,
    // type 31 links bodies (10) under a model (11), and type 15 links primitives (12) under a body
    // (10).
    const Row aRow[] = {
        {0, "AX_LIST_VERTEX_VXE", 0, 1},           {7, "AX_LIST_VOLUME_SHELL", 9, 8},
        {15, "AX_LIST_BODY_PRIMITIVE", 10, 12},    {28, "AX_LIST_ATTRIBUTE_RELELEM", 14, 15},
        {31, "AX_LIST_MODEL_BODY", 11, 10},        {37, "AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST", 16, 17},
        {41, "AX_LIST_ASSEMBLY_ATTRIBUTE", 16, 14},
    };
    for (const Row& r : aRow) {
        const KliListTypeInfo* pInfo = KliGetListTypeInfo(r.iType);
        ASSERT_NE(pInfo, nullptr) << r.iType;
        EXPECT_EQ(pInfo->iListType, r.iType);
        EXPECT_STREQ(pInfo->acName, r.acName);
        EXPECT_EQ(pInfo->ucParentType, r.iParent) << r.acName;
        EXPECT_EQ(pInfo->ucElementType, r.iElement) << r.acName;
    }
    // The position in the table must equal the type stored there, because callers look a row up by
    // its number.
    for (int i = 0; i < AX_LIST_TYPE_COUNT; ++i)
        EXPECT_EQ(KliGetListTypeInfo(i)->iListType, i);
    // Valid types run from 0 to 41, so -1 and 42 are the nearest values outside on either side.
    EXPECT_EQ(KliGetListTypeInfo(-1), nullptr);
    EXPECT_EQ(KliGetListTypeInfo(42), nullptr);
    EXPECT_EQ(AX_LIST_MODEL_BODY, 31);
    EXPECT_EQ(AX_LIST_ASMINST_ATU, 40);
}

// ---- The two tables ----

class ListTableTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the table scope ends while the log scope is still
    // alive.
    QrvErrorLogScope m_zLog;
    QrvListTableScope m_zTables;
};

TEST_F(ListTableTest, InterfaceTableStoresAndAnswersMisses)
{
    QrvRingList zList(15);
    vuq::KliListInterface* pOut = &zList;
    // An empty slot and a type out of range give the same code 1, so a caller cannot tell them
    // apart by the result.
    EXPECT_EQ(ax_GetListInterface(15, &pOut), 1);
    EXPECT_EQ(pOut, &zList);  // untouched on a miss
    EXPECT_EQ(ax_GetListInterface(-1, &pOut), 1);
    EXPECT_EQ(ax_GetListInterface(42, &pOut), 1);
    EXPECT_EQ(m_zLog.Count(), 0);  // logs nothing

    // Preloaded with a real pointer, so the null expected below must have been written by the
    // call: the slot was empty before.
    vuq::KliListInterface* pOld = &zList;
    EXPECT_EQ(ax_SetListInterface(15, &zList, &pOld), 0);
    EXPECT_EQ(pOld, nullptr);
    pOut = nullptr;
    EXPECT_EQ(ax_GetListInterface(15, &pOut), 0);
    EXPECT_EQ(pOut, &zList);
    // Storing null empties the slot again and hands back the interface that was there.
    EXPECT_EQ(ax_SetListInterface(15, nullptr, &pOld), 0);
    EXPECT_EQ(pOld, &zList);
    EXPECT_EQ(ax_SetListInterface(42, &zList, nullptr), 1);
    EXPECT_EQ(ax_SetListInterface(-3, &zList, nullptr), 1);
}

TEST_F(ListTableTest, CheckTableCodesAndMessages)
{
    // Code 1 means a null output, 2 a type outside 0 to 41, and 3 a valid type whose slot holds no
    // check. The output stays null through all of these failures.
    AX_LIST_CHECK_FUNC pf = nullptr;
    EXPECT_EQ(ax_GetFncCheckIndex(3, nullptr), 1);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetFncCheckIndex", "NULL pointer"));
    EXPECT_EQ(ax_GetFncCheckIndex(42, &pf), 2);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetFncCheckIndex", "Illegal type, 42"));
    EXPECT_EQ(ax_GetFncCheckIndex(-1, &pf), 2);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetFncCheckIndex", "Illegal type, -1"));
    EXPECT_EQ(ax_GetFncCheckIndex(3, &pf), 3);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetFncCheckIndex", "not supported list type"));
    EXPECT_EQ(pf, nullptr);
}

// The tests compare only the addresses of these two. Different return values keep the bodies
// distinct, since a linker that folds identical functions could give both the same address.
int CheckA(AX_ELEMENT*, int, AX_ELEMENT**) { return 11; }
int CheckB(AX_ELEMENT*, int, AX_ELEMENT**) { return 22; }

TEST_F(ListTableTest, SetAllCheckFillsUpTo42AndRefuses43)
{
    // One entry more than the table has slots, so the array is as long as claimed even in the call
    // with 43 that is refused.
    std::vector<AX_LIST_CHECK_FUNC> v(43, CheckA);
    EXPECT_EQ(ax_SetAllFncCheckIndex(42, v.data()), 0);
    AX_LIST_CHECK_FUNC pf = nullptr;
    EXPECT_EQ(ax_GetFncCheckIndex(41, &pf), 0);
    EXPECT_EQ(pf, &CheckA);

    // A different function is used here, so a partial copy made before the refusal would show up
    // in slot 0.
    std::vector<AX_LIST_CHECK_FUNC> w(43, CheckB);
    EXPECT_EQ(ax_SetAllFncCheckIndex(43, w.data()), 1);
    EXPECT_TRUE(m_zLog.HasExact("ax_SetAllFncCheckIndex", "invalid size of array."));
    EXPECT_EQ(ax_GetFncCheckIndex(0, &pf), 0);
    EXPECT_EQ(pf, &CheckA);  // unchanged

    // Only the first entries are copied; nothing for 0 or less.
    EXPECT_EQ(ax_SetAllFncCheckIndex(2, w.data()), 0);
    // A size of 2 overwrites slots 0 and 1 with CheckB, while slot 2 keeps CheckA from the first
    // fill.
    ax_GetFncCheckIndex(1, &pf);
    EXPECT_EQ(pf, &CheckB);
    ax_GetFncCheckIndex(2, &pf);
    EXPECT_EQ(pf, &CheckA);
    // A null array is accepted as long as there is nothing to copy, and refused once the size is
    // positive.
    EXPECT_EQ(ax_SetAllFncCheckIndex(0, nullptr), 0);
    EXPECT_EQ(ax_SetAllFncCheckIndex(-5, nullptr), 0);
    EXPECT_EQ(ax_SetAllFncCheckIndex(3, nullptr), 1);
}

// Registration holds on to the pointer, and st_InitializeVuqList later puts it into the interface
// table, so the list has static storage and outlives the single test.
QrvRingList s_zRegisteredVertexList(AX_LIST_VERTEX_VXE);

TEST_F(ListTableTest, InitializeRegistersKnownInterfacesAndInstalls39Checks)
{
    EXPECT_EQ(KliRegisterListInterface(-1, &s_zRegisteredVertexList), 1);
    EXPECT_EQ(KliRegisterListInterface(42, &s_zRegisteredVertexList), 1);
    EXPECT_EQ(KliRegisterListInterface(0, nullptr), 1);
    // The kernel's own interface may already be known: the first one stays.
    const int iCode = KliRegisterListInterface(0, &s_zRegisteredVertexList);
    // Code 0 means this list was accepted, 2 that another one already holds the type. Registering
    // the same list again repeats the first answer: it is no conflict with itself.
    EXPECT_TRUE(iCode == 0 || iCode == 2);
    EXPECT_EQ(KliRegisterListInterface(0, &s_zRegisteredVertexList), iCode);

    ASSERT_EQ(st_InitializeVuqList(), 0);
    vuq::KliListInterface* p = nullptr;
    ASSERT_EQ(ax_GetListInterface(0, &p), 0);
    // Compares two truths: the table holds this list exactly when its registration was accepted.
    EXPECT_EQ(p == &s_zRegisteredVertexList, iCode == 0);
    // Types that have no interface are passed over. Where one is present, it must report the type
    // of the slot it sits in.
    for (int i = 0; i < AX_LIST_TYPE_COUNT; ++i) {
        if (ax_GetListInterface(i, &p) == 0) {
            EXPECT_EQ(p->GetListType(), i);
        }
    }

    AX_LIST_CHECK_FUNC pf = nullptr;
    // Types 0 to 38 make the 39 installed checks. The last three types, 39 to 41, keep empty slots
    // and answer 3.
    for (int i = 0; i <= 38; ++i) {
        pf = nullptr;
        EXPECT_EQ(ax_GetFncCheckIndex(i, &pf), 0) << i;
        EXPECT_NE(pf, nullptr) << i;
    }
    for (int i = 39; i <= 41; ++i)
        EXPECT_EQ(ax_GetFncCheckIndex(i, &pf), 3) << i;

    // Vertex-edge uses have no id: the check of type 0 always misses.
    ASSERT_EQ(ax_GetFncCheckIndex(0, &pf), 0);
    QrvRecords zRec;
    // Preloaded with the node itself, so the test also sees that the check clears its output on a
    // miss.
    AX_ELEMENT* pFound = zRec.Node(1);
    EXPECT_EQ(pf(zRec.Parent(1), 1, &pFound), 1);
    EXPECT_EQ(pFound, nullptr);
}

TEST_F(ListTableTest, InstalledChecksFindByIdInTheirLists)
{
    ASSERT_EQ(st_InitializeVuqList(), 0);
    // List 17 (attribute uses of a vertex) is searched through its own list.
    QrvRingList zUses(AX_LIST_VERTEX_ATU);
    // Set after the initialization, which works on the same interface table and could otherwise
    // replace this entry. The installed check looks up the interface when it is called, so it
    // finds the ring list put in here.
    ax_SetListInterface(AX_LIST_VERTEX_ATU, &zUses, nullptr);
    QrvRecords zRec;
    QrvParent* pParent = zRec.Parent(1);
    QrvNode* pB = zRec.Node(5);
    zUses.PushBack(pB, pParent);
    AX_LIST_CHECK_FUNC pf = nullptr;
    ASSERT_EQ(ax_GetFncCheckIndex(AX_LIST_VERTEX_ATU, &pf), 0);
    AX_ELEMENT* pFound = nullptr;
    EXPECT_EQ(pf(pParent, 5, &pFound), 0);
    EXPECT_EQ(pFound, pB);
    EXPECT_NE(pf(pParent, 6, &pFound), 0);
}

// List 12 (faces of a body) is searched through the body's id table.
class BodyFaceCheckTest : public axtest::BrepBodyFixture {};

TEST_F(BodyFaceCheckTest, FacesAreFoundThroughTheBodysIdTable)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    AX_LIST_CHECK_FUNC pf = nullptr;
    ASSERT_EQ(ax_GetFncCheckIndex(AX_LIST_BODY_FACE, &pf), 0);
    AX_ELEMENT* pFound = nullptr;
    // Face ids count from 1, so id 4 is vFace[3]. A cube has six faces, which makes 7 the first id
    // that misses.
    EXPECT_EQ(pf(pzBody, 4, &pFound), 0);
    EXPECT_EQ(pFound, zCube.vFace[3]);
    EXPECT_NE(pf(pzBody, 7, &pFound), 0);
}

// ---- Every list function before registration ----

int CountVisit(AX_ELEMENT*, int64_t lData)
{
    // The user value carries the address of the caller's counter, which must stay alive for the
    // whole walk.
    ++*reinterpret_cast<int*>(lData);
    return 0;
}

TEST_F(ListTableTest, EveryListFunctionAnswers99WithoutInterface)
{
    QrvRecords zRec;
    QrvParent* pParent = zRec.Parent(1);
    QrvNode* pA = zRec.Node(1);
    QrvNode* pB = zRec.Node(2);
    AX_ELEMENT* pOut = nullptr;
    // The counts start at 5 and 7 so that the resets to 0 are visible even though the calls fail.
    int n = 5;
    AX_ELEMENT** ppAll = nullptr;
    int iEmpty = 7;
    int nVisit = 0;
    const int64_t lData = reinterpret_cast<int64_t>(&nVisit);
    // The first three are valid types with empty slots, the others lie outside the table. The list
    // functions answer 99 for both kinds.
    for (int iType : {15, 31, 0, -1, 42, 1000}) {
        SCOPED_TRACE(iType);
        // Cleared for each type, so a message left by the previous round cannot satisfy the checks
        // of this one.
        m_zLog.Clear();
        EXPECT_EQ(ax_GetAllElement(pParent, iType, &n, &ppAll), 99);
        EXPECT_EQ(n, 0);
        EXPECT_TRUE(m_zLog.HasExact("ax_GetAllElement", "ax_GetListInterface"));
        EXPECT_EQ(ax_GetFirstElement(pParent, iType, &pOut), 99);
        EXPECT_EQ(ax_GetNextElement(pA, iType, &pOut), 99);
        EXPECT_EQ(ax_GetPrevElement(pA, iType, &pOut), 99);
        EXPECT_EQ(ax_GetParentElement(pA, iType, &pOut), 99);
        EXPECT_TRUE(m_zLog.HasExact("ax_GetParentElement", "ax_GetListInterface"));
        EXPECT_EQ(ax_FindElementById(pParent, iType, 1, &pOut), 99);
        EXPECT_EQ(ax_PushBack(pA, pParent, iType), 99);
        EXPECT_EQ(ax_PushFront(pA, pParent, iType), 99);
        EXPECT_EQ(ax_InsertAfter(pA, pB, iType), 99);
        EXPECT_EQ(ax_InsertBefore(pA, pB, iType), 99);
        EXPECT_EQ(ax_RemoveFromList(pA, iType, &iEmpty), 99);
        EXPECT_EQ(iEmpty, 0);
        EXPECT_EQ(ax_Swap(pA, pB, iType), 99);
        EXPECT_EQ(ax_SetFirstElement(pParent, iType, pA), 99);
        EXPECT_EQ(ax_DoForAllWithData(pParent, iType, CountVisit, 1, lData), 99);
        // The record carries the name of the inner function that looks the interface up, not the
        // name of the public function called here.
        EXPECT_TRUE(m_zLog.HasExact("st_DoForAllWithDataPB", "ax_GetListInterface"));
        EXPECT_EQ(ax_DoForAllWithDataByTable(pParent, iType, CountVisit, 1, lData), 99);
        EXPECT_EQ(ax_DoForAllWithDataByTableCheck(pParent, iType, CountVisit, 1, lData), 99);
        EXPECT_TRUE(m_zLog.HasExact("st_DoForAllWithDataByTableCheckPB", "ax_GetListInterface"));
        EXPECT_EQ(ax_DoForRange(pA, pB, iType, CountVisit, 1, lData), 99);
        EXPECT_TRUE(m_zLog.HasExact("ax_DoForRange", "ax_GetListInterface"));
    }
    // No walk reached the visitor, and none of the refused insertions linked the node to a parent.
    EXPECT_EQ(nVisit, 0);
    EXPECT_EQ(pA->pParent, nullptr);
}

// ---- The list functions over a registered ring ----

class ListAccessTest : public ListTableTest {
protected:
    static constexpr int TYPE = AX_LIST_BODY_PRIMITIVE;
    // The base fixture's scopes already exist when this runs, so the registration falls inside the
    // table scope.
    void SetUp() override { ax_SetListInterface(TYPE, &m_zList, nullptr); }
    // Builds a list with the ids in the given order. Each call takes another parent record, so two
    // rings in one test are separate lists although both parents are made with the number 100.
    QrvParent* Ring(std::initializer_list<int32_t> ids)
    {
        QrvParent* p = m_zRec.Parent(100);
        for (int32_t i : ids)
            m_zList.PushBack(m_zRec.Node(i), p);
        return p;
    }
    // Gives the element at a position counted from the current first, wrapping round at the end:
    // in a ring of three, position 3 is the first again. Positions shift when the list changes, so
    // the same index can name another element after an insertion. The ring must not be empty when
    // i is above 0.
    AX_ELEMENT* At(QrvParent* p, int i)
    {
        QrvNode* pn = p->pFirst;
        while (i-- > 0)
            pn = pn->pNext;
        return pn;
    }

    QrvRingList m_zList{TYPE};
    QrvRecords m_zRec;
};

TEST_F(ListAccessTest, GetAllElementOnEmptyNullAndFilledLists)
{
    QrvParent* pEmpty = Ring({});
    int n = 9;
    // Only a non-null placeholder, never dereferenced. The call on the empty list must replace it
    // with null.
    AX_ELEMENT** pp = reinterpret_cast<AX_ELEMENT**>(&n);
    EXPECT_EQ(ax_GetAllElement(pEmpty, TYPE, &n, &pp), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(pp, nullptr);

    // A null parent gives 2 and still resets the count, while a null count pointer gives 1.
    EXPECT_EQ(ax_GetAllElement(nullptr, TYPE, &n, &pp), 2);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetAllElement", "NULL pointer"));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ax_GetAllElement(pEmpty, TYPE, nullptr, &pp), 1);

    QrvParent* p = Ring({4, 5, 6});
    EXPECT_EQ(ax_GetAllElement(p, TYPE, &n, nullptr), 0);  // count only
    EXPECT_EQ(n, 3);
    ASSERT_EQ(ax_GetAllElement(p, TYPE, &n, &pp), 0);
    ASSERT_EQ(n, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pp[i], At(p, i));
    // The array belongs to the caller. ax_free takes the address of a void pointer, and an
    // AX_ELEMENT*** does not convert to void**, hence the copy.
    void* pv = pp;
    ax_free(&pv);

    // A fixed-type form is the same call.
    ax_SetListInterface(AX_LIST_BODY_FACE, &m_zList, nullptr);
    // This form uses the interface registered for the face list, here the same ring list, so it
    // counts the three nodes whatever type they have.
    EXPECT_EQ(ax_GetAllFaceInBody(p, &n, nullptr), 0);
    EXPECT_EQ(n, 3);
}

TEST_F(ListAccessTest, ReadingFunctionsAndTheirNullCodes)
{
    QrvParent* p = Ring({1, 2, 3});
    AX_ELEMENT* pOut = nullptr;
    EXPECT_EQ(ax_GetFirstElement(p, TYPE, &pOut), 0);
    EXPECT_EQ(pOut, At(p, 0));
    EXPECT_EQ(ax_GetNextElement(At(p, 2), TYPE, &pOut), 0);
    EXPECT_EQ(pOut, At(p, 0));  // a ring
    EXPECT_EQ(ax_GetPrevElement(At(p, 0), TYPE, &pOut), 0);
    EXPECT_EQ(pOut, At(p, 2));
    EXPECT_EQ(ax_GetParentElement(At(p, 1), TYPE, &pOut), 0);
    EXPECT_EQ(pOut, p);
    // An empty list is a success with a null result, whereas a null parent below is an error with
    // code 1.
    EXPECT_EQ(ax_GetFirstElement(Ring({}), TYPE, &pOut), 0);
    EXPECT_EQ(pOut, nullptr);

    EXPECT_EQ(ax_GetFirstElement(nullptr, TYPE, &pOut), 1);
    EXPECT_EQ(ax_GetNextElement(At(p, 0), TYPE, nullptr), 1);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetNextElement", "NULL pointer"));
    EXPECT_EQ(ax_GetPrevElement(nullptr, TYPE, &pOut), 1);
    EXPECT_EQ(ax_GetParentElement(nullptr, TYPE, &pOut), 1);
}

TEST_F(ListAccessTest, FindByIdFoundMissEmptyAndDuplicates)
{
    QrvParent* p = Ring({7, 8, 8, 9});
    AX_ELEMENT* pOut = nullptr;
    EXPECT_EQ(ax_FindElementById(p, TYPE, 8, &pOut), 0);
    EXPECT_EQ(pOut, At(p, 1));  // the first from the list's first
    m_zLog.Clear();
    // A miss is an ordinary answer: code 2, no log record and the output left as it was, so
    // callers must test the code and not the pointer.
    EXPECT_EQ(ax_FindElementById(p, TYPE, 5, &pOut), 2);
    EXPECT_EQ(pOut, At(p, 1));  // unchanged
    EXPECT_EQ(m_zLog.Count(), 0);
    EXPECT_EQ(ax_FindElementById(Ring({}), TYPE, 7, &pOut), 2);
    EXPECT_EQ(ax_FindElementById(p, TYPE, 7, nullptr), 1);
    // A null parent is not answered with 1 like the null output, but raises a failed condition
    // that comes back as 99.
    EXPECT_EQ(ax_FindElementById(nullptr, TYPE, 7, &pOut), 99);
    EXPECT_TRUE(m_zLog.Raised("pzParent != 0"));
}

TEST_F(ListAccessTest, ChangingFunctions)
{
    QrvParent* p = Ring({1, 2});
    QrvNode* pX = m_zRec.Node(10);
    QrvNode* pY = m_zRec.Node(11);
    EXPECT_EQ(ax_PushFront(pX, p, TYPE), 0);
    EXPECT_EQ(QrvRingList::Ids(p), (Ids{10, 1, 2}));
    // Position 1 of 10, 1, 2 is the node with id 1, so 11 lands between 1 and 2.
    EXPECT_EQ(ax_InsertAfter(pY, At(p, 1), TYPE), 0);
    EXPECT_EQ(QrvRingList::Ids(p), (Ids{10, 1, 11, 2}));

    int iEmpty = 5;
    EXPECT_EQ(ax_RemoveFromList(pY, TYPE, &iEmpty), 0);
    EXPECT_EQ(iEmpty, 0);
    EXPECT_EQ(QrvRingList::Ids(p), (Ids{10, 1, 2}));
    // An element in no list is left alone.
    iEmpty = 5;
    EXPECT_EQ(ax_RemoveFromList(pY, TYPE, &iEmpty), 0);
    EXPECT_EQ(iEmpty, 0);
    // The flag pointer is required even when the element is in no list and nothing would be
    // removed.
    EXPECT_EQ(ax_RemoveFromList(pY, TYPE, nullptr), 99);
    EXPECT_TRUE(m_zLog.Raised("pfListIsEmpty != 0"));

    QrvParent* pOne = Ring({3});
    // Removing the only element reports 1, which tells the caller that the parent's list is now
    // empty.
    EXPECT_EQ(ax_RemoveFromList(At(pOne, 0), TYPE, &iEmpty), 0);
    EXPECT_EQ(iEmpty, 1);

    EXPECT_EQ(ax_PushBack(pY, p, TYPE), 0);
    EXPECT_EQ(ax_InsertBefore(m_zRec.Node(12), pY, TYPE), 0);
    EXPECT_EQ(QrvRingList::Ids(p), (Ids{10, 1, 2, 12, 11}));

    // Only the start moves, the cyclic order stays: 10, 1, 2, 12, 11 read from 2 onwards is 2, 12,
    // 11, 10, 1.
    EXPECT_EQ(ax_SetFirstElement(p, TYPE, At(p, 2)), 0);
    EXPECT_EQ(QrvRingList::Ids(p), (Ids{2, 12, 11, 10, 1}));
    QrvParent* pOther = Ring({50});
    m_zLog.Clear();
    // Position 1 of p is the node 12, which belongs to p and not to pOther. The call is refused
    // before anything is changed.
    EXPECT_EQ(ax_SetFirstElement(pOther, TYPE, At(p, 1)), 1);
    EXPECT_TRUE(m_zLog.HasExact("ax_SetFirstElement", "Parents of elements are different"));
    EXPECT_EQ(QrvRingList::Ids(p), (Ids{2, 12, 11, 10, 1}));
    EXPECT_EQ(ax_SetFirstElement(nullptr, TYPE, At(p, 1)), 1);
    EXPECT_EQ(ax_SetFirstElement(p, TYPE, nullptr), 1);
}

TEST_F(ListAccessTest, SwapCases)
{
    // The fields a and b are positions in the ring, while ring and after hold ids.
    struct Case {
        Ids ring;
        int a;
        int b;
        Ids after;
    };
    // In a ring of three, positions 2 and 0 are neighbours through the wrap, and in a ring of two
    // each element is both next and previous of the other. These cases need care over which
    // element is first afterwards, so they are tried in both argument orders.
    const Case aCase[] = {
        {{1, 2, 3}, 2, 0, {3, 2, 1}},  // last and first: (old last, middle, old first)
        {{1, 2, 3}, 0, 2, {3, 2, 1}},
        {{1, 2, 3}, 0, 1, {2, 1, 3}},  // neighbours: one moves
        {{1, 2, 3}, 1, 0, {2, 1, 3}},
        {{1, 2, 3, 4}, 1, 2, {1, 3, 2, 4}},
        {{1, 2, 3, 4}, 0, 2, {3, 2, 1, 4}},
        {{1, 2, 3, 4, 5}, 1, 3, {1, 4, 3, 2, 5}},
        {{1, 2}, 0, 1, {2, 1}},
        {{1, 2}, 1, 0, {2, 1}},
        {{1, 2, 3}, 1, 1, {1, 2, 3}},  // itself: nothing
    };
    for (const Case& c : aCase) {
        QrvParent* p = m_zRec.Parent(1);
        for (int32_t i : c.ring)
            m_zList.PushBack(m_zRec.Node(i), p);
        EXPECT_EQ(ax_Swap(At(p, c.a), At(p, c.b), TYPE), 0);
        EXPECT_EQ(QrvRingList::Ids(p), c.after) << c.a << "," << c.b;
        // An unchanged count shows that whatever the swap takes out of the list is also put back.
        EXPECT_EQ(p->nCount, static_cast<int>(c.ring.size()));
    }
    QrvParent* p = Ring({1, 2});
    QrvParent* q = Ring({3});
    // Elements of different parents are refused before any relinking, so both rings keep their
    // order.
    EXPECT_EQ(ax_Swap(At(p, 0), At(q, 0), TYPE), 99);
    EXPECT_TRUE(m_zLog.Raised("pzParent == GetParentElement(pzLink1)"));
    EXPECT_TRUE(m_zLog.HasName("KliListInterface::Swap"));
    EXPECT_EQ(QrvRingList::Ids(p), (Ids{1, 2}));
    EXPECT_EQ(QrvRingList::Ids(q), (Ids{3}));
    EXPECT_EQ(ax_Swap(nullptr, At(q, 0), TYPE), 99);
    EXPECT_TRUE(m_zLog.Raised("pzLink0 != 0"));
    EXPECT_EQ(ax_Swap(At(q, 0), nullptr, TYPE), 99);
    EXPECT_TRUE(m_zLog.Raised("pzLink1 != 0"));
}

TEST_F(ListAccessTest, StoreIdx)
{
    QrvNode* pNode = m_zRec.Node(42);
    int iId = 0;
    EXPECT_EQ(ax_storeidx(pNode, &iId), 0);
    EXPECT_EQ(iId, 42);
    EXPECT_EQ(ax_storeidx(nullptr, &iId), 1);
    // The same record is refused once its type is changed, which shows that the type decides and
    // not the id. The output keeps its 3.
    pNode->m_eTypeSelf = AX_TYPE_ATTRUSE;  // attribute uses are not remembered by id
    iId = 3;
    EXPECT_EQ(ax_storeidx(pNode, &iId), 1);
    EXPECT_EQ(iId, 3);
}

// ---- DoForRange ----

struct RangeLog {
    std::vector<int32_t> vVisited;
    // The default matches none of the ids used here, so the visitor returns 0 for each element
    // until a test sets it.
    int32_t iFailOn = -1;
    int iCode = 0;
};

int RangeVisit(AX_ELEMENT* p, int64_t lData)
{
    RangeLog* pLog = reinterpret_cast<RangeLog*>(lData);
    const int32_t iId = static_cast<AX_RECORD_HEAD*>(p)->iId;
    // Recorded before the code is chosen, so the element that fails appears in the log too.
    pLog->vVisited.push_back(iId);
    return iId == pLog->iFailOn ? pLog->iCode : 0;
}

TEST_F(ListAccessTest, DoForRangeCases)
{
    QrvParent* p = Ring({1, 2, 3, 4});
    RangeLog zLog;
    const int64_t lData = reinterpret_cast<int64_t>(&zLog);
    // Equal ends mean one visit, not a full turn of the ring.
    EXPECT_EQ(ax_DoForRange(At(p, 1), At(p, 1), TYPE, RangeVisit, 1, lData), 0);
    EXPECT_EQ(zLog.vVisited, (Ids{2}));

    zLog = {};
    // The start may lie behind the end in list order: from 3 the walk passes 4, wraps to the first
    // and stops after 1.
    EXPECT_EQ(ax_DoForRange(At(p, 2), At(p, 0), TYPE, RangeVisit, 1, lData), 0);
    EXPECT_EQ(zLog.vVisited, (Ids{3, 4, 1}));

    // An end of another list (same parent check fails) or a missing end.
    zLog = {};
    QrvNode* pLoose = m_zRec.Node(9);
    EXPECT_EQ(ax_DoForRange(At(p, 0), pLoose, TYPE, RangeVisit, 1, lData), 99);
    EXPECT_TRUE(m_zLog.Raised("pStartParent == pEndParent"));
    EXPECT_TRUE(zLog.vVisited.empty());

    // An end not met: the whole ring once from start.
    QrvParent* q = Ring({7, 8, 9});
    At(q, 2)->m_eTypeSelf = AX_TYPE_PRIMITIVE;
    // Only the parent pointer is changed, the node stays linked in q's ring. The parent check
    // therefore passes, but a walk along p can never meet this end and must stop when it is back
    // at its start.
    static_cast<QrvNode*>(static_cast<AX_RECORD_HEAD*>(At(q, 1)))->pParent = p;  // same parent, not on the way
    zLog = {};
    EXPECT_EQ(ax_DoForRange(At(p, 1), At(q, 1), TYPE, RangeVisit, 1, lData), 0);
    EXPECT_EQ(zLog.vVisited, (Ids{2, 3, 4, 1}));
    // Put back so that q's ring and its parent pointers agree again.
    static_cast<QrvNode*>(static_cast<AX_RECORD_HEAD*>(At(q, 1)))->pParent = q;

    // Stop flag: the code ends the walk; without it the walk goes on.
    zLog = {};
    zLog.iFailOn = 2;
    zLog.iCode = 5;
    // With the stop flag set, the visitor's 5 becomes the result and the elements 3 and 4 are not
    // visited.
    EXPECT_EQ(ax_DoForRange(At(p, 0), At(p, 3), TYPE, RangeVisit, 1, lData), 5);
    EXPECT_EQ(zLog.vVisited, (Ids{1, 2}));
    zLog.vVisited.clear();
    // The visitor still answers 5 for element 2, but without the flag the code is dropped and the
    // result is 0.
    EXPECT_EQ(ax_DoForRange(At(p, 0), At(p, 3), TYPE, RangeVisit, 0, lData), 0);
    EXPECT_EQ(zLog.vVisited, (Ids{1, 2, 3, 4}));
    EXPECT_EQ(m_zLog.Count(), 0);  // reported and cleared

    // A missing start, end or visitor each raises its own condition and comes back as 99.
    EXPECT_EQ(ax_DoForRange(nullptr, At(p, 0), TYPE, RangeVisit, 1, lData), 99);
    EXPECT_TRUE(m_zLog.Raised("pSta != 0"));
    EXPECT_EQ(ax_DoForRange(At(p, 0), nullptr, TYPE, RangeVisit, 1, lData), 99);
    EXPECT_TRUE(m_zLog.Raised("pEnd != 0"));
    EXPECT_EQ(ax_DoForRange(At(p, 0), At(p, 0), TYPE, nullptr, 1, lData), 99);
    EXPECT_TRUE(m_zLog.Raised("pfFunc != 0"));
}

} // namespace
