// The fit of face surfaces to their boundary edges on the pair of plane
// faces A and B, A's outer side y = 0 bowed off its plane.
#include "vuq_cleaner/face_surface_repair/ax_FitSurfFullBndInBody.h"

#include "vuq_cleaner/face_surface_repair/BoundaryFitTestSupport.h"
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckGapOfUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_HandleLargeMdfElm.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

namespace {

using FitSurfFullBndTest = bndfittest::BoundaryFitPairFixture;

// The surface of a face and its trimmed surface's large-modification marks.
struct FaceState {
    std::vector<double> vNet;
    int nMark = 0;
};

class FitSurfFullBndStepTest : public FitSurfFullBndTest {
protected:
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_KEEP_G1_CONTINUITY, 0);
        ax_SetSwitch(AX_SW_USE_OLD_FIT_SURF_TO_EDGES_G1, 0);
        FitSurfFullBndTest::TearDown();
    }
    FaceState State(AX_ELEMENT* pFace) const
    {
        FaceState z;
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        if (pz != nullptr)
            z.vNet.assign(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
        AX_ELEMENT* pTSur = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &pTSur));
        AX_ELEMENT** apAttr = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute2(pTSur, AX_ATTR_LARGE_MODIFIED, &z.nMark, &apAttr));
        void* pv = apAttr;
        ax_free(&pv);
        return z;
    }
    int Flag(size_t iEdge) const
    {
        AX_ELEMENT* pUvc = nullptr;
        EXPECT_EQ(0, ax_GetUvcFromFaceAndEdge(m_vFaces[0], m_vEdge.at(iEdge), &pUvc));
        int iFlag = -9;
        EXPECT_EQ(0, ax_GetUvcBndFlag(pUvc, &iFlag));
        return iFlag;
    }
    // The shared edge's tangency, measured and kept as its mark.
    void MarkTangentJoin()
    {
        double dTol3 = 0.0;
        ASSERT_EQ(0, ax_GetTolByIndex(3, &dTol3));
        int iContinuity = -9;
        ASSERT_EQ(0, ax_CheckEdgeOfGXContinuousFaces(m_adTol, dTol3, m_adTol[0], 0.0, m_vEdge[1], 1, &iContinuity));
        ASSERT_EQ(1, iContinuity);
    }
};

// Side y = 0 of A bowed 0.05 below its plane: A is refitted through its four
// sides and every edge lies on the surfaces of its faces afterwards; B,
// whose sides lie on its plane, keeps its surface.
TEST_F(FitSurfFullBndStepTest, DriftedSideIsRefittedAndTheGapChecksAreClean)
{
    NewPair();
    Bow(0, {0, 0, -0.05});
    ASSERT_NEAR(0.05, Gap(0), 1e-9);
    const FaceState zB = State(m_vFaces[1]);
    erClear();
    EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), AX_FIT_FULL_BND, 0));
    for (size_t i = 0; i < m_vEdge.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(Gap(i), m_adTol[2]);
    }
    EXPECT_EQ(0, Bad(1));
    EXPECT_EQ(zB.vNet, State(m_vFaces[1]).vNet);
    EXPECT_EQ(0, zbGetErrorStack()->nEntry);
}

// Side y = 0 of A lies 0.005 inside its plane's side v = 0, bowed 0.003 off
// it: not a side under the fit tolerance, so the full-boundary fit leaves
// A; the nearly-full-boundary fit makes it a side under ten fit
// tolerances, refits A and sets its flags anew. A side already flagged is
// no candidate of the nearly-full-boundary fit.
TEST_F(FitSurfFullBndStepTest, NearlyFullBoundaryTakesTheSideCloseToTheBoundary)
{
    m_dY0 = -0.005;
    NewPair();
    Bow(0, {0, 0, -0.003});
    ASSERT_EQ(0, Flag(0));
    EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), AX_FIT_FULL_BND, 0));
    EXPECT_NEAR(0.003, Gap(0), 1e-6);
    EXPECT_EQ(0, Flag(0));

    EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), AX_FIT_NEARLY_FULL_BND, 0));
    EXPECT_LT(Gap(0), m_adTol[2]);
    EXPECT_LT(Gap(1), m_adTol[2]);
    EXPECT_EQ(1, Flag(0));

    m_dY0 = 0.0;
    NewPair();
    Bow(0, {0, 0, -0.003});
    ASSERT_EQ(1, Flag(0));
    const FaceState zA = State(m_vFaces[0]);
    EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), AX_FIT_NEARLY_FULL_BND, 0));
    EXPECT_EQ(zA.vNet, State(m_vFaces[0]).vNet);
    EXPECT_EQ(1, Flag(0));
}

