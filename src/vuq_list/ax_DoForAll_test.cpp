/*
 * Runs the walks against a test ring and the model's body list and checks which elements were
 * visited, the result, the progress, the trace and the body left current. The fixture registers
 * both lists and recording callbacks, builds the elements, and removes its callbacks and state
 * again afterwards. Visit notes what it sees in a Visits record, which it receives as the user
 * data or, for simple visitors, through a file-level pointer. The same record tells the visitor
 * when to fail, to remove a neighbour or to request an interrupt. The counters at file level are
 * reset before each case.
 */
#include "vuq_list/ax_DoForAll.h"

#include "vuq_list/KliListTestSupport.h"
#include "vuq_list/KliListWalk.h"
#include "vuq_list/KliVuqListOldImpl.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ShowProgress.h"
#include "vuq_utility/ax_TraceElement.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// Null and a new element both give 0, so cases with id 0 compare the element pointers as well.
int32_t IdOf(AX_ELEMENT* p)
{
    return p != nullptr ? static_cast<AX_RECORD_HEAD*>(p)->iId : 0;
}

// What a visitor saw and what it answers.
struct Visits {
    Ids vId;
    std::vector<AX_ELEMENT*> vElement;
    // The test ids are zero or greater, so -1 matches no element and the visitor succeeds
    // everywhere.
    int32_t iFailOn = -1;
    int iCode = 0;
    // Starts at -100 because -1 is a real answer: the depth seen by a visitor when tracing is off.
    int iDepthSeen = -100;
    std::vector<_AX_BODY*> vCurrent;
    // A list change made from the visitor of the element with this id.
    int32_t iRemoveNextOf = -1;
    // Needed only for the removal. A case that replaces the whole record must set it again before
    // it uses iRemoveNextOf.
    int iListType = -1;
    bool bInterruptAfterFirst = false;
};

// A simple visitor gets nothing but the element, so it has to find its record here.
Visits* s_pVisits = nullptr;
std::vector<int> s_viProgress;
int s_nInterruptPoll = 0;
int s_iInterruptAnswer = 0;
// The list type whose ids the check function of a case looks up.
int s_iCheckType = -1;

// The element at a place of a test ring.
AX_ELEMENT* Nth(QrvParent* pParent, int i)
{
    // Counts places from 0 and does not check them against the length of the ring.
    QrvNode* p = pParent->pFirst;
    while (i-- > 0)
        p = p->pNext;
    return p;
}

// Records first and acts afterwards, so an element shows up in the lists even when its visit
// fails, removes a neighbour or requests an interrupt.
int Visit(AX_ELEMENT* p, int64_t lData)
{
    Visits* pz = reinterpret_cast<Visits*>(lData);
    const int32_t iId = IdOf(p);
    pz->vId.push_back(iId);
    pz->vElement.push_back(p);
    ax_GetListTraceDepth(&pz->iDepthSeen);
    _AX_BODY* pzBody = nullptr;
    // Nothing is added while no body is current, so plain ring walks leave vCurrent empty.
    if (ax_GetCurrentBody(&pzBody) == 0)
        pz->vCurrent.push_back(pzBody);
    // Takes effect at the poll before the next element, not during this visit.
    if (pz->bInterruptAfterFirst)
        s_iInterruptAnswer = 1;
    // The visitor's own element stays in the list and the one after it goes. A table walk has that
    // one in its snapshot already, which is where the two table walks differ.
    if (iId == pz->iRemoveNextOf) {
        AX_ELEMENT* pNext = nullptr;
        int iEmpty = 0;
        ax_GetNextElement(p, pz->iListType, &pNext);
        ax_RemoveFromList(pNext, pz->iListType, &iEmpty);
    }
    return iId == pz->iFailOn ? pz->iCode : 0;
}

int SimpleVisit(AX_ELEMENT* p)
{
    return Visit(p, reinterpret_cast<int64_t>(s_pVisits));
}

int TolVisit(void* pContext, AX_ELEMENT* p)
{
    // Shows that the context arrives unchanged and as the first argument.
    EXPECT_EQ(pContext, s_pVisits);
    return Visit(p, reinterpret_cast<int64_t>(pContext));
}

void RecordProgress(int iPercent)
{
    s_viProgress.push_back(iPercent);
}

