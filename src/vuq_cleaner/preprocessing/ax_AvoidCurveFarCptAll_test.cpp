/*
 * Tests that far control points are pulled in by knot insertion, first on a body's edges and then
 * on a trimmed surface. Each test puts a hand-made rational record into a model element, runs the
 * body form of the repair and reads the geometry back from the element. The edge test compares
 * sampled points from before and after, and the surface test counts control points after one run
 * and after two. A last test covers the distance function that the edge test uses for its
 * comparison.
 */
#include "vuq_cleaner/preprocessing/ax_AvoidCurveFarCptAll.h"
#include "vuq_cleaner/preprocessing/ax_AvoidSurfaceFarCptAll.h"

#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcHasFarCpt.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace axtest;

// From (0,0,0) to (1,0,0) with the middle point a million away on a weight
// of 1e-7: the curve bulges 0.1, the control point lies ~1e6 off it.
NW_CURVE* NewFarPointCurve()
{
    // At t = 0.5 the middle point adds 0.5 * 1e6 * 1e-7 = 0.05 to y, and the weights sum to about
    // 0.5, so the curve reaches y = 0.1.
    const double w = 1e-7;
    const double adCpnt[12] = {0, 0, 0, 1, 0.5 * w, 1e6 * w, 0, w, 1, 0, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 1, &pz));
    return pz;
}

// Knot insertion does not change the parametrization, so the samples at i / 20 can be compared one
// by one before and after the repair.
std::vector<std::array<double, 3>> Samples(NW_CURVE* pz)
{
    double adTol[3];
    ax_GetTol(adTol);
    std::vector<std::array<double, 3>> v(21);
    for (int i = 0; i <= 20; ++i)
        ax_gtptvc(adTol, 0, i / 20.0, pz, v[i].data(), nullptr, nullptr);
    return v;
}

class FarControlPointTest : public BrepBodyFixture {};

TEST_F(FarControlPointTest, KnotsPullTheFarPointInAndKeepTheCurve)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pEdge = zBuilder.AddLineEdge(zBuilder.AddVertex({0, 0, 0}), zBuilder.AddVertex({1, 0, 0}));
    AX_ELEMENT* pPlain = zBuilder.AddLineEdge(zBuilder.AddVertex({0, 1, 0}), zBuilder.AddVertex({1, 1, 0}));
    {
        // The local record is gone after this block, so the reads below depend on what the edge
        // itself holds.
        NwCachedDataGuard zFar(NewFarPointCurve());
        ASSERT_EQ(0, ax_ReplaceEdgeGeometry(pEdge, zFar.Get()));
    }
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    // The samples and the plain edge's point count are stored as values, because the repair may
    // replace the records behind both pointers.
    const auto vBefore = Samples(pz);
    NW_CURVE* pzPlain = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pPlain, &pzPlain));
    const int nPlain = pzPlain->ncpnt;

    EXPECT_EQ(0, ax_AvoidCurveFarCptInBody(pzBody, 10000));

    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
    EXPECT_GT(pz->ncpnt, 3);
    const auto vAfter = Samples(pz);
    for (size_t i = 0; i < vBefore.size(); ++i)
        EXPECT_NEAR(0.0, gm_CalcPointDistance(vBefore[i].data(), vAfter[i].data()), 1e-9) << i;
    double adTol[3];
    ax_GetTol(adTol);
    int iHas = -1, nKnot = 0;
    double* adKnot = nullptr;
    ASSERT_EQ(0, gm_CheckNbcHasFarCpt(adTol, pz, 10000, &iHas, &nKnot, &adKnot));
    // A single suggested knot is still accepted here; the flag iHas is not tested.
    EXPECT_LT(nKnot, 2);
    // The knot array is allocated by the check and has to be freed by the caller.
    void* pv = adKnot;
    ax_free(&pv);
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pPlain, &pzPlain));
    EXPECT_EQ(nPlain, pzPlain->ncpnt) << "a line has no far control point";
}

// A biquadratic patch over [0, 1]^2 whose boundary rows i = 0 and j = 0
// each hold a middle point a million away on a weight of 1e-7: both
// directions need knots, and one run gives them to one direction only.
TEST_F(FarControlPointTest, ASurfaceGetsOneDirectionPerRun)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AX_ELEMENT* pTSur = zBuilder.AddPlaneTSur({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    double adCpnt[36];
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // The u index runs fastest, so point (i, j) starts at 4 * (i + 3 * j).
            double* pd = adCpnt + 4 * (i + 3 * j);
            const bool bFar = (i == 0 && j == 1) || (i == 1 && j == 0);
            const double w = bFar ? 1e-7 : 1.0;
            const double adP[3] = {0.5 * i, 0.5 * j, bFar ? 1e6 : 0.0};
            for (int k = 0; k < 3; ++k)
                pd[k] = adP[k] * w;
            pd[3] = w;
        }
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NF_SURFACE* pzNew = nullptr;
    ASSERT_EQ(0, nfStNURB(3, 3, 3, 3, adCpnt, adKnot, adKnot, &pzNew));
    ac_SetNbfRationalFlag(pzNew, 0, 1);
    ac_SetNbfRationalFlag(pzNew, 1, 1);
    ASSERT_EQ(0, ax_UpdateTSurGeometry(pTSur, pzNew));
    nfFreNbf(&pzNew);

    // Mode 1 inserts knots but trims no faces, so the last ratio has no effect in this test.
    EXPECT_EQ(0, ax_AvoidSurfaceFarCptInBody(pzBody, 1, 10000, 10000));
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    // The comparisons add up to 1 when exactly one direction has grown, whichever it is.
    EXPECT_EQ(1, (pz->ucpnt > 3) + (pz->vcpnt > 3)) << pz->ucpnt << " x " << pz->vcpnt;

    EXPECT_EQ(0, ax_AvoidSurfaceFarCptInBody(pzBody, 1, 10000, 10000));
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
    EXPECT_GT(pz->ucpnt, 3);
    EXPECT_GT(pz->vcpnt, 3);
}

TEST(PointDistanceTest, NullAndHandWorked)
{
    // The differences are 3, 4 and 0, which gives 5. A null point gives 0, the same result as two
    // equal points.
    const double a[3] = {1, 2, 3}, b[3] = {4, 6, 3};
    EXPECT_DOUBLE_EQ(5.0, gm_CalcPointDistance(a, b));
    EXPECT_EQ(0.0, gm_CalcPointDistance(nullptr, b));
    EXPECT_EQ(0.0, gm_CalcPointDistance(a, nullptr));
}

}  // namespace
