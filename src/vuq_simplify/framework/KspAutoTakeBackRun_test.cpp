// The run guard of the removal entries, on factory bodies: what a run that
// fails or is stopped did is taken back, a run that succeeds keeps its
// changes, and either way the model's undo switch is the caller's again
// and no trial work body is left in the model.
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/framework/TakeBackTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/archive/KxmHeaderManager.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/trial_body/KelBody4Trial.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class TakeBackRunTest : public rmtest::RemoveFacesFixture {
protected:
    static int UndoEnabled()
    {
        int bEnabled = -1;
        EXPECT_EQ(0, ax_IsModelUndoEnabled(ax_GetModel(), &bEnabled, nullptr));
        return bEnabled;
    }
    size_t BodyCount() const { return axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size(); }
    // A trial's work body: made in the model, emptied and removed again.
    static void MakeAndDropWorkBody()
    {
        KelBody4Trial zTrial;
        EXPECT_EQ(0, zTrial.Initialize());
        EXPECT_EQ(0, zTrial.Terminate());
    }
};

// Each run removes the strip (the top closes over it) and ends as told.
// Failed and stopped runs are taken back to the box with its strip, the
// others keep the change; the code of a stopped run that answered 0 is
// 99, and the host's stop still reads as such afterwards.
TEST_F(TakeBackRunTest, FailedOrStoppedRunIsTakenBack)
{
    struct Case {
        const char* acName;
        int iAnswer;
        bool bStop;
        bool bTrial;
        int iExpected;
    };
    const Case aCase[] = {
        {"success", 0, false, false, 0},
        {"success with a trial", 0, false, true, 0},
        {"failure", 7, false, false, 7},
        {"failure with a trial", 7, false, true, 7},
        {"stopped", 0, true, false, KSP_RC_STOPPED},
        {"stopped with a trial", 0, true, true, KSP_RC_STOPPED},
        {"stopped and failed", 7, true, false, 7},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        const std::string strBefore = degentest::ShapeOf(Body());
        const size_t nBody = BodyCount();
        int iRc = -1;
        {
            QrvErrorLogScope zLog;
            iRc = ksp_RunOrTakeBack("test", Body(), 1, [&] {
                if (c.bTrial)
                    MakeAndDropWorkBody();
                AX_ELEMENT* apFace[1] = {z.vTile[1]};
                EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
                if (c.bStop)
                    ax_SetInterruptStatus(AX_INTERRUPT_ABORTED);
                return c.iAnswer;
            });
            EXPECT_EQ(c.iExpected == KSP_RC_STOPPED, QrvErrorLogScope::HasExact("test", "interrupted"));
        }
        EXPECT_EQ(c.bStop ? AX_INTERRUPT_ABORTED : 0, ax_GetInterruptStatus());
        ax_SetInterruptStatus(0);
        erClear();
        EXPECT_EQ(c.iExpected, iRc);
        EXPECT_EQ(0, UndoEnabled());
        EXPECT_EQ(nBody, BodyCount());
        _AX_BODY* pzCurrent = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(m_pzBody, pzCurrent);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        if (c.iExpected == 0) {
            EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
        } else {
            EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        }
    }
}