int AnswerInterrupt()
{
    ++s_nInterruptPoll;
    // The answer stays the same until a case changes it, so once set to 1 every later poll reports
    // an interrupt.
    return s_iInterruptAnswer;
}

// A ring of test records under list type 15 and the model's bodies under 31,
// with progress, interrupt and time limit put back afterwards.
class ForAllTest : public ::testing::Test {
protected:
    // This type is not in the re-checked set, so the plain table forms really run the walk without
    // lookup.
    static constexpr int TYPE = AX_LIST_BODY_PRIMITIVE;

    void SetUp() override
    {
        ax_SetListInterface(TYPE, &m_zRing, nullptr);
        ax_SetListInterface(AX_LIST_MODEL_BODY, &m_zBodies, nullptr);
        // The checking walks look their entries up through these functions and fail without one.
        QrvListTableScope::SetCheck(TYPE, CheckRing);
        QrvListTableScope::SetCheck(AX_LIST_MODEL_BODY, CheckBody);
        m_pzModel.reset(new _AX_MODEL());
        m_pzModel->m_eTypeSelf = AX_TYPE_MODEL;
        s_viProgress.clear();
        s_nInterruptPoll = 0;
        s_iInterruptAnswer = 0;
        // The previous callbacks are kept so that TearDown can put them back.
        m_pfOldSecondary = ax_SetSecondaryProgressCallback(RecordProgress);
        ax_EnableSecondaryProgress(1);
        m_pfOldInterrupt = ax_SetInterruptCallback(AnswerInterrupt);
        // A status of 2 left by an earlier case would end every walk here before its first visit.
        ax_SetInterruptStatus(0);
        s_pVisits = &m_zVisits;
        m_zVisits.iListType = TYPE;
    }
    void TearDown() override
    {
        ax_SetSecondaryProgressCallback(m_pfOldSecondary);
        ax_SetInterruptCallback(m_pfOldInterrupt);
        ax_SetInterruptStatus(0);
        // Undoes the expired status that one case sets by hand, which would stop the walks of
        // later cases.
        ax_StopTimeLimit();
        ax_SetListTraceDepth(0);
        // The current body may point into m_dzBody or at a local of the test, neither of which
        // outlives the case.
        ax_ClearCurrentBodyForVuqInternalUse();
    }

    static int CheckRing(AX_ELEMENT* p, int iId, AX_ELEMENT** pp) { return ax_FindElementById(p, TYPE, iId, pp); }
    static int CheckBody(AX_ELEMENT* p, int iId, AX_ELEMENT** pp)
    {
        return ax_FindElementById(p, AX_LIST_MODEL_BODY, iId, pp);
    }

    // Builds a new parent on every call, so one case can use several independent rings. The ids
    // keep their order and may repeat.
    QrvParent* Ring(std::initializer_list<int32_t> ids)
    {
        QrvParent* p = m_zRec.Parent(100);
        for (int32_t i : ids)
            m_zRing.PushBack(m_zRec.Node(i), p);
        return p;
    }
    _AX_BODY* Body(int32_t iId, int iLoadF)
    {
        // A deque keeps the address of existing elements when it grows at the end; the list links
        // and the tests' pointers depend on that.
        m_dzBody.emplace_back();
        _AX_BODY* p = &m_dzBody.back();
        p->m_eTypeSelf = AX_TYPE_BODY;
        p->iId = iId;
        p->iLoadF = iLoadF;
        EXPECT_EQ(ax_PushBack(p, m_pzModel.get(), AX_LIST_MODEL_BODY), 0);
        return p;
    }
    // Stays valid when a case assigns a fresh Visits to m_zVisits, since the object keeps its
    // address.
    int64_t Data() { return reinterpret_cast<int64_t>(&m_zVisits); }

    QrvErrorLogScope m_zLog;
    QrvListTableScope m_zTables;
    QrvRingList m_zRing{TYPE};
    vuq::KliVuqListOldImpl m_zBodies{AX_LIST_MODEL_BODY};
    QrvRecords m_zRec;
    std::unique_ptr<_AX_MODEL> m_pzModel;
    std::deque<_AX_BODY> m_dzBody;
    AX_PROGRESS_CALLBACK m_pfOldSecondary = nullptr;
    AX_INTERRUPT_CALLBACK m_pfOldInterrupt = nullptr;
    Visits m_zVisits;
};