// In mode 1 the side y = 0 becomes side 1 while another UV curve of A's
// loop carries side 1's companion: the loop is illegal, nothing is fitted
// and the side gets its old flag back, also when another body is current
// (its edges have the same ids); the caller's current body stays.
TEST_F(FitSurfFullBndStepTest, IllegalNearlyFullBoundaryGivesTheFlagsBackInTheBodyHandedIn)
{
    for (bool bOtherCurrent : {false, true}) {
        SCOPED_TRACE(bOtherCurrent);
        m_dY0 = -0.005;
        NewPair();
        Bow(0, {0, 0, -0.003});
        AX_ELEMENT* pUvc2 = nullptr;
        ASSERT_EQ(0, ax_GetUvcFromFaceAndEdge(m_vFaces[0], m_vEdge[2], &pUvc2));
        ASSERT_EQ(0, ax_SetUvcBndFlag(pUvc2, 11));
        ASSERT_EQ(0, Flag(0));
        const FaceState zA = State(m_vFaces[0]);
        _AX_BODY* pzCurrent = m_pzPair;
        if (bOtherCurrent) {
            m_dY0 = 0.0;
            const _AX_BODY* pzPair = m_pzPair;
            const std::vector<AX_ELEMENT*> vFace = m_vFaces, vEdge = m_vEdge;
            NewPair();  // now current
            pzCurrent = m_pzPair;
            m_pzPair = const_cast<_AX_BODY*>(pzPair);
            m_vFaces = vFace;
            m_vEdge = vEdge;
        }
        erClear();
        EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), AX_FIT_NEARLY_FULL_BND, 0));
        EXPECT_EQ(0, Flag(0));
        EXPECT_EQ(11, Flag(2));
        EXPECT_EQ(zA.vNet, State(m_vFaces[0]).vNet);
        EXPECT_EQ(0, zbGetErrorStack()->nEntry);
        _AX_BODY* pzNow = nullptr;
        EXPECT_EQ(0, ax_GetCurrentBody(&pzNow));
        EXPECT_EQ(pzCurrent, pzNow);
        erClear();
    }
}

// A forbid-change face is never fitted, in either mode.
TEST_F(FitSurfFullBndStepTest, ForbidChangeFaceIsLeft)
{
    for (int iMode : {AX_FIT_FULL_BND, AX_FIT_NEARLY_FULL_BND}) {
        SCOPED_TRACE(iMode);
        m_dY0 = iMode == AX_FIT_FULL_BND ? 0.0 : -0.005;
        NewPair();
        Bow(0, {0, 0, iMode == AX_FIT_FULL_BND ? -0.05 : -0.003});
        ASSERT_EQ(0, ax_MarkForbidChangeElement(m_vFaces[0], 0));
        const FaceState zA = State(m_vFaces[0]);
        const int iFlag = Flag(0);
        EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), iMode, 0));
        EXPECT_EQ(zA.vNet, State(m_vFaces[0]).vNet);
        EXPECT_EQ(iFlag, Flag(0));
    }
}

int64_t g_iFitClockNow = 0;
// Each reading a minute and a second after the last one.
int64_t st_MinutePerReadingClock()
{
    g_iFitClockNow += 61000000000LL;
    return g_iFitClockNow;
}

class TimeLimitClockScope {
public:
    explicit TimeLimitClockScope(AX_TIME_LIMIT_CLOCK pf) : m_pfOld(st_SetTimeLimitClock(pf)) {}
    ~TimeLimitClockScope() { st_SetTimeLimitClock(m_pfOld); }
    TimeLimitClockScope(const TimeLimitClockScope&) = delete;
    TimeLimitClockScope& operator=(const TimeLimitClockScope&) = delete;

private:
    AX_TIME_LIMIT_CLOCK m_pfOld;
};

