// Surface inflection along iso-curves: a sheet whose u-running curves are
// all the same symmetric S (one inflection at u = 0.5) and whose v-running
// curves are straight.
#include "vuq_geometry/check/inflection/gm_GetNbfInflection.h"

#include "vuq_geometry/check/surface_shape/ShapeTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

namespace {

using shapetest::SurfacePtr;

class SurfaceInflectionTest : public shapetest::ShapeFixture {};

// Cubic in u (one span), linear in v with nv control points.
SurfacePtr Wavy(int nv)
{
    static const double s_adZ[4] = {0, 1, -1, 0};
    return shapetest::Net(4, 2, 4, nv, [](int i, int j) { return shapetest::Point3{double(i), double(j), s_adZ[i]}; });
}

template <class T>
void Free(T** pp)
{
    ax_free(reinterpret_cast<void**>(pp));
}

TEST_F(SurfaceInflectionTest, PerPatchReportsOnlyCountsAboveTheLimit)
{
    SurfacePtr p = Wavy(2);
    for (int iLimit : {0, 1}) {
        SCOPED_TRACE(iLimit);
        int n = -1, *piIdx = nullptr, *piDir = nullptr, *piCount = nullptr;
        ASSERT_EQ(0, gm_GetNbfInflection(m_adTol, p.get(), iLimit, &n, &piIdx, &piDir, &piCount));
        if (iLimit == 1) {
            EXPECT_EQ(0, n);
            EXPECT_EQ(nullptr, piDir);
            continue;
        }
        ASSERT_EQ(1, n);
        EXPECT_EQ(0, piIdx[0]);
        EXPECT_EQ(0, piIdx[1]);
        EXPECT_EQ(1, piDir[0]) << "the S runs along u: iso-curves at fixed v";
        EXPECT_EQ(1, piCount[0]);
        Free(&piIdx);
        Free(&piDir);
        Free(&piCount);
    }
}

TEST_F(SurfaceInflectionTest, PatchDetailGivesEveryPointWithItsParameters)
{
    SurfacePtr p = Wavy(2);
    int n = -1, *piDir = nullptr;
    double *pdU = nullptr, *pdV = nullptr;
    ASSERT_EQ(0, gm_GetNbfInflection(m_adTol, p.get(), 0, 0, &n, &piDir, &pdU, &pdV));
    // v samples 0, 0.5, 1 (order 2, one span): those on the patch's sides
    // are not its own, so the S at v = 0.5 alone, inflecting at u = 0.5.
    ASSERT_EQ(1, n);
    EXPECT_EQ(1, piDir[0]);
    EXPECT_NEAR(0.5, pdU[0], 1e-9);
    EXPECT_NEAR(0.5, pdV[0], 1e-12);
    Free(&piDir);
    Free(&pdU);
    Free(&pdV);
    EXPECT_EQ(1, gm_GetNbfInflection(m_adTol, p.get(), 0, 0, nullptr, &piDir, &pdU, &pdV));
    EXPECT_EQ(2, gm_GetNbfInflection(m_adTol, p.get(), 1, 0, &n, &piDir, &pdU, &pdV)) << "no such patch";
}

// 40 v control points: 79 v samples, each iso-curve one inflection: the
// list grows past its first 64 entries and keeps them all.
TEST_F(SurfaceInflectionTest, WholeSurfaceListsEveryWavyIsoCurve)
{
    SurfacePtr p = Wavy(40);
    int n = -1, *piDir = nullptr, *piCount = nullptr;
    double* pdParam = nullptr;
    ASSERT_EQ(0, gm_GetNbfInflection(m_adTol, p.get(), 0, &n, &piDir, &pdParam, &piCount));
    ASSERT_EQ(79, n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(1, piDir[i]);
        EXPECT_NEAR(i / 78.0, pdParam[i], 1e-9);
        EXPECT_EQ(1, piCount[i]);
    }
    Free(&piDir);
    Free(&pdParam);
    Free(&piCount);
}

// A fan from an apex at u = 0 whose v-running curves are S-curves scaled by
// u: the pole's sample is not examined, the others inflect once each.
TEST_F(SurfaceInflectionTest, PoleSamplesAreSkipped)
{
    static const double s_adZ[4] = {0, 1, -1, 0};
    SurfacePtr p = shapetest::Net(2, 4, 3, 4, [](int i, int j) {
        return shapetest::Point3{1.0 * i, 1.0 * i * j, 0.5 * i * s_adZ[j]};
    });
    p->upolflg = p->vpolflg = -1;
    int n = -1, *piDir = nullptr, *piCount = nullptr;
    double* pdParam = nullptr;
    ASSERT_EQ(0, gm_GetNbfInflection(m_adTol, p.get(), 0, &n, &piDir, &pdParam, &piCount));
    // u samples: the span at the pole in sixths (0, 1/12 .. 5/12), then 0.5,
    // 0.75, 1; all but the apex.
    const double adWant[] = {1.0 / 12, 2.0 / 12, 3.0 / 12, 4.0 / 12, 5.0 / 12, 0.5, 0.75, 1.0};
    ASSERT_EQ(8, n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(0, piDir[i]);
        EXPECT_NEAR(adWant[i], pdParam[i], 1e-12);
        EXPECT_EQ(1, piCount[i]);
    }
    Free(&piDir);
    Free(&pdParam);
    Free(&piCount);
}

TEST_F(SurfaceInflectionTest, SmoothAnalyticTypesAndStraightSheetsGiveNothing)
{
    SurfacePtr pFlat = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    SurfacePtr pCyl = geotest::CylinderPatch({0, 0, 0}, 1, 0, 1.5, 0, 2);
    for (NF_SURFACE* pz : {pFlat.get(), pCyl.get()}) {
        int n = -1, *piIdx = nullptr, *piDir = nullptr, *piCount = nullptr;
        ASSERT_EQ(0, gm_GetNbfInflection(m_adTol, pz, 0, &n, &piIdx, &piDir, &piCount));
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, piDir);
        double* pdParam = nullptr;
        ASSERT_EQ(0, gm_GetNbfInflection(m_adTol, pz, 0, &n, &piDir, &pdParam, &piCount));
        EXPECT_EQ(0, n);
        EXPECT_EQ(nullptr, pdParam);
    }
}

} // namespace
