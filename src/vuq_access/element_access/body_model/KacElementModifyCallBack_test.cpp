// Element-modify callbacks against bodies of the fixture: which element each
// kind checks and passes on, the registration order, removal by function,
// and the refusals that stop a run; the model's warning callback and the
// current-body guard.
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/geometry_topology/ax_AccessTestSupport.h"
#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ExecWarningMessageCallback.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using kevtest::HandleOf;
using mox::KxmSmartPtr;
using vuq::KacElementModifyCallBack;

// What the callbacks saw, in call order.
struct Recorder {
    // Each entry pairs the element passed in with the number of the callback that ran, 1 for
    // RecordA and 2 for RecordB, so one vector shows both the elements and the order.
    std::vector<std::pair<AX_ELEMENT*, int>> vCall;
};

int RecordA(AX_ELEMENT* pzElement, void* pUserData)
{
    // The cast relies on each Set call in these tests passing the address of a Recorder as user
    // data.
    static_cast<Recorder*>(pUserData)->vCall.emplace_back(pzElement, 1);
    return 0;
}
int RecordB(AX_ELEMENT* pzElement, void* pUserData)
{
    static_cast<Recorder*>(pUserData)->vCall.emplace_back(pzElement, 2);
    // Non-zero on purpose: the tests expect a run to go on to the next callback and still return 0
    // after this result.
    return 7;
}

// Gives each test a body with id tables, and helpers to create elements, keep them held and enter
// them in that body.
class ElementModifyCallBackTest : public axtest::AccessFixture {
protected:
    void SetUp() override
    {
        axtest::AccessFixture::SetUp();
        m_pzBody = MakeBodyWithTables();
    }
    void TearDown() override
    {
        // The held elements are let go before the base class takes down what it set up.
        m_vzKeep.clear();
        axtest::AccessFixture::TearDown();
    }

    template <class T>
    KxmSmartPtr<T> Keep()
    {
        // The vector holds a second reference, so the element lasts until TearDown even if the
        // test drops its own pointer.
        KxmSmartPtr<T> pz = Make<T>();
        m_vzKeep.push_back(pz);
        return pz;
    }
    // The element in the body list with the id; bIndexed enters it in the
    // body's id table of its kind as well.
    void Join(AX_ELEMENT* pzElement, int iList, int32_t iId, bool bIndexed = true)
    {
        // A failed ASSERT in this helper leaves only Join, not the test that called it; the
        // failure is still reported.
        ASSERT_EQ(0, ax_PushBack(pzElement, m_pzBody, iList));
        ASSERT_EQ(0, ax_setidx(pzElement, iId));
        // The other branch removes the element from the table, which gives a body member that has
        // its id but no table entry.
        if (bIndexed)
            ax_AddElementToIndexTable(m_pzBody, pzElement);
        else
            ax_DeleteElementFromIndexTable(m_pzBody, pzElement);
    }

    _AX_BODY* m_pzBody = nullptr;
    std::vector<KxmSmartPtr<mox::KxmElement>> m_vzKeep;
};