TEST_F(ForAllTest, EmptyListVisitsNothingAndReportsNoProgress)
{
    QrvParent* p = Ring({});
    // The range 0 to 100 is active, yet an empty list shows neither a start nor an end value and
    // is not polled.
    EXPECT_EQ(ax_DoForAllWithDataPB(p, TYPE, Visit, 1, Data(), 0, 100), 0);
    EXPECT_EQ(ax_DoForAllWithDataByTablePB(p, TYPE, Visit, 1, Data(), 0, 100), 0);
    EXPECT_EQ(ax_DoForAllWithDataByTableCheckPB(p, TYPE, Visit, 1, Data(), 0, 100), 0);
    EXPECT_TRUE(m_zVisits.vId.empty());
    EXPECT_TRUE(s_viProgress.empty());
    EXPECT_EQ(s_nInterruptPoll, 0);
}

TEST_F(ForAllTest, ProgressOverFourStepsAndPollingWithoutProgress)
{
    QrvParent* p = Ring({1, 2, 3, 4});
    EXPECT_EQ(ax_DoForAllWithDataPB(p, TYPE, Visit, 1, Data(), 0, 100), 0);
    // Four elements give five values: one before each visit, 100 * i / 4, and the end of the range
    // after the last. The polls number only four, so the closing value is shown without one.
    EXPECT_EQ(s_viProgress, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(s_nInterruptPoll, 4);

    s_viProgress.clear();
    EXPECT_EQ(ax_DoForAllWithDataByTablePB(p, TYPE, Visit, 1, Data(), 20, 60), 0);
    // The same steps scaled into 20 to 60: 20 + 40 * i / 4.
    EXPECT_EQ(s_viProgress, (std::vector<int>{20, 30, 40, 50, 60}));

    s_viProgress.clear();
    s_nInterruptPoll = 0;
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, Visit, 1, Data()), 0);
    EXPECT_TRUE(s_viProgress.empty());
    EXPECT_EQ(s_nInterruptPoll, 4);  // polled before every element
    // The record is not cleared between the three walks, so each of them adds its four ids.
    EXPECT_EQ(m_zVisits.vId, (Ids{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
}

TEST(ListProgressValueTest, FromToAndRatio)
{
    EXPECT_EQ(vuq::kliProgressValueOfList(1, 4, 0, 100), 25);
    EXPECT_EQ(vuq::kliProgressValueOfList(1, 3, 0, 100), 33);   // truncated
    // Both limits are negative and are replaced by 0 and 100, and 2 of 4 then gives 50.
    EXPECT_EQ(vuq::kliProgressValueOfList(2, 4, -5, -1), 50);   // from 0, to 100
    // A count of zero or less has no usable ratio and gives the upper limit.
    EXPECT_EQ(vuq::kliProgressValueOfList(2, 0, 10, 40), 40);   // ratio 1
    EXPECT_EQ(vuq::kliProgressValueOfList(3, -2, 10, 40), 40);
}

TEST_F(ForAllTest, ErrorModes)
{
    // One row holds the error mode, the code returned for element 1, the result expected from the
    // walk and the ids expected to be visited.
    struct Case {
        int iMode;
        int iCode;
        int iResult;
        Ids visited;
    };
    const Case aCase[] = {
        {0, 3, 0, {1, 2, 3}},   // reported and cleared, every element
        {0, -3, 0, {1, 2, 3}},
        {1, 3, 3, {1}},         // stops after the first
        {1, -3, -3, {1}},
        {2, 3, 0, {1, 2, 3}},   // positive: go on
        {2, -3, -3, {1}},       // negative: stop
        {7, 3, 3, {1}},         // any other mode stops
    };
    QrvParent* p = Ring({1, 2, 3});
    for (const Case& c : aCase) {
        SCOPED_TRACE(testing::Message() << "mode " << c.iMode << " code " << c.iCode);
        // Live ring, table and checking table must agree on every row.
        for (int iWalk = 0; iWalk < 3; ++iWalk) {
            // The new record drops the ids of the previous walk but also the settings, so these
            // are filled in again.
            m_zVisits = Visits();
            m_zVisits.iListType = TYPE;
            m_zVisits.iFailOn = 1;
            m_zVisits.iCode = c.iCode;
            m_zLog.Clear();
            const int iResult = iWalk == 0   ? ax_DoForAllWithData(p, TYPE, Visit, c.iMode, Data())
                                : iWalk == 1 ? ax_DoForAllWithDataByTable(p, TYPE, Visit, c.iMode, Data())
                                             : ax_DoForAllWithDataByTableCheck(p, TYPE, Visit, c.iMode, Data());
            EXPECT_EQ(iResult, c.iResult) << "walk " << iWalk;
            EXPECT_EQ(m_zVisits.vId, c.visited) << "walk " << iWalk;
            if (c.iResult == 0) {
                EXPECT_EQ(m_zLog.Count(), 0);  // what was reported is cleared
            } else if (c.iCode > 0) {
                // A positive code that ended the walk must still be in the log. A negative one is
                // never pushed by the step, so it is not looked for.
                EXPECT_TRUE(m_zLog.HasExact("ax_ProcessOneElementInList", "pzFunc"));
            }
        }
    }
}

TEST_F(ForAllTest, NullVisitorsAreRefused)
{
    QrvParent* p = Ring({1});
    // Caught by the step itself, whose assertion text is checked on the next line.
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, nullptr, 1, Data()), 99);
    EXPECT_TRUE(m_zLog.Raised("pzFunc != 0"));
    // Here the step sees the adapter, which is not null; the adapter's own assertion refuses the
    // visitor.
    EXPECT_EQ(ax_DoForAll(p, TYPE, nullptr, 1), 99);
    EXPECT_EQ(ax_DoForAllWithTolByTableCheck(p, TYPE, nullptr, nullptr, 1), 99);
    // Mode 0 swallows the codes of visitors, but a failed assertion does not reach the error mode,
    // so 99 comes through.
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, nullptr, 0, Data()), 99);  // not an error code of a visitor
}

