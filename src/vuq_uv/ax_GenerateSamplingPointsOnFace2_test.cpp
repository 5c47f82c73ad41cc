// Sampling points inside a face on the unit square z = 0 of the cube: a
// grid of 8 x 8 divisions, one point farthest from the boundary, counts the
// grid cannot give, and the refusals.
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// These tests run the sampler on one planar face of the cube fixture, where the right answers can
// be worked out by hand. With 8 divisions per direction the iso lines lie at k / 8, so accepted
// points have coordinates from 1/8 to 7/8. The entry points with and without recomputed UV curves,
// with density and for a single iso line are called in turn and checked by return code, count and
// coordinates. Where the model or the surface is altered to provoke a refusal, the old state is
// put back before further use.
class SamplingPointsOnFaceTest : public axtest::BrepCubeFixture {
protected:
    // The expected values below rest on this face being the unit square at z = 0, with u and v
    // running from 0 to 1.
    AX_ELEMENT* Bottom() const { return m_zCube.vFace[0]; }
    QrvErrorLogScope m_zLog;
};

TEST_F(SamplingPointsOnFaceTest, OnePointIsTheGridPointFarthestFromTheBoundary)
{
    // Room for exactly one point: three coordinates and one (u, v) pair.
    double adPoint[3], adUv[2];
    int n = 0;
    ASSERT_EQ(0, ax_GenerateSamplingPointsOnFace2(Bottom(), 1, adPoint, adUv, &n));
    EXPECT_EQ(1, n);
    // The centre is grid point (4/8, 4/8). It lies 0.5 from each side, while a neighbour such as
    // (3/8, 4/8) lies only 0.375 from the nearest one.
    EXPECT_NEAR(0.5, adPoint[0], 1e-12);
    EXPECT_NEAR(0.5, adPoint[1], 1e-12);
    EXPECT_NEAR(0.0, adPoint[2], 1e-12);

    // With only degenerate edges there is no boundary to keep away from:
    // the first grid point, (1/8, 1/8), without a division by zero.
    for (AX_ELEMENT* pEdge : axtest::BrepListOf(Bottom(), AX_LIST_FACE_LOOP).empty()
                                 ? std::vector<AX_ELEMENT*>()
                                 : axtest::BrepListOf(axtest::BrepListOf(Bottom(), AX_LIST_FACE_LOOP).front(),
                                                      AX_LIST_LOOP_UVC)) {
        // The degenerate flag sits on the curve, so each UV curve is followed to its edge and from
        // there to the curve. A face without a loop gives an empty list above, because front()
        // must not be called on an empty vector.
        AX_ELEMENT* pUvcEdge = nullptr;
        AX_ELEMENT* pCurve = nullptr;
        ASSERT_EQ(0, ax_GetUvcEdge(pEdge, &pUvcEdge));
        ASSERT_EQ(0, ax_GetEdgeCurve(pUvcEdge, &pCurve));
        ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
    }
    // bRecalcUv is 0, so the UV curves left by the first call are used again and the changed flags
    // act on the boundary distance alone.
    ASSERT_EQ(0, ax_GenerateSamplingPointsOnFace3(Bottom(), 1, 0, 0, 1, 1, adPoint, adUv, &n));
    EXPECT_NEAR(0.125, adPoint[0], 1e-12);
    EXPECT_NEAR(0.125, adPoint[1], 1e-12);
}