// A run inside a run (an entry that a driver calls) takes back its own
// failure on its way out, also when the outer run goes on and succeeds;
// the outer run's failure takes back both, the outer run's success keeps
// what the inner one kept. Each run removes one strip of three. Undo
// switched on by the caller stays on with its levels.
TEST_F(TakeBackRunTest, NestedRunIsTakenBackOnItsOwnAndWithTheOuterOne)
{
    struct Case {
        const char* acName;
        int iInner, iOuter;
        int nFace;  // afterwards; 9 before
    };
    const Case aCase[] = {
        {"both succeed", 0, 0, 7},
        {"the inner run fails", 4, 0, 8},
        {"the outer run fails", 0, 3, 9},
        {"both fail", 4, 3, 9},
    };
    ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 1, 5));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const degentest::TiledTopBox z = Tiled(rmtest::ThreeStrips());
        ASSERT_EQ(9, Count(AX_LIST_BODY_FACE));
        const std::string strBefore = degentest::ShapeOf(Body());
        int iInner = -1;
        const int iRc = ksp_RunOrTakeBack("outer", Body(), 1, [&] {
            iInner = ksp_RunOrTakeBack("inner", Body(), 1, [&] {
                AX_ELEMENT* apFace[1] = {z.vTile[1]};
                EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
                return c.iInner;
            });
            EXPECT_EQ(c.iInner == 0 ? 8 : 9, Count(AX_LIST_BODY_FACE));
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
            AX_ELEMENT* apFace[1] = {z.vTile[3]};
            EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
            return c.iOuter;
        });
        erClear();
        EXPECT_EQ(c.iInner, iInner);
        EXPECT_EQ(c.iOuter, iRc);
        EXPECT_EQ(c.nFace, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        if (c.nFace == 9) {
            EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        }
        int bEnabled = 0, nLevels = 0;
        EXPECT_EQ(0, ax_IsModelUndoEnabled(ax_GetModel(), &bEnabled, &nLevels));
        EXPECT_EQ(1, bEnabled);
        EXPECT_EQ(5, nLevels);
    }
    EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
}

// The strip of each body and the answer of its run, for the walk below.
std::map<AX_ELEMENT*, std::pair<AX_ELEMENT*, int>> s_mStripOfBody;
double s_adTol[3] = {0.0, 0.0, 0.0};

int RemoveStripOfBody(AX_ELEMENT* pzBody)
{
    const auto it = s_mStripOfBody.find(pzBody);
    if (it == s_mStripOfBody.end())
        return 0;
    return ksp_RunOrTakeBack("walk", pzBody, 1, [&] {
        EXPECT_EQ(0, ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzBody)));
        AX_ELEMENT* apFace[1] = {it->second.first};
        EXPECT_EQ(0, ax_RemoveFacesWithFix(s_adTol, 1, apFace, 0));
        return it->second.second;
    });
}

// A walk over the model's bodies goes on after the run of one body was
// taken back (the undo builds the bodies' records again): the first body
// is as it was, the next one is changed.
TEST_F(TakeBackRunTest, WalkOverTheModelGoesOnAfterATakeBack)
{
    const degentest::TiledTopBox z1 = Tiled(rmtest::NotchWithStrip());
    _AX_BODY* pzFirst = m_pzBody;
    const std::string strFirst = degentest::ShapeOf(Body());
    const degentest::TiledTopBox z2 = Tiled(rmtest::NotchWithStrip());
    _AX_BODY* pzSecond = m_pzBody;
    s_mStripOfBody = {{reinterpret_cast<AX_ELEMENT*>(pzFirst), {z1.vTile[1], 5}},
                      {reinterpret_cast<AX_ELEMENT*>(pzSecond), {z2.vTile[1], 0}}};
    EXPECT_EQ(0, ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_BODY, RemoveStripOfBody, 0));
    s_mStripOfBody.clear();
    erClear();
    EXPECT_EQ(strFirst, degentest::ShapeOf(reinterpret_cast<AX_ELEMENT*>(pzFirst)));
    EXPECT_TRUE(axtest::CheckClosedShell(pzFirst));
    EXPECT_EQ(6, axtest::BrepCount(pzSecond, AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(pzSecond));
    EXPECT_EQ(0, UndoEnabled());
}

