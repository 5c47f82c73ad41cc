/*
 * Drives ck_CheckAllInBody on an open box and compares its return code, the items it called and
 * the traces it leaves. The first tests use the program's own check items and count the free-edge
 * records left on the body. The later ones put small template items into the slots, which note
 * their id in Runs(), so that order, failure, time-out and interruption can be staged. Switches,
 * callbacks, the clock and the recording vectors outlive a single test, so the fixtures prepare or
 * reset them around it.
 */
#include "vuq_check/framework/ck_CheckAllInBody.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_check/framework/records/cancelled/ck_CancelledRecord.h"
#include "vuq_check/framework/st_CheckItemSlots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ShowProgress.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include "nurbs/ac/ac_curve.h"
#include "testing/ErrorLogScope.h"

#include "vuq_check/framework/CheckSlotTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds the body under test and the settings to be put back. CheckRunTest derives from it, so its
// SetUp and TearDown enclose those of the later tests too.
class CheckAllInBodyTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ck_InitControlData2(1));
        m_iSavedLevel = ax_GetCheckedModifyNum();
        // The level is process-wide; the old value is kept in m_iSavedLevel until TearDown.
        ax_SetCheckedModifyNum(-1);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder zBuilder(reinterpret_cast<_AX_BODY*>(m_pzBody));
        // Without its top the cube has 5 faces but still 12 edges and 8 vertices, the counts later
        // tests expect. The four rim edges border one face each and join into one closed run,
        // hence the single free-edge record.
        axtest::AddCube(zBuilder, {0, 0, 0}, 1.0, axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP);
    }
    // Puts the process-wide settings back before the base fixture is torn down, so that neither a
    // switch nor the extension flag reaches the next test.
    void TearDown() override
    {
        ax_SetCheckedModifyNum(m_iSavedLevel);
        ch_SetFlagCheckWithExtendedSurfToIncludeUv(0);
        ck_InitControlData2(1);
        BrepBodyFixture::TearDown();
    }
    // Deletes the free-edge records of an earlier run. The cases of one test share the body, so
    // without this RunCount would add up their findings. A failed ASSERT here leaves only this
    // helper, not the calling test.
    void ClearRuns()
    {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &nAttr, &apzAttr));
        for (int i = 0; i < nAttr; ++i)
            EXPECT_EQ(0, ax_delatr(&apzAttr[i]));
        // The array of pointers is a separate allocation from the attributes deleted above and is
        // released on its own.
        void* pv = apzAttr;
        ax_free(&pv);
    }
    // Counts the free-edge records on the body, one kind of finding only; what other checks record
    // does not show here. It uses EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    int RunCount() const
    {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &nAttr, &apzAttr));
        void* pv = apzAttr;
        ax_free(&pv);
        return nAttr;
    }

    QrvErrorLogScope m_zLog;
    AX_ELEMENT* m_pzBody = nullptr;
    int m_iSavedLevel = -1;
};