TEST_F(ForAllTest, SimpleAndContextVisitorsSeeTheElements)
{
    QrvParent* p = Ring({4, 5});
    EXPECT_EQ(ax_DoForAll(p, TYPE, SimpleVisit, 1), 0);
    EXPECT_EQ(ax_DoForAllWithTol(p, TYPE, TolVisit, &m_zVisits, 1), 0);
    EXPECT_EQ(ax_DoForAllByTable(p, TYPE, SimpleVisit, 1), 0);
    EXPECT_EQ(ax_DoForAllWithTolByTableCheck(p, TYPE, TolVisit, &m_zVisits, 1), 0);
    // Four walks over two elements, covering simple and context visitors on the live ring and on
    // the tables.
    EXPECT_EQ(m_zVisits.vId, (Ids{4, 5, 4, 5, 4, 5, 4, 5}));
}

TEST_F(ForAllTest, InterruptDuringAVisitorEndsBeforeTheNext)
{
    QrvParent* p = Ring({1, 2, 3});
    m_zVisits.bInterruptAfterFirst = true;
    // The first visitor returns 0 and mode 0 forgives codes, but the poll before element 2 still
    // ends the walk.
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, Visit, 0, Data()), 99);
    EXPECT_EQ(m_zVisits.vId, (Ids{1}));
    EXPECT_EQ(ax_GetInterruptStatus(), 2);

    // A status left at 2 ends every walk until it is reset, also when a
    // visitor's code coincides.
    ax_SetInterruptCallback(nullptr);
    m_zVisits = Visits();
    // No callback is left to report an interrupt; the status of 2 from the first walk alone stops
    // this one before its first visit.
    EXPECT_EQ(ax_DoForAllWithDataByTable(p, TYPE, Visit, 0, Data()), 99);
    EXPECT_TRUE(m_zVisits.vId.empty());
}

TEST_F(ForAllTest, ExpiredTimeLimitEndsTheWalk)
{
    QrvParent* p = Ring({1, 2});
    // Sets the status directly, so the case does not have to wait for a limit to run out.
    ax_SetTimeLimitStatus(AX_TIME_LIMIT_EXPIRED);
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, Visit, 0, Data()), 99);
    EXPECT_TRUE(m_zVisits.vId.empty());
}