TEST_F(SamplingPointsOnFaceTest, PointsLieInsideTheFaceOnItsPlaneInBothThinnings)
{
    // The grid offers 7 x 7 = 49 inner points and 12 are wanted, so both the stride and the even
    // thinning have to drop some.
    for (int bPrecise : {0, 1}) {
        SCOPED_TRACE(bPrecise);
        const int nWanted = 12;
        std::vector<double> adPoint(3 * nWanted), adUv(2 * nWanted);
        int n = 0;
        ASSERT_EQ(0, ax_GenerateSamplingPointsOnFace3(Bottom(), nWanted, bPrecise, 1, 1, 1, adPoint.data(),
                                                      adUv.data(), &n));
        ASSERT_EQ(nWanted, n);
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(Bottom(), &pzSurface));
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(0.0, adPoint[3 * i + 2], 1e-12);
            for (int k = 0; k < 2; ++k) {
                // Grid points k / 8, k = 1 .. 7.
                const double d = adPoint[3 * i + k] * 8;
                // A coordinate of 0.375 becomes 3 and passes. The sides of the square would give 0
                // or 8, which the two bounds below exclude.
                EXPECT_NEAR(std::round(d), d, 1e-9);
                EXPECT_GE(d, 1 - 1e-9);
                EXPECT_LE(d, 7 + 1e-9);
            }
            double adS[3];
            const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
            // Evaluating the surface at the returned (u, v) must give the returned point, which
            // shows that thinning kept both arrays in step.
            ASSERT_EQ(0, nfGtPtVc(&zTol, 0, adUv[2 * i], adUv[2 * i + 1], pzSurface, adS, nullptr, nullptr));
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(adS[k], adPoint[3 * i + k], 1e-12);
        }
        // The even thinning spreads out: some pair of points lies far apart.
        double dFar = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < i; ++j)
                dFar = std::max(dFar, std::hypot(adPoint[3 * i] - adPoint[3 * j], adPoint[3 * i + 1] - adPoint[3 * j + 1]));
        // Twelve points crowded into a 4 x 4 corner of the grid would be at most 3/8 x sqrt(2),
        // about 0.53, apart and would fail. The full grid diagonal is about 1.06.
        EXPECT_GE(dFar, 0.7);
    }
}

TEST_F(SamplingPointsOnFaceTest, MoreThanTheCappedGridCanGiveIsNotConverged)
{
    // At most 199 lines of 200 points.
    const int nWanted = 50000;
    // The arrays are sized for the wanted count although fewer points come back: 199 x 200 is
    // 39800, below 50000.
    std::vector<double> adPoint(3 * nWanted), adUv(2 * nWanted);
    int n = 0;
    EXPECT_EQ(-1, ax_GenerateSamplingPointsOnFace2(Bottom(), nWanted, adPoint.data(), adUv.data(), &n));
    EXPECT_GT(n, 1000);
    EXPECT_LT(n, nWanted);
    // This form has no count to report a shortfall with, so the same shortage becomes an error,
    // logged under the name of the working form.
    EXPECT_EQ(31, ax_GenerateSamplingPointsOnFace(Bottom(), nWanted, adPoint.data(), adUv.data()));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GenerateSamplingPointsOnFace3", "Not converged"));
}

TEST_F(SamplingPointsOnFaceTest, BadArgumentsAndAKeptUvModelAreRefused)
{
    double adPoint[3];
    int n = -1;
    EXPECT_EQ(1, ax_GenerateSamplingPointsOnFace2(nullptr, 1, adPoint, nullptr, &n));
    // An edge is a valid element but not a face, and it is refused with the same code as a null
    // pointer.
    EXPECT_EQ(1, ax_GenerateSamplingPointsOnFace2(m_zCube.vEdge[0], 1, adPoint, nullptr, &n));
    EXPECT_EQ(1, ax_GenerateSamplingPointsOnFace2(Bottom(), 1, nullptr, nullptr, &n));
    ax_SetModelFlagToKeepCurrentUv(ax_GetModel(), 1);
    // EXPECT rather than ASSERT lets the test go on after a mismatch, so the model flag is still
    // cleared on the next line.
    EXPECT_EQ(11, ax_GenerateSamplingPointsOnFace2(Bottom(), 1, adPoint, nullptr, &n));
    ax_SetModelFlagToKeepCurrentUv(ax_GetModel(), 0);
    double* pdPoint = nullptr;
    EXPECT_EQ(1, ax_GenerateSamplingPointsOnFaceWithDensity(nullptr, 1.0, &n, &pdPoint, nullptr));
}

