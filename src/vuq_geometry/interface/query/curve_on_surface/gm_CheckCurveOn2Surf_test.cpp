// The curve-on-two-surfaces check on curves worked by hand: an arc where a
// cylinder meets a plane (also across the cylinder's seam), the same arc
// lifted off, a deviation between samples that only the extra points see,
// feet that must agree, and the model's check tolerance.
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"

#include "nurbs/zb/zb_context.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;

class CurveOnTwoSurfaces : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        axtest::KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, 1e-10));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 1e-3));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {};
};

// z = h over [-2, 2]^2.
SurfacePtr Level(double h)
{
    return geotest::Plane({-2, -2, h}, {4, 0, 0}, {0, 4, 0});
}

// Order 2 in u over eleven control columns at x = 0, 0.1, ..., 1 (one knot
// span each), y from 0 to 1 in v; the column at x = 0.1 raised to dBump.
SurfacePtr Ridged(double dBump)
{
    std::vector<double> v;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j < 2; ++j)
            v.insert(v.end(), {0.1 * i, double(j), i == 1 ? dBump : 0.0, 1.0});
    std::vector<double> vKnotU = {0};
    for (int i = 0; i <= 10; ++i)
        vKnotU.push_back(0.1 * i);
    vKnotU.push_back(1.0);
    const double adKnotV[4] = {0, 0, 1, 1};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 11, 2, v.data(), vKnotU.data(), adKnotV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

