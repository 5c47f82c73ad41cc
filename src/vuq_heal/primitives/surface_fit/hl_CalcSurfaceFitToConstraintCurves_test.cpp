// The fit to constraint curves on the patch beside the plane: with the
// shared edge as a G1 constraint the new surface meets the plane in tangent
// as well as position, the face's own surface stays, and bad input is
// refused before any work.
#include "vuq_heal/primitives/surface_fit/hl_CalcSurfaceFitToConstraintCurves.h"

#include "vuq_heal/primitives/fixtures/G1PairTestSupport.h"
#include "vuq_heal/primitives/surface_fit/hl_PrepareG1ConstraintCurves.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include <gtest/gtest.h>

namespace {

using g1test::Constraints;

class CalcSurfaceFitToConstraintCurvesTest : public g1test::PatchPairFixture {};

TEST_F(CalcSurfaceFitToConstraintCurvesTest, SharedEdgeAsG1ConstraintMeetsThePlane)
{
    QrvErrorLogScope zLog;
    struct Case {
        const char* acName;
        bool bG1;
        bool bStrayG2;  // a G2 edge that is no G1 edge: dropped
    };
    for (const Case c : {Case{"G0 and G1", true, false}, Case{"G0 only", false, false},
                         Case{"stray G2 edge", true, true}}) {
        SCOPED_TRACE(c.acName);
        Constraints zC;
        NewPair(0.3, 0.01, zC);
        AX_ELEMENT* pzPatch = m_vFace[0];
        na::SurfaceHolder zBefore;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(pzPatch, zBefore.Out()));
        AX_ELEMENT* apzG0[4] = {m_vEdge[0], m_vEdge[1], m_vEdge[2], m_vEdge[3]};
        AX_ELEMENT* apzG1[1] = {m_vEdge[1]};
        AX_ELEMENT* apzNb[1] = {m_vFace[1]};
        AX_ELEMENT* apzG2[1] = {m_vEdge[0]};
        const unsigned int auFlag[1] = {0};
        const double adFit[4] = {m_adTol[0], m_adTol[1], 1e-4, 0.5};
        na::SurfaceHolder zNew;
        ASSERT_EQ(0, hl_CalcSurfaceFitToConstraintCurves(adFit, pzPatch, 4, apzG0, c.bG1 ? 1 : 0, apzG1, auFlag,
                                                         c.bStrayG2 ? 1 : 0, apzG2, auFlag, apzNb, apzNb,
                                                         zNew.Out()));
        ASSERT_NE(nullptr, zNew.Get());
        EXPECT_LT(G0Gap(zNew.Get(), zC), 1e-3);
        na::SurfaceHolder zPlane;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zPlane.Out()));
        if (c.bG1) {
            EXPECT_LT(G1Angle(zNew.Get(), zPlane.Get(), zC), 1.0);
        }
        na::SurfaceHolder zAfter;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(pzPatch, zAfter.Out()));
        const int n = 4 * zBefore.Get()->ucpnt * zBefore.Get()->vcpnt;
        EXPECT_EQ(std::vector<double>(zBefore.Get()->cpnt, zBefore.Get()->cpnt + n),
                  std::vector<double>(zAfter.Get()->cpnt, zAfter.Get()->cpnt + n));
    }
}

// The G1 record of the shared edge: the plane copied (the faces meet with
// opposite senses along the edge), the edge's curve, the start vertex
// (1, 0, 0) at (1, 0) on the patch and (0, 0) on the plane, the kind
// chosen by the flag.
TEST_F(CalcSurfaceFitToConstraintCurvesTest, G1RecordOfTheSharedEdge)
{
    QrvErrorLogScope zLog;
    Constraints zC;
    NewPair(0.3, 0.01, zC);
    for (const unsigned int uFlag : {0u, 1u}) {
        SCOPED_TRACE(uFlag);
        AX_ELEMENT* apzEdge[1] = {m_vEdge[1]};
        AX_ELEMENT* apzNb[1] = {m_vFace[1]};
        const double adFit[4] = {m_adTol[0], m_adTol[1], 1e-4, 0.5};
        int n = -1;
        GM_CONSTRAINT_CURVE* pz = nullptr;
        ASSERT_EQ(0, hl_PrepareG1ConstraintCurves(adFit, m_vFace[0], 1, apzEdge, &uFlag, apzNb, &n, &pz));
        ASSERT_EQ(1, n);
        ASSERT_NE(nullptr, pz[0].curve);
        ASSERT_NE(nullptr, pz[0].surface);
        NF_SURFACE* pzPlane = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_vFace[1], &pzPlane));
        EXPECT_EQ(std::vector<double>(pzPlane->cpnt, pzPlane->cpnt + 16),
                  std::vector<double>(pz[0].surface->cpnt, pz[0].surface->cpnt + 16));
        EXPECT_EQ(uFlag != 0 ? GM_CONSTRAINT_TYPE_MEAN : GM_CONSTRAINT_TYPE_NEIGHBOUR, pz[0].type);
        EXPECT_NEAR(1.0, pz[0].ownUv[0], 1e-6);
        EXPECT_NEAR(0.0, pz[0].ownUv[1], 1e-6);
        EXPECT_NEAR(0.0, pz[0].neighbourUv[0], 1e-6);
        EXPECT_NEAR(0.0, pz[0].neighbourUv[1], 1e-6);
        gm_FreeConstraintCurve(&pz[0]);
        void* pv = pz;
        ax_free(&pv);
    }
}

