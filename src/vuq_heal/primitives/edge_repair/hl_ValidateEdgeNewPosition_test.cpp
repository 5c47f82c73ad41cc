// The position test of a new edge curve on the unit cube: the edge at x = 0
// of the front face y = 0 moves within the face, onto its neighbour, over
// it, or across it.
#include "vuq_heal/primitives/edge_repair/hl_ValidateEdgeNewPosition.h"

#include "vuq_heal/primitives/edge_repair/hl_ValidateEdgeJumping.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_geometry/check/SurfaceTestSupport.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

namespace {

// Builds on the cube of the base fixture. Two of the three tests pass the same curve to
// hl_ValidateEdgeNewPosition and to hl_ValidateEdgeJumping, so that the two answers can be
// compared.
class EdgeNewPositionTest : public axtest::BrepCubeFixture {
protected:
    AX_ELEMENT* Edge() const { return m_zCube.vEdge[8]; }
    QrvErrorLogScope m_zLog;
};

TEST_F(EdgeNewPositionTest, CrossingsAndJumpsOverTheFacesOtherEdges)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    struct Case {
        const char* acName;
        geotest::Point3 a, b;  // the new curve, on the face's plane
        int bCheckCurve;
        int iState;
        int bJumps;
    };
    // The old curve lies at x = 0 and the opposite edge at x = 1. A move to x = 1.5 therefore
    // sweeps over that edge, while a move to x = 1.0 just reaches it and still counts as
    // acceptable. The slanted line passes x = 1 at z = 1/3; state 1 needs bCheckCurve, and without
    // it the same line is reported as a jump.
    const Case azCase[] = {
        {"moved within the face", {0.1, 0, 0}, {0.1, 0, 1}, 1, HL_POSITION_ACCEPTABLE, 0},
        {"moved onto the opposite edge", {1.0, 0, 0}, {1.0, 0, 1}, 1, HL_POSITION_ACCEPTABLE, 0},
        {"moved over the opposite edge", {1.5, 0, 0}, {1.5, 0, 1}, 0, HL_POSITION_JUMPS_EDGE, 1},
        {"running across the opposite edge", {0, 0, 0}, {1.5, 0, 0.5}, 1, HL_POSITION_CROSSES_EDGE, 1},
        {"across it, crossing test off", {0, 0, 0}, {1.5, 0, 0.5}, 0, HL_POSITION_JUMPS_EDGE, 1},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // An unnormalised range: the test must not change either curve.
        geotest::CurvePtr pNew = geotest::Line(c.a, c.b, 2.0, 5.0);
        AX_ELEMENT* apzFace[1] = {m_zCube.vFace[2]};
        // The state must start at 0 for each case, because the validation leaves it to the caller
        // to set it.
        int iState = 0;
        ASSERT_EQ(0, hl_ValidateEdgeNewPosition(adTol, Edge(), pNew.get(), c.bCheckCurve, 1, apzFace, &iState));
        EXPECT_EQ(c.iState, iState);
        double t0 = 0, t1 = 0;
        ASSERT_EQ(0, ac_GetNbcParamRange(pNew.get(), &t0, &t1));
        EXPECT_EQ(2.0, t0);
        EXPECT_EQ(5.0, t1);
        // The value 9 is neither answer, so a call that returns 0 without writing the result fails
        // the comparison below.
        int bJumps = 9;
        ASSERT_EQ(0, hl_ValidateEdgeJumping(adTol, Edge(), pNew.get(), &bJumps));
        EXPECT_EQ(c.bJumps, bJumps);
    }
}

TEST_F(EdgeNewPositionTest, AJumpOfACurveThatAlreadyCrossesIsNoJump)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    // The edge's own curve already runs across the opposite edge.
    geotest::CurvePtr pOld = geotest::Line({0, 0, 0}, {1.5, 0, 0.5});
    pOld->clsflg = 0;
    AX_ELEMENT* pCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeCurve(Edge(), &pCurve));
    ASSERT_EQ(0, ax_ReplaceCurveGeometryKeepUv(pCurve, pOld.get()));
    // The far end of the old curve is at x = 1.5 and the new curve lies at x = -1.5, so that end
    // passes the edge at x = 1 on its way. This is still accepted, because the old curve crossed
    // that edge beforehand.
    geotest::CurvePtr pNew = geotest::Line({-1.5, 0, 0}, {-1.5, 0, 1});
    AX_ELEMENT* apzFace[1] = {m_zCube.vFace[2]};
    int iState = 0;
    ASSERT_EQ(0, hl_ValidateEdgeNewPosition(adTol, Edge(), pNew.get(), 0, 1, apzFace, &iState));
    EXPECT_EQ(HL_POSITION_ACCEPTABLE, iState);
    int bJumps = 9;
    ASSERT_EQ(0, hl_ValidateEdgeJumping(adTol, Edge(), pNew.get(), &bJumps));
    EXPECT_EQ(0, bJumps);
}

TEST_F(EdgeNewPositionTest, IllegalInputIsRefused)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    geotest::CurvePtr pNew = geotest::Line({0.1, 0, 0}, {0.1, 0, 1});
    AX_ELEMENT* apzFace[1] = {m_zCube.vFace[2]};
    AX_ELEMENT* apzNone[1] = {nullptr};
    int iState = 0;
    EXPECT_EQ(11, hl_ValidateEdgeNewPosition(adTol, Edge(), pNew.get(), 0, 1, apzNone, &iState));
    EXPECT_EQ(11, hl_ValidateEdgeNewPosition(adTol, Edge(), nullptr, 0, 1, apzFace, &iState));
    EXPECT_EQ(11, hl_ValidateEdgeNewPosition(adTol, Edge(), pNew.get(), 0, 1, apzFace, nullptr));
    // Refused calls must leave the caller's state as it was.
    EXPECT_EQ(0, iState);
}

} // namespace