// With undo blocked no point can be made: the run keeps a copy of its body
// and gives the body back from it when the run fails or raises. The body is
// the caller's handle, current, with its faces, edges, vertices and
// attributes under their ids and closed as before; the copy is gone. A run
// that succeeds keeps its change. The run starts with the caller's error
// records as they were.
TEST_F(TakeBackRunTest, WithoutAnUndoPointTheRunIsGivenBackFromACopy)
{
    enum class End { FAIL, RAISE, SUCCEED };
    for (const End e : {End::FAIL, End::RAISE, End::SUCCEED}) {
        SCOPED_TRACE(static_cast<int>(e));
        const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
        const int nFace = Count(AX_LIST_BODY_FACE);
        const std::string strBefore = degentest::ShapeOf(Body());
        const auto vIds = sptest::AllIdsOf(m_pzBody);
        const size_t nBody = BodyCount();
        int iRc = -1;
        {
            const sptest::ScopedUndoBlock zBlock;
            QrvErrorLogScope zLog;
            ax_ErrorPush("caller", 1, "pending", __FILE__, __LINE__);
            iRc = KXU_GUARD_RC("test", 7, [&] {
                return ksp_RunOrTakeBack("test", Body(), 1, [&] {
                    EXPECT_EQ(1, QrvErrorLogScope::Count());
                    EXPECT_TRUE(QrvErrorLogScope::HasExact("caller", "pending"));
                    AX_ELEMENT* apFace[1] = {z.vTile[1]};
                    EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
                    EXPECT_EQ(nFace - 1, Count(AX_LIST_BODY_FACE));
                    if (e == End::RAISE)
                        AX_RAISE("raised");
                    return e == End::FAIL ? 5 : 0;
                });
            });
        }
        erClear();
        _AX_BODY* pzCurrent = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(m_pzBody, pzCurrent);
        EXPECT_EQ(nBody, BodyCount());
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(0, UndoEnabled());
        if (e == End::SUCCEED) {
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(nFace - 1, Count(AX_LIST_BODY_FACE));
        } else {
            EXPECT_EQ(e == End::FAIL ? 5 : 7, iRc);
            EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
            EXPECT_EQ(vIds, sptest::AllIdsOf(m_pzBody));
        }
    }
}

// With undo blocked a nested run's failure cannot be taken back on its own.
// A failure that left the body open makes the outermost run's answer a
// failure, and the body comes back from the copy; one that changed nothing
// lets the outer run keep its own change. The outer run answered 0 with a
// face deleted and the shell open.
TEST_F(TakeBackRunTest, WithoutAnUndoPointANestedFailureThatOpenedTheBodyIsNoSuccess)
{
    for (const bool bOpens : {true, false}) {
        SCOPED_TRACE(bOpens ? "the nested run opens the body" : "the nested run changes nothing");
        const degentest::TiledTopBox z = Tiled(rmtest::ThreeStrips());
        const int nFace = Count(AX_LIST_BODY_FACE);
        const std::string strBefore = degentest::ShapeOf(Body());
        const auto vIds = sptest::AllIdsOf(m_pzBody);
        int iRc = -1, iInner = -1;
        {
            const sptest::ScopedUndoBlock zBlock;
            iRc = ksp_RunOrTakeBack("outer", Body(), 1, [&] {
                AX_ELEMENT* apFace[1] = {z.vTile[3]};
                EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
                iInner = ksp_RunOrTakeBack("inner", Body(), 1, [&] {
                    if (bOpens) {
                        EXPECT_EQ(0, ax_delfac(0, z.vTile[1]));
                    }
                    return 4;
                });
                return 0;
            });
        }
        erClear();
        EXPECT_EQ(4, iInner);
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        if (bOpens) {
            EXPECT_EQ(99, iRc);
            EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
            EXPECT_EQ(vIds, sptest::AllIdsOf(m_pzBody));
        } else {
            EXPECT_EQ(0, iRc);
            EXPECT_EQ(nFace - 1, Count(AX_LIST_BODY_FACE));
        }
    }
}