// A surface with a NaN, infinite or 1e300 control point gives iso-line
// lengths that pass every comparison: the grid refuses them instead of
// converting them to counts.
TEST_F(SamplingPointsOnFaceTest, NonFiniteSurfacesEndTheGridWithACode)
{
    // The value -1e300 is finite itself, but its square is beyond the range of a double.
    for (double d : {std::nan(""), HUGE_VAL, -1e300}) {
        SCOPED_TRACE(d);
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(Bottom(), &pzSurface));
        // The pointer reaches the face's own surface, so the old value must be restored before the
        // next pass. No ASSERT stands between the change and the restoration.
        const double dKept = pzSurface->cpnt[4];
        pzSurface->cpnt[4] = d;
        double adPoint[12], adUv[8];
        // Starting from -1 shows that the count is written as 0 even when the call fails.
        int n = -1;
        EXPECT_EQ(11, ax_GenerateSamplingPointsOnFace3(Bottom(), 4, 0, 0, 1, 1, adPoint, adUv, &n));
        EXPECT_EQ(0, n);
        EXPECT_TRUE(QrvErrorLogScope::Has("st_InitGridInFace", "iso-line length is not finite"));
        pzSurface->cpnt[4] = dKept;
        erClear();
    }
}

TEST_F(SamplingPointsOnFaceTest, DensityGivesAreaTimesDensityPoints)
{
    // The unit square: n = (int)(1 x density).
    struct Case {
        double dDensity;
        int iRc, nPoint;
    };
    // 50.5 is cut to 50, not rounded, and 0.5 is cut to 0 points, which is refused. 2e8 would
    // still fit an int, yet it is refused as too dense.
    const Case aCase[] = {{50.5, 0, 50}, {0.5, 3, 0}, {2e8, 4, 0}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.dDensity);
        int n = -1;
        double* pdPoint = nullptr;
        double* pdUv = nullptr;
        ASSERT_EQ(c.iRc, ax_GenerateSamplingPointsOnFaceWithDensity(Bottom(), c.dDensity, &n, &pdPoint, &pdUv));
        if (c.iRc != 0)
            continue;
        EXPECT_EQ(c.nPoint, n);
        ASSERT_NE(nullptr, pdPoint);
        ASSERT_NE(nullptr, pdUv);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(0.0, pdPoint[3 * i + 2], 1e-9);
            EXPECT_TRUE(pdPoint[3 * i] > 0 && pdPoint[3 * i] < 1 && pdPoint[3 * i + 1] > 0 && pdPoint[3 * i + 1] < 1);
        }
        // ax_free takes the address of a void pointer, and a double** does not convert to void**,
        // hence the detour through p.
        void* p = pdPoint;
        ax_free(&p);
        p = pdUv;
        ax_free(&p);
    }
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_GenerateSamplingPointsOnFaceWithDensity", "set higher density"));
}

TEST_F(SamplingPointsOnFaceTest, IsoLinesCrossTheSquareAtItsSides)
{
    const double adTol[3] = {1e-6, 1e-12, 1e-3};
    struct Case {
        int iDir;
        double dValue;
        std::vector<double> vHits;
    };
    for (const Case& c : {Case{0, 0.3, {0, 1}}, Case{1, 0.75, {0, 1}}, Case{0, 1.5, {}}}) {
        // The vector starts with one entry because hits are appended. The size is therefore one
        // more than the number of hits, and hit i stands at i + 1.
        std::vector<double> v{-5};
        // The line u = 1.5 misses the square: no hits is a success even under bStrict, since zero
        // is an even count.
        ASSERT_EQ(0, ax_CalcIntUvIsoLineAndUvcsInFace(adTol, 1, Bottom(), c.iDir, c.dValue, &v));
        ASSERT_EQ(c.vHits.size() + 1, v.size());
        for (size_t i = 0; i < c.vHits.size(); ++i)
            EXPECT_NEAR(c.vHits[i], v[i + 1], 1e-12);
    }
}

} // namespace
