// Tidying joined curves, and the edges made by joins.
#include "vuq_topology/illegal_face/ax_ApproximateConnectedCurve.h"
#include "vuq_topology/illegal_face/ax_ApproximateConnectedEdge.h"

#include "vuq_topology/illegal_face/TangentJoinTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tjtest::P3;

// The Bezier (0,0) (1,2) (3,2) (4,0) split at 0.5 and kept as one curve
// with the joint knot 0.5 three times.
NW_CURVE* SplitBezier()
{
    const double ad[28] = {0, 0, 0, 1, 0.5, 1, 0, 1, 1.25, 1.5, 0, 1, 2, 1.5, 0, 1,
                           2.75, 1.5, 0, 1, 3.5, 1, 0, 1, 4, 0, 0, 1};
    const double adKnot[11] = {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(4, 7, ad, adKnot, 3, 0, &pz));
    return pz;
}

class ApproximateConnectedTest : public tjtest::TangentJoinFixture {};

TEST_F(ApproximateConnectedTest, TwoPointCurveComesBackAsACopy)
{
    NW_CURVE* pz = uvtest::Line({0, 0, 0}, {2, 1, 0});
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_ApproximateConnectedCurve(pz, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_NE(pz, pzOut);
    EXPECT_EQ(2, pzOut->ncpnt);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(pzOut, 1.0), {2, 1, 0}), 1e-12);
    nwFreNbs(&pzOut);
    nwFreNbs(&pz);
}

// The joint of the split Bezier can go: the Bezier comes back, the input
// stays as it was.
TEST_F(ApproximateConnectedTest, RemovableJointKnotGoes)
{
    NW_CURVE* pz = SplitBezier();
    NW_CURVE* pzOut = nullptr;
    ASSERT_EQ(0, ax_ApproximateConnectedCurve(pz, &pzOut));
    ASSERT_NE(nullptr, pzOut);
    EXPECT_EQ(4, pzOut->ncpnt);
    EXPECT_EQ(7, pz->ncpnt);
    for (double t : {0.0, 0.25, 0.5, 0.8, 1.0})
        EXPECT_LT(tjtest::Distance(tjtest::PointAt(pzOut, t), tjtest::PointAt(pz, t)), 1e-9) << t;
    nwFreNbs(&pzOut);
    nwFreNbs(&pz);
}

TEST_F(ApproximateConnectedTest, NullResultIsRefused)
{
    QrvErrorLogScope zLog;
    NW_CURVE* pz = SplitBezier();
    EXPECT_EQ(1, ax_ApproximateConnectedCurve(pz, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("ax_ApproximateConnectedCurve", "null pointer"));
    nwFreNbs(&pz);
}

// Only edges above the index get their curves tidied.
TEST_F(ApproximateConnectedTest, OnlyEdgesAboveTheIndexChange)
{
    NewBody({{0, 0, 0}, {4, 0, 0}, {0, 0, 0}, {4, 0, 0}}, {{0, 1, SplitBezier()}, {2, 3, SplitBezier()}}, {});
    ASSERT_EQ(1, IdOf(m_vEdge[0]));
    ASSERT_EQ(2, IdOf(m_vEdge[1]));
    for (AX_ELEMENT* pzEdge : m_vEdge)
        ASSERT_EQ(0, ax_ApproximateConnectedEdge(pzEdge, 1));
    EXPECT_EQ(7, CurveOf(m_vEdge[0])->ncpnt);
    EXPECT_EQ(4, CurveOf(m_vEdge[1])->ncpnt);
    EXPECT_LT(tjtest::Distance(tjtest::PointAt(CurveOf(m_vEdge[1]), 0.5), {2, 1.5, 0}), 1e-9);
}

} // namespace