TEST_F(CurveOnTwoSurfaces, ArcWhereACylinderMeetsAPlane)
{
    const SurfacePtr pCyl = geotest::CylinderPatch({0, 0, 0}, 1.0, 0.0, M_PI / 2, 0.0, 1.0);
    const SurfacePtr pPlane = Level(0.5);
    const CurvePtr pArc = geotest::Arc({0, 0, 0.5}, 1.0, 0.1, 1.4, 1);
    ASSERT_TRUE(pCyl && pPlane && pArc);
    const ZB_TOL zBefore = zbGetThreadContext()->zTol;

    int bOn = -1;
    ASSERT_EQ(0, gm_CheckCurveOn2Surf2(m_adTol, 1e-3, pArc.get(), pCyl.get(), pPlane.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(1, bOn);
    // Start values near the first sample give the same answer.
    const double dA = 0.1 + 1.3 / 8;
    const double adUvCyl[2] = {dA / (M_PI / 2), 0.5}, adUvPlane[2] = {(std::cos(dA) + 2) / 4, (std::sin(dA) + 2) / 4};
    bOn = -1;
    ASSERT_EQ(0, gm_CheckCurveOn2Surf2(m_adTol, 1e-3, pArc.get(), pCyl.get(), pPlane.get(), adUvCyl, adUvPlane, &bOn));
    EXPECT_EQ(1, bOn);
    // The order of the surfaces does not matter.
    ASSERT_EQ(0, gm_CheckCurveOn2Surf2(m_adTol, 1e-3, pArc.get(), pPlane.get(), pCyl.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(1, bOn);

    // Lifting the middle control point by 0.01 bends the arc off the plane.
    pArc->cpnt[4 + 2] += 0.01 * pArc->cpnt[4 + 3];
    bOn = -1;
    ASSERT_EQ(0, gm_CheckCurveOn2Surf2(m_adTol, 1e-3, pArc.get(), pCyl.get(), pPlane.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(0, bOn);

    const ZB_TOL zAfter = zbGetThreadContext()->zTol;
    EXPECT_EQ(zBefore.pnttol, zAfter.pnttol);
    EXPECT_EQ(zBefore.undflw, zAfter.undflw);
    EXPECT_EQ(zBefore.fittol, zAfter.fittol);
}

TEST_F(CurveOnTwoSurfaces, ArcAcrossTheSeamOfAFullCylinder)
{
    const SurfacePtr pCyl = geotest::FullCylinder({0, 0, 0}, 1.0, 0.0, 1.0);
    const SurfacePtr pPlane = Level(0.5);
    const CurvePtr pArc = geotest::Arc({0, 0, 0.5}, 1.0, -0.6, 0.6, 1);
    ASSERT_TRUE(pCyl && pPlane && pArc);
    int bOn = -1;
    ASSERT_EQ(0, gm_CheckCurveOn2Surf2(m_adTol, 1e-3, pArc.get(), pCyl.get(), pPlane.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(1, bOn);
}

// The line y = 0.5, z = 0 from x = 0 to 1 has its samples at x = 0, 0.25,
// 0.5, ...: the ridge at x = 0.1 lies between the first two, whose feet lie
// two knot spans apart, so only the extra points find it.
TEST_F(CurveOnTwoSurfaces, ExtraPointsBetweenSamplesFindARidge)
{
    const CurvePtr pLine = geotest::Line({0, 0.5, 0}, {1, 0.5, 0});
    const SurfacePtr pWall = geotest::Plane({-1, 0.5, -1}, {3, 0, 0}, {0, 0, 3});
    const SurfacePtr pFlat = Ridged(0.0), pRidge = Ridged(0.5);
    int bOn = -1;
    ASSERT_EQ(0, gm_CheckCurveOn2Surf2(m_adTol, 1e-3, pLine.get(), pFlat.get(), pWall.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(1, bOn);
    bOn = -1;
    ASSERT_EQ(0, gm_CheckCurveOn2Surf2(m_adTol, 1e-3, pLine.get(), pRidge.get(), pWall.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(0, bOn);
    bOn = -1;
    ASSERT_EQ(0, gm_CheckCurveOn2Surf2(m_adTol, 1e-3, pLine.get(), pWall.get(), pRidge.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(0, bOn);
}

// Planes 0.8 tol below and above the line: each surface is near enough,
// but their feet lie 1.6 tol apart.
TEST_F(CurveOnTwoSurfaces, FeetMustAgreeWhenAsked)
{
    const double dTol = 1e-3;
    const SurfacePtr pBelow = Level(-0.8 * dTol), pAbove = Level(0.8 * dTol);
    const CurvePtr pLine = geotest::Line({-1, -1, 0}, {1, 0.5, 0});
    int bOn = -1;
    ASSERT_EQ(0, gm_CheckCurveOn2Surf3(m_adTol, dTol, 0, pLine.get(), pBelow.get(), pAbove.get(), nullptr, nullptr,
                                       &bOn));
    EXPECT_EQ(1, bOn);
    ASSERT_EQ(0, gm_CheckCurveOn2Surf3(m_adTol, dTol, 1, pLine.get(), pBelow.get(), pAbove.get(), nullptr, nullptr,
                                       &bOn));
    EXPECT_EQ(0, bOn);
}

// A line 5e-4 above one plane: off with a check tolerance of 1e-4, on when
// tolerance 11 lies below the underflow tolerance and the fitting
// tolerance (1e-3) takes its place.
TEST_F(CurveOnTwoSurfaces, ModelCheckTolerance)
{
    const SurfacePtr pPlane = Level(0.0);
    const SurfacePtr pWall = geotest::Plane({-2, 0.25, -2}, {4, 0, 0}, {0, 0, 4});
    const CurvePtr pLine = geotest::Line({-1, 0.25, 5e-4}, {1, 0.25, 5e-4});
    int bOn = -1;
    ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 11, 1e-4));
    ASSERT_EQ(0, gm_CheckCurveOn2Surf(m_adTol, pLine.get(), pPlane.get(), pWall.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(0, bOn);
    ASSERT_EQ(0, ax_SetModelRawTolerance(m_pzModel, 11, 1e-12));
    ASSERT_EQ(0, gm_CheckCurveOn2Surf(m_adTol, pLine.get(), pPlane.get(), pWall.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(1, bOn);

    QrvErrorLogScope zLog;
    EXPECT_EQ(1, gm_CheckCurveOn2Surf3(m_adTol, 1e-3, 0, nullptr, pPlane.get(), pWall.get(), nullptr, nullptr, &bOn));
    EXPECT_EQ(0, bOn);
    EXPECT_EQ(2, gm_CheckCurveOn2Surf(m_adTol, pLine.get(), nullptr, pWall.get(), nullptr, nullptr, &bOn));
}

} // namespace