// A body with an S-brep: a failed run without an undo point gives the body
// back from its copy with the S-brep it had.
TEST_F(TakeBackRunTest, ABodyGivenBackFromItsCopyKeepsItsSbrep)
{
    const degentest::TiledTopBox z = Tiled(rmtest::NotchWithStrip());
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(Body(), 0.2, 10.0, 20.0, 0, 0)) << axtest::ErrorStackText();
    const auto fnSFaces = [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSFace(Body(), &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    };
    const int nSFace = fnSFaces();
    ASSERT_GT(nSFace, 0);
    const std::string strBefore = degentest::ShapeOf(Body());
    int iRc = -1;
    {
        const sptest::ScopedUndoBlock zBlock;
        iRc = ksp_RunOrTakeBack("test", Body(), 1, [&] {
            AX_ELEMENT* apFace[1] = {z.vTile[1]};
            EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
            return 5;
        });
    }
    erClear();
    EXPECT_EQ(5, iRc);
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    EXPECT_EQ(nSFace, fnSFaces());
}

// Geometry that is not finite is refused with the caller's code before the
// run starts.
TEST_F(TakeBackRunTest, NonFiniteBodyIsRefusedBeforeTheRun)
{
    Tiled(rmtest::NotchWithStrip());
    ASSERT_TRUE(sptest::PoisonCornerAt(m_pzBody, {0, 0, 0}));
    bool bRan = false;
    QrvErrorLogScope zLog;
    EXPECT_EQ(17, ksp_RunOrTakeBack("test", Body(), 17, [&] {
        bRan = true;
        return 0;
    }));
    EXPECT_FALSE(bRan);
    EXPECT_TRUE(QrvErrorLogScope::Has("test", "non-finite geometry in vertex"));
    EXPECT_EQ(0, UndoEnabled());
    erClear();
}

// A step inside a run that takes back its own part while the run goes on:
// the outer run removes one strip of three, the step another one, and the
// step is kept or taken back, with the host stopping every poll while it
// goes back or not. A step taken back leaves the run's strip removed and
// the shell closed; a kept step goes with the run, and the run's failure
// takes the box back to its three strips (undo is on from before the box
// was made: going back past the run's point would take the box away).
TEST_F(TakeBackRunTest, AStepsOwnUndoScopeInsideARunGoesBackToItsOwnPoint)
{
    struct Case {
        const char* acName;
        bool bKeepStep;
        bool bStopStep;
        int iOuter;
        int nFace;  // afterwards; 9 before
    };
    const Case aCase[] = {
        {"step kept, run succeeds", true, false, 0, 7},
        {"step taken back, run succeeds", false, false, 0, 8},
        {"step taken back while stopped, run succeeds", false, true, 0, 8},
        {"step kept, run fails", true, false, 3, 9},
        {"step taken back, run fails", false, false, 3, 9},
    };
    ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 1, 50));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        const degentest::TiledTopBox z = Tiled(rmtest::ThreeStrips());
        ASSERT_EQ(9, Count(AX_LIST_BODY_FACE));
        const std::string strBefore = degentest::ShapeOf(Body());
        const int iRc = ksp_RunOrTakeBack("outer", Body(), 1, [&] {
            AX_ELEMENT* apFace[1] = {z.vTile[3]};
            EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
            KspUndoScope zStep("step");
            EXPECT_TRUE(zStep.Begin());
            AX_ELEMENT* apStep[1] = {z.vTile[1]};
            EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apStep, 0));
            {
                std::unique_ptr<sptest::ScopedStop> pzStop;
                if (c.bStopStep)
                    pzStop.reset(new sptest::ScopedStop(sptest::StopAt::POLL, 1));
                EXPECT_TRUE(zStep.Finish(c.bKeepStep));
            }
            EXPECT_EQ(c.bKeepStep ? 7 : 8, Count(AX_LIST_BODY_FACE));
            return c.iOuter;
        });
        erClear();
        EXPECT_EQ(c.iOuter, iRc);
        EXPECT_EQ(c.nFace, Count(AX_LIST_BODY_FACE));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        if (c.nFace == 9) {
            EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        }
        EXPECT_EQ(1, UndoEnabled());
    }
    EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
}