// Points, curves and surfaces are not joined to the body themselves; they count as part of it
// through the vertex, edge or trimmed surface that uses them. The callback must still receive the
// element handed in, not that user.
TEST_F(ElementModifyCallBackTest, EachKindPassesTheElementItWasGivenWhenItsUserIsInTheBody)
{
    const KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Keep<mox::KxmBrepVertex>();
    const KxmSmartPtr<mox::KxmBrepPoint> pzPoint = Keep<mox::KxmBrepPoint>();
    // This link is the point's only tie to the body, as just the vertex is joined below.
    pzVertex->SetPoint(pzPoint);
    Join(HandleOf(pzVertex.Get()), AX_LIST_BODY_VERTEX, 11);

    const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = Keep<mox::KxmBrepEdge>();
    const KxmSmartPtr<mox::KxmBrepCurve> pzCurve = Keep<mox::KxmBrepCurve>();
    pzEdge->SetCurve(pzCurve);
    Join(HandleOf(pzEdge.Get()), AX_LIST_BODY_EDGE, 12);

    const KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = Keep<mox::KxmBrepTSurface>();
    const KxmSmartPtr<mox::KxmBrepSurface> pzSurf = Keep<mox::KxmBrepSurface>();
    pzTSur->SetSurface(pzSurf);
    Join(HandleOf(pzTSur.Get()), AX_LIST_BODY_TSUR, 13);

    const KxmSmartPtr<mox::KxmBrepFace> pzFace = Keep<mox::KxmBrepFace>();
    Join(HandleOf(pzFace.Get()), AX_LIST_BODY_FACE, 14);

    // The handles come from smart pointers that are still held, so they stay valid through the
    // loop.
    const struct {
        const char* acName;
        int iKind;
        AX_ELEMENT* pzElement;
    } aCase[] = {
        {"point, not its vertex", AX_MODIFY_KIND_POINT, HandleOf(pzPoint.Get())},
        {"vertex", AX_MODIFY_KIND_VERTEX, HandleOf(pzVertex.Get())},
        {"curve, not its edge", AX_MODIFY_KIND_CURVE, HandleOf(pzCurve.Get())},
        {"edge", AX_MODIFY_KIND_EDGE, HandleOf(pzEdge.Get())},
        {"trimmed surface", AX_MODIFY_KIND_TSUR, HandleOf(pzTSur.Get())},
        {"surface, not its trimmed surface", AX_MODIFY_KIND_SURFACE, HandleOf(pzSurf.Get())},
        {"face", AX_MODIFY_KIND_FACE, HandleOf(pzFace.Get())},
    };
    // Each pass builds a fresh holder that unregisters at the end of the pass, so no entry of one
    // kind is left when the next kind is tried.
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        // Declared before the holder and so destroyed after it; the registered user data never
        // points to a dead recorder.
        Recorder zSeen;
        KacElementModifyCallBack zHolder;
        zHolder.Set(c.iKind, RecordA, &zSeen);
        EXPECT_EQ(0, ax_ExecElementModifyCallBack(c.pzElement, c.iKind));
        ASSERT_EQ(1u, zSeen.vCall.size());
        // For the point case this is the point's handle; receiving the vertex's handle would fail
        // here.
        EXPECT_EQ(c.pzElement, zSeen.vCall[0].first);
        // No other kind hears of it.
        for (int iOther = 0; iOther < AX_ELEMENT_MODIFY_KIND_NUM; ++iOther)
            if (iOther != c.iKind) {
                EXPECT_TRUE(m_pzModel->pzModifyCallbackLists->azList[iOther].empty());
            }
    }
    for (int i = 0; i < AX_ELEMENT_MODIFY_KIND_NUM; ++i)
        EXPECT_TRUE(m_pzModel->pzModifyCallbackLists->azList[i].empty()) << "holders unregister at their end";
}

