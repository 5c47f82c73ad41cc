// The G1 fit on a patch that meets a plane along x = 1 with a crease and a
// small gap: the fitted surface closes both within the tolerances; inputs
// made for each way the fit can end give their statuses.
#include "vuq_heal/primitives/surface_fit/hl_FitSurfToG1Constraints.h"

#include "vuq_heal/primitives/fixtures/G1PairTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap2.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using g1test::Constraints;
using g1test::Cubic;
using g1test::DensePatch;
using g1test::Heights;
using g1test::P3;
using g1test::Patch;
using g1test::PlaneBeside;

class FitSurfToG1ConstraintsTest : public g1test::PatchPairFixture {
protected:
    int Fit(NF_SURFACE* pzSurface, Constraints& zC, NF_SURFACE* pzPlane, const double adFitTol[3],
            NF_SURFACE** ppzResult, int* piStatus, int bRelax = 0)
    {
        NW_CURVE* apzG1[1] = {zC.shared};
        NF_SURFACE* apzNb[1] = {pzPlane};
        return hl_FitSurfToG1Constraints2(m_adTol, adFitTol, bRelax, pzSurface, static_cast<int>(zC.curves.v.size()),
                                          zC.curves.v.data(), 1, apzG1, apzNb, ppzResult, piStatus);
    }
};

// The mismatched pair: a 40-degree crease and a 0.0075 gap along x = 1.
// The fit closes both within the tolerances and leaves its input alone.
TEST_F(FitSurfToG1ConstraintsTest, MismatchedPatchMeetsItsNeighbourInPositionAndTangent)
{
    QrvErrorLogScope zLog;
    na::SurfaceHolder zSurface(Patch(Heights(0.3, 0.01)));
    na::SurfaceHolder zPlane(PlaneBeside());
    Constraints zC;
    const double adFitTol[3] = {1e-3, 0.5, 60.0};
    ASSERT_GT(G0Gap(zSurface.Get(), zC), 5e-3);
    ASSERT_GT(G1Angle(zSurface.Get(), zPlane.Get(), zC), 30.0);
    std::vector<double> vBefore(zSurface.Get()->cpnt, zSurface.Get()->cpnt + 64);

    na::SurfaceHolder zResult;
    int iStatus = -1;
    ASSERT_EQ(0, Fit(zSurface.Get(), zC, zPlane.Get(), adFitTol, zResult.Out(), &iStatus));
    EXPECT_TRUE(iStatus == HL_G1FIT_CONTINUOUS || (iStatus >= 100 && iStatus < 1000)) << iStatus;
    ASSERT_NE(nullptr, zResult.Get());
    EXPECT_LT(G0Gap(zResult.Get(), zC), adFitTol[0]);
    EXPECT_LT(G1Angle(zResult.Get(), zPlane.Get(), zC), adFitTol[1]);
    EXPECT_EQ(vBefore, std::vector<double>(zSurface.Get()->cpnt, zSurface.Get()->cpnt + 64));
}

