// Edges whose curves bend too sharply: wire edges on cubic B-splines with
// rounded corners and with a wiggle smaller than the fitting tolerance (0.001),
// and the arc edges of the tangent pair's quarter cylinders of radius 2.
#include "vuq_topology/face_division/ax_BreakHighCurvatureCurve.h"

#include "vuq_topology/face_division/RecalcSurfaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/heal_helper/ax_MarkForbidChangeFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"

#include "nurbs/nw/nw_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using geotest::Point3;

// The clamped uniform cubic B-spline of the control points over [0, 1].
geotest::CurvePtr CubicSpline(const std::vector<Point3>& vP)
{
    // With n control points the knot vector has four zeros, n - 4 inner knots and four ones, n + 4
    // in all, as a curve of order 4 needs. Seven points give the inner knots 0.25, 0.5 and 0.75,
    // so 11 knots; four points give none, which is a single Bezier segment.
    const int n = static_cast<int>(vP.size());
    std::vector<double> vCpnt, vKnot = {0, 0, 0, 0};
    for (const Point3& p : vP)
        vCpnt.insert(vCpnt.end(), {p[0], p[1], p[2], 1.0});
    for (int i = 1; i < n - 3; ++i)
        vKnot.push_back(static_cast<double>(i) / (n - 3));
    vKnot.insert(vKnot.end(), {1, 1, 1, 1});
    NW_CURVE* pz = nullptr;
    // EXPECT rather than ASSERT, because an ASSERT can only be used in a function that returns
    // void.
    EXPECT_EQ(0, nwStNURB2(4, n, vCpnt.data(), vKnot.data(), 3, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

// m_pzBody is the body under test: NewWireEdge points it at a fresh body, and the helpers that
// list edges and vertices then see that body only.
class BreakHighCurvatureCurveTest : public recalctest::RecalcSurfaceFixture {
protected:
    void TearDown() override
    {
        // Also runs when an ASSERT leaves a test early, so a changed conversion type does not
        // carry over into the next test.
        ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, m_iConversion);
        RecalcSurfaceFixture::TearDown();
    }
    // A wire edge on the curve, in a body of its own.
    AX_ELEMENT* NewWireEdge(geotest::CurvePtr pzCurve)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        Point3 a, e;
        // The vertices are put at parameters 0 and 1, so the curve handed in has to run over [0,
        // 1]; otherwise they would not sit on its ends.
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, 0.0, pzCurve.get(), a.data(), nullptr, nullptr));
        EXPECT_EQ(0, nwGtPtVc(&zTol, 0, 1.0, pzCurve.get(), e.data(), nullptr, nullptr));
        // The edge starts as a straight line and gets its real curve afterwards. The curve is
        // moved away there, so both end points must have been evaluated before.
        AX_ELEMENT* pEdge = b.AddLineEdge(b.AddVertex(a), b.AddVertex(e));
        fptest::SetEdgeCurve(pEdge, std::move(pzCurve));
        return pEdge;
    }
    std::vector<AX_ELEMENT*> Edges() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE); }
    // The distance from p to the nearest vertex of the body.
    double NearestVertex(const Point3& p) const
    {
        // A body without vertices returns this huge value, which fails the EXPECT_LT checks
        // instead of passing them.
        double d = 1e300;
        for (AX_ELEMENT* pVertex : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX)) {
            const Point3 q = axtest::BrepBodyBuilder::PointOf(pVertex);
            d = std::min(d, std::hypot(std::hypot(p[0] - q[0], p[1] - q[1]), p[2] - q[2]));
        }
        return d;
    }
    double MaxCurvature(AX_ELEMENT* pEdge) const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        double k = -1, t = 0;
        EXPECT_EQ(0, gm_CalcNbcMaxCurvature(m_adTol, pz, -1.0, &k, &t));
        return k;
    }
    // Order, knots and control points of the edge's curve.
    static std::vector<double> SnapOf(AX_ELEMENT* pEdge)
    {
        // Two snapshots are compared with ==, without a tolerance, so even a refit that stays
        // within tolerance shows up as a change.
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        if (pz == nullptr)
            return {};
        std::vector<double> v = {double(pz->mord), double(pz->ncpnt), double(pz->ratflg)};
        v.insert(v.end(), pz->knot, pz->knot + pz->mord + pz->ncpnt);
        // The number of doubles stored for one control point depends on the dimension and on
        // whether the curve is rational.
        int32_t nNumber = 0;
        EXPECT_EQ(0, nwCalCmpCtp(pz->dim, pz->ratflg, &nNumber));
        v.insert(v.end(), pz->cpnt, pz->cpnt + nNumber * pz->ncpnt);
        return v;
    }
    // A radius r allows curvature up to 1 / r: 0.1 allows 10, and a corner of radius 0.02 with
    // curvature near 50 exceeds it.
    void SetLimitRadius(double r) { ax_SetModelMinCurvatureRadiusCrv(ax_GetModel(), r); }

    // Read while the fixture is constructed, before a test body can change the switch.
    int m_iConversion = [] {
        int i = 0;
        ax_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, &i);
        return i;
    }();
};