// Tells apart two outcomes without a callback: a free element is passed over with 0 and no error
// record, while an element that fails a check gives 99 and a record.
TEST_F(ElementModifyCallBackTest, RunsThatCheckNothingOrStopBeforeTheFirstCallback)
{
    const KxmSmartPtr<mox::KxmBrepFace> pzInBody = Keep<mox::KxmBrepFace>();
    Join(HandleOf(pzInBody.Get()), AX_LIST_BODY_FACE, 21);
    const KxmSmartPtr<mox::KxmBrepFace> pzUnindexed = Keep<mox::KxmBrepFace>();
    // In the face list with id 22 but left out of the id table, so the table check is what stops
    // the run.
    Join(HandleOf(pzUnindexed.Get()), AX_LIST_BODY_FACE, 22, false);
    const KxmSmartPtr<mox::KxmBrepFace> pzFree = Keep<mox::KxmBrepFace>();
    const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = Keep<mox::KxmBrepEdge>();
    // A curve that no edge uses, and a vertex handed in as a point.
    const KxmSmartPtr<mox::KxmBrepCurve> pzLoneCurve = Keep<mox::KxmBrepCurve>();
    // Has no point and is not joined to the body; it serves only as an element of the wrong type
    // for the point kind.
    const KxmSmartPtr<mox::KxmBrepVertex> pzVertex = Keep<mox::KxmBrepVertex>();

    // Without a registered callback nothing is checked.
    EXPECT_EQ(0, ax_ExecElementModifyCallBack(HandleOf(pzEdge.Get()), AX_MODIFY_KIND_FACE));
    // The same face gives 0 again below with a callback registered, but there because it belongs
    // to no body. The edge passed as a face above turns into 99 once a callback is registered.
    EXPECT_EQ(0, ax_ExecElementModifyCallBack(HandleOf(pzFree.Get()), AX_MODIFY_KIND_FACE));

    Recorder zSeen;
    KacElementModifyCallBack zHolder;
    // One holder can serve several kinds because it has one slot per kind; a second Set for the
    // same kind would throw.
    zHolder.Set(AX_MODIFY_KIND_FACE, RecordA, &zSeen);
    zHolder.Set(AX_MODIFY_KIND_CURVE, RecordA, &zSeen);
    zHolder.Set(AX_MODIFY_KIND_POINT, RecordA, &zSeen);

    const struct {
        const char* acName;
        AX_ELEMENT* pzElement;
        int iKind;
        int iResult;
        // Text expected in the error record; null means that the run must record nothing.
        const char* acRecord;
    } aCase[] = {
        {"a free face", HandleOf(pzFree.Get()), AX_MODIFY_KIND_FACE, 0, nullptr},
        {"a face missing from the id table", HandleOf(pzUnindexed.Get()), AX_MODIFY_KIND_FACE, 99,
         "ax_CheckIndexTable"},
        {"an edge given as a face", HandleOf(pzEdge.Get()), AX_MODIFY_KIND_FACE, 99, "eTypeCheck == eTypeVuq"},
        {"a curve without edge", HandleOf(pzLoneCurve.Get()), AX_MODIFY_KIND_CURVE, 99, "ax_GetElementType"},
        {"a vertex given as a point", HandleOf(pzVertex.Get()), AX_MODIFY_KIND_POINT, 99, "ax_GetPointVertex"},
        {"no element", nullptr, AX_MODIFY_KIND_FACE, 99, "pzElm != 0"},
        {"kind 7", HandleOf(pzInBody.Get()), 7, 99, "Unknown Type"},
        {"kind -1", HandleOf(pzInBody.Get()), -1, 99, "Unknown Type"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        // One recorder serves all the cases, so it is emptied before each run to keep the check
        // below about this case alone.
        zSeen.vCall.clear();
        EXPECT_EQ(c.iResult, ax_ExecElementModifyCallBack(c.pzElement, c.iKind));
        EXPECT_TRUE(zSeen.vCall.empty());
        if (c.acRecord != nullptr)
            EXPECT_TRUE(QrvErrorLogScope::Has("ax_ExecElementModifyCallBack", c.acRecord));
        else
            EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
    // The refused runs above must not disturb the registration: the indexed face still gets
    // through, and the count is 1 because the last case left the recorder empty.
    EXPECT_EQ(0, ax_ExecElementModifyCallBack(HandleOf(pzInBody.Get()), AX_MODIFY_KIND_FACE));
    EXPECT_EQ(1u, zSeen.vCall.size());
}

// Entries of several holders form one list per kind, called in the order of the Set calls. Removal
// compares the function and the user data together, searching from the end of the list.
TEST_F(ElementModifyCallBackTest, HoldersShareTheListInOrderAndAreRemovedByFunction)
{
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = Keep<mox::KxmBrepFace>();
    AX_ELEMENT* pzHandle = HandleOf(pzFace.Get());
    Join(pzHandle, AX_LIST_BODY_FACE, 5);

    Recorder zSeen;
    // Declared outside the block so that it outlives the inner holder and its entry can be seen to
    // survive.
    KacElementModifyCallBack zFirst;
    {
        KacElementModifyCallBack zSecond;
        // The order of these two Set calls decides the order of the run, not the order in which
        // the holders were built.
        zFirst.Set(AX_MODIFY_KIND_FACE, RecordB, &zSeen);
        zSecond.Set(AX_MODIFY_KIND_FACE, RecordA, &zSeen);
        EXPECT_EQ(0, ax_ExecElementModifyCallBack(pzHandle, AX_MODIFY_KIND_FACE));
        // RecordB comes first with 2, then RecordA with 1. Its result of 7 neither ended the run
        // nor changed the 0 returned above.
        const std::vector<std::pair<AX_ELEMENT*, int>> vInOrder = {{pzHandle, 2}, {pzHandle, 1}};
        EXPECT_EQ(vInOrder, zSeen.vCall);
        zSecond.Clear();
        // The destructor after Clear finds nothing left to remove.
    }
    zSeen.vCall.clear();
    // Only the entry of the first holder is left, so one call with number 2 is expected.
    EXPECT_EQ(0, ax_ExecElementModifyCallBack(pzHandle, AX_MODIFY_KIND_FACE));
    const std::vector<std::pair<AX_ELEMENT*, int>> vFirstOnly = {{pzHandle, 2}};
    EXPECT_EQ(vFirstOnly, zSeen.vCall);

    // One function in two nested holders, with other data or the same:
    // the inner one removes only its own entry, and the outer one goes on
    // receiving calls.
    Recorder zOther;
    // The first pass uses other user data, so the two entries differ. The second uses the same
    // data, so they are equal and only their number shows whether one or both were removed.
    for (Recorder* pzInnerData : {&zOther, &zSeen}) {
        {
            KacElementModifyCallBack zSame;
            zSame.Set(AX_MODIFY_KIND_FACE, RecordB, pzInnerData);
            // Equal entries are not merged: the list holds the outer and the inner one, even when
            // function and data are the same.
            EXPECT_EQ(2u, m_pzModel->pzModifyCallbackLists->azList[AX_MODIFY_KIND_FACE].size());
        }
        // A removal that took out every match would leave 0 here in the second pass.
        ASSERT_EQ(1u, m_pzModel->pzModifyCallbackLists->azList[AX_MODIFY_KIND_FACE].size());
        zSeen.vCall.clear();
        zOther.vCall.clear();
        EXPECT_EQ(0, ax_ExecElementModifyCallBack(pzHandle, AX_MODIFY_KIND_FACE));
        // One call into the outer recorder shows that the remaining entry still works after the
        // inner holder has gone.
        EXPECT_EQ(vFirstOnly, zSeen.vCall);
        EXPECT_TRUE(zOther.vCall.empty());
    }
    zFirst.Clear();
    EXPECT_TRUE(m_pzModel->pzModifyCallbackLists->azList[AX_MODIFY_KIND_FACE].empty());
    // Clearing the first holder again is harmless.
    zFirst.Clear();
    EXPECT_TRUE(m_pzModel->pzModifyCallbackLists->azList[AX_MODIFY_KIND_FACE].empty());
}

// Each refusal must happen before anything is added to a list or a slot, so a failed Set leaves
// the earlier registration as it was.
TEST_F(ElementModifyCallBackTest, SetRefusesABadKindATakenSlotAndANullFunction)
{
    Recorder zSeen;
    KacElementModifyCallBack zHolder;
    zHolder.Set(AX_MODIFY_KIND_EDGE, RecordA, &zSeen);
    QrvErrorLogScope zLog;
    // 7 is the first value past the valid kinds 0 to 6, and -1 the first below them; both must be
    // refused before they are used as an index.
    EXPECT_THROW(zHolder.Set(7, RecordA, &zSeen), KxuException);
    EXPECT_THROW(zHolder.Set(-1, RecordA, &zSeen), KxuException);
    // A different function does not help: the slot already holds RecordA, and overwriting it would
    // lose the data needed to remove that entry from the list.
    EXPECT_THROW(zHolder.Set(AX_MODIFY_KIND_EDGE, RecordB, &zSeen), KxuException);
    EXPECT_THROW(zHolder.Set(AX_MODIFY_KIND_FACE, nullptr, &zSeen), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("KacElementModifyCallBack::Set", ""));
    // Still the single entry from the first Set; the refused RecordB was not added beside it.
    EXPECT_EQ(1u, m_pzModel->pzModifyCallbackLists->azList[AX_MODIFY_KIND_EDGE].size());
    EXPECT_TRUE(m_pzModel->pzModifyCallbackLists->azList[AX_MODIFY_KIND_FACE].empty());
}

// ---- warning callback ----

struct WarningSeen {
    // Starts at -1, a value the test never passes as a kind, so a callback that did not run would
    // show.
    int iKind = -1;
    std::string strMessage;
};

int StoreWarning(int iKind, const char* acMessage, void* pUserData)
{
    WarningSeen* pz = static_cast<WarningSeen*>(pUserData);
    pz->iKind = iKind;
    // Copies the text into a string, so the test can compare it after the call without relying on
    // the caller's buffer.
    pz->strMessage = acMessage;
    // A value unlike the 0 and 99 that the runner itself gives, so the test can tell that it came
    // from the callback.
    return 42;
}
int ThrowWarning(int, const char*, void*)
{
    // Stands for a callback that fails by throwing; the runner is expected to catch this and not
    // let it reach the caller.
    throw std::runtime_error("host failure");
}

// Covers the results in turn: 0 with no callback, the callback's own value when it returns, and 99
// when it throws or the model is null.
TEST_F(ElementModifyCallBackTest, WarningCallbackGivesItsOwnResult)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_ExecWarningMessageCallback(m_pzModel, "nobody listens", 3));
    EXPECT_EQ(0, QrvErrorLogScope::Count());

    WarningSeen zSeen;
    ASSERT_EQ(0, ax_SetModelWarningMessageCallback(m_pzModel, StoreWarning, &zSeen));
    EXPECT_EQ(42, ax_ExecWarningMessageCallback(m_pzModel, "gap too large", 3));
    EXPECT_EQ(3, zSeen.iKind);
    EXPECT_EQ("gap too large", zSeen.strMessage);

    // Replaces StoreWarning directly, with no need to switch it off first. Null user data is fine
    // because ThrowWarning ignores its arguments.
    ASSERT_EQ(0, ax_SetModelWarningMessageCallback(m_pzModel, ThrowWarning, nullptr));
    EXPECT_EQ(99, ax_ExecWarningMessageCallback(m_pzModel, "x", 1));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_ExecWarningMessageCallback", "an exception thrown in callback function"));
    EXPECT_EQ(99, ax_ExecWarningMessageCallback(nullptr, "x", 1));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_ExecWarningMessageCallback", "pzModel != 0"));

    // A null function switches it off.
    ASSERT_EQ(0, ax_SetModelWarningMessageCallback(m_pzModel, nullptr, nullptr));
    // The same message and kind gave 99 while ThrowWarning was set, so 0 shows that it is no
    // longer called.
    EXPECT_EQ(0, ax_ExecWarningMessageCallback(m_pzModel, "x", 1));
}