// An edge of the point that a step inside a run leaves without uses (its
// uv-curves deleted): however the step and the run end, taking either back
// gives the box back with the edge held by its uses again, not by the pin
// of the step, so that deleting its uses and the edge afterwards frees it;
// a kept step and a run that succeeds leave the edge pinned, a wire edge.
TEST_F(TakeBackRunTest, AnEdgeAStepLeftWithoutUsesIsGivenBackUnpinned)
{
    struct Case {
        const char* acName;
        bool bKeepStep;
        int iOuter;
    };
    const Case aCase[] = {
        {"step kept, run fails", true, 3},
        {"step taken back, run fails", false, 3},
        {"step taken back, run succeeds", false, 0},
        {"step kept, run succeeds", true, 0},
    };
    ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 1, 50));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Tiled(rmtest::ThreeStrips());
        const std::string strBefore = degentest::ShapeOf(Body());
        AX_ELEMENT* pzEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).front();
        auto* pzHeader = reinterpret_cast<mox::KxmObjectHeader*>(pzEdge);
        mox::KxmHeaderManager::HoldHeader(pzHeader);
        const int iRc = ksp_RunOrTakeBack("outer", Body(), 1, [&] {
            KspUndoScope zStep("step");
            EXPECT_TRUE(zStep.Begin());
            for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC))
                EXPECT_EQ(0, ax_deluvc(1, pzUvc));
            EXPECT_TRUE(pzHeader->IsLocked());
            EXPECT_TRUE(zStep.Finish(c.bKeepStep));
            return c.iOuter;
        });
        erClear();
        EXPECT_EQ(c.iOuter, iRc);
        ASSERT_NE(nullptr, pzHeader->GetObject());
        const bool bWire = c.bKeepStep && c.iOuter == 0;
        EXPECT_EQ(bWire, pzHeader->IsLocked());
        if (!bWire) {
            EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
            EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        }
        ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
        for (AX_ELEMENT* pzUvc : axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC))
            EXPECT_EQ(0, ax_deluvc(1, pzUvc));
        AX_ELEMENT* pzDelete = pzEdge;
        EXPECT_EQ(0, ax_deledg(&pzDelete)) << axtest::ErrorStackText();
        EXPECT_EQ(nullptr, pzHeader->GetObject());
        mox::KxmHeaderManager::ReleaseHeldHeader(pzHeader);
        ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 1, 50));
    }
    EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
}

// An object that the run lets go of as its first change (the kernel's own
// deletions record their elements' changes first): what the run did is
// taken back to its own point, with or without a step of its own taken back
// in the run, and the box made before the run stays (undo is on from before
// the box was made).
TEST_F(TakeBackRunTest, ADeletionAsTheRunsFirstChangeIsTakenBackToTheRunsPoint)
{
    struct Case {
        const char* acName;
        bool bReleaseFirst;  // else after the step
        bool bStep;
    };
    const Case aCase[] = {
        {"deletion first", true, false},
        {"deletion first, a step taken back", true, true},
        {"a step taken back, then the deletion", false, true},
    };
    mox::KxmModelSessionPtr pzSession;
    ASSERT_EQ(0, ax_GetModelQox3Model(ax_GetModel(), &pzSession));
    ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 1, 50));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_RemoveModelAllUndoPoints(ax_GetModel()));
        mox::KxmSmartPtr<mox::KxmComponent> pzLoose =
            mox::MogCreateObject<mox::KxmComponent>(pzSession->GetObjectFamily());
        const degentest::TiledTopBox z = Tiled(rmtest::ThreeStrips());
        const std::string strBefore = degentest::ShapeOf(Body());
        const size_t nBody = BodyCount();
        const int iRc = ksp_RunOrTakeBack("outer", Body(), 1, [&] {
            if (c.bReleaseFirst)
                pzLoose.Release();
            if (c.bStep) {
                KspUndoScope zStep("step");
                EXPECT_TRUE(zStep.Begin());
                AX_ELEMENT* apStep[1] = {z.vTile[1]};
                EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apStep, 0));
                EXPECT_TRUE(zStep.Finish(false));
                EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
            }
            if (!c.bReleaseFirst)
                pzLoose.Release();
            return 3;
        });
        erClear();
        EXPECT_EQ(3, iRc);
        ASSERT_EQ(nBody, BodyCount());
        EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_EQ(1, UndoEnabled());
    }
    EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
}