// The enabled categories run by their items; one without an item keeps the
// run from passing for clean.
TEST_F(CheckAllInBodyTest, EnabledCategoriesRunAndMissingItemsAreReported)
{
    // One row: the ids switched on and skipped, the extension flag, then the expected return code
    // and number of free-edge records. Rows that leave iUnbound out pass 0 to the scope.
    struct Case {
        const char* acName;
        std::vector<int32_t> vOn, vSkip;
        int iExtendToUv;
        int iResult;
        int nRun;
        int32_t iUnbound = 0; // a check whose item counts as not built
    };
    // The row with the unbuilt item expects 90 and still one record: the missing item changes the
    // result but does not keep the free-edge check from running.
    const Case azCase[] = {
        {"nothing switched on", {}, {}, 0, 0, 0},
        {"the free-edge run check", {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, {}, 0, 0, 1},
        {"skipped", {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, 0, 0, 0},
        {"the reserved ids run nothing", {AX_CHECK_RESERVED_124, AX_CHECK_RESERVED_125}, {}, 0, 0, 0},
        {"an item not built", {AX_CHECK_CURVE_CUSP, AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, {}, 0, 90, 1,
         AX_CHECK_CURVE_CUSP},
        {"the items built run by their slots",
         {AX_CHECK_LOOP_GAP, AX_CHECK_EDGES_ACUTE_CONNECTION, AX_CHECK_CURVE_SELF_INT,
          AX_CHECK_EDGES_FREE_CONNECTED_ARRAY},
         {}, 0, 0, 1},
        // The box's surfaces already hold their UV curves: nothing to extend.
        {"surfaces to be extended", {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY}, {}, 1, 0, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // Has to come before the switches are set: it clears those of the previous row. Otherwise
        // the skip switch of the third row would still suppress the free-edge check in the fifth.
        ASSERT_EQ(0, ck_InitControlData2(1));
        // Must be a named object, so that the item stays unbound until the end of this iteration
        // and the run falls within its life.
        const cktest::UnboundItemScope zUnbound(c.iUnbound);
        ClearRuns();
        for (int32_t iId : c.vOn)
            ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
        for (int32_t iId : c.vSkip)
            ASSERT_EQ(0, ck_SetCheckSkipSwitch(iId, 1));
        ASSERT_EQ(0, ch_SetFlagCheckWithExtendedSurfToIncludeUv(static_cast<unsigned int>(c.iExtendToUv)));
        EXPECT_EQ(c.iResult, ck_CheckAllInBody(m_pzBody));
        EXPECT_EQ(c.nRun, RunCount());
    }
}

// Surface geometry first, the checks over several shells or volumes last.
TEST_F(CheckAllInBodyTest, PassesFollowTheKindOfCheck)
{
    struct Case {
        int32_t iId;
        int iPass;
    };
    // The pass does not follow from the size of the id: 214 belongs to the last pass and its
    // neighbour 215 to the first.
    for (const Case& c : {Case{113, 0}, Case{215, 0}, Case{100, 1}, Case{102, 1}, Case{206, 1}, Case{220, 1},
                          Case{150, 2}, Case{214, 2}}) {
        // Starts at a value that is no pass, so an output left unwritten fails the comparison.
        int iPass = -1;
        EXPECT_EQ(0, st_CheckTypeOfPDQItems(c.iId, &iPass));
        EXPECT_EQ(c.iPass, iPass) << c.iId;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The run driven by items of the test's own.

namespace {

// Ids of the test items in the order they were called. Items are plain function pointers and
// cannot capture a fixture, so the list is a static; CheckRunTest::SetUp empties it.
std::vector<int32_t>& Runs()
{
    static std::vector<int32_t> v;
    return v;
}
std::vector<int>& Progress()
{
    static std::vector<int> v;
    return v;
}
void RecordProgress(int iPercent)
{
    Progress().push_back(iPercent);
}
// Detail texts in order of arrival. Unlike Runs() and Progress() it is not emptied by SetUp, so a
// test that reads it clears it first.
std::vector<std::string>& Details()
{
    static std::vector<std::string> v;
    return v;
}
void RecordDetail(int, int, const char* acText)
{
    Details().emplace_back(acText);
}
// Time returned by FakeClock, in nanoseconds. It moves only when SlowDouble adds to it and is not
// set back between tests, so only differences between readings matter.
int64_t s_iFakeNow = 0;
int64_t FakeClock()
{
    return s_iFakeNow;
}
// Answers yes each time it is asked, so a walk that polls it is stopped.
int InterruptAsked()
{
    return 1;
}
// Does nothing and reports success. The walks that use it are there for the time and interrupt
// checks made by the walker.
int Visit(AX_ELEMENT*)
{
    return 0;
}

// Records its id and reports half of its range.
template <int32_t ID>
int RunNone(AX_ELEMENT*)
{
    Runs().push_back(ID);
    ax_ShowProgressInRange(50);
    return 0;
}
// The same item in the second signature a slot accepts, with an extra double that is ignored here.
template <int32_t ID>
int RunDouble(AX_ELEMENT* pzBody, double)
{
    return RunNone<ID>(pzBody);
}
// Returns RC without reporting progress or walking the body, so the code reaches the run with no
// time-out or interruption behind it.
template <int32_t ID, int RC>
int FailDouble(AX_ELEMENT*, double)
{
    Runs().push_back(ID);
    return RC;
}
template <int32_t ID>
int ThrowNone(AX_ELEMENT*)
{
    // Noted before the throw, so the order check still sees that the item was called.
    Runs().push_back(ID);
    throw std::runtime_error("item broke");
}
// Takes two and a half seconds of the test clock, then walks the edges.
template <int32_t ID>
int SlowDouble(AX_ELEMENT* pzBody, double)
{
    Runs().push_back(ID);
    // The jump exceeds the limit of 1 set by the test, so the walk below finds the time used up.
    // Its return code is passed on as the item's own.
    s_iFakeNow += 2500000000LL;
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, Visit, 0, 0, 100);
}
// Walks the edges while the user asks to stop.
template <int32_t ID>
int InterruptedNone(AX_ELEMENT* pzBody)
{
    Runs().push_back(ID);
    // Installed for this walk only and taken out before returning, so the run has to learn of the
    // interruption from what the walk left behind, not by asking again.
    AX_INTERRUPT_CALLBACK pfOld = ax_SetInterruptCallback(InterruptAsked);
    const int iRc = ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, Visit, 0, 0, 100);
    ax_SetInterruptCallback(pfOld);
    return iRc;
}

// Adds recording and slot replacement to the base fixture, and saves the time-limit state and
// progress callback that the tests disturb.
class CheckRunTest : public CheckAllInBodyTest {
protected:
    void SetUp() override
    {
        CheckAllInBodyTest::SetUp();
        Runs().clear();
        Progress().clear();
        st_GetTimeLimitState(&m_zTimeLimit);
        m_pfProgress = ax_SetProgressCallback(RecordProgress);
    }
    void TearDown() override
    {
        ax_SetProgressCallback(m_pfProgress);
        st_SetTimeLimitClock(nullptr);
        st_SetTimeLimitState(&m_zTimeLimit);
        // An interruption staged by one test would otherwise still be pending when the next one
        // starts.
        ax_SetInterruptStatus(0);
        // The tests close their temporary log themselves, so the run must be detached from it
        // before anything else is written.
        ck_SetCheckTraceFile(nullptr);
        CheckAllInBodyTest::TearDown();
    }
    // Puts an item into the slot of iId and switches the category on. It is a template so that
    // both item signatures are accepted. Binding the same id again replaces the earlier item.
    template <class F>
    void Bind(int32_t iId, F pf)
    {
        ASSERT_EQ(0, st_ReplaceCheckItemSlot(CkItemSlot(iId, pf, nullptr), nullptr));
        ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
    }
    // Returns the whole log from its start. Reading goes on to end of file, which is what allows
    // the stream to be written again without repositioning; a later run therefore appends, and a
    // second call returns the lines of both runs. Lines longer than the buffer arrive in pieces
    // and are joined.
    static std::string Contents(FILE* pz)
    {
        std::rewind(pz);
        std::string str;
        char ac[256];
        while (std::fgets(ac, sizeof ac, pz) != nullptr)
            str += ac;
        return str;
    }
    static void ExpectNoRun()
    {
        // Starts at 0 so that the -1 must really have been written by the call.
        int an[3] = {0, 0, 0};
        ck_GetCheckProgressInfo(&an[0], &an[1], &an[2]);
        EXPECT_EQ(-1, an[0]);
        EXPECT_EQ(-1, an[1]);
        EXPECT_EQ(-1, an[2]);
    }

    AX_TIME_LIMIT_STATE m_zTimeLimit{};
    AX_PROGRESS_CALLBACK m_pfProgress = nullptr;
};

// Surface geometry first, the rest, then the checks over several shells;
// each category in its third of the progress, its counts around it.
TEST_F(CheckRunTest, PassesRunInOrderWithProgressAndCounts)
{
    // Bound in the reverse of the expected order, so the order seen in Runs() can only come from
    // the passes.
    Bind(150, &RunDouble<150>);
    Bind(102, &RunNone<102>);
    Bind(113, &RunDouble<113>);
    FILE* pzLog = std::tmpfile();
    ASSERT_NE(nullptr, pzLog);
    ck_SetCheckTraceFile(pzLog);
    msgtest::MessageCapture zMessages(0);
    Details().clear();
    AX_DETAIL_MESSAGE_CALLBACK pfDetail = ax_SetDetailMessageCallback(RecordDetail);
    ExpectNoRun();

    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    ax_SetDetailMessageCallback(pfDetail);

    EXPECT_EQ((std::vector<int32_t>{113, 102, 150}), Runs());
    // Three categories share 0 to 100. Each item reports 50 within its third, giving 16, 50 and 83
    // with fractions dropped, and the end of each category gives 33, 66 and 100.
    EXPECT_EQ((std::vector<int>{16, 33, 50, 66, 83, 100}), Progress());
    ExpectNoRun();
    int32_t iBody = 0;
    ASSERT_EQ(0, ax_getidx(m_pzBody, &iBody));
    int nVolume = -1;
    ASSERT_EQ(0, ax_GetBodyVolumeNum(reinterpret_cast<_AX_BODY*>(m_pzBody), &nVolume));
    std::string strCounts;
    for (int32_t iId : {113, 102, 150}) {
        // The id is followed by volumes, faces, edges and vertices. The items change nothing, so
        // the start and end lines carry the same counts; a blank line closes each category.
        const std::string strIds = std::to_string(iId) + "," + std::to_string(nVolume) + ",5,12,8\n";
        strCounts += "start >>>,," + strIds + "end >>>,," + strIds + "\n";
    }
    EXPECT_EQ("," + std::to_string(iBody) + "\n" + strCounts, Contents(pzLog));
    std::fclose(pzLog);
    const std::vector<std::string>& v = zMessages.Messages();
    // Start line, three categories and finish line. ASSERT, because the indexing below needs all
    // five.
    ASSERT_EQ(5u, v.size());
    EXPECT_EQ(0u, v.front().find("## Start : Body ["));
    EXPECT_EQ("  Checking : Error ID[113]", v[1]);
    EXPECT_EQ("  Checking : Error ID[150]", v[3]);
    EXPECT_EQ(0u, v.back().find("## Finished : Body ["));
    EXPECT_EQ(v, Details());
}

// A failing or throwing item, or one answering 99 without an interruption,
// is logged and counted; the run goes on and passes.
TEST_F(CheckRunTest, FailingCategoriesAreCountedAndTheRunGoesOn)
{
    Bind(113, &FailDouble<113, 5>);
    Bind(102, &ThrowNone<102>);
    Bind(109, &FailDouble<109, 99>);
    Bind(150, &RunDouble<150>);

    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));

    EXPECT_EQ((std::vector<int32_t>{113, 102, 109, 150}), Runs());
    int nFailed = -1, nCancelled = -1;
    ck_GetCheckFailureInfo(&nFailed, &nCancelled);
    // The three are 113 with code 5, 102 with its exception and 109 with 99. The last counts as an
    // ordinary failure because no interruption stands behind the code.
    EXPECT_EQ(3, nFailed);
    EXPECT_EQ(0, nCancelled);
    ExpectNoRun();
}

// A category out of time leaves its cancelled record; the next one gets a
// fresh limit and runs to its end.
TEST_F(CheckRunTest, TimeLimitCancelsOneCategoryOnly)
{
    // The test clock goes in before the limit is set, so that no reading of the real clock is
    // mixed with the fake ones.
    st_SetTimeLimitClock(FakeClock);
    ASSERT_EQ(0, ax_SetTimeLimit(1));
    CkCheckTimeLimitFlagScope zFlag(1);
    Bind(113, &SlowDouble<113>);
    Bind(102, &RunNone<102>);
    Bind(150, &SlowDouble<150>);

    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));

    EXPECT_EQ((std::vector<int32_t>{113, 102, 150}), Runs());
    // Pairs of id and expected cancelled state. 102 follows a category that ran out of time yet is
    // not cancelled, which shows that its limit was started anew.
    for (const auto& c : {std::pair<int32_t, int>{113, 1}, {102, 0}, {150, 1}}) {
        int b = -1;
        ASSERT_EQ(0, ck_IsCancelled(m_pzBody, c.first, &b));
        EXPECT_EQ(c.second, b) << c.first;
    }
    int nFailed = -1, nCancelled = -1;
    ck_GetCheckFailureInfo(&nFailed, &nCancelled);
    EXPECT_EQ(2, nCancelled);
    // The run leaves the timer off, but the flag that asks for it stays at 1 while zFlag lives.
    EXPECT_EQ(AX_TIME_LIMIT_OFF, ax_GetTimeLimitStatus());
    int iFlag = -1;
    ASSERT_EQ(0, ck_GetCheckTimeLimitFlag(&iFlag));
    EXPECT_EQ(1, iFlag);
}

// An interruption in pass 1 stops the run at once with 99: 150 is never called, no finish line is
// shown, and 102 gets no cancelled record, since that is kept for time-outs.
TEST_F(CheckRunTest, UserInterruptEndsTheRun)
{
    Bind(113, &RunDouble<113>);
    Bind(102, &InterruptedNone<102>);
    Bind(150, &RunDouble<150>);
    msgtest::MessageCapture zMessages(0);

    EXPECT_EQ(99, ck_CheckAllInBody(m_pzBody));

    EXPECT_EQ((std::vector<int32_t>{113, 102}), Runs());
    EXPECT_EQ(0, zMessages.Count("## Finished"));
    ExpectNoRun();
    int b = -1;
    ASSERT_EQ(0, ck_IsCancelled(m_pzBody, 102, &b));
    EXPECT_EQ(0, b);
}

// An extension walk that does not complete ends the run before pass 1.
TEST_F(CheckRunTest, FailedSurfaceExtensionEndsTheRun)
{
    Bind(113, &RunDouble<113>);
    Bind(102, &RunNone<102>);
    ASSERT_EQ(0, ch_SetFlagCheckWithExtendedSurfToIncludeUv(1));
    msgtest::MessageCapture zMessages(0);
    AX_INTERRUPT_CALLBACK pfOld = nullptr;
    // Stands in for the item bound to 113 above. It succeeds but leaves the interrupt callback
    // installed, so the first to be stopped is the extension walk between passes 0 and 1. That
    // gives 30, and 102 is not reached.
    struct Interrupt {
        static int Run(AX_ELEMENT* pzBody, double)
        {
            Runs().push_back(113);
            ax_SetInterruptCallback(InterruptAsked);
            (void)pzBody;
            return 0;
        }
    };
    Bind(113, &Interrupt::Run);

    EXPECT_EQ(30, ck_CheckAllInBody(m_pzBody));
    ax_SetInterruptCallback(pfOld);

    EXPECT_EQ((std::vector<int32_t>{113}), Runs());
    EXPECT_EQ(0, zMessages.Count("## Finished"));
    ExpectNoRun();
}

// Return code of the inner run; -1 is none of the codes ck_CheckAllInBody returns.
int s_iNestedResult = -1;
// A category that starts another run on the same body.
int NestedNone(AX_ELEMENT* pzBody)
{
    Runs().push_back(102);
    s_iNestedResult = ck_CheckAllInBody(pzBody);
    return 0;
}

// The inner run is turned away with 10 before it calls an item, so 102 appears once and the
// nesting does not recurse. The outer run is undisturbed and still ends with 0.
TEST_F(CheckRunTest, OneRunAtATime)
{
    Bind(102, &NestedNone);
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ(10, s_iNestedResult);
    EXPECT_EQ((std::vector<int32_t>{102}), Runs());
    ExpectNoRun();
}

// The preparation of models from the system whose edges the checks want
// rational.
TEST_F(CheckRunTest, EdgesBecomeRational)
{
    ASSERT_EQ(0, st_SetEdgesRationalFlag(m_pzBody));
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE)) {
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pz));
        int bRational = 0;
        ASSERT_EQ(0, ac_GetNbcRational(pz, &bRational));
        EXPECT_EQ(1, bRational);
    }
    // Order is volumes, faces, edges, vertices; the volume count is not compared here.
    int32_t aiCount[4] = {-1, -1, -1, -1};
    ASSERT_EQ(0, st_CountElementNum(m_pzBody, aiCount));
    EXPECT_EQ(5, aiCount[1]);
    EXPECT_EQ(12, aiCount[2]);
    EXPECT_EQ(8, aiCount[3]);
}

