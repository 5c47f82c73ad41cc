/*
 * Replaces the uv-curve of a cube face by straight curves with chosen ends, runs the shutting
 * function and reads the control points back. The table covers ends below and above the range and
 * a periodic u that is either kept or treated as closed. Two further tests check that nothing
 * moves when both directions are periodic, and that a curve inside the range keeps its very
 * record. The closure flags are written straight into the face's surface record before the call
 * that depends on them.
 */
#include "vuq_element/element_ops/brep_records/ax_ShutUvcIntoSurfaceParameter.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Point4 = std::array<double, 4>;

// The first uv-curve of the cube's first face, on a plane over [0, 1]^2.
class ShutUvcTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Uvc() const { return m_zCube.vUvc[0]; }

    // The helpers that return a value check with EXPECT, because ASSERT can only be used in a
    // function returning void.
    AX_ELEMENT* UVGeom() const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcGeom(Uvc(), &p));
        return p;
    }

    NF_SURFACE* Surface() const
    {
        AX_ELEMENT* pTSur = nullptr;
        EXPECT_EQ(0, ax_GetUvcTSur(Uvc(), &pTSur));
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        return pz;
    }

    // A straight uv-curve of three points (u·w, v·w, 0, w), weights 1, 2, 1.
    void SetCurve(const std::array<double, 2>& a, const std::array<double, 2>& b)
    {
        // The middle control point is the midpoint of a and b, stored times its weight 2. For a =
        // (0.3, 0.2) and b = (1.002, 1.003) the midpoint is (0.651, 0.6015) and the stored pair
        // (1.302, 1.203).
        const double m[2] = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
        const double adCpnt[12] = {a[0], a[1], 0, 1, 2 * m[0], 2 * m[1], 0, 2, b[0], b[1], 0, 1};
        // Six knots are the three points plus order 3. The triple knots at 0 and 1 make the curve
        // begin at a and end at b, so moving an end control point moves the curve's end.
        const double adKnot[6] = {0, 0, 0, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        ASSERT_EQ(0, nwStNURB(3, 3, adCpnt, adKnot, &pz));
        ASSERT_EQ(0, ax_UpdateUvg2DGeometryInKeeping3D(UVGeom(), pz));
        nwFreNbs(&pz);
    }

    std::vector<Point4> Points() const
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvgGeometryPtr(UVGeom(), &pz));
        // A missing curve gives an empty vector, which the size check in the table test then
        // reports.
        std::vector<Point4> v(static_cast<size_t>(pz != nullptr ? pz->ncpnt : 0));
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(0, ac_GetNbcCptHom(pz, static_cast<int>(i), v[i].data()));
        return v;
    }
};

TEST_F(ShutUvcTest, EndPointsOutsideTheRangeMoveOntoItsBoundary)
{
    struct Case {
        const char* acName;
        std::array<double, 2> a, b;
        int iUClose;
        int bKeepPeriodic;
        std::array<double, 2> aExpected, bExpected;
    };
    // In the third row u is flagged 2 and kept at -0.001, so only v moves, from -0.002 to 0. The
    // fourth row has the same flag but bKeepPeriodic 0, so there u moves from -0.001 to 0.
    const Case azCase[] = {
        {"start before u0", {-0.001, 0.2}, {0.5, 0.8}, 0, 1, {0.0, 0.2}, {0.5, 0.8}},
        {"end beyond u1 and v1", {0.3, 0.2}, {1.002, 1.003}, 0, 1, {0.3, 0.2}, {1.0, 1.0}},
        {"start below v0, u periodic kept", {-0.001, -0.002}, {0.5, 0.5}, 2, 1, {-0.001, 0.0}, {0.5, 0.5}},
        {"periodic treated as closed", {-0.001, 0.2}, {0.5, 0.5}, 2, 0, {0.0, 0.2}, {0.5, 0.5}},
        {"inside: rebuilt unchanged", {0.1, 0.2}, {0.9, 0.8}, 0, 1, {0.1, 0.2}, {0.9, 0.8}},
    };
    for (const Case& z : azCase) {
        SCOPED_TRACE(z.acName);
        // Both flags are set in every round because the surface record keeps them from one case to
        // the next.
        Surface()->uclsflg = z.iUClose;
        Surface()->vclsflg = 0;
        SetCurve(z.a, z.b);
        const std::vector<Point4> vBefore = Points();

        ASSERT_EQ(0, ax_ShutUvcIntoSurfaceParameter(z.bKeepPeriodic, Uvc()));

        const std::vector<Point4> vAfter = Points();
        ASSERT_EQ(3u, vAfter.size());
        // The third coordinate is taken from the result itself, so only u, v and the weight are
        // compared.
        EXPECT_EQ((Point4{z.aExpected[0], z.aExpected[1], vAfter[0][2], 1.0}), vAfter[0]);
        // Only the end control points may move; the middle one has to come back exactly, weight
        // included.
        EXPECT_EQ(vBefore[1], vAfter[1]);
        EXPECT_EQ((Point4{z.bExpected[0], z.bExpected[1], vAfter[2][2], 1.0}), vAfter[2]);
    }
}

TEST_F(ShutUvcTest, BothDirectionsPeriodicLeaveTheCurveAlone)
{
    Surface()->uclsflg = 2;
    Surface()->vclsflg = 2;
    // Both ends lie outside in both directions, so a direction that was not skipped would show up
    // as a moved point.
    SetCurve({-0.5, -0.5}, {1.5, 1.5});
    const std::vector<Point4> vBefore = Points();
    ASSERT_EQ(0, ax_ShutUvcIntoSurfaceParameter(1, Uvc()));
    EXPECT_EQ(vBefore, Points());
}

// A curve inside the range is not rebuilt: its record, with its type and
// its open/closed flag, stays.
TEST_F(ShutUvcTest, ACurveInsideTheRangeKeepsItsRecord)
{
    SetCurve({0.2, 0.3}, {0.7, 0.6});
    NW_CURVE* pzBefore = nullptr;
    ASSERT_EQ(0, ax_GetUvgGeometryPtr(UVGeom(), &pzBefore));
    // The pointer comparison below shows whether the record was replaced, these two marks whether
    // its fields were rewritten in place.
    pzBefore->type = NW_TYPE_LINE;
    pzBefore->clsflg = 0;
    // With bKeepPeriodic 0 no direction is exempt, so the curve is compared with the range
    // whatever the surface's flags are.
    ASSERT_EQ(0, ax_ShutUvcIntoSurfaceParameter(0, Uvc()));
    NW_CURVE* pzAfter = nullptr;
    ASSERT_EQ(0, ax_GetUvgGeometryPtr(UVGeom(), &pzAfter));
    EXPECT_EQ(pzBefore, pzAfter);
    EXPECT_EQ(NW_TYPE_LINE, pzAfter->type);
    EXPECT_EQ(0, pzAfter->clsflg);
}

} // namespace