TEST_F(ForAllTest, TableWalkVisitsRemovedEntriesTheCheckingWalkSkipsThem)
{
    QrvParent* p = Ring({1, 2, 3});
    m_zVisits.iRemoveNextOf = 1;
    EXPECT_EQ(ax_DoForAllWithDataByTable(p, TYPE, Visit, 1, Data()), 0);
    EXPECT_EQ(m_zVisits.vId, (Ids{1, 2, 3}));  // 2 was removed, still visited
    // The ring has lost element 2 although it was visited, which shows that the walk ran over its
    // snapshot.
    EXPECT_EQ(QrvRingList::Ids(p), (Ids{1, 3}));

    QrvParent* q = Ring({1, 2, 3});
    m_zVisits = Visits();
    m_zVisits.iListType = TYPE;
    m_zVisits.iRemoveNextOf = 1;
    EXPECT_EQ(ax_DoForAllWithDataByTableCheck(q, TYPE, Visit, 1, Data()), 0);
    // Element 2 is in the snapshot, but the lookup by id no longer finds it, so it is passed over.
    EXPECT_EQ(m_zVisits.vId, (Ids{1, 3}));
    EXPECT_EQ(QrvRingList::Ids(q), (Ids{1, 3}));
}

TEST_F(ForAllTest, CheckingWalkWithoutCheckFunctionOrIdsOrInterface)
{
    // No check function for the type: its code comes back, logged.
    QrvListTableScope::SetCheck(TYPE, nullptr);
    QrvParent* p = Ring({1, 0, 2});
    // The walk gives up before the first visit and returns the code of the failed lookup, not 99.
    EXPECT_EQ(ax_DoForAllWithDataByTableCheck(p, TYPE, Visit, 1, Data()), 3);
    EXPECT_TRUE(m_zLog.HasExact("DoForAllWithDataByTableCheckPB", "ax_GetFncCheckIndex"));
    EXPECT_TRUE(m_zVisits.vId.empty());

    // An entry without an id (a new element) is visited as itself.
    QrvListTableScope::SetCheck(TYPE, CheckRing);
    EXPECT_EQ(ax_DoForAllWithDataByTableCheck(p, TYPE, Visit, 1, Data()), 0);
    EXPECT_EQ(m_zVisits.vId, (Ids{1, 0, 2}));
    // Id 0 cannot tell which record was handed over, so the pointers are compared with the places
    // in the ring.
    EXPECT_EQ(m_zVisits.vElement, (std::vector<AX_ELEMENT*>{Nth(p, 0), Nth(p, 1), Nth(p, 2)}));
}

TEST_F(ForAllTest, CheckingWalkSkipsEntriesWithoutIdThatLeftTheList)
{
    // List types that the walk re-checks by id, over plain records of id 0
    // and others; the visitor of id 1 removes the element after it, which
    // has id 0: it is skipped, never handed over as null.
    for (int iType : {AX_LIST_BODY_PRIMITIVE, AX_LIST_BODY_HISTORY, AX_LIST_MODEL_ASSEMBLY, AX_LIST_ASMINST_ATU}) {
        SCOPED_TRACE(iType);
        QrvRingList zRing{iType};
        ax_SetListInterface(iType, &zRing, nullptr);
        // The check function below is a plain function pointer, so the lambda cannot capture iType
        // and reads the type from this static.
        s_iCheckType = iType;
        QrvListTableScope::SetCheck(iType, [](AX_ELEMENT* pParent, int iId, AX_ELEMENT** pp) {
            return ax_FindElementById(pParent, s_iCheckType, iId, pp);
        });
        QrvParent* p = m_zRec.Parent(100);
        // Two elements share id 0. The visitor of 1 removes the first of them, and the second must
        // still be visited.
        for (int32_t i : {1, 0, 0, 2})
            zRing.PushBack(m_zRec.Node(i), p);
        // Taken before the walk, while the kept element is still at place 2; after the removal it
        // moves to place 1.
        AX_ELEMENT* const pKept = Nth(p, 2);
        m_zVisits = Visits();
        m_zVisits.iListType = iType;
        m_zVisits.iRemoveNextOf = 1;
        EXPECT_EQ(ax_DoForAllWithDataByTableCheck(p, iType, Visit, 1, Data()), 0);
        EXPECT_EQ(m_zVisits.vId, (Ids{1, 0, 2}));
        ASSERT_EQ(m_zVisits.vElement.size(), 3u);
        // The ids alone would also match if the removed element had been visited instead of the
        // kept one.
        EXPECT_EQ(m_zVisits.vElement[1], pKept);
        for (AX_ELEMENT* pSeen : m_zVisits.vElement)
            EXPECT_NE(pSeen, nullptr);
        // zRing ends with this pass of the loop, so its registration must not stay behind.
        ax_SetListInterface(iType, nullptr, nullptr);
        QrvListTableScope::SetCheck(iType, nullptr);
    }
}

