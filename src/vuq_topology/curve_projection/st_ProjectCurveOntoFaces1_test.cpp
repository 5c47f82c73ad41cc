#include "vuq_topology/curve_projection/st_CurveProjectionWalk.h"

#include "vuq_topology/curve_projection/CurveProjectionTestSupport.h"

#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "nurbs/ac/ac_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using geotest::Point3;

enum : unsigned { TOP = 2, RIGHT = 8, ALL = 63 };

class WalkTest : public cptest::CurveProjectionFixture {
protected:
    void SetUp() override
    {
        CurveProjectionFixture::SetUp();
        BuildBox(ALL);
    }

    NW_CURVE* NewLine(const Point3& a, const Point3& b)
    {
        m_vzCurve.push_back(geotest::Line(a, b));
        return m_vzCurve.back().get();
    }

    // The unrestricted walk from the curve's start on the face into a
    // result started there.
    int WalkOn(NW_CURVE* pzCurve, AX_ELEMENT* pzFace, const st_Termination& zEnd, int iDepth = 0)
    {
        m_zResult.Init(st_Termination::FromCurve(pzCurve, false));
        return st_ProjectCurveOntoFaces1(iDepth, m_adTol, std::numeric_limits<double>::infinity(), pzCurve,
                                         st_Termination::FromCurve(pzCurve, false), zEnd, pzFace, false, m_setNone,
                                         &m_zResult, nullptr);
    }

    Point3 CurvePoint(NW_CURVE* pzCurve, bool bEnd) const
    {
        double t = 0.0;
        EXPECT_EQ(0, bEnd ? ac_GetNbcEndParam(pzCurve, &t) : ac_GetNbcStartParam(pzCurve, &t));
        Point3 p = {0, 0, 0};
        EXPECT_EQ(0, ax_gtptvc(m_adTol, 0, t, pzCurve, p.data(), nullptr, nullptr));
        return p;
    }

    static double Dist(const Point3& a, const double* b)
    {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }

    st_ProjectionResult m_zResult;
    const st_ElementIdSet m_setNone{};
};

TEST_F(WalkTest, CurveInsideFirstFaceGivesOnePieceBetweenItsTerminations)
{
    NW_CURVE* pzCurve = NewLine({0.2, 0.3, 1.4}, {0.7, 0.6, 1.4});
    ASSERT_EQ(0, WalkOn(pzCurve, Face(TOP), st_Termination::FromCurve(pzCurve, true)));
    ASSERT_EQ(1, m_zResult.GetNbcNum());
    EXPECT_EQ(Face(TOP), m_zResult.GetFaces()[0]);
    EXPECT_EQ(0, m_zResult.GetFlags()[0]);
    const std::vector<st_Termination>& v = m_zResult.GetTerminations();
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(ST_TERM_FREE, v[0].m_iKind);
    EXPECT_EQ(ST_TERM_FREE, v[1].m_iKind);
    // The piece lies on the top, below the curve.
    EXPECT_LT(Dist({0.2, 0.3, 1.0}, CurvePoint(m_zResult.GetNbc(0), false).data()), 1e-3);
    EXPECT_LT(Dist({0.7, 0.6, 1.0}, CurvePoint(m_zResult.GetNbc(0), true).data()), 1e-3);
}

// A curve crossing from the top onto the right face: two pieces meeting at
// a termination on the edge between them.
TEST_F(WalkTest, CurveCrossingAnEdgeGoesOnOnTheNextFace)
{
    NW_CURVE* pzCurve = NewLine({0.4, 0.5, 1.1}, {1.4, 0.5, 0.3});
    ASSERT_EQ(0, WalkOn(pzCurve, Face(TOP), st_Termination::FromCurve(pzCurve, true)));
    ASSERT_EQ(2, m_zResult.GetNbcNum());
    EXPECT_EQ(Face(TOP), m_zResult.GetFaces()[0]);
    EXPECT_EQ(Face(RIGHT), m_zResult.GetFaces()[1]);
    const st_Termination& zJoint = m_zResult.GetTerminations()[1];
    ASSERT_EQ(ST_TERM_EDGE, zJoint.m_iKind);
    // Top ring edge at x = 1 (edge 6 of the cube: (1, 0, 1) -> (1, 1, 1)).
    EXPECT_EQ(Edge(6), zJoint.m_pzEdge);
    EXPECT_NEAR(1.0, zJoint.m_adPoint[0], 1e-3);
    EXPECT_NEAR(1.0, zJoint.m_adPoint[2], 1e-3);
    EXPECT_LT(Dist(CurvePoint(m_zResult.GetNbc(0), true), zJoint.m_adPoint), 1e-3);
    EXPECT_LT(Dist(CurvePoint(m_zResult.GetNbc(1), false), zJoint.m_adPoint), 1e-3);
}

// Beside the right face, below the top's level, with the top given as the
// first face: the start goes onto the top's nearest boundary point, and
// the walk goes on on the face the curve runs into from there.
TEST_F(WalkTest, StartOutsideTheFirstFaceIsMovedOntoItsBoundaryAndRetargeted)
{
    NW_CURVE* pzCurve = NewLine({1.2, 0.5, 0.8}, {1.2, 0.5, 0.2});
    ASSERT_EQ(0, WalkOn(pzCurve, Face(TOP), st_Termination::FromCurve(pzCurve, true)));
    ASSERT_EQ(1, m_zResult.GetNbcNum());
    EXPECT_EQ(Face(RIGHT), m_zResult.GetFaces()[0]);
    const st_Termination& zStart = m_zResult.GetTerminations().front();
    ASSERT_EQ(ST_TERM_EDGE, zStart.m_iKind);
    EXPECT_EQ(Edge(6), zStart.m_pzEdge);
    EXPECT_LT(Dist({1, 0.5, 1}, zStart.m_adPoint), 1e-3);
    EXPECT_LT(Dist({1, 0.5, 0.2}, CurvePoint(m_zResult.GetNbc(0), true).data()), 1e-3);
}

TEST_F(WalkTest, ShortCurveAndTooDeepRecursionAddNothing)
{
    struct Case {
        const char* acName;
        Point3 b;
        int iDepth;
        int iExpRc;
    };
    const std::vector<Case> vCase = {
        {"shorter than the distance tolerance", {0.5 + 1e-4, 0.5, 1.2}, 0, 0},
        {"one level too deep", {0.8, 0.5, 1.2}, 101, 100},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        NW_CURVE* pzCurve = NewLine({0.5, 0.5, 1.2}, c.b);
        EXPECT_EQ(c.iExpRc, WalkOn(pzCurve, Face(TOP), st_Termination::FromCurve(pzCurve, true), c.iDepth));
        EXPECT_EQ(0, m_zResult.GetNbcNum());
        EXPECT_EQ(1u, m_zResult.GetTerminations().size());
    }
}

// The curve goes just past the top's edge onto the right face, which does
// not hold the vertex at the origin that it is meant to end at.
TEST_F(WalkTest, UnrestrictedWalkEndingOffTheEndTerminationFails)
{
    NW_CURVE* pzCurve = NewLine({0.5, 0.5, 1.1}, {1.0003, 0.5, 1.1});
    EXPECT_EQ(21, WalkOn(pzCurve, Face(TOP), st_Termination::FromVertex(Vertex(1))));
}

} // namespace