// Inputs made for each ending. A crease steeper than the upper limit is
// never fitted; the relaxed first checks accept a gap within twice the G0
// tolerance; a second constraint 0.05 above x = 1 pulls the move into a
// bend, one 0.002 above it leaves a best surface outside the fitting
// tolerance; a dense net makes the system too large; a mild crease with a
// tight G1 tolerance stalls, with a gap as well it runs all rounds.
TEST_F(FitSurfToG1ConstraintsTest, EveryEndingHasItsStatus)
{
    QrvErrorLogScope zLog;
    struct Case {
        const char* acName;
        double crease, gap;
        double extraZ;  // height of a second constraint along x = 1; < 0 none
        int nDense;     // > 0: a dense rippled net in place of the patch
        int bRelax;
        double g1Tol;
        int iStatus;
    };
    for (const Case c : {Case{"already continuous", 0, 0, -1, 0, 0, 0.5, HL_G1FIT_ALREADY},
                         Case{"crease above the upper limit", 2.0, 0, -1, 0, 0, 0.5, HL_G1FIT_ALREADY},
                         Case{"gap within the relaxed tolerance", 0, 0.0015, -1, 0, 1, 0.5, HL_G1FIT_ALREADY},
                         Case{"the same gap fitted", 0, 0.0015, -1, 0, 0, 0.5, HL_G1FIT_CONTINUOUS},
                         Case{"all rounds used", 0.1, 0.01, -1, 0, 0, 1e-5, HL_G1FIT_ROUNDS + HL_G1FIT_BEST},
                         Case{"system too large", 0, 0, -1, 40, 0, 0.5, HL_G1FIT_TOO_LARGE},
                         Case{"bent by the move", 0.3, 0.01, 0.05, 0, 0, 0.5, HL_G1FIT_WORSE},
                         Case{"best outside the fitting tolerance", 0, 0, 0.002, 0, 0, 0.5,
                              HL_G1FIT_WORSE + HL_G1FIT_BEST_OFF_FIT_TOL},
                         Case{"no progress", 0.12, 0, -1, 0, 0, 1e-5, HL_G1FIT_NO_PROGRESS + HL_G1FIT_BEST}}) {
        SCOPED_TRACE(c.acName);
        na::SurfaceHolder zSurface(c.nDense > 0 ? DensePatch(c.nDense, 0.02) : Patch(Heights(c.crease, c.gap)));
        na::SurfaceHolder zPlane(PlaneBeside());
        Constraints zC;
        if (c.extraZ >= 0)
            zC.curves.v.push_back(
                Cubic({{{1, 0, c.extraZ}, {1, 1 / 3.0, c.extraZ}, {1, 2 / 3.0, c.extraZ}, {1, 1, c.extraZ}}}));
        if (c.nDense > 0) {
            // The dense net's sides y = 0, 1 are flat: only x = 0 and x = 1 constrain it.
            for (size_t i = 2; i < zC.curves.v.size(); ++i)
                nwFreNbs(&zC.curves.v[i]);
            zC.curves.v.resize(2);
        }
        const int n = zSurface.Get()->ucpnt * zSurface.Get()->vcpnt * 4;
        const std::vector<double> vBefore(zSurface.Get()->cpnt, zSurface.Get()->cpnt + n);
        const double adFitTol[3] = {1e-3, c.g1Tol, 60.0};
        na::SurfaceHolder zResult;
        int iStatus = -1;
        ASSERT_EQ(0, Fit(zSurface.Get(), zC, zPlane.Get(), adFitTol, zResult.Out(), &iStatus, c.bRelax));
        EXPECT_EQ(c.iStatus, iStatus);
        EXPECT_EQ(iStatus == HL_G1FIT_CONTINUOUS || iStatus >= HL_G1FIT_BEST, zResult.Get() != nullptr);
        EXPECT_EQ(vBefore, std::vector<double>(zSurface.Get()->cpnt, zSurface.Get()->cpnt + n));
    }
}

// The pair as a body: the patch's face and the plane's face share the edge
// x = 1. The face form installs the fitted surface on the patch's face and
// leaves the plane's face alone; an input already continuous stays as it was.
TEST_F(FitSurfToG1ConstraintsTest, FaceOfAPairGetsTheFittedSurface)
{
    QrvErrorLogScope zLog;
    struct Case {
        const char* acName;
        double crease, gap;
        bool bChanged;
    };
    for (const Case c : {Case{"crease and gap", 0.3, 0.01, true}, Case{"already continuous", 0, 0, false}}) {
        SCOPED_TRACE(c.acName);
        Constraints zC;
        NewPair(c.crease, c.gap, zC);
        na::SurfaceHolder zPlaneBefore, zPatchBefore;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zPlaneBefore.Out()));
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zPatchBefore.Out()));

        const double adFitTol[3] = {1e-3, 0.5, 60.0};
        int iStatus = -1;
        ASSERT_EQ(0, hl_FitSurfToG1Constraints(m_adTol, adFitTol, m_vFace[0], &iStatus));
        na::SurfaceHolder zPatch, zPlane;
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[0], zPatch.Out()));
        ASSERT_EQ(0, ax_CopyFaceSurfGeometry(m_vFace[1], zPlane.Out()));
        const auto Net = [](const NF_SURFACE* pz) {
            return std::vector<double>(pz->cpnt, pz->cpnt + 4 * pz->ucpnt * pz->vcpnt);
        };
        EXPECT_EQ(Net(zPlaneBefore.Get()), Net(zPlane.Get()));
        if (c.bChanged) {
            EXPECT_TRUE(iStatus == HL_G1FIT_CONTINUOUS || (iStatus >= 100 && iStatus < 1000)) << iStatus;
            EXPECT_LT(G0Gap(zPatch.Get(), zC), adFitTol[0]);
            EXPECT_LT(G1Angle(zPatch.Get(), zPlane.Get(), zC), adFitTol[1]);
        } else {
            EXPECT_EQ(HL_G1FIT_ALREADY, iStatus);
            EXPECT_EQ(Net(zPatchBefore.Get()), Net(zPatch.Get()));
        }
    }
}

} // namespace