TEST_F(ForAllTest, CheckingWalkRestoresACurrentBodyWithoutId)
{
    _AX_BODY* pzNew = Body(0, 1);
    Body(7, 1);
    // The body with id 0 is current before the walk. It cannot be found again by id, so the walk
    // has to recognise it in another way to restore it.
    ASSERT_EQ(ax_SetCurrentBody(pzNew), 0);
    EXPECT_EQ(ax_DoForAllLoadedBodyInModelWithDataByTableCheck(m_pzModel.get(), Visit, 1, Data()), 0);
    EXPECT_EQ(m_zVisits.vCurrent.size(), 2u);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, pzNew);
}

TEST_F(ForAllTest, TraceDepthIsLoweredDuringTheVisitorAndRestored)
{
    QrvParent* p = Ring({1});
    ax_SetListTraceDepth(2);
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, Visit, 1, Data()), 0);
    // The step lowers the depth from 2 to 1 for the visitor, and the caller reads 2 again below.
    EXPECT_EQ(m_zVisits.iDepthSeen, 1);
    int iDepth = 0;
    ax_GetListTraceDepth(&iDepth);
    EXPECT_EQ(iDepth, 2);
    ax_SetListTraceDepth(0);
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, Visit, 1, Data()), 0);
    // The depth is lowered even when tracing is off, so the visitor sees 0 - 1.
    EXPECT_EQ(m_zVisits.iDepthSeen, -1);
}

std::vector<std::string> s_vTrace;

void RecordTrace(int iKind, int iLevel, const char* acText)
{
    s_vTrace.push_back(std::to_string(iKind) + "/" + std::to_string(iLevel) + " " + acText);
}

void NameElement(AX_ELEMENT* p, char* acText)
{
    // Writes at most AX_ELEMENT_NAME_SIZE characters, including the closing zero.
    std::snprintf(acText, AX_ELEMENT_NAME_SIZE, "#%d", static_cast<int>(IdOf(p)));
}

TEST_F(ForAllTest, TraceLinesWhileTheDepthIsPositiveButNotForBodies)
{
    s_vTrace.clear();
    AX_TRACE_CALLBACK pfOldTrace = ax_SetTraceCallback(RecordTrace);
    AX_ELEMENT_NAME_CALLBACK pfOldName = ax_SetElementNameCallback(NameElement);
    QrvParent* p = Ring({1, 2});
    Body(7, 1);
    ax_SetListTraceDepth(1);
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, Visit, 1, Data()), 0);
    EXPECT_EQ(ax_DoForAllWithData(m_pzModel.get(), AX_LIST_MODEL_BODY, Visit, 1, Data()), 0);
    ax_SetListTraceDepth(0);
    EXPECT_EQ(ax_DoForAllWithData(p, TYPE, Visit, 1, Data()), 0);
    ax_SetTraceCallback(pfOldTrace);
    ax_SetElementNameCallback(pfOldName);
    // Only the first walk leaves lines, a start and an end for each element. The body walk at
    // depth 1 and the ring walk at depth 0 add none.
    EXPECT_EQ(s_vTrace, (std::vector<std::string>{"0/5 (start) #1", "0/5 ( end ) #1", "0/5 (start) #2",
                                                  "0/5 ( end ) #2"}));
}

TEST_F(ForAllTest, ShowProgressOfListUsesThePlainChannel)
{
    AX_PROGRESS_CALLBACK pfOld = ax_SetProgressCallback(RecordProgress);
    // A scale or offset left from elsewhere would change the value that arrives, so both are reset
    // before 25 is expected.
    ax_ResetProgressScale();
    ax_ResetProgressOffset();
    ax_EnableProgress(1);
    EXPECT_EQ(ax_ShowProgressOfList(1, 4, 0, 100), 0);
    EXPECT_EQ(s_viProgress, (std::vector<int>{25}));
    s_iInterruptAnswer = 1;
    // The value is reported before the poll, so only the result and the status show the interrupt.
    EXPECT_EQ(ax_ShowProgressOfList(2, 4, 0, 100), 99);
    EXPECT_EQ(ax_GetInterruptStatus(), 2);
    ax_SetProgressCallback(pfOld);
}