// The user's interrupt callback is taken out for the preparation and is back
// afterwards, after a fit and after a refusal alike; the neighbour given as
// the face itself meets it with the same sense on both sides: -300.
int NeverInterrupt()
{
    return 0;
}

TEST_F(CalcSurfaceFitToConstraintCurvesTest, InterruptCallbackIsPutBack)
{
    QrvErrorLogScope zLog;
    Constraints zC;
    NewPair(0.3, 0.01, zC);
    const AX_INTERRUPT_CALLBACK pfSaved = ax_SetInterruptCallback(NeverInterrupt);
    AX_ELEMENT* apzG0[4] = {m_vEdge[0], m_vEdge[1], m_vEdge[2], m_vEdge[3]};
    AX_ELEMENT* apzG1[1] = {m_vEdge[1]};
    const unsigned int auFlag[1] = {0};
    const double adFit[4] = {m_adTol[0], m_adTol[1], 1e-4, 0.5};
    struct Case {
        const char* acName;
        AX_ELEMENT* pzNeighbour;
        int iResult;
    };
    for (const Case c : {Case{"fitted", m_vFace[1], 0}, Case{"face against itself", m_vFace[0], -300}}) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* apzNb[1] = {c.pzNeighbour};
        na::SurfaceHolder zNew;
        EXPECT_EQ(c.iResult, hl_CalcSurfaceFitToConstraintCurves(adFit, m_vFace[0], 4, apzG0, 1, apzG1, auFlag, 0,
                                                                 nullptr, nullptr, apzNb, nullptr, zNew.Out()));
        EXPECT_EQ(c.iResult == 0, zNew.Get() != nullptr);
        EXPECT_EQ(NeverInterrupt, ax_SetInterruptCallback(NeverInterrupt));
    }
    ax_SetInterruptCallback(pfSaved);
}

// The time limit of the fit runs on the kernel's monotonic clock: a clock
// that gains ten seconds at every reading ends a one-second fit with "Time
// Out" and no surface; on the steady clock a limit that a loaded machine
// under the sanitizers cannot reach lets it finish.
int64_t g_iFakeNow = 0;
int64_t FastClock()
{
    g_iFakeNow += 10'000'000'000LL;
    return g_iFakeNow;
}

TEST_F(CalcSurfaceFitToConstraintCurvesTest, TimeLimitRunsOnTheKernelClock)
{
    QrvErrorLogScope zLog;
    Constraints zC;
    NewPair(0.3, 0.01, zC);
    AX_ELEMENT* apzG0[4] = {m_vEdge[0], m_vEdge[1], m_vEdge[2], m_vEdge[3]};
    AX_ELEMENT* apzG1[1] = {m_vEdge[1]};
    AX_ELEMENT* apzNb[1] = {m_vFace[1]};
    const unsigned int auFlag[1] = {0};
    const double adFit[4] = {m_adTol[0], m_adTol[1], 1e-4, 0.5};
    int nSaved = -1;
    ASSERT_EQ(0, gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&nSaved));
    for (const bool bFast : {true, false}) {
        SCOPED_TRACE(bFast ? "fast clock" : "steady clock");
        ASSERT_EQ(0, gm_SetTimeLimit4FittingSurfaceToConstraintCurves(bFast ? 1 : 300));
        const AX_TIME_LIMIT_CLOCK pfOld = st_SetTimeLimitClock(bFast ? FastClock : nullptr);
        na::SurfaceHolder zNew;
        const int iRc = hl_CalcSurfaceFitToConstraintCurves(adFit, m_vFace[0], 4, apzG0, 1, apzG1, auFlag, 0, nullptr,
                                                            nullptr, apzNb, nullptr, zNew.Out());
        st_SetTimeLimitClock(pfOld);
        EXPECT_EQ(bFast ? HL_CFIT_TIME_OUT : 0, iRc);
        EXPECT_EQ(!bFast, zNew.Get() != nullptr);
        erClear();
    }
    gm_SetTimeLimit4FittingSurfaceToConstraintCurves(nSaved);
}

TEST_F(CalcSurfaceFitToConstraintCurvesTest, NullInputIsRefused)
{
    QrvErrorLogScope zLog;
    Constraints zC;
    NewPair(0.3, 0.01, zC);
    AX_ELEMENT* apzG0[1] = {m_vEdge[0]};
    const double adFit[4] = {m_adTol[0], m_adTol[1], 1e-4, 0.5};
    NF_SURFACE* pzNew = nullptr;
    EXPECT_EQ(1, hl_CalcSurfaceFitToConstraintCurves(adFit, nullptr, 1, apzG0, 0, nullptr, nullptr, 0, nullptr,
                                                     nullptr, nullptr, nullptr, &pzNew));
    EXPECT_EQ(1, hl_CalcSurfaceFitToConstraintCurves(adFit, m_vFace[0], 1, apzG0, 1, nullptr, nullptr, 0, nullptr,
                                                     nullptr, nullptr, nullptr, &pzNew));
    EXPECT_EQ(1, hl_CalcSurfaceFitToConstraintCurves(adFit, m_vFace[0], 1, apzG0, 0, nullptr, nullptr, 0, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, pzNew);
}

} // namespace