// A rounded corner of radius about 0.02 at (2, 0, 0).
geotest::CurvePtr Corner()
{
    return CubicSpline({{0, 0, 0}, {1, 0, 0}, {1.97, 0, 0}, {2, 0, 0}, {2, 0.03, 0}, {2, 1, 0}, {2, 2, 0}});
}

TEST_F(BreakHighCurvatureCurveTest, EdgeWithinTheLimitIsLeftAlone)
{
    // The sharpest bend is at the middle, where the first derivative is (3, 0, 0) and the second
    // (0, -3, 0): curvature 9 / 27, or 1/3, far below the limit of 100.
    AX_ELEMENT* pEdge = NewWireEdge(CubicSpline({{0, 0, 0}, {1, 0.5, 0}, {2, 0.5, 0}, {3, 0, 0}}));
    const std::vector<double> zBefore = SnapOf(pEdge);
    EXPECT_EQ(0, ax_BreakHighCurvatureCurve(pEdge));
    ASSERT_EQ(1u, Edges().size());
    EXPECT_TRUE(zBefore == SnapOf(Edges()[0]));
}

TEST_F(BreakHighCurvatureCurveTest, WiggleBelowTheFittingToleranceIsSmoothedWithoutABreak)
{
    // The middle control point leaves the line by only 0.0004, less than the fitting tolerance,
    // but its neighbours are just 0.0005 away along x, which makes the bend very sharp.
    AX_ELEMENT* pEdge = NewWireEdge(
        CubicSpline({{0, 0, 0}, {1, 0, 0}, {1.4995, 0, 0}, {1.5, 0.0004, 0}, {1.5005, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    // Without this the test would also pass on a curve that needed no repair.
    ASSERT_GT(MaxCurvature(pEdge), 100.0);
    EXPECT_EQ(0, ax_BreakHighCurvatureCurve(pEdge));
    ASSERT_EQ(1u, Edges().size());
    EXPECT_LE(MaxCurvature(Edges()[0]), 100.0);
    EXPECT_LT(NearestVertex({0, 0, 0}), 1e-12);
    EXPECT_LT(NearestVertex({3, 0, 0}), 1e-12);
}

TEST_F(BreakHighCurvatureCurveTest, SharpCornersAreBrokenAtTheCorner)
{
    const struct {
        const char* acName;
        geotest::CurvePtr (*pfCurve)();
        std::vector<Point3> vCorner;
    } aCase[] = {
        {"one corner", &Corner, {{2, 0, 0}}},
        {"two corners",
         [] {
             return CubicSpline({{0, 0, 0}, {1.97, 0, 0}, {2, 0, 0}, {2, 0.03, 0}, {2, 1.97, 0}, {2, 2, 0},
                                 {2.03, 2, 0}, {4, 2, 0}});
         },
         {{2, 0, 0}, {2, 2, 0}}},
    };
    for (const auto& c : aCase) {
        SetLimitRadius(0.1);
        AX_ELEMENT* pEdge = NewWireEdge(c.pfCurve());
        EXPECT_EQ(0, ax_BreakHighCurvatureCurve(pEdge)) << c.acName;
        // Each corner needs a break of its own, so one corner must give at least two edges and two
        // corners at least three.
        EXPECT_GT(Edges().size(), c.vCorner.size()) << c.acName;

        // The curve's own ends are 2 away from these corners, so a vertex this close can only come
        // from a break.
        for (const Point3& p : c.vCorner)
            EXPECT_LT(NearestVertex(p), 0.02) << c.acName;
    }
}

TEST_F(BreakHighCurvatureCurveTest, ForbidChangeAndIllegalRadiusAreRefused)
{
    AX_ELEMENT* pEdge = NewWireEdge(Corner());
    SetLimitRadius(1e-13);
    // Starts at -1 so that the 0 expected below shows the call wrote it.
    int bBroken = -1;
    AX_ELEMENT* apNew[2] = {nullptr, nullptr};
    EXPECT_EQ(2, ax_BreakHighCurvatureCurve2(pEdge, &bBroken, apNew));
    EXPECT_EQ(0, bBroken);
    SetLimitRadius(0.1);
    ASSERT_EQ(0, ax_MarkForbidChangeEdge(pEdge));
    EXPECT_EQ(-100, ax_BreakHighCurvatureCurve2(pEdge, &bBroken, apNew));
    // The same refusal comes back as 2 here, since the outer function reports a failed repair of
    // the edge itself with that code.
    EXPECT_EQ(2, ax_BreakHighCurvatureCurve(pEdge));
    EXPECT_EQ(1u, Edges().size());
}

TEST_F(BreakHighCurvatureCurveTest, UnderPdqConversionShortAndRiskyEdgesStay)
{
    // A quarter arc of radius 0.005 (curvature 200 against the limit of 100),
    // shorter than ten times its radius: its curve is replaced, unless the
    // conversion type is 2.
    for (int iConversion : {0, 2}) {
        ax_SetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, iConversion);
        // The arc is about 0.0079 long, against ten times its radius, 0.05.
        AX_ELEMENT* pArc = NewWireEdge(geotest::Arc({0, 0, 0}, 0.005, 0, M_PI / 2, 1));
        const std::vector<double> zArc = SnapOf(pArc);
        EXPECT_EQ(0, ax_BreakHighCurvatureCurve(pArc)) << iConversion;
        ASSERT_EQ(1u, Edges().size()) << iConversion;
        EXPECT_EQ(iConversion == 2, zArc == SnapOf(Edges()[0])) << iConversion;
    }
    // An arc of the tangent pair bends by 0.5 against a limit of 1 / 3, and
    // so does the cylinder it lies on.
    BuildTangentPair(true);
    // The loop above ended with conversion type 2, and the rest of the test runs under it.
    SetLimitRadius(3.0);
    const size_t nEdge = Edges().size();
    AX_ELEMENT* pTop = nullptr;
    for (AX_ELEMENT* pEdge : Edges())
        if (std::fabs(MaxCurvature(pEdge) - 0.5) < 1e-6)
            pTop = pEdge;
    ASSERT_NE(nullptr, pTop);
    EXPECT_EQ(0, ax_BreakHighCurvatureCurve(pTop));
    EXPECT_EQ(nEdge, Edges().size());
    // A long corner is broken all the same.
    SetLimitRadius(0.1);
    // Edges() now lists the new body, so the count below is that of the corner alone.
    AX_ELEMENT* pCorner = NewWireEdge(Corner());
    EXPECT_EQ(0, ax_BreakHighCurvatureCurve(pCorner));
    EXPECT_GT(Edges().size(), 1u);
}

} // namespace