// A run that deletes a body which was there at its point, holding a cube,
// and then fails gives the cube back whole: the clean-up of the body's
// records asks the going representation for its scope again, and that
// second, empty scope must not take the restored one's place.
TEST_F(TakeBackRunTest, ABodyDeletedByAFailingRunComesBackWhole)
{
    for (const bool bUndoOn : {false, true}) {
        SCOPED_TRACE(bUndoOn ? "undo on" : "undo off");
        ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), bUndoOn ? 1 : 0, bUndoOn ? 20 : 0));
        _AX_BODY* pzCube = NewBody();
        {
            axtest::BrepBodyBuilder zBuilder(pzCube);
            axtest::AddCube(zBuilder, {3, 0, 0}, 2.0);
        }
        const size_t nBody = BodyCount();
        const int iRc = ksp_RunOrTakeBack("outer", reinterpret_cast<AX_ELEMENT*>(pzCube), 1, [&] {
            _AX_BODY* pz = pzCube;
            EXPECT_EQ(0, ax_RemoveBody(AX_REMOVE_BODY_DELETE, &pz, nullptr));
            EXPECT_EQ(nBody - 1, BodyCount());
            return 3;
        });
        erClear();
        EXPECT_EQ(3, iRc);
        ASSERT_EQ(nBody, BodyCount());
        _AX_BODY* pzBack = axtest::ModelBodies().back();
        EXPECT_EQ(axtest::CubeCounts(), axtest::BodyCounts(pzBack));
        EXPECT_TRUE(axtest::CheckClosedShell(pzBack));
        EXPECT_NEAR(8.0, degentest::SignedVolume(reinterpret_cast<AX_ELEMENT*>(pzBack)), 1e-9);
        EXPECT_EQ(bUndoOn ? 1 : 0, UndoEnabled());
    }
    EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
}

// A failing run that turns every loop of the box to start at its second
// uv-curve and then removes a face: the roll-back gives each loop its own
// start again, as the body's store and meshes depend on it.
TEST_F(TakeBackRunTest, ALoopTurnedByAFailingRunStartsWhereItDid)
{
    ASSERT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 1, 50));
    const degentest::TiledTopBox z = Tiled(rmtest::ThreeStrips());
    const auto Starts = [&] {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
                v.push_back(axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC).front());
        return v;
    };
    const std::vector<AX_ELEMENT*> vBefore = Starts();
    const std::string strBefore = degentest::ShapeOf(Body());
    const int iRc = ksp_RunOrTakeBack("outer", Body(), 1, [&] {
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            for (AX_ELEMENT* pzLoop : axtest::BrepListOf(pzFace, AX_LIST_FACE_LOOP))
                EXPECT_EQ(0, ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC,
                                                axtest::BrepListOf(pzLoop, AX_LIST_LOOP_UVC).at(1)));
        EXPECT_NE(vBefore, Starts());
        AX_ELEMENT* apFace[1] = {z.vTile[1]};
        EXPECT_EQ(0, ax_RemoveFacesWithFix(m_adTol, 1, apFace, 0));
        return 3;
    });
    erClear();
    EXPECT_EQ(3, iRc);
    EXPECT_EQ(vBefore, Starts());
    EXPECT_EQ(strBefore, degentest::ShapeOf(Body()));
    EXPECT_EQ(0, ax_SetModelUndoEnabled(ax_GetModel(), 0, 0));
}

}  // namespace