TEST_F(ForAllTest, ModelBodiesByLoadFlagWithTheCurrentBodyRestored)
{
    // The flags 0, 1, 2 and 1 cover a body that is skipped, two that are loaded and one that only
    // the general form visits.
    _AX_BODY* pB0 = Body(1, 0);
    _AX_BODY* pB1 = Body(2, 1);
    _AX_BODY* pB2 = Body(3, 2);
    _AX_BODY* pB3 = Body(4, 1);
    // Never added to the model, so it shows which walks restore a current body that is not in the
    // list.
    _AX_BODY zOutside{};
    zOutside.m_eTypeSelf = AX_TYPE_BODY;
    zOutside.iId = 99;
    ASSERT_EQ(ax_SetCurrentBody(&zOutside), 0);

    EXPECT_EQ(ax_DoForAllLoadedBodyInModelWithData(m_pzModel.get(), Visit, 1, Data()), 0);
    EXPECT_EQ(m_zVisits.vId, (Ids{2, 4}));
    EXPECT_EQ(m_zVisits.vCurrent, (std::vector<_AX_BODY*>{pB1, pB3}));  // each current while visited
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, &zOutside);

    // The list-type form skips only bodies whose flag is 0.
    m_zVisits = Visits();
    EXPECT_EQ(ax_DoForAllWithData(m_pzModel.get(), AX_LIST_MODEL_BODY, Visit, 1, Data()), 0);
    // Body 3 with flag 2 is included here, while the loaded-only walk above left it out.
    EXPECT_EQ(m_zVisits.vId, (Ids{2, 3, 4}));
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, &zOutside);

    for (int iWalk = 0; iWalk < 2; ++iWalk) {
        m_zVisits = Visits();
        const int iResult = iWalk == 0
                                ? ax_DoForAllLoadedBodyInModelWithDataByTable(m_pzModel.get(), Visit, 1, Data())
                                : ax_DoForAllLoadedBodyInModelWithDataByTableCheck(m_pzModel.get(), Visit, 1, Data());
        EXPECT_EQ(iResult, 0);
        EXPECT_EQ(m_zVisits.vId, (Ids{2, 4})) << iWalk;
        ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
        // The checking walk puts back only a body that is still in the model.
        EXPECT_EQ(pzCurrent, iWalk == 0 ? &zOutside : pB3) << iWalk;
    }
    // The checking walk left pB3 current, so the outside body is made current again for the last
    // part.
    ASSERT_EQ(ax_SetCurrentBody(&zOutside), 0);

    // A stop still puts the body back.
    m_zVisits = Visits();
    m_zVisits.iFailOn = 2;
    m_zVisits.iCode = 8;
    // Stops at body 2, the first one visited, and still has to put the outside body back.
    EXPECT_EQ(ax_DoForAllLoadedBodyInModelWithData(m_pzModel.get(), Visit, 1, Data()), 8);
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, &zOutside);
    (void)pB0;
    (void)pB2;
}

TEST_F(ForAllTest, CheckingWalkRestoresOnlyABodyStillInTheModel)
{
    _AX_BODY* pB1 = Body(1, 1);
    _AX_BODY* pB2 = Body(2, 1);
    ASSERT_EQ(ax_SetCurrentBody(pB2), 0);
    // The visitor of body 1 takes body 2 out of the model.
    m_zVisits.iListType = AX_LIST_MODEL_BODY;
    m_zVisits.iRemoveNextOf = 1;
    EXPECT_EQ(ax_DoForAllLoadedBodyInModelWithDataByTableCheck(m_pzModel.get(), Visit, 1, Data()), 0);
    // Body 2 was taken out before its turn, so the checking walk does not visit it.
    EXPECT_EQ(m_zVisits.vId, (Ids{1}));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, pB1);  // body 2 is gone: the last visited stays current
}