// The reserved ids run nothing but take their share of the progress and
// their lines; with nothing switched on only the body's line is written.
TEST_F(CheckRunTest, ReservedIdsAndNothingSwitchedOn)
{
    FILE* pzLog = std::tmpfile();
    ASSERT_NE(nullptr, pzLog);
    ck_SetCheckTraceFile(pzLog);
    msgtest::MessageCapture zMessages(0);
    int32_t iBody = 0;
    ASSERT_EQ(0, ax_getidx(m_pzBody, &iBody));

    // With nothing enabled the run still shows its start and finish lines, hence two messages, but
    // has no category to report progress for.
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ("," + std::to_string(iBody) + "\n", Contents(pzLog));
    EXPECT_EQ(2u, zMessages.Messages().size());
    EXPECT_TRUE(Progress().empty());

    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_RESERVED_124, 1));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_RESERVED_125, 1));
    Bind(102, &RunNone<102>);
    // Drops the lines of the first run so that the counts below belong to the second.
    zMessages.Messages().clear();
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ((std::vector<int32_t>{102}), Runs());
    // 102 comes first and gives 16 from within and 33 at its end. 124 and 125 call no item, so
    // they add only their end points, 66 and 100.
    EXPECT_EQ((std::vector<int>{16, 33, 66, 100}), Progress());
    EXPECT_EQ(1, zMessages.Count("  Checking : Error ID[124]"));
    EXPECT_EQ(1, zMessages.Count("  Checking : Error ID[125]"));
    // Still holds the line of the first run as well, so the text is searched rather than compared
    // as a whole.
    const std::string strLog = Contents(pzLog);
    EXPECT_NE(std::string::npos, strLog.find("start >>>,,124,"));
    EXPECT_NE(std::string::npos, strLog.find("end >>>,,125,"));
    std::fclose(pzLog);
}

} // namespace
