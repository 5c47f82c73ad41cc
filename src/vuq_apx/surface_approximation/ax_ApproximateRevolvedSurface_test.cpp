/*
 * Tests the rebuild of revolved surfaces on a shape whose exact radius is known at each height, so
 * samples of the new net can be measured without a reference surface. RevolvedBulge makes the
 * starting net, BulgeDeviation measures it before and after the call, and the rational flags show
 * that a rebuild took place. A second test covers null arguments and a plane, which has no data to
 * rebuild from.
 */
#include "vuq_apx/surface_approximation/ax_ApproximateRevolvedSurface.h"

#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

// Half a turn about the z axis of the profile r(t) = 1 + 2 t (1 - t),
// z(t) = 2 t (a quadratic Bezier in the x-z plane).
NF_SURFACE* RevolvedBulge()
{
    // Points as x, y, z, weight. With r values 1, 2, 1 the radius is (1-t)^2 + 4t(1-t) + t^2 = 1 +
    // 2t(1-t), and z values 0, 1, 2 give 2t.
    const double adCpnt[12] = {1, 0, 0, 1, 2, 0, 1, 1, 1, 0, 2, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzProfile = nullptr;
    EXPECT_EQ(0, nwStNURB(3, 3, adCpnt, adKnot, &pzProfile));
    const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    NF_REVOLUTION* pzForm = nullptr;
    EXPECT_EQ(0, ac_CreateRevolution(o, u, v, n, 0.0, M_PI, 0.0, 1.0, pzProfile, &pzForm));
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, gm_CnvRevolutionToNURB(1, pzForm, &pz));
    // The form and the profile are no longer needed once the net exists; the net itself belongs to
    // the caller, who frees it.
    nfFreGeo(reinterpret_cast<void**>(&pzForm));
    nwFreNbs(&pzProfile);
    return pz;
}

// Largest distance of dense samples of the net from the bulge, measured in
// the profile plane through each sample.
double BulgeDeviation(const NF_SURFACE* pz)
{
    const ZB_TOL zTol{1e-9, 1e-13, 1e-6};
    // A direction has points + order knots, so the last index is ucpnt + uord - 1: 3 points of
    // order 3 end at index 5.
    const double u0 = pz->uknot[0], u1 = pz->uknot[pz->ucpnt + pz->uord - 1];
    const double v0 = pz->vknot[0], v1 = pz->vknot[pz->vcpnt + pz->vord - 1];
    double dMax = 0.0;
    for (int i = 0; i <= 30; ++i)
        for (int j = 0; j <= 30; ++j) {
            double p[3];
            EXPECT_EQ(0, nfGtPtVc(&zTol, 0, u0 + (u1 - u0) * i / 30, v0 + (v1 - v0) * j / 30, pz, p, nullptr,
                                  nullptr));
            // The height gives the profile parameter, and that gives the expected radius. A sample
            // at height 1 has t = 0.5 and should lie 1.5 from the axis.
            const double t = p[2] / 2.0;
            dMax = std::fmax(dMax, std::fabs(std::hypot(p[0], p[1]) - (1.0 + 2.0 * t * (1.0 - t))));
        }
    return dMax;
}

class RevolvedApproximationTest : public BrepBodyFixture {};

// A profile that needs no approximation is still revolved again: the net is
// new, rational round the axis only, and lies on the same surface.
TEST_F(RevolvedApproximationTest, AnUnchangedProfileIsRevolvedAgain)
{
    // The three switches the profile approximation reads are set to 0, so the outcome does not
    // hang on settings from elsewhere.
    ax_SetSwitch(AX_SW_APPROXIMATE_SRF, 0);
    ax_SetSwitch(AX_SW_APX_LMT_SRF_ORD, 0);
    ax_SetSwitch(AX_SW_APPROXIMATE_RATIONAL_GENERAL_SURFACE, 0);
    NF_SURFACE* pzOld = RevolvedBulge();
    ASSERT_NE(nullptr, pzOld);
    ASSERT_EQ(NF_TYPE_REVOLUTION, pzOld->type);
    // The starting net must already lie on the bulge, or the last deviation check would say
    // nothing about the rebuild.
    ASSERT_LT(BulgeDeviation(pzOld), 1e-9);
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pzOld));
    // Spoil the rational flags so that a rebuild shows.
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    pz->uratflg = pz->vratflg = -1;
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));

    const int iRc = ax_ApproximateRevolution(adTol, 0, pTSur);
    // Fetched again because the replacement may have put another record in place of the one pz
    // pointed to.
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    EXPECT_EQ(0, iRc);
    EXPECT_EQ(NF_TYPE_REVOLUTION, pz->type);
    EXPECT_EQ(1, pz->rotprm);
    // The turn in v needs weights, while the copied profile has weights of 1 throughout and leaves
    // u non-rational.
    EXPECT_EQ(1, pz->vratflg);
    EXPECT_EQ(0, pz->uratflg);
    EXPECT_LT(BulgeDeviation(pz), 1e-9);
    nfFreNbf(&pzOld);
}

TEST_F(RevolvedApproximationTest, NullArgumentsAndAPlaneWithoutHelixData)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    EXPECT_EQ(2, ax_ApproximateRevolution(nullptr, 0, nullptr));
    EXPECT_EQ(2, ax_ApproximateHelix(adTol, 1, nullptr));
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    // The plane stops at the first helix query, which the function reports as 99 whatever that
    // query returned.
    EXPECT_EQ(99, ax_ApproximateHelix(adTol, 1, pTSur));
    // The code here is the failing callee's own, so the test asks just for a failure.
    EXPECT_NE(0, ax_ApproximateRevolution(adTol, 1, pTSur));
}

}  // namespace