// The plain walk does not make current again a body that a visitor took out
// of the model: body 2's visitor takes body 1, current before the walk, out.
TEST_F(ForAllTest, PlainWalkDoesNotRestoreABodyTakenOut)
{
    Body(1, 1);
    _AX_BODY* pB2 = Body(2, 1);
    _AX_BODY* pB1 = nullptr;
    // The list is a ring, so the element after the last body is the first, body 1.
    ASSERT_EQ(ax_GetNextElement(reinterpret_cast<AX_ELEMENT*>(pB2), AX_LIST_MODEL_BODY,
                                reinterpret_cast<AX_ELEMENT**>(&pB1)),
              0);
    ASSERT_EQ(ax_SetCurrentBody(pB1), 0);
    m_zVisits.iListType = AX_LIST_MODEL_BODY;
    m_zVisits.iRemoveNextOf = 2;
    EXPECT_EQ(ax_DoForAllLoadedBodyInModelWithDataByTable(m_pzModel.get(), Visit, 1, Data()), 0);
    // Both bodies are visited because body 1 comes first; it is removed only during the visit of
    // body 2.
    EXPECT_EQ(m_zVisits.vId, (Ids{1, 2}));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, pB2);  // body 1 is gone: the last visited stays current
}

int FailingBodyCallback(_AX_BODY*)
{
    return 4;
}

TEST_F(ForAllTest, CurrentBodyAndItsCallback)
{
    _AX_BODY* pB1 = Body(1, 1);
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(ax_SetCurrentBody(pB1), 0);
    // Null is refused with code 1 and the body that was current before stays so.
    EXPECT_EQ(ax_SetCurrentBody(nullptr), 1);
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, pB1);

    _AX_BODY* pB2 = Body(2, 1);
    ax_SetCallBackForBody(FailingBodyCallback);
    EXPECT_EQ(ax_SetCurrentBody(pB2), 0);  // a failing callback changes nothing
    // Taken out again at once, since the callback would otherwise also run for later changes of
    // the current body.
    ax_SetCallBackForBody(nullptr);
    ASSERT_EQ(ax_GetCurrentBody(&pzCurrent), 0);
    EXPECT_EQ(pzCurrent, pB2);
    EXPECT_EQ(m_zLog.Count(), 0);  // reported and cleared

    EXPECT_EQ(*ax_GetCurrentBodyIdPtr(), 2);
    ax_ClearCurrentBodyForVuqInternalUse();
    pzCurrent = pB1;
    // Without a current body the call returns 1 and does not write to its output.
    EXPECT_EQ(ax_GetCurrentBody(&pzCurrent), 1);
    EXPECT_EQ(pzCurrent, pB1);  // unchanged
    EXPECT_EQ(*ax_GetCurrentBodyIdPtr(), -1);

    int iLoadF = -1;
    EXPECT_EQ(ax_GetBodyLoadF(pB2, &iLoadF), 0);
    EXPECT_EQ(iLoadF, 1);
    EXPECT_EQ(ax_GetBodyLoadF(nullptr, &iLoadF), 1);
    // The code gives the position of the argument that was null: 1 for the body, 2 for the flag.
    EXPECT_EQ(ax_GetBodyLoadF(pB2, nullptr), 2);
    EXPECT_TRUE(m_zLog.HasExact("ax_GetBodyLoadF", "NULL pointer"));

    char acName[80] = "x";
    EXPECT_EQ(ax_GetBodyName2(nullptr, 80, nullptr, acName), 1);
    // The record was built by hand and has no object-model body behind it, so the assertion fires
    // and 99 comes back.
    EXPECT_EQ(ax_GetBodyName2(pB2, 80, nullptr, acName), 99);  // no object-model body
    EXPECT_TRUE(m_zLog.Raised("!pzKxmBody.IsNull()"));
    EXPECT_EQ(ax_GetBodyName(pB2, nullptr), 99);
}

TEST_F(ForAllTest, RangeWalkThroughTheTable)
{
    QrvParent* p = Ring({1, 2, 3});
    AX_ELEMENT* pFirst = nullptr;
    AX_ELEMENT* pLast = nullptr;
    ax_GetFirstElement(p, TYPE, &pFirst);
    // The ring closes on itself, so the element before the first is the last.
    ax_GetPrevElement(pFirst, TYPE, &pLast);
    EXPECT_EQ(ax_DoForRange(pFirst, pLast, TYPE, Visit, 1, Data()), 0);
    EXPECT_EQ(m_zVisits.vId, (Ids{1, 2, 3}));
    // No interface is registered for this list type, so the call ends with 99 before it looks at
    // the elements.
    EXPECT_EQ(ax_DoForRange(pFirst, pLast, AX_LIST_MODEL_ASSEMBLY, Visit, 1, Data()), 99);
}

} // namespace
