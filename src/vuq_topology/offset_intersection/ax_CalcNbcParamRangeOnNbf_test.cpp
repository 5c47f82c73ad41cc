#include "vuq_topology/offset_intersection/ax_CalcNbcParamRangeOnNbf.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_topology/offset_intersection/OffsetCurveTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using geotest::CurvePtr;
using geotest::SurfacePtr;
using ofstest::P3;

const double D_TOL = 1e-3;

// The square 0 <= x, y <= 10 in z = 0, with u in [2, 12] along x and v in
// [-1, 4] along y: parameters away from the unit square.
SurfacePtr Square()
{
    const double adCpnt[16] = {0, 0, 0, 1, 0, 10, 0, 1, 10, 0, 0, 1, 10, 10, 0, 1};
    const double adU[4] = {2, 2, 12, 12}, adV[4] = {-1, -1, 4, 4};
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, adCpnt, adU, adV, &pz));
    if (pz != nullptr)
        geotest::SetFlags(pz, 0);
    return SurfacePtr(pz);
}

// An order-2 curve through the points, one knot span per segment.
CurvePtr Polyline(const std::vector<P3>& vPoint)
{
    std::vector<double> vCpnt, vKnot = {0.0};
    for (size_t i = 0; i < vPoint.size(); ++i) {
        vCpnt.insert(vCpnt.end(), {vPoint[i][0], vPoint[i][1], vPoint[i][2], 1.0});
        vKnot.push_back(static_cast<double>(i));
    }
    vKnot.push_back(static_cast<double>(vPoint.size() - 1));
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(2, static_cast<int32_t>(vPoint.size()), vCpnt.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return CurvePtr(pz);
}

class CurveRangeOnSurface : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        ASSERT_EQ(0, ax_GetModelCalcTolerances(m_pzModel, m_adTol));
    }
    double m_adTol[3] = {0, 0, 0};
};

TEST_F(CurveRangeOnSurface, LinesOverASquare)
{
    const struct {
        const char* acName;
        P3 a, b;
        double t0, t1;
        int iRc;
        double dStart, dEnd;
    } CASES[] = {
        {"crosses both sides", {-5, 5, 0}, {15, 5, 0}, 0, 1, 0, 0.25, 0.75},
        {"wholly over it", {1, 5, 0}, {9, 5, 0}, 0, 1, -1, 0, 1},
        {"wholly past the boundary", {11, 5, 0}, {20, 5, 0}, 0, 1, 0, 0, 0},
        {"above it, farther than the tolerance", {1, 5, 3}, {9, 5, 3}, 0, 1, -1, 0, 1},
        {"below it and leaving", {5, 5, -2}, {15, 5, -2}, 0, 1, 0, 0, 0.5},
        {"entering, over a range of its own", {-10, 2, 0}, {5, 2, 0}, 2, 5, 0, 4, 5},
        {"leaving across a corner", {5, 5, 0}, {15, 15, 0}, 0, 1, 0, 0, 0.5},
    };
    SurfacePtr pzSquare = Square();
    for (const auto& z : CASES) {
        SCOPED_TRACE(z.acName);
        CurvePtr pzLine = geotest::Line(z.a, z.b, z.t0, z.t1);
        const double dPerParam = std::hypot(z.b[0] - z.a[0], z.b[1] - z.a[1]) / (z.t1 - z.t0);
        double dStart = -99, dEnd = -99;
        EXPECT_EQ(z.iRc, ax_CalcNbcParamRangeOnNbf(m_adTol, D_TOL, pzLine.get(), pzSquare.get(), &dStart, &dEnd));
        EXPECT_NEAR(z.dStart, dStart, 2 * D_TOL / dPerParam);
        EXPECT_NEAR(z.dEnd, dEnd, 2 * D_TOL / dPerParam);
    }
}

// Only the first run over the surface counts: x = 0 is crossed at 2/7, x = 10
// at 1 + 5/7, and the curve comes back over the square on its last segment.
TEST_F(CurveRangeOnSurface, FirstRunOnly)
{
    SurfacePtr pzSquare = Square();
    CurvePtr pzCurve = Polyline({{-2, 5, 0}, {5, 5, 0}, {12, 5, 0}, {12, 8, 0}, {5, 8, 0}});
    double dStart = -99, dEnd = -99;
    EXPECT_EQ(0, ax_CalcNbcParamRangeOnNbf(m_adTol, D_TOL, pzCurve.get(), pzSquare.get(), &dStart, &dEnd));
    EXPECT_NEAR(2.0 / 7.0, dStart, 2 * D_TOL / 7);
    EXPECT_NEAR(1.0 + 5.0 / 7.0, dEnd, 2 * D_TOL / 7);
    EXPECT_EQ(0, ax_CalcNbcParamRangeOnNbf(m_adTol, D_TOL, pzCurve.get(), pzSquare.get(), nullptr, nullptr));
}

// A rational arc of radius 5 at height 5 round the axis of a quarter
// cylinder of the same radius (angles 0 to 90 degrees, heights 0 to 10): the
// run ends where the arc's angle leaves that quarter.
TEST_F(CurveRangeOnSurface, ArcAlongACylinder)
{
    const double PI = ofstest::PI;
    SurfacePtr pzCylinder = geotest::CylinderPatch({0, 0, 0}, 5, 0, PI / 2, 0, 10);
    CurvePtr pzArc = ofstest::Arc({0, 0, 5}, 5, -PI / 4, 3 * PI / 4);
    double dStart = -99, dEnd = -99;
    ASSERT_EQ(0, ax_CalcNbcParamRangeOnNbf(m_adTol, D_TOL, pzArc.get(), pzCylinder.get(), &dStart, &dEnd));
    const P3 s = ofstest::PointAt(pzArc.get(), dStart);
    const P3 e = ofstest::PointAt(pzArc.get(), dEnd);
    EXPECT_NEAR(0.0, 5 * std::atan2(s[1], s[0]), 2 * D_TOL);
    EXPECT_NEAR(5 * PI / 2, 5 * std::atan2(e[1], e[0]), 2 * D_TOL);
    EXPECT_NEAR(5.0, s[2], 1e-9);
}

TEST_F(CurveRangeOnSurface, MissingInputIsLogged)
{
    QrvErrorLogScope zLog;
    SurfacePtr pzSquare = Square();
    double dStart = -99;
    EXPECT_EQ(99, ax_CalcNbcParamRangeOnNbf(m_adTol, D_TOL, nullptr, pzSquare.get(), &dStart, nullptr));
    EXPECT_EQ(-99, dStart);
    EXPECT_TRUE(zLog.HasName("ax_CalcNbcParamRangeOnNbf"));
}

} // namespace