// Under KEEP_G1_CONTINUITY with the old G1 fit, a minute passing at each
// reading of the clock runs the G1 fit out of its minute: the plain fit is
// taken as a tolerated loss (state 2) and saved. A's new surface leans
// against B along their tangent edge, so A gets its surface back and its
// large-modification mark goes: A is as it was. With the steady clock
// the fit keeps the tangency (state 1), nothing is saved and the new
// surface stays.
TEST_F(FitSurfFullBndStepTest, SurfaceThatLosesTangencyIsPutBack)
{
    ax_SetSwitch(AX_SW_KEEP_G1_CONTINUITY, 1);
    ax_SetSwitch(AX_SW_USE_OLD_FIT_SURF_TO_EDGES_G1, 1);
    NewPair();
    Bow(0, {0, 0, -0.2});
    MarkTangentJoin();
    const FaceState zA = State(m_vFaces[0]);
    ASSERT_EQ(0, zA.nMark);
    {
        TimeLimitClockScope zClock(st_MinutePerReadingClock);
        EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), AX_FIT_FULL_BND, 0));
    }
    const FaceState zAfter = State(m_vFaces[0]);
    EXPECT_EQ(zA.vNet, zAfter.vNet);
    EXPECT_EQ(0, zAfter.nMark);
    EXPECT_NEAR(0.2, Gap(0), 1e-9);
    erClear();

    ax_SetSwitch(AX_SW_USE_OLD_FIT_SURF_TO_EDGES_G1, 0);
    NewPair();
    Bow(0, {0, 0, -0.05});
    MarkTangentJoin();
    EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), AX_FIT_FULL_BND, 0));
    EXPECT_LT(Gap(0), 0.01);
    EXPECT_EQ(1, State(m_vFaces[0]).nMark);
    erClear();
}

// The fit runs with a minute and 60 trials for fitting to constraint
// curves and gives the caller's limits back.
int g_aiLimitSeen[2] = {-9, -9};
int st_ReadLimits(int, int, const char*)
{
    gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&g_aiLimitSeen[0]);
    gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&g_aiLimitSeen[1]);
    return 0;
}

TEST_F(FitSurfFullBndStepTest, FittingLimitsAreSetForTheStepAndPutBack)
{
    NewPair();
    Bow(0, {0, 0, -0.05});
    ASSERT_EQ(0, gm_SetMaxTrial4FittingSurfaceToConstraintCurves(7));
    ASSERT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(5));
    g_aiLimitSeen[0] = g_aiLimitSeen[1] = -9;
    const AX_MESSAGE_CALLBACK pfOld = ax_SetMessageCallback(st_ReadLimits);
    EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), AX_FIT_FULL_BND, 0));
    ax_SetMessageCallback(pfOld);
    EXPECT_EQ(60, g_aiLimitSeen[0]);
    EXPECT_EQ(60, g_aiLimitSeen[1]);
    int iTrial = 0, iTime = 0;
    gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&iTrial);
    gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&iTime);
    EXPECT_EQ(7, iTrial);
    EXPECT_EQ(5, iTime);
    gm_ResetFittingSurfaceToConstraintCurvesSettings();
}

// A clean pair: neither mode changes anything (the gap marks the step
// keeps of what it measures made beforehand).
TEST_F(FitSurfFullBndStepTest, CleanPairIsLeftAsItWas)
{
    for (int iMode : {AX_FIT_FULL_BND, AX_FIT_NEARLY_FULL_BND}) {
        SCOPED_TRACE(iMode);
        NewPair();
        for (AX_ELEMENT* pEdge : m_vEdge)
            ASSERT_EQ(0, ax_MarkEdgeSurfGap(pEdge));
        const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzPair);
        erClear();
        EXPECT_EQ(0, ax_FitSurfFullBndInBody(Body(), iMode, 0));
        EXPECT_EQ(0, zbGetErrorStack()->nEntry);
        EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzPair));
    }
    // An unknown mode is refused and changes nothing.
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzPair);
    EXPECT_EQ(1, ax_FitSurfFullBndInBody(Body(), 2, 0));
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzPair));
    erClear();
}

// The healing step of the full-boundary fit: its code is the first failing
// one's, not a bitwise or of the fit's and the vertex refinement's.
TEST_F(FitSurfFullBndStepTest, StepCodeIsTheFirstFailingOne)
{
    NewPair();
    ax_SetSwitch(AX_SW_FIT_SRF_TO_BND_EDGE, 1);
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 2);
    erClear();
    // No body: the fit fails (11), then the vertex walk (12).
    EXPECT_EQ(11, st_RunHealStepByName("Exec_FitSurfFullBndAll", HealStepTarget{AX_HEAL_TARGET_BODY, nullptr}));
    erClear();
    ax_SetSwitch(AX_SW_FIT_SRF_TO_BND_EDGE, 0);
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 0);
}

}  // namespace