// ---- current-body guard ----

_AX_BODY* CurrentBody()
{
    _AX_BODY* pzBody = nullptr;
    // A failed look-up also reads as null, so a comparison with a real body fails in that case as
    // well.
    return ax_GetCurrentBody(&pzBody) == 0 ? pzBody : nullptr;
}

// The guard remembers the body that was current when it was built and makes it current again at
// the end of its scope, whatever was set in between.
TEST_F(ElementModifyCallBackTest, CurrentBodyGuardPutsBackThePreviousBody)
{
    _AX_BODY* pzOther = MakeBodyWithTables();
    _AX_BODY* pzThird = MakeBodyWithTables();
    // The first block needs a start without a current body, so one that may have been set earlier
    // is cleared.
    ax_ClearCurrentBodyForVuqInternalUse();
    {
        // No body was current: the end of the scope leaves the last one.
        vuq::KacRollbackCurrentBody zGuard(m_pzBody);
        EXPECT_EQ(m_pzBody, CurrentBody());
        // Changes the current body inside the scope, so the check after the block can tell a body
        // left in place from one put back.
        ASSERT_EQ(0, ax_SetCurrentBody(pzOther));
    }
    // Also the starting point for the next block, whose guard must come back to this body.
    EXPECT_EQ(pzOther, CurrentBody());
    {
        vuq::KacRollbackCurrentBody zGuard(m_pzBody);
        EXPECT_EQ(m_pzBody, CurrentBody());
        {
            vuq::KacRollbackCurrentBody zInner(pzThird);
            EXPECT_EQ(pzThird, CurrentBody());
        }
        // The inner guard returns to the body the outer one had set, not to the one from before
        // both; nested guards undo one level at a time.
        EXPECT_EQ(m_pzBody, CurrentBody());
    }
    EXPECT_EQ(pzOther, CurrentBody());
    {
        // A null body changes nothing now and still restores at the end.
        vuq::KacRollbackCurrentBody zGuard(nullptr);
        EXPECT_EQ(pzOther, CurrentBody());
        // Without this change the check after the block would pass even if the guard restored
        // nothing.
        ASSERT_EQ(0, ax_SetCurrentBody(pzThird));
    }
    EXPECT_EQ(pzOther, CurrentBody());
    // Leaves no body current when TearDown runs.
    ax_ClearCurrentBodyForVuqInternalUse();
}

} // namespace
